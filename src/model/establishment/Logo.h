#pragma once
// The school's logo: the bytes of a Windows bitmap file kept in the base's settings record
// (written last there), changed by a settings order that carries a byte stream so that the
// change travels like every other settings change.
#include <cstdint>
#include <span>
#include <vector>

#include "model/orders/OrdresParametres.h"

namespace brevanor {

class TContexteApplication;
class TResultatParCode;

// A settings order that carries one byte stream: its request is the common part, the stream's
// size as a 64-bit integer, then its bytes (a size beyond the bytes left, or below 0, is the
// stream's read error).
class TCustomOrdreModifierParametreTStream : public TOrdreReseauParametres {
  BV_CLASSE(TCustomOrdreModifierParametreTStream)

 public:
  TCustomOrdreModifierParametreTStream() = default;
  // A copy of the bytes given.
  TCustomOrdreModifierParametreTStream(TContexteApplication* contexte, std::span<const std::uint8_t> octets)
      : TOrdreReseauParametres(contexte), Flux(octets.begin(), octets.end()) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  std::vector<std::uint8_t> Flux;
};

// The module and code of a logo the order refuses (no Windows bitmap).
inline constexpr std::uint32_t ModuleParametres = 500;
inline constexpr std::uint32_t CodeLogoInvalide = 4;

// Sets the current base's logo to its stream: an empty stream removes it; bytes that are no
// Windows bitmap (no "BM", or a declared size beyond the bytes) fail the order (500, 4, none)
// and leave the logo.
class TOrdreModifierBitmapLogo : public TCustomOrdreModifierParametreTStream {
  BV_CLASSE(TOrdreModifierBitmapLogo)

 public:
  using TCustomOrdreModifierParametreTStream::TCustomOrdreModifierParametreTStream;
  TResultat* Traiter() override;
};

// The bytes begin a Windows bitmap file: "BM", then a 32-bit size within the bytes.
bool EstBitmapWindows(std::span<const std::uint8_t> octets);
// Runs the logo order on the context's current base; the order's result (true on success,
// the error in resultat).
bool ModifierLogo(TContexteApplication* contexte, std::span<const std::uint8_t> octets, TResultatParCode** resultat);
// The logo of the context's current base (empty: none).
std::vector<std::uint8_t> LogoCourant(TContexteApplication* contexte);

void InitialiserLogo();

}  // namespace brevanor
