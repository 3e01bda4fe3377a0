// Fuzz target: a result tree (results by code and plain results) read from outside bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "Fuzz.h"
#include "model/ResultatParCode.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  auto f = CreerPossede<TBinaryFormatter>(new platform::TFluxMemoire(std::vector<std::uint8_t>(donnees, donnees + taille)),
                                          true);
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
