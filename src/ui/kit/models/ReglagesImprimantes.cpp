/*
 * Turns a printer's settings into a fixed binary record and back, and moves runs of such records
 * through a stream. Numbers are assembled byte by byte, low byte first, so the stored form does
 * not depend on the host's byte order. The encoder builds a whole record, while the decoder
 * accepts a truncated one. The stream writer and reader mirror each other block for block, so a
 * change to one must be matched in the other.
 */
#include "ui/kit/models/ReglagesImprimantes.h"

#include <algorithm>
#include <array>

#include "platform/Flux.h"
#include "platform/Texte.h"
#include "ui/kit/models/Blocs.h"

namespace brevanor {

namespace {

std::uint32_t reglagesLire32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::array<std::uint8_t, 4> reglagesOctets32(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
          static_cast<std::uint8_t>(v >> 24)};
}

// A field counts only when both its bytes are present: a 43-byte block answers defaut for position
// 42, which needs 44.
std::int16_t reglagesLire16(const TBlocReglages& bloc, std::size_t position, std::int16_t defaut) {
  if (bloc.size() < position + 2) return defaut;
  return static_cast<std::int16_t>(bloc[position] | (bloc[position + 1] << 8));
}

// Unchecked: position + 2 must not exceed the block's size, which the callers see to.
void reglagesEcrire16(TBlocReglages& bloc, std::size_t position, std::uint16_t v) {
  bloc[position] = static_cast<std::uint8_t>(v);
  bloc[position + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Each record takes at least its length block and the prefix of its own block.
constexpr std::int64_t reglagesTailleMinRecord = 4 + 4 + 4 + 1;

}  // namespace

TBlocReglages EncoderReglages(const TReglagesPeripherique& reglages) {
  TBlocReglages bloc(TailleReglagesPeripherique, 0);
  std::string nom = platform::VersAnsi(reglages.Peripherique);
  // Cut after the conversion, since the limit counts ANSI bytes. A name of 32 bytes has no zero
  // after it, hence the bound in NomPeripheriqueReglages.
  if (nom.size() > TailleNomPeripherique) nom.resize(TailleNomPeripherique);
  std::copy(nom.begin(), nom.end(), bloc.begin());
  reglagesEcrire16(bloc, 32, static_cast<std::uint16_t>(TailleReglagesPeripherique));
  reglagesEcrire16(bloc, 34, 0);
  const auto champs = reglagesOctets32(reglages.Champs);
  std::copy(champs.begin(), champs.end(), bloc.begin() + 36);
  reglagesEcrire16(bloc, PositionOrientation, static_cast<std::uint16_t>(reglages.Orientation));
  reglagesEcrire16(bloc, PositionCopies, static_cast<std::uint16_t>(reglages.Copies));
  reglagesEcrire16(bloc, PositionAssemblage, static_cast<std::uint16_t>(reglages.Assemblage));
  return bloc;
}

TReglagesPeripherique DecoderReglages(const TBlocReglages& bloc) {
  TReglagesPeripherique r;
  r.Peripherique = NomPeripheriqueReglages(bloc);
  if (bloc.size() >= 40) r.Champs = reglagesLire32(bloc.data() + 36);
  r.Orientation = reglagesLire16(bloc, PositionOrientation, r.Orientation);
  r.Copies = reglagesLire16(bloc, PositionCopies, r.Copies);
  r.Assemblage = reglagesLire16(bloc, PositionAssemblage, r.Assemblage);
  return r;
}

std::string NomPeripheriqueReglages(const TBlocReglages& bloc) {
  const std::size_t borne = std::min(bloc.size(), TailleNomPeripherique);
  const auto fin = std::find(bloc.begin(), bloc.begin() + static_cast<std::ptrdiff_t>(borne), std::uint8_t{0});
  return platform::DepuisAnsi(std::string(bloc.begin(), fin));
}

// A block too short for the field is left unchanged; the field mask at offset 36 is not updated.
void EcrireChampReglages(TBlocReglages& bloc, std::size_t position, std::int16_t valeur) {
  if (bloc.size() >= position + 2) reglagesEcrire16(bloc, position, static_cast<std::uint16_t>(valeur));
}

// The pointers must not be null, and LireReglagesImprimantes accepts a record only from 1 to
// TailleMaxReglages bytes long.
bool EcrireReglagesImprimantes(platform::TFlux& flux, const std::vector<const TBlocReglages*>& blocs) {
  const auto n = reglagesOctets32(static_cast<std::uint32_t>(blocs.size()));
  if (!TBVStream::EcrireBloc(flux, n.data(), 4)) return false;
  for (const TBlocReglages* bloc : blocs) {
    const auto l = reglagesOctets32(static_cast<std::uint32_t>(bloc->size()));
    if (!TBVStream::EcrireBloc(flux, l.data(), 4)) return false;
    if (!TBVStream::EcrireBloc(flux, bloc->data(), static_cast<std::int32_t>(bloc->size()))) return false;
  }
  return true;
}

bool LireReglagesImprimantes(platform::TFlux& flux, const std::function<void(const TBlocReglages&)>& appliquer) {
  const auto reste = [&flux] { return flux.Taille() - flux.Position(); };
  std::array<std::uint8_t, 4> octets{};
  if (!TBVStream::LireBloc(flux, octets.data(), 4)) return false;
  const auto n = static_cast<std::int32_t>(reglagesLire32(octets.data()));
  // A count of 2^31 or more turns negative and is refused. With 100 bytes left, at most 100 / 13 =
  // 7 records are believed.
  if (n < 0 || n > reste() / reglagesTailleMinRecord) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (!TBVStream::LireBloc(flux, octets.data(), 4)) return false;
    const auto l = static_cast<std::int32_t>(reglagesLire32(octets.data()));
    // The 4 is the record block's own size prefix: a length of 46 needs 50 bytes left.
    if (l <= 0 || l > TailleMaxReglages || l > reste() - 4) return false;
    TBlocReglages bloc(static_cast<std::size_t>(l));
    if (!TBVStream::LireBloc(flux, bloc.data(), l)) return false;
    appliquer(bloc);
  }
  return true;
}

}  // namespace brevanor
