/*
 * Shields the engine loops from runs without a window: a null interface answers false or ignores
 * the signal, and any other gets the call directly.
 */
#include "engine/search/InterfacesCalcul.h"

namespace brevanor {

bool EstInterrompu(IInterruptible* interface) { return interface != nullptr && interface->EstInterrompu(); }

void SignalerAvancement(ISuiviCalculPlacement* interface) {
  if (interface != nullptr) interface->ActualiserAvancement();
}

void SignalerPhase(ISuiviCalculPlacement* interface, std::uint8_t phase, bool active) {
  if (interface != nullptr) interface->ChangerPhase(phase, active);
}

}  // namespace brevanor
