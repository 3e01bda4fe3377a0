#pragma once
// An absence statistics display of the tests: its results are given as they are.
#include <vector>

#include "print/daily/StatistiquesAbsencesImp.h"

namespace brevanor::test {

class TFaussesStatistiquesAbsences : public IStatistiquesAbsences {
 public:
  double PremiereDate() const override { return Premiere; }
  double DerniereDate() const override { return Derniere; }
  bool DetailParMotif() const override { return ParMotif; }
  std::int64_t TotalPrevus() const override { return Prevus; }
  TComptesStatistiqueAbsence Totaux() const override { return Comptes; }
  std::vector<TMotifStatistiqueAbsence> Motifs() const override { return ListeMotifs; }
  std::vector<TJourStatistiqueAbsence> Jours() const override { return ListeJours; }

  double Premiere = 46027, Derniere = 46031;  // Monday 5 to Friday 9 January 2026
  bool ParMotif = false;
  std::int64_t Prevus = 0;
  TComptesStatistiqueAbsence Comptes;
  std::vector<TMotifStatistiqueAbsence> ListeMotifs;
  std::vector<TJourStatistiqueAbsence> ListeJours;
};

}  // namespace brevanor::test
