#pragma once
// Passwords kept as salted one-way hashes (Argon2id through libsodium), never as the text
// itself, and the secure random draws of generated passwords. A hash is the library's text
// form ("$argon2id$..."), which carries its salt and its costs, so that a hash made under
// other costs still verifies.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The costs of a new hash: passes over the memory, and bytes of memory.
struct TCoutsHachage {
  std::uint64_t Operations = 0;
  std::uint64_t Memoire = 0;
};
// The library's interactive costs, and its lowest ones (for the tests).
TCoutsHachage CoutsHachageParDefaut();
TCoutsHachage CoutsHachageMinimaux();
// The costs of new hashes: those set in this process, else the machine settings
// ("CoutOperations" and "CoutMemoire" under "Software\Brevanor\MotsDePasse", each held to the
// library's bounds), else the interactive ones.
TCoutsHachage CoutsHachage();
void DefinirCoutsHachage(const TCoutsHachage& couts);

// The longest hash text.
inline constexpr std::uint32_t LongueurMaxHachage = 127;
// A new salted hash of the password; empty when the library refuses (no memory).
std::string HacherMotDePasse(std::string_view motDePasse);
// Whether the text is a hash of this form.
bool EstHachage(std::string_view texte);
// Whether the password matches the hash, in a time that does not depend on where they differ;
// false for a text that is no hash.
bool VerifierMotDePasse(std::string_view hachage, std::string_view motDePasse);
// The same work as a verification, against a hash of no password: for an unknown login, so
// that the answer takes as long as for a known one. Always false.
bool VerificationFactice(std::string_view motDePasse);

// A uniform draw in [0, n) from the library's secure source; 0 when n is 0.
std::uint32_t TirageSecurise(std::uint32_t n);

}  // namespace platform
