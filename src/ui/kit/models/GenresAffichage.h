#pragma once
// The genres of the displays: the index of a display's record among the per-genre selection
// records, read by every window that asks which kind of resource the current display shows.
#include <cstdint>

namespace brevanor {

inline constexpr std::uint8_t GenreAffichageMatieres = 1;
inline constexpr std::uint8_t GenreAffichageProfesseurs = 2;
inline constexpr std::uint8_t GenreAffichageClasses = 3;
inline constexpr std::uint8_t GenreAffichageEleves = 4;
inline constexpr std::uint8_t GenreAffichageGroupes = 5;
inline constexpr std::uint8_t GenreAffichageSalles = 6;
inline constexpr std::uint8_t GenreAffichageCours = 7;

}  // namespace brevanor
