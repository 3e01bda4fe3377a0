// Fuzz target: an order written whole (request or response part) read from outside bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Flux.h"
#include "Fuzz.h"
#include "netbase/Ordres.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  auto f = fuzz::FormatterSur(false, std::string_view(reinterpret_cast<const char*>(donnees), taille));
  f->Strict = true;
  try {
    TPossede<TOrdreReseau> ordre(LireOrdre(f.get()));
    // The response part of the same bytes, read into the order.
    if (ordre) {
      f->SetPosition(0);
      TFSModeReponse::Lire(ordre.get(), f.get());
    }
  } catch (const std::exception&) {
  }
  fuzz::Ramasser();
  return 0;
}
