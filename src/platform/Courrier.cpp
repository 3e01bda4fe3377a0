/*
 * Builds e-mails as plain values and sends them over SMTP with libcurl. ComposerCourrier turns a
 * message into an envelope, headers and a tree of parts without opening a file;
 * EnvoyerCourrierSmtp checks the settings, composes, copies that tree into curl's MIME structure
 * and runs the transfer. Helpers clean or escape names, subjects and addresses on their way into
 * headers and HTML, and the MHTML writer reuses them. Sending and testing report through a string
 * that is empty on success. Callers can reach these functions through one shared, replaceable
 * table of services.
 */
#include "platform/Courrier.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sodium.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/LatinAscii.h"
#include "platform/Reglages.h"

namespace platform {

namespace {

bool crControle(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool crSansControle(std::string_view t) {
  return std::none_of(t.begin(), t.end(), [](char c) { return crControle(static_cast<unsigned char>(c)); });
}

bool crCommencePar(std::string_view t, std::string_view prefixe) { return t.substr(0, prefixe.size()) == prefixe; }

std::string crRogner(std::string_view t) {
  const std::size_t debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = t.find_last_not_of(" \t");
  return std::string(t.substr(debut, fin - debut + 1));
}

// An address as typed: cut at its first control character, then trimmed.
std::string crAdresse(std::string_view brute) {
  // Cutting, rather than blanking, drops whatever follows a pasted line break, so it can neither
  // join the address nor start another header line.
  const auto controle = std::find_if(brute.begin(), brute.end(), [](char c) { return crControle(static_cast<unsigned char>(c)); });
  return crRogner(brute.substr(0, static_cast<std::size_t>(controle - brute.begin())));
}

// A file name a header may hold: US-ASCII, without quotes, separators or control characters.
std::string crNomFichier(std::string_view nom) {
  std::string r;
  for (const char c : LatinVersAscii(nom))
    if (!crControle(static_cast<unsigned char>(c)) && std::string_view("\"\\/:;<>?*|").find(c) == std::string_view::npos)
      r += c;
  // Trimming comes before the leading dots are removed, so " .profile" gives "profile"; a name
  // with nothing left, such as "..", becomes "piece".
  r = crRogner(r);
  while (!r.empty() && r.front() == '.') r.erase(r.begin());
  return r.empty() ? std::string("piece") : r;
}

// A name before an address: a quoted string in US-ASCII, else encoded words.
std::string crNomAdresse(std::string_view nom) {
  const std::string n = crRogner(SansControleCourrier(nom));
  if (n.empty()) return {};
  // Encoded words stay outside quotes because mail readers do not decode them inside a quoted
  // string. Both forms end with a blank, which separates the name from the "<" that the caller
  // adds.
  if (std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return EnTeteCourrier(n) + " ";
  std::string r = "\"";
  for (const char c : n) {
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  return r + "\" ";
}

// "%XX" for every byte of a name outside letters, digits and "-._".
std::string crPourAdresse(std::string_view t) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  for (const char ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    // Works byte by byte: a blank (0x20) becomes "%20", its high and low four bits each picking a
    // hexadecimal digit.
    if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_') r += ch;
    else r += {'%', hex[c >> 4], hex[c & 15]};
  }
  return r;
}

// The text in US-ASCII HTML: markup characters escaped (unless the text is markup), line
// breaks kept or made "<BR>", every other character as its entity.
std::string crHtml(std::string_view t, bool balises = false, bool lignes = false) {
  // The two flags choose the mode. With balises the markup passes through as it is; with lignes
  // line breaks become "<BR>"; with neither, as for titles and alt texts, markup is escaped and a
  // line break becomes a blank like other control characters.
  std::string r;
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    if (c < 0x80 && (balises || lignes) && (c == '\r' || c == '\n')) {
      if (lignes) r += "<BR>";
      else r += static_cast<char>(c);
      // With lignes a CR LF pair is consumed whole and gives one "<BR>". Without it only the CR is
      // copied here and the LF follows on the next turn, so the pair is kept.
      i += c == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? (lignes ? 2 : 1) : 1;
      continue;
    }
    if (c < 0x80 && (balises || c == '\t')) {
      r += crControle(c) && c != '\t' ? ' ' : static_cast<char>(c);
      ++i;
      continue;
    }
    if (c < 0x80) {
      switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += crControle(c) ? ' ' : static_cast<char>(c);
      }
      ++i;
      continue;
    }
    // The lead byte gives the sequence length and the top bits of the code point. For "é" (C3 A9),
    // n is 2, C3 & 1F gives 3, then (3 << 6) | 29 gives E9, written "&#233;". A stray continuation
    // byte has n = 1 and becomes U+FFFD.
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    std::uint32_t point = n == 1 ? 0xFFFD : c & (0x7F >> n);
    int k = 1;
    for (; n > 1 && k < n && i + static_cast<std::size_t>(k) < t.size(); ++k) {
      const auto s = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
      if ((s & 0xC0) != 0x80) break;
      point = (point << 6) | (s & 0x3F);
    }
    // A sequence cut short gives one U+FFFD. Only the bytes accepted so far are skipped, so the
    // byte that broke it is read again as the start of the next character.
    if (k != n) point = 0xFFFD;
    r += "&#" + std::to_string(point) + ";";
    i += static_cast<std::size_t>(std::max(k, 1));
  }
  return r;
}

// The password sits beside the user's settings file. A file that is absent or fails a check gives
// an empty string, with no separate error for the caller.
std::string crMotDePasse() {
  const std::filesystem::path fichier =
      std::filesystem::path(TReglages::Fichier(TRuche::Utilisateur)).parent_path() / FichierMotDePasseSmtp;
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat etat {};
  std::string mot;
  // The checks use the open descriptor, not the path, so they describe the very file that is read
  // next. It must be a regular file of the current user, with no group or other permission bits
  // and at most 4096 bytes.
  if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_uid == ::geteuid() &&
      (etat.st_mode & (S_IRWXG | S_IRWXO)) == 0 && etat.st_size <= 4096) {
    char tampon[4096];
    ssize_t lu = 0;
    while ((lu = ::read(fd, tampon, sizeof tampon)) > 0) mot.append(tampon, static_cast<std::size_t>(lu));
    while (!mot.empty() && (mot.back() == '\n' || mot.back() == '\r')) mot.pop_back();
  }
  ::close(fd);
  return mot;
}

// A missing setting reads as an empty string; for the server or the sender,
// ParametresSmtpUtilisables then refuses the settings.
std::string crValeur(const char* nom) {
  return TReglages::Lire(TRuche::Utilisateur, CleParametresSmtp, nom).value_or(std::string());
}

}  // namespace

bool ParametresSmtpUtilisables(const TParametresSmtp& p) {
  const bool securise = crCommencePar(p.Serveur, "smtps://"), starttls = crCommencePar(p.Serveur, "smtp://");
  if (!securise && !starttls) return false;
  const std::string hote = p.Serveur.substr(securise ? 8 : 7);
  if (hote.empty() || hote.find('@') != std::string::npos || !crSansControle(p.Serveur)) return false;
  // The sender gets only a rough test here; ComposerCourrier applies the full address check.
  return p.Expediteur.find('@') != std::string::npos && crSansControle(p.Expediteur) && crSansControle(p.Utilisateur);
}

TParametresSmtp LireParametresSmtp() {
  TParametresSmtp p;
  p.Serveur = crValeur("Serveur");
  p.Expediteur = crValeur("Expediteur");
  p.Utilisateur = crValeur("Utilisateur");
  // Only 1 to 600 seconds is accepted, otherwise the structure's default stays. Zero must not get
  // through, since curl takes a zero timeout as no limit.
  if (const std::optional<std::int64_t> delai = TReglages::LireEntier(TRuche::Utilisateur, CleParametresSmtp, "Delai");
      delai && *delai > 0 && *delai <= 600)
    p.DelaiSecondes = static_cast<long>(*delai);
  // Without a user no login is made, so the password file is not even opened.
  if (!p.Utilisateur.empty()) p.MotDePasse = crMotDePasse();
  return p;
}

bool AdresseCourrierValide(std::string_view a) {
  const std::size_t at = a.find('@');
  // Refuses an empty local part, a missing "@" and a second one.
  if (at == 0 || at == std::string_view::npos || a.find('@', at + 1) != std::string_view::npos || a.size() > 254)
    return false;
  const std::string_view domaine = a.substr(at + 1);
  const std::size_t point = domaine.find('.');
  // The domain needs a dot inside it: "a.fr" passes, while "fr", ".fr", "a.fr." and "a..fr" fail.
  if (domaine.empty() || point == 0 || point == std::string_view::npos || domaine.back() == '.' ||
      domaine.find("..") != std::string_view::npos)
    return false;
  return std::none_of(a.begin(), a.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    // The upper bound also refuses non-ASCII bytes, so internationalised addresses are rejected.
    // Refusing "<", ">" and "," matters because ComposerCourrier wraps addresses in angle brackets
    // and joins them with commas.
    return c <= ' ' || c >= 0x7F || std::string_view("<>\"(),;:[]\\").find(ch) != std::string_view::npos;
  });
}

std::string SansControleCourrier(std::string_view texte) {
  std::string r(texte);
  std::replace_if(r.begin(), r.end(), [](char c) { return crControle(static_cast<unsigned char>(c)); }, ' ');
  return r;
}

std::string TexteHtmlCourrier(std::string_view texte) { return crHtml(texte, false, true); }

std::string HtmlAsciiCourrier(std::string_view html) { return crHtml(html, true, false); }

std::string Base64Courrier(std::string_view octets, bool lignes) {
  // The libsodium length macro counts the terminating zero, which the resize below cuts off again.
  std::string b(sodium_base64_ENCODED_LEN(octets.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(b.data(), b.size(), reinterpret_cast<const unsigned char*>(octets.data()), octets.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  b.resize(b.find('\0'));
  if (!lignes) return b;
  std::string r;
  // Each line ends with CRLF, the last one too: 75 bytes give 100 characters, so lines of 76 and
  // 24. DocumentMhtml relies on that final line end before its next boundary.
  for (std::size_t i = 0; i < b.size(); i += 76) r += b.substr(i, 76) + "\r\n";
  return r;
}

std::string EnTeteCourrier(std::string_view texte) {
  std::string t = SansControleCourrier(texte);
  // The limit is in bytes and applies to plain and encoded text alike.
  if (t.size() > 900) t.resize(900);
  if (std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return t;
  // Encoded words of at most 45 bytes, never cutting a character.
  std::string r;
  for (std::size_t i = 0; i < t.size();) {
    // 45 bytes make 60 Base64 characters; with the 12 of "=?UTF-8?B?" and "?=" the word has 72,
    // under the limit of 75 for an encoded word.
    std::size_t fin = std::min(t.size(), i + 45);
    while (fin < t.size() && fin > i && (static_cast<unsigned char>(t[fin]) & 0xC0) == 0x80) --fin;
    // Readers drop the blank between two adjacent encoded words, so the text joins up again
    // without a gap.
    if (!r.empty()) r += ' ';
    r += "=?UTF-8?B?" + Base64Courrier(std::string_view(t).substr(i, fin - i), false) + "?=";
    i = fin;
  }
  return r;
}

// When Erreur is set the result is incomplete and must not be sent. Files are only named by path
// here; their content is read during the transfer.
TCourrierCompose ComposerCourrier(const TCourrier& c, std::string_view expediteur) {
  TCourrierCompose r;
  if (!AdresseCourrierValide(expediteur)) {
    r.Erreur = CleCourrierExpediteurNonValide;
    return r;
  }
  r.De = "<" + std::string(expediteur) + ">";
  r.EnTetes.push_back("From: " + r.De);
  // Each call does two jobs: it adds the valid addresses to the envelope and returns the text for
  // the visible header. A null entete, used for Cci, leaves that text empty, so those recipients
  // appear in the envelope alone.
  const auto liste = [&r](const std::vector<TAdresseCourrier>& adresses, const char* entete) {
    std::string ligne;
    for (const TAdresseCourrier& a : adresses) {
      const std::string adresse = crAdresse(a.Adresse);
      if (!AdresseCourrierValide(adresse)) {
        // A wholly empty entry is skipped silently, but one made only of blanks was typed and is
        // reported as rejected.
        if (!adresse.empty() || !a.Adresse.empty()) r.Rejetes.push_back(SansControleCourrier(a.Adresse));
        continue;
      }
      const std::string enveloppe = "<" + adresse + ">";
      // Someone in both To and Cc gets one envelope entry, though both headers still show the
      // address. The match is exact, so a difference in letter case counts as another recipient.
      if (std::find(r.Destinataires.begin(), r.Destinataires.end(), enveloppe) == r.Destinataires.end())
        r.Destinataires.push_back(enveloppe);
      if (entete != nullptr) ligne += (ligne.empty() ? "" : ", ") + crNomAdresse(a.Nom) + enveloppe;
    }
    return ligne;
  };
  const std::string a = liste(c.A, "To"), cc = liste(c.Cc, "Cc");
  (void)liste(c.Cci, nullptr);
  if (r.Destinataires.empty()) {
    r.Erreur = CleCourrierAucunDestinataire;
    return r;
  }
  // With no valid To address, an empty group stands in its place and the Cc or Bcc recipients
  // still get the message.
  r.EnTetes.push_back("To: " + (a.empty() ? std::string("undisclosed-recipients:;") : a));
  if (!cc.empty()) r.EnTetes.push_back("Cc: " + cc);
  r.EnTetes.push_back("Subject: " + EnTeteCourrier(c.Sujet));
  if (!c.Agent.empty()) r.EnTetes.push_back("X-Mailer: " + EnTeteCourrier(c.Agent));

  TPartieCourrier corps;
  // CorpsHtml is copied unconverted under this charset, so the caller must already have made it
  // US-ASCII, for example with HtmlAsciiCourrier or TexteHtmlCourrier.
  corps.Type = "text/html; charset=us-ascii";
  corps.Encodage = "quoted-printable";
  std::string images;
  std::vector<TPartieCourrier> parties;
  for (std::size_t i = 0; i < c.Images.size(); ++i) {
    const TFichierCourrier& f = c.Images[i];
    // The same id goes into the "cid:" link and the Content-ID header; if they differed, the
    // reader could not match the picture to its place. Numbering starts at 1.
    const std::string id = "image" + std::to_string(i + 1) + "@brevanor";
    const std::string nom = crNomFichier(f.Nom.empty() ? f.Chemin.filename().string() : f.Nom);
    images += "<p><img src=\"cid:" + id + "\" alt=\"" + crHtml(nom) + "\"" +
              (c.AjusterImages ? " style=\"max-width:100%;height:auto\"" : "") + "></p>";
    TPartieCourrier p;
    p.Type = f.Type.empty() ? "image/png" : SansControleCourrier(f.Type);
    p.Fichier = f.Chemin;
    p.Encodage = "base64";
    // The disposition is written by hand and NomFichier stays empty, so crParties gives curl no
    // file name for a picture.
    p.EnTetes = {"Content-ID: <" + id + ">", "Content-Disposition: inline; filename=\"" + nom + "\""};
    parties.push_back(std::move(p));
  }
  corps.Donnees = c.CorpsHtml;
  if (!images.empty()) {
    std::string bas = corps.Donnees;
    // The search runs on a lower-case copy of the same length, so the position found is valid in
    // the real body. The last "</body>" is used, and without one the pictures go at the end.
    std::transform(bas.begin(), bas.end(), bas.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const std::size_t fin = bas.rfind("</body>");
    corps.Donnees.insert(fin == std::string::npos ? corps.Donnees.size() : fin, images);
    TPartieCourrier liee;
    liee.Type = "multipart/related";
    // The HTML must be the first part, because a multipart/related takes its first part as the
    // root unless told otherwise.
    liee.Parties.push_back(std::move(corps));
    for (TPartieCourrier& p : parties) liee.Parties.push_back(std::move(p));
    r.Parties.push_back(std::move(liee));
  } else {
    r.Parties.push_back(std::move(corps));
  }
  for (const TFichierCourrier& f : c.Joints) {
    TPartieCourrier p;
    p.Type = f.Type.empty() ? "application/octet-stream" : SansControleCourrier(f.Type);
    p.Fichier = f.Chemin;
    p.NomFichier = crNomFichier(f.Nom.empty() ? f.Chemin.filename().string() : f.Nom);
    p.Encodage = "base64";
    r.Parties.push_back(std::move(p));
  }
  return r;
}

namespace {

using TCurl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using TListe = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// A transfer to the server of the settings: TLS required, certificates checked, the login given
// when there is a user.
TCurl crConnexion(const TParametresSmtp& p) {
  // An empty pointer means curl could not start; both callers test for it before setting more
  // options.
  TCurl curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return curl;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, p.Serveur.c_str());
  curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 requires the certificate to match the host name, which VERIFYPEER alone does not check.
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // This limits the whole transfer, not just the connection, so large attachments count against
  // it.
  curl_easy_setopt(c, CURLOPT_TIMEOUT, p.DelaiSecondes);
  // Keeps curl from using signals for its timeouts, which matters in a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  if (!p.Utilisateur.empty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, p.Utilisateur.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, p.MotDePasse.c_str());
  }
  return curl;
}

// Null means an empty input as well as a failed allocation, and the callers read it as out of
// memory. They must therefore pass at least one line: a composed message has a recipient and a
// From header, and crParties tests EnTetes first.
curl_slist* crListe(const std::vector<std::string>& lignes) {
  curl_slist* l = nullptr;
  for (const std::string& t : lignes) {
    curl_slist* suite = curl_slist_append(l, t.c_str());
    // A failed append leaves the earlier list intact and still ours, so it is freed here.
    if (suite == nullptr) {
      curl_slist_free_all(l);
      return nullptr;
    }
    l = suite;
  }
  return l;
}

// The parts into the curl MIME structure, which owns what is given to it.
CURLcode crParties(CURL* c, curl_mime* mime, const std::vector<TPartieCourrier>& parties) {
  // A part belongs to mime as soon as it is added, so an early return leaks nothing: the caller
  // frees the unfinished tree with its root.
  for (const TPartieCourrier& p : parties) {
    curl_mimepart* part = curl_mime_addpart(mime);
    if (part == nullptr) return CURLE_OUT_OF_MEMORY;
    CURLcode r = CURLE_OK;
    if (!p.Parties.empty()) {
      curl_mime* sous = curl_mime_init(c);
      if (sous == nullptr) return CURLE_OUT_OF_MEMORY;
      // The sub-structure is ours until curl_mime_subparts succeeds, after which the parent part
      // owns it. Freeing it is right only on these failures.
      if ((r = crParties(c, sous, p.Parties)) != CURLE_OK || (r = curl_mime_subparts(part, sous)) != CURLE_OK) {
        curl_mime_free(sous);
        return r;
      }
    } else if (!p.Fichier.empty()) {
      // Curl reads the file's content during the transfer, so the file must still exist when
      // EnvoyerCourrierSmtp performs it.
      if ((r = curl_mime_filedata(part, p.Fichier.c_str())) != CURLE_OK) return r;
      // The name the recipient sees, never the local path's.
      if ((r = curl_mime_filename(part, p.NomFichier.empty() ? nullptr : p.NomFichier.c_str())) != CURLE_OK) return r;
    } else if ((r = curl_mime_data(part, p.Donnees.data(), p.Donnees.size())) != CURLE_OK) {
      return r;
    }
    if ((r = curl_mime_type(part, p.Type.c_str())) != CURLE_OK) return r;
    if (!p.Encodage.empty() && (r = curl_mime_encoder(part, p.Encodage.c_str())) != CURLE_OK) return r;
    if (!p.EnTetes.empty()) {
      curl_slist* l = crListe(p.EnTetes);
      if (l == nullptr) return CURLE_OUT_OF_MEMORY;
      // The 1 hands the list over to the part; on failure it has not changed hands and is freed
      // here.
      if ((r = curl_mime_headers(part, l, 1)) != CURLE_OK) {
        curl_slist_free_all(l);
        return r;
      }
    }
  }
  return CURLE_OK;
}

}  // namespace

std::string EnvoyerCourrierSmtp(const TParametresSmtp& p, const TCourrier& courrier) {
  if (!ParametresSmtpUtilisables(p)) return CleCourrierParametresRefuses;
  const TCourrierCompose m = ComposerCourrier(courrier, p.Expediteur);
  if (!m.Erreur.empty()) return m.Erreur;
  TCurl curl = crConnexion(p);
  if (!curl) return curl_easy_strerror(CURLE_FAILED_INIT);
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_MAIL_FROM, m.De.c_str());
  // Curl keeps pointers to these lists and to the MIME structure without copying them, so they
  // must outlive curl_easy_perform.
  TListe destinataires(crListe(m.Destinataires), &curl_slist_free_all);
  TListe entetes(crListe(m.EnTetes), &curl_slist_free_all);
  if (!destinataires || !entetes) return curl_easy_strerror(CURLE_OUT_OF_MEMORY);
  curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinataires.get());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes.get());
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), &curl_mime_free);
  if (!mime) return curl_easy_strerror(CURLE_OUT_OF_MEMORY);
  if (const CURLcode r = crParties(c, mime.get(), m.Parties); r != CURLE_OK) return curl_easy_strerror(r);
  curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  const CURLcode r = curl_easy_perform(c);
  return r == CURLE_OK ? std::string() : std::string(curl_easy_strerror(r));
}

// Uses the same checks and connection options as a real sending, so success covers the server, TLS
// and any login. It does not show that the server accepts the sender or a recipient.
std::string TesterConnexionSmtp(const TParametresSmtp& p) {
  if (!ParametresSmtpUtilisables(p)) return CleCourrierParametresRefuses;
  TCurl curl = crConnexion(p);
  if (!curl) return curl_easy_strerror(CURLE_FAILED_INIT);
  // The greeting, the login and NOOP: nothing is sent.
  curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, "NOOP");
  const CURLcode r = curl_easy_perform(curl.get());
  return r == CURLE_OK ? std::string() : std::string(curl_easy_strerror(r));
}

namespace {
TServicesSmtp crServicesParDefaut() { return {&LireParametresSmtp, &EnvoyerCourrierSmtp, &TesterConnexionSmtp}; }
}  // namespace

// The table is built at the first call and returned by reference, so replacing a member affects
// every later caller until RetablirServicesSmtp puts the defaults back.
TServicesSmtp& ServicesSmtp() {
  static TServicesSmtp services = crServicesParDefaut();
  return services;
}

void RetablirServicesSmtp() { ServicesSmtp() = crServicesParDefaut(); }

TDossierPriveCourrier::TDossierPriveCourrier(const std::filesystem::path& racine, std::string_view prefixe) {
  std::error_code e;
  const std::filesystem::path dossier = racine.empty() ? std::filesystem::temp_directory_path(e) : racine;
  if (e) return;
  std::filesystem::create_directories(dossier, e);
  // mkdtemp replaces the six X in place to make a unique name, so it needs this writable string.
  std::string modele = (dossier / (std::string(prefixe) + "-XXXXXX")).string();
  if (::mkdtemp(modele.data()) == nullptr) return;  // made 0700
  // Set only once the new folder exists. After a failure it stays empty, Valide returns false and
  // the destructor leaves racine alone.
  Dossier = modele;
}

TDossierPriveCourrier::~TDossierPriveCourrier() {
  if (Dossier.empty()) return;
  std::error_code e;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(Dossier, e);
}

std::string DocumentMhtml(std::string_view titre, const std::vector<std::pair<std::string, std::string>>& images) {
  // A fixed boundary is enough because each body is Base64, whose alphabet here has no "-" or "_",
  // so no body line can look like it.
  const std::string limite = "----=_Brevanor_MHTML_Partie";
  const std::string page = "file:///" + crPourAdresse(crNomFichier(titre.empty() ? std::string_view("planning") : titre)) + ".html";
  std::string html = "<!DOCTYPE html>\r\n<html><head><meta charset=\"us-ascii\"><title>" + crHtml(titre) +
                     "</title></head><body>\r\n<h1>" + crHtml(titre) + "</h1>\r\n";
  std::vector<std::string> adresses;
  for (const auto& [nom, octets] : images) {
    // The image link and the part's Content-Location must be identical for the picture to be
    // found. The address is therefore built once and reused below by the same index as images.
    adresses.push_back("file:///" + crPourAdresse(crNomFichier(nom)));
    html += "<p><img src=\"" + adresses.back() + "\" alt=\"" + crHtml(crNomFichier(nom)) + "\"></p>\r\n";
  }
  html += "</body></html>\r\n";
  std::string r = "MIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"" + limite +
                  "\"; type=\"text/html\"\r\n\r\n";
  // The blank line ends the part's headers. Putting the page first makes it the root of the
  // document.
  r += "--" + limite + "\r\nContent-Type: text/html; charset=\"us-ascii\"\r\nContent-Transfer-Encoding: base64\r\n" +
       "Content-Location: " + page + "\r\n\r\n" + Base64Courrier(html, true);
  for (std::size_t i = 0; i < images.size(); ++i)
    r += "--" + limite + "\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\nContent-Location: " +
         adresses[i] + "\r\n\r\n" + Base64Courrier(images[i].second, true);
  // The two extra hyphens mark the final boundary and end the document.
  return r + "--" + limite + "--\r\n";
}

}  // namespace platform
