#pragma once
// The assistance message sent by the program's SMTP sender (platform/Courrier.h): the HTML body
// and the zipped base as a MIME message, over the stored mail settings.
#include <string>

#include "admin/bases/CourrierAssistance.h"
#include "platform/Courrier.h"

namespace brevanor {

using platform::TParametresSmtp;

// Empty when the settings can be used; else the text asking to complete them.
std::string VerifierParametresSmtp(const TParametresSmtp& p);

// The connection to the server tested with those settings (the greeting, the login when a user
// is given, NOOP): empty when it works, else the refusal of the settings or the error's text.
std::string TesterConnexionSmtp(const TParametresSmtp& p);

class TEnvoiCourrierSmtp : public IEnvoiCourrierAssistance {
 public:
  explicit TEnvoiCourrierSmtp(TParametresSmtp parametres) : Parametres(std::move(parametres)) {}
  // The message sent through the mail services; the refusal of the settings or the transfer's
  // error text otherwise.
  [[nodiscard]] std::string Envoyer(const TMessageAssistance& message) override;

 private:
  TParametresSmtp Parametres;
};

}  // namespace brevanor
