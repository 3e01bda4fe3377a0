#pragma once
// XML documents: a document in memory, its elements, and its text form. The kernel only
// adds elements, sets attributes and element texts, and writes the document out; a document
// can also be read from its text, walked, edited and validated against an XML schema.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An element of a document (a handle: the document owns the element). Texts are UTF-8.
// The written document is always well-formed: in texts and attribute values, an invalid
// UTF-8 sequence and every character XML 1.0 cannot hold (NUL included) become U+FFFD; in
// names, every character a name cannot hold becomes "_".
class TElementXml {
 public:
  TElementXml() = default;
  explicit TElementXml(void* noeud) : Noeud(noeud) {}

  // A new child element appended after the existing ones.
  TElementXml AjouterEnfant(std::string_view nom);
  void SetAttribut(std::string_view nom, std::string_view valeur);
  void SetAttribut(std::string_view nom, std::int64_t valeur);
  // The text of the element (replaces its content).
  void SetTexte(std::string_view texte);
  std::string Nom() const;
  bool EstNul() const { return Noeud == nullptr; }

  // The name without its namespace prefix.
  std::string NomLocal() const;
  // The attribute's value; nil when the element has none.
  std::optional<std::string> Attribut(std::string_view nom) const;
  // The element's own text (its text and character-data children, joined); nil when it has none.
  std::optional<std::string> Texte() const;
  // The child elements in document order; texts, comments and other nodes are left out.
  std::vector<TElementXml> Enfants() const;
  // The line of the text read on which the element starts; 0 when unknown (an element made
  // in memory).
  long Ligne() const;

  // The number of attributes; of child nodes (elements, texts, comments...), texts of blanks
  // only left out; whether the one child is a text.
  std::size_t NombreAttributs() const;
  std::size_t NombreEnfants() const;
  bool SeulEnfantTexte() const;
  // Declares the namespace on the element: the prefix given, the default namespace for an
  // empty prefix (a former declaration of the prefix on the element takes the new address).
  void DeclarerEspaceDeNoms(std::string_view prefixe, std::string_view adresse);
  // The attribute of that namespace and local name: set (the namespace declared on the
  // element with the prefix of the qualified name when no element above declares it), read.
  void SetAttributNs(std::string_view adresse, std::string_view nomQualifie, std::string_view valeur);
  std::optional<std::string> AttributNs(std::string_view adresse, std::string_view nomLocal) const;
  // Takes the element out of its parent and frees it with what it holds; the handle (and
  // every handle within) is no longer valid. Raises std::logic_error for a nul element.
  void Supprimer();

 private:
  void* Noeud = nullptr;
};

// A text that is not a document the reader takes, or a document its schema refuses: the
// reason, the line of the text where it was met (0: unknown) and the reader's error code (0:
// none, the document was refused by a rule of this reader).
class EErreurXml : public std::runtime_error {
 public:
  explicit EErreurXml(const std::string& raison, long ligne = 0, int code = 0, bool validation = false)
      : std::runtime_error(raison), Ligne(ligne), Code(code), Validation(validation) {}
  long Ligne;
  int Code;
  bool Validation;  // refused by the schema (the text itself was read)
};

class TDocumentXml;

// An XML schema (XSD), read from its text with the rules of TDocumentXml::Charger; the
// schemas it includes or imports are never loaded (every outside entity is refused).
class TSchemaXml {
 public:
  // Raises EErreurXml when the text is no document or no schema.
  explicit TSchemaXml(std::string_view texte);
  ~TSchemaXml();
  TSchemaXml(const TSchemaXml&) = delete;
  TSchemaXml& operator=(const TSchemaXml&) = delete;

  // The schema's target namespace; empty when it has none.
  std::string EspaceDeNomsCible() const;
  // Raises EErreurXml (Validation set, the first refusal's reason, line and code) when the
  // document does not conform.
  void Valider(const TDocumentXml& document) const;

 private:
  friend class TDocumentXml;
  std::unique_ptr<TDocumentXml> Texte;  // the schema's document, which the schema refers to
  void* Schema = nullptr;
};

class TDocumentXml {
 public:
  TDocumentXml();
  ~TDocumentXml();
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;

  // The root element, made with that name the first time.
  TElementXml Racine(std::string_view nom);
  // The root element; nul when the document has none.
  TElementXml Racine() const;
  // A new root element of that name, in place of the former one (freed with what it held).
  TElementXml NouvelleRacine(std::string_view nom);
  // The document as indented UTF-8 text, with its declaration.
  std::string EnTexte() const;
  // The document as indented text in that encoding (e.g. "ISO-8859-1"), whose declaration
  // names it; a character the encoding cannot hold is written as a character reference.
  // Raises EErreurXml for an encoding the writer does not know.
  std::string EnTexte(std::string_view encodage) const;
  // The same, each nesting level indented by that string (at most 60 characters) in place
  // of two spaces.
  std::string EnTexte(std::string_view encodage, std::string_view indentation) const;
  // Whether the declaration says standalone="yes".
  void SetAutonome(bool autonome);

  // Replaces the document by the one the text holds. Nothing is loaded from outside the
  // text (no file, no network: every outside entity is refused, an outside document type
  // is never read); a document type declaration is read but a document that declares an
  // entity or refers to one that is not predefined is refused, so that nothing is ever
  // expanded; elements nest at most profondeurMax levels. With the validation on, the
  // document read must also conform to the schema held. Raises EErreurXml (the document is
  // then left as it was).
  void Charger(std::string_view texte, int profondeurMax = 256);

  // The version and the encoding of the document's declaration ("1.0" and empty for a new
  // document). The text form is always UTF-8 whatever the encoding says.
  std::string Version() const;
  void SetVersion(std::string_view version);
  std::string Encodage() const;
  void SetEncodage(std::string_view encodage);

  // The reading options: whether Charger validates the document read against the schema
  // held (a validation without a schema refuses every text).
  bool ValidationALaLecture() const { return Validation; }
  void SetValidationALaLecture(bool valider) { Validation = valider; }
  const std::shared_ptr<const TSchemaXml>& Schema() const { return SchemaLecture; }
  void SetSchema(std::shared_ptr<const TSchemaXml> schema) { SchemaLecture = std::move(schema); }

 private:
  friend class TSchemaXml;
  void* Document;
  bool Validation = false;
  std::shared_ptr<const TSchemaXml> SchemaLecture;
};

// The text is a well-formed XML document.
bool EstXmlBienForme(std::string_view texte);

}  // namespace platform
