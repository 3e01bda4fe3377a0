/*
 * Finds, for each place of the week grid, the rooms free for a given duration, and creates or
 * places a course on the rooms chosen. The search class holds the rules and reaches the timetable
 * only through its source; the second half of the code is that source over an open base. A search
 * fills two lists per place, one for each fortnight half, which stay readable until the next
 * search or clearing. With a selected course, its values must be computed before the rooms are
 * evaluated. Placement runs as a step that is validated whole or cancelled whole.
 */
#include "ui/displays/models/RechercheLibre.h"

#include <algorithm>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/Sites.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The flags of a cell that make it taken (the availabilities of kinds 1 and 2).
constexpr std::uint32_t rlPrise = 0x60000000u;
// The period value of a course that runs every week and so needs both fortnight halves.
constexpr std::uint8_t rlHebdomadaire = 2;

// One lasting empty list, so that a reference can be returned for a place outside the grid.
const std::vector<std::uint32_t>& rlVide() {
  static const std::vector<std::uint32_t> vide;
  return vide;
}

}  // namespace

// What the walk reads of the existing course.
struct TRechercheSallesLibres::TCoursEvalue {
  TCoursRechercheLibre Cours;
  TMotSemaines Semaines = 0;  // its placeable weeks met with its potential weeks
  bool Place = false;
};

void TRechercheSallesLibres::ViderSallesLibres() {
  // The lists are emptied but the tables keep their size, so each place still answers, with no
  // room.
  for (auto& l : LibresA) l.clear();
  for (auto& l : LibresB) l.clear();
}

const std::vector<std::uint32_t>& TRechercheSallesLibres::SallesLibres(std::uint8_t table, std::uint32_t place) {
  // Only 2 selects the second half's table; another value reads the first. The reference returned
  // points into the tables, whose content the next search replaces.
  const auto& t = table == 2 ? LibresB : LibresA;
  return place < t.size() ? t[place] : rlVide();
}

bool TRechercheSallesLibres::RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) {
  const std::uint32_t n = Source.NombrePlaces();
  LibresA.assign(n, {});
  LibresB.assign(n, {});
  // A duration of 0 would test no step at all and make every room look free; it counts as 1.
  if (duree == 0) duree = 1;
  std::optional<TCoursEvalue> cours;
  if (EtatRecherche.RechercheSurCoursSelectionne) {
    if (const std::optional<TCoursRechercheLibre> c = Source.CoursCourant()) {
      TCoursEvalue e;
      e.Cours = *c;
      // Must come before the placeable weeks are asked for and before the rooms are evaluated,
      // since both read the values computed here.
      Source.CalculerValeursCours(c->Numero, 0);
      e.Semaines = Source.SemainesPlacables(c->Numero, Source.SemainesAffichees()) & c->Potentiel;
      // Both the first and last steps must lie in the grid. With 50 places, a course at 49 with a
      // duration of 2 would end at 50 and counts as not placed.
      e.Place = c->Place < n && c->Place + c->Duree - 1 < n;
      EtatRecherche.SiteCoursRecherche = c->Site;
      cours = e;
    }
  }
  // The setting is signed: 0 or a negative value becomes 0, which sets no minimum.
  const std::uint32_t minimum = EtatRecherche.CapaciteMinimaleRecherche > 0
                                    ? static_cast<std::uint32_t>(EtatRecherche.CapaciteMinimaleRecherche)
                                    : 0;
  for (const std::uint32_t salle : Source.Salles(EtatRecherche.ChoixSallesRecherche)) {
    const TSalleRechercheLibre s = Source.Salle(salle);
    // A room with a capacity of 0 is kept whatever the minimum. With a minimum of 30, a room for
    // 24 is left out and one with 0 stays.
    if (s.Effectif != 0 && s.Effectif < minimum) continue;
    EvaluerSalle(salle, duree, periode, cours ? &*cours : nullptr);
  }
  // Computed again with option 1 only after the last room, because the evaluation reads the values
  // of option 0.
  if (cours) Source.CalculerValeursCours(cours->Cours.Numero, 1);
  for (std::uint32_t i = 0; i < n; ++i)
    if (!LibresA[i].empty() || !LibresB[i].empty()) return true;
  return false;
}

void TRechercheSallesLibres::Ajouter(std::vector<std::uint32_t>& liste, std::uint32_t salle, std::int64_t fois,
                                     bool plusieurs) {
  // A room taking several courses is listed once for each use still free; a one-course room is
  // listed once even if its group has more left.
  if (!plusieurs) fois = 1;
  for (std::int64_t k = 0; k < fois; ++k) liste.push_back(salle);
}

void TRechercheSallesLibres::EvaluerSalle(std::uint32_t salle, std::uint32_t duree, std::uint8_t periode,
                                          const TCoursEvalue* cours) {
  const std::uint32_t f = Source.PasParJour(), n = Source.NombrePlaces();
  // Without steps in a day there is no grid to walk, and the modulo below would divide by 0.
  if (f == 0) return;
  const TSalleRechercheLibre s = Source.Salle(salle);
  const bool plusieurs = s.Simultane > 1;
  const TMotSemaines affichees = Source.SemainesAffichees();
  const TMotSemaines semaines = cours != nullptr ? cours->Semaines : affichees;
  // The capacity holder: the room's group for a one-course room, the room itself otherwise.
  const std::uint32_t porteur = plusieurs ? salle : s.Groupe;
  // The capacity starts at 1 and stays so for a room without a holder. Otherwise it is the number
  // of simultaneous uses of the holder, at least 1.
  std::int64_t e = 1;
  if (porteur != 0) e = std::max<std::uint32_t>(Source.Salle(porteur).Simultane, 1);
  std::int64_t u = 0;
  if (cours != nullptr) {
    // A one-course room the course already uses in those weeks is no choice to offer. A room
    // taking several is kept, as it may still have room for more.
    if (!plusieurs && Source.SalleDansCours(cours->Cours.Numero, salle, cours->Semaines)) return;
    // Replaces the room values left by the previous room; the start tests in the walk below read
    // them.
    Source.CalculerValeursSalle(cours->Cours.Numero, salle, cours->Semaines);
    if (porteur != 0) u = Source.UtilisationsDansCours(cours->Cours.Numero, porteur, cours->Cours.Potentiel);
  }
  // Each occupancy built once: a room taking several courses is its own holder.
  const std::unique_ptr<TZoKAnnuel> occupation = Source.Occupation(salle, semaines);
  // A separate occupancy is built only when the holder is another record than the room, that is
  // for a one-course room in a group.
  const std::unique_ptr<TZoKAnnuel> groupe =
      porteur != 0 && porteur != salle ? Source.Occupation(porteur, semaines) : nullptr;
  const TZoKAnnuel* capacite = porteur == 0 ? nullptr : porteur == salle ? occupation.get() : groupe.get();
  const TMotSemaines quinzaine1 = Source.SemainesQuinzaine(1), quinzaine2 = Source.SemainesQuinzaine(2);
  // The course's own use of the holder counts at its current places, in the halves it runs in.
  const auto capaciteDemi = [&](std::uint32_t i, int demi) {
    if (cours == nullptr) return e;
    const TCoursRechercheLibre& c = cours->Cours;
    // A course of period 1 does not run in the first half, nor one of period 0 in the second.
    const bool exclu = (c.Periode == 1 && demi == 1) || (c.Periode == 0 && demi == 2);
    // Two ranges with both ends included. A course on places 10 and 11 meets a start at 9 with a
    // duration of 2, but not a start at 12.
    const bool recouvre = i <= c.Place + c.Duree - 1 && c.Place <= i + duree - 1;
    // Where the course already stands, the occupancy read includes its u uses, so they are not
    // taken off twice. With e = 3 and u = 1, an occupancy of 2 there leaves 3 - 2 = 1; elsewhere
    // an occupancy of 1 leaves 3 - 1 - 1 = 1.
    return cours->Place && !exclu && recouvre ? e : e - u;
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    // The duration must fit in one day. With 10 steps a day and a duration of 3, a start at step 7
    // ends the day exactly and a start at 8 is skipped.
    if (i % f + duree > f) continue;
    // Indexed directly by half, 1 or 2; index 0 is a filler that is not listed.
    bool ok[3] = {false, true, true};
    std::int64_t libre[3] = {0, e, e}, utilise[3] = {0, 0, 0};
    // The walk covers each step of the duration in each displayed week and stops as soon as both
    // halves are refused.
    for (std::uint32_t j = i; j < i + duree && (ok[1] || ok[2]); ++j) {
      for (std::int32_t k = 1; k <= 52 && (ok[1] || ok[2]); ++k) {
        if (!MotContient(affichees, k)) continue;
        const int demi = MotContient(quinzaine1, k) ? 1 : MotContient(quinzaine2, k) ? 2 : 0;
        // A week in neither half decides nothing, and a half already refused needs no more
        // reading.
        if (demi == 0 || !ok[demi]) continue;
        // These values judge a start, not each step covered, so they are read at the first step
        // alone. They exist only for a search on a course.
        if (cours != nullptr && j == i &&
            (!Source.PlaceAutoriseeCours(i, k) || !Source.PlaceAutoriseeSalle(i, k))) {
          ok[demi] = false;
          continue;
        }
        std::uint32_t valeur = 0, indicateurs = 0;
        DecomposerCaseSemaineSimple(occupation->LireCase(k, j), valeur, indicateurs);
        // For a one-course room a single course or a taken flag in one week is enough to refuse
        // the whole half.
        if (s.Simultane == 1 && (valeur != 0 || (indicateurs & rlPrise) != 0)) {
          ok[demi] = false;
          continue;
        }
        if (capacite) {
          DecomposerCaseSemaineSimple(capacite->LireCase(k, j), valeur, indicateurs);
          // The busiest cell met so far decides. With a capacity of 3 and cells of 1, 2 and 0, the
          // most used is 2 and one use is left.
          utilise[demi] = std::max<std::int64_t>(utilise[demi], valeur);
          libre[demi] = std::min(libre[demi], capaciteDemi(i, demi) - utilise[demi]);
          // The holder's own unavailability refuses the half too, even if its count leaves uses
          // free.
          if ((indicateurs & rlPrise) != 0 || libre[demi] <= 0) ok[demi] = false;
        }
      }
    }
    // A course of every week needs the room in both halves: it is listed in the first with
    // what both leave.
    if (periode == rlHebdomadaire) {
      // The smaller of the two halves counts: 2 free in the first and 1 in the second list the
      // room once.
      if (ok[1] && ok[2] && libre[1] > 0) Ajouter(LibresA[i], salle, std::min(libre[1], libre[2]), plusieurs);
      continue;
    }
    // For another period each half is judged alone, so the same room can be in both tables.
    if (ok[1] && libre[1] > 0) Ajouter(LibresA[i], salle, libre[1], plusieurs);
    if (ok[2] && libre[2] > 0) Ajouter(LibresB[i], salle, libre[2], plusieurs);
  }
}

std::uint32_t TRechercheSallesLibres::CreerCoursSurSalles(std::uint32_t matiere, std::uint32_t duree,
                                                          std::uint8_t periode, std::uint32_t calendrier,
                                                          const std::vector<std::uint32_t>& salles,
                                                          const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t cours = Source.CreerCours(matiere, duree, periode, calendrier, salles, semaines);
  // Rooms are marked only when a course was created; 0 means it was not.
  if (cours != 0)
    for (const std::uint32_t s : salles) Source.MarquerSalle(s);
  return cours;
}

bool TRechercheSallesLibres::PlacerCoursSurSalles(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                                  const TypeDomaineHebdomadaire& semaines, std::uint8_t verrou,
                                                  const std::vector<std::uint32_t>& salles) {
  // Announced before the step begins, and announced again with true on each way out, including the
  // exception's.
  Source.SignalerModification(cours, false);
  bool succes = false;
  Source.DebuterEtape();
  try {
    // The order matters: rooms are assigned only once the placement is accepted, and an empty list
    // leaves out that order without failing.
    succes = Source.PlacerCours(cours, place, periode, semaines) &&
             (salles.empty() || Source.AffecterSalles(cours, salles, semaines));
    // The lock order is passed only when the lock differs, after the placement and the rooms.
    if (succes && Source.Verrou(cours) != verrou) Source.Verrouiller(cours, verrou);
    if (succes)
      Source.ValiderEtape();
    else
      Source.AnnulerEtape();
  } catch (...) {
    // An exception cancels the step and closes the announcement before going on to the caller, so
    // neither is left open.
    Source.AnnulerEtape();
    Source.SignalerModification(cours, true);
    throw;
  }
  Source.SignalerModification(cours, true);
  // The selection is emptied even after a refusal; only a success then selects the course and
  // marks its rooms.
  Source.ViderSelectionCours();
  if (succes) {
    Source.SelectionnerCours(cours);
    for (const std::uint32_t s : salles) Source.MarquerSalle(s);
    Source.MettreAJourServices(cours);
  }
  return succes;
}

// ---- The source over an open base.

struct TSourceRechercheLibreBase::TEtape {
  explicit TEtape(TNetBaseZoK* base) : Base(base), ModifieeAvant(base->GetModifiee()),
                                       Transaction(base->DebuterTransaction(false)) {}
  TNetBaseZoK* Base;
  // Members are initialised in their order of declaration, so this one is read before the
  // transaction starts and tells the base's state before the step.
  bool ModifieeAvant;
  TTransactionGardee Transaction;
  std::vector<std::uint32_t> Cours;  // the courses announced inside the step
};

TSourceRechercheLibreBase::TSourceRechercheLibreBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase) {}

// Defined here, where the step's type is complete, because destroying the pointer that owns it
// needs that.
TSourceRechercheLibreBase::~TSourceRechercheLibreBase() = default;

// Base and engine are looked up by number at each use and not kept, so each method tests for null
// what it is given.
TNetBase* TSourceRechercheLibreBase::Base() const { return NetBaseDeNumero(Contexte, Numero); }

TContexteEvaluation* TSourceRechercheLibreBase::Moteur() const { return ContexteEvaluation(Contexte, Numero); }

std::uint32_t TSourceRechercheLibreBase::PasParJour() { return GrilleDeNumero(Contexte, Numero).PasParJour; }

std::uint32_t TSourceRechercheLibreBase::NombrePlaces() {
  const TGrilleSemaine g = GrilleDeNumero(Contexte, Numero);
  // Steps per day times days: 10 steps over 5 days give places 0 to 49.
  return g.PasParJour * g.NombreJours;
}

TMotSemaines TSourceRechercheLibreBase::SemainesAffichees() {
  // Masked so that no bit outside the year's weeks reaches the search.
  return MotDe(DomaineAffiche(Contexte, Numero).Domaine) & MotAnnee;
}

TMotSemaines TSourceRechercheLibreBase::SemainesQuinzaine(std::uint8_t moitie) {
  return MotDe(DomaineFrequence(GrilleDeNumero(Contexte, Numero), moitie == 2 ? 2 : 1));
}

std::vector<std::uint32_t> TSourceRechercheLibreBase::Salles(std::uint8_t portee) {
  TNetBase* base = Base();
  std::vector<std::uint32_t> salles;
  if (base == nullptr) return salles;
  if (portee == 0) {
    // Scope 0 asks the installed function for the selected rooms; if none is installed the list is
    // empty.
    if (SallesSelectionnees) salles = SallesSelectionnees();
    return salles;
  }
  const std::uint32_t vide = TAccesSalles::NumeroVide(base);
  TAccesSalles::PourChaque(base, 3, [&](std::uint32_t s) {
    // The record for "no room" is left out. Scope 1 keeps only the extracted rooms, and a higher
    // scope keeps them all.
    if (s != vide && (portee != 1 || TAccesSalles::EstExtraite(base, s, ExtractionParGroupes))) salles.push_back(s);
    return false;
  });
  return salles;
}

TSalleRechercheLibre TSourceRechercheLibreBase::Salle(std::uint32_t salle) {
  TSalleRechercheLibre s;
  TNetBase* base = Base();
  if (base == nullptr) return s;
  s.Effectif = TAccesSalles::GetCapacite(base, salle);
  // A stored count of 0 is read as 1, so it means a one-course room to the search.
  s.Simultane = std::max<std::uint32_t>(TAccesSalles::GetNombreDOccurences(base, salle), 1);
  s.Groupe = TRelationSalles::GroupeDeSalle(base, salle);
  return s;
}

std::unique_ptr<TZoKAnnuel> TSourceRechercheLibreBase::Occupation(std::uint32_t salle, TMotSemaines semaines) {
  TContexteEvaluation* moteur = Moteur();
  const std::uint32_t n = NombrePlaces();
  TNetBase* base = Base();
  // With neither engine nor base, an occupancy of the right size is still returned, not filled, so
  // callers need not test for null.
  if (moteur == nullptr && base == nullptr) return std::make_unique<TZoKAnnuel>(n);
  // Without the base's engine, the base read directly.
  if (moteur == nullptr && (!SourcePropre || BaseSource != base)) {
    // Kept from one room to the next, and made again when the base is another one, since it reads
    // the base it was built on.
    SourcePropre = std::make_unique<TSourceCoursBase>(base);
    BaseSource = base;
  }
  ISourceCours& source = moteur != nullptr ? moteur->Source() : *SourcePropre;
  // The cast gives null when the source does not provide availabilities.
  auto annuel = std::make_unique<TZoKAnnuelRessource>(source, false, n, dynamic_cast<ISourceDisponibilites*>(&source));
  const bool plusieurs = Salle(salle).Simultane > 1;
  // Set before the filling, so that a room taking several courses gets counts that can be compared
  // with its capacity.
  if (plusieurs) annuel->CompterToujours(true);
  // A room group counts the courses of its rooms.
  annuel->Remplir(GenreMoteurSalle, salle, plusieurs, semaines, 0, false);
  return annuel;
}

std::optional<TCoursRechercheLibre> TSourceRechercheLibreBase::CoursCourant() {
  TNetBase* base = Base();
  if (base == nullptr) return std::nullopt;
  const std::uint32_t numero = TCours::Courant(base);
  TypeCours a;
  // No current course, or one that cannot be read, gives no course at all, and the search then
  // runs as for a new one.
  if (numero == 0 || !TCours::Lire(base, numero, a)) return std::nullopt;
  TCoursRechercheLibre c;
  c.Numero = numero;
  c.Place = a.Place;
  // At least 1, so that the last step, place + duration - 1, never falls before the first.
  c.Duree = std::max<std::uint32_t>(a.Duree, 1);
  c.Periode = a.Periode;
  c.Potentiel = MotDe(a.DomainePotentiel);
  c.Site = TSite::SiteDuCours(base, numero, TypeDomaineHebdomadaire::AnneeEntiere());
  return c;
}

void TSourceRechercheLibreBase::CalculerValeursCours(std::uint32_t cours, std::uint8_t option) {
  TContexteEvaluation* moteur = Moteur();
  TNetBase* base = Base();
  // Without an engine the values stay unset, and the methods that read them then set no
  // restriction.
  if (moteur == nullptr || base == nullptr) return;
  const TDimensionsGrille& dimensions = moteur->Parametres().Dimensions;
  // Created at the first use, then refilled by each call, so it holds the values of the last
  // course computed.
  if (!ValeursCours) ValeursCours = std::make_unique<TValeursPlaces>(moteur->Etat(), dimensions);
  moteur->JeuAnnuel().RemplirValeursPlaces(cours, MotDe(TCours::GetSemainesDeLAnnee(base, cours)), option, false,
                                           TypeDiagnostics{}, *ValeursCours);
}

TMotSemaines TSourceRechercheLibreBase::SemainesPlacables(std::uint32_t, TMotSemaines semaines) {
  if (!ValeursCours) return semaines;
  // The weeks in which some start of the week is allowed.
  TMotSemaines placables = 0;
  // A week is kept as soon as one place allows it. For weeks 1 to 3, a place forbidding all three
  // and another forbidding 2 and 3 give week 1.
  for (std::uint32_t p = 0; p < ValeursCours->NombrePlaces(); ++p) placables |= semaines & ~ValeursCours->SemainesInterdites(p);
  return placables;
}

bool TSourceRechercheLibreBase::PlaceAutoriseeCours(std::uint32_t place, std::int32_t semaine) {
  // A missing table or a place beyond it counts as allowed; the refusal must come from a value
  // actually computed.
  return !ValeursCours || place >= ValeursCours->NombrePlaces() || ValeursCours->EstLibre(semaine, place);
}

void TSourceRechercheLibreBase::CalculerValeursSalle(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) {
  TContexteEvaluation* moteur = Moteur();
  if (moteur == nullptr) return;
  // One table serves all the rooms in turn, so it must be refilled for a room before its places
  // are asked for.
  if (!ValeursSalle) ValeursSalle = std::make_unique<TValeursPlaces>(moteur->Etat(), moteur->Parametres().Dimensions);
  moteur->JeuAnnuel().RemplirValeursPlacesRemplacement(cours, GenreMoteurSalle, salle, *ValeursSalle, semaines, 0, 0,
                                                       false);
}

bool TSourceRechercheLibreBase::PlaceAutoriseeSalle(std::uint32_t place, std::int32_t semaine) {
  return !ValeursSalle || place >= ValeursSalle->NombrePlaces() || ValeursSalle->EstLibre(semaine, place);
}

bool TSourceRechercheLibreBase::SalleDansCours(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines) {
  return UtilisationsDansCours(cours, salle, semaines) != 0;
}

std::uint32_t TSourceRechercheLibreBase::UtilisationsDansCours(std::uint32_t cours, std::uint32_t salle,
                                                               TMotSemaines semaines) {
  TNetBase* base = Base();
  return base != nullptr
             ? TRelationCoursRessource::CompterRessourceDansCours(base, cours, GenreSalle, salle, false, DomaineDe(semaines))
             : 0;
}

std::uint32_t TSourceRechercheLibreBase::CreerCours(std::uint32_t matiere, std::uint32_t duree, std::uint8_t periode,
                                                    std::uint32_t calendrier, const std::vector<std::uint32_t>& salles,
                                                    const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero);
  if (edt == nullptr) return 0;
  return CreerUnCoursSimple(*edt, 1, periode, semaines, duree, matiere, calendrier, GenreSalle, salles);
}

bool TSourceRechercheLibreBase::PlacerCours(std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                                            const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero);
  if (edt == nullptr) return false;
  // Noted before the order is passed, so that a cancelled step announces the course again even if
  // its placement was refused.
  if (Etape) Etape->Cours.push_back(cours);
  // The namespace is needed: inside the class, the plain name finds this method and hides the free
  // function.
  return !TEmploiDuTemps::EstRefuse(brevanor::PlacerCours(*edt, cours, place, periode, semaines, 0, 16));
}

bool TSourceRechercheLibreBase::AffecterSalles(std::uint32_t cours, const std::vector<std::uint32_t>& salles,
                                               const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero);
  if (edt == nullptr) return false;
  return ModifierRessourcesUnCours(*edt, cours, GenreSalle, {}, salles, semaines) == 0;
}

std::uint8_t TSourceRechercheLibreBase::Verrou(std::uint32_t cours) {
  TNetBase* base = Base();
  TypeCours a;
  // Without a base or a readable course the lock is answered as 0.
  return base != nullptr && TCours::Lire(base, cours, a) ? VerrouDeLEtat(a.Etat) : 0;
}

void TSourceRechercheLibreBase::Verrouiller(std::uint32_t cours, std::uint8_t verrou) {
  if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero)) (void)VerrouillerUnCours(*edt, cours, verrou);
}

void TSourceRechercheLibreBase::DebuterEtape() {
  // A step still held is dropped before a new transaction starts. If the base is not of the
  // expected type no step is held, and validating or cancelling then does nothing.
  Etape.reset();
  if (auto* base = dynamic_cast<TNetBaseZoK*>(Base())) Etape = std::make_unique<TEtape>(base);
}

void TSourceRechercheLibreBase::ValiderEtape() {
  if (!Etape) return;
  // A journal that could not be written leaves the change in memory and the base modified.
  if (TErreur* e = Etape->Transaction.Valider()) Liberer(e);
  Etape.reset();
}

void TSourceRechercheLibreBase::AnnulerEtape() {
  if (!Etape) return;
  // Undone first, so that those notified below read the courses in their restored state.
  Etape->Transaction.Annuler();
  // The session is closed only if the base went from unmodified to modified during the step; with
  // earlier changes pending it stays open.
  if (!Etape->ModifieeAvant && Etape->Base->GetModifiee()) Etape->Base->Session()->Fermer();
  // The courses announced as changed are back as they were: announced again.
  if (TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero); edt != nullptr && !Etape->Cours.empty())
    edt->NotifierApres(Etape->Cours, ES_ApresModification);
  // Released last, because the notification above still reads the step's list of courses.
  Etape.reset();
}

}  // namespace brevanor
