#pragma once
// The base's feature switches by country: a flag by number, set for each base from its
// country when the base starts, read-only for the kinds. None is set unless the base's
// country asks for it (tests set them through DefinirInterrupteurPays).
#include <cstdint>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// Weightings are counted in sixtieths (neutral weighting 60/60, defaults 60/60 and 50/60,
// shown as fractions, older values read as sixtieths).
inline constexpr std::uint32_t InterrupteurPonderationsEnSoixantiemes = 24;

// The switch of the base (false without a base or context).
bool InterrupteurPays(TNetBase* base, std::uint32_t numero);
void DefinirInterrupteurPays(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t numero, bool actif);

}  // namespace brevanor
