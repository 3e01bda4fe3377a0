/*
 * Answers the class and group lists' questions from the running application: the selected and
 * marked elements come from the kit's sets by display kind, the rest from the base the application
 * holds at index 0. The application is asked for at each call and no base is kept, so the answers
 * follow the one that is open. Where the application, the base, a table or the kit is absent, the
 * answer is empty, zero or false and no error is raised. Both services share the helpers below and
 * differ there only in the kind they pass.
 */
#include "ui/sheets/members/ServicesClassesProgramme.h"

#include <algorithm>
#include <map>

#include "app/application/ApplicationClientServeur.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

std::vector<std::uint32_t> scpElements(const TypeTableauIndices& ensemble) {
  // Copies the set, so the caller's vector does not move when the selection changes.
  return {ensemble.Elements(), ensemble.Elements() + ensemble.Nombre()};
}

std::vector<std::uint32_t> scpSelectionnes(std::uint8_t genre) {
  // The kit's context is tested before its sets are touched. genre indexes them directly and must
  // be a valid display kind.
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
  // No application counts as not in consultation. The session's mode is tested before the base, so
  // it answers true even with no base open; a base that is absent or of another type gives false.
  if (application == nullptr) return false;
  if (application->EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(application->Contexte().BaseExistante(0));
  return base != nullptr && base->EstEnLectureSeule();
}

bool scpEstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  // The tests stop at the first null, so neither a missing group object nor a null key reaches the
  // call.
  return groupes != nullptr && groupe != nullptr && onglet != nullptr && affichage != nullptr &&
         groupes->EstAffichageCourant(groupe, onglet, affichage);
}

TNetBase* scpBase(const std::function<TApplicationClientServeur*()>& lireApplication) {
  TApplicationClientServeur* application = lireApplication ? lireApplication() : nullptr;
  return application != nullptr ? application->Contexte().BaseExistante(0) : nullptr;
}

}  // namespace

std::vector<IServicesListeClasses::TBesoinNiveau> TServicesListeClassesProgramme::BesoinsNiveaux() {
  TNetBase* base = scpBase(Application);
  if (base == nullptr || TStructurePRV::Table(base) == nullptr) return {};
  // The classes a level needs: the most any of its forecast structures needs; a structure
  // needing none names no level.
  std::map<std::uint32_t, std::uint32_t> besoins;
  // Three structures of level 4 needing 2, 5 and 0 classes give the single entry {4, 5}: the
  // largest need is kept, not the sum. The map also returns the levels in ascending order.
  for (const std::uint32_t s : NumerosSelonIndex(TStructurePRV::Table(base), 0)) {
    TypeStructurePRV structure;
    // Tested before the cast to unsigned, where a negative count would become a huge one and win
    // the comparison.
    if (!TStructurePRV::Lire(base, s, structure) || structure.NombreClasses <= 0) continue;
    // A level met for the first time starts at 0, so its first count is taken as it is.
    std::uint32_t& b = besoins[structure.Niveau];
    b = std::max(b, static_cast<std::uint32_t>(structure.NombreClasses));
  }
  std::vector<TBesoinNiveau> liste;
  for (const auto& [niveau, nombre] : besoins) liste.push_back({niveau, nombre});
  return liste;
}

std::uint32_t TServicesListeClassesProgramme::EffectifMEFNiveau(std::uint32_t niveau) {
  TNetBase* base = scpBase(Application);
  // The empty level number has no headcount of its own and gives 0, like a missing base or table.
  if (base == nullptr || TMEF::Table(base) == nullptr || niveau == TNiveau::NumeroVide()) return 0;
  std::uint32_t total = 0;
  for (const std::uint32_t mef : TMEF::ListeDeNiveau(base, niveau)) total += TMEF::GetEffectifMEF(base, mef);
  return total;
}

bool TServicesListeClassesProgramme::PrevisionParClasses() {
  // The cast gives null for no base as well as for a base of another type, so one test covers
  // both.
  const auto* base = dynamic_cast<const TNetBaseZoK*>(scpBase(Application));
  return base != nullptr && LireChamp<ChampModePrev1>(base->InfosLues());
}

std::string TServicesListeClassesProgramme::LibelleNiveau(std::uint32_t niveau) {
  TNetBase* base = scpBase(Application);
  // The table is checked first; without it the label is an empty text.
  return base != nullptr && TNiveau::Table(base) != nullptr ? TNiveau::Libelle(base, niveau) : std::string();
}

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
  // Qualified to reach the free function, as the plain name would find this method.
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true);
}

}  // namespace brevanor
