/*
 * Drives an automatic placement run: it evaluates the not-placed courses, then takes the least
 * evaluated one again and again and hands it to the placement strategies until none is left, the
 * run is interrupted or a failure stops it. The list of not-placed courses is kept between turns
 * and brought up to date from the writes made to the course table. Courses moved along the way
 * gather in a list that decides which evaluations are made again. A last pass tries better places
 * for courses already handled. The free functions at the end launch the run and handle the
 * extraction flags and state counts.
 */
#include "engine/search/PiloteCalcul.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/objects/ObjetInterfacable.h"
#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/LecturesCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/StrategiesPlacement.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// The phases of the run as the follow-up sees them.
enum : std::uint8_t {
  // Each of the first four phases is signalled with true when it opens and false when it closes;
  // the run signals piloteFin with true alone, as its last act.
  piloteUnCours = 1,
  piloteListe = 2,
  piloteFinale = 3,
  piloteResoluteur = 4,
  piloteFin = 5,
};

// The final free-place pass moves at most this many placed courses; failed ones after that.
constexpr std::uint32_t piloteMaximumDeplacesFinale = 50;
// The least re-evaluation interval.
constexpr std::uint32_t piloteIntervalleMinimum = 10;

void piloteAfficherReste(ISuiviCalculPlacement* suivi, std::size_t reste) {
  if (suivi != nullptr) suivi->AfficherReste(static_cast<std::uint32_t>(reste));
}

}  // namespace

// The base is looked up once and the pointer kept for the life of the object, while contexts and
// engine services are fetched by number when a method needs them.
TPiloteCalcul::TPiloteCalcul(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte), Numero(numeroBase), Base(contexte.BaseExistante(numeroBase)) {}

TPiloteCalcul::~TPiloteCalcul() = default;

// Without an evaluation context the check is off, so kept readings are then relied on without a
// second try.
bool TPiloteCalcul::VerifierLectures() const {
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  return evaluation != nullptr && evaluation->Etat().OptionsDebug.VerifierLecturesGardees;
}

// A new reader starts with nothing kept, so no result of an earlier run can spare a move in this
// one. The statistics restart with it.
void TPiloteCalcul::PreparerLectures() {
  LecturesDeplacements = std::make_unique<TLecturesCours>(Contexte, Numero);
  if (TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero))
    LecturesDeplacements->LireToujours(evaluation->Etat().OptionsDebug.LecturesToujoursEntieres);
  Statistiques = {};
}

// Tries to move one course, unless its last try failed and the reader finds nothing changed since
// for these weeks: the same try would fail again. In checking mode the spared move is run all the
// same, and a success counts as a difference, since it shows that the kept answer was not the real
// one.
bool TPiloteCalcul::DeplacerVersPlaceLibre(std::uint32_t cours) {
  const TMotSemaines semaines = SemainesDuCours(cours);
  const bool inchangees = LecturesDeplacements != nullptr && LecturesDeplacements->Inchangees(cours, semaines);
  const bool verifier = inchangees && VerifierLectures();
  if (LecturesDeplacements != nullptr) Statistiques.EvitesSansLecture = LecturesDeplacements->ReponsesSansLecture();
  if (inchangees) {
    // Counted as avoided even in checking mode, where the move still runs; DeplacementsTentes
    // counts just the tries with no kept answer.
    ++Statistiques.DeplacementsEvites;
    if (!verifier) return false;
  } else {
    ++Statistiques.DeplacementsTentes;
  }
  const bool deplace = Strategies->DeplacerVersPlaceLibre(cours, semaines);
  if (verifier && deplace) ++Statistiques.Differences;
  // Only a move that moved nothing, and ran to its end, is kept: it left the base as it found it.
  if (LecturesDeplacements != nullptr) {
    if (deplace || Interrompu()) LecturesDeplacements->Oublier(cours);
    else LecturesDeplacements->Garder(cours);
  }
  return deplace;
}

bool TPiloteCalcul::Interrompu() const { return EstInterrompu(Suivi); }

// The list is returned in ascending order, so the loops that take courses from its back handle the
// highest number first.
std::vector<std::uint32_t> TPiloteCalcul::CoursDansLEtat(std::uint8_t etat) {
  std::vector<std::uint32_t> cours;
  ParcourirCoursEnPlace(Base, [&](std::uint32_t n, const TypeCours& c) {
    if (CoursEligible(c) && c.Etat == etat) cours.push_back(n);
  });
  std::sort(cours.begin(), cours.end());
  return cours;
}

// The weeks on which the course can be handled: its own weeks within SemainesActives. A course
// that cannot be read gives 0, an empty set of weeks.
TMotSemaines TPiloteCalcul::SemainesDuCours(std::uint32_t cours) {
  // The record read where the course table holds it, as TCours::Lire would copy it.
  const TypeCours* lu = CoursEnPlace(Base, cours);
  if (lu == nullptr) return 0;
  const TypeCours& c = *lu;
  // Whole weeks are asked for just when the course cannot be split and the week option of the
  // engine is on; either condition failing is enough to drop the demand.
  const bool entier = c.Fractionnable == 0 && ContexteMoteur(Contexte, Numero).ParametresEvaluation.OptionSemaines;
  return MotDe(TCours::SemainesDansDomaineDe(Base, c, DomaineDe(SemainesActives), entier, true));
}

// A course never evaluated in this run reads as 0, whether its number lies past the end of the
// vector or in a gap filled by a resize.
std::int32_t TPiloteCalcul::Evaluation(std::uint32_t cours) const {
  return cours < Evaluations.size() ? Evaluations[cours] : 0;
}

void TPiloteCalcul::RemettreEchecsANonPlaces() {
  std::vector<std::uint32_t> echecs;
  ParcourirCoursEnPlace(Base, [&](std::uint32_t n, const TypeCours& c) {
    // The numbers are gathered first and the states changed after the walk, so the table is not
    // written while it is being read.
    if (c.DansDomaine != 0 && c.Etat == EC_EnEchec) echecs.push_back(n);
  });
  if (echecs.empty()) return;
  if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, Numero))
    (void)EchecCours(*facade, echecs, 11);  // refusals leave those courses as they were
}

// Packs evaluation and course number into one word, so that a plain minimum picks the course. An
// evaluation of -3 is 0xFFFFFFFD and becomes 0x7FFFFFFD; 5 becomes 0x80000005, so -3 comes first.
// With equal evaluations the low half, the course number, decides.
std::uint64_t TPiloteCalcul::CleDeChoix(std::uint32_t cours) const {
  // The sign bit flipped: the signed evaluations ascend as unsigned words.
  const auto valeur = static_cast<std::uint32_t>(Evaluation(cours)) ^ 0x80000000u;
  return std::uint64_t{valeur} << 32 | cours;
}

// Brings one course into or out of the kept list according to its record; null, for a record that
// is gone, takes it out. Rangs holds the position in Liste plus one, 0 meaning absent, and Liste
// and Cles run in parallel. Returns true when the membership changed.
bool TPiloteCalcul::SuivreCoursNonPlace(std::uint32_t n, const TypeCours* c) {
  const bool dedans = c != nullptr && c->Etat == EC_NonPlace && CoursEligible(*c);
  std::vector<std::uint32_t>& rangs = NonPlaces.Rangs;
  const std::uint32_t rang = n < rangs.size() ? rangs[n] : 0;
  // Already in the right place, inside or outside: reading the same record twice is therefore
  // harmless.
  if (dedans == (rang != 0)) return false;
  std::vector<std::uint32_t>& liste = NonPlaces.Liste;
  std::vector<std::uint64_t>& cles = NonPlaces.Cles;
  if (dedans) {
    if (n >= rangs.size()) rangs.resize(std::size_t{n} + 1, 0);
    liste.push_back(n);
    cles.push_back(CleDeChoix(n));
    rangs[n] = static_cast<std::uint32_t>(liste.size());
  } else {
    // The last course takes the place of the one that leaves.
    const std::uint32_t dernier = liste.back();
    // Removal without shifting: with Liste {7, 3, 9}, taking out 7 (rank 1) writes 9 at index 0,
    // sets the rank of 9 to 1 and leaves {9, 3}. The order of the list is thus not kept.
    liste[rang - 1] = dernier;
    cles[rang - 1] = cles.back();
    rangs[dernier] = rang;
    liste.pop_back();
    cles.pop_back();
    // Must come after the rank of the last course is set: when n is itself the last one, the line
    // above gave it back its rank, and this zero is what removes it.
    rangs[n] = 0;
  }
  return true;
}

// Brings the kept list up to date at the least cost: nothing when table, stamp and evaluations are
// the same, the written records alone when the table can list them, else a full reading. Returns
// true when the list or its keys may have changed, so that the choice must be made again.
bool TPiloteCalcul::SuivreCoursNonPlaces() {
  const void* table = TableDesCours(Base);
  const std::uint64_t estampille = TypeQo::EstampilleDe(table);
  const bool evaluations = NonPlaces.VersionEvaluations != VersionEvaluations;
  // A table at another address is never taken for the one last read, even if the stamps agree.
  if (table != nullptr && NonPlaces.Table == table && NonPlaces.Estampille == estampille && !evaluations)
    return false;
  std::span<const TEcritQo> ecrits;
  bool changee = evaluations;
  // With an equal stamp the list of writes stays empty: this is the case where only the
  // evaluations changed, and the keys alone are made again below.
  if (table != nullptr && NonPlaces.Table == table &&
      (NonPlaces.Estampille == estampille || TypeQo::EcritsDepuis(table, NonPlaces.Estampille, ecrits))) {
    // Each record written since read again, maybe more than once: the last reading holds.
    for (const TEcritQo& x : ecrits)
      changee |= SuivreCoursNonPlace(x.Numero, static_cast<const TypeCours*>(TypeQo::ArticleEnPlace(table, x.Numero)));
  } else {
    // Every record read; the table keeps the numbers it writes from now on.
    if (table != nullptr) TypeQo::GarderEcrits(const_cast<void*>(table));
    // The ranks are cleared through the list, which names every course with a rank other than 0,
    // so this must run before the list is emptied.
    for (const std::uint32_t n : NonPlaces.Liste) NonPlaces.Rangs[n] = 0;
    NonPlaces.Liste.clear();
    NonPlaces.Cles.clear();
    // The state first: a course in another state is left at that field, its eligibility unread.
    ParcourirCoursParNumero(Base, [&](std::uint32_t n, const TypeCours& c) {
      if (c.Etat == EC_NonPlace) (void)SuivreCoursNonPlace(n, &c);
    });
    changee = true;
  }
  // The keys of the courses kept through a change of the evaluations made again.
  if (evaluations)
    for (std::size_t i = 0; i < NonPlaces.Liste.size(); ++i) NonPlaces.Cles[i] = CleDeChoix(NonPlaces.Liste[i]);
  NonPlaces.Table = table;
  // The stamp kept is the one taken before the records were read, so a later write shows as a
  // difference at the next call.
  NonPlaces.Estampille = estampille;
  NonPlaces.VersionEvaluations = VersionEvaluations;
  if (changee) NonPlaces.Choisi = false;
  return changee;
}

// Returns the up-to-date list with its size and its least evaluated course. The minimum is
// searched again only after a change, so repeated calls between two writes cost little.
const TPiloteCalcul::TCoursNonPlaces& TPiloteCalcul::CoursNonPlaces() {
  (void)SuivreCoursNonPlaces();
  if (NonPlaces.Choisi) return NonPlaces;
  // The least key: the least evaluation, ties to the lower number, whatever the list's order.
  const std::uint64_t* cles = NonPlaces.Cles.data();
  const std::size_t nombre = NonPlaces.Cles.size();
  std::uint64_t m0 = ~std::uint64_t{0}, m1 = m0, m2 = m0, m3 = m0;
  std::size_t i = 0;
  // Four independent minima, joined at the end. With 6 keys, one round takes the first 4 and the
  // loop below puts the last 2 into m0; a minimum that received no key stays at the greatest value
  // and cannot win.
  for (; i + 4 <= nombre; i += 4) {
    m0 = std::min(m0, cles[i]);
    m1 = std::min(m1, cles[i + 1]);
    m2 = std::min(m2, cles[i + 2]);
    m3 = std::min(m3, cles[i + 3]);
  }
  for (; i < nombre; ++i) m0 = std::min(m0, cles[i]);
  const std::uint64_t moindre = std::min(std::min(m0, m1), std::min(m2, m3));
  NonPlaces.Nombre = static_cast<std::uint32_t>(nombre);
  // The cast keeps the low 32 bits, which are the course number: the key 0x7FFFFFFD0000002A gives
  // course 42. An empty list gives 0, which callers read as no course left.
  NonPlaces.LeMoinsEvalue = nombre != 0 ? static_cast<std::uint32_t>(moindre) : 0;
  NonPlaces.Choisi = true;
  return NonPlaces;
}

// Sets the two counts of not-placed courses below which the placed ones are moved again. 240
// courses give 120 and 60; 150 give 75 and 50; 80 give 50 and 50, and the second is then dropped
// to 0 so that the same level does not fire twice.
void TPiloteCalcul::InitialiserSeuils() {
  const std::uint32_t n = CoursNonPlaces().Nombre;
  SeuilsRun.Seuil1 = n >= 100 ? n / 2 : 50;
  SeuilsRun.Seuil2 = n >= 200 ? n / 4 : 50;
  if (SeuilsRun.Seuil2 == SeuilsRun.Seuil1) SeuilsRun.Seuil2 = 0;
  SeuilsRun.Declenche = false;
}

// Arms the move of the placed courses when the count falls below a threshold. A threshold that
// fired becomes 0, and an unsigned count is never below 0, so each fires once. When the count
// drops below both at once, the second waits for a later call, after the main loop has cleared
// Declenche.
void TPiloteCalcul::MettreAJourSeuils() {
  if (SeuilsRun.Declenche) {
    if (OptionDebug()) AfficherMessageMoteur(Contexte, "MAJLimites et optimisation non faite !");
    return;
  }
  const std::uint32_t n = CoursNonPlaces().Nombre;
  if (n < SeuilsRun.Seuil1) {
    SeuilsRun.Declenche = true;
    SeuilsRun.Seuil1 = 0;
  } else if (n < SeuilsRun.Seuil2) {
    SeuilsRun.Declenche = true;
    SeuilsRun.Seuil2 = 0;
  }
}

// The number of turns between two re-evaluations: 10, plus one for each course of the domain
// evaluated at 0 or less, up to the ceiling. With a ceiling of 50, 12 such courses give 22 and 100
// give 50; a ceiling of 10 or less gives 10. Courses not evaluated in this run read as 0 and count
// too.
std::uint32_t TPiloteCalcul::IntervalleDeReevaluation() const {
  std::uint32_t plafond = 50;
  if (TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero))
    plafond = evaluation->Etat().OptionsDebug.DelaiMaxReevaluation;
  std::uint32_t intervalle = piloteIntervalleMinimum;
  if (intervalle >= plafond) return intervalle;
  ParcourirCoursParNumero(Base, [&](std::uint32_t n, const TypeCours& c) {
    if (intervalle >= plafond) return;
    if (c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils && c.DansDomaine != 0 &&
        Evaluation(n) <= 0)
      ++intervalle;
  });
  return intervalle;
}

// Evaluates the courses from the back of the list, which is a copy the loop can consume. When
// interrupted, the courses left keep their earlier evaluation, and the number shown at the end is
// what remains.
void TPiloteCalcul::EvaluerListe(std::vector<std::uint32_t> liste) {
  SignalerPhase(Suivi, piloteListe, true);
  TEvaluationCours& evaluateur = EvaluationCours(Contexte, Numero);
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  while (!Interrompu() && !liste.empty()) {
    piloteAfficherReste(Suivi, liste.size());
    const std::uint32_t cours = liste.back();
    liste.pop_back();
    TypeEvaluationCours resultat;
    evaluateur.EvaluerCoursAvecRecherche(cours, SemainesDuCours(cours), resultat);
    if (cours >= Evaluations.size()) Evaluations.resize(std::size_t{cours} + 1, 0);
    Evaluations[cours] = resultat.Note;
    // Makes the keys of the kept list stale; without it the next choice would still follow the old
    // notes.
    ++VersionEvaluations;
    TraiterMessagesMoteur(moteur);
  }
  piloteAfficherReste(Suivi, liste.size());
  SignalerPhase(Suivi, piloteListe, false);
}

// The not-placed courses whose evaluation the moves may have changed: those sharing a resource
// with a moved course, or a resource tied to it. The ties go one step only: a class brings its
// parts and groups, a part its class, a group the classes of its components, but a class reached
// that way does not bring its other parts.
std::vector<std::uint32_t> TPiloteCalcul::CoursNonPlacesLies(const std::vector<std::uint32_t>& deplaces) {
  std::vector<std::uint32_t> resultat;
  TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero);
  if (evaluation == nullptr || deplaces.empty()) return resultat;
  ISourceCours& source = evaluation->Source();
  // The resources gathered with repeats, then each kept once: the courses are sorted after.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint32_t cours : deplaces) {
    for (const std::uint32_t r : source.RelationsDuCours(cours)) {
      TRelationMoteur rel;
      if (!source.LireRelation(r, rel)) continue;
      ressources.emplace_back(rel.Genre, rel.Ressource);
      switch (rel.Genre) {
        case GenreMoteurClasse:
          for (const std::uint32_t p : source.PartiesDeClasse(rel.Ressource)) ressources.emplace_back(GenreMoteurPartie, p);
          for (const std::uint32_t g : source.GroupesDeComposante(GenreMoteurClasse, rel.Ressource))
            ressources.emplace_back(GenreMoteurGroupe, g);
          break;
        case GenreMoteurPartie:
          if (const std::uint32_t classe = source.ClasseDePartie(rel.Ressource); classe != 0)
            ressources.emplace_back(GenreMoteurClasse, classe);
          break;
        case GenreMoteurGroupe:
          for (const TGenreNumeroMoteur& m : source.ComposantesGroupe(rel.Ressource)) {
            if (m.Genre == GenreMoteurClasse) ressources.emplace_back(GenreMoteurClasse, m.Numero);
            else if (m.Genre == GenreMoteurPartie && source.ClasseDePartie(m.Numero) != 0)
              ressources.emplace_back(GenreMoteurClasse, source.ClasseDePartie(m.Numero));
          }
          break;
        default:
          break;
      }
    }
  }
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  std::vector<std::uint32_t> cours;
  for (const auto& [genre, numero] : ressources)
    for (const std::uint32_t r : source.RelationsDeRessource(genre, numero)) {
      TRelationMoteur rel;
      if (source.LireRelation(r, rel)) cours.push_back(rel.Cours);
    }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  // The eligible not-placed ones among them: those of the kept list, brought to the table first.
  (void)SuivreCoursNonPlaces();
  const std::vector<std::uint32_t>& rangs = NonPlaces.Rangs;
  // A rank other than 0 is the test of membership, so no course record has to be read here. The
  // ascending order survives the filter.
  std::erase_if(cours, [&](std::uint32_t c) { return c >= rangs.size() || rangs[c] == 0; });
  return cours;
}

std::uint32_t TPiloteCalcul::CoursLeMoinsEvalue() { return CoursNonPlaces().LeMoinsEvalue; }

// Offers every eligible placed course a free place, and adds those that moved to deplaces so that
// their neighbours are evaluated again. It calls the strategy directly, so it neither uses nor
// updates the readings kept for the final pass.
void TPiloteCalcul::DeplacerCoursPlaces(std::vector<std::uint32_t>& deplaces) {
  std::vector<std::uint32_t> liste = CoursDansLEtat(EC_Pose);
  SignalerPhase(Suivi, piloteListe, true);
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  std::vector<std::uint32_t> bouges;
  while (!Interrompu() && !liste.empty()) {
    piloteAfficherReste(Suivi, liste.size());
    const std::uint32_t cours = liste.back();
    liste.pop_back();
    if (Strategies->DeplacerVersPlaceLibre(cours, SemainesDuCours(cours))) bouges.push_back(cours);
    TraiterMessagesMoteur(moteur);
  }
  std::sort(bouges.begin(), bouges.end());
  ReunirCours(deplaces, bouges);
  piloteAfficherReste(Suivi, liste.size());
  SignalerPhase(Suivi, piloteListe, false);
}

// The final pass over the courses, repeated until a whole round moves nothing, since each move may
// free a place for another course. Kept readings make the later rounds cheap: a course whose last
// try failed is skipped while what that try read is unchanged.
void TPiloteCalcul::AmeliorerPlacesLibres(std::uint8_t options) {
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  std::uint32_t deplaces = 0;
  bool passeAvecDeplacement = true;
  while (passeAvecDeplacement && !Interrompu()) {
    passeAvecDeplacement = false;
    piloteAfficherReste(Suivi, 0);
    std::vector<std::uint32_t> ordre;
    // The numbers are copied before any move, because the moves write to the table. Each record is
    // then read again at its turn, as an earlier move may have changed its state.
    ParcourirCoursEnPlace(Base, [&](std::uint32_t n, const TypeCours&) { ordre.push_back(n); });
    for (const std::uint32_t cours : ordre) {
      if (Interrompu()) break;
      TypeCours c;
      if (!TCours::Lire(Base, cours, c)) continue;
      // Extracted courses are taken whatever their state; the others only when the option does not
      // confine the pass to the extraction, and only from EC_Impose to EC_Pose. Imposed courses
      // are then refused in both cases.
      const bool considere = c.EstExtrait != 0 || ((options & OPA_FinSurExtraction) == 0 && c.Etat >= EC_Impose &&
                                                   c.Etat <= EC_Pose);
      if (!considere || c.DansDomaine == 0 || c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils)
        continue;
      if (c.Etat == EC_Impose) continue;
      // The count runs across all the rounds, not per round: once 50 moves are made, later rounds
      // serve the failed courses alone.
      if (deplaces >= piloteMaximumDeplacesFinale && c.Etat != EC_EnEchec) continue;
      if (DeplacerVersPlaceLibre(cours)) {
        ++deplaces;
        passeAvecDeplacement = true;
      }
      if (Suivi != nullptr) Suivi->AvancerJauge(1);
      TraiterMessagesMoteur(moteur);
    }
  }
}

// Tries the strategies in turn, going on only after a failure that is not an interruption: 8, then
// 9, then 7 with the resolver passes if the options ask for it. The weeks are computed once and
// shared by the three tries; courses displaced on the way are reported through deplaces.
bool TPiloteCalcul::PlacerUnCours(std::uint32_t cours, std::uint8_t options, std::vector<std::uint32_t>& deplaces) {
  const TMotSemaines semaines = SemainesDuCours(cours);
  SignalerPhase(Suivi, piloteUnCours, true);
  bool place = Strategies->PlacerCoursSelonStrategie(8, 0, Progression, 1, cours, deplaces, {}, semaines);
  if (!place && !Interrompu())
    place = Strategies->PlacerCoursSelonStrategie(9, 3, Progression, 1, cours, deplaces, {}, semaines);
  SignalerPhase(Suivi, piloteUnCours, false);
  if (!place && !Interrompu() && (options & OPA_ResoluteurIntegre) != 0) {
    SignalerPhase(Suivi, piloteResoluteur, true);
    place = Strategies->PlacerCoursSelonStrategie(7, 3, Progression, PassesResoluteur, cours, deplaces, {}, semaines);
    SignalerPhase(Suivi, piloteResoluteur, false);
  }
  return place;
}

// Closes a turn: the displaced courses join those to be marked, even when the placement failed,
// since others may have moved all the same. The step-by-step display is for successes only.
void TPiloteCalcul::TerminerTour(std::uint32_t cours, bool place, std::uint8_t options,
                                 const std::vector<std::uint32_t>& deplaces, std::vector<std::uint32_t>& marques) {
  ReunirCours(marques, deplaces);
  SignalerAvancement(Suivi);
  if (place && (options & OPA_PasAPas) != 0 && Suivi != nullptr) Suivi->MontrerCoursPlace(cours, Evaluation(cours));
}

// Places what is still not placed after the final pass, with fresh evaluations for all of it. The
// loop advances because a tried course leaves EC_NonPlace; one still in that state with the least
// key would be chosen again. No periodic re-evaluation takes place here.
void TPiloteCalcul::PlacerCoursLaisses(std::uint8_t options, std::vector<std::uint32_t>& deplaces,
                                       std::vector<std::uint32_t>& marques) {
  if (CoursNonPlaces().Nombre == 0) return;
  EvaluerListe(CoursDansLEtat(EC_NonPlace));
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  for (;;) {
    TraiterMessagesMoteur(moteur);
    if (Interrompu()) return;
    const std::uint32_t cours = CoursLeMoinsEvalue();
    if (cours == 0) return;
    const bool place = PlacerUnCours(cours, options, deplaces);
    TerminerTour(cours, place, options, deplaces, marques);
    if (!place && (options & OPA_ArretPremierEchec) != 0) return;
  }
}

// Sets the mark on the courses in marques and clears it on the others, child courses excepted. The
// list must be sorted for the binary search. Records whose flags would not change are not written,
// which spares needless writes to the table.
void TPiloteCalcul::EcrireMarquesCalcul(const std::vector<std::uint32_t>& marques) {
  ParcourirCoursIndex0(Base, [&](std::uint32_t n, const TypeCours& c) {
    if (c.Parente == PC_CoursFils) return;
    const bool marque = std::binary_search(marques.begin(), marques.end(), n);
    const auto drapeaux = static_cast<std::uint8_t>(marque ? c.DrapeauxDeplacement | BitMarqueCalcul
                                                           : c.DrapeauxDeplacement & ~BitMarqueCalcul);
    if (drapeaux == c.DrapeauxDeplacement) return;
    TypeCours article = c;
    article.DrapeauxDeplacement = drapeaux;
    EcrireChampsTravailCours(Base, n, article);
  });
}

void TPiloteCalcul::PlacerCoursAutomatiquement(ISuiviCalculPlacement* suivi, std::uint8_t options) {
  Strategies = &StrategiesPlacement(Contexte, Numero);
  Suivi = suivi;
  // This reference must outlive every use of Progression, which is a bare pointer into the same
  // object. It is declared before the exit guard, so the pointer is cleared before the reference
  // is released.
  TRef<IProgressionPlacement> progression =
      suivi != nullptr ? Supports<IProgressionPlacement>(suivi) : TRef<IProgressionPlacement>{};
  Progression = progression.Get();
  Evaluations.clear();
  // Emptying the evaluations changes the keys as much as a new note does, so the version has to
  // move here too.
  ++VersionEvaluations;
  SemainesActives = MotDe(DomaineAffiche(Contexte, Numero).Domaine);
  TContexteMoteur& moteur = ContexteMoteur(Contexte, Numero);
  TEtatCalcul& etat = EtatCalcul(Contexte, Numero);
  // Whatever happens, the run forgets its follow-up and the evaluation counts of its courses.
  TALaSortie fin([&] {
    Suivi = nullptr;
    Progression = nullptr;
    Strategies = nullptr;
    moteur.NombresPlaces.Vider();
    LecturesDeplacements.reset();
  });

  SignalerPhase(Suivi, piloteUnCours, true);
  std::vector<std::uint32_t> deplaces;
  std::vector<std::uint32_t> marques;
  // Marks left by earlier runs enter the list first; otherwise EcrireMarquesCalcul would clear
  // them at the end.
  ParcourirCoursEnPlace(Base, [&](std::uint32_t n, const TypeCours& c) {
    if (c.Parente != PC_CoursFils && (c.DrapeauxDeplacement & BitMarqueCalcul) != 0) marques.push_back(n);
  });
  std::sort(marques.begin(), marques.end());

  TEnvironnementCalcul environnement(Contexte, Numero);
  environnement.CollecterEstampilles();
  environnement.ActiverContraintes(SemainesActives);
  environnement.BloquerCompactage();
  PreparerLectures();

  // When a run stops at the first failure, courses that already failed stay so; otherwise they
  // return to not placed before the thresholds are set, and so are counted in them.
  if ((options & OPA_ArretPremierEchec) == 0) RemettreEchecsANonPlaces();
  std::uint32_t compteur = 0;
  InitialiserSeuils();
  SignalerAvancement(Suivi);
  EvaluerListe(CoursDansLEtat(EC_NonPlace));
  bool arret = false;
  std::uint32_t intervalle = IntervalleDeReevaluation();

  std::vector<std::uint32_t> echecs;
  Strategies->ListerCoursEnEchec(echecs);
  if (!echecs.empty())
    if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(Contexte, Numero)) (void)EchecCours(*facade, echecs, 0);
  etat.EchecsDuDernierCalcul = static_cast<std::uint32_t>(echecs.size());

  environnement.DesactiverAssouplissements();
  etat.NiveauxDeResolution().ReinitialiserTout();
  PassesResoluteur = 2;
  if (TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero))
    PassesResoluteur = evaluation->Etat().OptionsDebug.PassesResoluteur;

  for (;;) {
    TraiterMessagesMoteur(moteur);
    if (Interrompu() || arret) break;
    // With an interval of 10, ten turns raise the counter to 10 and the eleventh evaluates again
    // and resets it without counting itself. The moved courses are forgotten only after they have
    // served to find their neighbours.
    if (compteur == intervalle) {
      EvaluerListe(CoursNonPlacesLies(deplaces));
      deplaces.clear();
      intervalle = IntervalleDeReevaluation();
      compteur = 0;
    } else {
      ++compteur;
    }
    if (SeuilsRun.Declenche) {
      DeplacerCoursPlaces(deplaces);
      EvaluerListe(CoursNonPlacesLies(deplaces));
      // Cleared once the placed courses have been moved, which lets MettreAJourSeuils arm the next
      // threshold.
      SeuilsRun.Declenche = false;
    }
    // Tested again because the evaluations above can take long: an interruption during them must
    // not start another placement.
    if (Interrompu() || arret) break;
    const std::uint32_t cours = CoursLeMoinsEvalue();
    if (cours == 0) {
      SignalerPhase(Suivi, piloteFinale, true);
      AmeliorerPlacesLibres(options);
      SignalerPhase(Suivi, piloteFinale, false);
      MettreAJourSeuils();
      SignalerAvancement(Suivi);
      PlacerCoursLaisses(options, deplaces, marques);
      // The first time no course is left, the final pass and the catching up after it end the run;
      // the loop is not resumed.
      break;
    }
    const bool place = PlacerUnCours(cours, options, deplaces);
    // The stop takes effect at the next turn, so the thresholds and marks of this failed turn are
    // still brought up to date.
    if (!place && (options & OPA_ArretPremierEchec) != 0) arret = true;
    MettreAJourSeuils();
    TerminerTour(cours, place, options, deplaces, marques);
  }

  // The end, reached however the loop ended: every teacher and every room marked for the
  // refresh of their figures, the cancellations that absences make missing created.
  if (TRessourcesARafraichir* aRafraichir = RessourcesAMettreAJour(Contexte, Numero))
    if (IRessourcesClasses* classes = RessourcesClasses(Base))
      for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurSalle})
        for (const std::uint32_t n : classes->ListeRessources(genre)) aRafraichir->AjouterRessource(genre, n);
  AppelerCrochetMoteur(moteur.CreerAnnulationsAbsences);
  // Also reached after an interruption, so the courses moved before it keep their mark.
  EcrireMarquesCalcul(marques);
  environnement.Restaurer();
  moteur.NombresPlaces.Vider();
  SignalerPhase(Suivi, piloteFin, true);
}

// The positions of the base are put back by the guard even if the run throws. The pilot is a
// temporary, gone with its readings before the statistics are reset.
void LancerPlacementAutomatique(TContexteApplication& contexte, std::int32_t numeroBase, ISuiviCalculPlacement* suivi,
                                std::uint8_t options) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  EmpilerPositionsBase(base);
  TALaSortie depiler([&] { DepilerPositionsBase(base); });
  TPiloteCalcul(contexte, numeroBase).PlacerCoursAutomatiquement(suivi, options);
  ReinitialiserStatistiques(contexte, numeroBase);
}

// Takes out of the extraction the extracted parent courses whose lowest InfosCours bit is set, and
// every child course. Only the parents are listed in ensemble, in ascending order, for
// RestaurerExtraction to search.
void RetirerCoursFixesDeLExtraction(TNetBase* base, std::vector<std::uint32_t>& ensemble) {
  ensemble.clear();
  ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
    TypeCours article = c;
    if (c.StatutCours == SC_EnseignementNormal && c.Parente == PC_CoursPere && c.EstExtrait != 0 &&
        (c.InfosCours & 1) != 0) {
      ensemble.push_back(n);
      article.EstExtrait = 0;
    } else if (c.Parente == PC_CoursFils) {
      article.EstExtrait = 0;
    }
    if (article.EstExtrait != c.EstExtrait) EcrireChampsTravailCours(base, n, article);
  });
  std::sort(ensemble.begin(), ensemble.end());
}

// Gives the flag back to the listed courses; bit 0 of the options leaves everything as it is. The
// children were not listed, so they all receive the one value given by extractionFils.
void RestaurerExtraction(TNetBase* base, const std::vector<std::uint32_t>& ensemble, std::uint8_t options,
                         bool extractionFils) {
  if ((options & 1) != 0) return;
  ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
    TypeCours article = c;
    if (c.Parente == PC_CoursFils) article.EstExtrait = extractionFils ? 1 : 0;
    // Comes after the rule for the children, so a listed course ends extracted in all cases.
    if (std::binary_search(ensemble.begin(), ensemble.end(), n)) article.EstExtrait = 1;
    if (article.EstExtrait != c.EstExtrait) EcrireChampsTravailCours(base, n, article);
  });
}

// Counts the normal courses of the domain by state, children left out. States above EC_NonPlace
// are skipped, which also bounds the index into the counters. An extracted course is counted
// twice, in the general figures and in the extracted ones.
void CompterEtatsCours(TNetBase* base, TCompteursEtatsCours& compteurs) {
  compteurs = {};
  ParcourirCoursEnPlace(base, [&](std::uint32_t, const TypeCours& c) {
    if (c.StatutCours != SC_EnseignementNormal || c.Parente == PC_CoursFils || c.DansDomaine == 0 ||
        c.Etat > EC_NonPlace)
      return;
    ++compteurs.Tous[c.Etat];
    ++compteurs.Total;
    if (c.EstExtrait != 0) {
      ++compteurs.Extraits[c.Etat];
      ++compteurs.TotalExtraits;
    }
  });
}

// Extracts every course but the children, whose flag is cleared. The domain membership is computed
// again afterwards, once all the flags are written. Without a base nothing is done.
void ExtraireTousLesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return;
  ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
    TypeCours article = c;
    article.EstExtrait = c.Parente == PC_CoursFils ? 0 : 1;
    if (article.EstExtrait != c.EstExtrait) EcrireChampsTravailCours(base, n, article);
  });
  RecalculerDansDomaineDesCours(contexte, numeroBase);
}

}  // namespace brevanor
