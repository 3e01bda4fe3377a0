// Fuzz target: a multi-calculation result file read from outside bytes; a file read holds no
// more records than its bytes can, and written back it reads back the same.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/search/FichierResultats.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(donnees, donnees + taille));
  TFichierResultats lu;
  if (LireFichierResultats(flux, lu) != TLectureResultats::Lu) return 0;
  if (static_cast<std::int64_t>(taille) < TailleDebutResultats + TailleEnregistrementResultat * static_cast<std::int64_t>(lu.Resultats.size()))
    __builtin_trap();
  if (lu.Entete.NomBaseAnsi.size() > LongueurMaxNomBaseResultats) __builtin_trap();
  std::vector<const TResultatCalcul*> resultats;
  for (const TResultatCalcul& r : lu.Resultats) resultats.push_back(&r);
  platform::TFluxMemoire copie(OctetsFichierResultats(lu.Entete, resultats));
  TFichierResultats relu;
  if (LireFichierResultats(copie, relu) != TLectureResultats::Lu) __builtin_trap();
  if (!(relu.Entete == lu.Entete) || relu.Resultats != lu.Resultats) __builtin_trap();
  return 0;
}
