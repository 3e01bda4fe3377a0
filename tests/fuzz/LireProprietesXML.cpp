// Property bags' XML form: a document read, its root's children read as a bag; a bag read is
// written back and read again.
#include <string_view>

#include "Fuzz.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace {

// Reads the bag under the document's root; false when the reader refuses it.
bool LireSacXml(brevanor::TProprietes& sac, std::string_view texte) {
  try {
    platform::TDocumentXml doc;
    doc.Charger(texte);
    if (doc.Racine().EstNul()) return false;
    brevanor::TSauvegardeurXML::LireProprietesXML(sac, doc.Racine());
    return true;
  } catch (const platform::EErreurXml&) {
  } catch (const brevanor::EExceptionPropriete&) {
  } catch (const platform::EConvertError&) {
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  auto sac = CreerPossede<TProprietes>();
  if (!LireSacXml(*sac, std::string_view(reinterpret_cast<const char*>(donnees), taille))) return 0;
  platform::TDocumentXml doc;
  TSauvegardeurXML::EcrireProprietesXML(*sac, doc.Racine("r"));
  auto relu = CreerPossede<TProprietes>();
  (void)LireSacXml(*relu, doc.EnTexte());
  return 0;
}
