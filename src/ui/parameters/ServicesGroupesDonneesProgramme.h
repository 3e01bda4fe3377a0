#pragma once
// The data work groups' services of the program, over the running application's current
// base: the program-wide switch that shows the services distribution tab, the count of the
// establishments that hold administration data, the display name of the outside
// administration base and the version of the administration files the base read. Installed by
// the parameters windows' module while it runs.
#include <cstdint>
#include <functional>
#include <string>

#include "app/application/GroupeDonnee.h"

namespace brevanor {

class TApplicationClientServeur;

class TServicesGroupesDonneesProgramme final : public IServicesGroupesDonnees {
 public:
  // The running application at each call (nil: none, no base).
  explicit TServicesGroupesDonneesProgramme(std::function<TApplicationClientServeur*()> application)
      : Application(std::move(application)) {}

  bool AfficherRepartition() const override;
  // Runs the recomputation installed (InstallerRecalculRepartition) over the running
  // application; nothing without one or without an application.
  void RecalculerRepartition() override;
  std::uint32_t NombreEtablissementsAvecDonneesAdministratives() const override;
  // "STS" (0) and "SCONET" (1) with the current administration files; with the older files
  // (a version before the STS ones), "PROECO" when the base reads PROSEC, else "GEP", for both.
  std::string NomBaseAdministrative(std::uint8_t genre) const override;
  // The base's version of the administration files; -1 without a base.
  std::int32_t CodeVersionFichiersGEP() const override;

 private:
  std::function<TApplicationClientServeur*()> Application;
};

// The version of the administration files from which they are the STS and SCONET ones.
inline constexpr std::uint8_t VersionFichiersAdministrationSTS = 7;

// What recomputes the distribution of services of the application's current base when a work
// group's distribution tab is entered. The forecast's side gives it through the composition
// root, so that the work groups never reach the forecast; empty: nothing is recomputed.
using TRecalculRepartition = std::function<void(TApplicationClientServeur&)>;
void InstallerRecalculRepartition(TRecalculRepartition recalcul);

void DemarrerServicesGroupesDonnees();
void ArreterServicesGroupesDonnees();

}  // namespace brevanor
