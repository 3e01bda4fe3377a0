// The printers' saved settings: the input read as a settings stream; every record handed on
// is within the bounds, decodes, and the records written back read back the same.
#include <cstdint>
#include <vector>

#include "platform/Flux.h"
#include "ui/kit/models/ReglagesImprimantes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  platform::TFluxMemoire flux;
  if (taille > 0) (void)flux.Ecrire(donnees, static_cast<std::int64_t>(taille));
  flux.FixerPosition(0);
  std::vector<TBlocReglages> lus;
  (void)LireReglagesImprimantes(flux, [&](const TBlocReglages& bloc) {
    if (bloc.empty() || bloc.size() > static_cast<std::size_t>(TailleMaxReglages)) __builtin_trap();
    (void)DecoderReglages(bloc);
    if (NomPeripheriqueReglages(bloc).size() > 4 * TailleNomPeripherique) __builtin_trap();
    lus.push_back(bloc);
  });
  std::vector<const TBlocReglages*> blocs;
  for (const TBlocReglages& b : lus) blocs.push_back(&b);
  platform::TFluxMemoire copie;
  if (!EcrireReglagesImprimantes(copie, blocs)) __builtin_trap();
  copie.FixerPosition(0);
  std::size_t i = 0;
  const bool relu = LireReglagesImprimantes(copie, [&](const TBlocReglages& bloc) {
    if (i >= lus.size() || bloc != lus[i]) __builtin_trap();
    ++i;
  });
  if (!relu || i != lus.size()) __builtin_trap();
  return 0;
}
