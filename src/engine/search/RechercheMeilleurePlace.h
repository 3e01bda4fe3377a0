#pragma once
// The best-place search that every strategy of the engine runs. Given a list of courses to
// place, each with the weeks it must take, it tries the candidate places of the last course
// of the list in order of preference, places it and goes on with the rest; where no place is
// free it takes a place occupied by other courses, takes those blocking courses off, adds
// them to the list and goes on depth by depth. How many courses may be displaced at each
// depth is a budget of the strategy; the depth is bounded by the search level. Every attempt
// runs in a nested base transaction held by a guard, so a failed branch, an interruption or
// an exception is undone exactly; the first complete solution is kept, except for the
// step-by-step strategy 13, which lists solutions and keeps none.
//
// The per-depth scratch (entry lists, candidate arrays, place values, blocking courses, tabu
// lists) lives in the engine context and is reset in place: a second search on a warmed
// context reuses it.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/search/JournalRecherche.h"
#include "engine/search/RechercheComplices.h"

namespace brevanor {

class TContexteApplication;
class TEmploiDuTemps;
class TEvaluationCours;
class TNetBaseZoK;
class TValeursPlaces;
struct TContexteMoteur;
struct TypeCours;
struct IInterruptible;
struct IAmeliorationOptim;
struct IProgressionOptimiseur;

// One course of the list to place.
struct TypeCoursDepose {
  std::int32_t Profondeur = 0;  // 1 for the course asked for, one more per displacement generation
  std::uint32_t Cours = 0;
  std::uint32_t CoursPere = 0;  // 0 for none
  std::int32_t Place = 0;       // before it was taken off
  std::int32_t Duree = 0;
  TMotSemaines Semaines = 0;    // the weeks it must take
  std::uint8_t Etat = 0;        // before it was taken off
  std::uint8_t Periode = 0;     // before; 3 when the previous place must not be excluded
  bool ToujoursPose = false;
  std::int32_t Budget = -1;     // -1: computed when the entry is taken
  std::int32_t Poids = 0;       // duration x relations; the sort: -(possible places)
};
using TypeListeCoursDeposes = std::vector<TypeCoursDepose>;

// A candidate place and the week kind it is taken in (0 week A, 1 week B, 2 every week).
struct TypePlaceCandidate {
  std::int32_t Place = 0;
  std::uint8_t Periode = 0;
  bool operator==(const TypePlaceCandidate&) const = default;
};

// A solution listed by the step-by-step strategy.
struct TypeSolutionPasAPas {
  std::int32_t Place = 0;
  std::uint8_t Periode = 0;
  std::int32_t NombreDeplaces = 0;
  std::vector<std::uint32_t> CoursDeplaces;  // ascending; empty for a free place
};
using TypeSolutionsPasAPas = std::vector<TypeSolutionPasAPas>;

// Option flags of the search.
enum : std::uint8_t {
  ORP_PlacesAssouplies = 1,    // softenable places tried, with accomplices
  ORP_TabouParJour = 2,        // a course failed at a day is not displaced again at that day
  ORP_UnDePlusProfondeur1 = 4,
  ORP_UnDePlusAuDela = 8,      // depth 2 and below
  ORP_CinqSansPenalite = 16,   // depth-1 budget 5, no penalty for blocking courses
};

// The causes that exclude a place unless tolerated.
inline constexpr TypeDiagnostics CausesDuresRecherche =
    TypeDiagnostics::De({DiagRecreation, 29, 30, 31, 32, 41, 42, 43, 44, 49, 51, 52, 53, DiagJourFerie});
// The causes a softening may cover.
inline constexpr TypeDiagnostics CausesAssouplissablesRecherche =
    TypeDiagnostics::Intervalle(4, 19) | TypeDiagnostics::Intervalle(21, 28) | TypeDiagnostics::Intervalle(33, 38) |
    TypeDiagnostics::De({40, 45, 54});
// The causes an accomplice may stand for.
inline constexpr TypeDiagnostics CausesComplicesRecherche =
    CausesAssouplissablesRecherche | TypeDiagnostics::De({0, 1, 2});
// Tolerated for the course the user places by hand (strategy 6 at depth 1): the soft
// unavailabilities, the course's unavailability and the hard unavailability of a resource.
inline constexpr TypeDiagnostics CausesToleresALaMain = TypeDiagnostics::De({29, 30, 31, 32, 42, 44});

// A candidate as the lists hold it: its value and its key (place + 1 for kinds 0 and 2,
// -(place + 1) for kind 1).
struct TCandidatRecherche {
  std::int32_t Valeur = 0;
  std::int32_t Cle = 0;
};

// The scratch of one level of the search's calls.
struct TNiveauRecherche {
  TypeListeCoursDeposes Deposes, Reste2, Deplaces2;
  std::vector<TCandidatRecherche> Libres, AvecDeplacements;
  std::vector<std::uint32_t> DansBranche, Genants, Indirects, Union, Deplaces, EchecsReste, EchecsDeplaces, Lus;
  // Per course number, whether the course in the way keeps a place from being listed among the
  // candidates, found once a listing for all the places it stands in (0 not met, 1 met and not,
  // 2 met and not to be displaced or imposed), and the numbers marked, cleared at the next
  // listing; a course numbered from BloquantsPortee on is not marked.
  static constexpr std::uint32_t BloquantsPortee = 1u << 20;
  std::vector<std::uint8_t> Bloquants;
  std::vector<std::uint32_t> BloquantsMarques;
  // Per week kind, the (day, course) pairs of the tabu list.
  std::array<std::vector<std::pair<std::uint32_t, std::uint32_t>>, 3> Tabous;
  std::unique_ptr<TValeursPlaces> Valeurs, ValeursPlace;
  bool ValeursAssouplies = false;
  TNiveauRecherche();
  ~TNiveauRecherche();
};

// The search's scratch of a base, by call level (kept in the engine context). Its levels' place
// values go before the evaluation context they were made over.
class TBrouillonsRecherche : public IDependantEvaluation {
 public:
  TNiveauRecherche& Niveau(std::size_t n);
  void OublierEvaluation() override;
  std::vector<std::uint32_t> Amelioration;  // the displaced courses handed to the acceptance test
  TypeSolutionsPasAPas Solutions;
  // What reading the refusals of an entry without a budget first gave on the last reads: an
  // evaluation spared (no place free, or none to be ranked) or the course read twice; halved
  // as they grow, so that the last reads weigh most.
  struct TBilanRefus {
    std::uint32_t Epargnes = 0, Doubles = 0, Sautes = 0;
    void Noter(bool epargnee) {
      ++(epargnee ? Epargnes : Doubles);
      if (Epargnes + Doubles > 64) {
        Epargnes /= 2;
        Doubles /= 2;
      }
    }
  };
  TBilanRefus BilanRefus;

 private:
  std::vector<std::unique_ptr<TNiveauRecherche>> Niveaux;
};

// The scratch of the base (made on first use).
TBrouillonsRecherche& BrouillonsRecherche(TContexteMoteur& moteur);

class TRechercheMeilleurePlace {
 public:
  // The base of that number is the one whose transactions hold the attempts.
  TRechercheMeilleurePlace(TContexteApplication& contexte, std::int32_t numeroBase, IInterruptible* interruption,
                           TMotSemaines semaines, std::uint8_t strategie);
  ~TRechercheMeilleurePlace();
  TRechercheMeilleurePlace(const TRechercheMeilleurePlace&) = delete;
  TRechercheMeilleurePlace& operator=(const TRechercheMeilleurePlace&) = delete;

  // The fields of the search (callers set them before an attempt).
  std::vector<std::uint32_t> CoursFiges;    // ascending; never displaced
  std::vector<std::uint32_t> CoursDeplaces;  // displaced by the last accepted solution
  TypeSolutionsPasAPas Solutions;
  TMotSemaines Semaines = 0;
  std::uint32_t CoursEtudie = 0;
  bool BudgetEpuise = false;
  bool LimiterALaPeriode = false;
  std::uint8_t Options = 0;
  std::uint8_t Strategie = 0;
  IInterruptible* Interruption = nullptr;
  IAmeliorationOptim* Acceptation = nullptr;
  IProgressionOptimiseur* Progression = nullptr;
  std::int32_t DeplacementsMax = 0;
  std::int32_t ProfondeurMax = 0;

  // Counters of the run: attempts (places tried) and rollbacks of an attempt; combinations of
  // accomplices tried, nested transactions opened, search calls; the deepest entry and the most
  // calls open at once since the caller last set those two to 0. None of them is read by the
  // search.
  std::uint64_t Tentatives = 0;
  std::uint64_t Annulations = 0;
  std::uint64_t Combinaisons = 0;
  std::uint64_t Transactions = 0;
  std::uint64_t Appels = 0;
  std::int32_t ProfondeurAtteinte = 0;
  std::uint32_t ImbricationMax = 0;
  // The listings that took the refusals the sort of the displaced entries had just read.
  std::uint64_t RefusRepris = 0;
  // The resources of a course not walked at a place with displacements, once its blocking
  // courses are off, since they refuse nothing there (see RessourcesSansRefusIci), and the
  // switch that has every resource walked there (false: those are left out).
  std::uint64_t RessourcesSautees = 0;
  bool RessourcesToujoursParcourues = false;
  // At a place with displacements whose blocking courses are off, the course's resources that
  // refuse nothing there on the weeks, known from the course's values before they were taken
  // off (the level's): the place refused there for the occupation alone, each such refusal
  // noting the course in the way, and none of the courses taken off (nor a father or child of
  // theirs) in the list of the resource or of a resource linked to it.
  std::span<const TGenreNumeroMoteur> RessourcesSansRefusIci(const TValeursPlaces& valeurs, std::uint32_t cours,
                                                             TMotSemaines semaines, std::uint32_t place,
                                                             std::span<const TypeCoursDepose> deposes);

 private:
  std::vector<TGenreNumeroMoteur> SansRefusIci, Touchees;

 public:
  // The attempt's rank among the candidate places of the last depth-1 entry, and how many it
  // had listed at that attempt.
  std::uint32_t CandidatProfondeur1 = 0, CandidatsProfondeur1 = 0;
  // Those counters as the run's journal reads them.
  TCompteursRecherche Compteurs() const;

  // The search on a list of this one entry, nothing displaced yet.
  bool PlacerElement(const TypeCoursDepose& element);
  // The search on the list, its courses counted as displaced; false at once when
  // DeplacementsMax is negative.
  bool PlacerListe(std::span<const TypeCoursDepose> liste);
  // Strategy 6: the course taken off the weeks and tried at the user's place and kind only.
  bool PlacerEtAmenager(std::uint32_t cours, TMotSemaines semaines, std::uint8_t periode, std::uint32_t place);
  // Strategy 10: the course taken off and placed again; success only when it now stands at
  // another place or in another week kind.
  bool AmeliorerPlace(std::uint32_t cours, TMotSemaines semaines);
  // The search itself: echecs receives the courses for which no place was found.
  bool Chercher(std::span<const std::uint32_t> deplaces, bool accepter, std::vector<std::uint32_t>& echecs,
                std::span<const TypeCoursDepose> liste);

  std::int32_t BudgetDeplacements(std::int32_t profondeur, std::size_t nombre) const;
  bool FusionnerDeplaces(std::int32_t profondeur, std::size_t reste, std::size_t deplaces) const;
  // The causes the calculation ignores for an entry of that depth.
  TypeDiagnostics CausesToleresPour(std::int32_t profondeur) const;

  // The entry of a course at that depth (empty weeks).
  TypeCoursDepose InitialiserCoursDepose(std::uint32_t cours, std::int32_t profondeur) const;
  // The weeks the course must take for the weeks asked (empty when it does not exist).
  TMotSemaines SemainesDuCoursDepose(std::uint32_t cours, TMotSemaines semaines) const;
  // Builds an entry per course and takes each off its entry's weeks; false when one has no
  // weeks or the facade refuses one (the entries built so far stay in liste).
  bool DeposerCoursGenants(std::span<const std::uint32_t> cours, std::int32_t profondeur, TMotSemaines semaines,
                           TypeListeCoursDeposes& liste);
  bool DeposerPourRecherche(std::uint32_t cours, TMotSemaines semaines, TypeCoursDepose& entree);
  // reste2 := the rest (followed by the displaced entries when merged), deplaces2 := the
  // displaced entries sorted by depth then weight (empty when merged); with evaluer and two
  // entries or more, each weight is first the negated count of the course's possible places.
  void TrierCoursDeposes(std::span<const TypeCoursDepose> reste, std::span<const TypeCoursDepose> deplaces,
                         TMotSemaines semaines, bool fusionner, bool evaluer, TypeListeCoursDeposes& reste2,
                         TypeListeCoursDeposes& deplaces2);

  // The candidate places of an entry over the place values: the free ones (A1 then A2) and
  // those with displacements (B1 then B2), each in the order tried.
  struct TParametresCandidats {
    std::uint8_t MasquePeriodes = 0;  // bit k for week kind k
    std::uint32_t PremierePlace = 0, DernierePlace = 0;
    TypeDiagnostics Tolerees;
    bool SansPenalite = false;
    bool AssouplissementsPermis = false;
    // Only the free places: a level without a budget of displacements never tries the others,
    // and a level with one tries them only when no free place served.
    bool LibresSeules = false;
    // Only the places with displacements, the free ones listed before (Libres is left as it is):
    // the listing of a level that listed its free places alone, on the same values and base.
    bool DeplacementsSeuls = false;
  };
  void ListerPlacesCandidates(const TValeursPlaces& valeurs, TMotSemaines semaines, const TypeCoursDepose& entree,
                              std::span<const std::uint32_t> nePasDeplacer, const TParametresCandidats& parametres,
                              TNiveauRecherche& niveau);
  // The place values of the entry's course for its weeks (in the level's scratch) and its
  // candidate places; the branch's courses are the level's DansBranche. An entry of budget 0
  // listing its free places alone whose refusals leave no place free gets no candidate (and
  // values not to be read); one whose free places need no value to be ordered (one place
  // without refusal and one refused on some weeks at most) gets values holding its refusals
  // alone, its candidates' values not the whole ones, and where those refusals were the
  // sort's, values to be read before anything else is evaluated (a single place then).
  TValeursPlaces& ValeursEtCandidats(const TypeCoursDepose& entree, TMotSemaines semaines,
                                     TParametresCandidats& parametres, TNiveauRecherche& niveau);
  // Whether a place of the listing's kinds and range, but the entry's own, is free on the
  // values' refusals (its causes unread): where none is, the listing has no free place.
  bool PlaceLibreParmiCandidates(const TValeursPlaces& valeurs, TMotSemaines semaines, const TypeCoursDepose& entree,
                                 const TParametresCandidats& parametres) const;
  // Whether the free places listed hold one place without refusal at most and one refused on
  // some weeks at most: their order, those first, is then the same whatever their values.
  bool SansRangAFaire(const TValeursPlaces& valeurs, TMotSemaines semaines, std::uint8_t masque,
                      std::span<const TCandidatRecherche> libres) const;
  // The (place, kind) of a candidate's key.
  static TypePlaceCandidate DecoderCle(std::int32_t cle, std::uint8_t masque);

  // Who stands in the way of the course at the place in the week kind, cause by cause, as the
  // timetable grid shows it. In a nested transaction always rolled back (the base is left as
  // it was): the course is taken off its weeks of calculation when it stands in the timetable,
  // its softened values at the place are computed with the base's violation manager
  // recording, and each violation of a cause of the set gives its accomplices. For the
  // half-board maximum (when the place breaks it and no missing service explains it), the
  // placed courses of the course's resources (of each child at its own place, for a father)
  // that occupy a step of the day's half-board services join its set too. The sets are
  // emptied first; true when one of them is not empty.
  bool ComplicesParCause(std::uint32_t cours, TMotSemaines semaines, TypeDiagnostics causes,
                         TComplicesParCause& resultat, std::uint8_t periode, std::uint32_t place);

  // Progress of strategy 6 (n the attempt's number).
  void ProgresserPlace(std::int32_t profondeur, std::size_t n, std::size_t total);
  void TerminerProgression(std::int32_t profondeur, std::size_t n, std::size_t total);

 private:
  class TEssai;
  TMotSemaines SemainesDePeriode(TMotSemaines semaines, std::uint8_t periode) const;
  TMotSemaines SemainesAPoser(const TValeursPlaces& valeurs, std::uint32_t cours, std::uint32_t place,
                              std::uint8_t periode, TMotSemaines semaines) const;
  bool Placer(std::uint32_t cours, std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
              std::uint8_t options, bool toujoursPose);
  TValeursPlaces& ValeursDuNiveau(TNiveauRecherche& niveau, bool pourPlace);
  // The course's record where the course table holds it (nil for none), for a reading of a few
  // fields: valid until the table next changes.
  const TypeCours* CoursLu(std::uint32_t cours) const;
  bool EstImpose(std::uint32_t cours) const;
  // The course's softened values at one place; with enregistrer the violation manager
  // records during the computation.
  void ValeursALaPlace(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place, TypeDiagnostics tolerees,
                       bool enregistrer, TValeursPlaces& valeurs, std::span<const TGenreNumeroMoteur> sautees = {});
  // Takes off the first acceptable combination of the place's accomplices (joined to the
  // level's displaced entries and blocking courses); false when none could be.
  bool DeposerComplices(const TypeCoursDepose& entree, const TValeursPlaces& valeurs, TMotSemaines semaines,
                        std::uint32_t place, std::uint8_t periode, std::uint32_t jour,
                        std::span<const std::uint32_t> deplaces, TNiveauRecherche& niveau);
  // Adds to the set the placed courses of the course's resources that occupy a step of the
  // half-board services of the place's day in the week kind on the weeks.
  void CoursGenantLaDemiPension(std::uint32_t cours, std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                std::span<const std::uint32_t> exclus, std::vector<std::uint32_t>& ensemble);
  // The refusals of the course that the last sort of the displaced entries counted last, where
  // the evaluator's values hold them (nil for none): they serve the next listing of a level,
  // once, when it asks for that course's refusals on the same weeks without tolerated causes,
  // no course was evaluated since and no table of the base was written.
  TValeursPlaces* RefusDuTri(std::uint32_t cours, TMotSemaines semaines, TypeDiagnostics tolerees);
  struct TRefusTries {
    std::uint32_t Cours = 0;
    TMotSemaines Semaines = 0;
    TValeursPlaces* Valeurs = nullptr;
    std::uint64_t NumeroEvaluation = 0;  // the constraint set's, at that count
  };
  TRefusTries RefusTries;
  // Every table of the base by its stamp, followed from the first sort that keeps refusals
  // (most searches sort nothing); false when one of them has none.
  TEstampillesTables Tables;
  bool TablesSuivies = false;
  bool TablesLues = false;
  void SuivreTables();
  std::int32_t ProfondeurRapportee() const { return Strategie == 6 ? 2 : 1; }
  void NoterCandidat(std::size_t n, std::size_t total) {
    CandidatProfondeur1 = static_cast<std::uint32_t>(n);
    CandidatsProfondeur1 = static_cast<std::uint32_t>(total);
  }

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBaseZoK* Base;  // not owned
  TContexteMoteur& Moteur;
  TEvaluationCours& Evaluation;
  TEmploiDuTemps& Facade;
  TBrouillonsRecherche& Brouillons;
  std::size_t Appel = 0;  // the call level of the running Chercher
  std::uint32_t Imbrication = 0;  // the search calls open
};

// Set operations on ascending course numbers (no allocation past the vector's capacity).
void InclureCours(std::vector<std::uint32_t>& ensemble, std::uint32_t cours);
void ExclureCours(std::vector<std::uint32_t>& ensemble, std::uint32_t cours);
bool ContientCours(std::span<const std::uint32_t> ensemble, std::uint32_t cours);

}  // namespace brevanor
