/*
 * Hashes and checks passwords through libsodium. HacherMotDePasse takes its costs from
 * CoutsHachage, and VerificationFactice sends a password down the same verification path against a
 * cached decoy hash. One mutex guards the costs set in the process and the decoy; it is not held
 * while a hash is computed.
 */
#include "platform/MotsDePasse.h"

#include <sodium.h>

#include <algorithm>
#include <mutex>
#include <optional>

#include "platform/Reglages.h"

namespace platform {

namespace {

constexpr const char* mdpCle = "Software\\Brevanor\\MotsDePasse";

struct TEtatHachage {
  std::mutex Verrou;
  std::optional<TCoutsHachage> Definis;
  std::string Factice;  // a hash of a random password, made once under the costs in force
};
TEtatHachage& mdpEtat() {
  static TEtatHachage etat;
  return etat;
}

bool mdpDemarrer() {
  // sodium_init gives 0 the first time, 1 when already done and -1 on failure. It is called once
  // here and its outcome kept, so a failure is not tried again.
  static const bool pret = sodium_init() >= 0;
  return pret;
}

std::uint64_t mdpBorner(std::uint64_t v, std::uint64_t min, std::uint64_t max) { return std::clamp(v, min, max); }

TCoutsHachage mdpBornes(TCoutsHachage c) {
  c.Operations = mdpBorner(c.Operations, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_OPSLIMIT_MAX);
  // Memory is also held to 4 GiB (2 to the power 32 bytes), or to the library's maximum where that
  // is lower.
  c.Memoire = mdpBorner(c.Memoire, crypto_pwhash_MEMLIMIT_MIN, std::min<std::uint64_t>(crypto_pwhash_MEMLIMIT_MAX,
                                                                                       std::uint64_t{1} << 32));
  return c;
}

}  // namespace

TCoutsHachage CoutsHachageParDefaut() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

TCoutsHachage CoutsHachageMinimaux() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

TCoutsHachage CoutsHachage() {
  {
    TEtatHachage& e = mdpEtat();
    const std::lock_guard verrou(e.Verrou);
    if (e.Definis) return *e.Definis;
  }
  TCoutsHachage c = CoutsHachageParDefaut();
  // A missing, zero or negative setting leaves the default. The test on the sign comes before the
  // cast, which would turn -1 into a huge cost.
  if (const auto v = TReglages::LireEntier(TRuche::Machine, mdpCle, "CoutOperations"); v && *v > 0)
    c.Operations = static_cast<std::uint64_t>(*v);
  if (const auto v = TReglages::LireEntier(TRuche::Machine, mdpCle, "CoutMemoire"); v && *v > 0)
    c.Memoire = static_cast<std::uint64_t>(*v);
  return mdpBornes(c);
}

void DefinirCoutsHachage(const TCoutsHachage& couts) {
  TEtatHachage& e = mdpEtat();
  const std::lock_guard verrou(e.Verrou);
  e.Definis = mdpBornes(couts);
  // The decoy was made under the former costs; emptying it makes the next VerificationFactice
  // build one at the new costs.
  e.Factice.clear();
}

std::string HacherMotDePasse(std::string_view motDePasse) {
  if (!mdpDemarrer()) return {};
  const TCoutsHachage c = CoutsHachage();
  char sortie[crypto_pwhash_STRBYTES] = {};
  if (crypto_pwhash_str(sortie, motDePasse.data(), motDePasse.size(), c.Operations, static_cast<std::size_t>(c.Memoire)) != 0)
    return {};
  return sortie;
}

bool EstHachage(std::string_view texte) {
  constexpr std::string_view prefixe = crypto_pwhash_argon2id_STRPREFIX;
  // Looks at the prefix and the length only. The length stays strictly below the buffer size,
  // which leaves VerifierMotDePasse room for the final zero.
  return texte.size() > prefixe.size() && texte.size() < crypto_pwhash_STRBYTES && texte.substr(0, prefixe.size()) == prefixe;
}

bool VerifierMotDePasse(std::string_view hachage, std::string_view motDePasse) {
  if (!mdpDemarrer() || !EstHachage(hachage)) return false;
  // The library reads a zero-terminated text, which a string_view does not promise; hence the
  // zero-filled copy.
  char h[crypto_pwhash_STRBYTES] = {};
  std::copy(hachage.begin(), hachage.end(), h);
  return crypto_pwhash_str_verify(h, motDePasse.data(), motDePasse.size()) == 0;
}

bool VerificationFactice(std::string_view motDePasse) {
  std::string factice;
  {
    TEtatHachage& e = mdpEtat();
    const std::lock_guard verrou(e.Verrou);
    factice = e.Factice;
  }
  // The lock is released by now, as it must be: HacherMotDePasse takes it again through
  // CoutsHachage. Two threads may both make a decoy; the last one stored is kept.
  if (factice.empty()) {
    unsigned char aleatoire[16];
    if (mdpDemarrer()) randombytes_buf(aleatoire, sizeof aleatoire);
    factice = HacherMotDePasse(std::string_view(reinterpret_cast<const char*>(aleatoire), sizeof aleatoire));
    sodium_memzero(aleatoire, sizeof aleatoire);
    TEtatHachage& e = mdpEtat();
    const std::lock_guard verrou(e.Verrou);
    e.Factice = factice;
  }
  (void)VerifierMotDePasse(factice, motDePasse);
  return false;
}

std::uint32_t TirageSecurise(std::uint32_t n) {
  if (n == 0 || !mdpDemarrer()) return 0;
  return randombytes_uniform(n);
}

}  // namespace platform
