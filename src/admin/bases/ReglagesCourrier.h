#pragma once
// The stored mail settings the sending to the assistance service uses, and the mail services
// the program reaches them through. The server, the sender, the user and the delay are values
// of the user's settings store, key "Parametres SMTP"; the password is never one of them: it
// is the whole content of a file of the user's settings folder that only its owner may read
// (refused otherwise), read when a message goes and never written, logged or shown here.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "admin/bases/EnvoiCourrierSmtp.h"

namespace brevanor {

using platform::CleParametresSmtp;
using platform::FichierMotDePasseSmtp;
// The settings as stored; the password empty when its file is missing, not the user's own or
// readable by others.
using platform::LireParametresSmtp;

// What the program's sending uses; tests put their own in place (and nothing leaves the
// machine).
struct TServicesCourrier {
  std::function<TParametresSmtp()> LireParametres;
  std::function<std::string(const TParametresSmtp&)> TesterConnexion;
  std::function<std::unique_ptr<IEnvoiCourrierAssistance>(const TParametresSmtp&)> CreerEnvoi;
};
// The process's services: those of the program's mail services (platform/Courrier.h) unless
// replaced.
TServicesCourrier& ServicesCourrier();
// Back to the stored settings and SMTP.
void RetablirServicesCourrier();

// The settings tested as the menu command asks: none when they are incomplete (nothing is
// tried), else the connection test's answer (empty: it works).
std::optional<std::string> TesterParametresCourrier(TServicesCourrier& services);

}  // namespace brevanor
