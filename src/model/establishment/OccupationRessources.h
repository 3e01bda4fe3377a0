#pragma once
// Whether a resource can take part in a course, and where a child course of a complex course
// could go inside its father: judged on the yearly occupancy of the resource, on its number of
// simultaneous courses and, for child courses, on what the sibling child courses already take.
// These checks read the timetable of the base and change nothing. What they read of the
// engine (the yearly occupancy cells) and of the daily layer (the occupation of a father's
// steps) comes through one interface per base number; with none installed no cell holds a
// course and every step of a father reads as free.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// Cells of the yearly occupancy: the course count in the low 24 bits (0xFFFFFF several),
// availabilities of kinds 1 and 2 in bits 29 and 30.
inline constexpr std::uint32_t MasqueCompteOccupation = 0x00FFFFFFu;
inline constexpr std::uint32_t IndisponibiliteOccupation = 0x60000000u;

struct IOccupationRessources {
  virtual ~IOccupationRessources() = default;
  // The yearly occupancy of the resource on the weeks: 53 rows (row w for week w, row 0 the
  // summary) of one cell per place of the week, the course given left out (0: none); with
  // avecLiees the courses of the resources sharing its timetable count too.
  virtual std::vector<std::uint32_t> OccupationAnnuelle(std::uint8_t genre, std::uint32_t ressource, bool avecLiees,
                                                        const TypeDomaineHebdomadaire& semaines,
                                                        std::uint32_t coursExclu) = 0;
  // For the father of the child course, per step 0 .. Duree - 1 of the father, in week A and in
  // week B: how many resources of the father's courses cannot take one more course there.
  virtual void OccupationFilsDuPere(std::uint32_t fils, std::vector<std::uint32_t>& semaineA,
                                    std::vector<std::uint32_t>& semaineB) = 0;
};
IOccupationRessources* OccupationRessources(TContexteApplication& contexte, std::int32_t numeroBase);
// Not owned; nullptr takes it out.
void InstallerOccupationRessources(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IOccupationRessources* occupation);

// The weeks of a course's Periode: A the first fortnight, B the second, AB every week, Q none.
TypeDomaineHebdomadaire DomaineDePeriodeCours(TNetBase* base, std::uint8_t periode);

// The tally of the resource (teacher or room) in the course over every week is below its
// number of simultaneous courses.
bool CapaciteRessourceNonAtteinte(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);

// The resource and every resource sharing its timetable are free for a course of that Periode
// on the weeks, for the duration from the place (the course `cours` is the one asked about; the
// course `coursExclu` is left out of the occupancy). At a place that is not a placed one, only a
// resource taking two or more courses that the course already holds that many times conflicts.
// With `testDisponibilite` a place marked unavailable conflicts too.
bool RessourceLibrePourCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             std::uint8_t periode, bool testDisponibilite, std::uint32_t coursExclu,
                             const TypeDomaineHebdomadaire& semaines, std::uint32_t duree, std::uint32_t place);

// At one step of the child course, the sibling child courses (itself included) already take the
// resource as many times as its father holds it on the weeks.
bool RessourcePriseParCoursFreres(TNetBase* base, std::uint32_t fils, std::uint8_t genre, std::uint32_t ressource,
                                  const TypeDomaineHebdomadaire& semaines);

// The resource, or a resource related to it, takes part in a sibling child course of normal
// teaching whose steps overlap those of the child and whose Periode is compatible.
bool RessourceDansCoursFreres(TNetBase* base, std::uint32_t fils, std::uint8_t genre, std::uint32_t ressource);

// The resource may be added to the course (the complex-course windows); with `sansLeCours` the
// course's own place is left out of the occupancy.
bool RessourceAjoutableAuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                               const TypeDomaineHebdomadaire& semaines, bool sansLeCours);

// The resource, or a resource sharing its timetable (for a teacher or a class, only when the
// user's display preference for that genre, `seulementRessource`, is off), has a course of normal
// teaching or study hall that is not a child course and not outside the period.
bool RessourceACoursDansPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t periode,
                                bool seulementRessource);

// The father's alternation when father and child share their Periode; otherwise the one that
// fits the child's own possible weeks.
std::uint32_t AlternanceAttendueCoursFils(TNetBase* base, std::uint32_t fils);

// Where a child course could go inside its father.
struct TPropositionPlaceFils {
  std::uint8_t Etat = 0;
  std::optional<std::uint32_t> Debut;  // steps from the father's start; none when no step is free
  std::uint32_t Longueur = 0;
  std::uint8_t Alternance = 2;  // 0 week A, 1 week B, 2 both
  bool PlusieursProfesseurs = false;
  bool ReglagesPropres = false;
};
TPropositionPlaceFils ProposerPlaceCoursFils(TNetBase* base, std::uint32_t fils);

}  // namespace brevanor
