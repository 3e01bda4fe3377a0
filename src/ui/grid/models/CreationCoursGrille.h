#pragma once
// The rules of drawing a new course on a timetable grid, without windows: why a press cannot
// start a course (the key of the hint shown), the fortnight of the drawn run from the half of
// the cell it covers, the key that tells why a drawn course does not fit, and the label and
// code of a subject found by its label.
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

// What a press on a cell tells before any course is made.
struct TEtatAppuiCreation {
  bool CelluleRenseignee = false;     // the cell gives a place, weeks, kind and resource
  bool SansRessource = false;         // the cell's strip shows no resource
  bool PeriodeActiveCloturee = false;
  bool GroupeSansComposante = false;  // the strip's resource is a group without components
  bool PlanningHebdomadaire = false;  // the grid is the weekly planning of daily management
  bool OngletEleves = false;          // the current display is the students' one
  bool JourFerie = false;             // the class tests public holidays and the place is one
  bool GrillePrincipale = true;
};

// The answer to a press: refused with the key of its reason (empty: no reason shown) and
// whether the reason goes after the "creation impossible" heading; or allowed to go on to the
// subject choice and the occupation check.
struct TRefusAppuiCreation {
  bool Refuse = false;
  std::string Cle;
  bool AvecEntete = true;
};
TRefusAppuiCreation RefusAppuiCreation(const TEtatAppuiCreation& etat);

// The fortnight of a drawn run (0 first, 1 second, 2 every week) from the side of the cell
// it covers (0 both halves, 1 the first half, 2 the second); every week when the weeks lie
// all in the first-fortnight weeks or all in the second-fortnight weeks.
std::uint8_t QuinzaineCreation(std::uint8_t cote, const TypeDomaineHebdomadaire& semaines,
                               const TypeDomaineHebdomadaire& premiereQuinzaine,
                               const TypeDomaineHebdomadaire& secondeQuinzaine);

// The key telling why a course of that resource genre (0 teacher, 1 group, 2 class, 3 class
// part, 4 room) does not fit: the refusal's causes, whether the room may hold several courses.
std::string CleRefusOccupationCreation(std::uint8_t genre, const TypeDiagnostics& causes, bool sallePlusieursCours);

// A subject looked for by its label: the label cut to 30 characters, its code the label's
// first 6 characters in upper case.
struct TLibelleMatiereCreation {
  std::string Libelle, Code;
};
TLibelleMatiereCreation LibelleMatiereCreation(const std::string& libelle);

}  // namespace brevanor
