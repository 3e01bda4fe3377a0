#pragma once
// A password as the user typed it, in the form every check compares: at most 12 characters,
// put in upper case (case is ignored), held in a buffer wiped when it goes or when it is
// replaced. It is never traced, written or returned by a login's information.
#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brevanor {

inline constexpr std::size_t LongueurMaxMotDePasse = 12;

class TMotDePasseSaisi {
 public:
  TMotDePasseSaisi() = default;
  explicit TMotDePasseSaisi(std::string_view tape) { Definir(tape); }
  ~TMotDePasseSaisi() { Effacer(); }
  TMotDePasseSaisi(const TMotDePasseSaisi&) = delete;
  TMotDePasseSaisi& operator=(const TMotDePasseSaisi&) = delete;

  // The typed text, cut after 12 characters and upper-cased.
  void Definir(std::string_view tape) {
    Effacer();
    std::size_t caracteres = 0;
    for (char c : tape) {
      const auto o = static_cast<std::uint8_t>(c);
      const bool suite = (o & 0xC0) == 0x80;
      if (!suite && ++caracteres > LongueurMaxMotDePasse) break;
      if (Longueur == sizeof Octets) break;
      Octets[Longueur++] = static_cast<char>(o >= 'a' && o <= 'z' ? o - 'a' + 'A' : o);
    }
  }
  void Effacer() {
    sodium_memzero(Octets, sizeof Octets);
    Longueur = 0;
  }
  std::string_view Texte() const { return {Octets, Longueur}; }
  bool EstVide() const { return Longueur == 0; }
  // The number of characters typed (what the stars of a panel show).
  std::size_t NombreCaracteres() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < Longueur; ++i) n += (static_cast<std::uint8_t>(Octets[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
  }

 private:
  char Octets[LongueurMaxMotDePasse * 4] = {};
  std::size_t Longueur = 0;
};

}  // namespace brevanor
