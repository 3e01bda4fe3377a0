// Fuzz target: outside bytes read as the settings record of a base file ("PARAM"), with the
// layout of the version given by the first four bytes (major, minor, release, build). A record
// read whole is written again in this program's layout and reads back.
#include <cstdlib>
#include <vector>

#include "Fuzz.h"
#include "netbase/InfosBase.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  if (taille < 4) return 0;
  const TVersionLogiciel version = TVersionLogiciel::Nouvelle("ZOK", donnees[0], donnees[1], donnees[2], donnees[3]);
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees + 4, donnees + taille));
  TypeInfosBase infos;
  bool lu = false;
  try {
    lu = LireInfosBase(&flux, static_cast<std::uint32_t>(taille - 4), infos, version);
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
