#pragma once
// What a base answers the service-hours computation of its reference data and durations: the
// disciplines, subjects and weightings (IReferencesService) and the courses' durations
// (IDureesService), installed from the course-resource relation kind's declaration on a base
// unless another one is installed there.
namespace brevanor {

class TNetGenre;

// The kind's declaration hook: the base's references and durations of the service hours.
void InstallerServicesHeuresBase(TNetGenre* table);

}  // namespace brevanor
