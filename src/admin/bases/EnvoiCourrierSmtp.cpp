#include "admin/bases/EnvoiCourrierSmtp.h"

#include <curl/curl.h>

#include <memory>

#include "kernel/Traduire.h"

namespace brevanor {

namespace {

bool smtpCommencePar(const std::string& t, const char* prefixe) { return t.rfind(prefixe, 0) == 0; }

bool smtpTexteSur(const std::string& t) {
  for (const char c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
  return true;
}

}  // namespace

std::string VerifierParametresSmtp(const TParametresSmtp& p) {
  const bool securise = smtpCommencePar(p.Serveur, "smtps://"), starttls = smtpCommencePar(p.Serveur, "smtp://");
  if (!securise && !starttls) return TraduireOuCle("FicMenusCompleterParametresConnexion");
  const std::string hote = p.Serveur.substr(securise ? 8 : 7);
  if (hote.empty() || hote.find('@') != std::string::npos || !smtpTexteSur(p.Serveur))
    return TraduireOuCle("FicMenusCompleterParametresConnexion");
  if (p.Expediteur.find('@') == std::string::npos || !smtpTexteSur(p.Expediteur) || !smtpTexteSur(p.Utilisateur))
    return TraduireOuCle("FicMenusCompleterParametresConnexion");
  return {};
}

namespace {

using TCurl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// A transfer to the server of the settings: TLS required, certificates checked, the login given
// when there is a user.
TCurl smtpConnexion(const TParametresSmtp& p) {
  TCurl curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return curl;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, p.Serveur.c_str());
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, p.DelaiSecondes);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  if (!p.Utilisateur.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, p.Utilisateur.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, p.MotDePasse.c_str());
  }
  return curl;
}

}  // namespace

std::string TesterConnexionSmtp(const TParametresSmtp& p) {
  if (std::string refus = VerifierParametresSmtp(p); !refus.empty()) return refus;
  TCurl curl = smtpConnexion(p);
  if (!curl) return curl_easy_strerror(CURLE_FAILED_INIT);
  // The greeting, the login and NOOP: nothing is sent.
  curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
  const CURLcode r = curl_easy_perform(curl.get());
  return r == CURLE_OK ? std::string() : std::string(curl_easy_strerror(r));
}

std::string TEnvoiCourrierSmtp::Envoyer(const TMessageAssistance& m) {
  if (std::string refus = VerifierParametresSmtp(Parametres); !refus.empty()) return refus;
  if (!smtpTexteSur(m.Destinataire) || !smtpTexteSur(m.Sujet)) return TraduireOuCle("FicAffEnvoiBaseAssistanceUnDesChamps");
  TCurl curl = smtpConnexion(Parametres);
  if (!curl) return curl_easy_strerror(CURLE_FAILED_INIT);
  CURL* c = curl.get();
  const std::string de = "<" + Parametres.Expediteur + ">";
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> destinataires(
      curl_slist_append(nullptr, m.Destinataire.c_str()), &curl_slist_free_all);
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires.get());
  const std::string enTeteSujet = "Subject: " + m.Sujet, enTeteA = "To: " + m.Destinataire,
                    enTeteDe = "From: " + de, enTeteAgent = "X-Mailer: " + m.Identification;
  curl_slist* brut = nullptr;
  for (const std::string* t : {&enTeteDe, &enTeteA, &enTeteSujet, &enTeteAgent}) brut = curl_slist_append(brut, t->c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> enTetes(brut, &curl_slist_free_all);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, enTetes.get());
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), &curl_mime_free);
  curl_mimepart* corps = curl_mime_addpart(mime.get());
  curl_mime_data(corps, m.CorpsHtml.data(), m.CorpsHtml.size());
  curl_mime_type(corps, "text/html; charset=us-ascii");
  if (!m.PieceJointe.empty()) {
    curl_mimepart* jointe = curl_mime_addpart(mime.get());
    if (curl_mime_filedata(jointe, m.PieceJointe.c_str()) != CURLE_OK) return curl_easy_strerror(CURLE_READ_ERROR);
    curl_mime_filename(jointe, m.NomPieceJointe.c_str());
    curl_mime_encoder(jointe, "base64");
    curl_mime_type(jointe, "application/zip");
  }
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  const CURLcode r = curl_easy_perform(c);
  return r == CURLE_OK ? std::string() : std::string(curl_easy_strerror(r));
}

}  // namespace brevanor
