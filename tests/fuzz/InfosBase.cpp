// Fuzz target: outside bytes read as the settings record of a base file ("PARAM"), with the
// layout of the version given by the first four bytes (major, minor, release, build). The
// fifth byte chooses the record: 0, the bytes that follow; otherwise a record of that version
// built field by field (its school, tests/common/ParamAncien.h), overwritten from the offset of
// the next three bytes by the bytes after them (and cut after them when the byte is 2), so that
// inputs of a few bytes reach every field. A record read whole is written again in this
// program's layout and reads back.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../common/ParamAncien.h"
#include "Fuzz.h"
#include "netbase/InfosBase.h"
#include "platform/Flux.h"

namespace {

std::vector<std::uint8_t> infosBaseEnregistrement(const std::uint8_t* donnees, std::size_t taille) {
  if (donnees[4] == 0 || taille < 8) return std::vector<std::uint8_t>(donnees + 5, donnees + taille);
  brevanor::test::TParamAncien modele;
  modele.Majeure = donnees[0], modele.Mineure = donnees[1], modele.Release = donnees[2];
  std::vector<std::uint8_t> o = modele.Octets();
  const std::size_t position = std::min<std::size_t>(donnees[5] | (donnees[6] << 8) | (donnees[7] << 16), o.size());
  const std::size_t n = taille - 8;
  if (o.size() < position + n) o.resize(position + n);
  std::copy(donnees + 8, donnees + taille, o.begin() + static_cast<std::ptrdiff_t>(position));
  if (donnees[4] == 2) o.resize(position + n);
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  if (taille < 5) return 0;
  const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", donnees[0], donnees[1], donnees[2], donnees[3]);
  const std::vector<std::uint8_t> enregistrement = infosBaseEnregistrement(donnees, taille);
  platform::TFluxMemoire flux(enregistrement);
  TypeInfosBase infos;
  bool lu = false;
  try {
    lu = LireInfosBase(&flux, static_cast<std::uint32_t>(enregistrement.size()), infos, version);
  } catch (const EExceptionAbandonLecture& e) {
    if (e.GetRaison() != 3) std::abort();  // only a newer program's record is abandoned
    return 0;
  }
  if (lu) {
    platform::TFluxMemoire ecrit;
    if (!EcrireInfosBase(&ecrit, infos)) std::abort();
    platform::TFluxMemoire relu(ecrit.Octets());
    TypeInfosBase encore;
    if (!LireInfosBase(&relu, static_cast<std::uint32_t>(ecrit.Octets().size()), encore)) std::abort();
  }
  fuzz::Ramasser();
  return 0;
}
