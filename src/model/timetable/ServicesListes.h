#pragma once
// What the course orders of a base use of the resource list logic: one interface, installed
// for a base number in the application context by the list logic when it opens on the base
// (none installed: nil; callers then do without — no collision-free placement is known, no
// overlap is ruled out, nothing is checked or refreshed).
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

// The collision kinds (TypeGenes of ServicesParSemaine.h) that PlacementSansCollision
// refuses, the mask 799: imposed 1, always placed 2, calendar 4, blocking 8, collision 16,
// outside the possible weeks 256, beyond the day's end 512.
inline constexpr std::uint32_t MasqueGenesPlacementSansCollision = 799;

struct IServicesListes {
  virtual ~IServicesListes() = default;
  // True when the current course (a normal teaching course) could be put at the place for
  // the duration, on the week kind and the weeks, without a collision of the kinds in
  // MasqueGenesPlacementSansCollision of the superposition analyser.
  virtual bool PlacementSansCollision(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                                      const TypeDomaineHebdomadaire& semaines) = 0;
  // True when the current course at the place for the duration on the weeks and week kind
  // overlaps nothing (the course lists' overlap analyser).
  virtual bool AucuneSuperposition(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                                   std::uint8_t periode) = 0;
  // Runs the placement refusal test on the current course when it is failed.
  virtual void ControlerCoursCourant() = 0;
  // Refreshes the course list displays.
  virtual void RafraichirListesCours() = 0;
};

// The list-logic services of a base number in the context: nil until installed.
IServicesListes* ServicesListes(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs them (not owned; nil uninstalls).
void InstallerServicesListes(TContexteApplication& contexte, std::int32_t numeroBase, IServicesListes* services);

}  // namespace brevanor
