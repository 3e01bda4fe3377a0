#pragma once
// Event-driven (SAX 2) reading of XML: a reader tells a content handler of each element
// start (local name and attributes), character data and element end, and an error handler of
// the faults it meets. Texts and names are UTF-8. The reader follows the rules of
// TDocumentXml::Charger: nothing is fetched from the network or from any other file, no entity
// of the document's own is expanded (a document type declaration is read and nothing is
// loaded or taken from it), elements nest at most ProfondeurMax levels.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One attribute of an element: its local name, its name as written and its value.
struct TAttributSax {
  std::string NomLocal;
  std::string NomQualifie;
  std::string Valeur;
};

// A fault met by the reader: its message, and where it was met (1-based; 0 when unknown).
struct TErreurAnalyseSax {
  std::string Message;
  long Ligne = 0;
  long Colonne = 0;
};

// The content handler: the eleven operations of a SAX 2 content handler.
struct IContenuSax {
  virtual ~IContenuSax() = default;
  virtual void setDocumentLocator() = 0;
  virtual void startDocument() = 0;
  virtual void endDocument() = 0;
  virtual void startPrefixMapping(const std::string& prefixe, const std::string& uri) = 0;
  virtual void endPrefixMapping(const std::string& prefixe) = 0;
  virtual void startElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie,
                            const std::vector<TAttributSax>& attributs) = 0;
  virtual void endElement(const std::string& uri, const std::string& nomLocal, const std::string& nomQualifie) = 0;
  virtual void characters(std::string_view texte) = 0;
  virtual void ignorableWhitespace(std::string_view texte) = 0;
  virtual void processingInstruction(const std::string& cible, const std::string& donnees) = 0;
  virtual void skippedEntity(const std::string& nom) = 0;
};

// The error handler: a warning and an error let the reading go on; a fatal error ends it.
struct IErreursSax {
  virtual ~IErreursSax() = default;
  virtual void warning(const TErreurAnalyseSax& erreur) = 0;
  virtual void error(const TErreurAnalyseSax& erreur) = 0;
  virtual void fatalError(const TErreurAnalyseSax& erreur) = 0;
};

// The reading failed: a fatal error, a file that cannot be read or is too large.
class EErreurSax : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A SAX reader. Its handlers are not owned; the reader tells the handlers in place when a
// reading starts (none: the events go nowhere).
class ILecteurSax {
 public:
  virtual ~ILecteurSax() = default;
  virtual void putContentHandler(IContenuSax* gestionnaire) = 0;
  virtual IContenuSax* getContentHandler() const = 0;
  virtual void putErrorHandler(IErreursSax* gestionnaire) = 0;
  virtual IErreursSax* getErrorHandler() const = 0;
  // Reads the file of the path; a fatal error (told to the error handler first) raises
  // EErreurSax, as does a file that cannot be opened or holds more than TailleMaxSax bytes.
  // An exception a handler raises ends the reading and goes on to the caller.
  virtual void parseURL(const std::string& chemin) = 0;
  // The same over a text in memory.
  virtual void parse(std::string_view texte) = 0;
};

// The largest file a reader takes, and the deepest nesting of elements.
inline constexpr std::int64_t TailleMaxSax = 256LL * 1024 * 1024;
inline constexpr int ProfondeurMaxSax = 256;

// A new reader over libxml2.
std::unique_ptr<ILecteurSax> CreerLecteurSaxXml();

}  // namespace platform
