// Fuzz target: a result tree (results by code and plain results) read from outside bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Flux.h"
#include "Fuzz.h"
#include "model/orders/ResultatParCode.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  auto f = fuzz::FormatterSur(false, std::string_view(reinterpret_cast<const char*>(donnees), taille));
  f->Strict = true;
  try {
    TPossede<TResultat> r(LireObjetDe<TResultat>(f.get()));
    if (r) {
      RetirerDuRamasseMiettes(r.get());
      if (auto* code = r->Comme<IResultatParCode>()) (void)code->EnTexteDetaille(0, false);
      (void)r->Message();
    }
  } catch (const std::exception&) {
  }
  fuzz::Ramasser();
  return 0;
}
