#pragma once
// What the absences give the main base's engine in the composed program: once an automatic
// placement ran, the cancellations that the absences of resources make missing are created.
namespace brevanor {

class TContexteApplication;

void InstallerAbsencesMoteurProgramme(TContexteApplication& contexte);

// For every base prepared: the week-by-week layer's placement of substitutes and its
// substitutes' answers, so that a placement on a week meets the courses already there.
void InstallerSubstitutsParSemaineProgramme(TContexteApplication& contexte);

}  // namespace brevanor
