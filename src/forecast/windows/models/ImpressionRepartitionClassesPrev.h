#pragma once
// The print of the headcount distribution per MEF, without its dialog: a table whose columns
// are the MEF (cut into blocks of K columns, each block on a new page) and whose lines are the
// MEF's codes and planned headcounts, one line per forecast class with its headcount in each
// MEF, and the total against the MEF's headcount; the heading repeated at the top of each page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TMefsClassesPrev;
class TNetBase;

enum class TGenreLigneRepartitionImp : std::uint8_t { Bourrage = 0, Codes = 1, Effectifs = 2, Classe = 3, Total = 4 };

struct TLigneRepartitionImp {
  std::uint32_t Numero = 0;
  std::int32_t Bloc = 1;
  TGenreLigneRepartitionImp Genre = TGenreLigneRepartitionImp::Bourrage;
  std::string Libelle;               // at most 20 characters
  std::vector<std::string> Valeurs;  // one per MEF column of the block
};

// The columns' width w (tenths of millimetres) for the font size, and the MEF columns a block
// holds on a printable width in millimetres (at least 1).
double LargeurColonneRepartition(double taillePolice);
std::size_t ColonnesParBlocRepartition(double largeurImprimableMm, double taillePolice);

// The lines over the MEF and their linked classes, K MEF per block, pages of L lines.
std::vector<TLigneRepartitionImp> LignesRepartitionClassesPrev(TNetBase* base, const TMefsClassesPrev& mefs,
                                                               std::size_t colonnesParBloc, std::size_t lignesParPage);

}  // namespace brevanor
