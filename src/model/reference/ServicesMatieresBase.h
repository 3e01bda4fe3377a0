#pragma once
// The subjects' services of a base over its own records: the disciplines' texts and the link
// of a subject of an older base to the GEP subject it named. Installed when the subject kind
// is declared on a base; a service already installed (by a caller or a test) is kept.
namespace brevanor {

class TNetBase;

void InstallerServicesMatieresBase(TNetBase* base);
// Once every table of a base read from its file: the subjects of an older layout that named a
// GEP subject linked to it.
void LierMatieresGEPAnciennes(TNetBase* base);

}  // namespace brevanor
