#pragma once
// The week state of the school year that the evaluation keeps between two computations:
// the school-year weeks, the closed weeks per calendar, the fortnight block starts and
// paired weeks, and the per-calendar unbalanced starts. One state per base number, kept in
// the application context (never one for the program), computed for the base current
// when the computation runs and read for the current base.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
struct TGrilleSemaine;

struct TEtatEvaluation {
  // Weeks 1 to W of the school year (1 to 52 at start and when the year is longer).
  TypeDomaineHebdomadaire SemainesAnnee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Entry 0: the union over all calendars; then one entry per calendar rank.
  std::vector<TypeDomaineHebdomadaire> SemainesClotureesParCalendrier;
  TypeDomaineHebdomadaire DebutsBlocsQuinzaine{};  // first Q1 and first Q2 week of each block
  std::array<std::int32_t, DerniereSemaineAnnee> SemaineAppariee{};  // [week - 1]; 0 before computation
  // The working table of the block starts in periods holding one fortnight's start only,
  // by calendar number; emptied at each computation.
  std::map<std::uint32_t, TypeDomaineHebdomadaire> DebutsDesequilibres;
};

// The state of a base number (made at first use, freed with the context); of the current base.
TEtatEvaluation& EtatEvaluation(TContexteApplication& contexte, std::int32_t numeroBase);
TEtatEvaluation& EtatEvaluationCourant(TContexteApplication& contexte);

// The current base's school-year weeks become 1 to 52.
void ReinitialiserSemainesAnnee(TContexteApplication& contexte);
// Weeks 1 to W of the year's dates: W the week of the last date counted in seven-day steps
// from the first (1 to 52 when W is above 51, or the dates are not a year).
TypeDomaineHebdomadaire SemainesAnneeDeGrille(const TGrilleSemaine& grille);
void CalculerSemainesAnnee(TContexteApplication& contexte);
// The weeks of the set that are not holiday weeks of the grid.
std::int32_t NombreSemainesComptees(const TGrilleSemaine& grille, const TypeDomaineHebdomadaire& semaines);
// Counted weeks of A and B over counted weeks of A; 0 when A counts none.
double ProportionSemaines(const TGrilleSemaine& grille, const TypeDomaineHebdomadaire& a,
                          const TypeDomaineHebdomadaire& b);

}  // namespace brevanor
