#pragma once
// The writer of an XML export file: the document being built, its current node, and the
// objects that write themselves into it. An exportable object is handed to the formatter
// with the mode TFSExportXML, which ends in the object's own ExporterXML; the object adds
// its children (and attributes) under the current node.
#include <memory>
#include <string>
#include <string_view>

#include "core/objects/Serialisation.h"
#include "platform/Xml.h"

namespace brevanor {

class TErreurStatut;

// An object that can appear in an export file.
struct IExportableXML : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8762D25A-0DF2-4440-9647-252E5228308A}");
  virtual void ExporterXML(IFormatter* formatter) = 0;
};

// The writer's side that the exportable objects speak to.
struct IFormatterExportXML : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{93EEDE2A-CCBB-4CDB-BC00-61AE9C6BBB7F}");
  virtual platform::TElementXml CreerRacine(std::string_view nom) = 0;
  virtual platform::TElementXml AjouterNoeud(std::string_view nom, std::string_view texte) = 0;
  virtual void DefinirAttribut(std::string_view nom, std::string_view valeur) = 0;
  virtual platform::TElementXml GetNoeudCourant() = 0;
  virtual void SetNoeudCourant(platform::TElementXml noeud) = 0;
};

// The export's writer behind a formatter; raises ExceptionFormatterExportXML when the
// formatter is not an export writer.
IFormatterExportXML& FormatterExportXML(IFormatter* formatter);

// The serialisation mode of the export: writing calls the object's ExporterXML (an object
// that is not exportable writes nothing); reading does nothing.
class TFSExportXML : public TCustomFormatSerialisation {
  BV_CLASSE_FORMAT_SERIALISATION(TFSExportXML)

 public:
  static void Ecrire(TObject* objet, IFormatter* formatter);
  static void Lire(TObject* objet, IFormatter* formatter) {}
  static TObject* CreerEtLire(const TClasse& classe, IFormatter* formatter) { return nullptr; }
};

// Raises ExceptionObjetExportableXML "Désérialisation au format %s non prévue" for the export
// mode: export objects are never read back.
void RefuserLectureExportXML(const TClasseFormatSerialisationMeta* mode);

// Base of the value objects of an export.
class TObjetExportableXML : public TObjetInterfacable, public IExportableXML, public ISerializable {
  BV_CLASSE(TObjetExportableXML)

 public:
  TObjetExportableXML() : TObjetInterfacable(nullptr, false) {}
  void ExporterXML(IFormatter* formatter) override {}
  // With a mode, the formatter writes the object with it; without, nothing is written.
  void Ecrire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;
  void Lire(IFormatter* formatter, const TClasseFormatSerialisationMeta* mode) override;
};

// The writer of one export file. Its binary side (the class and mode names that writing an
// object records) goes to its own memory stream, which is never saved: only the document is.
class TFormatterExportXML : public TBinaryFormatter, public IFormatterExportXML {
  BV_CLASSE(TFormatterExportXML)

 public:
  // The document's declaration, written in its encoding, and its indentation.
  static constexpr const char* Encodage = "iso-8859-1";
  static constexpr const char* Indentation = "    ";

  TFormatterExportXML();

  // A new document element in place of the former one; it becomes the current node.
  platform::TElementXml CreerRacine(std::string_view nom) override;
  // A new last child of the current node, with the text when it is not empty; the current
  // node stays. Raises "Noeud courant inexistant" without a current node.
  platform::TElementXml AjouterNoeud(std::string_view nom, std::string_view texte) override;
  void DefinirAttribut(std::string_view nom, std::string_view valeur) override;
  platform::TElementXml GetNoeudCourant() override { return NoeudCourant; }
  void SetNoeudCourant(platform::TElementXml noeud) override { NoeudCourant = noeud; }

  const std::string& GetNomFichier() const { return NomFichier; }
  void SetNomFichier(const std::string& nom) {
    if (nom != NomFichier) NomFichier = nom;
  }
  // The file's bytes: the declaration, the document indented by four spaces, ISO-8859-1.
  std::string Texte() const;
  // Saves the document to the file name, crash-safely; nil on success, else a status 4
  // error: the full file name, ": " and the system's message.
  [[nodiscard]] TErreurStatut* Sauvegarder();
  const platform::TDocumentXml& Document() const { return *Doc; }

 private:
  std::string NomFichier;
  std::unique_ptr<platform::TDocumentXml> Doc;
  platform::TElementXml NoeudCourant;
};

}  // namespace brevanor
