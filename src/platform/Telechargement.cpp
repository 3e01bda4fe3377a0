#include "platform/Telechargement.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <openssl/evp.h>

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// A connection that does not come up, or a transfer that stalls, is given up.
constexpr long DelaiConnexion = 30;        // seconds
constexpr long DelaiSansDonnees = 60;      // seconds below one byte per second

struct LibererUrl {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct LibererCurl {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LibererTexteCurl {
  void operator()(char* t) const { curl_free(t); }
};
using TUrl = std::unique_ptr<CURLU, LibererUrl>;
using TTexteCurl = std::unique_ptr<char, LibererTexteCurl>;

void InitialiserCurl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Partie(CURLU* url, CURLUPart partie) {
  char* t = nullptr;
  if (curl_url_get(url, partie, &t, 0) != CURLUE_OK || t == nullptr) return {};
  TTexteCurl garde(t);
  return std::string(t);
}

bool EstBoucleLocale(std::string hote) {
  if (hote.size() >= 2 && hote.front() == '[' && hote.back() == ']') hote = hote.substr(1, hote.size() - 2);
  std::string minuscules = hote;
  for (char& c : minuscules)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (minuscules == "localhost") return true;
  in_addr v4{};
  if (::inet_pton(AF_INET, hote.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (::inet_pton(AF_INET6, hote.c_str(), &v6) == 1) return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
  return false;
}

// The parsed address when it may be fetched, with the protocol it uses; nil otherwise.
TUrl Analyser(const std::string& adresse, std::string& protocole) {
  TUrl url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, adresse.c_str(), 0) != CURLUE_OK) return nullptr;
  protocole = Partie(url.get(), CURLUPART_SCHEME);
  if (protocole == "https") return url;
  if (protocole == "http" && EstBoucleLocale(Partie(url.get(), CURLUPART_HOST))) return url;
  return nullptr;
}

struct TReception {
  std::string donnees;
  std::uint64_t tailleMaximale = 0;
};

std::size_t Recevoir(char* octets, std::size_t taille, std::size_t nombre, void* contexte) {
  auto* r = static_cast<TReception*>(contexte);
  const std::size_t n = taille * nombre;
  if (r->donnees.size() + n > r->tailleMaximale) return 0;  // stops the transfer
  r->donnees.append(octets, n);
  return n;
}

}  // namespace

bool AdresseTelechargeable(const std::string& adresse) {
  std::string protocole;
  return Analyser(adresse, protocole) != nullptr;
}

std::optional<std::string> Telecharger(const std::string& adresse, const std::string& agent,
                                       std::uint64_t tailleMaximale) {
  InitialiserCurl();
  std::string protocole;
  TUrl url = Analyser(adresse, protocole);
  if (!url) return std::nullopt;
  std::unique_ptr<CURL, LibererCurl> curl(curl_easy_init());
  if (!curl) return std::nullopt;
  CURL* c = curl.get();
  TReception reception;
  reception.tailleMaximale = tailleMaximale;
  constexpr auto plusGrand = std::numeric_limits<curl_off_t>::max();
  const curl_off_t maximum = tailleMaximale > static_cast<std::uint64_t>(plusGrand)
                                 ? plusGrand
                                 : static_cast<curl_off_t>(tailleMaximale);
  bool ok = curl_easy_setopt(c, CURLOPT_CURLU, url.get()) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocole.c_str()) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_PROXY, "") == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, DelaiConnexion) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, DelaiSansDonnees) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, maximum) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recevoir) == CURLE_OK &&
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &reception) == CURLE_OK;
  if (!ok || curl_easy_perform(c) != CURLE_OK) return std::nullopt;
  long statut = 0;
  curl_off_t longueur = -1;
  if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &statut) != CURLE_OK || statut != 200) return std::nullopt;
  if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur) != CURLE_OK || longueur < 0 ||
      static_cast<std::uint64_t>(longueur) > tailleMaximale || static_cast<std::uint64_t>(longueur) != reception.donnees.size())
    return std::nullopt;
  return std::move(reception.donnees);
}

std::string EncoderPourAdresse(std::string_view texte) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string r;
  for (const char c : texte) {
    const auto o = static_cast<unsigned char>(c);
    if ((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9') || o == '-' || o == '.' ||
        o == '_' || o == '~') {
      r += c;
    } else {
      r += '%';
      r += chiffres[o >> 4];
      r += chiffres[o & 15];
    }
  }
  return r;
}

std::string Sha256Hex(std::string_view donnees) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_Digest(donnees.data(), donnees.size(), empreinte, &taille, EVP_sha256(), nullptr) != 1) return {};
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string r;
  for (unsigned int i = 0; i < taille; ++i) {
    r += chiffres[empreinte[i] >> 4];
    r += chiffres[empreinte[i] & 15];
  }
  return r;
}

}  // namespace platform
