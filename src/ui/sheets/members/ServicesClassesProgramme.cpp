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

std::vector<std::uint32_t> scpSelectionnes(std::uint8_t genre) {
  if (ContexteKit() == nullptr) return {};
  return scpElements(SelectionsParGenre()[genre].Selection);
}

std::vector<std::uint32_t> scpMarques(std::uint8_t genre) {
  if (ContexteKit() == nullptr) return {};
  return scpElements(SelectionsParGenre()[genre].SelectionReference);
}

// The session's consultation, or a base open read-only.
bool scpConsultationSeule(const std::function<TApplicationClientServeur*()>& lireApplication) {
  TApplicationClientServeur* application = lireApplication ? lireApplication() : nullptr;
  if (application == nullptr) return false;
  if (application->EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(application->Contexte().BaseExistante(0));
  return base != nullptr && base->EstEnLectureSeule();
}

bool scpEstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  return groupes != nullptr && groupe != nullptr && onglet != nullptr && affichage != nullptr &&
         groupes->EstAffichageCourant(groupe, onglet, affichage);
}

}  // namespace

std::vector<std::uint32_t> TServicesListeClassesProgramme::Selectionnes() {
  return scpSelectionnes(genreaffichage::Classes);
}
std::vector<std::uint32_t> TServicesListeClassesProgramme::Marques() { return scpMarques(genreaffichage::Classes); }
bool TServicesListeClassesProgramme::ConsultationSeule() { return scpConsultationSeule(Application); }
bool TServicesListeClassesProgramme::EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  return scpEstAffichageCourant(groupe, onglet, affichage);
}

std::vector<std::uint32_t> TServicesListeGroupesProgramme::Selectionnes() {
  return scpSelectionnes(genreaffichage::Groupes);
}
std::vector<std::uint32_t> TServicesListeGroupesProgramme::Marques() { return scpMarques(genreaffichage::Groupes); }
bool TServicesListeGroupesProgramme::ConsultationSeule() { return scpConsultationSeule(Application); }
bool TServicesListeGroupesProgramme::EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  return scpEstAffichageCourant(groupe, onglet, affichage);
}

void TServicesListeClassesProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
}

}  // namespace brevanor
