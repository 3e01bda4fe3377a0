// The print windows' option sets as the display preferences keep them, over the option-set
// names the program's print catalogue declares: any image read either fails cleanly or gives
// sets whose image, read again, is written to the same bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "Fuzz.h"
#include "app/application/DefinitionImpression.h"
#include "platform/Flux.h"
#include "print/framework/DeclarationsImpressions.h"

namespace {

brevanor::TPossede<brevanor::TDefinitionImpression> registreFuzzImpression() {
  auto r = brevanor::CreerPossede<brevanor::TDefinitionImpression>();
  for (const brevanor::TEntreeCatalogueImpression& e : brevanor::EntreesCatalogueImpression())
    r->DeclarerImpression(std::string(e.Classe), brevanor::CodesImpression(e), std::string(e.Nom));
  return r;
}

// Empty when the sets cannot be written (a name the 8-bit code page cannot hold apart).
std::vector<std::uint8_t> imageFuzzImpression(brevanor::TDefinitionImpression& r) {
  platform::TFluxMemoire f;
  if (!r.SauvegarderProprietes(f)) return {};
  return f.Octets();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  auto registre = registreFuzzImpression();
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  if (!registre->ChargerProprietes(flux)) return 0;
  const std::vector<std::uint8_t> image = imageFuzzImpression(*registre);
  if (image.empty()) return 0;
  auto relu = registreFuzzImpression();
  platform::TFluxMemoire lecture(image);
  if (relu->ChargerProprietes(lecture) && imageFuzzImpression(*relu) != image) std::abort();
  fuzz::Ramasser();
  return 0;
}
