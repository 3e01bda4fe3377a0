/*
 * Runs a step-by-step search for a place for one course, where each placement may displace other
 * courses that must then be placed in turn. Demarrer finds the places for the first course; Placer
 * applies one inside its own transaction, records the displaced courses in the trail and prepares
 * the next step. Etape indexes the trail record being placed, while a stack of transactions with
 * the course sets saved before each step lets Retour undo one step. Valider keeps the stacked
 * steps; destroying the object without it rolls them back. The remaining functions turn this state
 * into the window's texts, buttons and pictures.
 */
#include "ui/grid/models/TrouverSolution.h"

#include <algorithm>
#include <utility>

#include "core/services/Resultat.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/StrategiesPlacement.h"
#include "kernel/Traduire.h"
#include "model/courses/DureeCours.h"
#include "model/courses/Effectifs.h"
#include "model/orders/Genres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The vector must already be sorted, as the search for the position is binary; a course already
// present is not added again.
void trouverInclure(std::vector<std::uint32_t>& v, std::uint32_t c) {
  const auto it = std::lower_bound(v.begin(), v.end(), c);
  if (it == v.end() || *it != c) v.insert(it, c);
}

void trouverExclure(std::vector<std::uint32_t>& v, std::uint32_t c) {
  const auto it = std::lower_bound(v.begin(), v.end(), c);
  if (it != v.end() && *it == c) v.erase(it);
}

// The publication of the base's "API" topics suspended for a scope.
class TSuspensionPublication {
 public:
  // Base stays set only when the suspension really took place. A base of another kind, or one
  // without a publisher, leaves it null, so the destructor does not resume what was never
  // suspended.
  explicit TSuspensionPublication(TNetBase* base) : Base(dynamic_cast<TNetBaseZoK*>(base)) {
    if (Base != nullptr && Base->Publisher() != nullptr) Base->Publisher()->SuspendreAPI();
    else Base = nullptr;
  }
  ~TSuspensionPublication() {
    if (Base != nullptr && Base->Publisher() != nullptr) Base->Publisher()->ReprendreAPI();
  }
  TSuspensionPublication(const TSuspensionPublication&) = delete;
  TSuspensionPublication& operator=(const TSuspensionPublication&) = delete;

 private:
  TNetBaseZoK* Base;
};

}  // namespace

// ---- The trail ------------------------------------------------------------------------------

TypeEnregistrementTrace* TTraceSolution::Enregistrement(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(Enregistrements.size())) return nullptr;
  return &Enregistrements[static_cast<std::size_t>(index)];
}

// The cast only shares the bounds check; the other overload changes nothing in the trail.
const TypeEnregistrementTrace* TTraceSolution::Enregistrement(std::int64_t index) const {
  return const_cast<TTraceSolution*>(this)->Enregistrement(index);
}

// Record 0 belongs to the starting course and has origin -1, as no step displaced it. The other
// records are freed, so a new start has the whole rest of the trail for displaced courses.
void TTraceSolution::Initialiser(std::uint32_t cours, const TypeCours& copie, TypeSolutionsPasAPas solutions) {
  for (std::size_t i = 1; i < Enregistrements.size(); ++i) Liberer(i);
  TypeEnregistrementTrace& e = Enregistrements[0];
  e.EtapeOrigine = -1;
  e.Cours = cours;
  e.CopieCours = copie;
  e.Solutions = std::move(solutions);
}

// Counting starts at 1 because record 0 is never available for a displaced course.
std::size_t TTraceSolution::NombreLibres() const {
  std::size_t n = 0;
  for (std::size_t i = 1; i < Enregistrements.size(); ++i) n += Enregistrements[i].Libre() ? 1 : 0;
  return n;
}

// Takes the lowest free record, so displaced courses queue in the order they are met. If step 0
// displaces two courses they get records 1 and 2, and are placed at steps 1 and 2; one displaced
// at step 1 gets record 3. The places are left empty until PreparerEtape searches them. No value
// means the trail is full.
std::optional<std::size_t> TTraceSolution::Entrer(std::int32_t etape, std::uint32_t cours, const TypeCours& copie) {
  for (std::size_t i = 1; i < Enregistrements.size(); ++i) {
    TypeEnregistrementTrace& e = Enregistrements[i];
    if (!e.Libre()) continue;
    e.EtapeOrigine = etape;
    e.Cours = cours;
    e.CopieCours = copie;
    e.Solutions.clear();
    return i;
  }
  return std::nullopt;
}

void TTraceSolution::Liberer(std::size_t index) {
  if (index >= Enregistrements.size()) return;
  Enregistrements[index] = TypeEnregistrementTrace{};
}

// Frees the records entered by the step just before `etape`: with 2, those of origin 1. The loop
// ends at index 1, so the starting course keeps its record.
void TTraceSolution::LibererEntresAvant(std::int32_t etape) {
  for (std::size_t i = Enregistrements.size() - 1; i >= 1; --i)
    if (!Enregistrements[i].Libre() && Enregistrements[i].EtapeOrigine + 1 == etape) Liberer(i);
}

std::vector<std::uint32_t> TTraceSolution::Cours() const {
  std::vector<std::uint32_t> cours;
  for (const TypeEnregistrementTrace& e : Enregistrements)
    if (!e.Libre()) cours.push_back(static_cast<std::uint32_t>(e.Cours));
  return cours;
}

// ---- The places offered ---------------------------------------------------------------------

std::vector<std::uint32_t> GenantsSolution(const TypeSolutionPasAPas& solution, std::uint32_t cours) {
  // The solution's list may contain the placed course itself, which needs no new record and is
  // left out.
  std::vector<std::uint32_t> genants;
  for (std::uint32_t c : solution.CoursDeplaces)
    if (c != cours) genants.push_back(c);
  return genants;
}

TypeSolutionsPasAPas SolutionsOffertes(const TypeSolutionsPasAPas& solutions, std::uint32_t cours,
                                       std::uint8_t periodeCours, std::size_t recordsLibres) {
  // A course of period PS_SemaineQ can take a place in either fortnight; any other course needs a
  // place of exactly its own period.
  const auto deLaPeriode = [periodeCours](std::uint8_t periode) {
    return periodeCours == PS_SemaineQ ? periode == PS_SemaineA || periode == PS_SemaineB : periode == periodeCours;
  };
  TypeSolutionsPasAPas offertes;
  // Each displaced course will need a trail record, so with two free records a place displacing
  // three courses is not offered.
  for (const TypeSolutionPasAPas& s : solutions)
    if (deLaPeriode(s.Periode) && GenantsSolution(s, cours).size() <= recordsLibres) offertes.push_back(s);
  return offertes;
}

// The clicked side decides the period except for a PS_SemaineAB course. For a course tied to one
// fortnight, a click on the other side gives a period SolutionA will not find among the places
// offered.
std::uint8_t PeriodeDuClic(std::uint8_t periodeCours, bool moitieDroite) {
  if (periodeCours == PS_SemaineAB) return PS_SemaineAB;
  return moitieDroite ? PS_SemaineB : PS_SemaineA;
}

// Place and period must both match. The index holds only for the list passed in, which must be the
// current step's list if it goes to Placer.
std::optional<std::size_t> SolutionA(const TypeSolutionsPasAPas& solutions, std::int32_t place, std::uint8_t periode) {
  for (std::size_t i = 0; i < solutions.size(); ++i)
    if (solutions[i].Place == place && solutions[i].Periode == periode) return i;
  return std::nullopt;
}

std::vector<TZoneCaseSolution> ZonesCaseSolution(const TypeSolutionsPasAPas& solutions, std::uint32_t cours,
                                                 std::int32_t place) {
  std::vector<TZoneCaseSolution> zones;
  for (const TypeSolutionPasAPas& s : solutions)
    if (s.Place == place) zones.push_back({std::min<std::uint8_t>(s.Periode, 2), GenantsSolution(s, cours).empty()});
  return zones;
}

// ---- The run of the steps -------------------------------------------------------------------

TPasAPasSolution::TPasAPasSolution(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IProgrammeTrouverSolution& programme)
    : Contexte(contexte), Numero(numeroBase), Programme(programme) {}

// After Valider the stack is empty and nothing is undone here. Leaving without it cancels the
// applied steps, newest first, because each later transaction was opened on top of the earlier
// one.
TPasAPasSolution::~TPasAPasSolution() {
  // From the last to the first: the base as it was before the first step.
  while (!Transactions.empty()) {
    Transactions.back().Transaction->Annuler();
    Transactions.pop_back();
  }
}

TNetBase* TPasAPasSolution::Base() const { return Contexte.BaseExistante(Numero); }

// Searches the places of one course given the courses already moved and those still waiting. A
// missing base or course, or a search that reports failure, gives an empty list.
TypeSolutionsPasAPas TPasAPasSolution::ChercherSolutions(std::uint32_t cours, const std::vector<std::uint32_t>& deplaces,
                                                         const std::vector<std::uint32_t>& deposes) {
  TNetBase* base = Base();
  if (base == nullptr || !TCours::Existe(base, cours)) return {};
  std::vector<std::uint32_t> aPlacer = deposes;
  // The course being placed is itself among those taken off the grid, so it is removed from the
  // list of courses still to place after it.
  trouverExclure(aPlacer, cours);
  TypeSolutionsPasAPas solutions;
  {
    // The scope ends with the search, so publication resumes before the results are filtered, also
    // when the search throws.
    TSuspensionPublication suspension(base);
    if (!StrategiesPlacement(Contexte, Numero)
             .ChercherSolutionsPasAPas(cours, MotDe(TCours::GetSemainesDeLAnnee(base, cours)), NombreCoups, solutions,
                                       aPlacer, deplaces))
      solutions.clear();
  }
  // The filter uses the free records as they are now, so later steps may be offered fewer places
  // than the first.
  return SolutionsOffertes(solutions, cours, TCours::GetPeriode(base, cours), Trace.NombreLibres());
}

// False means that the course could not be read or has no place to offer. The transaction stack is
// not touched, so a start expects that no step is still applied.
bool TPasAPasSolution::Demarrer(std::uint32_t cours, std::int32_t nombreCoups) {
  TNetBase* base = Base();
  TypeCours copie;
  if (base == nullptr || !TCours::Lire(base, cours, copie)) return false;
  // Each step reads the trail record of its own number and record 0 is the start, hence the limit
  // of one less than the trail's size. A request for 0 moves becomes 1.
  NombreCoups = std::clamp<std::int32_t>(nombreCoups, 1, static_cast<std::int32_t>(TailleTraceSolution) - 1);
  Etape = 0;
  CoursDeplaces.clear();
  CoursDeposes.clear();
  EtapeSuivante = true;
  // The trail is reset before the search because ChercherSolutions counts its free records; the
  // places found are stored in record 0 afterwards.
  Trace.Initialiser(cours, copie, {});
  TypeSolutionsPasAPas solutions;
  Programme.Patienter("FicTrouvTraitementEnCours", [&] { solutions = ChercherSolutions(cours, {}, {}); });
  Trace.Enregistrement(0)->Solutions = std::move(solutions);
  return !SolutionsEtape().empty();
}

// 0 means that the current step has no course, for instance once the last displaced course has
// been placed.
std::uint32_t TPasAPasSolution::CoursEtape() const {
  const TypeEnregistrementTrace* e = Trace.Enregistrement(Etape);
  return e != nullptr && !e->Libre() ? static_cast<std::uint32_t>(e->Cours) : 0;
}

const TypeSolutionsPasAPas& TPasAPasSolution::SolutionsEtape() const {
  // The method returns a reference, so the empty case needs a list that outlives the call.
  static const TypeSolutionsPasAPas aucune;
  const TypeEnregistrementTrace* e = Trace.Enregistrement(Etape);
  return e != nullptr && !e->Libre() ? e->Solutions : aucune;
}

// Must be called before Etape advances, since the records to free are found from it. The message
// stays in DernierRefus besides being shown.
TIssueEtape TPasAPasSolution::Refuser(const std::string& texte) {
  // The step's transaction is the last one stacked: rolled back at once with its sets and
  // its trail records.
  if (!Transactions.empty()) {
    TEtapeAppliquee e = std::move(Transactions.back());
    Transactions.pop_back();
    e.Transaction->Annuler();
    CoursDeplaces = std::move(e.Deplaces);
    CoursDeposes = std::move(e.Deposes);
  }
  // Etape + 1 selects the records whose origin is Etape, which are those the refused step entered.
  Trace.LibererEntresAvant(Etape + 1);
  DernierRefus = TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + texte;
  Programme.SignalerRefus(DernierRefus);
  return TIssueEtape::Refusee;
}

// Impossible means nothing was touched: no base or timetable, a step that cannot continue, no
// course, a bad index or too few free records. Refusee means the step was begun and rolled back,
// so another place can be tried from the same state.
TIssueEtape TPasAPasSolution::Placer(std::size_t indice, bool reinitialiserFamille) {
  TNetBase* base = Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* edt = base != nullptr ? TEmploiDuTemps::Instance(Contexte, Numero) : nullptr;
  const TypeSolutionsPasAPas& solutions = SolutionsEtape();
  const std::uint32_t cours = CoursEtape();
  if (zok == nullptr || edt == nullptr || !EtapeSuivante || cours == 0 || indice >= solutions.size())
    return TIssueEtape::Impossible;
  // Copied because `solutions` refers into the trail, which the step goes on to change.
  const TypeSolutionPasAPas solution = solutions[indice];
  const std::vector<std::uint32_t> genants = GenantsSolution(solution, cours);
  if (genants.size() > Trace.NombreLibres()) return TIssueEtape::Impossible;
  if (reinitialiserFamille) EffacerDrapeauxDeplacementCours(base);

  TIssueEtape issue = TIssueEtape::Appliquee;
  const std::size_t empilees = Transactions.size();
  const std::int32_t etape = Etape;
  // An exception passing rolls the step back whole before it goes on.
  const auto annulerEtape = [&] {
    // A refusal has already removed its transaction, so a stack no higher than before means there
    // is nothing left to undo. Without this test the previous step would be rolled back too.
    if (Transactions.size() <= empilees) return;
    TEtapeAppliquee e = std::move(Transactions.back());
    Transactions.pop_back();
    e.Transaction->Annuler();
    CoursDeplaces = std::move(e.Deplaces);
    CoursDeposes = std::move(e.Deposes);
    // The exception may come from PreparerEtape, after Etape advanced, so the saved number is put
    // back before the records are freed.
    Etape = etape;
    Trace.LibererEntresAvant(etape + 1);
  };
  try {
    Programme.Patienter("FicTrouvTraitementEnCours", [&] { AppliquerEtape(solution, genants, cours, issue); });
  } catch (...) {
    annulerEtape();
    throw;
  }
  // Once the run is complete, further calls give Impossible until Retour or Valider sets the flag
  // again.
  if (issue == TIssueEtape::Appliquee) EtapeSuivante = !Complete();
  return issue;
}

// Applies one step in a fixed order: open the transaction, record the displaced courses, take them
// off the grid, place the course, restore its lock, then move to the next step. Any failure goes
// through Refuser and leaves Etape unchanged.
void TPasAPasSolution::AppliquerEtape(const TypeSolutionPasAPas& solution, const std::vector<std::uint32_t>& genants,
                                      std::uint32_t cours, TIssueEtape& issue) {
  TNetBase* base = Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, Numero);
  // The two sets are saved with the transaction before they change, because cancelling a
  // transaction restores the base but not these members.
  Transactions.push_back({zok->DebuterTransaction(false), CoursDeplaces, CoursDeposes});
  // Every displaced course is read into the trail before the first is taken off the grid, so its
  // copy keeps the state it had while placed. That state decides its lock when its own step comes.
  for (std::uint32_t g : genants) {
    TypeCours copie;
    if (!TCours::Lire(base, g, copie) || !Trace.Entrer(Etape, g, copie)) {
      issue = Refuser(TraduireOuCle("FicTrouvCoursADeplacerIntrouvable"));
      return;
    }
    if (copie.EstExtrait == 0) MarquerDureesCoursARecalculer(base);
  }
  const TypeEnregistrementTrace* enregistrement = Trace.Enregistrement(Etape);
  const std::uint8_t etatCopie = enregistrement->CopieCours.Etat;
  // A copied state outside EC_Impose to EC_Pose counts as EC_Pose. Only EC_ToujoursPose leads to a
  // lock after the placement.
  const std::uint8_t verrou = etatCopie >= EC_Impose && etatCopie <= EC_Pose ? etatCopie : EC_Pose;
  for (std::uint32_t g : genants) {
    // Taking one course off may make another disappear, so existence is checked again; a missing
    // course does not join those left to place.
    if (!TCours::Existe(base, g)) continue;
    if (DeposerUnCours(*edt, g, TCours::GetSemainesDeLAnnee(base, g), 1) != 0) {
      issue = Refuser(TraduireOuCle("FicTrouvDepositionRefusee"));
      return;
    }
    trouverInclure(CoursDeposes, g);
  }
  const TypeRefusPlacement refus =
      PlacerCours(*edt, cours, static_cast<std::uint32_t>(solution.Place), solution.Periode,
                  TCours::GetSemainesDeLAnnee(base, cours), 0, 2);
  if (TEmploiDuTemps::EstRefuse(refus)) {
    issue = Refuser(TraduireOuCle("FicTrouvPlacementRefuse"));
    return;
  }
  // A lock that cannot be restored refuses the whole step, and the placement just made is rolled
  // back with it.
  if (verrou == EC_ToujoursPose && VerrouillerUnCours(*edt, cours, 2) != 0) {
    issue = Refuser(TraduireOuCle("FicTrouvPlacementRefuse"));
    return;
  }
  // If course 10 displaces course 12, step 0 ends with 10 in CoursDeplaces and 12 in CoursDeposes.
  // Placing 12 at step 1 gives 10 and 12 in the first set and leaves the second empty, so no
  // further search is made.
  trouverExclure(CoursDeposes, cours);
  trouverInclure(CoursDeplaces, cours);
  ++Etape;
  if (!CoursDeposes.empty()) PreparerEtape();
}

// Relies on Entrer filling the trail in order, so that the record numbered Etape is the next
// course waiting. A free record leaves nothing to search.
void TPasAPasSolution::PreparerEtape() {
  TypeEnregistrementTrace* e = Trace.Enregistrement(Etape);
  if (e == nullptr || e->Libre()) return;
  e->Solutions = ChercherSolutions(static_cast<std::uint32_t>(e->Cours), CoursDeplaces, CoursDeposes);
}

// Undoes the last applied step. False means that there is no step to undo or that exclusive mode
// was not granted, and the state is then unchanged.
bool TPasAPasSolution::Retour() {
  if (Etape <= 0 || Transactions.empty()) return false;
  if (!Programme.DemanderModeExclusif({})) return false;
  Programme.SuspendreTachesAutomatiques(true);
  // Tied to the scope, so automatic tasks resume even when the cancellation throws.
  const TALaSortie reprendre([this] { Programme.SuspendreTachesAutomatiques(false); });
  Programme.Patienter("FicTrouvAnnulationEnCours", [&] {
    // Runs before Etape goes down: from step 2 it frees the records of origin 1, entered by the
    // placement being undone. The record of the step returned to keeps its places, so they are
    // shown again without a new search.
    Trace.LibererEntresAvant(Etape);
    TEtapeAppliquee e = std::move(Transactions.back());
    Transactions.pop_back();
    e.Transaction->Annuler();
    CoursDeplaces = std::move(e.Deplaces);
    CoursDeposes = std::move(e.Deposes);
    --Etape;
  });
  EtapeSuivante = true;
  return true;
}

// Validates from the newest transaction to the oldest and goes on after an error, joining the
// messages. An empty result means that no transaction reported one.
std::string TPasAPasSolution::Valider() {
  std::string erreurs;
  while (!Transactions.empty()) {
    TNetTransaction* t = Transactions.back().Transaction;
    // Removed before validation, so the destructor will not cancel a transaction that has been
    // through here.
    Transactions.pop_back();
    if (TErreur* erreur = t->Valider()) {
      if (!erreurs.empty()) erreurs += "\r\n";
      erreurs += erreur->Message();
      // The error object belongs to this caller once returned, so it is freed after its message is
      // copied.
      Liberer(erreur);
    }
  }
  EtapeSuivante = true;
  if (!erreurs.empty()) Programme.SignalerRefus(TraduireOuCle("WinGrillModificationImpossible") + "\r\n" + erreurs);
  return erreurs;
}

// ---- What the window shows ------------------------------------------------------------------

std::string CaptionTrouverSolution(std::int32_t nombreCoups) {
  return TraduireOuCle("FicTrouvTrouverSolutionEn") + " " + std::to_string(nombreCoups) + " " +
         TraduireOuCle(nombreCoups == 1 ? "FicTrouvcoup" : "FicTrouvcoups");
}

std::string TitreGrilleSolution(const TPasAPasSolution& pasAPas) {
  return TraduireOuCle(pasAPas.Etape < pasAPas.NombreCoups ? "FicTrouvPlacesPossibles" : "FicTrouvPlacesLibre");
}

// Before the first placement the defaults of the structure hold for the cancel button. From step 1
// it goes back one step instead of closing, and once the run is complete the other button
// validates without needing a chosen place.
TEtatBoutonsTrouverSolution EtatBoutonsTrouverSolution(const TPasAPasSolution& pasAPas, bool placeChoisie) {
  TEtatBoutonsTrouverSolution e;
  if (pasAPas.Etape > 0) {
    e.CleAnnuler = "FicTrouvBoutonRetour";
    e.AnnulerFerme = false;
  }
  if (pasAPas.Etape > 0 && pasAPas.Complete()) {
    e.CleValider = "FicTrouvValider";
    e.ValiderActif = true;
    e.ValiderEchap = true;
  } else {
    e.ValiderActif = placeChoisie && pasAPas.EtapeSuivante;
  }
  return e;
}

std::string DescriptionCourteCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   bool avecQuinzaine) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return {};
  std::string texte;
  if (avecQuinzaine && article.Periode == PS_SemaineA) texte += TraduireOuCle("FicTrouvA");
  if (avecQuinzaine && article.Periode == PS_SemaineB) texte += TraduireOuCle("FicTrouvB");
  const std::uint32_t place = TCours::GetPlace(base, cours);
  const std::uint32_t pasParJour = GrilleDeBase(base).PasParJour;
  // An unplaced course has a place value of NonPlace or above and gets no hours.
  if (place < TCours::NonPlace(base) && pasParJour > 0) {
    // The hours of its first step and of the step after its end, within the day.
    const std::uint32_t pas = place % pasParJour;
    // Place 27 with 10 steps per day is step 7; a duration of 2 gives the hours of steps 7 and 9.
    texte += TexteHeurePlaceBase(contexte, numeroBase, pas) + "-" +
             TexteHeurePlaceBase(contexte, numeroBase, pas + TCours::GetDuree(base, cours));
  }
  TypeMatiere matiere;
  if (TMatiere::Lire(base, TCours::GetMatiere(base, cours), matiere)) texte += " " + LireTexteCourt(&matiere.Libelle);
  std::uint8_t genres = 0;
  TLibellesRessources libelles(base);
  const std::string ressources =
      libelles.TexteRessourcesDuCours(cours, true, TCours::GetSemainesDeLAnnee(base, cours), genres);
  if (!ressources.empty()) texte += "/" + ressources;
  return texte;
}

// Argument 0 stands for the subject line and 1 for a resource line, here and in the next two
// functions.
bool MatiereEnConflit(const TypeDiagnostics& causes) { return EtatLignePermutation(0, causes).Rouge; }

bool RessourceEnConflit(const TypeDiagnostics& causes) { return EtatLignePermutation(1, causes).Rouge; }

std::string ImageVerrouRessource(const TypeDiagnostics& causes) {
  return std::string(EtatLignePermutation(1, causes).Verrou);
}

namespace {
// The pictures of a resource line while the card shows, in their order.
struct TImageCausesCarte {
  TypeDiagnostics Causes;
  std::string_view Image;
};
// One card can match several rows, and each match adds its picture, so this order is the order
// from left to right.
const TImageCausesCarte trouverImagesRessource[] = {
    {TypeDiagnostics::De({12}), "DiagFicheCoursOrangeGaranti"},
    {TypeDiagnostics::De({15}), "DiagFicheCoursBleuClairIncomp"},
    {TypeDiagnostics::De({13}), "DiagFicheCoursViolet"},
    {TypeDiagnostics::Intervalle(4, 11), "DiagFicheCoursJaune"},
    {TypeDiagnostics::De({54}), "DiagFicheCoursOrange"},
    {TypeDiagnostics::De({14}), "DiagFicheCoursBleuClairSucc"},
};
constexpr int trouverDebutImages = 13, trouverPasImages = 8;
}  // namespace

TMarquesPermutation MarquesLigneTrouverSolution(std::uint8_t liste, const TCausesLigneCarte& causes,
                                                std::uint8_t periodeCarte, bool demiPension, bool sites) {
  TMarquesPermutation m;
  int x = trouverDebutImages;
  const auto image = [&](std::string_view nom) {
    // Positions advance only for pictures actually added: three matches stand at 13, 21 and 29,
    // with no gap for causes that are absent.
    m.Images.push_back({x, nom});
    x += trouverPasImages;
  };
  if (liste == 0) {
    m.Carres[0] = CouleurCarreMatiere(causes.SemaineA);
    m.Carres[1] = CouleurCarreMatiere(causes.SemaineB);
    if (causes.Carte.Contient(20)) image("DiagFicheCoursMarron");
    if (causes.Carte.Contient(3)) image("DiagFicheCoursRouge");
    return m;
  }
  // A card of period 0 fills only the first square and one of period 1 only the second; any other
  // period fills both.
  if (periodeCarte != 1) m.Carres[0] = CouleurCarreRessource(causes.SemaineA);
  if (periodeCarte != 0) m.Carres[1] = CouleurCarreRessource(causes.SemaineB);
  for (const TImageCausesCarte& i : trouverImagesRessource)
    if (causes.Carte.Rencontre(i.Causes)) image(i.Image);
  if (demiPension && causes.Carte.Rencontre(TypeDiagnostics::De({40, 41}))) image("DiagFicheCoursMarronDemiPension");
  if (causes.Carte.Rencontre(TypeDiagnostics::Intervalle(33, 36))) image("DiagFicheCoursVert");
  if (sites && causes.Carte.Rencontre(TypeDiagnostics::Intervalle(37, 39))) image("DiagFicheCoursRose");
  return m;
}

// The count is shown only when the sheet holds several courses or the line is a simultaneous room;
// 0 stands for no count.
std::uint32_t NombreColonneSansCarte(std::uint32_t nombre, std::size_t coursDeLaFiche, bool salleSimultanee) {
  return coursDeLaFiche > 1 || salleSimultanee ? nombre : 0;
}

std::string_view CleTitreListeSolution(std::size_t liste) {
  static constexpr std::string_view cles[NombreListesFicheSolution] = {
      "FicTrouvMatieres", "FicTrouvProfesseurs", "FicTrouvGroupes", "FicTrouvClasses", "FicTrouvParties",
      "FicTrouvSalles"};
  return liste < NombreListesFicheSolution ? cles[liste] : std::string_view();
}

// Ranks start at 1, so rank 1 is element 0; rank 0 or one past the end gives null. The pointer
// lasts only as long as the list is not resized.
TLigneFicheSolution* LigneDeRang(TFicheSolution& fiche, std::size_t liste, int rang) {
  if (liste >= fiche.size() || rang < 1 || static_cast<std::size_t>(rang) > fiche[liste].size()) return nullptr;
  return &fiche[liste][static_cast<std::size_t>(rang - 1)];
}

const TLigneFicheSolution* LigneDeRang(const TFicheSolution& fiche, std::size_t liste, int rang) {
  return LigneDeRang(const_cast<TFicheSolution&>(fiche), liste, rang);
}

std::optional<std::pair<std::uint8_t, std::uint32_t>> RessourceDeRang(const TFicheSolution& fiche, std::size_t liste,
                                                                      int rang) {
  // List 0 holds the subjects, which are not resources, so it gives no value whatever the rank.
  const TLigneFicheSolution* l = liste > 0 ? LigneDeRang(fiche, liste, rang) : nullptr;
  return l != nullptr ? l->Ressource : std::nullopt;
}

std::optional<std::pair<std::uint8_t, std::uint32_t>> PremiereRessourceFiche(const TFicheSolution& fiche) {
  for (std::size_t liste = 1; liste < fiche.size(); ++liste)
    for (const TLigneFicheSolution& l : fiche[liste])
      if (l.Ressource) return l.Ressource;
  return std::nullopt;
}

// Clears what a shown card left on the lines and brings the counts back from NombreFiche. A line
// without a resource gets 0.
void ActualiserFicheSansCarte(TFicheSolution& fiche, std::size_t coursDeLaFiche) {
  for (auto& liste : fiche)
    for (TLigneFicheSolution& l : liste) {
      l.Rouge = false;
      l.Verrou.clear();
      l.Marques = {};
      l.NombreSalle = 0;
      l.Nombre = l.Ressource ? NombreColonneSansCarte(l.NombreFiche, coursDeLaFiche, l.SalleSimultanee) : 0;
    }
}

// Two cause sets are used: `causes` drives squares and pictures, `texte` the red colour and the
// lock. While a card shows, the count leaves its normal column and appears in the room column for
// simultaneous rooms only.
void ActualiserLigneCarte(TLigneFicheSolution& ligne, bool matiere, const TCausesLigneCarte& causes,
                          const TypeDiagnostics& texte, std::uint8_t periodeCarte, bool demiPension, bool sites) {
  ligne.Marques = MarquesLigneTrouverSolution(matiere ? 0 : 1, causes, periodeCarte, demiPension, sites);
  ligne.Rouge = matiere ? MatiereEnConflit(texte) : RessourceEnConflit(texte);
  ligne.Verrou = matiere ? std::string() : ImageVerrouRessource(texte);
  ligne.NombreSalle = !matiere && ligne.SalleSimultanee ? ligne.NombreFiche : 0;
  ligne.Nombre = 0;
}

std::array<TLigneInformation, 3> LignesInformation(TContexteApplication& contexte, std::int32_t numeroBase,
                                                   const TPasAPasSolution& pasAPas,
                                                   std::optional<std::size_t> solution) {
  std::array<TLigneInformation, 3> lignes{};
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return lignes;
  // Line k shows the course placed at step k - 1.
  for (std::int32_t k = 1; k <= pasAPas.Etape && k <= 3; ++k) {
    const TypeEnregistrementTrace* e = pasAPas.Trace.Enregistrement(k - 1);
    if (e == nullptr || e->Libre()) continue;
    lignes[static_cast<std::size_t>(k - 1)] = {
        DescriptionCourteCours(contexte, numeroBase, static_cast<std::uint32_t>(e->Cours), false), true, false};
  }
  const TypeSolutionsPasAPas& solutions = pasAPas.SolutionsEtape();
  if (pasAPas.Etape < pasAPas.NombreCoups && solution && *solution < solutions.size()) {
    std::size_t ligne = static_cast<std::size_t>(pasAPas.Etape);
    for (std::uint32_t g : GenantsSolution(solutions[*solution], pasAPas.CoursEtape())) {
      if (ligne >= lignes.size()) break;
      const std::uint8_t etat = TCours::GetEtat(base, g);
      lignes[ligne++] = {DescriptionCourteCours(contexte, numeroBase, g, true), false,
                         etat == EC_Impose || etat == EC_ToujoursPose};
    }
  }
  return lignes;
}

// ---- The entry ------------------------------------------------------------------------------

bool PermettrePlacementParDefaut(const TypeDiagnostics& causesTolerees) { return !causesTolerees.EstVide(); }

// The set for true is not empty and the one for false is, so PermettrePlacementParDefaut reads the
// same choice back from it.
TypeDiagnostics CausesTolereesTrouverSolution(bool permettre) {
  return permettre ? TypeDiagnostics::Intervalle(29, 32) : TypeDiagnostics{};
}

// False means that the course is missing or no place was found. A user who declines the question,
// or exclusive mode that is not granted, gives true, so the caller cannot read true as a course
// placed.
bool TrouverSolution(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationTrouverSolution& application,
                     std::uint32_t cours, std::int32_t nombreCoups, bool permettrePlacement) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr || cours == 0 || !TCours::Existe(base, cours)) return false;
  TContexteMoteur& moteur = ContexteMoteur(contexte, numeroBase);
  const TypeDiagnostics choix = CausesTolereesTrouverSolution(permettrePlacement);
  moteur.CausesTolerees = choix;
  // The search sets causes of its own while it runs: the user's choice stands after it.
  const TALaSortie causes([&moteur, choix] { moteur.CausesTolerees = choix; });

  const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, cours);
  const bool amenagements = application.ExisteAmenagements(semaines);
  if (amenagements) {
    const std::string periode =
        application.PeriodeAnneeComplete() ? std::string() : " " + TraduireOuCle("FicCalcuPeriodeActive");
    std::string titre = TraduireOuCle("WinConstSuppressionAmenagements");
    if (const auto p = titre.find("%s"); p != std::string::npos) titre.replace(p, 2, periode);
    // Any answer but 6 ends the run before anything is deleted.
    if (application.Question(TraduireOuCle("FicTrouvConfirmSuppressionAmenagements"), titre) != 6) return true;
  }
  if (!application.DemanderModeExclusif("FicCalculNecessiteModeExclusif")) return true;
  application.SuspendreTachesAutomatiques(true);
  const TALaSortie reprendre([&application] { application.SuspendreTachesAutomatiques(false); });
  // Done only once exclusive mode is held, and before the search, which then works on weeks
  // without these arrangements.
  if (amenagements) application.SupprimerAmenagements(semaines);

  bool trouve = false;
  {
    // The inner scope destroys this object before CreerAnnulationsManquantes runs and before
    // automatic tasks resume, so steps left unvalidated are already rolled back by then.
    TPasAPasSolution pasAPas(contexte, numeroBase, application);
    trouve = pasAPas.Demarrer(cours, nombreCoups);
    if (trouve) application.ExecuterFenetre(pasAPas);
  }
  application.CreerAnnulationsManquantes();
  return trouve;
}

}  // namespace brevanor
