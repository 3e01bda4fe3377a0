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
// The colours of a cell for the teacher's availability at the place, given as its grid bit (30
// a hard unavailability, 29 a soft one, 28 a wish; 0 none): only that type's colour is set.
struct TCouleursTypesDispo {
  std::uint32_t Type30 = 0, Type29 = 0, Type28 = 0;
};
TCouleursCelluleEtendue CouleursCelluleEtendue(std::uint32_t bitDisponibilite, const TCouleursTypesDispo& types,
                                               std::uint32_t grille);

// The placement question offers its second choice (the disturbing substitute extended) when
// exactly one course disturbs, at the chosen start with the course's duration, on weeks within
// the chosen week, and it shares no class or class part with the course that week.
bool DeuxChoixEtendu(std::size_t genants, std::uint32_t placeGenant, std::uint32_t dureeGenant,
                     const TypeDomaineHebdomadaire& semainesGenant, std::uint32_t placeChoisie,
                     std::uint32_t dureeCours, std::int32_t semaine, bool classesCommunes);

// A teacher is chosen and, when changing place, a place where he is available.
bool ChoixEtenduValide(std::uint32_t professeur, bool changementDePlace, std::int32_t placeChoisie,
                       bool disponibleALaPlace);

}  // namespace brevanor
