#pragma once
// Which courses a course may swap with, or which courses may move into a free slot. For a
// source course the courses of the displayed resource (and of the resources sharing its
// timetable) are collected; each is kept when the source could take its place and it could
// take the source's place in return, judged on the place diagnostics with the tolerated causes
// left aside. Every trial runs inside a local transaction of the base that is rolled back, so
// the search changes nothing. The candidates stay in a table of the engine context, which the
// grid reads until it frees it.
#include <cstdint>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceRegles.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TContexteApplication;

// The causes that never forbid a swap.
inline constexpr TypeDiagnostics CausesTolereesPermutation =
    TypeDiagnostics::Intervalle(4, 19) | TypeDiagnostics::Intervalle(21, 36) | TypeDiagnostics::De({42, 50, 54});

// One candidate course.
struct TCandidatPermutation {
  std::uint32_t Cours = 0;
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;  // its last place
  std::uint8_t Periode = 0;
  TypeDiagnostics CausesVersSource;  // what forbids it at the source's place (or the slot)
  TypeDiagnostics CausesDeSource;    // what forbids the source at its place
  bool Bloque = false;
};

// The candidates, in course order.
class TTablePermutables {
 public:
  const std::vector<TCandidatPermutation>& Candidats() const { return Liste; }
  std::vector<TCandidatPermutation>& Candidats() { return Liste; }
  TCandidatPermutation* Trouver(std::uint32_t cours);
  const TCandidatPermutation* Trouver(std::uint32_t cours) const;
  // Inserts in course order; false when the course is already there.
  bool Ajouter(const TCandidatPermutation& candidat);
  void Supprimer(std::uint32_t cours);
  void Vider() { Liste.clear(); }
  // The new candidate, not yet stored, against those stored: the source of the duration and
  // week kind put at the new candidate's place must not overlap another candidate on weeks
  // they share, nor the source put at another's place overlap the new one; each conflict
  // blocks the candidate concerned.
  void MarquerBlocages(TCandidatPermutation& nouveau, std::uint32_t dureeSource, std::uint8_t periodeSource,
                       std::uint32_t pasParJour);

 private:
  std::vector<TCandidatPermutation> Liste;
};

// The week kind to test when a course of kind a meets one of kind b: a when either is every
// week, else b.
constexpr std::uint8_t PeriodeCombinee(std::uint8_t a, std::uint8_t b) { return a == 2 || b == 2 ? a : b; }

class TPermutationCours {
 public:
  TPermutationCours(TContexteApplication& contexte, std::int32_t numeroBase);

  // Fills the candidate table of the engine context for the resource: with a source course,
  // the courses it could swap with; without one (source 0), the courses that could move into
  // the slot at the place on the weeks of the week kind. The base is left as it was.
  void ChercherPermutations(std::uint8_t genre, std::uint32_t ressource, std::uint32_t source, TMotSemaines semaines,
                            std::uint32_t place, std::uint8_t periodeCreneau);
  // The same for the current record of the genre's table.
  void ChercherPermutationsRessourceCourante(std::uint8_t genre, std::uint32_t source, std::uint8_t periode,
                                             TMotSemaines semaines, std::uint32_t place);
  // The causes that forbid the course whose place values were last computed, at the place on
  // the weeks of the week kind, as the displayed resource's kind sees them.
  TypeDiagnostics CausesPermutation(std::uint8_t periode, std::uint32_t place, std::uint8_t genre);

 private:
  void Collecter(TTablePermutables& table, std::uint8_t genre, std::uint32_t ressource, std::uint32_t source,
                 TMotSemaines semaines, std::uint32_t dureeSource, std::uint8_t periodeSource);
  void CalculerValeurs(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode);

  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::uint32_t DernierCours = 0;
};

// The table of the engine context (made, emptied, when absent).
TTablePermutables& CreerTablePermutables(TContexteApplication& contexte, std::int32_t numeroBase);
void LibererTablePermutables(TContexteApplication& contexte, std::int32_t numeroBase);
// True when the course is a candidate that is not blocked, with its causes; false when there
// is no table.
bool InfosPermutable(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                     TypeDiagnostics* causesDeSource = nullptr, TypeDiagnostics* causesVersSource = nullptr);

// The engine's table of courses being moved: the candidates of the base's permutation table
// that are not blocked (none while no table is made). The course rules read it when the
// place values are computed without their domain filter, as the permutation search does for
// its source: a course in the way that will leave its place lets the source take that very
// place and no other start that would meet it.
class TCoursEnDeplacementPermutation : public ICoursEnDeplacement {
 public:
  TCoursEnDeplacementPermutation(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  bool CoursEnDeplacement(std::uint32_t cours) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

}  // namespace brevanor
