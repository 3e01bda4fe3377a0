#pragma once
// What the teacher kind answers for other subsystems of its base: the teachers' reads of the
// service-hours computation (IProfesseursService) and the teachers' services
// (IServicesProfesseurs), installed from the kind's declaration on
// a base unless another one is installed there.
namespace brevanor {

class TNetBase;
class TNetGenre;

// The kind's declaration hook: the class-resource wiring, then the teachers' services.
void ApresDeclarationProfesseurs(TNetGenre* table);
// Every table read: the GEP teacher links an older base's teachers named are made.
void ApresChargementProfesseurs(TNetGenre* table);
// The teachers' reads of the service hours installed for the base (nothing without a
// context, or when a service of someone else is installed).
void InstallerServicesHeuresProfesseurs(TNetBase* base);

}  // namespace brevanor
