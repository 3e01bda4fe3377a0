#pragma once
// The program's application and its bases as the window kit runs them. The windows the program
// registers at start reach their base through these when they are made, never through a copy of
// their own: nil without a kit, without an application or without the base.
namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

TApplicationClientServeur* ApplicationProgramme();
// The main base, when it is open.
TNetBase* BasePrincipaleProgramme();
// The base the user works on.
TNetBase* BaseCouranteProgramme();

}  // namespace brevanor
