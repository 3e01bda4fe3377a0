/*
 * Answers the work groups' questions about the running application's current base and starts the
 * recomputation of the services distribution. The application is asked for again at each call
 * rather than kept, so a base opened or closed between two calls is seen. One services object is
 * put in place and taken out by the two functions at the end; the recomputation is held apart from
 * it and can be installed before or after.
 */
#include "ui/parameters/ServicesGroupesDonneesProgramme.h"

#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/EtatProgramme.h"
#include "model/reference/Etablissements.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/parameters/models/PagePreferencesGenerales.h"

namespace brevanor {

namespace {

const TNetBaseZoK* sgdBase(const std::function<TApplicationClientServeur*()>& lireApplication) {
  TApplicationClientServeur* application = lireApplication ? lireApplication() : nullptr;
  // The cast gives null both when no base is open and when the open one is not a TNetBaseZoK, so
  // callers have one case to test.
  return application != nullptr ? dynamic_cast<const TNetBaseZoK*>(application->Etat().BaseCourante()) : nullptr;
}

TApplicationClientServeur* sgdApplicationKit() {
  // ApplicationKit() gives a reference, which can't say that there is none, so the context and the
  // application are tested first.
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
}

TRecalculRepartition& sgdRecalcul() {
  static TRecalculRepartition recalcul;
  return recalcul;
}

TServicesGroupesDonneesProgramme& sgdServices() {
  static TServicesGroupesDonneesProgramme services(&sgdApplicationKit);
  return services;
}

}  // namespace

bool TServicesGroupesDonneesProgramme::AfficherRepartition() const { return LireOptionsProgramme().AfficherRepartition; }

void TServicesGroupesDonneesProgramme::RecalculerRepartition() {
  TApplicationClientServeur* application = Application ? Application() : nullptr;
  if (application != nullptr && sgdRecalcul()) sgdRecalcul()(*application);
}

void InstallerRecalculRepartition(TRecalculRepartition recalcul) { sgdRecalcul() = std::move(recalcul); }

std::uint32_t TServicesGroupesDonneesProgramme::NombreEtablissementsAvecDonneesAdministratives() const {
  const TNetBaseZoK* base = sgdBase(Application);
  // The readers position the establishments' table; reading changes nothing of the base.
  return base != nullptr ? TEtablissement::NombreAvecDonneesAdministration(const_cast<TNetBaseZoK*>(base)) : 0;
}

std::string TServicesGroupesDonneesProgramme::NomBaseAdministrative(std::uint8_t genre) const {
  const TNetBaseZoK* base = sgdBase(Application);
  // Version 7 gives "STS" for genre 0 and "SCONET" for any other value; version 6 goes on to the
  // older names, which ignore genre. Without a base the current names are given.
  if (base == nullptr || base->InfosLues().VersionFichiersAdministration >= VersionFichiersAdministrationSTS)
    return genre == 0 ? "STS" : "SCONET";
  TApplicationClientServeur* application = Application ? Application() : nullptr;
  return application != nullptr && application->Etat().Fonctionnalite("LecturePROSEC") ? "PROECO" : "GEP";
}

std::int32_t TServicesGroupesDonneesProgramme::CodeVersionFichiersGEP() const {
  const TNetBaseZoK* base = sgdBase(Application);
  return base != nullptr ? base->InfosLues().VersionFichiersAdministration : -1;
}

void DemarrerServicesGroupesDonnees() { DefinirServicesGroupesDonnees(&sgdServices()); }
void ArreterServicesGroupesDonnees() {
  // Other services put in place since then are left alone.
  if (ServicesGroupesDonnees() == &sgdServices()) DefinirServicesGroupesDonnees(nullptr);
}

}  // namespace brevanor
