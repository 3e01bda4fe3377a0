#pragma once
// The orders that change a council's course: its state, its place and duration in its
// session's grid, its president and its date of last change. They act on the course table
// and change only council courses (another course is left as it is, successfully); each
// refuses nothing but a missing course (3), the array forms gathering their elements'
// failures under 4. The place is cleared whenever the state says the council is not placed.
#include <cstdint>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

inline constexpr std::uint32_t ModuleCoursConseil = 159;

void InitialiserCoursConseil();

bool ModifierEtatConseilCoursConseil(TNetBase* base, std::uint32_t cours, std::uint8_t etat,
                                     TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierEtatConseilTableauCoursConseils(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                             std::uint8_t etat, TResultatParCode** resultat, std::uint8_t mode = 0);
// State, place and duration at once; the date of last change becomes now (module 15).
bool ModifierEtatConseilPlaceEtDureeConseilCours(TNetBase* base, std::uint32_t cours, std::uint8_t etat,
                                                 std::uint32_t place, std::uint32_t duree,
                                                 TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierPresidentConseilCoursConseil(TNetBase* base, std::uint32_t cours, std::uint32_t president,
                                          TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierPresidentConseilTableauCoursConseils(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                                  std::uint32_t president, TResultatParCode** resultat,
                                                  std::uint8_t mode = 0);
bool ModifierDerniereModifCoursConseil(TNetBase* base, std::uint32_t cours, double date, TResultatParCode** resultat,
                                       std::uint8_t mode = 0);

}  // namespace brevanor
