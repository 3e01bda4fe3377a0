#pragma once
// The half-board and break records of a base's settings as they are stored, and their
// accessors (the readers that need no setter include this header alone).
#include <array>
#include <cstddef>
#include <cstdint>

namespace brevanor {

using TBlocDemiPension = std::array<std::uint8_t, 5900>;
using TBlocInterClasse = std::array<std::uint8_t, 4>;

// The byte layout of the half-board record (32-bit values little-endian).
namespace octetsdp {
inline constexpr std::size_t Active = 0;          // half-board is managed
inline constexpr std::size_t MaximaActifs = 1;    // the maximum numbers of classes are enforced
inline constexpr std::size_t FinMatinee = 4;      // first place of the mid-day break
inline constexpr std::size_t DebutApresMidi = 8;  // first place of the afternoon
inline constexpr std::size_t PremierService = 12;
inline constexpr std::size_t TailleService = 1472;
// Within a service.
inline constexpr std::size_t Debut = 0;
inline constexpr std::size_t Fin = 4;
inline constexpr std::size_t EffectifMax = 8;
inline constexpr std::size_t Occupation = 12;  // 364 counts, index (week - 1) x 7 + grid day
inline constexpr std::size_t ServiceActif = 1468;
}  // namespace octetsdp

inline constexpr std::uint32_t NombreServicesDemiPension = 4;
inline constexpr std::size_t TailleOccupationService = 52 * 7;
using TOccupationService = std::array<std::int32_t, TailleOccupationService>;
// The place of a break record that means no break.
inline constexpr std::uint8_t AucunePlaceInterClasse = 255;

// ---- Accessors. S is a service 0 to 3, H a half-day 1 (morning) or 2 (afternoon). An index
// out of range is a caller's fault: it stops a debug build; otherwise the neutral value (0,
// false, a cleared occupation) is read.
bool DemiPensionActive(const TBlocDemiPension& dp);
bool MaximaActifs(const TBlocDemiPension& dp);
std::int32_t FinMatinee(const TBlocDemiPension& dp);
std::int32_t DebutApresMidi(const TBlocDemiPension& dp);
std::int32_t DebutServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service);
std::int32_t FinServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service);
std::int32_t EffectifMaxServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service);
void ClassesServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service, TOccupationService& classes);
bool ServiceDemiPensionActif(const TBlocDemiPension& dp, std::uint32_t service);
bool AvecInterClasse(const TBlocInterClasse& ic, std::uint32_t demiJournee);
std::uint8_t PlaceInterClasse(const TBlocInterClasse& ic, std::uint32_t demiJournee);

// The break record without a break in either half-day: {0, 0, 255, 255}.
void InitialiserInterClasse(TBlocInterClasse& ic);

}  // namespace brevanor
