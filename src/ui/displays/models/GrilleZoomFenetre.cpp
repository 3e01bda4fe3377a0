/*
 * Works out the zoomed window's choices, layout, row heights, filters and button states as plain
 * values that the caller applies. Most functions depend on their arguments alone;
 * ARessourceCoursNonPlaces and GroupeNonEditable instead read courses and their relations from the
 * base. The bracket around the "API" topic relies on a level counter owned by the caller, so every
 * opening needs its closing, which TCrochetAPI ties to a scope.
 */
#include "ui/displays/models/GrilleZoomFenetre.h"

#include <algorithm>

#include "containers/TableauDomaine.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Publieur.h"

namespace brevanor::grillezoom {

namespace {

constexpr int zoomBoutonsMarge = 10;    // between the combo and the panel's edge or the buttons
constexpr int zoomDomaineEcart = 310;   // from the domain button's left edge to the combo's
// Gap between neighbouring panels, both across and down.
constexpr int zoomEcartPanneaux = 2;

// The column of a steps-per-hour value in the row-height table; -1 when it has none.
int zoomColonnePas(std::uint32_t pasParHeure) {
  switch (pasParHeure) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 6: return 3;
    default: return -1;
  }
}

// The first index is 0 for normal rows and 1 for small ones, the second the column from
// zoomColonnePas. This table serves grid 1 up to three grids, and grid 2 when two are shown; the
// next one serves the other shown grids.
constexpr std::array<std::array<int, 4>, 2> zoomHauteursGrille1{{{38, 19, 10, 8}, {24, 12, 8, 5}}};
constexpr std::array<std::array<int, 4>, 2> zoomHauteursGrille3{{{22, 11, 5, 4}, {20, 10, 7, 5}}};

// One row each for a single grid, several grids on the ZOK display and several grids elsewhere,
// indexed by size class. The last two rows differ only at class 6, 1080 against 1100.
constexpr std::array<std::array<int, 10>, 3> zoomTailles{{
    {0, 345, 465, 585, 655, 750, 845, 940, 0, 0},
    {0, 345, 465, 585, 835, 930, 1080, 1250, 0, 0},
    {0, 345, 465, 585, 835, 930, 1100, 1250, 0, 0},
}};

}  // namespace

// The range test comes first, so an index outside 0 to 3 keeps the current one without the refusal
// message, even on an 800 pixel screen.
TChoixZoom ChoisirZoom(int indiceActuel, int indiceDemande, int largeurEcran) {
  if (indiceDemande < 0 || indiceDemande >= NombreGrilles) return {indiceActuel, false};
  if (largeurEcran == LargeurEcranRefus && indiceDemande >= 2) return {indiceActuel, true};
  return {indiceDemande, false};
}

TDispositionZoom Disposer(const TEntreeDisposition& e) {
  TDispositionZoom d;
  const int n = std::clamp(e.NombreGrilles, 1, NombreGrilles);
  // Bottom row, from right to left.
  const int hautBoutons = e.Hauteur - e.HauteurBoutons;
  d.Combo = {e.Largeur - zoomBoutonsMarge - e.LargeurCombo, hautBoutons + (e.HauteurBoutons - e.HauteurCombo) / 2,
             e.LargeurCombo, e.HauteurCombo};
  d.Domaine.Visible = e.AvecPeriodes && n > 1;
  d.Domaine.Zone = {d.Combo.X - zoomDomaineEcart, hautBoutons, e.LargeurDomaine, e.HauteurBoutons};
  // Right edge against which the next button is set. A hidden button receives a zone but does not
  // move this edge, so the visible ones stay packed. With width 1000, the default sizes and no
  // domain button, the combo starts at 880 and the edge at 870; the unplaced-courses button then
  // takes 750 to 870 and, with the optimise button hidden, the hindering-courses button 630 to
  // 750.
  int droite = d.Domaine.Visible ? d.Domaine.Zone.X : d.Combo.X - zoomBoutonsMarge;
  const auto placer = [&](TBoutonDispose& b, bool visible, int largeur) {
    b.Visible = visible;
    b.Zone = {droite - largeur, hautBoutons, largeur, e.HauteurBoutons};
    if (visible) droite = b.Zone.X;
  };
  placer(d.CoursNonPlaces, e.CoursNonPlacesVisible, e.LargeurCoursNonPlaces);
  placer(d.Optimiser, e.OptimiserVisible, e.LargeurOptimiser);
  placer(d.CoursGenants, e.CoursGenantsVisible, e.LargeurCoursGenants);

  // The panels.
  const int l1 = n == 1 ? e.Largeur - 3 : e.Largeur / 2 - 3;
  // The 5 pixels kept above the buttons also absorb the gap between stacked panels. With height
  // 630 and 25 pixel buttons h1 is 600; four grids halve it to 300, and the lower row runs from
  // 302 to 602, clear of the buttons at 605.
  int h1 = e.Hauteur - e.HauteurBoutons - 5;
  if (n == 4) h1 /= 2;
  d.Panneaux[0] = {0, 0, l1, h1};
  const int x2 = l1 + zoomEcartPanneaux;
  switch (n) {
    case 2:
      d.Panneaux[1] = {x2, 0, l1, h1};
      break;
    case 3:
      d.Panneaux[1] = {x2, 0, l1, h1 / 2};
      d.Panneaux[2] = {x2, h1 / 2 + zoomEcartPanneaux, l1, h1 / 2};
      break;
    case 4:
      d.Panneaux[1] = {x2, 0, l1, h1};
      d.Panneaux[2] = {0, h1 + zoomEcartPanneaux, l1, h1};
      d.Panneaux[3] = {x2, h1 + zoomEcartPanneaux, l1, h1};
      break;
    default:
      break;
  }
  for (int i = 0; i < NombreGrilles; ++i) d.Visibles[static_cast<std::size_t>(i)] = i < n;
  d.AspectSelectionne[0] = true;
  d.Grille1Selectionnee = n <= 2;
  return d;
}

std::array<std::optional<int>, NombreGrilles> HauteursLignes(int nombreGrilles, bool petit, std::uint32_t pasParHeure) {
  std::array<std::optional<int>, NombreGrilles> h{};
  const int c = zoomColonnePas(pasParHeure);
  if (c < 0) return h;
  const std::size_t p = petit ? 1 : 0, k = static_cast<std::size_t>(c);
  // Three grids with small rows and 4 steps per hour read 8 and 7, giving heights 8, 7, 7 and none
  // for grid 4.
  const int g1 = zoomHauteursGrille1[p][k], g3 = zoomHauteursGrille3[p][k];
  if (nombreGrilles >= 1 && nombreGrilles <= 3) h[0] = g1;
  if (nombreGrilles == 2) h[1] = g1;
  if (nombreGrilles == 3 || nombreGrilles == 4) h[2] = h[1] = g3;
  if (nombreGrilles == 4) h[0] = h[3] = g3;
  return h;
}

int TailleNecessaire(int classe, int nombreGrilles, bool affichageZOK) {
  if (classe < 0 || classe > 9) return 0;
  // A count below 1 is read as a single grid. Class 4 needs 655 with one grid and 835 with
  // several.
  const std::size_t ligne = nombreGrilles <= 1 ? 0 : affichageZOK ? 1 : 2;
  return zoomTailles[ligne][static_cast<std::size_t>(classe)];
}

bool EstAffichageZOK(const std::string& groupe, const std::string& onglet, const std::string& affichage) {
  return (groupe == "ZOK" || groupe == "ZOKANNUEL") && (onglet == "COURS" || onglet == "ELEVE") && affichage == "ZOK";
}

std::uint8_t CodeAlternanceSemaines(const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& q1,
                                    const TypeDomaineHebdomadaire& q2) {
  const bool premiere = !(semaines & q1).EstVide(), seconde = !(semaines & q2).EstVide();
  return premiere ? (seconde ? 2 : 0) : (seconde ? 1 : 3);
}

TFiltreGrille FiltrerDomaineGrille(const TFiltreGrille& grille, bool parGrille, bool avecRessource,
                                   const TPeriodeFiltre& periode) {
  TFiltreGrille f = grille;
  if (parGrille) {
    if (avecRessource) {
      // Empty weeks are widened before the calendar is tested, so a grid with a calendar but no
      // weeks ends with the whole year and calendar 0. A grid without a resource keeps both values
      // as they came.
      if (f.Semaines.EstVide()) f.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
      if (f.Calendrier != 0 && f.Semaines == TypeDomaineHebdomadaire::AnneeEntiere()) f.Calendrier = 0;
    }
  } else {
    // In the common mode the grid's own values are replaced; a calendar is kept only when the
    // period has exactly one, since a grid holds a single number.
    f.Calendrier = periode.Calendriers.size() == 1 ? periode.Calendriers.front() : 0;
    f.Semaines = periode.Semaines;
  }
  const TypeDomaineHebdomadaire restantes = f.Semaines - periode.Fermees;
  // Closed weeks are removed only for working out the alternation; f.Semaines still contains them.
  // When nothing remains the code is 0, not the 3 that CodeAlternanceSemaines would give for an
  // empty set.
  f.Alternance = restantes.EstVide() ? 0 : CodeAlternanceSemaines(restantes, periode.Q1, periode.Q2);
  return f;
}

TEtatBouton BoutonCoursNonPlaces(const TEntreeBoutons& e) {
  TEtatBouton b;
  b.Visible = e.GenreAffichage == 7 && e.NombreGrilles == 1 && e.Grille1AvecRessource;
  // Activity includes visibility, so a hidden button is never reported as enabled.
  b.Actif = b.Visible && e.CoursNonPlaces;
  return b;
}

TEtatBouton BoutonOptimiser(const TEntreeBoutons& e) {
  TEtatBouton b;
  b.Visible = e.NombreGrilles == 1 && e.Grille1AvecRessource && (e.GenreListeCourante == 0 || e.GenreListeCourante == 2);
  b.Actif = b.Visible && !e.Consultation && e.OptimisationPossible;
  return b;
}

std::optional<bool> BoutonConfiguration(const TEntreeBoutons& e) {
  // No value tells the caller to leave the button as it is, which differs from false, meaning
  // disabled.
  if (e.Consultation || !e.AvecConfiguration) return std::nullopt;
  return e.RessourceLibellee;
}

TEtatBouton BoutonDomaine(const TEntreeBoutons& e) {
  TEtatBouton b;
  b.Visible = e.AvecPeriodes && e.NombreGrilles > 1;
  b.Actif = b.Visible && e.UneGrilleAvecRessource;
  return b;
}

TEtatBouton BoutonCoursGenants(const TEntreeBoutons& e) { return {true, e.BlocFlottantHorsPermutation}; }

const char* CleBoutonDomaine(bool parGrille) {
  return parGrille ? "WinGrLabMemeDomaine" : "WinGrLabDifferencierDomaine";
}

const char* CleBoutonCoursGenants(bool affiches) {
  return affiches ? "FicGZoomDesactiverCoursGenants" : "FicGZoomBtnCoursgenants";
}

std::array<TNombrePied, 3> NombresPied(const TZone& pied, const std::array<std::int32_t, 3>& poids,
                                       const std::array<std::int32_t, 3>& maxima) {
  const int tiers = pied.Largeur / 3;
  std::array<TNombrePied, 3> n{};
  // The weights in their places from left to right: the first, the third, the second.
  constexpr std::array<std::size_t, 3> ordre{0, 2, 1};
  constexpr std::array<std::uint8_t, 3> alignements{2, 1, 0};
  // Weights 5, 8, 3 against maxima 4, 0, 3 show 5, 3, 8 from left to right. Only the 5 passes: 3
  // merely equals its maximum, and the 8 has none.
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t k = ordre[i];
    n[i].Zone = {pied.X + static_cast<int>(i) * tiers, pied.Y, tiers, pied.Hauteur};
    n[i].Alignement = alignements[i];
    n[i].Valeur = poids[k];
    n[i].Depasse = maxima[k] != 0 && maxima[k] < poids[k];
  }
  return n;
}

TPorteeMode PorteeMode(TModeGrille mode) {
  switch (mode) {
    case TModeGrille::CoursPermutables:
    case TModeGrille::CoursSource:
    case TModeGrille::CoursCible:
      return TPorteeMode::QuatreGrilles;
    case TModeGrille::CoursEnEchec:
      return TPorteeMode::Panneau1ChoixDiagnostic;
    case TModeGrille::SalleOuOccupation:
      return TPorteeMode::Panneau1ChoixOccupation;
    case TModeGrille::DiagnosticEchec:
    case TModeGrille::Occupation:
      return TPorteeMode::Grille1;
  }
  // Reached only by a value that matches no enumerator.
  return TPorteeMode::Grille1;
}

std::optional<TRessourceDeposee> RessourceDeposee(const TypeFicheCours& fiche, const std::array<int, 6>& lignes,
                                                  int liste, int premiereLigne, std::uint8_t genreGrillePanneau,
                                                  std::uint32_t ressourcePanneau, std::uint32_t classeDePartie) {
  if (liste <= ListeMatieresFenetre || liste > NombreListesFenetre || premiereLigne < 0) return std::nullopt;
  // The sum is held in 64 bits so that large row counts cannot overflow it, and a negative count
  // adds nothing. With 2 and 3 rows in the first two lists, row 0 of list 3 has rank 1 + 0 + 2 + 3
  // = 6, which is Elements[5].
  std::int64_t rang = 1 + premiereLigne;
  for (int k = 0; k < liste - 1; ++k) rang += std::max(0, lignes[static_cast<std::size_t>(k)]);
  // The rank must name an entry of the sheet: another one changes nothing.
  if (rang < 1 || rang > static_cast<std::int64_t>(fiche.NbElements())) return std::nullopt;
  const TypeElementFicheCours& element = fiche.Elements[static_cast<std::size_t>(rang - 1)];
  if (element.Numero == 0) return std::nullopt;
  TRessourceDeposee r{GenreDeListeFicheCours(element.Liste), element.Numero};
  // The part is exchanged for its class only when the panel already shows that same part; with
  // classeDePartie 0 the part itself is returned.
  if (genreGrillePanneau == grillelabel::GrillePartie && r.Genre == 3 && r.Numero == ressourcePanneau &&
      classeDePartie != 0)
    r = {2, classeDePartie};
  return r;
}

std::uint8_t GenreAffichageListe(std::uint8_t genreListe) {
  switch (genreListe) {
    case 1: return 5;
    case 2: return 3;
    case 4: return 6;
    default: return 2;
  }
}

bool ChangementListeActiveAffichage(std::uint8_t ancien, std::uint8_t nouveau, std::uint8_t genreAffichage) {
  const auto autre = [](std::uint8_t g) { return g == 0 || g == 1 || g == 4; };
  // A change between genres 2 and 3 never switches the display, whereas 2 to 4 does for a display
  // genre of 2 to 6.
  return ancien != nouveau && (autre(ancien) || autre(nouveau)) && genreAffichage >= 2 && genreAffichage <= 6;
}

const char* GroupeDeTravailZoom(bool annuel) { return annuel ? "ZOKANNUEL" : "ZOK"; }

bool ARessourceCoursNonPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t periode) {
  if (base == nullptr || ressource == 0) return false;
  // Courses are collected over the whole year; the period is tested on each course below.
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           base, genre, ressource, {SC_EnseignementNormal}, TypeDomaineHebdomadaire::AnneeEntiere(), 0)) {
    if (TCours::GetParente(base, v.Cours) == PC_CoursFils) continue;
    const std::uint8_t etat = TCours::GetEtat(base, v.Cours);
    if ((etat == EC_EnEchec || etat == EC_NonPlace) && !TCours::HorsPeriode(base, v.Cours, periode)) return true;
  }
  return false;
}

bool GroupeNonEditable(TNetBase* base, std::uint32_t groupe) {
  if (base == nullptr || groupe == 0) return false;
  constexpr std::uint8_t genreGroupe = 1;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genreGroupe, groupe)) {
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
    if (TCours::GetParente(base, cours) != PC_CoursFils) continue;
    const std::uint32_t pere = TCours::NumeroPere(base, cours);
    // A course that is its own father is passed over. One child whose father lacks the group is
    // enough to answer true.
    if (pere != cours && !TRelationCoursRessource::Existe(base, pere, genreGroupe, groupe)) return true;
  }
  return false;
}

namespace {
void zoomPublierAPI(TPublisherStd* publieur, std::int32_t marque) {
  if (publieur == nullptr) return;
  // Static storage keeps the address given to Publier valid after this function returns.
  static const std::int32_t debut = MarqueDebutAPI, fin = MarqueFinAPI;
  publieur->Publier({"API"}, marque == MarqueDebutAPI ? &debut : &fin);
}
}  // namespace

void DebuterAPI(TPublisherStd* publieur, int& niveaux) {
  // The level is counted even without a publisher, which keeps openings and closings balanced. Two
  // nested openings publish once, at 0 to 1, and their closings once, at 1 to 0.
  if (niveaux++ == 0) zoomPublierAPI(publieur, MarqueDebutAPI);
}

void TerminerAPI(TPublisherStd* publieur, int& niveaux) {
  // Stops a surplus closing from driving the counter below 0, where the next opening would no
  // longer publish the start mark.
  if (niveaux <= 0) return;
  if (--niveaux == 0) zoomPublierAPI(publieur, MarqueFinAPI);
}

// The counter is held by reference and must outlive the guard, as must a non-null publisher.
TCrochetAPI::TCrochetAPI(TPublisherStd* publieur, int& niveaux) : Publieur(publieur), Niveaux(niveaux) {
  DebuterAPI(Publieur, Niveaux);
}

// Runs on every way out of the scope, including an exception that unwinds it, so the level is
// given back.
TCrochetAPI::~TCrochetAPI() { TerminerAPI(Publieur, Niveaux); }

}  // namespace brevanor::grillezoom
