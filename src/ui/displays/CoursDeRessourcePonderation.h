#pragma once
// The weighting change of the courses selected in the course list of a resource: the weighting
// chosen, the question about closed and active periods asked, then, course by course, the
// course's own weighting changed, or for a co-taught course only the teacher's share (the
// course split along its weeks of the year, the teacher's relation given the weighting, the
// course compacted). Each course's change is one base transaction: a refusal or an exception
// inside it leaves that course as it was. The displayed weeks of the calendars are those of
// the year less their closed weeks meanwhile, and put back however the change ends. The
// courses are those of the course sheet of the running course-sheet context.
#include <cstdint>

#include "ui/displays/models/CoursDeRessource.h"

namespace brevanor {

class TEmploiDuTemps;
class TNetBase;

// The weighting column's edit: the chooser, then ModifierPonderationCoursDeRessource when a
// weighting was chosen and the sheet holds courses; the course sheet refreshed in every case.
void ChoisirPonderationCoursDeRessource(std::uint32_t professeur, const TTraductionCoursDeRessource& traduire = {});
// The question, then the change of every course of the sheet on Yes; the number of courses
// changed.
std::uint32_t ModifierPonderationCoursDeRessource(std::uint32_t professeur, std::uint32_t ponderation,
                                                  const TTraductionCoursDeRessource& traduire = {});
// The teacher's share of the course (the caller holds the transaction); false at the first
// refusal.
bool AppliquerPonderationProfesseur(TNetBase* base, TEmploiDuTemps& facade, std::uint32_t cours,
                                    std::uint32_t professeur, std::uint32_t ponderation);

}  // namespace brevanor
