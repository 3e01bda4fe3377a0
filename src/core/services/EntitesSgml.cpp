#include "core/services/EntitesSgml.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TEntitesSgml, TAssociationCardinalString)
BV_DEFINIR_CLASSE(TEntitesHtml, TEntitesSgml)
BV_DEFINIR_CLASSE_META(TEntitesHtmlParDefaut, TClasseFinalisable, TEntitesHtmlParDefaut::TMeta)
BV_DEFINIR_CLASSE(TFragmentSgml, TChaineUnicode)
BV_DEFINIR_CLASSE(TNoeudTexteSgml, TFragmentSgml)

namespace {

constexpr TChaineDeRessource RS_EntiteNonTerminee{"EntitesSgml_RS_EntiteNonTerminee",
    "Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d"};
constexpr TChaineDeRessource RS_EntiteInvalide{"EntitesSgml_RS_EntiteInvalide",
    "L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"};
constexpr TChaineDeRessource RS_EntiteInconnue{"EntitesSgml_RS_EntiteInconnue", "L'entité '%s' est inconnue"};

constexpr std::uint32_t CodeMaximal = 65535;

struct TEntite {
  std::uint32_t code;
  const char* nom;
};

constexpr TEntite entitesXml[] = {{34, "quot"}, {38, "amp"}, {60, "lt"}, {62, "gt"}};

// HTML 4.01: Latin-1, symbols and Greek letters, special characters (less the four of XML).
constexpr TEntite entitesHtml[] = {
    {160, "nbsp"}, {161, "iexcl"}, {162, "cent"}, {163, "pound"}, {164, "curren"}, {165, "yen"},
    {166, "brvbar"}, {167, "sect"}, {168, "uml"}, {169, "copy"}, {170, "ordf"}, {171, "laquo"},
    {172, "not"}, {173, "shy"}, {174, "reg"}, {175, "macr"}, {176, "deg"}, {177, "plusmn"},
    {178, "sup2"}, {179, "sup3"}, {180, "acute"}, {181, "micro"}, {182, "para"}, {183, "middot"},
    {184, "cedil"}, {185, "sup1"}, {186, "ordm"}, {187, "raquo"}, {188, "frac14"}, {189, "frac12"},
    {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"}, {194, "Acirc"}, {195, "Atilde"},
    {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"}, {200, "Egrave"}, {201, "Eacute"},
    {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"}, {205, "Iacute"}, {206, "Icirc"}, {207, "Iuml"},
    {208, "ETH"}, {209, "Ntilde"}, {210, "Ograve"}, {211, "Oacute"}, {212, "Ocirc"}, {213, "Otilde"},
    {214, "Ouml"}, {215, "times"}, {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"}, {219, "Ucirc"},
    {220, "Uuml"}, {221, "Yacute"}, {222, "THORN"}, {223, "szlig"}, {224, "agrave"}, {225, "aacute"},
    {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"}, {230, "aelig"}, {231, "ccedil"},
    {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"}, {236, "igrave"}, {237, "iacute"},
    {238, "icirc"}, {239, "iuml"}, {240, "eth"}, {241, "ntilde"}, {242, "ograve"}, {243, "oacute"},
    {244, "ocirc"}, {245, "otilde"}, {246, "ouml"}, {247, "divide"}, {248, "oslash"}, {249, "ugrave"},
    {250, "uacute"}, {251, "ucirc"}, {252, "uuml"}, {253, "yacute"}, {254, "thorn"}, {255, "yuml"},
    // Symbols and Greek letters.
    {402, "fnof"},
    {913, "Alpha"}, {914, "Beta"}, {915, "Gamma"}, {916, "Delta"}, {917, "Epsilon"}, {918, "Zeta"},
    {919, "Eta"}, {920, "Theta"}, {921, "Iota"}, {922, "Kappa"}, {923, "Lambda"}, {924, "Mu"},
    {925, "Nu"}, {926, "Xi"}, {927, "Omicron"}, {928, "Pi"}, {929, "Rho"}, {931, "Sigma"},
    {932, "Tau"}, {933, "Upsilon"}, {934, "Phi"}, {935, "Chi"}, {936, "Psi"}, {937, "Omega"},
    {945, "alpha"}, {946, "beta"}, {947, "gamma"}, {948, "delta"}, {949, "epsilon"}, {950, "zeta"},
    {951, "eta"}, {952, "theta"}, {953, "iota"}, {954, "kappa"}, {955, "lambda"}, {956, "mu"},
    {957, "nu"}, {958, "xi"}, {959, "omicron"}, {960, "pi"}, {961, "rho"}, {962, "sigmaf"},
    {963, "sigma"}, {964, "tau"}, {965, "upsilon"}, {966, "phi"}, {967, "chi"}, {968, "psi"},
    {969, "omega"}, {977, "thetasym"}, {978, "upsih"}, {982, "piv"},
    {8226, "bull"}, {8230, "hellip"}, {8242, "prime"}, {8243, "Prime"}, {8254, "oline"}, {8260, "frasl"},
    {8472, "weierp"}, {8465, "image"}, {8476, "real"}, {8482, "trade"}, {8501, "alefsym"},
    {8592, "larr"}, {8593, "uarr"}, {8594, "rarr"}, {8595, "darr"}, {8596, "harr"}, {8629, "crarr"},
    {8656, "lArr"}, {8657, "uArr"}, {8658, "rArr"}, {8659, "dArr"}, {8660, "hArr"},
    {8704, "forall"}, {8706, "part"}, {8707, "exist"}, {8709, "empty"}, {8711, "nabla"}, {8712, "isin"},
    {8713, "notin"}, {8715, "ni"}, {8719, "prod"}, {8721, "sum"}, {8722, "minus"}, {8727, "lowast"},
    {8730, "radic"}, {8733, "prop"}, {8734, "infin"}, {8736, "ang"}, {8743, "and"}, {8744, "or"},
    {8745, "cap"}, {8746, "cup"}, {8747, "int"}, {8756, "there4"}, {8764, "sim"}, {8773, "cong"},
    {8776, "asymp"}, {8800, "ne"}, {8801, "equiv"}, {8804, "le"}, {8805, "ge"}, {8834, "sub"},
    {8835, "sup"}, {8836, "nsub"}, {8838, "sube"}, {8839, "supe"}, {8853, "oplus"}, {8855, "otimes"},
    {8869, "perp"}, {8901, "sdot"},
    {8968, "lceil"}, {8969, "rceil"}, {8970, "lfloor"}, {8971, "rfloor"}, {9001, "lang"}, {9002, "rang"},
    {9674, "loz"}, {9824, "spades"}, {9827, "clubs"}, {9829, "hearts"}, {9830, "diams"},
    // Special characters.
    {338, "OElig"}, {339, "oelig"}, {352, "Scaron"}, {353, "scaron"}, {376, "Yuml"}, {710, "circ"},
    {732, "tilde"}, {8194, "ensp"}, {8195, "emsp"}, {8201, "thinsp"}, {8204, "zwnj"}, {8205, "zwj"},
    {8206, "lrm"}, {8207, "rlm"}, {8211, "ndash"}, {8212, "mdash"}, {8216, "lsquo"}, {8217, "rsquo"},
    {8218, "sbquo"}, {8220, "ldquo"}, {8221, "rdquo"}, {8222, "bdquo"}, {8224, "dagger"}, {8225, "Dagger"},
    {8240, "permil"}, {8249, "lsaquo"}, {8250, "rsaquo"}, {8364, "euro"},
};
static_assert(std::size(entitesXml) + std::size(entitesHtml) == 252);

TSingleton<TEntitesHtml> entitesParDefaut;

void Ajouter(TEntitesSgml& table, const TEntite& e) {
  table.Affecter(e.code, std::string("&") + e.nom + ";");
}

// Position (from 1, in characters) of the byte at index i.
std::int64_t Position(std::string_view texte, std::size_t i) {
  return static_cast<std::int64_t>(platform::NombreCaracteres(texte.substr(0, i))) + 1;
}

[[noreturn]] void NonTerminee(std::string_view texte, std::size_t esperluette) {
  throw platform::EConvertError(Formater(TexteRessource(RS_EntiteNonTerminee), {texte, Position(texte, esperluette)}));
}

// The number of an entity by number: decimal, or hexadecimal after "x", "X", "$" or "0x",
// from 0 to 65535.
bool LireCode(std::string_view chiffres, std::uint32_t& code) {
  std::uint32_t base = 10;
  if (chiffres.starts_with("0x") || chiffres.starts_with("0X")) {
    chiffres.remove_prefix(2);
    base = 16;
  } else if (!chiffres.empty() && (chiffres[0] == 'x' || chiffres[0] == 'X' || chiffres[0] == '$')) {
    chiffres.remove_prefix(1);
    base = 16;
  }
  if (chiffres.empty()) return false;
  code = 0;
  for (const char c : chiffres) {
    std::uint32_t v;
    if (c >= '0' && c <= '9') v = static_cast<std::uint32_t>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') v = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') v = static_cast<std::uint32_t>(c - 'A' + 10);
    else return false;
    code = code * base + v;
    if (code > CodeMaximal) return false;
  }
  return true;
}

// The code of the entity by number whose "&" is at index esperluette and ";" at index fin.
std::uint32_t CodeEntite(std::string_view texte, std::size_t esperluette, std::size_t fin) {
  const std::string_view chiffres = texte.substr(esperluette + 2, fin - esperluette - 2);
  std::uint32_t code = 0;
  if (!LireCode(chiffres, code))
    throw platform::EConvertError(
        Formater(TexteRessource(RS_EntiteInvalide), {chiffres, texte, Position(texte, esperluette)}));
  return code;
}

std::string EntiteParNumero(std::uint32_t code) { return "&#" + std::to_string(code) + ";"; }

void RemplacerTout(std::string& texte, std::string_view ancien, std::string_view nouveau) {
  std::string r;
  std::size_t debut = 0;
  for (std::size_t p = texte.find(ancien); p != std::string::npos; p = texte.find(ancien, debut)) {
    r.append(texte, debut, p - debut);
    r += nouveau;
    debut = p + ancien.size();
  }
  if (debut == 0) return;
  r.append(texte, debut);
  texte = std::move(r);
}

}  // namespace

// --- Entity tables ---

TEntitesSgml::TEntitesSgml() : TAssociationCardinalString(std::string(), true) {
  for (const TEntite& e : entitesXml) Ajouter(*this, e);
}

TEntitesHtml::TEntitesHtml() {
  for (const TEntite& e : entitesHtml) Ajouter(*this, e);
}

std::string TEntitesSgml::VersNumeriques(std::string_view texte) const {
  std::string r;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t esperluette = texte.find('&', debut);
    if (esperluette == std::string_view::npos) break;
    const std::size_t fin = texte.find(';', esperluette + 1);
    if (fin == std::string_view::npos) NonTerminee(texte, esperluette);
    if (texte[esperluette + 1] == '#') {
      CodeEntite(texte, esperluette, fin);
      r.append(texte.substr(debut, fin + 1 - debut));
    } else {
      const std::string entite(texte.substr(esperluette, fin + 1 - esperluette));
      std::uint32_t code = 0;
      if (!CleDeValeur(entite, code))
        throw platform::EConvertError(Formater(TexteRessource(RS_EntiteInconnue), {entite}));
      r.append(texte.substr(debut, esperluette - debut));
      r += EntiteParNumero(code);
    }
    debut = fin + 1;
  }
  r.append(texte.substr(debut));
  return r;
}

std::string TEntitesSgml::VersNommees(std::string_view texte) const {
  std::string r;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t esperluette = texte.find("&#", debut);
    if (esperluette == std::string_view::npos) break;
    const std::size_t fin = texte.find(';', esperluette + 2);
    if (fin == std::string_view::npos) NonTerminee(texte, esperluette);
    const std::string nom = Valeur(CodeEntite(texte, esperluette, fin));
    if (nom.empty()) {
      r.append(texte.substr(debut, fin + 1 - debut));
    } else {
      r.append(texte.substr(debut, esperluette - debut));
      r += nom;
    }
    debut = fin + 1;
  }
  r.append(texte.substr(debut));
  return r;
}

std::u16string TEntitesSgml::VersNommeesUnicode(std::u16string_view texte) const {
  return platform::VersUtf16(VersNommees(platform::DepuisUtf16(texte)));
}

TEntitesHtml* TEntitesHtmlParDefaut::Entites() {
  return entitesParDefaut.Obtenir(ClasseStatique(), [] { return Creer<TEntitesHtml>(); });
}

void TEntitesHtmlParDefaut::Finaliser() { Liberer(entitesParDefaut.Retirer()); }

// --- Fragments ---

const TEntitesSgml& TFragmentSgml::Table() const {
  return Entites != nullptr ? *Entites : *EntitesHtmlParDefaut();
}

std::string TFragmentSgml::GetTexteUTF8() { return DesechapperSgml(GetChaineUTF8()); }

std::string TFragmentSgml::GetTexte(std::int32_t pageDeCode) {
  std::string r;
  TChaineUnicode::DepuisUTF8(GetTexteUTF8(), pageDeCode, r);
  return r;
}

// The entities are read on the UTF-8 form of the text: they are ASCII, so this is the
// same as reading them on the bytes of the code page, and messages keep a readable text.
std::u16string TFragmentSgml::VersUnicode(std::string_view texte, std::int32_t pageDeCode) {
  std::string utf8;
  TChaineUnicode::VersUTF8(texte, pageDeCode, utf8);
  const std::u16string numeriques = platform::VersUtf16(Table().VersNumeriques(utf8));
  // Every entity by number above 127 becomes its character; the others stay.
  std::u16string r;
  bool resteDesEntites = false;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t esperluette = numeriques.find(u"&#", debut);
    if (esperluette == std::u16string::npos) break;
    const std::size_t fin = numeriques.find(u';', esperluette + 2);  // checked by VersNumeriques
    std::string chiffres;
    for (std::size_t i = esperluette + 2; i < fin; ++i) chiffres += static_cast<char>(numeriques[i]);
    std::uint32_t code = 0;
    LireCode(chiffres, code);
    if (code > 127) {
      r.append(numeriques, debut, esperluette - debut);
      r += static_cast<char16_t>(code);
    } else {
      r.append(numeriques, debut, fin + 1 - debut);
      resteDesEntites = true;
    }
    debut = fin + 1;
  }
  r.append(numeriques, debut);
  return resteDesEntites ? Table().VersNommeesUnicode(r) : r;
}

std::string TFragmentSgml::DepuisUnicode(std::u16string_view texte, std::int32_t pageDeCode) {
  // Each character that does not survive the round trip through the code page becomes its
  // entity by number, wherever it occurs, until the text survives whole.
  std::u16string w(texte);
  for (;;) {
    std::string octets;
    TChaineUnicode::DepuisUnicode(w, pageDeCode, octets);
    std::u16string retour;
    TChaineUnicode::VersUnicode(octets, pageDeCode, retour);
    if (retour == w) break;
    std::size_t i = 0;
    while (i < w.size() && i < retour.size() && w[i] == retour[i]) ++i;
    // A code page that loses plain ASCII cannot be helped by entities.
    if (i >= w.size() || w[i] < 128) break;
    const char16_t perdu = w[i];
    const std::u16string entite = platform::VersUtf16(EntiteParNumero(perdu));
    std::u16string r(w, 0, i);
    for (std::size_t k = i; k < w.size(); ++k) {
      if (w[k] == perdu) r += entite;
      else r += w[k];
    }
    w = std::move(r);
  }
  std::string r;
  TChaineUnicode::DepuisUTF8(Table().VersNommees(platform::DepuisUtf16(w)), pageDeCode, r);
  return r;
}

std::string TFragmentSgml::VersUTF8(std::string_view texte, std::int32_t pageDeCode) {
  return platform::DepuisUtf16(VersUnicode(texte, pageDeCode));
}

std::string TFragmentSgml::DepuisUTF8(std::string_view texte, std::int32_t pageDeCode) {
  return DepuisUnicode(platform::VersUtf16(texte), pageDeCode);
}

void TNoeudTexteSgml::SetTexteUTF8(std::string_view texte) {
  SetChaineUTF8(EchapperSgml(texte, EchapperGuillemets != 0));
}

void TNoeudTexteSgml::SetTexte(std::int32_t pageDeCode, std::string_view texte) {
  SetChaine(pageDeCode, EchapperSgml(texte, EchapperGuillemets != 0));
}

// --- Text helpers ---

std::string EchapperSgml(std::string_view texte, bool echapperGuillemets) {
  std::string r(texte);
  RemplacerTout(r, "&", "&amp;");
  RemplacerTout(r, "<", "&lt;");
  RemplacerTout(r, ">", "&gt;");
  if (echapperGuillemets) RemplacerTout(r, "\"", "&quot;");
  return r;
}

std::string DesechapperSgml(std::string_view texte) {
  std::string r(texte);
  RemplacerTout(r, "&lt;", "<");
  RemplacerTout(r, "&gt;", ">");
  RemplacerTout(r, "&quot;", "\"");
  RemplacerTout(r, "&amp;", "&");
  return r;
}

}  // namespace brevanor
