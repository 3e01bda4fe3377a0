// An XML document loaded from a file and validated against a fixed schema of the data folder:
// the rest of the input is the file; the first byte chooses the schema (with or without a
// target namespace) and whether the messages are traced. Every failure is an answer of the
// utility's; the document validated is never changed.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Fuzz.h"
#include "core/objects/Trace.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Resultat.h"
#include "ui/kit/models/UtilitaireXML.h"

namespace {

const char* const documentFuzzSchemaNs =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:essai\" xmlns=\"urn:essai\""
    " elementFormDefault=\"qualified\"><xs:element name=\"r\"><xs:complexType><xs:sequence>"
    "<xs:element name=\"n\" type=\"xs:int\" minOccurs=\"0\" maxOccurs=\"unbounded\"/>"
    "<xs:element name=\"t\" type=\"xs:string\" minOccurs=\"0\"/></xs:sequence>"
    "<xs:attribute name=\"v\" type=\"xs:date\"/></xs:complexType></xs:element></xs:schema>";
const char* const documentFuzzSchema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"r\"><xs:complexType>"
    "<xs:sequence><xs:element name=\"e\" minOccurs=\"0\" maxOccurs=\"3\"/></xs:sequence>"
    "<xs:attribute name=\"a\" type=\"xs:int\" use=\"required\"/></xs:complexType></xs:element></xs:schema>";

// The data folder with the two schemas, and the document's file.
const std::filesystem::path& documentFuzzDossier() {
  static const std::filesystem::path dossier = [] {
    const std::filesystem::path d =
        std::filesystem::temp_directory_path() / ("brevanor-fuzz-xml-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    std::ofstream(d / "essai.xsd") << documentFuzzSchemaNs;
    std::ofstream(d / "simple.xsd") << documentFuzzSchema;
    brevanor::TImplChangementDeLangue::FixerRepertoireExecutable(d.string());
    return d;
  }();
  return dossier;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree entree(donnees, taille);
  const std::string fichier = (documentFuzzDossier() / "document.xml").string();
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << entree.Reste;
  {
    brevanor::TPossede<brevanor::TCustomTraceur> traceur = brevanor::CreerPossede<brevanor::TCustomTraceur>();
    brevanor::TCustomTraceur* trace = (entree.Choix & 2) != 0 ? traceur.get() : nullptr;
    platform::TDocumentXml document;
    brevanor::TPossede<brevanor::TErreurStatut> erreur(brevanor::TUtilitaireXML::ChargerDocument(fichier, document, trace));
    if (erreur != nullptr) {
      if (erreur->GetStatut() != brevanor::TUtilitaireXML::StatutErreurXml) __builtin_trap();
    } else {
      const std::string avant = document.EnTexte();
      erreur.reset(brevanor::TUtilitaireXML::ValiderParSchema(document, (entree.Choix & 1) != 0 ? "essai.xsd" : "simple.xsd",
                                                              trace));
      if (document.EnTexte() != avant || document.Schema() != nullptr) __builtin_trap();
      std::int64_t noeuds = 0;
      if (!document.Racine().EstNul()) brevanor::TUtilitaireXML::CompterNoeuds(document.Racine(), noeuds);
    }
  }  // the answers are freed before the collector runs
  fuzz::Ramasser();
  return 0;
}
