// The course sheet configuration's slot in the display preferences.
#include <algorithm>

#include "app/application/PreferencesUtilisateur.h"
#include "ui/coursedialogs/models/ConfigFicheCours.h"

namespace brevanor {

namespace {

using TP = TPreferencesUtilisateur;
using TBlocFiche = decltype(TP::AffichageFicheCours);

// The configuration's bytes at the block's start, the rest of the block left as it is.
void preferencesPoserConfig(TBlocFiche& bloc, const TConfigFicheCours& config, bool active) {
  const auto octets = OctetsConfigFicheCours(config, active);
  std::copy(octets.begin(), octets.end(), bloc.begin());
}

// Whether the block carries a configuration: a stored value is never 0 (its bytes 12 to 15).
bool preferencesPorteConfig(const TBlocFiche& bloc) {
  return std::any_of(bloc.begin() + 12, bloc.begin() + TailleConfigFicheCours, [](std::uint8_t o) { return o != 0; });
}

}  // namespace

TCreneauPreferencesFicheCours::TCreneauPreferencesFicheCours(TConfigFicheCours& config, bool& ficheActive) {
  static_assert(std::tuple_size_v<TBlocFiche> >= TailleConfigFicheCours + 1);
  const auto& blocs = BlocsPreferences();
  const auto ancien = std::find_if(blocs.begin(), blocs.end(), [](const TBlocPreferences& b) { return b.Nom == NomBloc; });
  if (ancien == blocs.end()) return;
  Remplace = std::make_unique<TBlocPreferences>(*ancien);
  TBlocPreferences bloc = *ancien;
  bloc.Defaut = [&config, &ficheActive](TP& p) {
    InitialiserConfigFicheCours(config);
    ficheActive = true;
    p.AffichageFicheCours.fill(0);
    preferencesPoserConfig(p.AffichageFicheCours, config, ficheActive);
  };
  bloc.Ecrire = [&config, &ficheActive](TEcrivainPreferences& e, const TP& p) {
    TBlocFiche octets = p.AffichageFicheCours;
    preferencesPoserConfig(octets, config, ficheActive);
    e.Ecrire(octets);
    return true;
  };
  bloc.Lire = [&config, &ficheActive](TLecteurPreferences& l, TP& p) {
    if (!l.Lire(p.AffichageFicheCours)) return false;
    if (!preferencesPorteConfig(p.AffichageFicheCours)) {
      preferencesPoserConfig(p.AffichageFicheCours, config, ficheActive);
      return true;
    }
    if (const auto lu = LireConfigFicheCours(std::span(p.AffichageFicheCours).first(TailleConfigFicheCours + 1))) {
      config = lu->Config;
      ficheActive = lu->FicheActive;
    }
    return true;
  };
  (void)EnregistrerBlocPreferences(std::move(bloc));
}

TCreneauPreferencesFicheCours::~TCreneauPreferencesFicheCours() {
  if (Remplace) (void)EnregistrerBlocPreferences(std::move(*Remplace));
}

}  // namespace brevanor
