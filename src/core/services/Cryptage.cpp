#include "core/services/Cryptage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

#include "platform/Aleatoire.h"
#include "platform/Collation.h"
#include "platform/Horloge.h"
#include "platform/Reglages.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TZoneEncryption, TObject)
BV_DEFINIR_CLASSE(TEncryption, TObject)
BV_DEFINIR_CLASSE_META(TCustomCodage, TCustomSerializable, TCustomCodage::TMeta, IComparable)
BV_DEFINIR_CLASSE_META(TMotDePasse, TCustomCodage, TMotDePasse::TMeta)
BV_DEFINIR_CLASSE_META(TLogin, TCustomCodage, TLogin::TMeta)

namespace {

constexpr std::size_t LongueurCle = 4;

// The default keys, as bytes of the code page.
struct TCles {
  std::string codage;
  std::string login;
  bool lues = false;
};
constinit std::mutex verrouCles;
// Made on first use (clang cannot constant-initialise a std::string), read under verrouCles.
TCles& Cles() {
  static TCles cles;
  return cles;
}

std::string CleReglee(const char* nom, const char* integree) {
  const auto v = platform::TReglages::Lire(platform::TRuche::Machine, TGraineFibonacci::CleReglages, nom);
  if (v) {
    std::string octets = platform::VersAnsi(*v);
    if (octets.size() >= LongueurCle) return octets;
  }
  return platform::VersAnsi(integree);
}

// Under verrouCles.
void LireCles() {
  Cles().codage = CleReglee("CleCodage", TCustomCodage::CleParDefautIntegree);
  Cles().login = CleReglee("CleLogin", TLogin::CleParDefautIntegree);
  Cles().lues = true;
}

std::string CleCodage() {
  std::lock_guard<std::mutex> l(verrouCles);
  if (!Cles().lues) LireCles();
  return Cles().codage;
}

std::string CleLogin() {
  std::lock_guard<std::mutex> l(verrouCles);
  if (!Cles().lues) LireCles();
  return Cles().login;
}

std::string TexteDecimal(double v) {
  char tampon[64];
  const int n = std::snprintf(tampon, sizeof tampon, "%.15g", v);
  return std::string(tampon, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Overwrites a text that held a secret before letting it go.
void Effacer(std::string& s) {
  std::fill(s.begin(), s.end(), '\0');
  s.clear();
}

}  // namespace

// ---------------------------------------------------------------------------
// Zones

void TZoneEncryption::Crypter(platform::TFlux& flux) {
  const std::int64_t taille = flux.Taille();
  if (taille <= 0) return;
  const auto l = static_cast<std::size_t>(taille);
  // Words of two bytes, little-endian, the last one zero-filled; one value is drawn per
  // byte, and only the first half of them meets the data.
  std::vector<std::uint16_t> mots((l + 1) / 2, 0);
  flux.FixerPosition(0);
  const auto lus = flux.Lire(mots.data(), taille);
  {
    const TGraineFibonacci::TVerrou verrou;
    TGraineFibonacci::Semer(verrou, Cle);
    for (std::size_t j = 0; j < l; ++j) {
      const std::uint16_t v = TGraineFibonacci::Suivant(verrou);
      if (j < mots.size()) mots[j] ^= v;
    }
  }
  flux.FixerPosition(0);
  flux.Ecrire(mots.data(), lus);
  std::fill(mots.begin(), mots.end(), 0);
}

std::string TEncryption::Crypter(std::string_view texte, std::int32_t longueurCle) {
  const std::size_t n = std::min(texte.size(), static_cast<std::size_t>(std::max(longueurCle, 0)));
  std::string sortie(texte.substr(0, n));
  const std::string_view reste = texte.substr(n);
  if (reste.empty()) return sortie;
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(reste.begin(), reste.end()));
  TZoneEncryption zone(sortie);
  zone.Crypter(flux);
  const auto& octets = flux.Octets();
  sortie.append(octets.begin(), octets.end());
  return sortie;
}

// ---------------------------------------------------------------------------
// Forms

std::int32_t TClasseCodageMeta::ComparerFormes(std::string_view a, std::string_view b) const {
  if (a.empty()) return b.empty() ? 0 : -1;
  if (b.empty()) return 1;
  return platform::ComparerTexteLocaleCasse(Decoder(a), Decoder(b));
}

TCustomCodage::~TCustomCodage() { Effacer(TexteACoder); }

void TCustomCodage::Construire() {
  TCustomSerializable::Construire();
  Forme = Meta().Coder(TexteACoder, {});
  Effacer(TexteACoder);
}

std::string TCustomCodage::Coder(const TClasseCodageMeta& classe, std::string_view texte, std::string_view cle) {
  std::string k = platform::VersAnsi(cle);
  // The key's first four bytes are replaced by the date: a shorter key has no room for
  // them, and the default key serves instead.
  if (k.size() < LongueurCle) k = CleCodage();
  return CoderSousCle(classe, texte, std::move(k));
}

std::string TLogin::Coder(const TClasseCodageMeta& classe, std::string_view texte, std::string_view cle) {
  std::string k = platform::VersAnsi(cle);
  if (k.size() < LongueurCle) k = CleLogin();
  return CoderSousCle(classe, texte, std::move(k));
}

std::string TCustomCodage::CoderSousCle(const TClasseCodageMeta& classe, std::string_view texte, std::string k) {
  const auto n = static_cast<std::size_t>(classe.LongueurTexte());
  std::string t = platform::VersAnsi(texte);
  if (t.size() > n) t.resize(n);

  const double d = platform::MaintenantDateHeure();
  char octetsDate[sizeof d];
  std::memcpy(octetsDate, &d, sizeof d);
  std::string z = k;
  std::memcpy(z.data(), octetsDate, LongueurCle);
  // The salt: the first four scrambled bytes after the date in (Z + K), under the date.
  const std::string melange = TEncryption::Crypter(z + k, static_cast<std::int32_t>(LongueurCle));
  std::string clair = melange.substr(LongueurCle, LongueurCle);

  clair += t;
  clair += '\0';
  const double jour = std::floor(d);
  const std::string bourrage = TexteDecimal(jour) + TexteDecimal(jour) + TexteDecimal(d) + TexteDecimal(d) +
                               TexteDecimal(d) + TexteDecimal(jour);
  while (clair.size() < n + LongueurCle) clair += bourrage;
  clair.resize(n + LongueurCle);
  std::string forme = TEncryption::Crypter(clair, static_cast<std::int32_t>(LongueurCle));
  Effacer(clair);
  Effacer(t);
  return forme;
}

std::string TCustomCodage::Decoder(const TClasseCodageMeta&, std::string_view forme) {
  if (forme.size() <= LongueurCle) return {};
  std::string clair = TEncryption::Crypter(forme, static_cast<std::int32_t>(LongueurCle));
  const std::size_t fin = clair.find('\0', LongueurCle);
  const std::string texte =
      platform::DepuisAnsi(std::string_view(clair).substr(LongueurCle, fin == std::string::npos ? std::string::npos : fin - LongueurCle));
  Effacer(clair);
  return texte;
}

std::string TCustomCodage::CleParDefaut() { return platform::DepuisAnsi(CleCodage()); }
std::string TLogin::CleParDefaut() { return platform::DepuisAnsi(CleLogin()); }

void TCustomCodage::ChargerCles() {
  std::lock_guard<std::mutex> l(verrouCles);
  LireCles();
}

std::int32_t TCustomCodage::ComparerA(TObject* autre, std::intptr_t) {
  // Anything that is not a scrambled form reads as an empty text.
  const auto* a = dynamic_cast<TCustomCodage*>(autre);
  return platform::ComparerTexteLocaleCasse(Texte(), a != nullptr ? a->Texte() : std::string());
}

void TCustomCodage::SetForme(std::span<const std::uint8_t> tampon, std::int32_t dernierIndice) {
  const auto taille = static_cast<std::size_t>(Meta().LongueurTexte()) + LongueurCle;
  Forme.assign(taille, '\0');
  if (dernierIndice < 0) return;
  const std::size_t n = std::min({static_cast<std::size_t>(dernierIndice) + 1, taille, tampon.size()});
  std::memcpy(Forme.data(), tampon.data(), n);
}

std::string TCustomCodage::FormeDepuisTampon(std::span<const std::uint8_t> tampon, std::int32_t dernierIndice) {
  if (dernierIndice < 0) return {};
  const std::size_t n = std::min(static_cast<std::size_t>(dernierIndice) + 1, tampon.size());
  return std::string(reinterpret_cast<const char*>(tampon.data()), n);
}

void TCustomCodage::Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta*) {
  formatter->EcrireCardinal(static_cast<std::uint32_t>(Forme.size()));
  if (!Forme.empty()) formatter->EcrireBloc(Forme.data(), static_cast<std::int32_t>(Forme.size()));
}

void TCustomCodage::Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta*) {
  Forme.clear();
  std::uint32_t longueur = 0;
  if (formatter->LireCardinal(longueur) < 4 || longueur == 0) return;
  // The stored length is checked against the bytes left before anything is sized.
  const std::int64_t restants = formatter->GetTaille() - formatter->GetPosition();
  if (longueur > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ||
      static_cast<std::int64_t>(longueur) + formatter->GetTaillePrefixeBloc() > restants)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  Forme.assign(longueur, '\0');
  const auto attendu = static_cast<std::int32_t>(longueur);
  // A block of another size is skipped by the formatter: no form was read.
  if (formatter->LireBloc(Forme.data(), attendu) < attendu) Forme.clear();
}

// ---------------------------------------------------------------------------
// Random codes

std::string TCustomCodage::GenererCode(std::int32_t longueur, bool caracteresDistincts, bool minuscules, bool chiffres) {
  std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ";
  if (chiffres) alphabet += "2345789";
  if (minuscules) alphabet += "abcdefhjkmnpqrstuvwxyz";
  std::string code;
  if (alphabet.empty() || longueur <= 0) return code;
  const auto taille = static_cast<std::uint32_t>(alphabet.size());
  const bool distincts = caracteresDistincts && static_cast<std::uint32_t>(longueur) < taille;
  while (code.size() < static_cast<std::size_t>(longueur)) {
    char c = alphabet[platform::TirageUniforme(taille)];
    while (distincts && code.find(c) != std::string::npos) c = alphabet[platform::TirageUniforme(taille)];
    code += c;
  }
  return code;
}

void InitialiserCryptage() {
  EnregistrerClasse(TCustomCodage::ClasseStatique());
  EnregistrerClasse(TMotDePasse::ClasseStatique());
  EnregistrerClasse(TLogin::ClasseStatique());
}

}  // namespace brevanor
