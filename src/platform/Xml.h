#pragma once
// XML documents: a document in memory, its elements, and its text form. The kernel only
// adds elements, sets attributes and element texts, and writes the document out.
#include <cstdint>
#include <string>
#include <string_view>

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

 private:
  void* Noeud = nullptr;
};

class TDocumentXml {
 public:
  TDocumentXml();
  ~TDocumentXml();
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;

  // The root element, made with that name the first time.
  TElementXml Racine(std::string_view nom);
  // The document as indented UTF-8 text, with its declaration.
  std::string EnTexte() const;

 private:
  void* Document;
};

// The text is a well-formed XML document.
bool EstXmlBienForme(std::string_view texte);

}  // namespace platform
