#pragma once
// Which grid steps of one course are not held, in one week, for one resource (a teacher, a
// class or a class part; a group or a room sees only the substitutions), and why; and what
// became of the course that week. The one place where the system decides that a course is not
// held: the lists and summaries of courses not held make one object per course, week and
// resource, run Calculer once and query it. It reads the course, the absences and their
// reasons, the substitution links and substitute courses and the course-resource relations,
// and never changes them.
#include <cstdint>

#include "containers/EnsembleCardinal.h"
#include "core/objects/Duree.h"
#include "daily/notheld/CausesCoursNonAssures.h"

namespace brevanor {

class TNetBase;

class TUtilitairesCoursNonAssure {
 public:
  TUtilitairesCoursNonAssure(TNetBase* base, std::uint32_t cours, std::int32_t semaine, std::uint8_t genre,
                             std::uint32_t ressource);

  // The causes of every step and the substitutes; the issues too when asked. The containers
  // are not emptied first: one object serves one computation.
  void Calculer(bool avecIssues);
  // The substitutes and the issues only.
  void CalculerIssues();

  bool ExisteCause(TStatutsCoursNonAssures statuts) const;
  bool EstPasNonAssure(std::uint32_t pas) const;
  bool PasNonAssurePour(std::uint32_t pas, std::uint8_t genre, bool exact, std::uint32_t ressource) const;
  bool ExisteCausePourRessource(TStatutsCoursNonAssures statuts, bool exact) const;
  void CausesSelonStatuts(TStatutsCoursNonAssures statuts, TEnsembleCausesCoursNonAssures& causes) const;
  void CausesPourRessource(TStatutsCoursNonAssures statuts, bool exact, TEnsembleCausesCoursNonAssures& causes) const;
  // The step of the day of the first (last) step with a cause of those statuses; false and 0.
  bool PremierPasNonAssure(TStatutsCoursNonAssures statuts, std::uint32_t& pasDuJour) const;
  bool DernierPasNonAssure(TStatutsCoursNonAssures statuts, std::uint32_t& pasDuJour) const;
  // Every cause of those statuses counts one step (a step with two such causes counts two).
  TDuree DureeNonAssuree(TStatutsCoursNonAssures statuts) const;
  // Every cause of the reason that is (or, not exact, concerns) the own resource; any cause
  // for reason -1.
  TDuree DureeNonAssureeMotif(std::int32_t motif, bool exact) const;
  // The date of the course's day in the week.
  double DateCours() const;
  bool ContientIssue(TGenresIssuesCoursNonAssures genres) const;

  std::uint32_t Cours() const { return CoursExamine; }
  std::int32_t Semaine() const { return SemaineExaminee; }
  std::uint8_t Genre() const { return GenreExamine; }
  std::uint32_t Ressource() const { return RessourceExaminee; }

  TMappingPasCausesCoursNonAssures CausesParPas;
  TListeIssuesCoursNonAssures Issues;
  TEnsembleCardinal Substituts;

 private:
  bool CoursDeLaSemaine(std::uint32_t& place, std::uint32_t& duree) const;
  void CalculerAbsences(std::uint32_t place, std::uint32_t duree);
  bool PasNonAssuresSansCause(std::uint32_t duree);
  void RemplirSubstituts();
  void RemplirIssues();
  TDuree EnDuree(std::uint32_t pas) const;

  TNetBase* Base;
  std::uint32_t CoursExamine;
  std::int32_t SemaineExaminee;
  std::uint8_t GenreExamine;
  std::uint32_t RessourceExaminee;
};

}  // namespace brevanor
