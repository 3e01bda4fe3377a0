#include "containers/RetoursLigne.h"

#include <vector>

namespace brevanor {
namespace {

constexpr const char* Separateurs[NombreTypesRetourLigne] = {"\r\n", "\n", "\r", "BR", "\\n"};

std::string Remplacer(std::string_view texte, std::string_view ancien, std::string_view nouveau) {
  std::string r;
  r.reserve(texte.size());
  std::size_t debut = 0;
  for (std::size_t p = texte.find(ancien); p != std::string_view::npos; p = texte.find(ancien, debut)) {
    r.append(texte.substr(debut, p - debut));
    r.append(nouveau);
    debut = p + ancien.size();
  }
  r.append(texte.substr(debut));
  return r;
}

// Byte offsets of the starts of the UTF-8 characters of a text, and its size at the end.
std::vector<std::size_t> DebutsCaracteres(std::string_view t) {
  std::vector<std::size_t> d;
  d.reserve(t.size() + 1);
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) d.push_back(i);
  d.push_back(t.size());
  return d;
}

// Cuts a text that holds no separator: after the last space within the width, or at the
// width when there is none.
void CouperSansSeparateur(std::string& sortie, std::string_view texte, std::string_view separateur, std::size_t largeur) {
  const std::vector<std::size_t> debuts = DebutsCaracteres(texte);
  const std::size_t longueur = debuts.size() - 1;
  std::size_t premier = 0;  // first character of what is left
  while (longueur - premier > largeur) {
    std::size_t i = largeur;  // 1-based position in what is left
    while (i > 0 && texte[debuts[premier + i - 1]] != ' ') --i;
    if (i == 0) i = largeur;
    sortie.append(texte.substr(debuts[premier], debuts[premier + i] - debuts[premier]));
    sortie.append(separateur);
    premier += i;
  }
  sortie.append(texte.substr(debuts[premier]));
}

}  // namespace

std::string TexteRetourLigne(TypeRetourLigne type) {
  return type < NombreTypesRetourLigne ? Separateurs[type] : std::string();
}

std::string ConvertirRetoursLigne(std::string_view texte, TypeRetourLigne type) {
  if (type >= NombreTypesRetourLigne) return {};
  if (type == 2) return Remplacer(Remplacer(texte, "\r\n", "\r"), "\n", "\r");
  const std::string lf = Remplacer(Remplacer(texte, "\r\n", "\n"), "\r", "\n");
  switch (type) {
    case 0: return Remplacer(lf, "\n", "\r\n");
    case 3: return Remplacer(lf, "\n", "<BR/>");
    case 4: return Remplacer(lf, "\n", "\\n");
    default: return lf;
  }
}

std::string CouperLignes(std::string_view texte, std::string_view separateur, std::int32_t largeur) {
  if (largeur <= 0) return std::string(texte);
  const auto l = static_cast<std::size_t>(largeur);
  std::string sortie;
  while (true) {
    if (DebutsCaracteres(texte).size() - 1 <= l) {
      sortie.append(texte);
      return sortie;
    }
    const std::size_t p = separateur.empty() ? std::string_view::npos : texte.find(separateur);
    if (p == std::string_view::npos) {
      CouperSansSeparateur(sortie, texte, separateur, l);
      return sortie;
    }
    // The line before the separator is cut on its own; the rest follows the separator.
    CouperSansSeparateur(sortie, texte.substr(0, p), separateur, l);
    sortie.append(separateur);
    texte.remove_prefix(p + separateur.size());
  }
}

std::string CouperLignesSelonType(std::string_view texte, std::int32_t largeur, TypeRetourLigne type) {
  return CouperLignes(texte, TexteRetourLigne(type), largeur);
}

std::int32_t CompterRetoursLigne(std::string_view texte, TypeRetourLigne type) {
  const std::string separateur = TexteRetourLigne(type);
  if (separateur.empty()) return 0;
  std::int32_t n = 0;
  for (std::size_t p = texte.find(separateur); p != std::string_view::npos; p = texte.find(separateur, p + 1)) ++n;
  return n;
}

}  // namespace brevanor
