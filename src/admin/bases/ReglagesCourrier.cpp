/*
 * Keeps one process-wide set of mail functions that can be replaced, and runs the connection test
 * through the set it is given.
 */
#include "admin/bases/ReglagesCourrier.h"

#include <optional>

namespace brevanor {

namespace {
TServicesCourrier courrierParDefaut() {
  TServicesCourrier s;
  s.LireParametres = [] { return platform::ServicesSmtp().LireParametres(); };
  s.TesterConnexion = &TesterConnexionSmtp;
  s.CreerEnvoi = [](const TParametresSmtp& p) -> std::unique_ptr<IEnvoiCourrierAssistance> {
    return std::make_unique<TEnvoiCourrierSmtp>(p);
  };
  return s;
}
}  // namespace

TServicesCourrier& ServicesCourrier() {
  // Built on the first call, then shared by reference.
  static TServicesCourrier services = courrierParDefaut();
  return services;
}

// Assigns into the shared object, so references already held see the restored functions.
void RetablirServicesCourrier() { ServicesCourrier() = courrierParDefaut(); }

std::optional<std::string> TesterParametresCourrier(TServicesCourrier& services) {
  const TParametresSmtp p = services.LireParametres();
  // Checked first so that incomplete settings never reach the connection test.
  if (!VerifierParametresSmtp(p).empty()) return std::nullopt;
  return services.TesterConnexion(p);
}

}  // namespace brevanor
