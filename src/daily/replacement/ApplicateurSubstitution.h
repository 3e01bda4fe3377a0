#pragma once
// The application of a week-by-week substitution of resources to the courses it concerns:
// each relation named gives, on the weeks where its vector holds a resource, its place to that
// resource. The courses concerned are taken off the grid on those weeks, a course placed every
// week whose replacement differs between the two fortnights is split into two fortnight
// courses, a father or child course is split at calendar periods so that each part takes one
// resource, the relations are rewritten (a resource the course already holds has its relation
// widened), the courses are put back where they were, and each room group given up or taken
// has its list of priorities brought in step with the courses using it. The whole
// application runs in one transaction of the base, rolled back whole when it answers false or
// raises; the compaction lock taken for its time is given back in every case.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "model/timetable/OrdresRessourcesCours.h"

namespace brevanor {

class TNetBase;
class TEmploiDuTemps;
struct TypeCours;

class TApplicateurSubstitutionRessource : public IApplicateurSubstitutionRessources {
 public:
  TApplicateurSubstitutionRessource(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  ~TApplicateurSubstitutionRessource() override = default;

  bool Appliquer(const TSubstitutionRessources& substitution) override { return Appliquer(substitution, 0); }
  // Only the relations of that course when it is not 0; false (the base as it was) when a
  // course could not be taken off, a relation not be rewritten or a course not be put back.
  bool Appliquer(const TSubstitutionRessources& substitution, std::uint32_t cours);

  // The saved placement of a course taken off the grid.
  struct TEmplacementCours {
    TypeDomaineHebdomadaire Semaines;  // the weeks it was taken off
    std::uint32_t Place = 0;
    std::uint8_t Etat = 0;
    std::uint8_t Periode = 0;
  };

 protected:
  // Puts the saved courses back (fortnight copies included); false when one is refused.
  virtual bool Replacer(TEmploiDuTemps& edt);

 private:
  // A relation of the substitution that changes something, with its course.
  struct TChangement {
    std::uint32_t Relation = 0;
    std::uint32_t Cours = 0;  // the relation's course
    std::uint32_t Place = 0;  // the course that holds the place on the grid (a child's father)
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::array<std::uint32_t, 52> Valeurs{};
    TypeDomaineHebdomadaire Semaines;  // the weeks where it names another resource
  };
  bool Travailler(TEmploiDuTemps& edt, std::vector<TChangement>& changements);
  bool Preparer(TEmploiDuTemps& edt, const std::vector<TChangement>& changements);
  bool Decouper(TEmploiDuTemps& edt, std::vector<TChangement>& changements);
  // A father or child course whose replacement differs within its weeks is split at the
  // calendar period of its first changed week; the copies of its family sharing each one's
  // IdentifiantCours take the replacement of the other weeks and the saved placement. -1 on a
  // failure, 1 when a course was split (asked again), 0 when none was to split.
  int DecouperFamille(TEmploiDuTemps& edt, std::vector<TChangement>& changements);
  // Splits the course (a child through its father) so that its part on the weeks stands alone;
  // the other courses of its family's identifiers (the copies made and the parts split off
  // before) take the replacement of the other weeks, the family keeps that of the weeks only.
  bool FractionnerAvecReport(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             std::vector<TChangement>& changements);
  // The course's family: its father (itself when simple) and the father's children.
  std::vector<std::uint32_t> Famille(std::uint32_t cours) const;
  // Every other course sharing the IdentifiantCours of a member of the family takes that
  // member's replacement on the weeks outside the weeks given and, unless it was taken off
  // itself, the member's saved placement.
  void ReporterSurCoursLies(const std::vector<std::uint32_t>& famille, const TypeDomaineHebdomadaire& semaines,
                            std::vector<TChangement>& changements);
  bool Remplacer(TEmploiDuTemps& edt, const TChangement& c);
  // The course (a father with its children) is placed every week and its replacement names
  // one resource on each fortnight, two different ones for one of its own relations.
  bool EnQuinzaines(const std::vector<TChangement>& changements, std::uint32_t cours,
                    const TypeDomaineHebdomadaire& q1, const TypeDomaineHebdomadaire& q2) const;
  // The course's week kind, its alternation recomputed when it follows its weeks.
  bool ChangerPeriode(std::uint32_t cours, std::uint8_t periode);
  // A copy of the child under its own father on the weeks; 0 when none was made.
  std::uint32_t DupliquerFilsSurSemaines(TEmploiDuTemps& edt, std::uint32_t fils, const TypeDomaineHebdomadaire& semaines);
  bool EcrireCours(std::uint32_t cours, const std::function<void(TypeCours&)>& changer);
  // The rooms of a course made a fortnight course kept to its fortnight: a room relation on
  // the other fortnight's weeks alone is deleted, another takes those of the other
  // fortnight's weeks that lie in calendar periods of a single fortnight.
  bool AjusterSallesALaFrequence(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t periode);
  // The fortnight a changed course keeps its rooms to: its own week kind; for a father every
  // week, its children's when they all share one; for a fortnight to be chosen, the one it is
  // put back on.
  std::uint8_t PeriodeAImposer(std::uint32_t cours) const;
  TypeDomaineHebdomadaire SurCalendrier(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TNetBase* Base = nullptr;
  TypeDomaineHebdomadaire Domaine;
  std::map<std::uint32_t, TEmplacementCours> Emplacements;  // by course
  std::vector<std::uint32_t> CoursTouches;
  std::vector<std::uint32_t> CoursQuinzaine;  // the courses the fortnight split made
};

// Makes one applier for every prepared base and installs it as the base's
// IApplicateurSubstitutionRessources; freed with the base.
void InstallerApplicateursSubstitutionParBase(TContexteApplication& contexte);

}  // namespace brevanor
