// The planning display choices' section of the display preferences: the input read as two
// sections in a row. Whatever the bytes, the reading never throws, always leaves a whole table
// (the one read or the defaults), a read that succeeds ends right after its counted records so
// that the next section starts there, a failed one reads no record past the bytes, and what it
// leaves writes and reads back the same.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/Flux.h"
#include "ui/displays/models/ChoixAffichagePlanning.h"

namespace {

void LireUneSection(brevanor::TChoixInformationsPlanning& choix, platform::TFluxMemoire& flux) {
  using namespace brevanor;
  const std::int64_t debut = flux.Position();
  std::uint32_t nombre = 0;
  const bool compteEntier = flux.Taille() - debut >= 4;
  if (compteEntier) std::memcpy(&nombre, flux.Octets().data() + debut, 4);
  const bool lu = choix.LireChoixInformationsPlanning(&flux);
  if (!TChoixInformationsPlanning::TableComplete(choix.Enregistrements())) __builtin_trap();
  if (lu && flux.Position() != debut + 4 + static_cast<std::int64_t>(nombre) * TailleChoixInformation) __builtin_trap();
  if (!lu && compteEntier && flux.Position() != debut + 4) __builtin_trap();
  platform::TFluxMemoire ecrit;
  if (!choix.EcrireChoixInformationsPlanning(&ecrit)) __builtin_trap();
  ecrit.FixerPosition(0);
  TChoixInformationsPlanning relus;
  relus.BasculerAffichage(GenreChoixSalles, 8);
  if (!relus.LireChoixInformationsPlanning(&ecrit) || relus.Enregistrements() != choix.Enregistrements())
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  brevanor::TChoixInformationsPlanning choix;
  LireUneSection(choix, flux);
  LireUneSection(choix, flux);
  return 0;
}
