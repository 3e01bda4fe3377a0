/*
 * Drives the course-start window without any widget: it keeps the day, the range of places and the
 * sort within bounds, has the state computed or purged, and derives the fields the form displays.
 * Creer comes first, since it reads the date bounds that Entrer and ChangerDate rely on; Entrer
 * then settles the kept choices, fills the hour combos, computes the list and places the columns.
 * The day and the range live in the module, so they outlast Sortir, which frees just the computed
 * state.
 */
#include "ui/displays/models/EtatDebutCoursFenetre.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Traduction.h"
#include "engine/models/SourcesModelesBase.h"
#include "kernel/Traduire.h"
#include "model/courses/LiensPersonnes.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_EdcfTrierParClasse{"FicAffEtatDebutCours_RS_TrierParClasse", "Trier par classe"};

}  // namespace

// The two ranks before the last number give the display order for each sort: by room it is time,
// site, rooms, resource; by resource it is time, resource, rooms, site. The last number picks the
// text in ColonnesEtatDebutCours, so it must follow that table's order and not this one's.
const TColonneFenetreEtatDebutCours ColonnesFenetreEtatDebutCours[4] = {
    {"ColEtatDebutCoursSalles", 92, "FicAffEtatDebutCoursHintSalle", {120, 150, 180, 200, 225, 250, 275}, 3, 3, 2},
    {"ColEtatDebutCoursSite", 52, "FicAffEtatDebutCoursHintSite", {100, 110, 120, 130, 140, 150, 160}, 2, 4, 1},
    {"ColEtatDebutCoursHeure", 42, "FicAffEtatDebutCoursHintHeure", {80, 100, 110, 120, 130, 140, 150}, 1, 1, 0},
    {"ColEtatDebutCoursRessource", 92, "FicAffEtatDebutCoursHintProfesseur", {120, 150, 180, 200, 225, 250, 275}, 4, 2,
     3},
};

TModeleFenetreEtatDebutCours::TModeleFenetreEtatDebutCours(TNetBase* base, TModuleEtatDebutCours& module,
                                                           IVieQuotidienne& vieQuotidienne)
    : Base(base), Module(module), VieQuotidienne(vieQuotidienne) {}

// Zero covers both a missing base and a grid without steps; the test also keeps the unsigned
// subtraction from wrapping. Ten steps per day give 9.
std::uint32_t TModeleFenetreEtatDebutCours::DernierePlace() const {
  const std::uint32_t p = Base != nullptr ? GrilleDeBase(Base).PasParJour : 0;
  return p == 0 ? 0 : p - 1;
}

// Whole days only, so that comparisons with DateChoisie ignore the time of day. The maximum is
// never below the minimum, even when the last date given precedes the first.
void TModeleFenetreEtatDebutCours::BornerDates() {
  const TBornesDatesVieQuotidienne b = VieQuotidienne.BornesDatesVieQuotidienne();
  DateMin = std::floor(b.Premiere);
  DateMax = std::max(DateMin, std::floor(b.Derniere));
}

double TModeleFenetreEtatDebutCours::Borner(double date) const {
  date = std::floor(date);
  if (date >= DateMax) date = DateMax;
  if (date <= DateMin) date = DateMin;
  return date;
}

void TModeleFenetreEtatDebutCours::Creer() {
  BornerDates();
  TriParSalle = 1;
}

// Strict comparisons: on a bound, the button that would leave the range is off, and both are off
// when the range is a single day.
void TModeleFenetreEtatDebutCours::ActiverBoutons() {
  SuivantActif = DateChoisie < DateMax;
  PrecedentActif = DateChoisie > DateMin;
}

void TModeleFenetreEtatDebutCours::Entrer(const std::string& groupe, const std::string& onglet) {
  if (onglet == "PROF" && (groupe == "ABS" || groupe == "QUOTI")) Sorte = SorteProfesseursEdc;
  if (groupe == "QUOTI" && onglet == "CLA") Sorte = SorteClassesEdc;
  // The day: today at first, within the bounds; the range: the whole day at first, within it.
  if (Module.DateEtatDebutCours == 0) Module.DateEtatDebutCours = AujourdhuiDeBase(Base);
  // Bounded again at each opening, because the day kept from an earlier one may lie outside the
  // current dates.
  Module.DateEtatDebutCours = Borner(Module.DateEtatDebutCours);
  const auto derniere = static_cast<std::int32_t>(DernierePlace());
  // A place that is unset or past the end of the day falls back to its own end of the range: the
  // start to 0, the end to the last place.
  if (Module.PlaceDebutEtatDebutCours == -1 || Module.PlaceDebutEtatDebutCours > derniere)
    Module.PlaceDebutEtatDebutCours = 0;
  if (Module.PlaceFinEtatDebutCours == -1 || Module.PlaceFinEtatDebutCours > derniere)
    Module.PlaceFinEtatDebutCours = derniere;
  // Keeps start <= end, which RemplirCombosHeures needs for IndexFin, a difference of the two, to
  // stay non-negative.
  if (Module.PlaceDebutEtatDebutCours > Module.PlaceFinEtatDebutCours)
    Module.PlaceDebutEtatDebutCours = Module.PlaceFinEtatDebutCours;
  DateChoisie = Module.DateEtatDebutCours;
  CaptionTriParProf = Sorte == SorteProfesseursEdc ? TraduireOuCle("FicAffEtatDebutCoursTrierParProfesseur")
                                                  : TexteRessource(RS_EdcfTrierParClasse);
  // The combos read the range settled above. The columns come last because the site column's
  // visibility reads AvecSites from the state, after the computation that receives the sites
  // setting.
  RemplirCombosHeures();
  ActiverBoutons();
  ActualiserEx(true);
  PlacerColonnes();
}

void TModeleFenetreEtatDebutCours::Sortir() { LibererEtatDebutCours(Module.Etat); }

// Colonnes is filled as time, site, rooms, resource whatever the sort; the position on screen is
// carried by Rang. At level 3 sorted by resource, the resource column gets width 180 and rank 2.
void TModeleFenetreEtatDebutCours::PlacerColonnes() {
  Colonnes.clear();
  const std::int32_t niveau = std::clamp(NiveauLargeur, 1, 7);
  for (const char* nom : {"ColEtatDebutCoursHeure", "ColEtatDebutCoursSite", "ColEtatDebutCoursSalles",
                          "ColEtatDebutCoursRessource"})
    for (const TColonneFenetreEtatDebutCours& c : ColonnesFenetreEtatDebutCours)
      if (std::string(c.Nom) == nom) {
        TPlacementColonneEtatDebutCours p;
        p.Nom = c.Nom;
        p.Largeur = c.Largeurs[niveau - 1];
        p.Rang = TriParSalle == 1 ? c.RangParSalle : c.RangParRessource;
        p.Affichable = p.Nom != "ColEtatDebutCoursSite" || Module.Etat.AvecSites != 0;
        Colonnes.push_back(p);
      }
}

// Without force, a state that has tables for the same day and sort is purged instead of
// recomputed. The range, the kind and the sequence setting are not compared, so a caller that
// changes one of them must pass true.
void TModeleFenetreEtatDebutCours::ActualiserEx(bool force) {
  TypeEtatDebutCours& e = Module.Etat;
  if (!force && e.Tables && DateChoisie == e.Date && e.TriParSalle == TriParSalle) {
    PurgerEtatDebutCours(e);
  } else {
    const bool sites = Base != nullptr && Base->Contexte() != nullptr && SitesGeresBase(*Base->Contexte(), Base->GetNumero());
    e.AffichageSequences = AffichageSequences ? 1 : 0;
    // The range starts as signed because -1 means not chosen; max(0, ...) stops that value from
    // becoming a huge unsigned place.
    CalculerEtatDebutCours(Base, e, Sorte, static_cast<std::uint32_t>(std::max(0, Module.PlaceDebutEtatDebutCours)),
                           Sorte == SorteProfesseursEdc ? FiltreProfesseursEdc : FiltreClassesEdc, sites,
                           TriParSalle == 1, static_cast<std::uint32_t>(std::max(0, Module.PlaceFinEtatDebutCours)),
                           Module.DateEtatDebutCours);
  }
  NombreLignes = NombreLignesEtatDebutCours(e);
  ListeVisible = NombreLignes != 0;
  TexteAucunCours.clear();
  if (!ListeVisible && Base != nullptr) {
    const TGrilleSemaine g = GrilleDeBase(Base);
    const std::uint32_t indice =
        TJoursOuvres::DecalageJour(g, static_cast<std::uint32_t>(platform::JourDeLaSemaine(DateChoisie)));
    // The holiday test comes first, so a holiday on a closed weekday is reported as a holiday.
    if (EstJourFerie(Base, DateChoisie))
      TexteAucunCours = TraduireOuCle("WinAffEtatDebutCoursJoursFerie");
    else if (g.JourOuvre(indice))
      TexteAucunCours = TraduireOuCle("FicAffEtatDebutCoursAucunCours");
    else
      TexteAucunCours = TraduireOuCle("WinAffEtatDebutCoursJourNonOuvré");
  }
  PanelTriVisible = ListeVisible;
}

// The module's day must be written before ActualiserEx, which hands that field, not DateChoisie,
// to the computation.
void TModeleFenetreEtatDebutCours::ChangerDate(double date) {
  DateChoisie = Borner(date);
  Module.DateEtatDebutCours = DateChoisie;
  ActiverBoutons();
  ActualiserEx(true);
}

void TModeleFenetreEtatDebutCours::JourPrecedent() { ChangerDate(DateChoisie - 1); }
void TModeleFenetreEtatDebutCours::JourSuivant() { ChangerDate(DateChoisie + 1); }

// Each list is limited by the other choice, so no pick can invert the range. With ten places and a
// range of 2 to 5, the starts offered are 0 to 5 and the ends 2 to 9, with IndexDebut 2 and
// IndexFin 3.
void TModeleFenetreEtatDebutCours::RemplirCombosHeures() {
  HeuresDebut.clear();
  HeuresFin.clear();
  const std::int32_t debut = Module.PlaceDebutEtatDebutCours, fin = Module.PlaceFinEtatDebutCours;
  for (std::int32_t p = 0; p <= fin; ++p) HeuresDebut.push_back(TexteHeurePlaceEtatDebutCours(Base, static_cast<std::uint32_t>(p)));
  for (std::int32_t p = debut; p <= static_cast<std::int32_t>(DernierePlace()); ++p)
    HeuresFin.push_back(TexteHeurePlaceEtatDebutCours(Base, static_cast<std::uint32_t>(p)));
  IndexDebut = debut;
  IndexFin = fin - debut;
}

// The start list begins at place 0, so its index is the place itself. The combos are refilled
// because the end list begins at the new start.
void TModeleFenetreEtatDebutCours::ChoisirDebut(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(HeuresDebut.size())) return;
  Module.PlaceDebutEtatDebutCours = index;
  RemplirCombosHeures();
  ActualiserEx(true);
}

void TModeleFenetreEtatDebutCours::ChoisirFin(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(HeuresFin.size())) return;
  // The end list begins at the chosen start: index 4 with a start of 2 is place 6.
  Module.PlaceFinEtatDebutCours = index + Module.PlaceDebutEtatDebutCours;
  RemplirCombosHeures();
  ActualiserEx(true);
}

// A tag other than 1 or 2 keeps the sort. Since force is false, clicking the sort already in use
// merely purges the state, while a change of sort recomputes it.
void TModeleFenetreEtatDebutCours::ClicTri(std::int32_t tag) {
  if (tag == 1) TriParSalle = 1;
  if (tag == 2) TriParSalle = 0;
  PlacerColonnes();
  ActualiserEx(false);
}

// Updates the bounds, the day and the buttons; the list itself changes at the next ActualiserEx.
void TModeleFenetreEtatDebutCours::DatesAnneeModifiees() {
  BornerDates();
  DateChoisie = Borner(DateChoisie);
  Module.DateEtatDebutCours = DateChoisie;
  ActiverBoutons();
}

}  // namespace brevanor
