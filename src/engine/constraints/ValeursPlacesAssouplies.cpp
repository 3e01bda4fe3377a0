/*
 * Splits each softenable refusal of a place into weeks that stay hard and weeks that may be
 * softened under a limited allowance. DefinirViolableCourant must run first: with no current
 * violable, refusals go straight to the base class. Otherwise EvaluerAssouplissement records the
 * potential violation, asks SemainesAcceptees which weeks pass, and the two refusal methods send
 * hard weeks to the base and softened ones to RefuserSouplement. The intermediate values add a
 * threshold per week and place. While one of their consuming calls runs, they register on the
 * violable, so that SemainesAcceptees can give them the last word.
 */
#include "engine/constraints/ValeursPlacesAssouplies.h"

#include <algorithm>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/MasqueCours.h"

namespace brevanor {

namespace {

// The violable's evaluation: its active byte, then the excess counters E1 to E4.
TypeEvaluationAssouplissement assouplieEvaluationDe(const TViolable& v) {
  TypeEvaluationAssouplissement e;
  e.Respecte = v.Actif;
  for (std::uint32_t k = 0; k < 4; ++k) e.Exces[k] = v.Exces(k);
  return e;
}

}  // namespace

// The base is built first, so NombrePlaces() can already size Potentielles to one list per place.
TValeursPlacesAssouplies::TValeursPlacesAssouplies(TEtatEvaluation& etat, const TDimensionsGrille& grille,
                                                   TJeuDAssouplissements* jeu, TGestionViolations* gestion)
    : TValeursPlaces(etat, grille), Assouplissements(jeu), GestionViolations(gestion), Potentielles(NombrePlaces()) {}

// The pooled intermediate values were built with a reference to this object, so the pool is
// emptied while the object is still whole.
TValeursPlacesAssouplies::~TValeursPlacesAssouplies() { Reserve.Vider(); }

// Keeps the violable only if violation tracking is active or forced and its diagnostic belongs to
// the softenable causes. In all other cases the pointer becomes null, which is the one test the
// later methods make before taking the softening path.
void TValeursPlacesAssouplies::DefinirViolableCourant(TViolable* violable) {
  const bool suivi = GestionViolations != nullptr && (GestionViolations->EstActif() || GestionViolations->SuiviForce);
  Violable = violable != nullptr && suivi && CausesAssouplissables.Contient(violable->Violation.Diagnostic) ? violable
                                                                                                          : nullptr;
}

// The current violable does not survive a reset, so it must be defined again before any softening.
// The lists are emptied one by one, which keeps one list per place.
void TValeursPlacesAssouplies::Reinitialiser(TContexteContraintes* contexte, TDiagnostics* diagnostics,
                                             bool suspensionFiltrePermise, TMotSemaines semaines) {
  Violable = nullptr;
  TValeursPlaces::Reinitialiser(contexte, diagnostics, suspensionFiltrePermise, semaines);
  for (std::vector<TViolationPotentielle>& liste : Potentielles) liste.clear();
}

// The source is seen only as its base type, so its potential violations are not copied. This
// object's own lists are emptied because they described the state being replaced. The current
// violable stays as it was.
void TValeursPlacesAssouplies::Assigner(const TValeursPlaces& source) {
  TValeursPlaces::Assigner(source);
  for (std::vector<TViolationPotentielle>& liste : Potentielles) liste.clear();
}

// Reuses an instance from the pool when Prendre yields one, and otherwise hands a new one to the
// pool. The pool owns the result, so callers must not delete it or keep it past
// ViderValeursIntermediaires.
TValeursIntermediaires* TValeursPlacesAssouplies::ValeursIntermediaires() {
  TValeursIntermediaires* vi = Reserve.Prendre(*this);
  if (vi == nullptr) vi = Reserve.Ajouter(std::make_unique<TValeursIntermediairesAssouplies>(*this));
  return vi;
}

void TValeursPlacesAssouplies::ViderValeursIntermediaires() {
  Reserve.Vider();
  TValeursPlaces::ViderValeursIntermediaires();
}

// The span points straight into the stored list, so a later addition, transfer or reset at this
// place can invalidate it. A place out of range gives an empty span.
std::span<const TViolationPotentielle> TValeursPlacesAssouplies::PotentiellesALaPlace(std::uint32_t place) const {
  return place < Potentielles.size() ? std::span<const TViolationPotentielle>(Potentielles[place])
                                     : std::span<const TViolationPotentielle>{};
}

// Returns the entry's index in the list of that place, or -1 if the place is out of range or no
// week is left. An entry that EstEgale matches takes on the new weeks instead of being duplicated:
// if it holds weeks 3 to 5 and week 6 arrives, it then covers 3 to 6.
std::int32_t TValeursPlacesAssouplies::AjouterViolationPotentielle(TMotSemaines semaines, std::uint32_t place,
                                                                   TViolationPotentielle potentielle) {
  potentielle.Semaines &= semaines;
  if (potentielle.Semaines == 0 || place >= Potentielles.size()) return -1;
  std::vector<TViolationPotentielle>& liste = Potentielles[place];
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].EstEgale(potentielle)) {
      liste[i].Semaines |= potentielle.Semaines;
      return static_cast<std::int32_t>(i);
    }
  liste.push_back(potentielle);
  return static_cast<std::int32_t>(liste.size() - 1);
}

// Moves the list by swapping, without copying entries. The destination is emptied first, so it
// ends up empty when the source has no such place, and its old entries never land in the source.
void TValeursPlacesAssouplies::TransfererViolationsPotentielles(TValeursPlacesAssouplies& source, std::uint32_t place) {
  if (place >= Potentielles.size()) return;
  Potentielles[place].clear();
  if (place >= source.Potentielles.size()) return;
  Potentielles[place].swap(source.Potentielles[place]);
  source.Potentielles[place].clear();
}

// Records the violation without refusing anything, hence the constant 0. Weeks already refused at
// this place are left out, since a further obstacle there changes nothing.
TMotSemaines TValeursPlacesAssouplies::NoterViolationPotentielle(TMotSemaines semaines, std::uint32_t place) {
  if (Violable == nullptr || place >= Places) return 0;
  const TMotSemaines w = semaines & ~Refuses[place];
  if (w != 0) (void)AjouterViolationPotentielle(w, place, CreerViolationPotentielle(Violable->Violation));
  return 0;
}

bool TValeursPlacesAssouplies::NoterViolationPotentielleSemaine(std::int32_t semaine, std::uint32_t place) {
  if (place < Places && !MotContient(Refuses[place], semaine)) (void)NoterViolationPotentielle(MotSemaine(semaine), place);
  return false;
}

// Walks the same starts as ParcourirDebuts but records instead of refusing, through a callback
// that returns false each time. The two unnamed parameters are ignored because the recorded
// violation comes from the current violable.
void TValeursPlacesAssouplies::NoterViolationsPotentiellesDebuts(std::int32_t semaine, std::uint32_t p, std::uint32_t q,
                                                                 std::uint32_t duree, const TMasqueCours* masque,
                                                                 std::span<const TMotSemaines> filtre, std::uint32_t,
                                                                 std::uint8_t) {
  (void)ParcourirDebuts(semaine, p, q, duree, masque, filtre,
                        [&](std::int32_t w, std::uint32_t s) { return NoterViolationPotentielleSemaine(w, s); });
}

// Every week starts as hard, which is also the answer when there is no violable. If weeks 3 to 6
// are asked and 4 and 5 accepted, the softened set is 4 and 5 and the hard set 3 and 6. The
// potential violation is recorded even if no week is accepted.
TEvaluationAssouplissement TValeursPlacesAssouplies::EvaluerAssouplissement(TMotSemaines semaines, std::uint32_t place) {
  TEvaluationAssouplissement e;
  e.SemainesDures = semaines;
  if (Violable == nullptr) return e;
  const TypeEvaluationAssouplissement evaluation = assouplieEvaluationDe(*Violable);
  TViolationPotentielle v = CreerViolationPotentielle(Violable->Violation);
  const std::int32_t i = AjouterViolationPotentielle(semaines, place, v);
  // Reads the merged entry back, because it may also cover weeks recorded by earlier calls, and
  // the search for a softening uses that wider set.
  if (i >= 0) v = Potentielles[place][static_cast<std::size_t>(i)];
  else v.Semaines &= semaines;
  // The mask guarantees that the softened and hard sets are disjoint and together make up exactly
  // the requested weeks.
  const TMotSemaines a = SemainesAcceptees(semaines, v, evaluation, place) & semaines;
  e.SemainesAssouplies = a;
  e.SemainesDures = semaines & ~a;
  return e;
}

// Builds two sets: candidates, the weeks to be softened anew, and reference, the weeks the
// snapshot already contained. Later tests withdraw one or the other, and what remains of both is
// returned. Returning 0 leaves all the weeks hard. Violable must not be null, which
// EvaluerAssouplissement checks before calling.
TMotSemaines TValeursPlacesAssouplies::SemainesAcceptees(TMotSemaines semaines, const TViolationPotentielle& v,
                                                         const TypeEvaluationAssouplissement& evaluation,
                                                         std::uint32_t place) {
  if (Assouplissements == nullptr || GestionViolations == nullptr || !GestionViolations->EstActif()) return 0;
  TAssouplissement* s = Assouplissements->ChercherPourIdentite(v.Identite, v.Semaines);
  if (s == nullptr) return 0;
  const TMotSemaines wv = semaines & v.Semaines;
  // The weeks the snapshot already allowed (a class part found as its class too).
  TMotSemaines reference = 0;
  std::uint32_t autorisees = 0;
  const TypeInstantaneViolation* instantane = GestionViolations->ChercherDansInstantane(v.Identite);
  if (instantane == nullptr && v.Identite.Genre == GenreMoteurPartie && Assouplissements->Source().Source != nullptr) {
    TypeIdentiteViolation classe = v.Identite;
    classe.Genre = GenreMoteurClasse;
    classe.Ressource = Assouplissements->Source().Source->ClasseDePartie(v.Identite.Ressource);
    instantane = GestionViolations->ChercherDansInstantane(classe);
  }
  if (instantane != nullptr) {
    reference = wv & instantane->Semaines;
    // Counts under the identity that was found, which is the class's when the part itself was not
    // in the snapshot.
    if (reference != 0)
      autorisees =
          GestionViolations->CompterDansInstantane(instantane->Identite.Genre, instantane->Identite.Ressource, wv);
  }
  const bool avec = Assouplissements->AvecAssouplissement;
  // The allowance is the larger of the snapshot's count and the softening's own limit: with 3 in
  // the snapshot and a limit of 2, it is 3.
  if (avec && s->Actif()) autorisees = std::max<std::uint32_t>(autorisees, s->NbViolationsAutoriseesParRessource());
  if (autorisees == 0) return 0;
  const std::uint32_t element = ContexteLie != nullptr ? ContexteLie->Element : 0;
  // The allowance must exceed what is already counted: with 2 allowed, 1 counted goes on, while 2
  // counted returns 0 and gives up the snapshot weeks too.
  if (autorisees <= GestionViolations->CompterViolationsRessource(v.Identite, wv, element)) return 0;
  TMotSemaines candidates = semaines;
  const std::uint32_t maximum = Assouplissements->NbMaxContraintesAssoupliesParRessource();
  // These tests block only new softenings; the snapshot weeks stay accepted. A maximum of 0 means
  // no cap, and with a maximum of 2 a count of 2 passes while 3 blocks.
  if (!avec || GestionViolations->ExisteViolationMemesJours(v.Identite, wv, element) ||
      (maximum > 0 &&
       GestionViolations->CompterDiagnosticsRessource(v.Identite.Genre, v.Identite.Ressource, wv, element) > maximum) ||
      !s->EstApplicable(v.Identite))
    candidates = 0;
  // The excess counters matter only when the violable's active byte is 0. The threshold test
  // withdraws the new weeks and the reference test the snapshot weeks, independently of each
  // other.
  if (evaluation.Respecte == 0) {
    if (!s->RespecteSeuil(evaluation)) candidates = 0;
    if (!s->RespecteReference(evaluation, reference, instantane)) reference = 0;
  }
  // IntermediairesCourants is set only while AvecViolable runs. In that case each week must also
  // obtain a margin on the intermediate values, which can still turn it down. With no candidate
  // left, the snapshot weeks are returned without touching the thresholds.
  if (candidates != 0 && Violable->IntermediairesCourants != nullptr)
    if (auto* vi = dynamic_cast<TValeursIntermediairesAssouplies*>(Violable->IntermediairesCourants))
      return vi->TenterAssouplissementSurSemaines(candidates, place, reference);
  return candidates | reference;
}

// The weeks become refused as in a hard refusal, but the diagnostic goes to the secondary
// diagnostics. The caller must have checked debut, which indexes Refuses directly.
void TValeursPlacesAssouplies::RefuserSouplement(TMotSemaines semaines, std::uint32_t debut, std::uint32_t cause,
                                                 std::uint8_t parRessource, const TypeArgsEtendus* args) {
  Refuses[debut] |= semaines;
  NoterEtape(semaines, debut, false);
  // Causes above 63 are not noted here, though they still reach the secondary diagnostics.
  if (cause <= 63) NoterCause(semaines, debut, cause);
  TDiagnostics* secondaires = EtatEvaluation->DiagnosticsSecondaires;
  if (Diagnostics == nullptr || secondaires == nullptr) return;
  const std::uint32_t a1 = args != nullptr ? args->ArgDiagnostic1 : 0;
  const std::uint32_t a2 = args != nullptr ? args->ArgDiagnostic2 : 0;
  secondaires->RefuserSemaines(semaines, debut, cause, parRessource, a1, a2);
}

// With a single week the evaluation is all or nothing: a hard week goes to the base, a softened
// one is marked here and reported as true. A week outside 1 to 52 or a place out of range is left
// to the base to handle.
bool TValeursPlacesAssouplies::InterdirePlace(std::int32_t semaine, std::uint32_t debut, std::uint32_t cause,
                                              std::uint8_t parRessource, const TypeArgsEtendus* args) {
  if (Violable == nullptr || !CausesAssouplissables.Contient(cause) || semaine < 1 || semaine > 52 || debut >= Places)
    return TValeursPlaces::InterdirePlace(semaine, debut, cause, parRessource, args);
  const TEvaluationAssouplissement e = EvaluerAssouplissement(MotSemaine(semaine), debut);
  if (e.SemainesDures != 0) return TValeursPlaces::InterdirePlace(semaine, debut, cause, parRessource, args);
  RefuserSouplement(MotSemaine(semaine), debut, cause, parRessource, args);
  return true;
}

// Both parts can occur in one call. The result holds only what the base returned for the hard
// weeks; softened weeks are marked as refused but left out of it.
TMotSemaines TValeursPlacesAssouplies::InterdirePlaceSurSemaines(TMotSemaines semaines, std::uint32_t debut,
                                                                 std::uint32_t cause, std::uint8_t parRessource,
                                                                 const TypeArgsEtendus* args) {
  semaines &= MotAnnee;
  if (semaines == 0 || debut >= Places) return 0;
  if (Violable == nullptr || !CausesAssouplissables.Contient(cause))
    return TValeursPlaces::InterdirePlaceSurSemaines(semaines, debut, cause, parRessource, args);
  const TEvaluationAssouplissement e = EvaluerAssouplissement(semaines, debut);
  TMotSemaines sortie = 0;
  if (e.SemainesDures != 0)
    sortie = TValeursPlaces::InterdirePlaceSurSemaines(e.SemainesDures, debut, cause, parRessource, args);
  if (e.SemainesAssouplies != 0) RefuserSouplement(e.SemainesAssouplies, debut, cause, parRessource, args);
  return sortie;
}

// ---------------------------------------------------------------------------
// Softened intermediate values

TValeursIntermediairesAssouplies::TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& proprietaire)
    : TValeursIntermediaires(proprietaire), Echecs(proprietaire.NombrePlaces()), Seuils(proprietaire.NombrePlaces()) {}

TValeursIntermediairesAssouplies::~TValeursIntermediairesAssouplies() = default;

// Gives null when the owner is not the softening variant, so callers test the result before using
// it.
TValeursPlacesAssouplies* TValeursIntermediairesAssouplies::Assouplies() const {
  return dynamic_cast<TValeursPlacesAssouplies*>(Proprietaire());
}

// Rewrites the thresholds only when the value lies under the highest one for these weeks: against
// a highest threshold of 1, a value of 0 replaces it and a value of 4 changes nothing.
void TValeursIntermediairesAssouplies::Initialiser(TMotSemaines semaines, std::uint32_t place, std::int32_t valeur) {
  TValeursIntermediaires::Initialiser(semaines, place, valeur);
  if (place >= Places) return;
  if (valeur < Seuils.MaximumSurSemaines(semaines, place)) Seuils.Initialiser(semaines, place, valeur);
}

// Lowers the threshold to the value when the value is smaller, and never raises it: from a
// threshold of 1, writing -2 gives -2, and writing 5 afterwards leaves -2.
void TValeursIntermediairesAssouplies::SetValeur(std::int32_t semaine, std::uint32_t place, std::int32_t valeur) {
  TValeursIntermediaires::SetValeur(semaine, place, valeur);
  if (semaine < 1 || semaine > 52 || place >= Places) return;
  if (valeur < Seuils.Valeur(semaine, place)) Seuils.SetValeur(semaine, place, valeur);
}

// The row starts at week 1, so week s is read at ligne[s - 1], and the row must reach the last
// week set in semaines.
void TValeursIntermediairesAssouplies::SetValeursLigne(TMotSemaines semaines, std::uint32_t place,
                                                       const std::int32_t* ligne) {
  if (place >= Places) return;
  TValeursIntermediaires::SetValeursLigne(semaines, place, ligne);
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    if (ligne[s - 1] < Seuils.Valeur(s, place)) Seuils.SetValeur(s, place, ligne[s - 1]);
  });
}

// Starts a new computation. Thresholds return to 1 for the given weeks, but failures are forgotten
// for every place and week. The softening is looked up once, here, so the current violable must be
// defined beforehand; if Courant stays null, every later attempt fails.
void TValeursIntermediairesAssouplies::ValeurSurSemaines(std::int32_t valeur, TMotSemaines semaines) {
  TValeursIntermediaires::ValeurSurSemaines(valeur, semaines);
  Seuils.ValeurSurSemaines(1, semaines);
  std::ranges::fill(Echecs, TMotSemaines{0});
  Courant = nullptr;
  const TValeursPlacesAssouplies* v = Assouplies();
  if (v == nullptr || v->ViolableCourant() == nullptr || v->Jeu() == nullptr || !v->Jeu()->AvecAssouplissement) return;
  const std::uint8_t genre = v->Contexte() != nullptr ? v->Contexte()->GenreRessource : 0;
  Courant = v->Jeu()->ChercherAssouplissement(v->ViolableCourant()->Violation.Diagnostic, genre, semaines);
}

std::int32_t TValeursIntermediairesAssouplies::Seuil(std::int32_t semaine, std::uint32_t place) const {
  if (semaine < 1 || semaine > 52 || place >= Places) return 1;
  return Seuils.Valeur(semaine, place);
}

// Asks the current softening for a margin and lowers the threshold by it. A failure is remembered,
// so the same week and place are turned down at once until ValeurSurSemaines runs again.
bool TValeursIntermediairesAssouplies::TenterAssouplissement(std::int32_t semaine, std::uint32_t place,
                                                             bool acceptable) {
  if (place >= Echecs.size() || semaine < 1 || semaine > 52 || MotContient(Echecs[place], semaine)) return false;
  const TValeursPlacesAssouplies* v = Assouplies();
  std::int32_t marge = 0;
  if (Courant != nullptr &&
      Courant->MargeSurValeurs(semaine, place, acceptable, v != nullptr ? v->ViolableCourant() : nullptr, nullptr, marge)) {
    // A threshold of 1 with a margin of 2 becomes -1. The smallest 32-bit integer has no positive
    // counterpart, so negating it would overflow; ValeurMaximale is used in its place.
    Seuils.SetValeur(semaine, place, AjouterSature(Seuils.Valeur(semaine, place), marge == -2147483647 - 1 ? ValeurMaximale : -marge));
    return true;
  }
  Echecs[place] |= MotSemaine(semaine);
  return false;
}

// Tries the union of both sets, minus the weeks that already failed. With semaines 2 to 4,
// acceptees 4 and 5 and an earlier failure in week 3, weeks 2, 4 and 5 are tried. Being in
// acceptees only changes the flag passed on; such a week can still drop out.
TMotSemaines TValeursIntermediairesAssouplies::TenterAssouplissementSurSemaines(TMotSemaines semaines,
                                                                               std::uint32_t place,
                                                                               TMotSemaines acceptees) {
  TMotSemaines sortie = (semaines | acceptees) & ~SemainesEchouees(place);
  PourChaqueSemaine(sortie & MotAnnee, [&](std::int32_t s) {
    if (!TenterAssouplissement(s, place, MotContient(acceptees, s))) sortie &= ~MotSemaine(s);
  });
  return sortie;
}

// Runs f with this object registered on the violable, which is how SemainesAcceptees finds the
// intermediate values. The return type is deduced, so this definition must come before the methods
// that use it.
template <class F>
auto TValeursIntermediairesAssouplies::AvecViolable(F&& f) {
  TValeursPlacesAssouplies* v = Assouplies();
  TViolable* violable = v != nullptr ? v->ViolableCourant() : nullptr;
  if (violable != nullptr) violable->IntermediairesCourants = this;
  // The destructor clears the pointer on every exit, exceptions included. It holds the violable
  // itself, so the right one is cleared even if the owner's current violable changes during f.
  struct TRetour {
    TViolable* V;
    ~TRetour() {
      if (V != nullptr) V->IntermediairesCourants = nullptr;
    }
  } retour{violable};
  return f();
}

// A refusal that the base raises on the owner during this call can thus be softened by lowering
// the threshold of the week concerned.
bool TValeursIntermediairesAssouplies::Consommer(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                                 std::uint8_t parRessource, const TypeArgsEtendus& args) {
  return AvecViolable([&] { return TValeursIntermediaires::Consommer(semaine, place, cause, parRessource, args); });
}

TMotSemaines TValeursIntermediairesAssouplies::ConsommerSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                                    std::uint32_t cause, std::uint8_t parRessource,
                                                                    const TypeArgsEtendus& args) {
  return AvecViolable(
      [&] { return TValeursIntermediaires::ConsommerSurSemaines(semaines, place, cause, parRessource, args); });
}

// Removing bits needs the same registration as consuming, so that a resulting refusal consults
// these thresholds.
bool TValeursIntermediairesAssouplies::RetirerBits(std::int32_t semaine, std::uint32_t place, std::uint32_t cause,
                                                   std::uint8_t parRessource, std::uint32_t bits) {
  return AvecViolable([&] { return TValeursIntermediaires::RetirerBits(semaine, place, cause, parRessource, bits); });
}

TMotSemaines TValeursIntermediairesAssouplies::RetirerBitsSurSemaines(TMotSemaines semaines, std::uint32_t place,
                                                                      std::uint32_t cause, std::uint8_t parRessource,
                                                                      std::uint32_t bits) {
  return AvecViolable(
      [&] { return TValeursIntermediaires::RetirerBitsSurSemaines(semaines, place, cause, parRessource, bits); });
}

}  // namespace brevanor
