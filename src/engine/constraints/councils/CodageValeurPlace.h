#pragma once
// The 32-bit value of a place of a council session's grid, beside the council calculation's
// place values: a count of the participants busy there in the low 24 bits, flags in bits 24 to
// 30 (bit 28: some participant is unavailable there; bit 30 and bit 26 are the council
// unavailability marks). The count never overflows into the flags.
#include <cstdint>

namespace brevanor {

struct CodageValeurPlace {
  static constexpr std::uint32_t MasqueNombre = 0x00FFFFFFu;
  static constexpr std::uint32_t MasqueDrapeaux = 0x7F000000u;
  static constexpr std::uint32_t BitParticipantIndisponible = 1u << 28;

  static constexpr std::uint32_t Nombre(std::uint32_t valeur) { return valeur & MasqueNombre; }
  static constexpr std::uint32_t Drapeaux(std::uint32_t valeur) { return valeur & MasqueDrapeaux; }
  static constexpr std::uint32_t Coder(std::uint32_t nombre, std::uint32_t drapeaux) {
    return (nombre < MasqueNombre ? nombre : MasqueNombre) | (drapeaux & MasqueDrapeaux);
  }
  // One more participant busy at the place (the count held at its largest value).
  static constexpr std::uint32_t AjouterUn(std::uint32_t valeur) { return Coder(Nombre(valeur) + 1, valeur); }
};

}  // namespace brevanor
