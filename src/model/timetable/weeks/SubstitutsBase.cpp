// What the substitution courses keep per open base: their services, and the compaction lock
// level read and changed on the base's week-by-week object.
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"

#include <limits>
#include <map>
#include <memory>

#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

using TExtensionServicesSubstituts = TEtatsParBase<TServicesSubstituts>;
// Only the address of this constant is handed to Obtenir as the key; its value is not read here.
const char cleServicesSubstituts = 0;

}  // namespace

TServicesSubstituts& ServicesSubstituts(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesSubstituts::Obtenir(contexte, &cleServicesSubstituts, numeroBase);
}

// A count already set in the services wins. Zero stands for not set and is then worked out from
// the grid of the base: 5 days of 20 steps give 100 places. Without a base the answer stays 0.
std::uint32_t NombrePlacesGrilleSubstituts(const TServicesSubstituts& services, TNetBase* base) {
  if (services.NombrePlacesGrille != 0 || base == nullptr) return services.NombrePlacesGrille;
  const TGrilleSemaine grille = GrilleDeBase(base);
  return grille.NombreJours * grille.PasParJour;
}

bool CompactageBloque(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TEmploiDuTempsParSemaine::Instance(contexte, numeroBase).GetNiveauVerrouCompactage() > 0;
}

std::int32_t ModifierVerrouCompactage(TContexteApplication& contexte, std::int32_t delta, std::int32_t numeroBase) {
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(contexte, numeroBase);
  // Added in 64 bits, since a level near the 32-bit maximum plus a positive delta would overflow.
  // The sum is then held between 0 and that maximum: level 1 with delta -3 gives 0.
  const std::int64_t nouveau = static_cast<std::int64_t>(edt.GetNiveauVerrouCompactage()) + delta;
  constexpr std::int64_t maximum = std::numeric_limits<std::int32_t>::max();
  edt.SetNiveauVerrouCompactage(static_cast<std::int32_t>(nouveau < 0 ? 0 : nouveau > maximum ? maximum : nouveau));
  // Read back, so the caller gets the level held after the limits, not the sum asked for.
  return edt.GetNiveauVerrouCompactage();
}

}  // namespace brevanor
