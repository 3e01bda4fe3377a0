#pragma once
// The assistance message sent over SMTP with libcurl: TLS always required (smtps, or smtp
// with STARTTLS), certificates checked, the password read from the mail settings and never
// written anywhere else; the HTML body and the zipped base as a MIME message.
#include <string>

#include "admin/bases/CourrierAssistance.h"

namespace brevanor {

// The stored mail settings the sending uses.
struct TParametresSmtp {
  std::string Serveur;  // "smtps://host[:port]" or "smtp://host[:port]" (STARTTLS)
  std::string Expediteur, Utilisateur, MotDePasse;
  long DelaiSecondes = 60;
};

// Empty when the settings can be used; else what is missing or refused.
std::string VerifierParametresSmtp(const TParametresSmtp& p);

// The connection to the server tested with those settings (the greeting, the login when a user
// is given, NOOP): empty when it works, else the refusal of the settings or the error's text.
std::string TesterConnexionSmtp(const TParametresSmtp& p);

class TEnvoiCourrierSmtp : public IEnvoiCourrierAssistance {
 public:
  explicit TEnvoiCourrierSmtp(TParametresSmtp parametres) : Parametres(std::move(parametres)) {}
  // The message sent; the refusal of the settings or the transfer's error text otherwise.
  [[nodiscard]] std::string Envoyer(const TMessageAssistance& message) override;

 private:
  TParametresSmtp Parametres;
};

}  // namespace brevanor
