#include "platform/Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <stdexcept>

#include "platform/Texte.h"

namespace platform {
namespace {

// A character XML 1.0 can hold.
bool CaracterePermis(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// A character that may start a name (colons excepted: they belong to namespaces).
bool DebutDeNom(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool SuiteDeNom(char32_t c) {
  return DebutDeNom(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A text as the document can hold it: an invalid UTF-8 sequence, and every character XML 1.0
// cannot hold (controls but tab and line ends, NUL, U+FFFE, U+FFFF), become U+FFFD.
std::string TexteXml(std::string_view s) {
  std::u32string t = VersUtf32(s);
  for (char32_t& c : t)
    if (!CaracterePermis(c)) c = 0xFFFD;
  return DepuisUtf32(t);
}

// A name as the document can hold it: every character a name cannot hold becomes "_",
// and a name that cannot start as it does gets a "_" in front.
std::string NomXml(std::string_view s) {
  std::u32string t = VersUtf32(s);
  for (char32_t& c : t)
    if (!SuiteDeNom(c)) c = U'_';
  if (t.empty() || !DebutDeNom(t.front())) t.insert(t.begin(), U'_');
  return DepuisUtf32(t);
}

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

}  // namespace

TElementXml TElementXml::AjouterEnfant(std::string_view nom) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = NomXml(nom);
  return TElementXml(xmlNewChild(static_cast<xmlNodePtr>(Noeud), nullptr, X(n), nullptr));
}

void TElementXml::SetAttribut(std::string_view nom, std::string_view valeur) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = NomXml(nom), v = TexteXml(valeur);
  xmlSetProp(static_cast<xmlNodePtr>(Noeud), X(n), X(v));
}

void TElementXml::SetAttribut(std::string_view nom, std::int64_t valeur) { SetAttribut(nom, std::to_string(valeur)); }

void TElementXml::SetTexte(std::string_view texte) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  // The writer escapes what the document form needs; what it cannot hold is replaced.
  const std::string t = TexteXml(texte);
  xmlChar* echappe = xmlEncodeSpecialChars(static_cast<xmlNodePtr>(Noeud)->doc, X(t));
  xmlNodeSetContent(static_cast<xmlNodePtr>(Noeud), echappe);
  xmlFree(echappe);
}

std::string TElementXml::Nom() const {
  if (Noeud == nullptr) return {};
  return reinterpret_cast<const char*>(static_cast<xmlNodePtr>(Noeud)->name);
}

std::string TElementXml::NomLocal() const { return Nom(); }

std::optional<std::string> TElementXml::Attribut(std::string_view nom) const {
  if (Noeud == nullptr) return std::nullopt;
  for (xmlAttrPtr a = static_cast<xmlNodePtr>(Noeud)->properties; a != nullptr; a = a->next) {
    if (std::string_view(reinterpret_cast<const char*>(a->name)) != nom) continue;
    // Only the text children: an entity reference is never expanded here.
    std::string valeur;
    for (xmlNodePtr c = a->children; c != nullptr; c = c->next)
      if (c->type == XML_TEXT_NODE && c->content != nullptr) valeur += reinterpret_cast<const char*>(c->content);
    return valeur;
  }
  return std::nullopt;
}

std::optional<std::string> TElementXml::Texte() const {
  if (Noeud == nullptr) return std::nullopt;
  std::optional<std::string> texte;
  for (xmlNodePtr c = static_cast<xmlNodePtr>(Noeud)->children; c != nullptr; c = c->next) {
    if ((c->type != XML_TEXT_NODE && c->type != XML_CDATA_SECTION_NODE) || c->content == nullptr) continue;
    if (!texte) texte.emplace();
    *texte += reinterpret_cast<const char*>(c->content);
  }
  return texte;
}

std::vector<TElementXml> TElementXml::Enfants() const {
  std::vector<TElementXml> enfants;
  if (Noeud == nullptr) return enfants;
  for (xmlNodePtr c = static_cast<xmlNodePtr>(Noeud)->children; c != nullptr; c = c->next)
    if (c->type == XML_ELEMENT_NODE) enfants.emplace_back(c);
  return enfants;
}

long TElementXml::Ligne() const {
  if (Noeud == nullptr) return 0;
  const long ligne = xmlGetLineNo(static_cast<xmlNodePtr>(Noeud));
  return ligne > 0 ? ligne : 0;
}

TDocumentXml::TDocumentXml() : Document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {}

TDocumentXml::~TDocumentXml() { xmlFreeDoc(static_cast<xmlDocPtr>(Document)); }

TElementXml TDocumentXml::Racine(std::string_view nom) {
  auto* doc = static_cast<xmlDocPtr>(Document);
  if (xmlNodePtr r = xmlDocGetRootElement(doc)) return TElementXml(r);
  const std::string n = NomXml(nom);
  xmlNodePtr r = xmlNewDocNode(doc, nullptr, X(n), nullptr);
  xmlDocSetRootElement(doc, r);
  return TElementXml(r);
}

TElementXml TDocumentXml::Racine() const {
  return TElementXml(xmlDocGetRootElement(static_cast<xmlDocPtr>(Document)));
}

namespace {

// The deepest nesting of elements under the node (the node counting 1), walked without
// recursion; stops counting once past the limit.
int ProfondeurXml(xmlNodePtr racine, int limite) {
  int profondeur = 1, plus = 1;
  xmlNodePtr n = racine;
  while (n != nullptr) {
    xmlNodePtr enfant = n->children;
    while (enfant != nullptr && enfant->type != XML_ELEMENT_NODE) enfant = enfant->next;
    if (enfant != nullptr) {
      n = enfant;
      if (++profondeur > plus) plus = profondeur;
      if (plus > limite) return plus;
      continue;
    }
    // Next element at this level, or up until one is found.
    while (n != nullptr && n != racine) {
      xmlNodePtr suivant = n->next;
      while (suivant != nullptr && suivant->type != XML_ELEMENT_NODE) suivant = suivant->next;
      if (suivant != nullptr) {
        n = suivant;
        break;
      }
      n = n->parent;
      --profondeur;
    }
    if (n == racine) break;
  }
  return plus;
}

// While it lives, the library's messages (encoding errors among them) are not printed: a
// text that cannot be read is answered by the reader's own error.
class TSilenceXml {
 public:
  TSilenceXml() : fonction_(xmlGenericError), contexte_(xmlGenericErrorContext) { xmlSetGenericErrorFunc(nullptr, &Rien); }
  ~TSilenceXml() { xmlSetGenericErrorFunc(contexte_, fonction_); }
  TSilenceXml(const TSilenceXml&) = delete;
  TSilenceXml& operator=(const TSilenceXml&) = delete;

 private:
  static void Rien(void*, const char*, ...) {}
  xmlGenericErrorFunc fonction_;
  void* contexte_;
};

}  // namespace

void TDocumentXml::Charger(std::string_view texte, int profondeurMax) {
  if (texte.size() > static_cast<std::size_t>(INT_MAX)) throw EErreurXml("Document XML trop grand");
  const TSilenceXml silence;
  xmlDocPtr lu = xmlReadMemory(texte.data(), static_cast<int>(texte.size()), nullptr, nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (lu == nullptr) throw EErreurXml("Document XML mal formé");
  if (lu->intSubset != nullptr || lu->extSubset != nullptr) {
    xmlFreeDoc(lu);
    throw EErreurXml("Document XML avec une déclaration de type refusé");
  }
  if (xmlNodePtr r = xmlDocGetRootElement(lu); r != nullptr && ProfondeurXml(r, profondeurMax) > profondeurMax) {
    xmlFreeDoc(lu);
    throw EErreurXml("Document XML trop profond");
  }
  xmlFreeDoc(static_cast<xmlDocPtr>(Document));
  Document = lu;
}

std::string TDocumentXml::EnTexte() const {
  xmlChar* tampon = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(static_cast<xmlDocPtr>(Document), &tampon, &taille, "UTF-8", 1);
  std::string r(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(taille));
  xmlFree(tampon);
  return r;
}

bool EstXmlBienForme(std::string_view texte) {
  const TSilenceXml silence;
  xmlDocPtr doc = xmlReadMemory(texte.data(), static_cast<int>(texte.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return false;
  xmlFreeDoc(doc);
  return true;
}

}  // namespace platform
