// The calculation interfaces a run polls, and the search levels of the strategies.
#include <gtest/gtest.h>

#include <string>

#include "engine/search/EtatCalcul.h"
#include "engine/search/InterfacesCalcul.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

namespace {
struct THorlogeNiveauxFixe : IHorlogeCalcul {
  double Jour = 46000.1;  // no exact binary value: the age is counted in seconds
  double Maintenant() const override { return Jour; }
};

constexpr double niveauxSeconde = 1.0 / 86400;

// A calculation window: it follows the automatic placement and takes its passes, but offers
// no optimisation progress.
class TFenetreCalculEssai : public TObjetInterfacable, public ISuiviCalculPlacement, public IProgressionPlacement {
  BV_CLASSE(TFenetreCalculEssai)

 public:
  TFenetreCalculEssai() : TObjetInterfacable(nullptr, false) {}
  bool EstInterrompu() override { return Interruption; }
  void MontrerCoursPlace(std::uint32_t, std::int32_t) override {}
  void ChangerPhase(std::uint8_t phase, bool active) override { Journal += (active ? "+" : "-") + std::to_string(phase); }
  void ActualiserAvancement() override { Journal += "A"; }
  void AfficherReste(std::uint32_t) override {}
  void AvancerJauge(std::int32_t) override {}
  void SignalerTentative(std::uint32_t, std::uint32_t) override {}
  void SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) override {}
  void SignalerCoursTraite() override {}

  bool Interruption = false;
  std::string Journal;
};
}  // namespace
BV_DEFINIR_CLASSE(TFenetreCalculEssai, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement, IInterruptible)

TEST(InterfacesCalcul, SansFenetreEtParGUID) {
  EXPECT_FALSE(EstInterrompu(nullptr));
  SignalerAvancement(nullptr);
  SignalerPhase(nullptr, 2, true);

  TPossede<TFenetreCalculEssai> fenetre(Creer<TFenetreCalculEssai>());
  TRef<ISuiviCalculPlacement> suivi = Supports<ISuiviCalculPlacement>(fenetre.get());
  ASSERT_TRUE(suivi);
  SignalerPhase(suivi.Get(), 3, true);
  SignalerAvancement(suivi.Get());
  SignalerPhase(suivi.Get(), 3, false);
  EXPECT_EQ(fenetre->Journal, "+3A-3");
  // The interruption asked of the wider interface and of the narrower one found by GUID.
  fenetre->Interruption = true;
  EXPECT_TRUE(EstInterrompu(suivi.Get()));
  TRef<IInterruptible> interruptible = Supports<IInterruptible>(suivi.Get());
  ASSERT_TRUE(interruptible);
  EXPECT_TRUE(EstInterrompu(interruptible.Get()));
  EXPECT_TRUE(Supports<IProgressionPlacement>(suivi.Get()));
  // A service the window does not offer is absent, not an error.
  EXPECT_FALSE(Supports<IProgressionOptimiseur>(suivi.Get()));
  EXPECT_FALSE(Supports<IAmeliorationOptim>(fenetre.get()));
}

TEST(NiveauxDeResolution, ChoixDUneStrategieSelonSonNiveauEtSonAge) {
  // Each row: the strategy raised some times in a run, chosen again some days later.
  struct Cas {
    std::uint8_t Strategie;
    std::uint32_t Montees;
    double Jours;
    bool Abaisser;
    std::uint32_t Reponse, Niveau;
  };
  const Cas cas[] = {
      {6, 2, 0, false, 0, 2},                    // strategy 6 keeps nothing: back to its base
      {2, 2, 3, false, 2, 4},                    // within 7 days: the raised level and its count
      {2, 2, 3, true, 2, 3},                     // lowered by one after the answer was taken
      {2, 1, 7, false, 0, 2},                    // exactly 7 days: reset
      {2, 1, 7 - niveauxSeconde, false, 1, 3},   // one second less: kept
      {3, 1, 1, false, 1, 3},                    // the failed-course solver keeps its level
      {14, 1, 6, false, 1, 2},                   // the study-hall minimiser (base 1)
      {4, 1, 1, false, 0, 2},                    // the one-teacher optimiser keeps nothing
      {1, 0, 1, true, 0, 1},                     // at its base: nothing kept, then lowered
      {10, 0, 0, true, 0, 0},                    // level 0 stays 0 when lowered
      {10, 3, 0, false, 0, 0},                   // and strategy 10 keeps nothing
  };
  for (const Cas& c : cas) {
    THorlogeNiveauxFixe horloge;
    TNiveauDeResolutionOptimisation niveaux(horloge);
    EXPECT_EQ(niveaux.ChoisirStrategie(c.Strategie, false), 0u);
    EXPECT_EQ(niveaux.NiveauCourant(), NiveauxDeBase[c.Strategie]);  // a first run starts at the base
    for (std::uint32_t i = 0; i < c.Montees; ++i) niveaux.MonterNiveau();
    niveaux.Terminer();
    horloge.Jour += c.Jours;
    const std::string ligne = std::to_string(c.Strategie) + " after " + std::to_string(c.Jours) + " days";
    EXPECT_EQ(niveaux.ChoisirStrategie(c.Strategie, c.Abaisser), c.Reponse) << ligne;
    EXPECT_EQ(niveaux.NiveauCourant(), c.Niveau) << ligne;
    EXPECT_EQ(niveaux.Strategie(), c.Strategie) << ligne;
  }
}

TEST(NiveauxDeResolution, UsageConfirmeEtRemiseABase) {
  THorlogeNiveauxFixe horloge;
  TNiveauDeResolutionOptimisation niveaux(horloge);
  // Every level starts at 0, below its base: nothing is kept.
  EXPECT_EQ(niveaux.Niveau(7), 0u);
  EXPECT_EQ(niveaux.NiveauxAuDessusDeBase(7), 0u);
  (void)niveaux.ChoisirStrategie(2, false);  // at its base: nothing above it
  niveaux.MonterNiveau();
  EXPECT_EQ(niveaux.DernierUsage(2), horloge.Jour);
  EXPECT_TRUE(niveaux.NiveauConserve(2));
  // A kept level is confirmed at each choice, so that its seven days start again.
  horloge.Jour += 5;
  EXPECT_EQ(niveaux.ChoisirStrategie(2, false), 1u);
  EXPECT_EQ(niveaux.DernierUsage(2), horloge.Jour);
  horloge.Jour += 5;
  EXPECT_TRUE(niveaux.NiveauConserve(2));
  // A window starting afresh, and the automatic placement at its start.
  niveaux.Reinitialiser(2);
  EXPECT_FALSE(niveaux.NiveauConserve(2));
  EXPECT_EQ(niveaux.DernierUsage(2), 0.0);
  (void)niveaux.ChoisirStrategie(3, false);
  niveaux.MonterNiveau();
  niveaux.Terminer();
  EXPECT_EQ(niveaux.Strategie(), 0u);
  niveaux.ReinitialiserTout();
  for (std::uint8_t s = 0; s < NombreStrategies; ++s) EXPECT_EQ(niveaux.Niveau(s), NiveauxDeBase[s]) << int{s};
  // A strategy outside the table changes nothing.
  EXPECT_EQ(niveaux.ChoisirStrategie(15, true), 0u);
  EXPECT_EQ(niveaux.Strategie(), 0u);
}

TEST(EtatCalcul, UnParBaseSurLHorlogeDuContexte) {
  TContexteApplication contexte;
  double maintenant = 46100.5;
  contexte.DefinirHorloge([&] { return maintenant; });
  EXPECT_EQ(EtatCalculExistant(contexte, 1), nullptr);
  TEtatCalcul& etat = EtatCalcul(contexte, 1);
  EXPECT_EQ(&EtatCalcul(contexte, 1), &etat);
  EXPECT_EQ(EtatCalculExistant(contexte, 1), &etat);
  EXPECT_NE(&EtatCalcul(contexte, 2), &etat);
  // The levels read the context's clock until another is given.
  (void)etat.NiveauxDeResolution().ChoisirStrategie(1, false);
  etat.NiveauxDeResolution().MonterNiveau();
  EXPECT_EQ(etat.NiveauxDeResolution().DernierUsage(1), 46100.5);
  auto fixe = std::make_unique<THorlogeNiveauxFixe>();
  fixe->Jour = 46100.5 + 8;
  etat.DefinirHorloge(std::move(fixe));
  EXPECT_FALSE(etat.NiveauxDeResolution().NiveauConserve(1));
  // The other base's levels are its own.
  EXPECT_EQ(EtatCalcul(contexte, 2).NiveauxDeResolution().Niveau(1), 0u);
}
