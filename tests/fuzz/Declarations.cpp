// Fuzz target: an array of declarations of network objects read from outside bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Flux.h"
#include "Fuzz.h"
#include "netbase/Identification.h"
#include "platform/Flux.h"

// Takes the whole input, with no choice byte, as one declaration array in the format without size
// prefixes, then fetches each element by index.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  auto f = fuzz::FormatterSur(false, std::string_view(reinterpret_cast<const char*>(donnees), taille));
  f->Strict = true;
  try {
    // Owned inside the try, so the array is released before Ramasser runs, even when the read
    // throws.
    TPossede<TDeclarationObjetsReseau> d(Creer<TDeclarationObjetsReseau>());
    d->LireDeclaration(f.get());
    for (std::int32_t i = 0; i < d->Nombre(); ++i) (void)d->Element(i);
  } catch (const std::exception&) {
  }
  fuzz::Ramasser();
  return 0;
}
