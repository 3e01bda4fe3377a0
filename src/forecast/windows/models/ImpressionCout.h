#pragma once
// The cost of the forecast structures print, without its window: the levels as columns (the
// total column first), the subjects as lines; when the levels do not fit across the page the
// table prints in blocks of level columns, each from a new page, the level names repeated on
// every page and the level figures on each block's first; a family heading never ends a page.
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TNetBase;
class TCoutStructures;

inline constexpr const char* ClasseFicheImpCout = "TFicheImpCoutStructurePRV";
inline constexpr std::int32_t MaximumColonnesCout = 35;

enum class TGenreLigneCoutImp : std::uint8_t { Vide = 0, Niveaux = 1, Chiffres = 2, Heures = 3, Matiere = 4 };

struct TValeurCoutImp {
  std::string Texte;
  TColor Fond = clWhite;
  TColor Police = clBlack;
  bool Gras = false;
};

struct TLigneCoutImp {
  std::uint32_t Bloc = 1;
  TGenreLigneCoutImp Genre = TGenreLigneCoutImp::Vide;
  bool DansFamille = false;  // a family heading, or a subject of a sub-family
  bool Entete = false;       // a family heading
  bool ApresEntete = false;  // the first subject line after a repeated header
  std::string Libelle, Matiere, Modalite;
  std::vector<TValeurCoutImp> Valeurs;  // the block's value columns
};

struct TMiseEnPageCout {
  std::int32_t LignesParPage = 40;
  std::int32_t ColonnesParPage = 4;  // value columns (the total column included on the first block)
  bool NoirEtBlanc = false;
  TColor Titre = 0;  // the skin's title colour
};

// The value columns that fit: (W - F) / G with F = 350 s and G = 144 s (s the list font's size
// / 8, widths in tenths of a millimetre), at least 1 and at most 35.
std::int32_t ColonnesNiveauParPage(double largeur, double s);
std::vector<TLigneCoutImp> ConstruireLignesCout(TNetBase* base, const TCoutStructures& cout, const TMiseEnPageCout& page);

class TImprimableCout : public TImprimableOldListe {
  BV_CLASSE(TImprimableCout)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<TLigneCoutImp> Lignes;
  double TaillePolice = 8;  // the wanted size of the list font

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void DessinerCelluleCout(std::size_t colonne, const TRect& r, TCanevasImp& c);
  const TLigneCoutImp* Courante = nullptr;
};

}  // namespace brevanor
