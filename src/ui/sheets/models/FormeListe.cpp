/*
 * Ties the columns of the list windows to the rows of a column catalogue, and settles their
 * sorting, editing rights and layout. A row of MembresFichesListes, passed around as membre, gives
 * the list number, column table and defaults. AppliquerCatalogue reads widths, positions and
 * options into the columns, and EcrireDeplacementColonnes and EcrireLargeurColonne write changes
 * back. All three find their row by work group, list number and identifier, and leave a column
 * without a row alone.
 */
#include "ui/sheets/models/FormeListe.h"

#include <algorithm>


namespace brevanor {

namespace {

using T = TTableColonnes;
namespace lc = listescatalogue;

// The catalogue row of a column in the work group's screen rows: its number, 0 when none.
std::uint32_t flNumeroLigne(ICatalogueColonnes& catalogue, std::uint8_t groupe, std::uint8_t liste,
                            const std::string& identifiant) {
  TLigneCatalogueColonne cle;
  cle.Genre = groupe;
  cle.Reserve = CibleColonneEcran;
  cle.NumeroListe = liste;
  cle.Identifiant = identifiant;
  std::uint32_t numero = 0;
  // The position is pushed before the search and popped right after it, so a caller walking the
  // catalogue finds its place again. No return may come between the two.
  catalogue.EmpilerPosition();
  const bool trouve = catalogue.Chercher(cle, numero) == TStatutCatalogue::Exact;
  catalogue.DepilerPosition();
  return trouve ? numero : 0;
}

}  // namespace

// ListeEditable reads the group masks: a mask of 0 makes a list read-only in every work group. A
// null default sort column makes ColonneTriEffective answer an empty text when the criterion gives
// no visible column.
const std::array<TMembreFicheListe, 12> MembresFichesListes{{
    {"TFicheListeCours", lc::Cours, 7, GroupesTravail({1, 2, 4, 5}), T::Cours, "ColCoursProf"},
    {"TFicheListeMatieres", lc::Matieres, 1, GroupesTravail({1, 2, 3, 4, 5}), T::Matieres, "ColMatiereLibelle", false, "ColMatiereFamille"},
    {"TFicheListeProfesseurs", lc::Professeurs, 2, GroupesTravail({1, 2, 4, 5}), T::Professeurs, "ColProfNom", true, "ColProfFamille"},
    {"TFicheListeVSProfesseurs", lc::Professeurs, 2, GroupesTravail({5, 6}), T::Professeurs, "ColProfNom", true, "ColProfFamille"},
    {"TFicheListeGroupes", lc::Groupes, 5, GroupesTravail({1, 3, 4, 5, 7, 8}), T::Groupes, "ColGroupeNom", true, nullptr, 6},
    {"TFicheListeClasses", lc::Classes, 3, GroupesTravail({1, 3, 4, 5, 7, 8, 9}), T::Classes, "ColClasseNom", true, "ColClasseFamille", 6},
    {"TFicheListeEleves", lc::Eleves, 4, GroupesTravail({4, 5}), T::Eleves, "ColEleveNom", false, "ColEleveFamille"},
    {"TFicheListeSalles", lc::Salles, 6, GroupesTravail({1, 3, 4, 5, 7, 8}), T::Salles, "ColSalleNom", true},
    {"TListeSalleExtraite", lc::Salles, 6, 0, T::Salles, "ColSalleNom"},
    {"TFicheListeResponsables", lc::Responsables, 17, GroupesTous, T::Responsables, nullptr},
    // The class list of the distribution displays: read-only, on the class lists' catalogue.
    {"TFicheListeRepartitionClasses", lc::Classes, 3, 0, T::Classes, "ColClasseNom"},
    // The teacher list beside the absence grid, editable in the daily-life work groups.
    {"TFicheListeAbsenceProfesseurs", lc::Professeurs, 2, GroupesTravail({8, 9}), T::Professeurs, "ColProfNom", true},
}};

const TMembreFicheListe* MembreFicheListe(std::string_view classe) {
  for (const TMembreFicheListe& m : MembresFichesListes)
    if (classe == m.Classe) return &m;
  return nullptr;
}

std::uint32_t NumeroLigneCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                                   const std::string& identifiant) {
  return flNumeroLigne(catalogue, groupe, membre.NumeroListe, identifiant);
}

bool ListeEditable(const TMembreFicheListe& membre, std::uint8_t groupe) {
  // Group n is bit n of the mask, so group 5 tests 0x20. Numbers from 16 up are refused before the
  // shift, which would be undefined for large ones.
  return groupe < 16 && (membre.GroupesEditables & (1u << groupe)) != 0;
}

bool RequeteEditionAcceptee(bool consultation, bool reponseGenre) { return !consultation && reponseGenre; }

std::vector<TColonneFiche> ColonnesDessinees(const std::vector<std::pair<std::string, std::int32_t>>& colonnes) {
  std::vector<TColonneFiche> r;
  r.reserve(colonnes.size());
  for (const auto& [identifiant, largeur] : colonnes) {
    TColonneFiche c;
    c.Identifiant = identifiant;
    c.Largeur = largeur;
    // The size is read before the column is added, so positions count from 1.
    c.Position = static_cast<std::int32_t>(r.size()) + 1;
    r.push_back(std::move(c));
  }
  return r;
}

std::vector<TColonneFiche> AppliquerCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe,
                                             const TMembreFicheListe& membre, std::uint8_t niveau,
                                             std::vector<TColonneFiche> colonnes) {
  // Levels past 9 share the last width: level 12 reads slot 9. EcrireLargeurColonne bounds the
  // level the same way, so a width is read back from the slot it was written to.
  const std::size_t n = std::min<std::size_t>(niveau, 9);
  for (TColonneFiche& c : colonnes) {
    const std::uint32_t numero = flNumeroLigne(catalogue, groupe, membre.NumeroListe, c.Identifiant);
    // A column without a row keeps its own width, flags and position, and is sorted with that
    // position.
    if (numero == 0) continue;
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    c.Largeur = LargeurCatalogueBornee(l.Largeurs[n]);
    c.Position = l.NumeroColonne;
    c.Autorisee = (l.Options & OptionColonneAffichable) != 0;
    c.Affichee = (l.Options & OptionColonneAffichee) != 0;
    c.Triable = (l.Options & OptionColonneTriable) != 0;
  }
  // The sort is stable so that columns with equal positions keep their incoming order: A at 2, B
  // at 1 and C at 2 give B, A, C.
  std::stable_sort(colonnes.begin(), colonnes.end(),
                   [](const TColonneFiche& a, const TColonneFiche& b) { return a.Position < b.Position; });
  return colonnes;
}

void EcrireDeplacementColonnes(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                               const std::vector<TColonneFiche>& colonnes) {
  for (const TColonneFiche& c : colonnes)
    if (const std::uint32_t numero = flNumeroLigne(catalogue, groupe, membre.NumeroListe, c.Identifiant)) {
      // The row is read whole and written back with one field changed, which keeps its widths and
      // options. The number written is Position and not the place in the vector, so the caller
      // must renumber the columns first.
      TLigneCatalogueColonne l = catalogue.Lire(numero);
      l.NumeroColonne = c.Position;
      catalogue.Ecrire(numero, l);
    }
}

void EcrireLargeurColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe, const TMembreFicheListe& membre,
                          const TColonneFiche& colonne, std::uint8_t niveau) {
  const std::uint32_t numero = flNumeroLigne(catalogue, groupe, membre.NumeroListe, colonne.Identifiant);
  if (numero == 0) return;
  TLigneCatalogueColonne l = catalogue.Lire(numero);
  // The width is bounded on writing as it is on reading, and only the slot of this level changes.
  l.Largeurs[std::min<std::size_t>(niveau, 9)] = LargeurCatalogueBornee(colonne.Largeur);
  catalogue.Ecrire(numero, l);
}

std::uint8_t CritereDeColonne(const TMembreFicheListe& membre, std::string_view identifiant) {
  return NumeroColonne(membre.Table, identifiant);
}

std::string ColonneTriEffective(const std::vector<TColonneFiche>& colonnes, std::uint8_t critere,
                                const TMembreFicheListe& membre) {
  const auto ids = IdentifiantsColonnes(membre.Table);
  // Criterion 0 and numbers past the table go to the default column, as does a column that is
  // hidden, not allowed or absent from colonnes.
  if (critere > 0 && critere < ids.size()) {
    const std::string_view id = ids[critere];
    const auto c = std::find_if(colonnes.begin(), colonnes.end(), [&](const TColonneFiche& x) { return x.Identifiant == id; });
    if (c != colonnes.end() && c->Affichee && c->Autorisee) return std::string(id);
  }
  return membre.ColonneTriDefaut != nullptr ? membre.ColonneTriDefaut : std::string();
}

std::string TexteCompteurExtraction(std::uint32_t listees, std::uint32_t total) {
  return std::to_string(listees) + " / " + std::to_string(total);
}

TIssueSuppression IssueSuppression(bool depuisClavier, bool deposeSurLibelle, bool consultation) {
  // Tested before consultation, so a drop on the label still shows the item in the grid on a
  // read-only base. From the keyboard deposeSurLibelle is ignored.
  if (!depuisClavier && deposeSurLibelle) return TIssueSuppression::MontrerDansGrille;
  return consultation ? TIssueSuppression::Rien : TIssueSuppression::Supprimer;
}

bool OuvreMenuFamilles(const TMembreFicheListe& membre, bool boutonGauche, int ligne, bool colonneFamille) {
  return membre.ColonneFamille != nullptr && boutonGauche && ligne == 0 && colonneFamille;
}

std::vector<TEntreeMenuFamilles> MenuFamilles(const std::vector<std::string>& familles) {
  // The first entry carries a text key and the index -1; the others carry a family name and its
  // index in familles, so a choice leads straight back to its family. Two families give -1, 0, 1.
  std::vector<TEntreeMenuFamilles> r{{"FicPerCnsNouveau", {}, -1}};
  for (std::size_t i = 0; i < familles.size(); ++i) r.push_back({{}, familles[i], static_cast<std::int32_t>(i)});
  return r;
}

TEtatNonPlaces EtatNonPlaces(bool plusieursGrilles, std::int32_t nombre, bool replieeMemorisee) {
  TEtatNonPlaces e;
  if (plusieursGrilles) return e;
  e.Visible = true;
  // A negative count is taken as 0. With nothing to place the panel is folded whatever was
  // remembered, and the remembered choice itself is not altered.
  e.Nombre = std::max(nombre, 0);
  e.Active = e.Nombre > 0;
  e.Repliee = e.Active ? replieeMemorisee : true;
  e.Cle = e.Active ? "FicCrsNPCoursNonPlaces" : "FicCrsNPAucunCoursNonPlaces";
  return e;
}

TDispositionFicheListe DisposerFicheListe(const TMembreFicheListe& membre, std::int32_t largeur, std::int32_t hauteur,
                                          std::int32_t hauteurTitre, std::int32_t bordure, bool nonPlaces,
                                          std::int32_t hauteurPage) {
  TDispositionFicheListe d;
  std::int32_t haut = 0;
  if (hauteurTitre > 0) {
    d.Titre = {0, 0, largeur, hauteurTitre};
    haut = hauteurTitre + membre.EcartTitre;
  }
  d.PanneauListe = {0, haut, largeur, std::max(haut, hauteur)};
  const std::int32_t h = d.PanneauListe.Hauteur();
  // Liste and PanneauNonPlaces are measured from the top of PanneauListe, not of the window. With
  // a panel height of 570, a border of 2 and a page of 190, the list ends at 564 alone; with the
  // unplaced courses it ends at 360 and their panel fills 360 to 570.
  std::int32_t basListe = h - bordure - 4;
  if (nonPlaces) {
    basListe = h - 20 - hauteurPage;
    d.PanneauNonPlaces = {0, basListe, largeur, basListe + hauteurPage + 20};
  }
  // The lower bounds keep the rectangle from turning inside out in a very small window: it becomes
  // empty instead.
  d.Liste = {bordure, bordure, std::max(bordure, largeur - bordure), std::max(bordure, basListe)};
  return d;
}

TCompteursTitreListe DisposerCompteursTitre(std::int32_t largeurTitre, std::int32_t hauteurTitre,
                                            std::int32_t finLibelle, std::int32_t largeurCompteur) {
  TCompteursTitreListe c;
  const std::int32_t haut = 2, bas = std::max(haut, hauteurTitre - 2);
  // With a title 300 wide and counters of 60, droite is 296 and milieu 232. A label ending by 172
  // leaves room for both counters, at 172 to 232 and 236 to 296. One ending between 173 and 236
  // leaves only the extraction, moved to the right end, and a longer one leaves neither.
  const std::int32_t droite = largeurTitre - 4, milieu = droite - largeurCompteur - 4;
  if (milieu - largeurCompteur >= finLibelle) {
    c.Extraction = {milieu - largeurCompteur, haut, milieu, bas};
    c.Selection = {droite - largeurCompteur, haut, droite, bas};
  } else if (droite - largeurCompteur >= finLibelle) {
    c.Extraction = {droite - largeurCompteur, haut, droite, bas};
  }
  return c;
}

// A third of the panel, but at least 150: a height of 600 gives 200, and 300 gives 150.
std::int32_t HauteurPageNonPlaces(std::int32_t hauteurPanneau) { return std::max<std::int32_t>(150, hauteurPanneau / 3); }

bool TEtatFichesListes::Repliee(std::string_view classe) const {
  const auto i = PagesRepliees.find(classe);
  // A class with no remembered state counts as unfolded, and asking adds no entry.
  return i != PagesRepliees.end() && i->second;
}

TRessourceCouranteListe RessourceCouranteDeSelection(const TypeTableauIndices& selection, const TypeTableauIndices& marques,
                                                     const TRessourceDElementListe& ressource) {
  TRessourceCouranteListe r;
  // Without marked rows the answer is empty even if something is selected. Otherwise the first
  // selected element wins over the first marked one.
  if (marques.Nombre() == 0) return r;
  const std::uint32_t element = selection.Nombre() > 0 ? selection.Elements()[0] : marques.Elements()[0];
  // Returns a fresh value and not r, because the callback may have filled part of r before
  // answering false.
  if (element == 0 || !ressource || !ressource(element, r.Genre, r.Numero)) return {};
  return r;
}

}  // namespace brevanor
