#pragma once
// Scripted strategies and search for the tests of the driver, the optimiser and the level
// loops, over the placement base of two days of ten steps: a strategy run places its course at
// the first place the facade accepts (when the script lets it) or marks it failed with reason
// 9; the search answers each attempt from a script and records the settings it ran with.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/OutilsPlacement.h"
#include "engine/placement/StatistiquesRessources.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "engine/search/StrategiesPlacement.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor::test {

// One attempt of the scripted search, with the settings it ran with.
struct TEssaiRecherche {
  std::uint32_t Cours = 0;
  std::uint8_t Options = 0;
  std::uint32_t Profondeur = 0;
};

class TRechercheScriptee : public IRechercheStrategie {
 public:
  std::uint8_t Options() const override { return OptionsRecherche; }
  void DefinirOptions(std::uint8_t options) override { OptionsRecherche = options; }
  std::uint32_t ProfondeurMax() const override { return Profondeur; }
  void DefinirProfondeurMax(std::uint32_t profondeur) override { Profondeur = profondeur; }
  bool BudgetEpuise() const override { return Epuise; }
  void DefinirBudgetEpuise(bool epuise) override { Epuise = epuise; }
  void ViderCoursFiges() override { Figes.clear(); }
  void AjouterCoursFige(std::uint32_t cours) override { Figes.push_back(cours); }
  const std::vector<std::uint32_t>& CoursDeplaces() const override { return Deplaces; }
  void DefinirAcceptation(IAmeliorationOptim* acceptation) override { Acceptation = acceptation; }
  void DefinirProgression(IProgressionOptimiseur*) override {}
  void DefinirLimiterALaPeriode(bool) override {}
  bool DeposerEtPlacer(std::uint32_t cours, TMotSemaines) override { return Essayer(cours); }
  bool PlacerEtAmenager(std::uint32_t cours, TMotSemaines, std::uint8_t, std::uint32_t) override {
    return Essayer(cours);
  }

  // Answers an attempt (none: every attempt fails); it may set the budget flag.
  std::function<bool(TRechercheScriptee&, std::uint32_t cours)> Script;
  std::vector<TEssaiRecherche>* Journal = nullptr;  // not owned
  std::uint8_t OptionsRecherche = 0;
  std::uint32_t Profondeur = 0;
  bool Epuise = false;
  std::vector<std::uint32_t> Figes, Deplaces;
  IAmeliorationOptim* Acceptation = nullptr;

 private:
  bool Essayer(std::uint32_t cours) {
    if (Journal != nullptr) Journal->push_back({cours, OptionsRecherche, Profondeur});
    const bool reussi = Script && Script(*this, cours);
    if (reussi && Acceptation != nullptr) return Acceptation->EstAmelioration({cours});
    return reussi;
  }
};

// A strategy call as the fake saw it.
struct TAppelStrategie {
  std::uint8_t Strategie = 0;
  std::uint32_t Cours = 0;
};

class TStrategiesScriptees : public IStrategiesPlacement {
 public:
  TStrategiesScriptees(TContexteApplication& contexte, TNetBase* base) : Contexte(contexte), Base(base) {}

  std::unique_ptr<IRechercheStrategie> CreerRecherche(IInterruptible*, TMotSemaines, std::uint8_t strategie) override {
    auto recherche = std::make_unique<TRechercheScriptee>();
    recherche->Script = ScriptRecherche;
    recherche->Journal = &Essais;
    StrategiesRecherche.push_back(strategie);
    return recherche;
  }
  bool PlacerCoursSelonStrategie(std::uint8_t strategie, std::uint8_t, IProgressionPlacement*, std::uint32_t,
                                 std::uint32_t cours, std::vector<std::uint32_t>& deplaces, TypeDiagnostics,
                                 TMotSemaines semaines) override {
    Appels.push_back({strategie, cours});
    if (Lever) throw std::runtime_error("facade en panne");
    TEmploiDuTemps& facade = *TEmploiDuTemps::Instance(Contexte, 0);
    if (!Refuser || !Refuser(strategie, cours)) {
      // The first place taken without taking any other course off.
      const std::uint32_t places = NombrePlaces();
      for (std::uint32_t p = 0; p < TCours::NonPlace(Base); ++p)
        if (EssayerDansTransaction(Base, [&] {
              return !TEmploiDuTemps::EstRefuse(PlacerCours(facade, cours, p, PS_SemaineAB, DomaineDe(semaines), 0, 0)) &&
                     NombrePlaces() == places + 1;
            })) {
          ReunirCours(deplaces, {cours});
          return true;
        }
    }
    (void)EchecUnCours(facade, cours, 9);
    return false;
  }
  void ReinitialiserRaisonsEchec(std::uint32_t) override {}
  bool ChercherSolutionsPasAPas(std::uint32_t, TMotSemaines, std::int32_t, TypeSolutionsPasAPas&,
                                const std::vector<std::uint32_t>&, const std::vector<std::uint32_t>&) override {
    return false;
  }
  bool DeplacerVersPlaceLibre(std::uint32_t cours, TMotSemaines) override {
    Deplacements.push_back(cours);
    return Deplacer && Deplacer(cours);
  }
  bool PlacerEtAmenagerCours(std::uint32_t, std::uint8_t, TMotSemaines, IProgressionOptimiseur*) override {
    return false;
  }
  bool MinimiserPermanences(IMinimiseurPermanences&, bool) override { return true; }
  void ListerCoursEnEchec(std::vector<std::uint32_t>& liste) override {
    liste.clear();
    ParcourirCoursIndex0(Base, [&](std::uint32_t n, const TypeCours& c) {
      if (CoursEligible(c) && c.Etat == EC_EnEchec) liste.push_back(n);
    });
  }
  void ListerCoursEnEchecLies(std::vector<std::uint32_t>& liste) override { liste.clear(); }

  // Refuses the course with this strategy (none: every course is placed where it fits).
  std::function<bool(std::uint8_t strategie, std::uint32_t cours)> Refuser;
  std::function<bool(TRechercheScriptee&, std::uint32_t cours)> ScriptRecherche;
  // Moves the course to a free place (none: no course moves); true when it moved.
  std::function<bool(std::uint32_t cours)> Deplacer;
  bool Lever = false;
  std::vector<TAppelStrategie> Appels;
  std::vector<std::uint32_t> Deplacements;
  std::vector<TEssaiRecherche> Essais;
  std::vector<std::uint8_t> StrategiesRecherche;

 private:
  std::uint32_t NombrePlaces() {
    std::uint32_t n = 0;
    ParcourirCoursIndex0(Base, [&](std::uint32_t, const TypeCours& c) { n += c.Etat >= EC_Impose && c.Etat <= EC_Pose; });
    return n;
  }

  TContexteApplication& Contexte;
  TNetBase* Base;
};

// The placement base with the scripted strategies installed and courses of the calculation:
// normal, in the extraction and the calculation period.
class CalculEssai : public PlacementEssai {
 protected:
  void SetUp() override {
    PlacementEssai::SetUp();
    strategies = std::make_shared<TStrategiesScriptees>(contexte, base);
    InstallerStrategiesPlacement(contexte, 0, strategies);
  }
  void TearDown() override {
    InstallerStrategiesPlacement(contexte, 0, nullptr);
    PlacementEssai::TearDown();
  }
  std::uint32_t CoursCalcul(std::uint32_t duree, std::initializer_list<TGenreRessourceEtNumero> ressources) {
    const std::uint32_t c = Cours(duree, ressources);
    TypeCours a = Lire(c);
    a.EstExtrait = 1;
    a.DansDomaine = 1;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  }
  // Every course record, in number order, as the bytes of its record, its time of last change
  // left out (the clock's, not a decision of the run: two runs a tick apart write two times).
  std::string Empreinte() {
    std::string octets;
    ParcourirCoursIndex0(base, [&](std::uint32_t, const TypeCours& c) {
      TypeCours sansHeure;
      std::memcpy(&sansHeure, &c, sizeof c);  // every byte, as the record holds it
      sansHeure.DerniereModif = 0;
      octets.append(reinterpret_cast<const char*>(&sansHeure), sizeof sansHeure);
    });
    return octets;
  }

  std::shared_ptr<TStrategiesScriptees> strategies;
};

// The displays a run calls, noting each call: the hooks of the engine context and the
// statistics display of the base's calculation state (a teachers' display showing them). The
// displays' refresh mode starts at 3.
class TJournalAffichagesEssai : public IAffichageStatistiques {
 public:
  void Brancher(TContexteMoteur& moteur, TEtatCalcul& etat) {
    moteur.ViderSelectionGenre = [this](std::uint8_t genre) { Appels.push_back("selection " + std::to_string(genre)); };
    moteur.LireModeRafraichissementStatistiques = [this] {
      Appels.push_back("lire mode");
      return Mode;
    };
    moteur.DefinirModeRafraichissementStatistiques = [this](std::uint8_t mode) {
      Appels.push_back("mode " + std::to_string(mode));
      Mode = mode;
    };
    moteur.ActualiserAffichages = [this] { Appels.push_back("affichages"); };
    moteur.SuspendreAffichagesCours = [this](bool suspendre) { Appels.push_back(suspendre ? "suspendre" : "liberer"); };
    moteur.TrierListeCours = [this](std::uint8_t mode) { Appels.push_back("trier " + std::to_string(mode)); };
    etat.Affichage = this;
  }
  static void Debrancher(TContexteMoteur& moteur, TEtatCalcul& etat) {
    moteur.ViderSelectionGenre = nullptr;
    moteur.LireModeRafraichissementStatistiques = nullptr;
    moteur.DefinirModeRafraichissementStatistiques = nullptr;
    moteur.ActualiserAffichages = nullptr;
    moteur.SuspendreAffichagesCours = nullptr;
    moteur.TrierListeCours = nullptr;
    etat.Affichage = nullptr;
  }
  std::int32_t GenreAffichageCourant() override { return 0; }
  bool AfficheStatistiques() override { return true; }
  void ActualiserAffichageCourant() override { Appels.push_back("statistiques"); }

  std::uint8_t Mode = 3;
  std::vector<std::string> Appels;
};

}  // namespace brevanor::test
