#pragma once
// The one place where the program makes, loads, validates against a schema and edits XML
// documents: every operation answers nil on success and the program's error otherwise,
// status 132 for the XML itself (a missing file, a text that does not read, a document its
// schema refuses) and 68 for the document machinery (making, initialising, the schema,
// editing); the loading and the validation write their messages to the caller's tracer.
// Schemas are files of the program's data folder, named without a folder: a schema location
// a document carries is never followed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Xml.h"

namespace brevanor {

class TCustomTraceur;
class TErreurStatut;

class TUtilitaireXML {
 public:
  TUtilitaireXML() = delete;

  static constexpr std::uint8_t StatutErreurXml = 132;
  static constexpr std::uint8_t StatutErreurDocument = 68;

  // A new empty document in place of the one held; on failure the document stays empty and
  // the answer is "Impossible de créer un objet IXMLDocument".
  [[nodiscard]] static TErreurStatut* CreerDocument(std::unique_ptr<platform::TDocumentXml>& document);
  // Replaces the document by the file's (read under the rules of TDocumentXml::Charger,
  // without validation); a missing file answers VerifierExistenceFichier's error, a text that
  // does not read "UtilitaireXMLErreurChargement" with the reason and the line; the document
  // is then left as it was.
  [[nodiscard]] static TErreurStatut* ChargerDocument(const std::string& nomFichier, platform::TDocumentXml& document,
                                                      TCustomTraceur* traceur);
  // Validates a copy of the document against the schema of that name: the document given is
  // never changed. A missing schema answers "UtilitaireXMLFichierIntrouvable", a document
  // the schema refuses "UtilitaireXMLErreurValidation" with the reason and the line.
  [[nodiscard]] static TErreurStatut* ValiderParSchema(const platform::TDocumentXml& document,
                                                       const std::string& nomSchema, TCustomTraceur* traceur);
  // Gives the document the schema of that name, and, unless its root already names it, the
  // root's schema reference: with a target namespace, the default namespace and
  // "xsi:schemaLocation" (the namespace, a blank and the schema's file URL); without one,
  // "xsi:noNamespaceSchemaLocation" with the name.
  [[nodiscard]] static TErreurStatut* AjouterSchema(platform::TDocumentXml& document, const std::string& nomSchema);
  // The reading options: none; validating against the schema the document holds (refused
  // when it holds none). Nothing outside the text is ever resolved.
  [[nodiscard]] static TErreurStatut* InitialiserDocument(platform::TDocumentXml& document);
  [[nodiscard]] static TErreurStatut* InitialiserValidation(platform::TDocumentXml& document);
  // Sets the declaration's version and encoding and makes a new root element; failures pass.
  static void CreerRacine(platform::TDocumentXml& document, std::string_view nomRacine, std::string_view version,
                          std::string_view encodage, platform::TElementXml& racine);
  // Nil when the file exists, else "UtilitaireXMLFichierIntrouvable" with its name (132).
  [[nodiscard]] static TErreurStatut* VerifierExistenceFichier(const std::string& nomFichier);
  // One line of the tracer, when there is one.
  static void Tracer(std::string_view message, TCustomTraceur* traceur);

  // A new child element; on failure the error "L'ajout du noeud %s à échoué", status 68.
  [[nodiscard]] static TErreurStatut* AjouterNoeud(platform::TElementXml parent, std::string_view nom,
                                                   platform::TElementXml& noeud);
  // On failure the error "L'ajout de l'attribut %s à échoué", status 68.
  [[nodiscard]] static TErreurStatut* AjouterAttribut(platform::TElementXml noeud, std::string_view nom,
                                                      std::string_view texte);
  // A new child element holding the text; on failure "L'ajout de l'element %s à échoué" (68).
  [[nodiscard]] static TErreurStatut* AjouterElement(platform::TElementXml parent, std::string_view nom,
                                                     std::string_view valeur);
  // The attribute's text, empty when absent.
  static std::string LireAttribut(platform::TElementXml noeud, std::string_view nom);
  // Takes the element out of its parent; on failure "La suppression de l'element %s à
  // échoué" (68). The handle is nul afterwards.
  [[nodiscard]] static TErreurStatut* SupprimerNoeud(platform::TElementXml& noeud);
  // Adds to the count the node's attributes and, unless its one child is a text, its
  // children and, for each, the same count: the maximum of a progress gauge over the node.
  static void CompterNoeuds(platform::TElementXml noeud, std::int64_t& nombre);

  // The file URL of a file: "file://", then, for a path with a drive ("C:\..."), "/" and the
  // drive, then "/" and each part of the full path (without the extension) through
  // EncoderURL, then the extension.
  static void CheminVersURL(const std::string& nomFichier, std::string& url);
  // Letters A to Z and a to z and digits kept, every other byte "%" and two upper-case
  // hexadecimal digits.
  static void EncoderURL(std::string_view texte, std::string& resultat);
  // The path of the schema of that name in the program's data folder; empty for a name that
  // is not a plain file name (a folder, "." or "..").
  static std::string CheminSchema(const std::string& nomSchema);
};

}  // namespace brevanor
