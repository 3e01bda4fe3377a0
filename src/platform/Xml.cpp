#include "platform/Xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <stdexcept>

namespace platform {
namespace {

std::string Chaine(std::string_view s) { return std::string(s); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

}  // namespace

TElementXml TElementXml::AjouterEnfant(std::string_view nom) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = Chaine(nom);
  return TElementXml(xmlNewChild(static_cast<xmlNodePtr>(Noeud), nullptr, X(n), nullptr));
}

void TElementXml::SetAttribut(std::string_view nom, std::string_view valeur) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = Chaine(nom), v = Chaine(valeur);
  xmlSetProp(static_cast<xmlNodePtr>(Noeud), X(n), X(v));
}

void TElementXml::SetAttribut(std::string_view nom, std::int64_t valeur) { SetAttribut(nom, std::to_string(valeur)); }

void TElementXml::SetTexte(std::string_view texte) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  // The text is taken as it is: the writer escapes what the document form needs.
  const std::string t = Chaine(texte);
  xmlChar* echappe = xmlEncodeSpecialChars(static_cast<xmlNodePtr>(Noeud)->doc, X(t));
  xmlNodeSetContent(static_cast<xmlNodePtr>(Noeud), echappe);
  xmlFree(echappe);
}

std::string TElementXml::Nom() const {
  if (Noeud == nullptr) return {};
  return reinterpret_cast<const char*>(static_cast<xmlNodePtr>(Noeud)->name);
}

TDocumentXml::TDocumentXml() : Document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {}

TDocumentXml::~TDocumentXml() { xmlFreeDoc(static_cast<xmlDocPtr>(Document)); }

TElementXml TDocumentXml::Racine(std::string_view nom) {
  auto* doc = static_cast<xmlDocPtr>(Document);
  if (xmlNodePtr r = xmlDocGetRootElement(doc)) return TElementXml(r);
  const std::string n = Chaine(nom);
  xmlNodePtr r = xmlNewDocNode(doc, nullptr, X(n), nullptr);
  xmlDocSetRootElement(doc, r);
  return TElementXml(r);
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
  xmlDocPtr doc = xmlReadMemory(texte.data(), static_cast<int>(texte.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return false;
  xmlFreeDoc(doc);
  return true;
}

}  // namespace platform
