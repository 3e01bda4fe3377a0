/*
 * Prints teachers as a bordered grid of career values under a silver heading two rows high.
 * Commencer loads the teachers of Ressources as the list's source, PreparerColonnes adds the
 * organiser's columns, and the two drawing methods then place cells from the bloc's current row
 * and advance it by the rows they used. Column codes are indexes into ColonnesProfesseurs, and
 * identifiant turns them back into the names that the text, title, grouping and alignment choices
 * compare. The list's cursor carries the progress between calls of DessinerElements, so a full
 * page is followed by the next teacher.
 */
#include "print/lists/ListeProfesseursVSImp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "print/framework/ImpressionDessin.h"
#include "print/lists/ColonnesOrganisateurImp.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableListeProfVS, TImprimableListe)

namespace {

// The columns the list fills; the right-aligned ones.
constexpr std::array<std::string_view, 20> colonnesRemplies{
    "ColProfCiv",           "ColProfNom",          "ColProfPrenom",        "ColProfApp",
    "ColProfAHE",           "ColProfDecharge",     "ColProfDisci",         "ColProfSta",
    "ColProfCodeGrade",     "ColProfDateGrade",    "ColProfEchelonGrade",  "ColProfDateEchelon",
    "ColProfModAffectatuin", "ColProfDateAffectation", "ColProfModService", "ColProfDateInspection",
    "ColProfFonction",      "ColProfNatureSupport", "ColProfSupport",      "ColProfCDS"};
constexpr std::array<std::string_view, 3> colonnesADroite{"ColProfApp", "ColProfAHE", "ColProfDecharge"};

// Index 0 counts as no column: 0, a negative code and a code past the table all give an empty
// name, which groupe puts in no group and TexteCelluleProfVS leaves without text.
std::string_view identifiant(std::int32_t colonne) {
  return colonne > 0 && static_cast<std::size_t>(colonne) < ColonnesProfesseurs.size()
             ? std::string_view(ColonnesProfesseurs[static_cast<std::size_t>(colonne)])
             : std::string_view();
}

// The heading group of a column: 1 the grade's, 2 the assignment's, 0 none.
std::int32_t groupe(std::int32_t colonne) {
  // Names are compared exactly, so an identifier spelled differently here and in
  // ColonnesProfesseurs falls to 0 and loses its shared heading.
  const std::string_view id = identifiant(colonne);
  if (id == "ColProfCodeGrade" || id == "ColProfDateGrade" || id == "ColProfEchelonGrade" ||
      id == "ColProfDateEchelon")
    return 1;
  if (id == "ColProfModAffectatuin" || id == "ColProfDateAffectation") return 2;
  return 0;
}

// The smallest rectangle holding both; for the two header rows of one column it gives a single
// double-height cell.
TRect reunir(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

constexpr std::uint8_t quatreCotes = BordureHaut | BordureDroite | BordureBas | BordureGauche;

}  // namespace

// ---- The list

std::string TexteCelluleProfVS(TNetBase* base, IServicesColonnesProfesseurs& services, std::uint32_t professeur,
                               std::int32_t colonne) {
  const std::string_view id = identifiant(colonne);
  // Checked before any teacher value is read: a column the organiser prints but colonnesRemplies
  // lacks comes out as an empty bordered cell.
  if (id.empty() || std::find(colonnesRemplies.begin(), colonnesRemplies.end(), id) == colonnesRemplies.end())
    return {};
  TLigneColonnesProfesseurs l;
  l.Base = base;
  l.Professeur = professeur;
  l.Services = &services;
  return TexteColonneProfesseur(l, colonne);
}

void TImprimableListeProfVS::AppliquerPolices() {
  // Without a converter in the report's context the inherited font setup is skipped and the call
  // does nothing.
  if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
}

void TImprimableListeProfVS::Commencer() {
  // Emptied first, since the source is added again at each run and the teachers would otherwise
  // pile up. The inherited start comes last so that it finds the source in place. A null
  // Ressources leaves no source.
  Sources.Vider();
  if (Ressources != nullptr) Sources.Ajouter(CreerPossede<impression::TListeRessources>(*Ressources));
  TImprimableListe::Commencer();
}

void TImprimableListeProfVS::PreparerColonnes(TBlocImpression&) {
  TListe* l = ListeCourante();
  if (l == nullptr) return;
  AjouterColonnesOrganisateur(Liste, *l->Colonnes, Rapport.Convertisseur(), [](std::string_view id) {
    // The search starts at 1 because entry 0 stands for no column, and an unknown name gives 0 as
    // well. This is the inverse of identifiant: a name found at position 7 gives code 7, which
    // identifiant turns back into that name.
    const auto it = std::find(ColonnesProfesseurs.begin() + 1, ColonnesProfesseurs.end(), id);
    return it == ColonnesProfesseurs.end() ? 0 : static_cast<std::int32_t>(it - ColonnesProfesseurs.begin());
  });
}

// Must agree with the two rows DessinerEnTeteListe advances by: a line height of 20 reserves 40.
std::int32_t TImprimableListeProfVS::HauteurEnTeteListe(TBlocImpression& bloc) { return 2 * bloc.HauteurLigne; }

std::string TImprimableListeProfVS::TitreColonne(std::int32_t colonne, bool court) const {
  std::uint32_t numero = 0;
  // A column without a catalogue row for the teacher list gets an empty title, and its heading
  // cell is drawn blank.
  if (!TrouverColonneImprimee(Catalogue, Mode, ListeImpProfesseurs, identifiant(colonne), numero)) return {};
  const TLigneCatalogueColonne l = Catalogue.Lire(numero);
  return court ? l.TitreCourt : l.TitreLong;
}

void TImprimableListeProfVS::DessinerEnTeteListe(TBlocImpression& bloc) {
  TListe* l = ListeCourante();
  if (l == nullptr || bloc.Canevas == nullptr) return;
  TCanevasImp& c = *bloc.Canevas;
  AppliquerPoliceListe(c);
  // Bold is set before the titles are measured, because the choice between long and short title
  // depends on the width of the text as printed.
  c.Police.Gras = true;
  const std::int32_t n = l->Colonnes->NombreColonnes(), haut = bloc.NombreLignes;
  // The fill comes first, as it would cover a text or border already drawn.
  const auto cellule = [&](const TRect& r, const std::string& titre) {
    TDessinImp::Remplir(c, r, clSilver);
    DessinerTexte(c, r, ".", true, AlignCentreV, AlignCentreH, titre);
    TImprimableOldListe::DessinerBordures(c, r, clBlack, quatreCotes);
  };
  // The catalogue's long title, its short one when the long one does not fit.
  const auto titre = [&](std::int32_t colonne, const TRect& r) {
    const std::string long_ = TitreColonne(colonne, false);
    return c.LargeurTexte(long_) > r.Largeur() ? TitreColonne(colonne, true) : long_;
  };
  // With the columns ColProfNom, ColProfCodeGrade, ColProfDateGrade and ColProfFonction, the first
  // and last take both rows, the two grade columns take the second row only, and ColProfCodeGrade
  // also draws the heading above the pair.
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t colonne = l->Colonnes->Colonne(i).Identifiant, g = groupe(colonne);
    const TRect premier = l->RectangleCellule(bloc, haut, i, 1), second = l->RectangleCellule(bloc, haut + 1, i, 1);
    if (g == 0) {
      const TRect r = reunir(premier, second);
      cellule(r, titre(colonne, r));
      continue;
    }
    cellule(second, titre(colonne, second));
    // The group's heading over its adjacent columns, drawn by the first of them.
    if (i > 0 && groupe(l->Colonnes->Colonne(i - 1).Identifiant) == g) continue;
    // The last column of the unbroken run starting at i: a run from 1 to 2 spans 2 - 1 + 1 = 2
    // columns. Columns of one group separated by another column form two runs, each with its own
    // heading.
    std::int32_t fin = i;
    while (fin + 1 < n && groupe(l->Colonnes->Colonne(fin + 1).Identifiant) == g) ++fin;
    cellule(l->RectangleCellule(bloc, haut, i, fin - i + 1),
            TraduireOuCle(g == 1 ? "WinAffVSProfesseurGrade" : "WinAffVSProfesseurAffectation"));
  }
  // Both rows are consumed once the loop is over, since the cells are all placed from the same
  // starting row.
  bloc.AvancerLignes(2, true);
}

bool TImprimableListeProfVS::DessinerElements(TBlocImpression& bloc) {
  auto* l = dynamic_cast<impression::TListeRessources*>(ListeCourante());
  if (l == nullptr || bloc.Canevas == nullptr) return false;
  TCanevasImp& c = *bloc.Canevas;
  // Read before the loop: the result tells whether lines were left on entry, not whether some
  // remain. The call that prints the last teacher still returns true, and the next one returns
  // false.
  const bool restait = !l->LignesFinies();
  const std::int32_t n = l->Colonnes->NombreColonnes();
  AppliquerPoliceListe(c);
  // Room is tested before each line; when it runs out, the cursor stays on the teacher not yet
  // printed.
  while (!l->LignesFinies() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
    const std::uint32_t p = l->RessourceCourante().first;
    // A teacher gone since the gathering, or without a career record, has no line.
    if (TAccesProfesseurs::Existe(Base, p) && TInfosProfesseur::ChercherParProfesseur(Base, p) != 0) {
      for (std::int32_t i = 0; i < n; ++i) {
        const TRect r = l->RectangleCellule(bloc, bloc.NombreLignes, i, 1);
        const std::int32_t colonne = l->Colonnes->Colonne(i).Identifiant;
        const bool droite =
            std::find(colonnesADroite.begin(), colonnesADroite.end(), identifiant(colonne)) != colonnesADroite.end();
        DessinerTexte(c, r, ".", true, AlignCentreV, droite ? AlignDroite : AlignGauche,
                      TexteCelluleProfVS(Base, Carriere, p, colonne));
        TImprimableOldListe::DessinerBordures(c, r, clBlack, quatreCotes);
      }
      bloc.AvancerLignes(1, true);
    }
    // Moves on for a skipped teacher too, or the loop would stay on it. Such a teacher takes no
    // room, as the row advance is inside the test.
    l->LigneSuivante();
  }
  return restait;
}

}  // namespace brevanor
