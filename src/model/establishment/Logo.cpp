// The logo order and its procedure.
#include "model/establishment/Logo.h"

#include <limits>

#include "core/objects/Serialisation.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCustomOrdreModifierParametreTStream, TOrdreReseauParametres)
BV_DEFINIR_CLASSE(TOrdreModifierBitmapLogo, TCustomOrdreModifierParametreTStream)

void TCustomOrdreModifierParametreTStream::SerialiserModeRequete(IFormatter* f) {
  // The inherited part goes first, as DeserialiserModeRequete reads it first; both methods must
  // keep the same order.
  TOrdreReseauParametres::SerialiserModeRequete(f);
  if (Flux.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw platform::EErreurFlux(MsgErreurEcritureFlux);
  (void)f->EcrireInt64(static_cast<std::int64_t>(Flux.size()));
  // The check above makes this narrowing exact. An empty stream sends its size only, with no call
  // for the bytes.
  const auto taille = static_cast<std::int32_t>(Flux.size());
  if (taille > 0 && f->EcrireTampon(Flux.data(), taille) != taille) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TCustomOrdreModifierParametreTStream::DeserialiserModeRequete(IFormatter* f) {
  TOrdreReseauParametres::DeserialiserModeRequete(f);
  std::int64_t taille = 0;
  // LireInt64 answers the count of bytes read, so anything but 8 means the size itself is
  // incomplete.
  if (f->LireInt64(taille) != 8) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The size is checked against the bytes left before anything is allocated.
  if (taille < 0 || taille > f->GetTaille() - f->GetPosition() || taille > std::numeric_limits<std::int32_t>::max())
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  // The bytes go into a local buffer and replace Flux only after a full read, so a failed read
  // leaves the former stream in place.
  std::vector<std::uint8_t> lu(static_cast<std::size_t>(taille));
  if (taille > 0 && f->LireTampon(lu.data(), static_cast<std::int32_t>(taille)) != taille)
    throw platform::EErreurFlux(MsgErreurLectureFlux);
  Flux = std::move(lu);
}

bool EstBitmapWindows(std::span<const std::uint8_t> octets) {
  if (octets.size() < 6 || octets[0] != 'B' || octets[1] != 'M') return false;
  // The size is little-endian: bytes 46 00 00 00 (hexadecimal) after "BM" give 70, so at least 70
  // bytes are needed and extra ones are accepted. Each byte is widened to 32 unsigned bits before
  // the shift, because a plain int would reach its sign bit when the last byte is 80 or more.
  const std::uint32_t taille = static_cast<std::uint32_t>(octets[2]) | static_cast<std::uint32_t>(octets[3]) << 8 |
                               static_cast<std::uint32_t>(octets[4]) << 16 | static_cast<std::uint32_t>(octets[5]) << 24;
  return taille <= octets.size();
}

// The bytes are checked before the base is used, so a refused stream never touches the stored
// logo. A null result means success.
TResultat* TOrdreModifierBitmapLogo::Traiter() {
  TNetBaseZoK* base = BaseCourante();
  if (!Flux.empty() && !EstBitmapWindows(Flux)) return Creer<TResultatParCode>(ModuleParametres, CodeLogoInvalide, NumeroAucun);
  if (base != nullptr) base->Infos().Logo = Flux;
  return nullptr;
}

// The caller's pointer is cleared first, so it cannot keep an error from an earlier call.
bool ModifierLogo(TContexteApplication* contexte, std::span<const std::uint8_t> octets, TResultatParCode** resultat) {
  if (resultat != nullptr) *resultat = nullptr;
  TPossede<TOrdreModifierBitmapLogo> o = CreerPossede<TOrdreModifierBitmapLogo>(contexte, octets);
  return TResultatParCode::Succes(o->Executer(), resultat);
}

// Answers a copy, so changing it does not change the base. No context and no current base of this
// type look the same as a base without logo.
std::vector<std::uint8_t> LogoCourant(TContexteApplication* contexte) {
  auto* base = contexte != nullptr ? dynamic_cast<TNetBaseZoK*>(contexte->BaseCourante()) : nullptr;
  return base != nullptr ? base->Infos().Logo : std::vector<std::uint8_t>{};
}

void InitialiserLogo() {
  EnregistrerClasse(TCustomOrdreModifierParametreTStream::ClasseStatique());
  EnregistrerClasse(TOrdreModifierBitmapLogo::ClasseStatique());
}

}  // namespace brevanor
