/*
 * Answers the merge's requests to the user with modal windows. The option and report windows are
 * held by a unique_ptr and destroyed when the method that opened them returns.
 */
#include "admin/mergewindows/ServicesFusionFenetres.h"

#include <filesystem>
#include <memory>

#include "admin/mergewindows/FicheChoixOptionsFusion.h"
#include "admin/mergewindows/FicheRapportFusion.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
constexpr std::uint8_t servicesGenreAlerte = 5, servicesOk = 8;
}

// The qualified name reaches the free function; unqualified, the call would find this member
// instead.
void TServicesFusionFenetres::AfficherMessage(const std::string& texte, const std::string& titre) {
  (void)brevanor::AfficherMessage(false, texte, titre, servicesGenreAlerte, servicesOk);
}

bool TServicesFusionFenetres::ChoisirOptions(TOptionsFusionZoK& options, TNetBase* source, TNetBase* destination) {
  auto* d = dynamic_cast<TNetBaseZoK*>(destination);
  // The year's dates are read through TNetBaseZoK, so another kind of destination, or no source,
  // gives the same answer as a cancelled window.
  if (d == nullptr || source == nullptr) return false;
  const std::string format = platform::ParametresRegionaux()->FormatDateCourte;
  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(options, ListesPeriodesFusion(destination), {}, {}),
      std::filesystem::path(source->GetChemin()).filename().string(),
      std::filesystem::path(destination->GetChemin()).stem().string(),
      platform::FormaterDate(format, d->Infos().DebutAnnee()), platform::FormaterDate(format, d->Infos().FinAnnee()),
      destination));
  // Appliquer runs only on result 1, so any other way out skips writing the choices into options.
  if (f->Executer() != 1) return false;
  f->Modele().Appliquer(options);
  return true;
}

void TServicesFusionFenetres::AfficherRapport(const TRapportFusion& rapport) {
  std::unique_ptr<TFicheRapportFusion> f(TFicheRapportFusion::Creer(rapport));
  (void)f->Executer();
}

}  // namespace brevanor
