// Fuzz target: the answer of a council order that answers with a list of councils, read from
// outside bytes into the order as a client reads its peer's answer (first byte: bit 0 chooses
// the order, see ReponsesConseils.h), strictly; an answer read is written back the same way.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Fuzz.h"
#include "ReponsesConseils.h"
#include "model/orders/FormatterOrdres.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  fuzz::TMondeReponsesConseils& monde = fuzz::MondeReponsesConseils();
  if (taille < 1) return 0;
  {
    // The order goes before the temporary objects are collected.
    auto tableau = CreerPossede<TArrayOfNumero>();
    TPossede<TOrdreDBReseauModal> ordre(fuzz::OrdreReponsesConseils(donnees[0], tableau.get()));
    if (!ordre) return 0;
    auto* flux = new platform::TFluxMemoire(std::vector<std::uint8_t>(donnees + 1, donnees + taille));
    auto f = CreerPossede<TFormatterOrdres>(flux, &monde.Contexte, true);
    f->Strict = true;
    try {
      TFSModeReponse::ClasseStatique().Lire(ordre.get(), f.get());
      auto ecrit = CreerPossede<TFormatterOrdres>(nullptr, &monde.Contexte);
      TFSModeReponse::ClasseStatique().Ecrire(ordre.get(), ecrit.get());
    } catch (const std::exception&) {
    }
  }
  fuzz::Ramasser();
  return 0;
}
