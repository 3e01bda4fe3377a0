/*
 * Wraps libxml2 to build, read, validate and write XML documents. TDocumentXml owns the tree;
 * TElementXml holds a bare node pointer, which stops being valid when the node or its document is
 * freed. Names and texts pass through NomXml or TexteXml before they enter the tree, so bad
 * characters are replaced, not refused. Charger reads through LireDocumentSur, which rejects
 * entities, then checks nesting and, when asked, the schema, and swaps the tree last. On a null
 * element the reading methods answer an empty result, while those that change it throw.
 */
#include "platform/Xml.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlschemastypes.h>

#include <climits>
#include <mutex>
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

// NomXml tests the whole name with this wider set, then the first character alone with DebutDeNom.
bool SuiteDeNom(char32_t c) {
  return DebutDeNom(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// A text as the document can hold it: an invalid UTF-8 sequence, and every character XML 1.0
// cannot hold (controls but tab and line ends, NUL, U+FFFE, U+FFFF), become U+FFFD.
std::string TexteXml(std::string_view s) {
  // Replacing NUL matters beyond XML's rules: the result is handed to libxml2 as a C string, which
  // a NUL would cut short.
  std::u32string t = VersUtf32(s);
  for (char32_t& c : t)
    if (!CaracterePermis(c)) c = 0xFFFD;
  return DepuisUtf32(t);
}

// A name as the document can hold it: every character a name cannot hold becomes "_",
// and a name that cannot start as it does gets a "_" in front.
std::string NomXml(std::string_view s) {
  // "1:a" first becomes "1_a", since the colon is not accepted, then "_1_a", since a digit cannot
  // start a name. An empty name becomes "_".
  std::u32string t = VersUtf32(s);
  for (char32_t& c : t)
    if (!SuiteDeNom(c)) c = U'_';
  if (t.empty() || !DebutDeNom(t.front())) t.insert(t.begin(), U'_');
  return DepuisUtf32(t);
}

// The pointer lives no longer than the string, so callers keep the cleaned text in a local
// variable until libxml2 has copied it.
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

// A child node that counts: any but a text of blanks only.
bool EnfantCompte(xmlNodePtr c) { return !(c->type == XML_TEXT_NODE && xmlIsBlankNode(c)); }

std::string TexteAttribut(xmlAttrPtr a) {
  // Only the text children: an entity reference is never expanded here.
  std::string valeur;
  for (xmlNodePtr c = a->children; c != nullptr; c = c->next)
    if (c->type == XML_TEXT_NODE && c->content != nullptr) valeur += reinterpret_cast<const char*>(c->content);
  return valeur;
}

xmlNodePtr NoeudNonNul(void* noeud) {
  if (noeud == nullptr) throw std::logic_error("Élément XML nul");
  return static_cast<xmlNodePtr>(noeud);
}

}  // namespace

TElementXml TElementXml::AjouterEnfant(std::string_view nom) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = NomXml(nom);
  // With no namespace given, libxml2 lets the child inherit its parent's.
  return TElementXml(xmlNewChild(static_cast<xmlNodePtr>(Noeud), nullptr, X(n), nullptr));
}

void TElementXml::SetAttribut(std::string_view nom, std::string_view valeur) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  const std::string n = NomXml(nom), v = TexteXml(valeur);
  // An attribute already there under this name has its value replaced. The value is stored raw and
  // escaped when the document is written.
  xmlSetProp(static_cast<xmlNodePtr>(Noeud), X(n), X(v));
}

void TElementXml::SetAttribut(std::string_view nom, std::int64_t valeur) { SetAttribut(nom, std::to_string(valeur)); }

void TElementXml::SetTexte(std::string_view texte) {
  if (Noeud == nullptr) throw std::logic_error("Élément XML nul");
  // The writer escapes what the document form needs; what it cannot hold is replaced.
  const std::string t = TexteXml(texte);
  // xmlNodeSetContent parses entity references in what it receives, so a bare "&" must be escaped
  // first. The tree then holds the plain text again.
  xmlChar* echappe = xmlEncodeSpecialChars(static_cast<xmlNodePtr>(Noeud)->doc, X(t));
  // This replaces all the children of the element: handles to its former child elements are no
  // longer valid.
  xmlNodeSetContent(static_cast<xmlNodePtr>(Noeud), echappe);
  xmlFree(echappe);
}

std::string TElementXml::Nom() const {
  if (Noeud == nullptr) return {};
  return reinterpret_cast<const char*>(static_cast<xmlNodePtr>(Noeud)->name);
}

// libxml2 keeps the prefix apart from the node's name, so Nom already gives the local name.
std::string TElementXml::NomLocal() const { return Nom(); }

// Compares the name without its namespace, and the first match wins. An attribute that is present
// but empty gives "", an absent one nullopt.
std::optional<std::string> TElementXml::Attribut(std::string_view nom) const {
  if (Noeud == nullptr) return std::nullopt;
  for (xmlAttrPtr a = static_cast<xmlNodePtr>(Noeud)->properties; a != nullptr; a = a->next)
    if (std::string_view(reinterpret_cast<const char*>(a->name)) == nom) return TexteAttribut(a);
  return std::nullopt;
}

// Joins the element's own text and CDATA pieces and leaves out the text of child elements: "x", an
// element, then "y" gives "xy". With no such piece the answer is nullopt, not "".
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

// The list is a snapshot, so a caller may remove one of these elements while walking it.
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
  // xmlGetLineNo answers -1 when it has no line; callers see 0 for unknown.
  return ligne > 0 ? ligne : 0;
}

// Namespace declarations are not counted: libxml2 keeps them in nsDef, not among the properties.
std::size_t TElementXml::NombreAttributs() const {
  std::size_t n = 0;
  if (Noeud != nullptr)
    for (xmlAttrPtr a = static_cast<xmlNodePtr>(Noeud)->properties; a != nullptr; a = a->next) ++n;
  return n;
}

// Comments and CDATA sections count as well as elements. The blanks of an indented document do
// not, so an element holding one indented child answers 1.
std::size_t TElementXml::NombreEnfants() const {
  std::size_t n = 0;
  if (Noeud != nullptr)
    for (xmlNodePtr c = static_cast<xmlNodePtr>(Noeud)->children; c != nullptr; c = c->next) n += EnfantCompte(c);
  return n;
}

// True for exactly one counted child that is a plain text. A CDATA section, or a comment beside
// the text, makes it false.
bool TElementXml::SeulEnfantTexte() const {
  if (Noeud == nullptr) return false;
  xmlNodePtr seul = nullptr;
  for (xmlNodePtr c = static_cast<xmlNodePtr>(Noeud)->children; c != nullptr; c = c->next) {
    if (!EnfantCompte(c)) continue;
    if (seul != nullptr) return false;
    seul = c;
  }
  return seul != nullptr && seul->type == XML_TEXT_NODE;
}

void TElementXml::DeclarerEspaceDeNoms(std::string_view prefixe, std::string_view adresse) {
  xmlNodePtr n = NoeudNonNul(Noeud);
  // An empty prefix stands for the default namespace and must skip NomXml, which would turn it
  // into "_".
  const std::string p = prefixe.empty() ? std::string() : NomXml(prefixe), a = TexteXml(adresse);
  for (xmlNsPtr ns = n->nsDef; ns != nullptr; ns = ns->next) {
    const bool memePrefixe = ns->prefix == nullptr ? p.empty() : p == reinterpret_cast<const char*>(ns->prefix);
    if (!memePrefixe) continue;
    // The declaration is changed in place because elements and attributes point to it: those
    // already using the prefix move to the new address with it.
    xmlFree(const_cast<xmlChar*>(ns->href));
    ns->href = xmlStrdup(X(a));
    return;
  }
  if (xmlNewNs(n, X(a), p.empty() ? nullptr : X(p)) == nullptr) throw std::logic_error("Espace de noms XML refusé");
}

void TElementXml::SetAttributNs(std::string_view adresse, std::string_view nomQualifie, std::string_view valeur) {
  xmlNodePtr n = NoeudNonNul(Noeud);
  const std::size_t deuxPoints = nomQualifie.find(':');
  const std::string a = TexteXml(adresse), v = TexteXml(valeur);
  // The prefix is cut off before NomXml, which would replace the colon: "p:type" gives "type", not
  // "p_type".
  const std::string local = NomXml(deuxPoints == std::string_view::npos ? nomQualifie : nomQualifie.substr(deuxPoints + 1));
  // Looks for the address on this element and its ancestors. If it is already declared with a
  // prefix, that prefix is used and the one in nomQualifie is ignored.
  xmlNsPtr ns = xmlSearchNsByHref(n->doc, n, X(a));
  if (ns == nullptr || ns->prefix == nullptr) {
    // An attribute takes a namespace through a prefix only.
    if (deuxPoints == std::string_view::npos || deuxPoints == 0) throw std::logic_error("Attribut XML sans préfixe");
    const std::string p = NomXml(nomQualifie.substr(0, deuxPoints));
    ns = xmlNewNs(n, X(a), X(p));
    // libxml2 answers null when, for example, this element already declares the prefix for another
    // address.
    if (ns == nullptr) throw std::logic_error("Espace de noms XML refusé");
  }
  xmlSetNsProp(n, ns, X(local), X(v));
}

// Matches on the namespace address, so the prefix chosen by the document does not matter.
// Attributes without a namespace are passed over.
std::optional<std::string> TElementXml::AttributNs(std::string_view adresse, std::string_view nomLocal) const {
  if (Noeud == nullptr) return std::nullopt;
  for (xmlAttrPtr a = static_cast<xmlNodePtr>(Noeud)->properties; a != nullptr; a = a->next)
    if (a->ns != nullptr && a->ns->href != nullptr &&
        std::string_view(reinterpret_cast<const char*>(a->ns->href)) == adresse &&
        std::string_view(reinterpret_cast<const char*>(a->name)) == nomLocal)
      return TexteAttribut(a);
  return std::nullopt;
}

void TElementXml::Supprimer() {
  xmlNodePtr n = NoeudNonNul(Noeud);
  // xmlFreeNode does not detach the node, so without this the parent and siblings would keep
  // pointers to freed memory.
  xmlUnlinkNode(n);
  xmlFreeNode(n);
  // Just this handle is cleared: copies of it, and handles to its descendants, must no longer be
  // used.
  Noeud = nullptr;
}

TDocumentXml::TDocumentXml() : Document(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {
  if (Document == nullptr) throw EErreurXml("Document XML impossible à créer");
}

// Frees the whole tree, so no element handle may be used after its document.
TDocumentXml::~TDocumentXml() { xmlFreeDoc(static_cast<xmlDocPtr>(Document)); }

// The name serves only when the document has no root yet. An existing root is returned whatever it
// is called.
TElementXml TDocumentXml::Racine(std::string_view nom) {
  auto* doc = static_cast<xmlDocPtr>(Document);
  if (xmlNodePtr r = xmlDocGetRootElement(doc)) return TElementXml(r);
  return NouvelleRacine(nom);
}

// For a document without a root the handle holds a null node, on which the reading methods answer
// empty results.
TElementXml TDocumentXml::Racine() const {
  return TElementXml(xmlDocGetRootElement(static_cast<xmlDocPtr>(Document)));
}

TElementXml TDocumentXml::NouvelleRacine(std::string_view nom) {
  auto* doc = static_cast<xmlDocPtr>(Document);
  const std::string n = NomXml(nom);
  xmlNodePtr r = xmlNewDocNode(doc, nullptr, X(n), nullptr);
  if (r == nullptr) throw EErreurXml("Élément XML impossible à créer");
  // libxml2 hands back the root it replaced, and the caller has to free it. Handles into the old
  // tree end here.
  if (xmlNodePtr ancienne = xmlDocSetRootElement(doc, r)) {
    xmlUnlinkNode(ancienne);
    xmlFreeNode(ancienne);
  }
  return TElementXml(r);
}

namespace {

std::string TexteLibre(const xmlChar* t) { return t == nullptr ? std::string() : reinterpret_cast<const char*>(t); }

void Remplacer(const xmlChar*& champ, std::string_view valeur) {
  xmlFree(const_cast<xmlChar*>(champ));
  const std::string v = TexteXml(valeur);
  // An empty value is stored as null, which TexteLibre reads back as an empty string.
  champ = v.empty() ? nullptr : xmlStrdup(X(v));
}

}  // namespace

std::string TDocumentXml::Version() const { return TexteLibre(static_cast<xmlDocPtr>(Document)->version); }
void TDocumentXml::SetVersion(std::string_view version) { Remplacer(static_cast<xmlDocPtr>(Document)->version, version); }
std::string TDocumentXml::Encodage() const { return TexteLibre(static_cast<xmlDocPtr>(Document)->encoding); }
void TDocumentXml::SetEncodage(std::string_view encodage) {
  Remplacer(static_cast<xmlDocPtr>(Document)->encoding, encodage);
}

namespace {

// The deepest nesting of elements under the node (the node counting 1), walked without
// recursion; stops counting once past the limit.
int ProfondeurXml(xmlNodePtr racine, int limite) {
  // `profondeur` follows the current node, `plus` keeps the greatest value. For a holding b
  // holding c the answer is 3; with a limit of 2 the walk stops on reaching c and also answers 3,
  // one past the limit. Having no recursion, it cannot exhaust the stack on a deep document.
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
      // No sibling is left, so the walk climbs one level and looks for the parent's next sibling.
      n = n->parent;
      --profondeur;
    }
    // Climbing back to the root means that every branch has been walked. A root without child
    // elements also ends here.
    if (n == racine) break;
  }
  return plus;
}

// While it lives, the library's messages (encoding errors among them) are not printed: a
// text that cannot be read is answered by the reader's own error.
class TSilenceXml {
 public:
  // The former handler and its context are saved and put back by the destructor, so nested guards
  // unwind correctly as long as they end in reverse order.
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

namespace {

// No outside entity is ever loaded: no document type, no entity, no schema a schema
// includes, from a file or from the network.
xmlParserInputPtr RefuserEntiteExterne(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The loader is a setting of libxml2 for the whole process, so other users of the library in this
// program are affected too. call_once keeps concurrent first readings from installing it twice.
void RefuserEntitesExternes() {
  static std::once_flag installe;
  std::call_once(installe, [] { xmlSetExternalEntityLoader(&RefuserEntiteExterne); });
}

// The reader's message without its line end.
std::string RaisonXml(const xmlError* e, const char* defaut) {
  std::string r = e != nullptr && e->message != nullptr ? e->message : defaut;
  while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' ')) r.pop_back();
  return r.empty() ? defaut : r;
}

// The first error (not a warning) a reader or a validator reports.
struct TPremiereErreurXml {
  // Kept apart from the reason because an error may come with an empty message.
  bool Vue = false;
  std::string Raison;
  long Ligne = 0;
  int Code = 0;
};
void NoterErreurXml(void* donnees, xmlErrorPtr e) {
  auto* premiere = static_cast<TPremiereErreurXml*>(donnees);
  // Later errors are often consequences of the first, so that one is kept. Warnings are below
  // XML_ERR_ERROR and leave the record untouched.
  if (premiere->Vue || e == nullptr || e->level < XML_ERR_ERROR) return;
  premiere->Vue = true;
  premiere->Raison = RaisonXml(e, "");
  premiere->Ligne = e->line;
  premiere->Code = e->code;
}

// What the reader met that makes it refuse the text.
struct TRefusLecture {
  bool Declaration = false;  // an entity declared
  bool Reference = false;    // a reference to an entity that is not declared
  TPremiereErreurXml Erreur;
};
// libxml2 passes its handlers the parser context, so the record is reached through `_private`,
// which LireDocumentSur must set before reading starts.
void ErreurLecture(void* contexte, xmlErrorPtr e) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(contexte);
  NoterErreurXml(&static_cast<TRefusLecture*>(ctxt->_private)->Erreur, e);
}

// `motif` selects which flag of TRefusLecture to raise. Stopping at the declaration means that no
// entity is ever stored or expanded.
void RefuserLecture(void* contexte, bool TRefusLecture::*motif) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(contexte);
  static_cast<TRefusLecture*>(ctxt->_private)->*motif = true;
  xmlStopParser(ctxt);
}
void EntiteDeclaree(void* contexte, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
  RefuserLecture(contexte, &TRefusLecture::Declaration);
}
// Entities declared with NDATA arrive through this separate callback, so both must be replaced to
// refuse every kind.
void EntiteNonAnalyseeDeclaree(void* contexte, const xmlChar*, const xmlChar*, const xmlChar*, const xmlChar*) {
  RefuserLecture(contexte, &TRefusLecture::Declaration);
}
// The predefined entities, such as amp and lt, are delivered as ordinary characters and do not
// come through here.
void EntiteAppelee(void* contexte, const xmlChar*) { RefuserLecture(contexte, &TRefusLecture::Reference); }

struct TLiberateurDocXml {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDocXmlLu = std::unique_ptr<xmlDoc, TLiberateurDocXml>;

// The document the text holds, under the rules of TDocumentXml::Charger but the nesting.
TDocXmlLu LireDocumentSur(std::string_view texte) {
  // libxml2 takes the size as an int, which the cast below would otherwise truncate.
  if (texte.size() > static_cast<std::size_t>(INT_MAX)) throw EErreurXml("Document XML trop grand");
  RefuserEntitesExternes();
  // Declared before the context, so it is destroyed after it and also covers the freeing of the
  // parser.
  const TSilenceXml silence;
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> ctxt(xmlNewParserCtxt(), &xmlFreeParserCtxt);
  if (ctxt == nullptr || ctxt->sax == nullptr) throw EErreurXml("Lecteur XML indisponible");
  TRefusLecture refus;
  ctxt->_private = &refus;
  ctxt->sax->entityDecl = &EntiteDeclaree;
  ctxt->sax->unparsedEntityDecl = &EntiteNonAnalyseeDeclaree;
  ctxt->sax->reference = &EntiteAppelee;
  // The reader's errors come to the structured handler, which keeps the first; none is printed.
  ctxt->sax->serror = &ErreurLecture;
  // Without the recovery option a malformed text gives no tree. BIG_LINES lets line numbers go
  // beyond the 16 bits a node holds.
  TDocXmlLu lu(xmlCtxtReadMemory(ctxt.get(), texte.data(), static_cast<int>(texte.size()), nullptr, nullptr,
                                 XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES));
  const long ligne = ctxt->input != nullptr ? ctxt->input->line : 0;
  // The refusals are tested before the tree: they hold whether or not the stopped reader returned
  // one, and their message tells more than "mal formé".
  if (refus.Declaration)
    throw EErreurXml("Document XML refusé : sa déclaration de type déclare une entité", ligne);
  if (refus.Reference) throw EErreurXml("Document XML refusé : il appelle une entité non déclarée", ligne);
  if (lu == nullptr) {
    const TPremiereErreurXml& e = refus.Erreur;
    throw EErreurXml(e.Vue && !e.Raison.empty() ? e.Raison : std::string("Document XML mal formé"), e.Ligne, e.Code);
  }
  return lu;
}

void ValiderDocXml(void* schema, xmlDocPtr doc) {
  const TSilenceXml silence;
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(static_cast<xmlSchemaPtr>(schema));
  // The last argument marks errors of the validation step; errors from reading the text leave it
  // at its default.
  if (v == nullptr) throw EErreurXml("Validation XML impossible", 0, 0, true);
  TPremiereErreurXml erreur;
  xmlSchemaSetValidStructuredErrors(v, &NoterErreurXml, &erreur);
  // Zero means valid. A positive result is a validation error and a negative one an internal
  // failure; both are refused.
  const int r = xmlSchemaValidateDoc(v, doc);
  // Freed before the throw below, since this raw pointer has no owner to release it.
  xmlSchemaFreeValidCtxt(v);
  if (r != 0)
    throw EErreurXml(erreur.Raison.empty() ? std::string("Document XML non conforme au schéma") : erreur.Raison,
                     erreur.Ligne, erreur.Code, true);
}

}  // namespace

// The current tree is replaced after all the checks have passed, so a refused text leaves the
// document as it was. On success, handles into the former tree become invalid.
void TDocumentXml::Charger(std::string_view texte, int profondeurMax) {
  TDocXmlLu lu = LireDocumentSur(texte);
  // A nesting equal to the limit is accepted: with profondeurMax 2, a root with children passes,
  // one with grandchildren does not.
  if (xmlNodePtr r = xmlDocGetRootElement(lu.get()); r != nullptr && ProfondeurXml(r, profondeurMax) > profondeurMax)
    throw EErreurXml("Document XML trop profond", xmlGetLineNo(r));
  if (Validation) {
    // Asking for validation without giving a schema is an error, so that a document is not taken
    // as checked when it was not.
    if (SchemaLecture == nullptr) throw EErreurXml("Aucun schéma pour valider le document XML", 0, 0, true);
    ValiderDocXml(SchemaLecture->Schema, lu.get());
  }
  xmlFreeDoc(static_cast<xmlDocPtr>(Document));
  Document = lu.release();
}

TSchemaXml::TSchemaXml(std::string_view texte) : Texte(std::make_unique<TDocumentXml>()) {
  // Reading the text first also installs the loader that refuses outside entities, so a schema it
  // includes or imports from elsewhere is not fetched.
  Texte->Charger(texte);
  const TSilenceXml silence;
  // The compiled schema refers to this tree without owning it, so Texte must live as long as
  // Schema.
  xmlSchemaParserCtxtPtr lecteur = xmlSchemaNewDocParserCtxt(static_cast<xmlDocPtr>(Texte->Document));
  if (lecteur == nullptr) throw EErreurXml("Lecteur de schéma XML indisponible");
  TPremiereErreurXml erreur;
  xmlSchemaSetParserStructuredErrors(lecteur, &NoterErreurXml, &erreur);
  Schema = xmlSchemaParse(lecteur);
  xmlSchemaFreeParserCtxt(lecteur);
  if (Schema == nullptr)
    throw EErreurXml(erreur.Raison.empty() ? std::string("Schéma XML invalide") : erreur.Raison, erreur.Ligne,
                     erreur.Code);
}

// The body runs before the members are destroyed, so the schema is freed while its source document
// still exists.
TSchemaXml::~TSchemaXml() { xmlSchemaFree(static_cast<xmlSchemaPtr>(Schema)); }

std::string TSchemaXml::EspaceDeNomsCible() const {
  return TexteLibre(static_cast<xmlSchemaPtr>(Schema)->targetNamespace);
}

// Returns quietly when the document conforms and throws EErreurXml with the first reported error
// otherwise.
void TSchemaXml::Valider(const TDocumentXml& document) const {
  ValiderDocXml(Schema, static_cast<xmlDocPtr>(document.Document));
}

std::string TDocumentXml::EnTexte() const {
  xmlChar* tampon = nullptr;
  int taille = 0;
  // Writes UTF-8 whatever Encodage() answers. libxml2 allocates the buffer, hence xmlFree rather
  // than delete.
  xmlDocDumpFormatMemoryEnc(static_cast<xmlDocPtr>(Document), &tampon, &taille, "UTF-8", 1);
  std::string r(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(taille));
  xmlFree(tampon);
  return r;
}

std::string TDocumentXml::EnTexte(std::string_view encodage) const { return EnTexte(encodage, "  "); }

std::string TDocumentXml::EnTexte(std::string_view encodage, std::string_view indentation) const {
  if (indentation.size() > 60) throw EErreurXml("Indentation XML trop longue");
  // libxml2 keeps just the pointer to the indentation, so this copy must outlive `portee`.
  // Declared first, it is destroyed last.
  const std::string indent(indentation);
  // The writer reads the indentation of its thread when it starts; it is set back after.
  struct TIndentation {
    const char* Avant;
    explicit TIndentation(const char* nouvelle) : Avant(xmlTreeIndentString) { xmlTreeIndentString = nouvelle; }
    // Runs on the throwing paths as well, so an unknown encoding does not leave the thread with a
    // dangling indentation.
    ~TIndentation() { xmlTreeIndentString = Avant; }
  } const portee(indent.c_str());
  const std::string nom(encodage);
  // Looked up only to report an unknown name clearly; the handler is closed at once, and the
  // writer finds its own from the name.
  xmlCharEncodingHandlerPtr gestionnaire = xmlFindCharEncodingHandler(nom.c_str());
  if (gestionnaire == nullptr) throw EErreurXml("Encodage XML inconnu : " + nom);
  xmlCharEncCloseFunc(gestionnaire);
  xmlChar* tampon = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(static_cast<xmlDocPtr>(Document), &tampon, &taille, nom.c_str(), 1);
  if (tampon == nullptr) throw EErreurXml("Écriture XML impossible en " + nom);
  std::string r(reinterpret_cast<const char*>(tampon), static_cast<std::size_t>(taille));
  xmlFree(tampon);
  return r;
}

// Both values put a standalone mark in the XML declaration, 1 as "yes" and 0 as "no".
void TDocumentXml::SetAutonome(bool autonome) { static_cast<xmlDocPtr>(Document)->standalone = autonome ? 1 : 0; }

// Applies the refusals of LireDocumentSur, so a text that declares an entity answers false even if
// its syntax is correct. Nesting and schema are not checked, and exceptions other than EErreurXml
// pass through.
bool EstXmlBienForme(std::string_view texte) {
  try {
    (void)LireDocumentSur(texte);
    return true;
  } catch (const EErreurXml&) {
    return false;
  }
}

}  // namespace platform
