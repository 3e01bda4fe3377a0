/*
 * Checks the stored mail settings, then passes the assistance message to the platform's SMTP
 * service; each function returns an empty text on success and a translated refusal or error
 * otherwise.
 */
#include "admin/bases/EnvoiCourrierSmtp.h"

#include "kernel/Traduire.h"

namespace brevanor {

std::string VerifierParametresSmtp(const TParametresSmtp& p) {
  return platform::ParametresSmtpUtilisables(p) ? std::string() : TraduireOuCle("FicMenusCompleterParametresConnexion");
}

std::string TesterConnexionSmtp(const TParametresSmtp& p) {
  if (std::string refus = VerifierParametresSmtp(p); !refus.empty()) return refus;
  return TraduireOuCle(platform::ServicesSmtp().TesterConnexion(p));
}

std::string TEnvoiCourrierSmtp::Envoyer(const TMessageAssistance& m) {
  if (std::string refus = VerifierParametresSmtp(Parametres); !refus.empty()) return refus;
  // The recipient as typed between "<" and ">".
  std::string destinataire = m.Destinataire;
  // The message wraps the address in angle brackets, while the service takes it bare; at least two
  // characters are needed before both ends can be cut.
  if (destinataire.size() >= 2 && destinataire.front() == '<' && destinataire.back() == '>')
    destinataire = destinataire.substr(1, destinataire.size() - 2);
  if (!platform::AdresseCourrierValide(destinataire)) return TraduireOuCle("FicAffEnvoiBaseAssistanceUnDesChamps");
  platform::TCourrier c;
  c.A.push_back({{}, destinataire});
  c.Sujet = m.Sujet;
  c.CorpsHtml = m.CorpsHtml;
  c.Agent = m.Identification;
  // Without an attachment the list of joined files stays empty.
  if (!m.PieceJointe.empty()) c.Joints.push_back({m.PieceJointe, m.NomPieceJointe, "application/zip"});
  return TraduireOuCle(platform::ServicesSmtp().Envoyer(Parametres, c));
}

}  // namespace brevanor
