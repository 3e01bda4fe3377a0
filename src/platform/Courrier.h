#pragma once
// E-mails over SMTP with libcurl, for every sender of the program: the stored mail settings
// (the password only from an owner-only file, never stored, logged or shown), the message (To,
// Cc, Bcc, an HTML body, pictures shown in the body, files attached), its MIME form built as a
// plain value the tests read, and its sending (TLS always required, certificates checked).
// Names and subjects lose their control characters before they become headers; an address
// that is not one plain valid address never reaches the envelope. The MHTML writer (one
// multipart/related document with its pictures inside) shares the MIME rules.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct TParametresSmtp {
  std::string Serveur;  // "smtps://host[:port]" or "smtp://host[:port]" (STARTTLS)
  std::string Expediteur, Utilisateur, MotDePasse;
  long DelaiSecondes = 60;
};

// Whether the settings can be used: an smtps or smtp server without user part, a sender
// address, no control character anywhere.
bool ParametresSmtpUtilisables(const TParametresSmtp& p);

inline constexpr const char* CleParametresSmtp = "Software\\Brevanor\\Parametres SMTP";
// The password's file, in the folder of the user's settings store.
inline constexpr const char* FichierMotDePasseSmtp = "smtp-motdepasse";
// The settings as stored under CleParametresSmtp; the password empty when its file is missing,
// not the user's own or readable by others.
TParametresSmtp LireParametresSmtp();

// One plain address: one "@", a local part and a dotted domain, no blank, control, separator or
// markup character, at most 254 characters.
bool AdresseCourrierValide(std::string_view adresse);
// The text with every control character as a blank: what a header may hold.
std::string SansControleCourrier(std::string_view texte);
// A header's text: US-ASCII as it is, otherwise encoded words in UTF-8; never a line break.
std::string EnTeteCourrier(std::string_view texte);

struct TAdresseCourrier {
  std::string Nom, Adresse;
};
// A file of the message, attached or shown in the body.
struct TFichierCourrier {
  std::filesystem::path Chemin;
  std::string Nom;   // the name the recipient sees
  std::string Type;  // "image/png", "application/pdf"...
};

struct TCourrier {
  std::vector<TAdresseCourrier> A, Cc, Cci;
  std::string Sujet;
  std::string CorpsHtml;  // US-ASCII, entities for the rest
  std::string Agent;      // the mailer's identification; empty: none
  // Pictures shown after the body's text (fitted to the reader's width when asked), and files.
  std::vector<TFichierCourrier> Images, Joints;
  bool AjusterImages = false;
};

// A MIME part as it will be sent: data in memory or a file's content, its encoding, its extra
// headers, or for a multipart its parts.
struct TPartieCourrier {
  std::string Type;
  std::string Donnees;
  std::filesystem::path Fichier;  // not empty: the data is this file's content
  std::string NomFichier;         // an attachment's name
  std::string Encodage;           // "base64", "quoted-printable" or empty
  std::vector<std::string> EnTetes;
  std::vector<TPartieCourrier> Parties;
};

// The message as it goes: the envelope (the sender, every recipient including Bcc), the
// headers (From, To, Cc, Subject, X-Mailer; never Bcc) and the parts of its multipart/mixed.
//
// The sender's own refusals are given as these dictionary keys, which this layer cannot read:
// whoever shows an error shows TraduireOuCle of it (a transfer's text, which is no key, shows
// as it is).
inline constexpr const char* CleCourrierParametresRefuses = "CourrierParametresSmtpRefuses";
inline constexpr const char* CleCourrierExpediteurNonValide = "CourrierAdresseExpediteurNonValide";
inline constexpr const char* CleCourrierAucunDestinataire = "CourrierAucunDestinataireValide";
struct TCourrierCompose {
  std::string Erreur;  // not empty: nothing can be sent (one of the keys above)
  std::string De;
  std::vector<std::string> Destinataires;
  std::vector<std::string> EnTetes;
  std::vector<TPartieCourrier> Parties;
  // The recipients left out for an address that is not valid (as typed, without control
  // characters).
  std::vector<std::string> Rejetes;
};
TCourrierCompose ComposerCourrier(const TCourrier& courrier, std::string_view expediteur);

// The message sent over the settings: empty when sent, else the refusal's key or the
// transfer's text.
std::string EnvoyerCourrierSmtp(const TParametresSmtp& p, const TCourrier& courrier);
// The connection tried (the greeting, the login when a user is given, NOOP): empty when it
// works, else the refusal's key or the transfer's text.
std::string TesterConnexionSmtp(const TParametresSmtp& p);

// What every sender of the program reaches the mail through: the stored settings and SMTP
// unless replaced (tests put their own in place and nothing leaves the machine).
struct TServicesSmtp {
  std::function<TParametresSmtp()> LireParametres;
  std::function<std::string(const TParametresSmtp&, const TCourrier&)> Envoyer;
  std::function<std::string(const TParametresSmtp&)> TesterConnexion;
};
TServicesSmtp& ServicesSmtp();
void RetablirServicesSmtp();

// An MHTML document: one multipart/related whose root is the HTML page (its title, then each
// picture by its name) and whose parts are the pictures (name, PNG bytes) in base64.
std::string DocumentMhtml(std::string_view titre, const std::vector<std::pair<std::string, std::string>>& images);

// A plain text as an HTML body in US-ASCII: markup characters escaped, line breaks as "<BR>",
// every other character as its numeric entity.
std::string TexteHtmlCourrier(std::string_view texte);
// An HTML text in US-ASCII: its markup kept, every character beyond US-ASCII as its entity.
std::string HtmlAsciiCourrier(std::string_view html);

// A fresh owner-only folder (0700) for the files of a mail run, made under the folder given
// (created when missing; empty: the system's temporary folder), removed with its content when
// the object goes; nothing outside it is ever removed. Not valid when it could not be made.
class TDossierPriveCourrier {
 public:
  explicit TDossierPriveCourrier(const std::filesystem::path& racine = {}, std::string_view prefixe = "brevanor-courrier");
  ~TDossierPriveCourrier();
  TDossierPriveCourrier(const TDossierPriveCourrier&) = delete;
  TDossierPriveCourrier& operator=(const TDossierPriveCourrier&) = delete;
  const std::filesystem::path& Chemin() const { return Dossier; }
  bool Valide() const { return !Dossier.empty(); }

 private:
  std::filesystem::path Dossier;
};

// Base64 of the bytes, in lines of 76 characters ending with CRLF when lignes is set.
std::string Base64Courrier(std::string_view octets, bool lignes);

}  // namespace platform
