/*
 * Holds the columns of printed lists and tracks how far each list has got. Columns are added with
 * pixel widths, and Etirer then fits the extensible ones to LargeurDisponible, which must be set
 * beforehand. A list moves over its columns and rows through PremiereColonneAffichee and
 * LigneCourante, and the first of these also decides which columns show and how far cells shift
 * left. The sources step from one list to the next and note pages on the current one, so that a
 * page can later be traced back to its list.
 */
#include "print/framework/SourcesListes.h"

#include <algorithm>
#include <cstdlib>

#include "print/framework/ImpressionUnites.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsImprimableListe, TOptionsImprimable)
BV_DEFINIR_CLASSE(TOptionsImprimableOldListe, TOptionsImprimableListe)
BV_DEFINIR_CLASSE(TColonne, TObject)
BV_DEFINIR_CLASSE(TColonnesImprimableListe, TColonnesImprimable)
BV_DEFINIR_CLASSE(TListe, TObject)
BV_DEFINIR_CLASSE(TListeSimple, TListe)

// ---- Options

TOptionsImprimableListe::TOptionsImprimableListe() {
  Titre.clear();
  RenduTitre.MargeTitre.Vertical() = 0.5;
}

void TOptionsImprimableListe::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimable::Echanger(sac, sens);
  sac.EchangerChaine("TitrePage.Titre", Titre, sens);
  sac.EchangerBooleen("TitrePage.AvecTitre", AvecTitre, sens);
  sac.EchangerBooleen("AutoriserSautPageAnticipe", AutoriserSautPageAnticipe, sens);
}

// With a line height of 20 pixels and the default coefficient 1.1, a data row is 22 pixels high.
std::int32_t TOptionsImprimableOldListe::HauteurLigneDonnees(const TConvertisseurUnitesImp& c) const {
  return ArrondiImp(CoefficientHauteurLigne * HauteurLigne(c));
}

// ---- Columns

TColonnesImprimableListe::~TColonnesImprimableListe() = default;

// Widths of 50, 80 and 30 put column 2 at 130.
std::int32_t TColonnesImprimableListe::PositionColonne(std::int32_t n) const {
  std::int32_t p = 0;
  for (std::int32_t i = 0; i < std::min(n, NombreColonnes()); ++i) p += colonnes_[static_cast<std::size_t>(i)]->Largeur;
  return p;
}

std::int32_t TColonnesImprimableListe::LargeurColonne(std::int32_t n) const {
  return n >= 0 && n < NombreColonnes() ? colonnes_[static_cast<std::size_t>(n)]->Largeur : 0;
}

std::int32_t TColonnesImprimableListe::ConvertirLargeur(std::int32_t x, const TConvertisseurUnitesImp& c) const {
  // Dividing by 100.0 keeps the fraction: 250 is 2.5 cm, not 2.
  return c.CentimetresEnPixelsX(x / 100.0);
}

TPossede<TColonne> TColonnesImprimableListe::CreerColonne() const { return CreerPossede<TColonne>(); }

void TColonnesImprimableListe::ViderColonnes() { colonnes_.clear(); }

// The column stays owned by colonnes_, so the reference must not be used after ViderColonnes. A
// repeated identifier is accepted, but IndiceColonne then finds only the first.
TColonne& TColonnesImprimableListe::AjouterColonne(std::int32_t identifiant, std::int32_t largeur,
                                                   std::uint32_t options) {
  TPossede<TColonne> c = CreerColonne();
  c->Identifiant = identifiant, c->Largeur = largeur, c->Options = options;
  colonnes_.push_back(std::move(c));
  return *colonnes_.back();
}

TColonne& TColonnesImprimableListe::AjouterColonneMesuree(std::int32_t identifiant, std::int32_t largeur,
                                                          std::uint32_t options, const TConvertisseurUnitesImp& c) {
  return AjouterColonne(identifiant, ConvertirLargeur(largeur, c), options);
}

std::int32_t TColonnesImprimableListe::IndiceColonne(std::int32_t identifiant) const {
  for (std::int32_t i = 0; i < NombreColonnes(); ++i)
    if (colonnes_[static_cast<std::size_t>(i)]->Identifiant == identifiant) return i;
  return -1;
}

std::vector<std::int32_t> TColonnesImprimableListe::Identifiants() const {
  std::vector<std::int32_t> ids;
  for (const auto& c : colonnes_) ids.push_back(c->Identifiant);
  return ids;
}

// The current widths serve as weights. With 800 available, 200 fixed and extensible columns of 100
// and 200, the 600 left are shared as 200 and 400.
bool TColonnesImprimableListe::Etirer() {
  std::int64_t souple = 0, fixe = 0;
  for (const auto& c : colonnes_) (c->EstExtensible() ? souple : fixe) += c->Largeur;
  if (souple <= 0) return false;
  const std::int64_t aPartager = std::llabs(LargeurDisponible - fixe);
  // Multiplying first, in 64 bits, keeps precision and avoids overflow. Each share is cut to a
  // whole pixel, so three equal columns sharing 100 get 33 each and one pixel stays unused.
  for (auto& c : colonnes_)
    if (c->EstExtensible()) c->Largeur = static_cast<std::int32_t>(c->Largeur * aPartager / souple);
  return true;
}

void TColonnesImprimableListe::Fusionner(std::int32_t identifiant, std::uint32_t groupe, std::int32_t ligne) {
  // Set even when group 0 is passed, and never reset here; from then on RectangleFusion lets
  // ungrouped header cells span all header rows.
  avecFusions_ = true;
  // Removing the entry is enough, since GroupeFusion reads a missing cell as group 0.
  if (groupe == 0) fusions_.erase({ligne, identifiant});
  else fusions_[{ligne, identifiant}] = groupe;
}

std::uint32_t TColonnesImprimableListe::GroupeFusion(std::int32_t ligne, std::int32_t identifiant) const {
  const auto it = fusions_.find({ligne, identifiant});
  return it == fusions_.end() ? 0 : it->second;
}

// A group joins only neighbouring columns on the same row. With groups 0, 7, 7, 0 on a row, asking
// for column 1 or column 2 gives the same rectangle, two columns wide from column 1.
std::uint32_t TColonnesImprimableListe::RectangleFusion(const TBlocImpression& bloc, std::int32_t identifiant,
                                                        std::int32_t lignesEnTete, std::int32_t ligne, TRect& r) const {
  const std::int32_t colonne = IndiceColonne(identifiant);
  std::int32_t premiereLigne = ligne, premiere = colonne, derniere = colonne, lignes = 1;
  std::uint32_t groupe = 0;
  if (avecFusions_ && colonne >= 0) {
    groupe = GroupeFusion(ligne, identifiant);
    if (groupe != 0) {
      while (premiere > 0 && GroupeFusion(ligne, Colonne(premiere - 1).Identifiant) == groupe) --premiere;
      while (derniere + 1 < NombreColonnes() && GroupeFusion(ligne, Colonne(derniere + 1).Identifiant) == groupe)
        ++derniere;
    } else {
      // A cell with no group on any header row takes the full header height from row 0, whichever
      // row was asked for. A group on another header row keeps it one row high, otherwise it would
      // cover that merged cell.
      bool fusionnee = false;
      for (std::int32_t l = 0; l < lignesEnTete && !fusionnee; ++l) fusionnee = GroupeFusion(l, identifiant) != 0;
      if (!fusionnee && lignesEnTete > 0) premiereLigne = 0, lignes = lignesEnTete;
    }
  }
  r = bloc.RectangleCellules(premiereLigne, premiere, derniere - premiere + 1, lignes);
  return groupe;
}

// ---- Sources

TListe::TListe(TPossede<TColonnesImprimableListe> colonnes) : Colonnes(std::move(colonnes)) {}

// Construire runs this rather than the constructor, where virtual calls would not reach a derived
// class's overrides. Emptying Pages stops an earlier run's pages from matching in ListeDeLaPage.
void TListe::Initialiser() {
  RevenirPremiereColonne();
  RevenirPremiereLigne();
  Pages.Vider();
}

// The sum is tested before a column is added, so the last one may stick out. With 500 available,
// three columns of 200 all count, while widths 250, 250 and 100 give 2. ColonnesSuivantes moves on
// by this count, so a column cut at the edge is not shown again.
std::int32_t TListe::NombreColonnesAffichees() const {
  std::int32_t n = 0;
  std::int64_t somme = 0;
  for (std::int32_t i = PremiereColonneAffichee; i < Colonnes->NombreColonnes() && somme < Colonnes->LargeurDisponible;
       ++i, ++n)
    somme += Colonnes->LargeurColonne(i);
  return n;
}

std::vector<std::int32_t> TListe::ColonnesAffichees() const {
  std::vector<std::int32_t> c;
  for (std::int32_t i = 0; i < NombreColonnesAffichees(); ++i) c.push_back(PremiereColonneAffichee + i);
  return c;
}

TRect TListe::RectangleCellule(const TBlocImpression& bloc, std::int32_t ligne, std::int32_t premiere,
                               std::int32_t nombre) const {
  TRect r = bloc.RectangleCellules(ligne, premiere, nombre, 1);
  const std::int32_t decalage = Colonnes->PositionColonne(PremiereColonneAffichee);
  // Left is bounded as well as Right, so a cell that starts beyond the block's edge shrinks to
  // zero width instead of turning inside out.
  r.Left = std::min(r.Left - decalage, bloc.Rect.Right);
  r.Right = std::min(r.Right - decalage, bloc.Rect.Right);
  return r;
}

TListeSimple::TListeSimple(std::int32_t lignes)
    : TListe(CreerPossede<TColonnesImprimableListe>()), NombreLignes(lignes) {}

void TSourcesListes::Vider() {
  listes_.clear();
  // With -1 the sources count as finished, even after new lists are added, until Commencer is
  // called.
  courant_ = -1;
}

// Moves at most one list per call, even if the next one is already finished, as a TListeSimple
// with 0 rows is.
void TSourcesListes::Suivant() {
  if (const TListe* l = Courante(); l != nullptr && l->EstFinie()) ++courant_;
}

// The page goes to the current list, so note it before Suivant or ListeSuivante moves on. A
// negative page is ignored, as the cast would make it a huge number.
void TSourcesListes::NoterPage(std::int32_t page) {
  if (TListe* l = Courante(); l != nullptr && page >= 0) (void)l->Pages.Ajouter(static_cast<std::uint32_t>(page));
}

// When one list ends and another begins on page 2, the one added first is returned.
TListe* TSourcesListes::ListeDeLaPage(std::int32_t page) const {
  if (page < 0) return nullptr;
  for (const auto& l : listes_)
    if (l->Pages.Contient(static_cast<std::uint32_t>(page))) return l.get();
  return nullptr;
}

}  // namespace brevanor
