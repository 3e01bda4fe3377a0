#pragma once
// What the course orders of a base ask the course lists (IServicesListes), answered over the
// base's engine and the course sheets' displays: a course's place free of collision, a place
// that overlaps nothing, a failed course's reason found again, the course list refreshed.
// Installed for a base when the resource displays' module sees it open, unless services are
// installed already, and taken back when it closes.
#include <cstdint>

namespace brevanor {

class TContexteApplication;
class TNetBase;

void InstallerServicesListesCours(TNetBase& base);
void RetirerServicesListesCours(TNetBase& base);

}  // namespace brevanor
