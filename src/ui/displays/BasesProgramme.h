#pragma once
// The program's application and its bases as the window kit runs them. The windows the program
// registers at start reach their base through these when they are made, never through a copy of
// their own: nil without a kit, without an application or without the base.
#include <string>

#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

TApplicationClientServeur* ApplicationProgramme();
// The main base, when it is open.
TNetBase* BasePrincipaleProgramme();
// The base the user works on.
TNetBase* BaseCouranteProgramme();

// What a window's long run ("Tout placer") asks of the program: the exclusive use of the bases,
// the automatic tasks held and given back, and its waiting window.
class TOperationProgramme {
 public:
  // Whether the application grants the run the bases (always without an application).
  bool PeutDemarrer();
  void SuspendreTachesAutomatiques(bool suspendre);
  // The waiting window with its text shown, or closed.
  void Attente(bool montree, const std::string& texte);

 private:
  TRef<IProgression> Patience;
};

}  // namespace brevanor
