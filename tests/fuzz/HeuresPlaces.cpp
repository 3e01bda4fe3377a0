// Place-time texts, as an older settings record gives them (one text a line, cut to the
// entry's width): each time read from its text by the reading step, then its text written
// from the time; the time is a time of day and the text its "hh:nn".
#include <cstdlib>
#include <string>

#include "Fuzz.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/InfosBase.h"
#include "platform/Texte.h"
#include "ui/kit/models/Temps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  const char separateur = SeparateurHeure;
  SeparateurHeure = (e.Choix & 1) != 0 ? ':' : 'h';
  TypeInfosBase infos;
  infos.PasParJour = static_cast<std::uint16_t>(e.Choix >> 1);
  std::string_view reste = e.Reste;
  for (std::uint32_t bord = 0; bord < 2; ++bord)
    while (!reste.empty() && infos.LibellesHoraires[bord].size() <= infos.PasParJour) {
      const std::size_t fin = reste.find('\n');
      infos.LibellesHoraires[bord].push_back({platform::PremiersCaracteres(reste.substr(0, fin), 6), 0.0, {}});
      reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
    }
  EtapesLectureInfosBase().HeuresDepuisTextes(nullptr, infos);
  for (const auto& table : infos.LibellesHoraires) {
    if (table.size() != std::size_t{infos.PasParJour} + 1) std::abort();
    for (const auto& entree : table)
      if (entree.Heure < 0 || entree.Heure >= 1 || entree.Libelle != FormaterHeure(entree.Heure)) std::abort();
  }
  SeparateurHeure = separateur;
  return 0;
}
