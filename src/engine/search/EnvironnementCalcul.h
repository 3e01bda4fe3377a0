#pragma once
// What an engine run switches for its length and puts back on every path, an exception
// passing or not: the collection of modification stamps, the constraint set's calculation
// mode, the softening set's switch, the tolerated causes, the statistics displays' refresh
// mode, the violation manager started for the run, the course compaction lock (released over
// the courses the run moved) and the current strategy of the search levels. Each switch is taken by its own call, in the order the run needs; the
// destructor puts them back in the reverse order.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "netbase/Transactions.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TEtatCalcul;
class TNiveauDeResolutionOptimisation;
struct TContexteMoteur;
struct TypeCours;

class TEnvironnementCalcul {
 public:
  TEnvironnementCalcul(TContexteApplication& contexte, std::int32_t numeroBase);
  ~TEnvironnementCalcul();
  // Puts everything back now (the destructor then has nothing left to do).
  void Restaurer();
  TEnvironnementCalcul(const TEnvironnementCalcul&) = delete;
  TEnvironnementCalcul& operator=(const TEnvironnementCalcul&) = delete;

  // Opens the stamp collection (the first opener closes it).
  void CollecterEstampilles();
  // The constraint set in calculation mode; prepared for the weeks when they are not 0.
  void ActiverContraintes(TMotSemaines semaines = 0);
  // The softening set switched off.
  void DesactiverAssouplissements();
  void TolererCauses(TypeDiagnostics causes);
  // The tolerated causes put back now.
  void RestaurerCauses();
  // The kind of run (it stays after the run: the failure analysis reads the last one).
  void DefinirContexteCalcul(std::uint8_t contexteCalcul);
  // One level of the compaction lock, released over CoursDebloques at the end.
  void BloquerCompactage();
  // The lock released now over CoursDebloques (the end then has nothing to release).
  void DebloquerCompactage();
  // The violation manager started with the softening set and the weeks; stopped at the end.
  void DemarrerViolations(TMotSemaines semaines);
  void ArreterViolations();
  // The statistics displays' refresh mode, put back at the end.
  void ConserverModeStatistiques();
  // The selection kept for the course list (genre 7) emptied.
  void ViderSelectionCours();
  // The levels' current strategy goes back to 0 at the end.
  void TerminerNiveauxALaFin() { TerminerNiveaux = true; }

  TContexteApplication& Contexte() const { return ContexteRun; }
  std::int32_t NumeroBase() const { return Numero; }
  TNetBase* Base() const { return BaseRun; }
  TContexteMoteur& Moteur() const { return MoteurRun; }
  TEtatCalcul& Etat() const;
  TNiveauDeResolutionOptimisation& Niveaux() const;

  // The courses over which the compaction lock is released (the run's moved courses).
  std::vector<std::uint32_t> CoursDebloques;

 private:
  TContexteApplication& ContexteRun;
  std::int32_t Numero;
  TNetBase* BaseRun;  // not owned
  TContexteMoteur& MoteurRun;
  bool Estampilles = false, EstampillesOuvertes = false;
  bool Contraintes = false, ModeCalculAvant = false;
  bool Assouplissements = false, AssouplissementsAvant = false;
  bool Causes = false;
  TypeDiagnostics CausesAvant;
  bool Compactage = false;
  bool Violations = false;
  bool ModeStatistiques = false;
  std::uint8_t ModeStatistiquesAvant = 0;
  bool TerminerNiveaux = false;
};


// The engine context's hooks, when they are filled: pending messages, the application's
// state refreshed between two courses.
void TraiterMessagesMoteur(TContexteMoteur& moteur);
void RafraichirApplicationMoteur(TContexteMoteur& moteur);
// a := a ∪ b, both ascending without repeats.
void ReunirCours(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);

// Visits the courses in the order of the course table's index 0.
void ParcourirCoursIndex0(TNetBase* base, const std::function<void(std::uint32_t, const TypeCours&)>& visite);
// The same walk for a reader: each record read where the table holds it, without a copy. The
// visit must not change the course table.
void ParcourirCoursEnPlaceDe(TNetBase* base, void (*visite)(void*, std::uint32_t, const TypeCours&), void* donnees);
template <typename Visite>
void ParcourirCoursEnPlace(TNetBase* base, Visite&& visite) {
  using TVisite = std::remove_reference_t<Visite>;
  ParcourirCoursEnPlaceDe(
      base, [](void* d, std::uint32_t n, const TypeCours& c) { (*static_cast<TVisite*>(d))(n, c); },
      const_cast<void*>(static_cast<const void*>(&visite)));
}
// The course table's handle: nil without a base, a course table or its records.
const void* TableDesCours(TNetBase* base);
// Every course by ascending number, each record read where the table holds it, the visit
// compiled in the loop: the walk of an answer that does not depend on the order of the
// visits (a count, the least value whose ties go to the lower number), cheaper than the
// walk by index 0, which reads each number from the index first. The visit must not change
// the course table.
template <typename Visite>
void ParcourirCoursParNumero(TNetBase* base, Visite&& visite) {
  const void* table = TableDesCours(base);
  if (table == nullptr) return;
  ParcourirArticlesEnPlace(table, [&](std::uint32_t n, const void* article) {
    visite(n, *static_cast<const TypeCours*>(article));
  });
}
// Writes a course record's working fields straight into the table (neither journaled nor
// published; undone with a transaction rolled back).
void EcrireChampsTravailCours(TNetBase* base, std::uint32_t cours, const TypeCours& article);
// A course eligible for a run: normal status, not a child, in the extraction and in the
// calculation period.
bool CoursEligible(const TypeCours& c);

// Sets the flags of a byte.
constexpr std::uint8_t AvecOptions(std::uint8_t valeur, std::uint8_t options) {
  return static_cast<std::uint8_t>(valeur | options);
}
constexpr std::uint8_t SansOptions(std::uint8_t valeur, std::uint8_t options) {
  return static_cast<std::uint8_t>(valeur & ~options);
}

}  // namespace brevanor
