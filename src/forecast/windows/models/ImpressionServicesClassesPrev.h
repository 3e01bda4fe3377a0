#pragma once
// The print of the services of forecast classes, without its dialog: the print lines of the
// chosen classes (for each, a heading two lines high, the column titles and a line per service
// as the service list shows them, or the no-service line), the heading and titles repeated at
// the top of each new page, the spacing between classes, and the columns' widths on the page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

enum class TGenreLigneServicesPrevImp : std::uint8_t { Entete = 0, Titres = 1, Service = 2, AucunService = 3, Bourrage = 4 };

// A print line, its texts cut to their fields (name 16, MEF codes 30, subject 30, election
// mode 2, discipline 30, the others 15).
struct TLigneServicesPrevImp {
  std::uint32_t Numero = 0;
  TGenreLigneServicesPrevImp Genre = TGenreLigneServicesPrevImp::Bourrage;
  std::string NomClasse, MEFClasse, EffectifClasse, NiveauClasse;
  bool Actif = true, EffectifEnRouge = false, Fils = false, AvecFils = false;
  std::string Matiere, Modalite, Discipline, Effectif, DureeClasse, DureeReduite, DureeDedoublee, Ponderation,
      EffectifReduit, DureeEleve;
};

struct TOptionsServicesPrevImp {
  bool UneClasseParPage = false;
  bool AvecServicesDesactives = true;
  bool AvecPonderation = true;
  bool AvecModalite = true;
};

struct TLignesServicesPrevImp {
  std::vector<TLigneServicesPrevImp> Lignes;
  // The longest subject and discipline texts of the lines that are not children (characters).
  std::size_t PlusLongueMatiere = 0, PlusLongueDiscipline = 0;
};

// The lines of the classes (those that no longer exist skipped) for pages of L lines.
TLignesServicesPrevImp LignesServicesClassesPrev(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                                 const TOptionsServicesPrevImp& options, std::size_t lignesParPage);

// The columns' widths (tenths of millimetres) for a printable width Z, the widths of "9" and
// "w", the longest texts and the options; never below 0.
struct TLargeursServicesPrevImp {
  int Activation = 0, Matiere = 0, Modalite = 0, Discipline = 0, Effectif = 0, Nombre = 0;
  // The columns in print order (the election mode and the weighting only when printed).
  std::vector<int> Colonnes(bool avecModalite, bool avecPonderation) const;
};
TLargeursServicesPrevImp LargeursServicesClassesPrev(double z, double chiffre, double w, std::size_t plusLongueMatiere,
                                                     std::size_t plusLongueDiscipline, bool avecPonderation,
                                                     bool avecModalite, bool noirEtBlanc);

}  // namespace brevanor
