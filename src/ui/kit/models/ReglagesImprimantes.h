#pragma once
// The printers' saved settings: the device-settings record of one printer (the system's own
// byte form) and the stream of records, as size-prefixed blocks: N, then N times the record's
// length L and the record. Reading bounds N and each L by the bytes left before allocating.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class TFlux;
}

namespace brevanor {

// The record: the device name (Windows-1252, zero-filled, at most 32 characters), the size of
// the record and of the driver's extra bytes (16 bits each), the field mask (32 bits), then
// orientation, copies and collation (16 bits each); little-endian.
inline constexpr std::size_t TailleNomPeripherique = 32;
inline constexpr std::size_t TailleReglagesPeripherique = 46;
inline constexpr std::uint32_t ChampOrientation = 0x1, ChampCopies = 0x100, ChampAssemblage = 0x8000;
inline constexpr std::int16_t OrientationPortrait = 1, OrientationPaysage = 2;
// The largest record a stream may hold.
inline constexpr std::int32_t TailleMaxReglages = 64 * 1024;

using TBlocReglages = std::vector<std::uint8_t>;

struct TReglagesPeripherique {
  std::string Peripherique;  // UTF-8
  std::uint32_t Champs = ChampOrientation | ChampCopies | ChampAssemblage;
  std::int16_t Orientation = OrientationPortrait;
  std::int16_t Copies = 1;
  std::int16_t Assemblage = 1;
};

TBlocReglages EncoderReglages(const TReglagesPeripherique& reglages);
// A block shorter than the record keeps the defaults of the fields it lacks.
TReglagesPeripherique DecoderReglages(const TBlocReglages& bloc);
// The device name of a record, up to its first zero (at most 32 characters).
std::string NomPeripheriqueReglages(const TBlocReglages& bloc);
// Writes a field of the record in place (orientation, copies, collation: offsets 40, 42, 44).
void EcrireChampReglages(TBlocReglages& bloc, std::size_t position, std::int16_t valeur);
inline constexpr std::size_t PositionOrientation = 40, PositionCopies = 42, PositionAssemblage = 44;

// Writes N and each record; stops at the first failed write, answering false.
[[nodiscard]] bool EcrireReglagesImprimantes(platform::TFlux& flux, const std::vector<const TBlocReglages*>& blocs);
// Reads N records, handing each whole one to appliquer; stops at the first failed read or bad
// count or length, answering false (the records handed so far stay applied).
[[nodiscard]] bool LireReglagesImprimantes(platform::TFlux& flux,
                                           const std::function<void(const TBlocReglages&)>& appliquer);

}  // namespace brevanor
