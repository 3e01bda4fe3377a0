#pragma once
// What the placement and optimisation engine gives the timetable orders of a base: one
// interface, installed for a base number in the application context by the engine when it
// starts on the base (none installed: nil, and the orders that need it refuse).
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
struct TypeRefusPlacement;

struct IServicesMoteur {
  virtual ~IServicesMoteur() = default;

  // Searches whether the course can take the place on the weeks: fills the refusal record
  // (Raison a set of collision kinds, CoursGenants the courses in the way) and, when the
  // place is accepted, moves the course record (place, duration, week kind, placed weeks,
  // state). Option bit 1 switches the constraint set off for the time of the placement.
  virtual void PlacerCoursDansGrille(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                     std::uint8_t options, std::uint32_t duree,
                                     const TypeDomaineHebdomadaire& semaines, std::uint8_t periode) = 0;
  // The same for a child course, its place relative to its father's.
  virtual void PlacerCoursFilsDansPere(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                                       std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                       std::uint32_t duree, std::uint8_t periode) = 0;
  // Takes the course off the grid on the weeks.
  virtual void DeposerCoursDeGrille(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool drapeau4,
                                    bool drapeau2) = 0;
  // Tells the placement primitives that a normal teaching course changed.
  virtual void SignalerChangementCours(std::uint32_t cours) = 0;
  // True when the children of the father course have more than 120 possible arrangements
  // inside it; the count (stopped past 120) in nombre.
  virtual bool TropArrangementsFils(std::uint32_t pere, std::uint32_t& nombre) = 0;
  // Un-places a course that is not a child through the facade (option 1, or 3 with the
  // flag); tells the user "Opération de dépose refusée" when refused.
  virtual void DeposerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool drapeau) = 0;
  // Splits the current course along the weeks inside a transaction rolled back on failure;
  // true when split. The current course stays current.
  virtual bool FractionnerCoursCourant(const TypeDomaineHebdomadaire& semaines) = 0;
  // Splits the course so that its part on the weeks stands alone: 0 when nothing was to
  // split or on success, 0x08000000 when the copy was not made, 0x40000000 when the change
  // of weeks failed, else the bit of the first refusal code.
  virtual std::uint32_t FractionnerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // Recomputes the annual occupancy of the classes when the base's settings ask for it.
  virtual void RecalculerOccupationAnnuelle(bool drapeau) = 0;
  // Removes the resource (genre, number) from the resource statistics when they exist.
  virtual void RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) = 0;
  // Whether the clique is in the engine's clique store (an engine without cliques: none is).
  virtual bool CliqueExiste(std::uint32_t /*clique*/) { return false; }
};

// The engine services of a base number in the context: nil until installed.
IServicesMoteur* ServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs them (not owned; nil uninstalls).
void InstallerServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase, IServicesMoteur* services);

}  // namespace brevanor
