#pragma once
// What a main-teacher nomination asks of a class's councils still to come: the flags of the
// problems naming the teacher raises (he would refuse their place as their mandatory
// participant: because of another council or an unavailability, or because of his courses), and
// the nomination itself: he becomes a mandatory participant of those councils, the ones whose
// place he refuses under the constraints honoured losing it.
#include <cstdint>

namespace brevanor {

class TNetBase;

// The flags of a nomination: the councils must be unplaced (another council, an
// unavailability), the teacher has courses at the councils' times.
inline constexpr std::uint32_t NominationConseilsADepositionner = 0x04, NominationCoursObligatoire = 0x20;

// The places' flags of the occupation that the constraints honoured make refusals of.
std::uint8_t ContraintesOccupationNomination(std::uint32_t contraintes);
// The flags among those asked that naming the teacher raises; 0: no problem.
std::uint32_t DrapeauxNominationDansConseils(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                             std::uint32_t contraintes);
// The nomination in the class's councils still to come, in one transaction; the councils it
// unplaced counted. False when its orders were refused (nothing changed).
bool NommerProfesseurDansConseilsDeClasse(TNetBase* base, std::uint32_t professeur, std::uint32_t classe,
                                          std::uint32_t contraintes, std::uint32_t& depositionnes);

}  // namespace brevanor
