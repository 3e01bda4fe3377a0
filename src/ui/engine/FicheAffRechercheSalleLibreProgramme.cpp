/*
 * Answers the room search's questions from the live state of the program: the base, the selections
 * by display genre, the displayed domain and the week grid. Services holds the application,
 * context and base number that the methods pass on, while Lectures formats durations and sets
 * extraction marks. Values are read again at each call, so an answer follows the base as it
 * changes. Where a method tests for a missing base, it answers zero, false, an empty text or no
 * course, and the root group falls back to the room itself.
 */
#include "ui/engine/FicheAffRechercheSalleLibreProgramme.h"

#include "app/application/PreferencesUtilisateur.h"
#include "app/windows/ApplicationZOK.h"
#include "core/services/Qo.h"
#include "engine/models/SourcesModelesBase.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

namespace {
// Indexes into SelectionsParGenre(), which goes by display genre; GenreSalle, given to
// MarquerExtraction, is a resource genre and not one of these.
constexpr std::uint8_t salleLibreProgrammeGenreSalles = 6, salleLibreProgrammeGenreCours = 7;

// The user settings of the base the search works on; the defaults only when the application
// keeps none for it.
TPreferencesUtilisateur salleLibreProgrammePreferences(const TServicesApplicationCalcul& services) {
  // The cast gives null for an absent settings object as well as for one of another type. The base
  // number must lie in 0 to 3 before it is used; 4 or -1 leads to the defaults below.
  if (auto* parametres = dynamic_cast<TParametresUtilisateurPreferences*>(services.Application.ParametresUtilisateur());
      parametres != nullptr && services.Numero >= 0 && services.Numero <= 3)
    return parametres->Preferences(services.Numero);
  TPreferencesUtilisateur p;
  ValeursParDefautPreferences(p);
  return p;
}
}  // namespace

// Both members take the same base number, so durations and extraction marks concern the base that
// the other answers read.
TApplicationRechercheSalleLibreProgramme::TApplicationRechercheSalleLibreProgramme(
    TApplicationClientServeur& application, TContexteApplication& contexte, std::int32_t numeroBase)
    : Services(application, contexte, numeroBase), Lectures(contexte, numeroBase) {}

// The namespace prefix is needed: without it the name would find this very method, which would
// call itself without end.
std::uint8_t TApplicationRechercheSalleLibreProgramme::GenreAffichageCourant() {
  return brevanor::GenreAffichageCourant();
}

// Counts the lines the room list shows, not the rooms of the base, and gives 0 while no list is
// registered. The indexes in lignes are only a by-product of the call.
std::int32_t TApplicationRechercheSalleLibreProgramme::NombreLignesListeSalles() {
  TypeInfosListe& salles = SelectionsParGenre()[salleLibreProgrammeGenreSalles];
  TypeTableauIndices lignes;
  return salles.ListeCourante ? salles.ListeCourante->ElementsAffiches(lignes) : 0;
}

std::int32_t TApplicationRechercheSalleLibreProgramme::NombreSallesExtraites() {
  TNetBase* base = Services.Base();
  // The room lists' choice of showing the rooms of groups is not part of the program yet:
  // the rooms are counted as they are marked.
  return base != nullptr ? static_cast<std::int32_t>(TAccesSalles::NombreSallesExtraites(base, false)) : 0;
}

std::int32_t TApplicationRechercheSalleLibreProgramme::NombreSallesSelectionnees() {
  return static_cast<std::int32_t>(SelectionsParGenre()[salleLibreProgrammeGenreSalles].Selection.Nombre());
}

std::int32_t TApplicationRechercheSalleLibreProgramme::NombreSalles() {
  TNetBase* base = Services.Base();
  return base != nullptr ? static_cast<std::int32_t>(TAccesSalles::Nombre(base)) : 0;
}

std::int32_t TApplicationRechercheSalleLibreProgramme::NombreCoursSelectionnes() {
  return static_cast<std::int32_t>(SelectionsParGenre()[salleLibreProgrammeGenreCours].Selection.Nombre());
}

// Gives no value without a base, when the current course number is 0 or when its record can't be
// read. Otherwise the caller gets a copy that doesn't follow later changes to the course.
std::optional<TCoursRecherche> TApplicationRechercheSalleLibreProgramme::CoursCourant() {
  TNetBase* base = Services.Base();
  if (base == nullptr) return std::nullopt;
  const std::uint32_t numero = TCours::Courant(base);
  TypeCours a;
  if (numero == 0 || !TCours::Lire(base, numero, a)) return std::nullopt;
  TCoursRecherche c;
  c.Numero = numero;
  c.Place = a.Place;
  c.Etat = a.Etat;
  c.Parente = a.Parente;
  c.Periode = a.Periode;
  c.Duree = a.Duree;
  c.Fractionnable = a.Fractionnable != 0;
  c.SemainesPotentielles = a.DomainePotentiel;
  // Semaines is restricted to the weeks of the active period, while SemainesAnnee is read without
  // that limit; the two must not be swapped.
  c.Semaines = TCours::GetSemainesDansDomaine(base, numero, SemainesPeriodeActive(), false, false);
  c.SemainesAnnee = TCours::GetSemainesDeLAnnee(base, numero);
  return c;
}

bool TApplicationRechercheSalleLibreProgramme::DeplacementCoursVerrouillesPermis() {
  return salleLibreProgrammePreferences(Services).PermettreDeplacementCoursVerrouilles != 0;
}

std::uint8_t TApplicationRechercheSalleLibreProgramme::EtatCoursPosesALaMain() {
  return salleLibreProgrammePreferences(Services).EtatCoursPosesALaMain;
}

// The period tested is the displayed one. Without a base the test stops before the lookup and the
// period counts as not closed.
bool TApplicationRechercheSalleLibreProgramme::PeriodeCloturee() {
  TNetBase* base = Services.Base();
  return base != nullptr && TPeriode::EstCloturee(base, DomaineAffiche(Services.Contexte, Services.Numero).PeriodeCourante);
}

TypeDomaineHebdomadaire TApplicationRechercheSalleLibreProgramme::SemainesPeriodeActive() {
  return DomaineAffiche(Services.Contexte, Services.Numero).Domaine;
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::PasParJour() {
  return GrilleDeNumero(Services.Contexte, Services.Numero).PasParJour;
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::NombreJours() {
  return GrilleDeNumero(Services.Contexte, Services.Numero).NombreJours;
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::PasParHeure() {
  return GrilleDeNumero(Services.Contexte, Services.Numero).PasParHeure;
}

std::string TApplicationRechercheSalleLibreProgramme::TexteDuree(std::uint32_t pas) {
  return Lectures.TexteNombreDePas(pas);
}

// JourOuvreNumero first maps jour to an index in the grid's week, and the name then depends on the
// first day of that week. An index of 7 or more gives an empty text.
std::string TApplicationRechercheSalleLibreProgramme::NomJour(std::uint32_t jour) {
  const TGrilleSemaine grille = GrilleDeNumero(Services.Contexte, Services.Numero);
  const std::uint32_t index = JourOuvreNumero(grille, jour);
  return index < 7 ? TJoursOuvres::NomJourSelonPremierJour(grille.PremierJourSemaine, index, true) : std::string();
}

std::string TApplicationRechercheSalleLibreProgramme::TexteHeurePlace(std::uint32_t place) {
  return TexteHeurePlaceBase(Services.Contexte, Services.Numero, place);
}

// Only 2 selects the second frequency; 0, 1 or 3 all give the first.
TypeDomaineHebdomadaire TApplicationRechercheSalleLibreProgramme::SemainesQuinzaine(std::uint8_t demi) {
  return DomaineFrequence(GrilleDeNumero(Services.Contexte, Services.Numero), demi == 2 ? 2 : 1);
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::GroupeDeSalle(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  return base != nullptr ? TRelationSalles::GroupeDeSalle(base, salle) : 0;
}

// A room without a root group is its own root: room 12 with root 0 gives 12, with root 40 it gives
// 40. The result is thus 0 only for room 0.
std::uint32_t TApplicationRechercheSalleLibreProgramme::GroupeRacine(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  const std::uint32_t racine = base != nullptr ? TRelationSalles::GroupeRacineDeSalle(base, salle) : 0;
  return racine != 0 ? racine : salle;
}

void TApplicationRechercheSalleLibreProgramme::MarquerSalleExtraite(std::uint32_t salle) {
  Lectures.MarquerExtraction(GenreSalle, salle);
}

// Positions start at 1. Smaller ones are refused before the conversion to unsigned, which would
// turn -1 into 4294967295.
std::uint32_t TApplicationRechercheSalleLibreProgramme::MatiereALaPosition(std::int32_t position) {
  TNetBase* base = Services.Base();
  TNetGenre* table = base != nullptr ? TMatiere::Table(base) : nullptr;
  if (table == nullptr || position < 1) return 0;
  return TypeQo::ArticleALaPosition(table->Curseur(), static_cast<std::uint32_t>(position), 3);
}

std::string TApplicationRechercheSalleLibreProgramme::LibelleMatiere(std::uint32_t matiere) {
  TNetBase* base = Services.Base();
  return base != nullptr ? TMatiere::LibelleDe(base, matiere) : std::string();
}

std::int32_t TApplicationRechercheSalleLibreProgramme::NombreMatieres() {
  TNetBase* base = Services.Base();
  return base != nullptr ? static_cast<std::int32_t>(TMatiere::NombreArticles(base)) : 0;
}

std::string TApplicationRechercheSalleLibreProgramme::NomSalle(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  return base != nullptr ? TAccesSalles::GetNom(base, salle) : std::string();
}

std::string TApplicationRechercheSalleLibreProgramme::SuffixeGroupeSalle(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  return base != nullptr ? TAccesSalles::GetNomGroupe(base, salle, true, true) : std::string();
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::SiteSalle(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  return base != nullptr ? TAccesSalles::GetSite(base, salle) : 0;
}

std::uint32_t TApplicationRechercheSalleLibreProgramme::EffectifSalle(std::uint32_t salle) {
  TNetBase* base = Services.Base();
  // A room's head count is its capacity.
  return base != nullptr ? TAccesSalles::GetCapacite(base, salle) : 0;
}

bool TApplicationRechercheSalleLibreProgramme::GereSites() { return SitesGeresBase(Services.Contexte, Services.Numero); }

// The displays are refreshed before the tab is activated. With an application that isn't the
// graphical one the cast fails and only the refresh takes place.
void TApplicationRechercheSalleLibreProgramme::MontrerEmploiDuTemps(const std::string& onglet, std::uint32_t) {
  Services.ActualiserAffichages();
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Services.Application))
    (void)zok->ActiverAffichage(zok->CleGroupeDeTravail("ZOK", onglet, "ZOK"), onglet, false, "ZOK");
}

}  // namespace brevanor
