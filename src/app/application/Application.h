#pragma once
// The application object: what the program keeps from its start to its end. It owns the
// period timer of the persistent base, the only one of the program.
#include <memory>
#include <string>

#include "core/objects/Version.h"

#include "netbase/PeriodeBase.h"

namespace brevanor {

class TApplicationBrevanor {
 public:
  // Built at start-up with the timer that the window kit gives (a hand-driven one without
  // windows) and the clock (the system's when none is given). The timer is stopped.
  explicit TApplicationBrevanor(std::unique_ptr<IMinuterie> minuterie, THorloge horloge = {});
  // Ends the application when Terminer was not called.
  virtual ~TApplicationBrevanor();
  TApplicationBrevanor(const TApplicationBrevanor&) = delete;
  TApplicationBrevanor& operator=(const TApplicationBrevanor&) = delete;

  // The period timer of the persistent base.
  TPeriodeBasePersistante& PeriodeBase() { return Periode; }
  // The end of the application: the period timer stops (a period of 0).
  void Terminer();
  bool EstTerminee() const { return Terminee; }

  // The version of the program: all zero here, the defaults of this build in the layers
  // that serve bases.
  virtual void GetVersion(TVersionLogiciel& version) const { version = TVersionLogiciel{}; }
  // The short product code ("ZOK") and the long product name ("ZOK Vedaderir"), which the
  // version texts start with: empty here, given by the product's layers.
  virtual std::string CodeProduit() const { return {}; }
  virtual std::string NomProduit() const { return {}; }

 private:
  TPeriodeBasePersistante Periode;
  bool Terminee = false;
};

}  // namespace brevanor
