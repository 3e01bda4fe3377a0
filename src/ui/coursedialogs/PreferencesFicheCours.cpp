// The course sheet configuration's slot in the display preferences.
#include <algorithm>
#include <memory>
#include <vector>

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

// The slots alive, the last made in use, and the entry the first one took. The block is
// registered once and reads its slot when it runs, so that slots may end in any order.
struct TCreneauxVivants {
  std::vector<TCreneauPreferencesFicheCours*> Pile;
  std::unique_ptr<TBlocPreferences> Remplace;
};

TCreneauxVivants& creneauxVivants() {
  static TCreneauxVivants v;
  return v;
}

TCreneauPreferencesFicheCours& creneauCourant() { return *creneauxVivants().Pile.back(); }

}  // namespace

TCreneauPreferencesFicheCours::TCreneauPreferencesFicheCours(TConfigFicheCours& config, bool& ficheActive)
    : Config(config), FicheActive(ficheActive) {
  static_assert(std::tuple_size_v<TBlocFiche> >= TailleConfigFicheCours + 1);
  TCreneauxVivants& vivants = creneauxVivants();
  if (vivants.Pile.empty()) {
    const auto& blocs = BlocsPreferences();
    const auto ancien =
        std::find_if(blocs.begin(), blocs.end(), [](const TBlocPreferences& b) { return b.Nom == NomBloc; });
    if (ancien == blocs.end()) return;
    vivants.Remplace = std::make_unique<TBlocPreferences>(*ancien);
    TBlocPreferences bloc = *ancien;
    bloc.Defaut = [](TP& p) {
      TCreneauPreferencesFicheCours& c = creneauCourant();
      InitialiserConfigFicheCours(c.Config);
      c.FicheActive = true;
      p.AffichageFicheCours.fill(0);
      preferencesPoserConfig(p.AffichageFicheCours, c.Config, c.FicheActive);
    };
    bloc.Ecrire = [](TEcrivainPreferences& e, const TP& p) {
      const TCreneauPreferencesFicheCours& c = creneauCourant();
      TBlocFiche octets = p.AffichageFicheCours;
      preferencesPoserConfig(octets, c.Config, c.FicheActive);
      e.Ecrire(octets);
      return true;
    };
    bloc.Lire = [](TLecteurPreferences& l, TP& p) {
      TCreneauPreferencesFicheCours& c = creneauCourant();
      if (!l.Lire(p.AffichageFicheCours)) return false;
      if (!preferencesPorteConfig(p.AffichageFicheCours)) {
        preferencesPoserConfig(p.AffichageFicheCours, c.Config, c.FicheActive);
        return true;
      }
      if (const auto lu = LireConfigFicheCours(std::span(p.AffichageFicheCours).first(TailleConfigFicheCours + 1))) {
        c.Config = lu->Config;
        c.FicheActive = lu->FicheActive;
      }
      return true;
    };
    (void)EnregistrerBlocPreferences(std::move(bloc));
  }
  vivants.Pile.push_back(this);
  Inscrit = true;
}

TCreneauPreferencesFicheCours::~TCreneauPreferencesFicheCours() {
  if (!Inscrit) return;
  TCreneauxVivants& vivants = creneauxVivants();
  vivants.Pile.erase(std::remove(vivants.Pile.begin(), vivants.Pile.end(), this), vivants.Pile.end());
  if (vivants.Pile.empty() && vivants.Remplace) {
    (void)EnregistrerBlocPreferences(std::move(*vivants.Remplace));
    vivants.Remplace.reset();
  }
}

}  // namespace brevanor
