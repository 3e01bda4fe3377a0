#pragma once
// The services rebuilt from the courses when a work group's distribution tab is entered (the
// data work group's and the annual timetable's): over the application's current base, only
// when its features include the distribution of services and its tables are there, never in a
// session in consultation nor on a base opened read-only. The rebuilding is one transaction:
// a refusal takes it all back and its message is shown.

namespace brevanor {

class TApplicationClientServeur;

// True when the services were rebuilt; false when nothing was tried or the rebuilding was
// refused (its message then shown).
bool ReconstruireServicesEnEntrant(TApplicationClientServeur& application);

}  // namespace brevanor
