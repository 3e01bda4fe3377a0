#pragma once
// What the grids ask of the week-by-week layer, answered by the daily management: the courses
// linked to a course on weeks (a substitute's normal course and the other substitutes, a normal
// course's substitutes) and whether a substitute takes a course's place for a resource in a
// week. Installed in the grid-module context by the program.
#include "ui/grid/ServicesGrilles.h"

namespace brevanor {

class TContexteGrilles;

class TAbsencesGrillesParSemaine : public IAbsencesGrilles {
 public:
  explicit TAbsencesGrillesParSemaine(TContexteGrilles& contexte) : Contexte(contexte) {}
  void CoursLiesSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, TTableauIndices& lies) override;
  bool SubstitutPrendLaPlace(std::uint32_t cours, std::uint8_t genreGrille, std::uint32_t ressource, std::int32_t place,
                             std::int32_t semaine) override;

 private:
  TContexteGrilles& Contexte;
};

// The answers installed in the context (nothing when another is installed), and taken away.
void InstallerAbsencesGrillesParSemaine(TContexteGrilles& contexte);
void RetirerAbsencesGrillesParSemaine(TContexteGrilles& contexte);

}  // namespace brevanor
