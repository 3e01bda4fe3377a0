// Property bags' TLV images: an image read is written back, read again and written again
// (the same bytes); the bag read is also written in its XML form.
#include <cstdlib>
#include <vector>

#include "Fuzz.h"
#include "platform/Flux.h"
#include "platform/Xml.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace {

// The image of the bag; empty when it cannot be written.
std::vector<std::uint8_t> ImageRelueTLV(const brevanor::TProprietes& sac) {
  platform::TFluxMemoire f;
  brevanor::TSauvegardeurTLV::EcrireTLV(&sac, f);
  return f.Octets();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  auto sac = CreerPossede<TProprietes>();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  try {
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);
  } catch (const EExceptionPropriete&) {
    return 0;
  } catch (const platform::EErreurFlux&) {
    return 0;
  }
  const std::vector<std::uint8_t> image = ImageRelueTLV(*sac);
  auto relu = CreerPossede<TProprietes>();
  platform::TFluxMemoire f(image);
  try {
    if (TSauvegardeurTLV::LireTLV(*relu, f) != 0) std::abort();  // only known kinds are written
  } catch (const EExceptionListeProprietes&) {
    return 0;  // two names that the 8-bit code page writes alike
  }
  if (ImageRelueTLV(*relu) != image) std::abort();
  platform::TDocumentXml doc;
  TSauvegardeurXML::EcrireProprietesXML(*sac, doc.Racine("r"));
  (void)doc.EnTexte();
  return 0;
}
