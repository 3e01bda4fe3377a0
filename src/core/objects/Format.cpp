#include "core/objects/Format.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/Texte.h"

namespace brevanor {
namespace {

// Widths and precisions beyond this are taken for a broken pattern, not a wish.
constexpr std::size_t MaxLargeur = 65535;
// A text longer than this is taken for a broken or hostile pattern (translated patterns
// come from downloaded language modules): the formatter stops with an error.
constexpr std::size_t MaxSortie = std::size_t{1} << 20;

void VerifierTaille(std::string_view format, const std::string& r) {
  if (r.size() > MaxSortie)
    throw EErreurFormat("Format '" + platform::PremiersCaracteres(format, 64) + "...' : le texte produit dépasse " +
                        std::to_string(MaxSortie) + " octets");
}

[[noreturn]] void Invalide(std::string_view format) {
  throw EErreurFormat("Format '" + std::string(format) + "' incorrect ou incompatible avec les arguments");
}

// Reads decimal digits at format[i]; false when there are none.
bool LireNombre(std::string_view format, std::size_t& i, std::size_t& n) {
  const std::size_t debut = i;
  n = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    n = n * 10 + static_cast<std::size_t>(format[i] - '0');
    if (n > MaxLargeur) Invalide(format);
    ++i;
  }
  return i > debut;
}

std::string EnDecimal(std::int64_t v, std::size_t chiffresMin) {
  // Magnitude as unsigned so that the smallest value has a form too.
  std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string chiffres;
  do {
    chiffres += static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  while (chiffres.size() < chiffresMin) chiffres += '0';
  if (v < 0) chiffres += '-';
  std::reverse(chiffres.begin(), chiffres.end());
  return chiffres;
}

std::string EnHexadecimal(std::int64_t v, std::size_t chiffresMin) {
  const std::uint64_t m = v < 0 && v >= INT32_MIN ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string r;
  std::uint64_t reste = m;
  do {
    r += chiffres[reste % 16];
    reste /= 16;
  } while (reste != 0);
  while (r.size() < chiffresMin) r += '0';
  std::reverse(r.begin(), r.end());
  return r;
}

}  // namespace

std::string Formater(std::string_view format, std::initializer_list<TArgFormat> args) {
  std::string r;
  std::size_t suivant = 0;  // the argument of a directive without index
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i++];
    if (c != '%') {
      r += c;
      if (r.size() > MaxSortie) VerifierTaille(format, r);
      continue;
    }
    if (i >= format.size()) Invalide(format);
    if (format[i] == '%') {
      r += '%';
      ++i;
      continue;
    }
    // Leading digits are the index when a colon follows them, else the width.
    std::size_t largeur = 0;
    const bool avecNombre = LireNombre(format, i, largeur);
    const bool avecIndice = avecNombre && i < format.size() && format[i] == ':';
    bool aGauche = false;
    if (avecIndice) {
      suivant = largeur;
      largeur = 0;
      ++i;
    }
    if (!avecNombre || avecIndice) {
      if (i < format.size() && format[i] == '-') {
        aGauche = true;
        ++i;
      }
      LireNombre(format, i, largeur);
    }
    bool avecPrecision = false;
    std::size_t precision = 0;
    if (i < format.size() && format[i] == '.') {
      ++i;
      avecPrecision = LireNombre(format, i, precision);
      if (!avecPrecision) Invalide(format);
    }
    if (i >= format.size() || suivant >= args.size()) Invalide(format);
    const TArgFormat* arg = args.begin() + suivant;
    const char genre = format[i++];
    std::string valeur;
    if (genre == 'd') {
      if (arg->EstTexte()) Invalide(format);
      valeur = EnDecimal(arg->Entier(), avecPrecision ? precision : 0);
    } else if (genre == 'x') {
      if (arg->EstTexte()) Invalide(format);
      valeur = EnHexadecimal(arg->Entier(), avecPrecision ? precision : 0);
    } else if (genre == 's') {
      if (!arg->EstTexte()) Invalide(format);
      valeur = avecPrecision ? platform::PremiersCaracteres(arg->Texte(), precision) : std::string(arg->Texte());
    } else {
      Invalide(format);
    }
    ++suivant;
    const std::size_t n = platform::NombreCaracteres(valeur);
    const std::string blancs(largeur > n ? largeur - n : 0, ' ');
    if (r.size() + valeur.size() + blancs.size() > MaxSortie) VerifierTaille(format, r + valeur + blancs);
    r += aGauche ? valeur + blancs : blancs + valeur;
  }
  return r;
}

}  // namespace brevanor
