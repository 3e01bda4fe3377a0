#pragma once
// What the absences give the main base's engine in the composed program: once an automatic
// placement ran, the cancellations that the absences of resources make missing are created.
namespace brevanor {

class TContexteApplication;

void InstallerAbsencesMoteurProgramme(TContexteApplication& contexte);

}  // namespace brevanor
