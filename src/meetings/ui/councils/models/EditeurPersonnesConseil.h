#pragma once
// The people of class councils besides teachers, as the council card's people sections list
// them: the presidents, the delegate students of the council's class, the parent delegates and
// the other participants; who is busy at the selected councils' time, when a choice may be
// validated, and their removal, which keeps every person still in use (a president presiding a
// council; a student, guardian or other participant convoked to one) and names them.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
struct IServicesEditionFicheConseils;

// The people a section lists (1 presidents, 2 students, 3 guardians, 4 others), in name
// order; students of the class only.
std::vector<std::uint32_t> PersonnesDeRubrique(TNetBase* base, std::uint8_t genre, std::uint32_t classe);
// Busy at the time of one of the councils (the row is then painted red).
bool PersonneOccupee(TNetBase* base, std::uint8_t genre, std::uint32_t personne,
                     const std::vector<std::uint32_t>& conseils);
// "Valider": a president with a selected one free in every council, not in consultation; a
// student or guardian when one selected is free in one council; another participant as soon
// as one is selected.
bool ChoixValidable(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& choisis,
                    const std::vector<std::uint32_t>& conseils, bool consultation);
// Presiding or convoked to some council.
bool PersonneEnUsage(TNetBase* base, std::uint8_t genre, std::uint32_t personne);

// The removal of the selected people: those in use are kept and named; the others, after Yes,
// are deleted (presidents, others) or lose their delegate mark (students, guardians), all in one
// order. True when some were removed.
struct TRetraitPersonnes {
  std::vector<std::uint32_t> EnUsage, Retires;
};
TRetraitPersonnes RetirerPersonnesConseil(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& choisis,
                                          IServicesEditionFicheConseils& services);

}  // namespace brevanor
