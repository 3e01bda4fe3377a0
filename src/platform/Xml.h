#pragma once
// XML documents: a document in memory, its elements, and its text form. The kernel only
// adds elements, sets attributes and element texts, and writes the document out; a document
// can also be read from its text and walked.
#include <cstdint>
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

 private:
  void* Noeud = nullptr;
};

// A text that is not a document the reader takes.
class EErreurXml : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
  // The document as indented UTF-8 text, with its declaration.
  std::string EnTexte() const;

  // Replaces the document by the one the text holds. Nothing is fetched from the network;
  // a document type declaration is refused, so that no entity of the document's own is
  // declared or expanded; elements nest at most profondeurMax levels. Raises EErreurXml
  // (the document is then left as it was).
  void Charger(std::string_view texte, int profondeurMax = 256);

 private:
  void* Document;
};

// The text is a well-formed XML document.
bool EstXmlBienForme(std::string_view texte);

}  // namespace platform
