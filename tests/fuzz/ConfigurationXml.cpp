// The application's XML configuration: a text is a document the reader takes or raises its
// own errors; a configuration read, written again with its version and options, reads back
// the same.
#include <cstdlib>

#include "Fuzz.h"
#include "app/application/ConfigurationApplication.h"
#include "app/application/VersionProgramme.h"
#include "platform/Xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  TVersionLogiciel version;
  TOptionsConfiguration options;
  try {
    platform::TDocumentXml document;
    version = ChargerDocumentConfiguration(texte, document);
    LireOptionsConfiguration(document.Racine(), options);
  } catch (const platform::EErreurXml&) {
    return 0;
  } catch (const EErreurConfiguration&) {
    return 0;
  }
  platform::TDocumentXml ecrit;
  platform::TElementXml racine = ecrit.Racine("ROOT");
  racine.SetAttribut("VERSION", TexteVersionNumerique(version));
  EcrireOptionsConfiguration(racine, options);
  platform::TDocumentXml relu;
  const TVersionLogiciel versionRelue = ChargerDocumentConfiguration(ecrit.EnTexte(), relu);
  TOptionsConfiguration optionsRelues;
  optionsRelues.ModeInfosDynamiques = options.ModeInfosDynamiques;  // not written back
  LireOptionsConfiguration(relu.Racine(), optionsRelues);
  if (TexteVersionNumerique(versionRelue) != TexteVersionNumerique(version) || !(optionsRelues == options)) std::abort();
  return 0;
}
