#include "ui/sheets/members/ServicesClassesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

std::vector<std::uint32_t> scpElements(const TypeTableauIndices& ensemble) {
  return {ensemble.Elements(), ensemble.Elements() + ensemble.Nombre()};
}

}  // namespace

std::vector<std::uint32_t> TServicesListeClassesProgramme::Selectionnes() {
  if (ContexteKit() == nullptr) return {};
  return scpElements(SelectionsParGenre()[genreaffichage::Classes].Selection);
}

std::vector<std::uint32_t> TServicesListeClassesProgramme::Marques() {
  if (ContexteKit() == nullptr) return {};
  return scpElements(SelectionsParGenre()[genreaffichage::Classes].SelectionReference);
}

bool TServicesListeClassesProgramme::ConsultationSeule() {
  TApplicationClientServeur* application = Application ? Application() : nullptr;
  if (application == nullptr) return false;
  if (application->EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(application->Contexte().BaseExistante(0));
  return base != nullptr && base->EstEnLectureSeule();
}

bool TServicesListeClassesProgramme::EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  return groupes != nullptr && groupe != nullptr && onglet != nullptr && affichage != nullptr &&
         groupes->EstAffichageCourant(groupe, onglet, affichage);
}

void TServicesListeClassesProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
}

}  // namespace brevanor
