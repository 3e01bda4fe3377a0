// Version texts (the "Version executable" setting, the XML configuration's attribute): a
// version read is written in its numeric form, which reads back to the same record.
#include <cstdlib>
#include <cstring>

#include "Fuzz.h"
#include "app/application/VersionProgramme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  TVersionLogiciel v = TVersionLogiciel::Nouvelle("X", e.Choix, 1, 2, 3);
  LireVersion(e.Reste, v);
  TVersionLogiciel relue;
  LireVersion(TexteVersionNumerique(v), relue);
  if (std::memcmp(&v, &relue, sizeof v) != 0) std::abort();
  (void)VersionEnTexte(v, e.Choix % 6, e.Reste);
  (void)TexteVersionDe(v, (e.Choix & 1) != 0, (e.Choix & 2) != 0, e.Choix % 6);
  return 0;
}
