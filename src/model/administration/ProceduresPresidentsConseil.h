#pragma once
// The procedures through which the windows change the council presidents
// ("PRESIDENTCONSEIL", kept by the meetings subsystem): each builds the order of that class
// name on the base's table of presidents, runs it, hands its error through resultat (when
// given) and answers true on success. The unit orders act on the table's current president;
// a creation leaves the new president current. Without the table, or without the row of the
// order, nothing runs and the answer is false.
#include <cstdint>
#include <string_view>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

inline constexpr std::uint32_t ModulePresidentConseil = 71;
inline constexpr std::uint32_t LongueurNomPresidentConseil = 30;
inline constexpr std::uint32_t LongueurPrenomPresidentConseil = 30;

// The model is a president record in its memory form (the kind's size).
bool CreerPresidentConseilSurModele(TNetBase* base, const void* modele, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
bool ModifierPresidentConseilSurModele(TNetBase* base, const void* modele, TResultatParCode** resultat = nullptr,
                                       std::uint8_t mode = 0);
bool SupprimerPresidentConseilCourant(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
bool SupprimerTableauDePresidentsConseil(TNetBase* base, const std::vector<std::uint32_t>& presidents,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierCivilitePresidentConseil(TNetBase* base, std::uint32_t civilite, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
// The name and the first name cut to 30 characters.
bool ModifierNomPresidentConseil(TNetBase* base, std::string_view nom, TResultatParCode** resultat = nullptr,
                                 std::uint8_t mode = 0);
bool ModifierPrenomPresidentConseil(TNetBase* base, std::string_view prenom, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
bool ModifierAvecSMSTableauPresidentConseil(TNetBase* base, const std::vector<std::uint32_t>& presidents, bool avecSMS,
                                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
