#pragma once
// The evaluation of a course: how hard it is to place and where it would best go. For a course
// and a set of weeks the constraint set gives its place values; every place of the grid is then
// walked for each week kind the course may take, keeping the best and second-best places and
// counting the free ones, and a signed score is derived (the lower, the more urgent). The count
// of free places of each course is kept in the engine context's cache, which the placement
// primitives clear around every course they move.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;
class TValeursPlaces;
struct TContexteMoteur;
struct TypeInfosBase;

// The outcome of an evaluation.
struct TypeEvaluationCours {
  std::uint32_t Place = 0;        // the best place; the not-placed value when none
  std::uint8_t Periode = 0;       // the week kind of the best place
  TMotSemaines Semaines = 0;      // the weeks the course would take
  std::uint32_t NombrePlaces = 0;  // free places
  std::int32_t Note = 0;          // saturating score
  bool Deplace = false;           // placed, not imposed, and better elsewhere
};

// What makes a course hard to place: its resource relations on the weeks, and the largest
// weighted number of related courses among the resources sharing its classes' timetable.
struct TCaracteristiquesCours {
  std::uint32_t Ressources = 0;
  std::uint32_t Voisins = 0;
  void Cumuler(const TCaracteristiquesCours& autre);
};

// Evaluation modes.
enum : std::uint8_t { EvaluationComplete = 0, EvaluationNombrePlaces = 1, EvaluationRecherche = 2 };

// Its place values go before the evaluation context they were made over: the evaluator then
// names none, and the next one asked is made anew.
class TEvaluationCours : public IDependantEvaluation {
 public:
  TEvaluationCours(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TEvaluationCours() override;
  void OublierEvaluation() override;
  TEvaluationCours(const TEvaluationCours&) = delete;
  TEvaluationCours& operator=(const TEvaluationCours&) = delete;

  // Mode 1 fills only NombrePlaces; modes 0 and 2 the whole result. The option is the mode of
  // the constraint set's computation, the ignored causes its context.
  void EvaluerPlacesCours(std::uint32_t cours, std::uint8_t mode, std::uint8_t option, TypeDiagnostics ignores,
                          TMotSemaines semaines, bool sansDispositionVolatile, TypeEvaluationCours& resultat);
  void EvaluerCoursAvecRecherche(std::uint32_t cours, TMotSemaines semaines, TypeEvaluationCours& resultat);
  // The course's weeks within the weeks, within the evaluation's reference weeks.
  TMotSemaines SemainesDEvaluation(std::uint32_t cours, TMotSemaines semaines);
  // What makes the course hard to place on the weeks. Over a base's own source the answers are
  // kept by (course, weeks) while nothing they read changed: the relations, the classes, the
  // class parts and their links, the groups' components, the subject constraints, and the
  // status, parentage, father and subject of each course read (the course table's record of
  // writes tells which were written since); the first change found drops them all.
  TCaracteristiquesCours CaracteristiquesCours(std::uint32_t cours, TMotSemaines semaines);
  // The same computed again, nothing kept nor read of what is kept.
  TCaracteristiquesCours CaracteristiquesCoursCalculees(std::uint32_t cours, TMotSemaines semaines) {
    return CalculerCaracteristiques(cours, semaines, nullptr);
  }
  // The kind of the class's subject constraint between the two subjects (6 when none).
  std::uint8_t ContrainteEntreMatieres(std::uint32_t classe, std::uint32_t matiere1, std::uint32_t matiere2);
  void PreparerFenetresMidi();
  // How far a course of the duration at the place lies from the midday window (or from the
  // start of the day under "Au plus tôt dans la journée").
  std::uint32_t DistanceMidi(std::uint32_t place, std::uint32_t duree) const;
  // The (day, step) places allowed on the weeks, less those of the days left out (the days
  // with the most, the first of equal ones first); the total in *total.
  std::uint32_t CompterPlacesAutorisees(std::uint32_t joursAEcarter, TMotSemaines semaines, std::uint32_t* total);

  // The count cache.
  std::uint32_t NombrePlacesCours(std::uint32_t cours);
  std::uint32_t CalculerNombrePlacesCours(std::uint32_t cours);

  // The place values of the last evaluation.
  TValeursPlaces& Valeurs() const;
  TContexteMoteur& Moteur() const { return MoteurBase; }
  TContexteEvaluation* Evaluation() const { return EvaluationBase; }
  TNetBase* Base() const { return BaseTravail; }
  std::uint32_t NonPlace() const { return NonPlaceBase; }
  TContexteApplication& ContexteApplication() const { return Contexte; }
  std::int32_t NumeroBase() const { return Numero; }
  // Scratch place values of the kind asked (softened or plain), for the arrangements' trials.
  TValeursPlaces& ValeursEssai(bool assouplies);

 private:
  TValeursPlaces& ValeursDuCalcul();

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* BaseTravail;               // not owned
  // The settings record of the base (its calculation options), read at every evaluation; nil
  // for a base without one.
  const TypeInfosBase* ReglagesBase;    // not owned
  TContexteEvaluation* EvaluationBase;  // not owned
  TContexteMoteur& MoteurBase;
  std::uint32_t NonPlaceBase;
  std::unique_ptr<TValeursPlaces> ValeursSimples, ValeursAssouplies, EssaiSimples, EssaiAssouplies;
  TValeursPlaces* ValeursCourantes = nullptr;
  // The courses met along one class's walk of its linked resources, each counted once: a course
  // is met when its mark holds the walk's number (a new number per walk, the marks cleared when
  // the numbers wrap round).
  // In line in the walk, one ask per relation met; the marks' growing stays out of line.
  bool DejaVu(std::uint32_t cours) {
    if (cours >= MarquesVus.size()) [[unlikely]]
      AgrandirMarquesVus(cours);
    if (MarquesVus[cours] == MarcheVus) return true;
    MarquesVus[cours] = MarcheVus;
    return false;
  }
  void AgrandirMarquesVus(std::uint32_t cours);
  // The characteristics computed; with a flag, each course read noted with what the answer
  // reads of it, the flag cleared where one cannot be (the answer is then not kept).
  TCaracteristiquesCours CalculerCaracteristiques(std::uint32_t cours, TMotSemaines semaines, bool* gardable);
  // The answers kept, over a base's own source only (nil otherwise).
  struct TCaracteristiquesGardees;
  std::unique_ptr<TCaracteristiquesGardees> Gardees;
  // Whether answers may be kept now, those kept dropped first when something they read changed.
  bool GardeesAJour();
  std::vector<std::uint32_t> MarquesVus;  // by course number
  std::uint32_t MarcheVus = 0;
  // Along one class's walk, the class's subject constraints that name the evaluated course's
  // subject, in the class's order: the other subject of each and its kind.
  struct TMatiereVoisine {
    std::uint32_t Matiere;
    std::uint8_t Genre;
  };
  std::vector<TMatiereVoisine> MatieresVoisines;
  // The readings of a linked resource's relations, for the walk of the neighbours.
  std::vector<ISourceCours::TRelationLue> RelationsLuesVoisins;
};

// The evaluator of the base (made on first use, kept in the engine context).
TEvaluationCours& EvaluationCours(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
