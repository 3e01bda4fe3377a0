#pragma once
// The extended replacement window without windows: where the common causes are controlled,
// the room a substitute takes, the colour of a cell of its week grid for the chosen teacher,
// and whether a choice can be validated.
#include <cstdint>
#include <optional>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

// The course's own place in the chosen week, when that week is one of the course's weeks,
// does not block on the common causes.
bool ControlerCausesCommunes(std::uint32_t place, std::uint32_t placeCours, std::int32_t semaineChoisie,
                             const TypeDomaineHebdomadaire& semainesCours);

// The room of the substitute.
enum class TSalleSubstitut : std::uint8_t { Choisie, SallesDuCours, Aucune };
// sallesLibres: the course's rooms are still free at the chosen place in the chosen week.
TSalleSubstitut SalleDuSubstitut(bool changementDePlace, bool salleChoisie, bool salleInitialeDemandee,
                                 bool sallesLibres);

// The background of a cell: the colour of the availability type (30 hard, 29 soft, 28 none)
// when the teacher's availability at the place has it; otherwise the grid's, $FFFF80 or white.
struct TCouleursCelluleEtendue {
  std::optional<std::uint32_t> Type30, Type29, Type28;
  std::uint32_t Grille = 0;
};
std::uint32_t CouleurCelluleEtendue(TypeDiagnostics causes, const TCouleursCelluleEtendue& c, bool professeurChoisi,
                             bool avecNombre);

// A teacher is chosen and, when changing place, a place where he is available.
bool ChoixEtenduValide(std::uint32_t professeur, bool changementDePlace, std::int32_t placeChoisie,
                       bool disponibleALaPlace);

}  // namespace brevanor
