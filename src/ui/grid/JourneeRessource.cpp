/*
 * Keeps one strip of a timetable grid: the courses of one resource over a range of places, the
 * occupancy of those places, and the cards drawn for them. A full pass in Actualiser empties
 * everything, gathers the resource and its related classes or parts, enters their courses place by
 * place, then cuts the cards from the filled places. AjouterCours and RetirerCours take a shorter
 * path that changes one course and remakes just the cards around it. Both paths share CoursPlaces,
 * indexed from the first place of the current range, and ListeBlocs, which holds the cards and
 * counts from 1. The database, display toggles and card context come from the shared grid context,
 * so most methods do nothing or return an empty answer without it.
 */
#include "ui/grid/JourneeRessource.h"

#include <algorithm>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "containers/TableauDomaine.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/models/RegroupementCours.h"

namespace brevanor {

namespace {

// Compared with the strip's own genre, before GenreGrilleVersGenreRessource; the two constants
// below are compared with the genre after that conversion.
constexpr std::uint8_t journeeGenreEleve = 6;
constexpr std::uint8_t journeeGenreClasse = 2;  // resource genres
constexpr std::uint8_t journeeGenrePartie = 3;

// Null while there is no grid context or it has no base, so callers test the result before reading
// anything.
TNetBase* journeeBase() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx ? ctx->Base : nullptr;
}

// The static fallback gives card release a valid context even when the grid context is gone, as
// can happen when a strip is destroyed late.
TContexteBlocs& journeeContexteBlocs() {
  static TContexteBlocs horsContexte;
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx ? ctx->Blocs : horsContexte;
}

// An empty set of weeks meets nothing, so either side being empty gives false.
bool journeeSeCroisent(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

}  // namespace

// The source is kept in the grid context and shared by the strips; it is built on first use and
// replaced when another base is asked for. The pointer is borrowed: take it again at each use
// instead of storing it across a change of base.
TSourceCoursBase* SourceCoursGrilles(TNetBase* base) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (!ctx || !base) return nullptr;
  if (!ctx->SourceCours || ctx->SourceCours->Base() != base) ctx->SourceCours = std::make_shared<TSourceCoursBase>(base);
  return ctx->SourceCours.get();
}

// Starts on the whole year. The tables are sized last, from the number of places of the current
// range; without a base the date keeps its initial value.
TZoKJourneeRessource::TZoKJourneeRessource() {
  DomaineSemaines = TypeDomaineHebdomadaire::AnneeEntiere();
  if (TNetBase* base = journeeBase()) DateValeur = GrilleDeBase(base).DebutAnnee;
  Redimensionner();
}

// Both ranges are set to the full week directly, bypassing the setters, so the tables must be
// resized by hand afterwards. The caller receives ownership of the strip, which has no resource
// yet.
TZoKJourneeRessource* TZoKJourneeRessource::CreerPourSemaine(std::int32_t semaine) {
  auto journee = std::make_unique<TZoKJourneeRessource>();
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(semaine);
  journee->DomaineSemaines = semaines;
  if (TNetBase* base = journeeBase()) {
    const TGrilleSemaine grille = GrilleDeBase(base);
    for (TPlageJournee& plage : journee->Plages) {
      plage.PlacesParJour = grille.PasParJour;
      plage.NombrePlaces = grille.PlacesParSemaine();
    }
  }
  journee->Redimensionner();
  return journee.release();
}

TZoKJourneeRessource::~TZoKJourneeRessource() {
  LibererBlocs();
  for (TPlageJournee& plage : Plages) plage.NombrePlaces = 0;
}

// Indices run from 1 to ListeBlocs.Nombre(), not from 0.
TBloc* TZoKJourneeRessource::Bloc(std::int32_t indice) const {
  return static_cast<TBloc*>(static_cast<TBlocCommun*>(ListeBlocs.Element(indice)));
}

// --- Setters ----------------------------------------------------------------------------

void TZoKJourneeRessource::SetQuinzaine(std::uint8_t quinzaine) {
  // The value 3 is ignored and leaves the strip as it was; an unchanged value also avoids a
  // rebuild.
  if (quinzaine == 3 || quinzaine == Demi) return;
  Demi = quinzaine;
  Actualiser();
}

void TZoKJourneeRessource::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (semaines == DomaineSemaines) return;
  DomaineSemaines = semaines;
  Actualiser();
}

void TZoKJourneeRessource::SetRessource(std::uint32_t ressource) {
  if (ressource == NumeroRessource) return;
  NumeroRessource = ressource;
  Actualiser();
}

// The resource is cleared first because its number has no meaning under another genre, and the
// rebuild this causes still runs with the old genre. Nothing is rebuilt after the change, so a
// resource has to be set next; one set before the genre would be lost.
void TZoKJourneeRessource::SetGenre(std::uint8_t genre) {
  if (genre == Genre) return;
  SetRessource(0);
  Genre = genre;
}

// The mask keeps the index within the two ranges. Changing the range not in use just stores the
// value, since the tables and cards depend on the current range alone.
void TZoKJourneeRessource::SetPremierePlace(std::uint8_t plage, std::int32_t place) {
  TPlageJournee& p = Plages[plage & 1];
  if (p.PremierePlace == place) return;
  p.PremierePlace = place;
  if ((plage & 1) == IndicePlage) Actualiser();
}

void TZoKJourneeRessource::SetPlacesParJour(std::uint8_t plage, std::uint32_t places) {
  TPlageJournee& p = Plages[plage & 1];
  if (p.PlacesParJour == places) return;
  p.PlacesParJour = places;
  if ((plage & 1) == IndicePlage) Actualiser();
}

// Resizing empties the tables but does not gather courses or touch the cards; that waits for the
// next Actualiser.
void TZoKJourneeRessource::SetNombrePlaces(std::uint8_t plage, std::uint32_t nombre) {
  TPlageJournee& p = Plages[plage & 1];
  if (p.NombrePlaces == nombre) return;
  p.NombrePlaces = nombre;
  if ((plage & 1) == IndicePlage) Redimensionner();
}

void TZoKJourneeRessource::SetDate(double date) {
  if (date == DateValeur) return;
  DateValeur = date;
  Redimensionner();
  Actualiser();
}

// The tables are emptied before the refresh; when the strip becomes inactive, Actualiser frees the
// cards and stops there.
void TZoKJourneeRessource::SetActive(bool active) {
  if (active == Actif) return;
  Actif = active;
  Redimensionner();
  Actualiser();
}

// Answers a mask with one bit per course status. Normal courses, or no option at all, give status
// 0 alone and win over the modified courses option, which gives statuses 0, 2, 3 and 4 (mask 29).
// Other options alone give 0, so no course passes.
std::uint8_t TZoKJourneeRessource::StatutsAffiches() const {
  if ((Options & OptionJourneeCoursNormaux) != 0 || Options == 0) return 1u << 0;
  if ((Options & OptionJourneeCoursModifies) != 0) return (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4);
  return 0;
}

// Clearing before resizing matters: a plain resize would keep the course sets of the places that
// remain. Both occupancy rows get the same length as CoursPlaces, which the offset tests elsewhere
// rely on.
void TZoKJourneeRessource::Redimensionner() {
  const std::uint32_t n = Plages[IndicePlage & 1].NombrePlaces;
  CoursPlaces.clear();
  CoursPlaces.resize(n);
  for (auto& occupation : Occupations) occupation.assign(n, 0u);
}

bool TZoKJourneeRessource::PlageDansSemaine() const {
  const TPlageJournee& p = Plages[IndicePlage & 1];
  if (p.PremierePlace < 0) return false;
  TNetBase* base = journeeBase();
  // Without a base there is no week length to check against, so a range that does not start below
  // 0 is accepted.
  if (!base) return true;
  // The sum is made in 64 bits so that it cannot wrap. In a week of 60 places, a range of 12
  // starting at 48 fits (60), one starting at 49 does not (61).
  return std::uint64_t(p.PremierePlace) + p.NombrePlaces <= GrilleDeBase(base).PlacesParSemaine();
}

void TZoKJourneeRessource::LibererBlocs() {
  // The qualified name is required: inside the class, the bare name would find this method and
  // hide the free function that releases the cards.
  if (ListeBlocs.Nombre() > 0) brevanor::LibererBlocs(journeeContexteBlocs(), ListeBlocs, true);
  ListeBlocs.Vider();
}

// --- Gathering ----------------------------------------------------------------------------

std::vector<std::pair<std::uint8_t, std::uint32_t>> TZoKJourneeRessource::RessourcesRassemblees() const {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  TNetBase* base = journeeBase();
  if (!base || NumeroRessource == 0 || Genre == 0) return ressources;
  // A student is replaced by their class and parts and is not listed as a resource; with neither,
  // the list is empty and the strip shows no course.
  if (Genre == journeeGenreEleve) {
    if (const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, NumeroRessource); classe != 0)
      ressources.emplace_back(journeeGenreClasse, classe);
    for (std::uint32_t partie : TRelationRessourceEleve::PartiesDEleve(base, NumeroRessource))
      ressources.emplace_back(journeeGenrePartie, partie);
    return ressources;
  }
  const std::uint8_t g = GenreGrilleVersGenreRessource(Genre);
  ressources.emplace_back(g, NumeroRessource);
  if (MarqueValeur == 1) return ressources;  // day mode: the resource alone
  TContexteGrilles* ctx = ContexteGrilles();
  if (!ctx) return ressources;
  const bool classe = g == journeeGenreClasse, partie = g == journeeGenrePartie;
  // When the grid filters related resources, the toggles of the open window decide whether to stop
  // here with the resource alone. A part in the zoom grid stops only if both the class and the
  // linked parts toggles are off.
  if (Grille && Grille->FiltreApparentees()) {
    const bool zoom = ctx->GetAffichages().GrilleZoomOuverte();
    const bool semaine = ctx->GetShell().FenetreAffichageCourante() == TFenetreAffichage::GrilleSemaine;
    if (classe && ((zoom && !ctx->AfficherCoursDesParties) || (semaine && !ctx->AfficherCoursDesPartiesQuotidien)))
      return ressources;
    if (partie && ((zoom && !ctx->AfficherCoursDesClasses && !ctx->AfficherCoursDesPartiesLiees) ||
                   (semaine && !ctx->AfficherCoursDesClassesQuotidien)))
      return ressources;
  }
  // s1 adds the class of a part; s2 adds the parts of a class or the linked parts of a part. In
  // the QUOTI group linked parts are not added. Elsewhere s2 holds for a class whatever its toggle
  // says, so only the filter above can keep its parts out.
  bool s1 = false, s2 = false;
  if (ctx->GetShell().GroupeDeTravailCourant() == "QUOTI") {
    s1 = partie && ctx->AfficherCoursDesClassesQuotidien;
    s2 = classe && ctx->AfficherCoursDesPartiesQuotidien;
  } else {
    s1 = partie && ctx->AfficherCoursDesClasses;
    s2 = classe || (partie && ctx->AfficherCoursDesPartiesLiees);
  }
  TSourceCoursBase* source = SourceCoursGrilles(base);
  if (!source) return ressources;
  if (classe && s2)
    for (std::uint32_t p : source->PartiesDeClasse(NumeroRessource)) ressources.emplace_back(journeeGenrePartie, p);
  if (partie && s1)
    if (const std::uint32_t c = source->ClasseDePartie(NumeroRessource); c != 0) ressources.emplace_back(journeeGenreClasse, c);
  if (partie && s2)
    for (std::uint32_t p : source->PartiesLiees(NumeroRessource)) ressources.emplace_back(journeeGenrePartie, p);
  return ressources;
}

// On failure the answer is false and place and duree are left untouched, so callers must not read
// them.
bool TZoKJourneeRessource::PlaceAbsolue(std::uint32_t cours, std::int32_t& place, std::uint32_t& duree) const {
  TNetBase* base = journeeBase();
  TypeCours article;
  if (!base || !TCours::Lire(base, cours, article)) return false;
  place = PlaceAbsolueDuCours(base, article);
  duree = article.Duree;
  return true;
}

bool TZoKJourneeRessource::ExclueDuJour(std::uint32_t cours, std::int32_t place) const {
  TNetBase* base = journeeBase();
  if (!base) return false;
  const std::int32_t semaine = SemaineDeDate(DateValeur, GrilleDeBase(base).DebutAnnee);
  TypeDomaineHebdomadaire domaine = TCours::GetDomaine(base, cours);
  // A course with no fixed weeks is judged on its potential weeks instead.
  if (domaine.EstVide()) domaine = TCours::GetDomainePotentiel(base, cours);
  if (!domaine.Contient(semaine)) return true;
  // A substitute that takes the course's place for this strip's resource that week.
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx && ctx->GetAbsences().SubstitutPrendLaPlace(cours, Genre, NumeroRessource, place, semaine);
}

void TZoKJourneeRessource::AjouterAuxPlaces(std::uint32_t cours, std::int32_t place, std::uint32_t duree) {
  TNetBase* base = journeeBase();
  if (!base) return;
  // The filters come before any insertion, so a rejected course enters none of its places. Day
  // mode tests the week of the strip's date; otherwise the replacement option tests the strip's
  // weeks.
  if ((Options & OptionJourneeSansAnnules) != 0) {
    TSourceCoursBase* source = SourceCoursGrilles(base);
    if (source && source->CoursModifieSurDomaine(cours, MotDe(DomaineSemaines))) return;
  }
  if (MarqueValeur == 1) {
    if (ExclueDuJour(cours, place)) return;
  } else if ((Options & OptionJourneeSansRemplacementsExclus) != 0) {
    TContexteGrilles* ctx = ContexteGrilles();
    if (ctx && ctx->GetAbsences().RemplacementExclu(cours, DomaineSemaines)) return;
  }
  const std::int32_t premiere = Plages[IndicePlage & 1].PremierePlace;
  const std::int32_t n = static_cast<std::int32_t>(CoursPlaces.size());
  // Offsets are taken from the first place of the strip. With a strip of 10 places starting at 20,
  // a course at 28 lasting 4 enters offsets 8 and 9, and places 30 and 31 are dropped. The 64-bit
  // counter keeps the end of the course from overflowing.
  for (std::int64_t p = place; p < std::int64_t{place} + duree; ++p) {
    const std::int64_t o = p - premiere;
    if (o < 0 || o >= n) continue;  // the places outside the strip are passed over
    (void)CoursPlaces[static_cast<std::size_t>(o)].Inserer(cours);
  }
}

// Applies none of the filters of AjouterAuxPlaces, so a course that would now be rejected can
// still be taken out.
void TZoKJourneeRessource::RetirerDesPlaces(std::uint32_t cours, std::int32_t place, std::uint32_t duree) {
  const std::int32_t premiere = Plages[IndicePlage & 1].PremierePlace;
  const std::int32_t n = static_cast<std::int32_t>(CoursPlaces.size());
  for (std::int64_t p = place; p < std::int64_t{place} + duree; ++p) {
    const std::int64_t o = p - premiere;
    if (o >= 0 && o < n) (void)CoursPlaces[static_cast<std::size_t>(o)].Enlever(cours);
  }
}

// Called once per gathered resource; it adds to what earlier calls left, so the tables must be
// emptied before the first call and not between calls.
void TZoKJourneeRessource::AjouterCoursRessource(std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = journeeBase();
  if (!base) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TPlageJournee& plage = Plages[IndicePlage & 1];
  const std::int32_t premiere = plage.PremierePlace;
  const std::int64_t fin = std::int64_t{premiere} + plage.NombrePlaces;
  if (auto* complexe = dynamic_cast<TCustomGrilleComplexe*>(Grille)) {
    // The children of the complex course shown, at their places under the father.
    const std::uint32_t pere = complexe->CoursComplexe;
    const std::uint32_t placePere = TCours::GetPlace(base, pere);
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(base, genre, ressource)) {
      TypeCours article;
      const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, relation);
      if (!TCours::Lire(base, cours, article) || article.Parente != PC_CoursFils || article.CoursPere != pere) continue;
      // A child's place is relative to its father. Child place 3 under a father at 40 gives 43;
      // under an unplaced father, whose place is not below the week's length, it stays 3.
      const std::int64_t place = std::int64_t{article.Place} + (placePere < grille.PlacesParSemaine() ? placePere : 0);
      AjouterAuxPlaces(cours, static_cast<std::int32_t>(place), article.Duree);
      for (std::int64_t p = place; p < place + article.Duree; ++p) {
        const std::int64_t o = p - premiere;
        if (o < 0 || o >= static_cast<std::int64_t>(Occupations[0].size())) continue;
        // A course of both halves marks the two rows, a course of one half marks its own row. The
        // mask keeps the number within the value part of the cell, leaving the flag bits clear.
        for (std::size_t h = 0; h < 2; ++h)
          if (article.Periode == PS_SemaineAB || article.Periode == h)
            Occupations[h][static_cast<std::size_t>(o)] = cours & CoursMultiplesCase;
      }
    }
  } else if (plage.NombrePlaces > 0) {
    const std::uint8_t statuts = StatutsAffiches();
    for (std::uint8_t statut = 0; statut < 8; ++statut) {
      if ((statuts & (1u << statut)) == 0) continue;
      (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
          base, genre, ressource, statut, DomaineSemaines, 0, [&](const TVisiteCours& visite) {
            TypeCours article;
            if (!Actif || !TCours::Lire(base, visite.Cours, article)) return false;
            // Fathers are skipped because their children are entered at their own places.
            if (article.Parente == PC_CoursPere) return false;
            if (article.Etat < EC_Impose || article.Etat > EC_Pose) return false;
            if (!journeeSeCroisent(DomaineSemaines, visite.Domaine) ||
                !journeeSeCroisent(DomaineSemaines, article.DomaineCours))
              return false;
            if (article.Parente == PC_CoursFils &&
                TCours::GetPlace(base, article.CoursPere) >= grille.PlacesParSemaine())
              return false;  // a child of an unplaced father: only on the complex-course grid
            const std::int32_t place = PlaceAbsolueDuCours(base, article);
            // The starting place decides: a course that begins before the strip is left out even
            // if it runs into it, while one that begins inside and runs past the end is cut by
            // AjouterAuxPlaces.
            if (place < premiere || place >= fin) return false;
            AjouterAuxPlaces(visite.Cours, place, article.Duree);
            return false;
          });
    }
  }
  // The resource's simple week over the strip's weeks, merged into the occupancy.
  TSourceCoursBase* source = SourceCoursGrilles(base);
  if (!source) return;
  std::array<TMotSemaines, 3> frequences{};
  for (std::size_t i = 0; i < 3; ++i) frequences[i] = MotDe(grille.DomainesFrequences[i]);
  TypeZOKRessource semaine;
  RemplirSemaineSimple(*source, source, frequences, grille.PlacesParSemaine(), genre, ressource, false,
                       MotDe(DomaineSemaines), (Options & OptionJourneeCoursModifies) != 0, semaine);
  for (std::size_t h = 0; h < 2; ++h)
    for (std::size_t o = 0; o < Occupations[h].size(); ++o) {
      const std::int64_t p = std::int64_t{premiere} + static_cast<std::int64_t>(o);
      if (p < 0 || p >= static_cast<std::int64_t>(semaine[h].size())) continue;
      std::uint32_t valeur = 0, drapeaux = 0, valeurCase = 0, drapeauxCase = 0;
      DecomposerCaseSemaineSimple(semaine[h][static_cast<std::size_t>(p)], valeur, drapeaux);
      DecomposerCaseSemaineSimple(Occupations[h][o], valeurCase, drapeauxCase);
      // The week's value is merged with what earlier resources left. An empty cell meeting course
      // 12 becomes 12, 12 meeting 12 stays 12, and 12 meeting 15 becomes CoursMultiplesCase. A
      // week value of 0 leaves the cell's value as it was.
      if (valeur != 0) valeurCase = valeurCase == 0 ? valeur : (valeurCase == valeur ? valeur : CoursMultiplesCase);
      // Of the two sets of flags the numerically larger is kept; they are not combined bit by bit.
      Occupations[h][o] = std::max(drapeaux, drapeauxCase) | valeurCase;
    }
}

// Cuts the given range of CoursPlaces into cards and appends them to ListeBlocs, without removing
// existing cards; the caller must have cleared the range first, or cards would overlap. Showing
// the new cards is also left to the caller.
void TZoKJourneeRessource::CreerBlocs(std::int32_t place, std::int32_t longueur, bool scinder, std::uint8_t demi) {
  TNetBase* base = journeeBase();
  if (!base || (Grille && Grille->ModeGroupeDeSalles())) return;  // room-group numbers: no card
  const TPlageJournee& plage = Plages[IndicePlage & 1];
  TPlacesJournee places;
  places.Cours = &CoursPlaces;
  places.PremierePlace = plage.PremierePlace;
  places.PlacesParJour = plage.PlacesParJour;
  places.Periode = [base](std::uint32_t cours) { return TCours::GetPeriode(base, cours); };
  std::uint8_t genreCarte = 0;
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    // The absence grid is tested first, so it wins when both conditions hold.
    if (ctx->GetShell().FenetreAffichageCourante() == TFenetreAffichage::GrilleAbsences)
      genreCarte = 10;
    else if (ctx->GetShell().EntreeGrilleSemaine())
      genreCarte = 9;
  }
  for (const TPlageCarte& carte : PlagesDesCartes(places, place, longueur, scinder, demi)) {
    auto bloc = std::make_unique<TBloc>(Grille, this, genreCarte);
    TTableauIndices cours;
    cours.AjouterValeurs(std::span<const std::uint32_t>(carte.Cours));
    bloc->AjouterEnsembleCours(cours);
    // A card's start is an offset within the strip, while the card itself stores its place in the
    // week, hence the addition.
    bloc->SetPlace(static_cast<std::uint32_t>(plage.PremierePlace + carte.Debut));
    bloc->SetDuree(static_cast<std::uint32_t>(carte.Longueur));
    // Ownership passes to the list here; the cards live until LibererBlocs or LibererBloc frees
    // them.
    ListeBlocs.Ajouter(bloc.release());
  }
}

// --- Work ---------------------------------------------------------------------------------

void TZoKJourneeRessource::Actualiser() {
  // The cards are hidden before they are freed, and the tables are emptied before gathering, since
  // the steps below only add to them.
  AfficherBlocs(false);
  for (TTableauIndices& ensemble : CoursPlaces) ensemble.Vider();
  for (auto& occupation : Occupations) std::fill(occupation.begin(), occupation.end(), 0u);
  LibererBlocs();
  if (!Actif) return;
  const TPlageJournee& plage = Plages[IndicePlage & 1];
  if ((Grille && Grille->ModeOccupation()) || NumeroRessource == 0 || plage.NombrePlaces == 0 || !PlageDansSemaine()) {
    // The row is still repainted when there is nothing to show, so that the former content
    // disappears.
    InvaliderLigne();
    return;
  }
  for (const auto& [genre, ressource] : RessourcesRassemblees()) AjouterCoursRessource(genre, ressource);
  // Cards are cut only once every resource has been entered, because a card depends on all the
  // courses sharing its places.
  CreerBlocs(plage.PremierePlace, static_cast<std::int32_t>(plage.NombrePlaces), Demi == 2, Demi);
  InvaliderLigne();
  AfficherBlocs(true);
  // Comes last because it works on finished cards and removes those that fall on a public holiday.
  if (Grille && Grille->GenreContexte() == ContextePlanningHebdomadaire) RetirerBlocsFeries();
}

void TZoKJourneeRessource::RetirerBlocsFeries() {
  TNetBase* base = journeeBase();
  // Only the first week of the strip counts, as a card is matched with a single date.
  const std::int32_t semaine = TMethodesDomaine::PremiereSemaine(DomaineSemaines);
  if (!base || semaine < 1) return;
  const auto feries = JoursFeries(base);
  if (feries.empty()) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  // The school-week day of each open day, in order.
  std::vector<std::int32_t> jours;
  for (std::int32_t j = 0; j < 7; ++j)
    if (grille.JourOuvre(static_cast<std::uint32_t>(j))) jours.push_back(j);
  // Going from the last card to the first keeps the indices still to visit valid when a card is
  // removed.
  for (std::int32_t i = ListeBlocs.Nombre(); i >= 1; --i) {
    const TBloc* b = Bloc(i);
    const std::uint32_t rang = grille.PasParJour == 0 ? 0 : b->Place / grille.PasParJour;
    if (rang >= jours.size()) continue;
    // The place gives the rank among open days, not the day itself. With 12 places a day, place 30
    // has rank 2; if days 0, 1, 3 and 4 are open, that is day 3, and in week 3 the date is
    // DebutAnnee + 14 + 3.
    const double jour = grille.DebutAnnee + 7.0 * (semaine - 1) + jours[rang];
    const bool ferie = std::any_of(feries.begin(), feries.end(), [&](const auto& f) {
      return f.second.DateDebut <= jour && jour <= f.second.DateFin;
    });
    if (ferie) LibererBloc(journeeContexteBlocs(), i, ListeBlocs, true);
  }
}

// Adds or removes one course without a full pass: the tests first check that the course concerns
// this strip, then its cards are taken away, CoursPlaces is changed, and the cards of the affected
// range are made again. Occupations is not recomputed here.
void TZoKJourneeRessource::TraiterCours(std::uint32_t cours, bool ajouter) {
  TNetBase* base = journeeBase();
  TypeCours article;
  if (!Actif || !base || !TCours::Lire(base, cours, article)) return;
  // The mask by 7 only keeps the shift in range; the second test rejects larger values, which
  // would otherwise wrap, status 8 passing for status 0.
  if ((StatutsAffiches() & (1u << (article.StatutCours & 7))) == 0 || article.StatutCours > 7) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const bool complexe = dynamic_cast<TCustomGrilleComplexe*>(Grille) != nullptr;
  if (article.Parente == PC_CoursFils && !complexe && TCours::GetPlace(base, article.CoursPere) >= grille.PlacesParSemaine())
    return;
  const std::int32_t place = PlaceAbsolueDuCours(base, article);
  // The weeks of the strip's resources in the course (its children for a father).
  TypeDomaineHebdomadaire relations;
  const auto ressources = RessourcesRassemblees();
  std::vector<std::uint32_t> concernes{cours};
  // A father is handled through its children: their resources decide whether the strip is
  // concerned, and their places are the ones changed.
  if (article.Parente == PC_CoursPere) concernes = TCours::GetCoursFils(base, cours);
  for (std::uint32_t c : concernes)
    for (const auto& [g, r] : ressources)
      relations = relations | TRelationCoursRessource::DomaineRessourceDansCours(base, c, g, r, DomaineSemaines);
  const TypeDomaineHebdomadaire& semainesCours = article.DomaineCours.EstVide() ? article.DomainePotentiel : article.DomaineCours;
  const TPlageJournee& plage = Plages[IndicePlage & 1];
  if (!journeeSeCroisent(DomaineSemaines & relations, semainesCours)) return;
  if (place < plage.PremierePlace || std::int64_t{place} >= std::int64_t{plage.PremierePlace} + plage.NombrePlaces)
    return;
  TContexteBlocs& contexte = journeeContexteBlocs();
  TPlageBlocs rendue;
  // Must precede the changes to the places: it reports in rendue the range freed by the removed
  // cards, from which the range to remake is computed below.
  RetirerCoursDesBlocs(contexte, base, cours, ListeBlocs, rendue);
  for (std::uint32_t c : concernes) {
    std::int32_t p = 0;
    std::uint32_t duree = 0;
    if (c != cours) {
      TypeCours fils;
      if (!TCours::Lire(base, c, fils) || (StatutsAffiches() & (1u << (fils.StatutCours & 7))) == 0) continue;
      // A child in which none of the strip's resources takes part over its weeks is passed over,
      // even though the father concerns the strip.
      if (std::none_of(ressources.begin(), ressources.end(), [&](const auto& gr) {
            return !TRelationCoursRessource::DomaineRessourceDansCours(base, c, gr.first, gr.second, DomaineSemaines)
                        .EstVide();
          }))
        continue;
    }
    if (!PlaceAbsolue(c, p, duree)) continue;
    if (ajouter)
      AjouterAuxPlaces(c, p, duree);
    else
      RetirerDesPlaces(c, p, duree);
  }
  // The cards still standing over the range are made again with it, so that none is doubled.
  TPlageBlocs fusion;
  FusionnerBlocs(contexte, rendue.Debut, rendue.Longueur, ListeBlocs, fusion);
  CreerBlocs(fusion.Debut, fusion.Longueur, true, Demi == 2 ? std::uint8_t{2} : Demi);
  // New cards have not been shown yet; those already visible are left alone.
  for (std::int32_t i = 1; i <= ListeBlocs.Nombre(); ++i)
    if (TBloc* b = Bloc(i); b && !b->EstVisible()) b->SetVisible(true);
  InvaliderLigne();
}

// Place, weeks and resources are read from the base, so the course must already be stored there in
// its new state.
void TZoKJourneeRessource::AjouterCours(std::uint32_t cours) { TraiterCours(cours, true); }

// To be called while the base still holds the course with its old place and resources: once they
// are changed or deleted, the tests would end early or the wrong places would be emptied.
void TZoKJourneeRessource::RetirerCours(std::uint32_t cours) { TraiterCours(cours, false); }

void TZoKJourneeRessource::AfficherBlocs(bool visible) {
  for (std::int32_t i = 1; i <= ListeBlocs.Nombre(); ++i)
    if (TBloc* b = Bloc(i)) b->SetVisible(visible);
}

void TZoKJourneeRessource::PositionnerBlocs() {
  if (!Actif) return;
  for (std::int32_t i = 1; i <= ListeBlocs.Nombre(); ++i)
    if (TBloc* b = Bloc(i)) b->Positionner();
}

// Apart from students, who are looked up through their class and parts, the resource is tested on
// its own, so the display toggles do not affect the answer. Without surSemaines the whole year is
// searched.
bool TZoKJourneeRessource::RessourceParticipeAuCours(std::uint32_t cours, bool surSemaines) const {
  TNetBase* base = journeeBase();
  if (!base || NumeroRessource == 0 || Genre == 0) return false;
  const TypeDomaineHebdomadaire domaine = surSemaines ? DomaineSemaines : TypeDomaineHebdomadaire::AnneeEntiere();
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  if (Genre == journeeGenreEleve)
    ressources = RessourcesRassemblees();
  else
    ressources.emplace_back(GenreGrilleVersGenreRessource(Genre), NumeroRessource);
  return std::any_of(ressources.begin(), ressources.end(), [&](const auto& gr) {
    return TRelationCoursRessource::ParcourirRessourcesApparentees(base, gr.first, gr.second, cours, {}, true, true,
                                                                   false, false, domaine);
  });
}

void TZoKJourneeRessource::InvaliderLigne() {
  if (!Grille) return;
  const int indice = Grille->IndiceJournee(this);
  // A negative index means the grid does not hold this strip, and there is then no row to repaint.
  if (indice >= 0) Grille->InvaliderLigneJournee(indice);
}

// The pointers are borrowed from ListeBlocs and may dangle after the next refresh, addition or
// removal of a course.
std::vector<TBloc*> TZoKJourneeRessource::BlocsDuCours(std::uint32_t cours) const {
  std::vector<TBloc*> blocs;
  for (std::int32_t i = 1; i <= ListeBlocs.Nombre(); ++i)
    if (TBloc* b = Bloc(i); b && b->ContientCours(cours)) blocs.push_back(b);
  return blocs;
}

}  // namespace brevanor
