#include "core/objects/MethodesChaine.h"

#include <algorithm>

#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesChaine, TClasseNonInstanciable)

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t LongueurSequence(unsigned char c) {
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string TMethodesChaine::CompleterAvecEspaces(std::string_view texte, std::int32_t largeur) {
  std::string r(texte);
  const std::size_t n = platform::NombreCaracteres(texte);
  if (largeur > 0 && n < static_cast<std::size_t>(largeur)) r.append(static_cast<std::size_t>(largeur) - n, ' ');
  return r;
}

void TMethodesChaine::SupprimerCaracteres(std::string& texte, const TypeEnsembleCaracteres& caracteres) {
  std::string r;
  r.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto c = static_cast<unsigned char>(texte[i]);
    const std::size_t n = c < 0x80 ? 1 : std::min(LongueurSequence(c), texte.size() - i);
    const std::string_view caractere(texte.data() + i, n);
    bool retirer = false;
    if (n == 1 && c < 0x80) {
      retirer = caracteres.test(c);
    } else {
      // The character's byte in the code page; one that the code page cannot hold is
      // in no set.
      const std::string octet = platform::VersAnsi(caractere);
      retirer = octet.size() == 1 && octet[0] != '?' && caracteres.test(static_cast<unsigned char>(octet[0]));
    }
    if (!retirer) r.append(caractere);
    i += n;
  }
  texte = std::move(r);
}

std::int32_t TMethodesChaine::SupprimerBlancsDebut(std::string& texte) {
  std::size_t n = 0;
  while (n < texte.size() && EstBlanc(texte[n])) ++n;
  texte.erase(0, n);
  return static_cast<std::int32_t>(n);
}

std::int32_t TMethodesChaine::SupprimerBlancsFin(std::string& texte) {
  std::size_t fin = texte.size();
  while (fin > 0 && EstBlanc(texte[fin - 1])) --fin;
  const std::size_t n = texte.size() - fin;
  texte.resize(fin);
  return static_cast<std::int32_t>(n);
}

std::int32_t TMethodesChaine::SupprimerBlancs(std::string& texte) {
  const std::int32_t n = SupprimerBlancsDebut(texte);
  return n + SupprimerBlancsFin(texte);
}

std::string TMethodesChaine::ExtraireJusquACaractere(std::string& texte, char32_t caractere) {
  std::u16string u;
  if (caractere >= 0x10000) {
    u += static_cast<char16_t>(0xD800 + ((caractere - 0x10000) >> 10));
    u += static_cast<char16_t>(0xDC00 + ((caractere - 0x10000) & 0x3FF));
  } else {
    u += static_cast<char16_t>(caractere);
  }
  return ExtraireJusquAChaine(texte, platform::DepuisUtf16(u));
}

std::string TMethodesChaine::ExtraireJusquAChaine(std::string& texte, std::string_view separateur) {
  const std::size_t p = separateur.empty() ? std::string::npos : texte.find(separateur);
  std::string tete;
  if (p == std::string::npos) {
    tete = std::move(texte);
    texte.clear();
  } else {
    tete = texte.substr(0, p);
    texte.erase(0, p + separateur.size());
  }
  return tete;
}

}  // namespace brevanor
