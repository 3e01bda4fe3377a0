#pragma once
// Application user files as the oldest programs wrote them, built field by field (independently
// of the reader), for the tests and the fuzz seeds: a server profile "Bidon" (version 4), users
// of version 1 (80-byte records, no login identifier, the password as 16 scrambled characters),
// usage profiles of version 2 (72-byte records, idents from 21, named "Profil <ident>"), and
// assignments of version 1 (ident, server profile, usage profile, user).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor::test {

inline void EntierAncien(std::string& o, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// A short text: its length byte, then its characters, in a field of that many characters.
inline void TexteAncien(std::string& r, std::size_t position, std::string_view texte) {
  r[position] = static_cast<char>(texte.size());
  std::memcpy(r.data() + position + 1, texte.data(), texte.size());
}

struct UtilisateurAncien {
  std::uint32_t Ident;
  std::string Code;
  std::string Brouille;  // 16 characters, or empty
};

// A file of the oldest form: a server profile "Bidon" (version 4), users of version 1,
// usage profiles of version 2, assignments of version 1.
inline std::string FichierAncien(const std::vector<UtilisateurAncien>& utilisateurs,
                                 const std::vector<std::uint8_t>& niveaux,
                                 const std::vector<std::array<std::uint32_t, 4>>& affectations) {
  std::string o;
  EntierAncien(o, 4);
  EntierAncien(o, 1);
  EntierAncien(o, 1);
  std::string p(456, '\0');
  p[0] = 1;
  TexteAncien(p, 4, "Bidon");
  o += p;
  EntierAncien(o, 555);
  EntierAncien(o, 1);
  EntierAncien(o, static_cast<std::uint32_t>(utilisateurs.size()));
  EntierAncien(o, 9);
  for (const auto& u : utilisateurs) {
    std::string r(80, '\0');
    for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((u.Ident >> (8 * i)) & 0xFF);
    TexteAncien(r, 4, "Nom " + u.Code);
    TexteAncien(r, 37, u.Code);
    std::memcpy(r.data() + 41, u.Brouille.data(), u.Brouille.size());
    TexteAncien(r, 58, "texte");
    o += r;
  }
  EntierAncien(o, 666);
  EntierAncien(o, 2);
  EntierAncien(o, static_cast<std::uint32_t>(niveaux.size()));
  EntierAncien(o, static_cast<std::uint32_t>(niveaux.size()) + 20);
  std::uint32_t ident = 20;
  for (std::uint8_t niveau : niveaux) {
    std::string r(72, '\0');
    r[0] = static_cast<char>(++ident);
    TexteAncien(r, 4, "Profil " + std::to_string(ident));
    r[37] = static_cast<char>(niveau);
    o += r;
  }
  EntierAncien(o, 666);
  EntierAncien(o, 1);
  EntierAncien(o, static_cast<std::uint32_t>(affectations.size()));
  EntierAncien(o, 40);
  for (const auto& a : affectations)
    for (std::uint32_t v : a) EntierAncien(o, v);
  EntierAncien(o, 555);
  return o;
}

}  // namespace brevanor::test
