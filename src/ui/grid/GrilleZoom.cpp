/*
 * Drives a timetable grid divided into strips, normally one per day, or one per week after
 * PreparerJourneesParSemaine. The grid owns the strips and passes them the resource, weeks,
 * half-week marker and sizes they display, while CadrePrioritaire decides whether a strip is a
 * column or a row. Changes in row or column counts come back through the change notices, which
 * either resize the strips in place or make them again. Display modes switch one another off
 * through their setters. Lifting a course with ActiverSelection changes which cards and weeks are
 * shown, and ending the lift puts them back from state kept in the grid.
 */
#include "ui/grid/GrilleZoom.h"

#include <algorithm>

#include "containers/TableauDomaine.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilleZok.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/models/RegroupementCours.h"
#include "ui/kit/Ressources.h"

namespace brevanor {

namespace {

constexpr TColor grilleZoomGris = 0x808080;

// The shared context can be null, so each user in this code tests it before reading from it.
TContexteGrilles* grilleZoomContexte() { return ContexteGrilles(); }

// The weeks of a course: its own, its potential ones when it has none.
TypeDomaineHebdomadaire grilleZoomSemainesCours(TNetBase* base, std::uint32_t cours) {
  TypeDomaineHebdomadaire d = TCours::GetDomaine(base, cours);
  return d.EstVide() ? TCours::GetDomainePotentiel(base, cours) : d;
}

}  // namespace

TCustomGrilleZoom::TCustomGrilleZoom(QWidget* parent) : TBVCustomGrille(parent) {
  // Until a display sets them, the grid shows the whole year, as its strips do.
  Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
}

// The floating card goes first because it can hold a raw pointer to one of the strips destroyed
// further down. The cursor reference is given back only if Construire took it, so a grid that was
// never set up releases nothing.
TCustomGrilleZoom::~TCustomGrilleZoom() {
  Flottant.reset();
  if (CurseursPris) ReleverCurseurs(this);
  CurseursPris = false;
  ViderJournees();
  DiagnosticsSemaines.clear();
  DiagnosticsComplementairesSemaines.clear();
}

void TCustomGrilleZoom::Construire() {
  JourneesVisiblesSeules = false;
  FiltreApparenteesValeur = false;
  AncrePourGrille = ImageParNom("AncrePourGrille");
  TNetBase* base = Base();
  // Days across before the strips are made: their places are counted down the rows.
  SetCadrePrioritaire(ssVertical);
  // Without a base there are no days to count, so the grid starts with no strip at all.
  PreparerJournees(base ? static_cast<int>(GrilleDeBase(base).NombreJours) : 0);
  setGeometry(0, 0, 200, 200);
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(30);
  SetEpaisseurTitreLignes(40);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  SetCadrePrioritaire(ssVertical);
  SetGrilleColor(grilleZoomGris);
  Flottant = std::make_unique<TBloc>(this, nullptr, 1);
  // The week set-up takes at most one cursor-set reference for this grid.
  PreparerGrilleSemaine(this, 0);
  // Tells the destructor that a cursor-set reference has to be released.
  CurseursPris = true;
  // The set-up may leave a count unchanged (no change notice): the strips take the counts the
  // grid now has.
  RedimensionnerJournees(false);
  PermutationAutorisee = false;
  ModePermutationValeur = false;
  SelectionActiveValeur = false;
  CoursSouleve = 0;
  SemainesCoursSouleve = {};
  SourcePermutation = CiblePermutation = 0;
  NumeroCalendrier = 0;
  DiagCoursEchec1Fiche = ImageParNom("DiagCoursEchec1Fiche");
  DiagCoursEchec2Fiches = ImageParNom("DiagCoursEchec2Fiches");
  DiagCoursEchec3Fiches = ImageParNom("DiagCoursEchec3Fiches");
}

TNetBase* TCustomGrilleZoom::Base() const {
  TContexteGrilles* ctx = grilleZoomContexte();
  return ctx ? ctx->Base : nullptr;
}

// Returns 0 without a base. Callers test place < PlacesSemaine(), so every place is then refused
// without a separate check.
std::uint32_t TCustomGrilleZoom::PlacesSemaine() const {
  TNetBase* base = Base();
  return base ? GrilleDeBase(base).PlacesParSemaine() : 0;
}

// Returns 0 without a base, so test the result before dividing a place by it, as
// JourneePlaceEvaluee and PlacerBlocFlottant do.
std::uint32_t TCustomGrilleZoom::PasParJour() const {
  TNetBase* base = Base();
  return base ? GrilleDeBase(base).PasParJour : 0;
}

// True when each strip is a column and its places run down the rows. The code that turns cells
// into strips and places depends on this answer, so changing CadrePrioritaire swaps the meaning of
// RowCount and ColCount for it.
bool TCustomGrilleZoom::JourneesEnColonnes() const { return CadrePrioritaire() == ssVertical; }

// --- Virtual operations -------------------------------------------------------------------

TClasseContexteGrille TCustomGrilleZoom::ClasseContexte() const { return &TZokContexteGrille::Creer; }

int TCustomGrilleZoom::Evaluer(int valeur, bool drapeau) { return TBVCustomGrille::Evaluer(valeur, drapeau); }

void TCustomGrilleZoom::MasquerBlocFlottant() {
  if (Flottant && Flottant->EstVisible()) Flottant->SetVisible(false);
}

void TCustomGrilleZoom::ActualiserJournees() {
  for (auto& j : Journees) j->Actualiser();
}

// A press only records in the shared context that the selection comes from the grid. The button,
// position and cell play no part here.
void TCustomGrilleZoom::GrilleMouseDown(Qt::MouseButton bouton, TEtatSouris etat, int x, int y,
                                        const TCoordonneeGrille& cellule) {
  (void)bouton;
  (void)etat;
  (void)x;
  (void)y;
  (void)cellule;
  if (TContexteGrilles* ctx = grilleZoomContexte()) ctx->SelectionDepuisGrille = true;
}

// --- Strips -------------------------------------------------------------------------------

TZoKJourneeRessource& TCustomGrilleZoom::JourneeVerifiee(int indice) const {
  if (indice < 0 || indice >= static_cast<int>(Journees.size())) ErreurIndiceListeBlocs(indice);
  return *Journees[static_cast<std::size_t>(indice)];
}

// The grid keeps ownership of the strip. The pointer is good only until the strips are next made
// again, which a mere change of column or row count can cause.
TZoKJourneeRessource* TCustomGrilleZoom::Journee(int indice) const { return &JourneeVerifiee(indice); }

// Compares addresses, not contents, and returns -1 for null or for a strip that belongs to another
// grid.
int TCustomGrilleZoom::IndiceJournee(const TZoKJourneeRessource* journee) const {
  for (std::size_t i = 0; i < Journees.size(); ++i)
    if (Journees[i].get() == journee) return static_cast<int>(i);
  return -1;
}

int TCustomGrilleZoom::NombreJournees() const { return static_cast<int>(Journees.size()); }

// Destroys the strips, so any raw pointer to one of them must no longer be used afterwards.
void TCustomGrilleZoom::ViderJournees() { Journees.clear(); }

// Replaces all strips by new ones for consecutive days. They carry only the grid's options and
// sizes, so a caller that wants to keep genre, resource, weeks or half-week must save them first,
// as RedimensionnerJournees does.
void TCustomGrilleZoom::PreparerJournees(int nombre) {
  ViderJournees();
  const std::uint32_t ppj = PasParJour();
  const std::uint32_t places = static_cast<std::uint32_t>(JourneesEnColonnes() ? RowCount() : ColCount());
  for (int i = 0; i < nombre; ++i) {
    auto j = std::make_unique<TZoKJourneeRessource>();
    j->Options = OptionsJournees;
    // When only visible strips are to work, new ones start inactive and PremiereCaseChangee
    // activates those in view.
    j->SetActive(!JourneesVisiblesSeules);
    j->Grille = this;
    j->SetPlacesParJour(0, ppj);
    j->SetNombrePlaces(0, places);
    // Places are numbered through the whole week. With 20 steps per day, strip 0 starts at place
    // 0, strip 1 at 20 and strip 2 at 40.
    j->SetPremierePlace(0, static_cast<std::int32_t>(i * ppj));
    Journees.push_back(std::move(j));
  }
}

// Makes one strip per week of the domain instead of one per day, with one grid row for each.
// Strips follow the week order: weeks 3 and 7 give strip 0 for week 3 and strip 1 for week 7.
void TCustomGrilleZoom::PreparerJourneesParSemaine(const TypeDomaineHebdomadaire& semaines) {
  const std::size_t n = static_cast<std::size_t>(semaines.Compter());
  // The diagnostics are indexed by the rank of the week, so both lists must have one entry per
  // strip. They are emptied only when the number of weeks changes; with the same number, the
  // existing entries stay in place even if the weeks differ.
  if (n != DiagnosticsSemaines.size()) {
    DiagnosticsSemaines.clear();
    DiagnosticsComplementairesSemaines.clear();
    DiagnosticsSemaines.resize(n);
    DiagnosticsComplementairesSemaines.resize(n);
  }
  ViderJournees();
  // Changing the row count calls NombreLignesChange, which would resize or make strips by day. The
  // flag holds that back while the week strips are being prepared.
  PreparationParSemaine = true;
  SetRowCount(static_cast<int>(n));
  PreparationParSemaine = false;
  TNetBase* base = Base();
  const TGrilleSemaine grille = base ? GrilleDeBase(base) : TGrilleSemaine{};
  for (std::int32_t w = 1; w <= 55; ++w) {
    if (!semaines.Contient(w)) continue;
    std::unique_ptr<TZoKJourneeRessource> j(TZoKJourneeRessource::CreerPourSemaine(w));
    j->Options = OptionsJournees;
    j->SetActive(!JourneesVisiblesSeules);
    j->Grille = this;
    // Weeks found in DomainesFrequences[1] get half-week value 0, and the others get 1.
    j->SetQuinzaine(grille.DomainesFrequences[1].Contient(w) ? 0 : 1);
    // Each strip stands for a week, not for a day further along the same week, so they all start
    // at place 0 and not at a multiple of the steps per day.
    j->SetPremierePlace(0, 0);
    Journees.push_back(std::move(j));
  }
}

// Brings the strips into line with the grid's current counts. With reconstruire, the number of
// strips itself has changed and they are made again; without it, the same strips are kept and only
// their places are recalculated.
void TCustomGrilleZoom::RedimensionnerJournees(bool reconstruire) {
  if (reconstruire) {
    // The strips follow the days: the same settings on new strips.
    std::vector<std::tuple<std::uint8_t, std::uint32_t, std::uint8_t, TypeDomaineHebdomadaire>> reglages;
    // The settings are copied out before PreparerJournees destroys the strips that hold them. Only
    // these four values are carried over.
    for (auto& j : Journees) reglages.emplace_back(j->GenreJournee(), j->Ressource(), j->Quinzaine(), j->Semaines());
    PreparerJournees(JourneesEnColonnes() ? ColCount() : RowCount());
    // Settings are matched by index. Going from 5 to 6 strips leaves the sixth with its initial
    // settings, and going from 6 to 5 drops those of the last one.
    for (std::size_t i = 0; i < Journees.size() && i < reglages.size(); ++i) {
      auto& [genre, ressource, quinzaine, semaines] = reglages[i];
      Journees[i]->SetGenre(genre);
      Journees[i]->SetQuinzaine(quinzaine);
      Journees[i]->SetSemaines(semaines);
      Journees[i]->SetRessource(ressource);
    }
    return;
  }
  const std::uint32_t ppj = PasParJour();
  const std::uint32_t places = static_cast<std::uint32_t>(JourneesEnColonnes() ? RowCount() : ColCount());
  // On the weekly planning the strips do not follow one another through the week, so each keeps 0
  // as its first place. Elsewhere strip i starts at i times the steps per day.
  const bool planning = GenreContexte() == ContextePlanningHebdomadaire;
  for (std::size_t i = 0; i < Journees.size(); ++i) {
    TZoKJourneeRessource& j = *Journees[i];
    j.SetPlacesParJour(0, ppj);
    j.SetNombrePlaces(0, places);
    j.SetPremierePlace(0, planning ? 0 : static_cast<std::int32_t>(i * ppj));
    j.Actualiser();
  }
}

void TCustomGrilleZoom::NombreColonnesChange() {
  // Days down the columns are the places of a strip: re-dimensioned in place; days across
  // they are the strips: made again.
  if (!PreparationParSemaine) RedimensionnerJournees(JourneesEnColonnes());
}

// Mirror of the column case: rows are places when days run across, so the strips are resized, and
// rows are the strips themselves otherwise, so they are made again.
void TCustomGrilleZoom::NombreLignesChange() {
  if (!PreparationParSemaine) RedimensionnerJournees(!JourneesEnColonnes());
}

void TCustomGrilleZoom::PremiereCaseChangee() {
  TBVCustomGrille::PremiereCaseChangee();
  if (JourneesVisiblesSeules) {
    const int d = JourneesEnColonnes() ? PremiereColonneVisible() : PremiereLigneVisible();
    const int visibles = JourneesEnColonnes() ? VisibleCol() : VisibleRow();
    // After a scroll, only strips in view stay active. The strip number is passed counting from 1,
    // hence i + 1 for the zero-based index.
    for (std::size_t i = 0; i < Journees.size(); ++i)
      Journees[i]->SetActive(JourneeActiveApresDefilement(static_cast<std::int32_t>(i + 1), d, visibles));
  }
  SetLinesColor(CouleurLignes());
  SetLinesColorCadre(CouleurLignes());
}

// The floating card is hidden while the strips put their cards back in position, then shown again
// if it was visible. The closing ActiverSelection brings the lift into line with that visibility
// and does nothing when they already agree.
void TCustomGrilleZoom::ApresRedimensionnement() {
  TBVCustomGrille::ApresRedimensionnement();
  const bool visible = Flottant && Flottant->EstVisible();
  if (visible) Flottant->SetVisible(false);
  for (auto& j : Journees) j->PositionnerBlocs();
  if (visible) Flottant->SetVisible(true);
  ActiverSelection(visible);
}

// Invalidates the full length of a strip, from place 0 to the last. With 20 rows and days across,
// strip 2 covers the cells from (2, 0) to (2, 19). A bad index or a grid without places is
// ignored.
void TCustomGrilleZoom::InvaliderLigneJournee(int indice) {
  if (indice < 0 || indice >= NombreJournees()) return;
  const int n = (JourneesEnColonnes() ? RowCount() : ColCount()) - 1;
  if (n < 0) return;
  InvaliderCases(JourneesEnColonnes() ? TBlocGrille{indice, 0, indice, n} : TBlocGrille{0, indice, n, indice});
}

// --- Per-strip services -------------------------------------------------------------------

void TCustomGrilleZoom::SetGenreJournee(int indice, std::uint8_t genre) { JourneeVerifiee(indice).SetGenre(genre); }
std::uint8_t TCustomGrilleZoom::GenreJournee(int indice) const { return JourneeVerifiee(indice).GenreJournee(); }
std::uint32_t TCustomGrilleZoom::RessourceJournee(int indice) const { return JourneeVerifiee(indice).Ressource(); }
void TCustomGrilleZoom::SetQuinzaineJournee(int indice, std::uint8_t quinzaine) {
  JourneeVerifiee(indice).SetQuinzaine(quinzaine);
}
std::uint8_t TCustomGrilleZoom::QuinzaineJournee(int indice) const { return JourneeVerifiee(indice).Quinzaine(); }
void TCustomGrilleZoom::SetSemainesJournee(int indice, const TypeDomaineHebdomadaire& semaines) {
  JourneeVerifiee(indice).SetSemaines(semaines);
}
const TypeDomaineHebdomadaire& TCustomGrilleZoom::SemainesJournee(int indice) const {
  return JourneeVerifiee(indice).Semaines();
}
void TCustomGrilleZoom::SetPremierePlaceJournee(int indice, std::int32_t place) {
  JourneeVerifiee(indice).SetPremierePlace(0, place);
}
std::int32_t TCustomGrilleZoom::PremierePlaceJournee(int indice) const { return JourneeVerifiee(indice).PremierePlace(0); }
std::uint8_t TCustomGrilleZoom::MarqueJournee(int indice) const { return JourneeVerifiee(indice).Marque(); }
void TCustomGrilleZoom::SetMarqueJournee(int indice, std::uint8_t marque) { JourneeVerifiee(indice).SetMarque(marque); }
void TCustomGrilleZoom::SetDateJournee(int indice, double date) { JourneeVerifiee(indice).SetDate(date); }
void TCustomGrilleZoom::ActualiserJourneeIndex(int indice) { JourneeVerifiee(indice).Actualiser(); }

// The first strip speaks for the whole grid, as SetMarqueJournees gives them all the same value.
// An empty grid answers 0.
std::uint8_t TCustomGrilleZoom::MarqueGrille() const { return Journees.empty() ? 0 : Journees.front()->Marque(); }
void TCustomGrilleZoom::SetMarqueJournees(std::uint8_t marque) {
  for (auto& j : Journees) j->SetMarque(marque);
}

// The weeks are kept in the grid as well as in the strips, because a lift may narrow the strips
// for a time and ActiverSelection then restores them from Semaines. Strips that already have these
// weeks are left alone.
void TCustomGrilleZoom::SetSemainesAffichees(const TypeDomaineHebdomadaire& semaines) {
  Semaines = semaines;
  for (auto& j : Journees)
    if (j->Semaines() != semaines) j->SetSemaines(semaines);
}

// Gives 0 both without a base and when no calendar is chosen, which NumeroCalendrier marks with 0.
std::uint32_t TCustomGrilleZoom::RangCalendrier() const {
  TNetBase* base = Base();
  return base && NumeroCalendrier != 0 ? TCalendrier::GetRang(base, NumeroCalendrier) : 0;
}

std::uint8_t TCustomGrilleZoom::GenreGrille() const { return Journees.empty() ? 0 : Journees.front()->GenreJournee(); }

void TCustomGrilleZoom::SetGenreJournees(std::uint8_t genre) {
  for (auto& j : Journees) j->SetGenre(genre);
}

// Takes the first strip that has a resource, not simply the first strip, since strips can be
// filled one at a time. The result is 0 when none has one.
std::uint32_t TCustomGrilleZoom::RessourceGrille() const {
  for (auto& j : Journees)
    if (j->Ressource() != 0) return j->Ressource();
  return 0;
}

// Answers from the first strip, with 2 as the value for a grid without strips.
std::uint8_t TCustomGrilleZoom::QuinzaineGrille() const { return Journees.empty() ? 2 : Journees.front()->Quinzaine(); }

// Strips already on this value are skipped, but the cards of the selected courses are repainted in
// every case.
void TCustomGrilleZoom::SetQuinzaineJournees(std::uint8_t quinzaine) {
  for (auto& j : Journees)
    if (j->Quinzaine() != quinzaine) j->SetQuinzaine(quinzaine);
  if (FicheCours) InvaliderCours(FicheCours->Cours);
}

// True when the source counts more than one simultaneous unit for the grid's resource. Only genres
// 1 and 5 are considered; a missing source or resource gives false.
bool TCustomGrilleZoom::EstRessourceMultiple() const {
  const std::uint8_t genre = GenreGrille();
  if (genre != 1 && genre != 5) return false;
  TNetBase* base = Base();
  TSourceCoursBase* source = SourceCoursGrilles(base);
  const std::uint32_t ressource = RessourceGrille();
  return source && ressource != 0 && source->NombreSimultane(GenreGrilleVersGenreRessource(genre), ressource) > 1;
}

// Puts one strip on a resource and, when the zoom grid is open, decides what becomes of the course
// card once the last day is reached. While the zoom is open, the floating card is hidden on all
// the zoom grids, not just on this one.
void TCustomGrilleZoom::SetRessourceJournee(int indice, std::uint32_t ressource) {
  TZoKJourneeRessource& journee = JourneeVerifiee(indice);
  TContexteGrilles* ctx = grilleZoomContexte();
  const bool zoom = ctx && ctx->GetAffichages().GrilleZoomOuverte();
  if (zoom) {
    for (TCustomGrilleZoom* g : ctx->GetAffichages().GrillesZoom())
      if (g) g->MasquerBlocFlottant();
  } else {
    MasquerBlocFlottant();
  }
  // Setting the same resource again still refreshes the strip, so a caller can use this to reload
  // it.
  if (journee.Ressource() == ressource)
    journee.Actualiser();
  else
    journee.SetRessource(ressource);
  TNetBase* base = Base();
  if (!zoom || !base) return;
  const std::uint8_t genre = journee.GenreJournee();
  if (genre == 0 || genre == 6) return;
  // Only the strip of the last day goes further. With 5 days, a caller that fills strips 0 to 4 in
  // turn gets the card handling once, at index 4, when the other strips are already up to date.
  if (indice != static_cast<int>(GrilleDeBase(base).NombreJours) - 1) return;
  if (!FicheCours || FicheCours->Cours.GetNombreElements() != 1 || ressource == 0) return;
  const std::uint32_t cours = FicheCours->Cours.Element(1);
  const std::string groupe = ctx->GetShell().GroupeDeTravailCourant(), onglet = ctx->GetShell().OngletCourant();
  const bool ongletZok = groupe == "ZOK" || groupe == "ZOKANNUEL";
  const bool ongletCours = ongletZok && onglet == "COURS";
  const bool ongletMatieres = ongletZok && onglet == "MAT";
  const bool participe = TRelationCoursRessource::ParcourirRessourcesApparentees(
      base, GenreGrilleVersGenreRessource(genre), ressource, cours, {}, true, true, false, false,
      TypeDomaineHebdomadaire::AnneeEntiere());
  // On the COURS tab the card is kept whatever the resource. On the MAT tab it is always closed.
  // Elsewhere it is closed only if the new resource takes no part in the selected course.
  if (!ongletCours && (ongletMatieres || !participe)) {
    ctx->GetFenetreFicheCours().Masquer();
    TTableauIndices anciens;
    // The list is copied before Vider empties the card, because the repaints below still need to
    // know which courses were selected.
    anciens.Assigner(FicheCours->Cours);
    FicheCours->Vider();
    ActualiserCoursSurGrille(anciens);
    if (TCustomGrilleZoom* planning = ctx->GetAffichages().GrillePlanning(); planning && planning != this)
      planning->ActualiserCoursSurGrille(anciens);
  } else {
    // The card stays open here. A course that failed or is not placed is selected again, while one
    // in another state is left as it is.
    const std::uint8_t etat = TCours::GetEtat(base, cours);
    if (etat == EC_EnEchec || etat == EC_NonPlace) SelectionnerCours(nullptr, cours, {});
  }
}

// Changes the resource of every strip at once. The floating card and the permutation dialogue are
// put away first, since both relate to what was shown before.
void TCustomGrilleZoom::SetRessourceJournees(std::uint32_t ressource) {
  MasquerBlocFlottant();
  TContexteGrilles* ctx = grilleZoomContexte();
  if (ctx) ctx->GetAffichages().FermerDialoguePermutation();
  for (auto& j : Journees) j->SetRessource(ressource);
  if (FicheCours && !FicheCours->EstVide() && ressource != 0) ActualiserCoursSurGrille(FicheCours->Cours);
  // The floating card was hidden at the start, so this normally ends a lift still in progress and
  // restores the strips' weeks.
  ActiverSelection(Flottant && Flottant->EstVisible());
}

// Turns a screen point into a place of the week, a strip and a half-week. The three results are
// written only when the function returns true.
bool TCustomGrilleZoom::PlaceSousPointeur(const QPoint& ecran, std::uint32_t& place, int& journee,
                                          std::uint8_t& quinzaine) const {
  TCoordonneeGrille cellule;
  double fx = 0, fy = 0;
  if (!CaseAuPointEcran(ecran, cellule, fx, fy)) return false;
  const bool colonnes = JourneesEnColonnes();
  const int ligne = colonnes ? cellule.X : cellule.Y;
  const int pas = colonnes ? cellule.Y : cellule.X;
  if (ligne < 0 || ligne >= NombreJournees()) return false;
  const TZoKJourneeRessource& j = *Journees[static_cast<std::size_t>(ligne)];
  // The cell gives an offset within the strip. On a strip that starts at place 40, the cell at
  // offset 7 is place 47.
  place = static_cast<std::uint32_t>(j.PremierePlace(0) + pas);
  journee = ligne;
  // The half across the cell: along the width on a grid of day columns, the height otherwise.
  quinzaine = DemiSousPointeur(j.Quinzaine(), colonnes ? fx : fy);
  return true;
}

void TCustomGrilleZoom::SetFiltreApparentees(bool valeur) {
  FiltreApparenteesValeur = valeur;
  ActualiserJournees();
}

// The options are kept in the grid too, so that strips made later receive them. Nothing is
// refreshed here.
void TCustomGrilleZoom::SetOptionsJournees(std::uint8_t options) {
  OptionsJournees = options;
  for (auto& j : Journees) j->Options = options;
}

void TCustomGrilleZoom::SetOptionsJourneesAvecCours(std::uint8_t options) {
  SetOptionsJournees(static_cast<std::uint8_t>(options | OptionJourneeCoursModifies));
}

// --- Display modes ------------------------------------------------------------------------

void TCustomGrilleZoom::SetModePermutation(bool valeur) {
  if (valeur == ModePermutationValeur) return;
  if (valeur) {
    ActiverSelection(false);
    SetModeOccupationFiche(false);
  }
  ModePermutationValeur = valeur;
  if (SurChangementModePermutation) SurChangementModePermutation(valeur);
}

// Has no early return, so the notice goes out on each call, even for an unchanged value. Turning
// it on ends the permutation and multiple-room modes; turning it off also ends the occupation
// mode.
void TCustomGrilleZoom::SetModeOccupationFiche(bool valeur) {
  if (valeur) {
    SetModePermutation(false);
    SetModeSalleMultiple(false);
  } else {
    SetModeOccupation(false);
  }
  ActiverSelection(false);
  ModeOccupationFicheValeur = valeur;
  if (SurChangementModeOccupationFiche) SurChangementModeOccupationFiche(valeur);
}

// Works like SetModeOccupationFiche, with a notice on each call. Turning it on ends the
// permutation and occupation modes, and turning it off takes the room-group mode with it.
void TCustomGrilleZoom::SetModeSalleMultiple(bool valeur) {
  if (valeur) {
    SetModePermutation(false);
    SetModeOccupation(false);
  } else {
    SetModeGroupeDeSalles(false);
  }
  ActiverSelection(false);
  ModeSalleMultipleValeur = valeur;
  if (SurChangementModeSalleMultiple) SurChangementModeSalleMultiple(valeur);
}

namespace {
// Puts every strip of the grid on the resource selected in the current display.
void grilleZoomRessourceSelectionnee(TCustomGrilleZoom& grille) {
  TContexteGrilles* ctx = ContexteGrilles();
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  // With no context or no selected resource, the strips keep what they show.
  if (!ctx || !ctx->GetAffichages().RessourceSelectionnee(genre, ressource)) return;
  grille.SetGenreJournees(genre);
  grille.SetRessourceJournees(ressource);
}
}  // namespace

void TCustomGrilleZoom::SetModeOccupation(bool valeur) {
  if (valeur == ModeOccupationValeur) return;
  // The flag changes before the strips are reloaded, so whatever that reload triggers already sees
  // the new mode. The reload happens on leaving the mode as well as on entering it.
  ModeOccupationValeur = valeur;
  grilleZoomRessourceSelectionnee(*this);
  if (SurChangementModeOccupation) SurChangementModeOccupation(valeur);
}

// Occupation and permutation are ended before this mode starts. Ending it leaves them untouched,
// and an unchanged value gives neither a reload nor a notice.
void TCustomGrilleZoom::SetModeGroupeDeSalles(bool valeur) {
  if (valeur == ModeGroupeDeSallesValeur) return;
  if (valeur) {
    SetModeOccupation(false);
    SetModePermutation(false);
  }
  ModeGroupeDeSallesValeur = valeur;
  grilleZoomRessourceSelectionnee(*this);
  if (SurChangementModeGroupeDeSalles) SurChangementModeGroupeDeSalles(valeur);
}

void TCustomGrilleZoom::SetCoursSourcePermutation(std::uint32_t cours) {
  if (cours == SourcePermutation) return;
  SourcePermutation = cours;
  if (SurChangementCoursSourcePermutation) SurChangementCoursSourcePermutation(cours);
}

void TCustomGrilleZoom::SetCoursCiblePermutation(std::uint32_t cours) {
  if (cours == CiblePermutation) return;
  CiblePermutation = cours;
  if (SurChangementCoursCiblePermutation) SurChangementCoursCiblePermutation(cours);
}

// --- Lift mode ----------------------------------------------------------------------------

void TCustomGrilleZoom::SoulevementAnnuel() {
  SetModePermutation(false);
  CoursSouleve = FicheCours && !FicheCours->EstVide() ? FicheCours->Cours.Element(1) : 0;
  SemainesCoursSouleve = FicheCours ? FicheCours->Domaine : TypeDomaineHebdomadaire{};
  if (Flottant && !Flottant->EstVisible()) Flottant->SetVisible(true);
}

void TCustomGrilleZoom::ReposeAnnuelle() { MasquerBlocFlottant(); }

// Starts or ends the lift of the selected course. Starting it narrows the strips to the weeks that
// concern the course and hides the cards that have no week in common with it; ending it undoes
// this from the lists kept in the grid.
void TCustomGrilleZoom::ActiverSelection(bool actif) {
  if (actif == SelectionActiveValeur) return;
  // Stored before any work is done, so a nested call with the same value returns at once.
  SelectionActiveValeur = actif;
  if (GenreContexte() == ContextePlanningHebdomadaire) {
    if (actif)
      SoulevementAnnuel();
    else
      ReposeAnnuelle();
    return;
  }
  TNetBase* base = Base();
  if (actif) {
    SetModePermutation(false);
    CoursAMasquer.Vider();
    CoursAAfficher.Vider();
    CoursSouleve = FicheCours && !FicheCours->EstVide() ? FicheCours->Cours.Element(1) : 0;
    // With nothing to lift, the selection still counts as active, but both lists are empty and the
    // strips keep their weeks.
    if (!base || CoursSouleve == 0) return;
    // A week grid works on all the weeks it shows. Other grids keep only those the course shares
    // with the display: a course in weeks 1 to 10 on a grid showing 5 to 20 gives 5 to 10.
    SemainesCoursSouleve = GenreContexte() == ContexteGrilleSemaine
                               ? Semaines
                               : (grilleZoomSemainesCours(base, CoursSouleve) & Semaines);
    TSourceCoursBase* source = SourceCoursGrilles(base);
    if (!source) return;
    // With a selection option, only the courses of the floating card's strip resource.
    const TZoKJourneeRessource* ressource =
        GrilleOption() != go_NoSelection && Flottant ? Flottant->Journee : nullptr;
    for (std::uint32_t cours : source->TousLesCours()) {
      TypeCours article;
      if (!TCours::Lire(base, cours, article) || article.StatutCours != 0) continue;
      if (ressource && !ressource->RessourceParticipeAuCours(cours, false)) continue;
      // Child courses of the lifted course go into neither list, so their cards are left as they
      // are.
      if (article.Parente == PC_CoursFils && article.CoursPere == CoursSouleve) continue;
      // Same choice as grilleZoomSemainesCours, made on the record already read instead of reading
      // the course again.
      const TypeDomaineHebdomadaire semaines = article.DomaineCours.EstVide() ? article.DomainePotentiel : article.DomaineCours;
      const bool communes = !(semaines & SemainesCoursSouleve).EstVide();
      const bool affichees = !(semaines & Semaines).EstVide();
      // Example: the grid shows weeks 1 to 10 and the lifted course has 1 to 5. A course in weeks
      // 6 to 8 is displayed but shares nothing with it, so it is hidden; one in week 3 stays.
      if (!communes && affichees) (void)CoursAMasquer.Inserer(cours);
      if (communes && !affichees) (void)CoursAAfficher.Inserer(cours);
    }
    AfficherListeCours(CoursAMasquer, false);
    if (SemainesCoursSouleve != Semaines)
      for (auto& j : Journees) j->SetSemaines(SemainesCoursSouleve);
    AfficherListeCours(CoursAAfficher, true);
    MarquerListeCours(CoursAAfficher, 0);
    return;
  }
  // The lists filled at the start of the lift are used to undo it and must stay intact until then,
  // so they are emptied only after the cards and weeks are restored.
  AfficherListeCours(CoursAAfficher, false);
  // The lift gives all strips the same weeks, so checking the first is enough to know whether they
  // need restoring.
  if (!Journees.empty() && Journees.front()->Semaines() != Semaines)
    for (auto& j : Journees) j->SetSemaines(Semaines);
  AfficherListeCours(CoursAMasquer, true);
  CoursSouleve = 0;
  SemainesCoursSouleve = {};
  CoursAMasquer.Vider();
  CoursAAfficher.Vider();
  if (Flottant && Flottant->Forme()) {
    // The floating card stays above the other cards.
    if (auto* forme = static_cast<QWidget*>(Flottant->Forme())) forme->raise();
  }
}

// --- Cards --------------------------------------------------------------------------------

void TCustomGrilleZoom::ActualiserCoursSurGrille(const TTableauIndices& cours) { InvaliderCours(cours); }

// Repaints the cards of the listed courses on all strips without rebuilding any. List positions
// count from 1, and cards that have no shape yet are skipped.
void TCustomGrilleZoom::InvaliderCours(const TTableauIndices& cours) {
  for (auto& j : Journees)
    for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i)
      for (TBloc* b : j->BlocsDuCours(cours.Element(i)))
        if (auto* forme = static_cast<QWidget*>(b->Forme())) forme->update();
}

// Finds the strip to use for the place being evaluated and reports through trouve whether it was
// really determined. A selected line, when the grid has a selection option, takes precedence over
// the evaluated place.
int TCustomGrilleZoom::JourneePlaceEvaluee(bool& trouve) {
  trouve = true;
  int indice = 0;
  const std::uint32_t ppj = PasParJour();
  if (Evaluation.PlaceEvaluee < PlacesSemaine() && ppj > 0) {
    // With 20 steps per day, evaluated place 47 falls on strip 2.
    indice = static_cast<int>(Evaluation.PlaceEvaluee / ppj);
  } else if (TContexteGrilles* ctx = grilleZoomContexte(); ctx && ctx->GetAffichages().GrillePlanning() == this) {
    trouve = false;
    const int selectionnee = ctx->GetAffichages().LigneSelectionneePlanning();
    // Lines are counted from 1 and strips from 0, hence the subtraction. The current line serves
    // when none is selected.
    indice = (selectionnee > 0 ? selectionnee : ctx->GetAffichages().LigneCourantePlanning()) - 1;
  }
  if (GrilleOption() != go_NoSelection) {
    const int ligne = JourneesEnColonnes() ? ColonneSelectionnee() : LigneSelectionnee();
    if (ligne < 1 || ligne > NombreJournees()) {
      trouve = false;
      indice = 0;
    } else {
      indice = ligne - 1;
    }
  }
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow. An
  // empty grid therefore gets index 0, which the caller must still compare with NombreJournees.
  return std::clamp(indice, 0, std::max(0, NombreJournees() - 1));
}

// Takes the zero-based rank of the week among the strips, not the week number. Null means either a
// rank out of range or an entry that has not been filled.
TDiagnostics* TCustomGrilleZoom::DiagnosticsParSemaine(int rang) const {
  if (rang < 0 || rang >= static_cast<int>(DiagnosticsSemaines.size())) return nullptr;
  return DiagnosticsSemaines[static_cast<std::size_t>(rang)].get();
}

TDiagnostics* TCustomGrilleZoom::DiagnosticsComplementairesParSemaine(int rang) const {
  if (rang < 0 || rang >= static_cast<int>(DiagnosticsComplementairesSemaines.size())) return nullptr;
  return DiagnosticsComplementairesSemaines[static_cast<std::size_t>(rang)].get();
}

// Strips are searched in order, so a course with several cards gives the first card on the
// earliest strip.
TBloc* TCustomGrilleZoom::BlocDuCours(std::uint32_t cours) const {
  for (auto& j : Journees)
    if (auto blocs = j->BlocsDuCours(cours); !blocs.empty()) return blocs.front();
  return nullptr;
}

// Looks at the first strip only. If several cards of the course touch these weeks, the last one is
// returned.
TBloc* TCustomGrilleZoom::BlocDuCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) const {
  if (Journees.empty()) return nullptr;
  TBloc* trouve = nullptr;
  for (TBloc* b : Journees.front()->BlocsDuCours(cours))
    if (!(b->Domaine() & semaines).EstVide()) trouve = b;
  return trouve;
}

void TCustomGrilleZoom::RepeindreBlocs() {
  for (auto& j : Journees)
    for (std::int32_t i = 1; i <= j->NombreBlocs(); ++i)
      if (TBloc* b = j->Bloc(i))
        if (auto* forme = static_cast<QWidget*>(b->Forme())) forme->update();
}

void TCustomGrilleZoom::AfficherBlocsDuCours(std::uint32_t cours, bool visible) {
  for (auto& j : Journees)
    for (TBloc* b : j->BlocsDuCours(cours)) b->SetVisible(visible);
}

// A value of 0 only repaints the cards; any other value marks the course on them first.
void TCustomGrilleZoom::MarquerBlocsDuCours(std::uint32_t cours, std::uint8_t valeur) {
  for (auto& j : Journees)
    for (TBloc* b : j->BlocsDuCours(cours))
      if (TBlocShape* forme = b->Forme()) {
        if (valeur != 0) forme->MarquerCours(cours);
        forme->update();
      }
}

void TCustomGrilleZoom::AjouterCoursAuxJournees(std::uint32_t cours) {
  for (auto& j : Journees)
    if (j->RessourceParticipeAuCours(cours)) j->AjouterCours(cours);
}

// Participation is tested at the time of the call, so a strip whose resource is no longer found to
// take part in the course is passed over.
void TCustomGrilleZoom::RetirerCoursDesJournees(std::uint32_t cours) {
  for (auto& j : Journees)
    if (j->RessourceParticipeAuCours(cours)) j->RetirerCours(cours);
}

// Invalidates the whole length of each strip concerned, not just the cells of the course. A strip
// counts when it shares a week with the course and its resource takes part in it.
void TCustomGrilleZoom::InvaliderCellulesDuCours(std::uint32_t cours) {
  TNetBase* base = Base();
  if (!base) return;
  const TypeDomaineHebdomadaire semaines = grilleZoomSemainesCours(base, cours);
  for (std::size_t i = 0; i < Journees.size(); ++i) {
    TZoKJourneeRessource& j = *Journees[i];
    if ((j.Semaines() & semaines).EstVide() || !j.RessourceParticipeAuCours(cours)) continue;
    InvaliderLigneJournee(static_cast<int>(i));
  }
}

// Empties the floating card and attaches it to a strip: that of the given card, else that of the
// selected course's own place, else the one JourneePlaceEvaluee proposes. Returns true if one of
// the first two was found, or if the proposed strip's resource takes part in the course.
bool TCustomGrilleZoom::PlacerBlocFlottant(TBloc* bloc) {
  if (!Flottant) return false;
  Flottant->Vider();
  Flottant->Journee = nullptr;
  TNetBase* base = Base();
  const std::uint32_t cours = FicheCours && !FicheCours->EstVide() ? FicheCours->Cours.Element(1) : 0;
  bool trouve = false;
  if (bloc) {
    Flottant->Journee = bloc->Journee;
    trouve = true;
  } else if (base && cours != 0) {
    TypeCours article;
    const std::uint32_t ppj = PasParJour();
    if (TCours::Lire(base, cours, article) && ppj > 0) {
      const std::int32_t place = PlaceAbsolueDuCours(base, article);
      const bool dansSemaines = !(grilleZoomSemainesCours(base, cours) & Semaines).EstVide();
      // The course's own place counts only if it lies within the week and the course has a week on
      // display. With 20 steps per day, place 65 then leads to strip 3, provided the grid has that
      // many strips.
      if (place >= 0 && static_cast<std::uint32_t>(place) < PlacesSemaine() && dansSemaines) {
        const int indice = static_cast<int>(static_cast<std::uint32_t>(place) / ppj);
        if (indice < NombreJournees()) {
          Flottant->Journee = Journees[static_cast<std::size_t>(indice)].get();
          trouve = true;
        }
      }
    }
    if (!trouve) {
      bool evaluee = false;
      const int indice = JourneePlaceEvaluee(evaluee);
      if (indice < NombreJournees()) Flottant->Journee = Journees[static_cast<std::size_t>(indice)].get();
      // A strip taken from the evaluation is only a proposal, whatever JourneePlaceEvaluee
      // reported, so the result still depends on the course taking part in its resource.
      trouve = false;
    }
  }
  if (cours != 0) Flottant->AjouterCours(cours);
  // Places from NonPlace upwards mean that the course is not placed. The floating card then takes
  // the evaluated place and half-week, as long as that place lies within the week.
  if (base && cours != 0 && TCours::GetPlace(base, cours) >= TCours::NonPlace(base) &&
      Evaluation.PlaceEvaluee < PlacesSemaine()) {
    Flottant->SetPlace(Evaluation.PlaceEvaluee);
    Flottant->SetQuinzaine(Evaluation.QuinzaineEvaluee);
  }
  if (Flottant->Journee && !trouve && bloc == nullptr)
    Flottant->SetPlace(static_cast<std::uint32_t>(std::max(0, Flottant->Journee->PremierePlace(0))));
  if (!Flottant->Journee) return false;
  return trouve || (cours != 0 && Flottant->Journee->RessourceParticipeAuCours(cours));
}

}  // namespace brevanor
