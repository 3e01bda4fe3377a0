#pragma once
// What the tests of the week set-up, the label entry and the broadcasts share: a product base
// made by the model's order helpers (current base 0 of its context), a kit context, a
// grid-module context over that base with fake neighbours (preferences, displays, shell,
// councils), the grid parameters installed for the base when a test changes them, and the
// hour labels and sequence names written by the settings record's own routines.
#include <QApplication>
#include <functional>
#include <map>
#include <tuple>

#include "model/OutilsOrdres.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"

namespace brevanor::test {

struct TPreferencesSemaineEssai : IPreferencesGrilles {
  bool Sequences = false, Decale = false, Sites = false;
  bool TravailEnSequences() override { return Sequences; }
  bool ApresMidiDecale() override { return Decale; }
  bool SitesGeres() override { return Sites; }
};

struct TShellSemaineEssai : IShellGrilles {
  int Modifications = 0;
  void SignalerModification() override { ++Modifications; }
};

struct TConseilsSemaineEssai : IConseilsGrilles {
  std::map<std::tuple<std::string, int, std::uint8_t>, int> Horaires;
  int Modifications = 0;
  bool HoraireSession(const std::string& s, int p, std::uint8_t b, int& minutes) override {
    auto it = Horaires.find({s, p, b});
    if (it == Horaires.end()) return false;
    minutes = it->second;
    return true;
  }
  void ModifierHoraireSession(const std::string& s, int p, std::uint8_t b, int minutes) override {
    ++Modifications;
    Horaires[{s, p, b}] = minutes;
  }
};

// The open displays: the planning window open or not, and the grids of each window.
struct TAffichagesSemaineEssai : IAffichagesGrilles {
  bool Planning = false;
  bool PlanningOuvert() override { return Planning; }
};

// The grid parameters of the base with the changes of a test.
struct TParametresGrilleSemaineEssai : IParametresGrille {
  TGrilleSemaine Valeur;
  TGrilleSemaine Grille() override { return Valeur; }
};

class GrilleSemaineTest : public BaseOrdres {
 protected:
  void SetUp() override {
    BaseOrdres::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Base = base;
    Grilles->Preferences = &Preferences;
    Grilles->Shell = &Shell;
    Grilles->Conseils = &Conseils;
    Grilles->Affichages = &Affichages;
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    Grilles.reset();
    Kit.reset();
    BaseOrdres::TearDown();
  }
  // Installs the base's grid, changed by the test.
  void ChangerGrille(const std::function<void(TGrilleSemaine&)>& changer) {
    Parametres.Valeur = GrilleDesInfos(base->Infos());
    changer(Parametres.Valeur);
    ServicesParametres(contexte, 0).Grille = &Parametres;
  }
  // Every place of the day starts at 8h00 + place x 30 minutes and ends 30 minutes later,
  // both shown on the screen.
  void DefinirHoraires() {
    TypeInfosBase& infos = base->Infos();
    for (std::uint32_t place = 0; place < infos.PasParJour; ++place)
      for (std::uint32_t bord = 0; bord < 2; ++bord) {
        DefinirHeureLibelleHoraire(infos, bord, place, (8 * 60 + 30.0 * (place + bord)) / 1440.0);
        DefinirAffichageLibelleHoraire(infos, bord, place, 0, true);
      }
  }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TContexteGrilles> Grilles;
  TPreferencesSemaineEssai Preferences;
  TShellSemaineEssai Shell;
  TConseilsSemaineEssai Conseils;
  TAffichagesSemaineEssai Affichages;
  TParametresGrilleSemaineEssai Parametres;
};

}  // namespace brevanor::test
