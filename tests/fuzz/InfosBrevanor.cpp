// The distributor's contact record: any file is read or refused whole, within its bounds; a
// refused file leaves the record empty, and a sound one reads the same for each code.
#include <cstdlib>

#include "Fuzz.h"
#include "app/application/InfosBrevanor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  const int code = static_cast<int>(e.Choix % 10) - 1;
  TypeInfosBrevanor infos;
  std::string erreur;
  const bool lu = LireInfosBrevanor(e.Reste, code, infos, erreur);
  if (lu != erreur.empty()) std::abort();
  if (!lu && !(infos == TypeInfosBrevanor{})) std::abort();
  TypeInfosBrevanor encore;
  if (LireInfosBrevanor(e.Reste, code, encore, erreur) != lu || !(encore == infos)) std::abort();
  if (AdresseCommandeSMS(infos) != infos.PageTelechargement + infos.SuffixeCommandeSMS) std::abort();
  return 0;
}
