// The holiday calendar file "vacances.xml": the first byte chooses the zone and the school
// year, the rest is the document read. The reader answers a bad file with its own error;
// what it answers holds clipped holidays in document order.
#include <cstdint>
#include <string_view>

#include "Fuzz.h"
#include "model/reference/year/VacancesAcademie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree entree(donnees, taille);
  const std::uint8_t zone = entree.Choix % 14;
  const std::int32_t annee = 2005 + entree.Choix / 14;
  try {
    const brevanor::TypeTableauVacancesScolaires h =
        brevanor::LireVacancesScolairesTexte(entree.Reste, "vacances.xml", annee, zone);
    if (h.size() == 1 || h.size() == 2 || h.size() > brevanor::MaxVacancesFichierVacances) __builtin_trap();
  } catch (const brevanor::EErreurVacances&) {
  }
  return 0;
}
