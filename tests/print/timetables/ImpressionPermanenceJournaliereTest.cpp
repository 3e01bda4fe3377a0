// The daily study-hall print dialog's rules without a window, over a faked display model on a
// school built through the orders: the refusal without a display, the day boxes, the enabling
// rules, the saved options read back bounded, and the run's forced options put back after it,
// also when it raises.
#include "print/timetables/models/ImpressionPermanenceJournaliere.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FauxPermanenceJournaliere.h"
#include "OutilsBlocsEssai.h"
#include "print/framework/CiblesRapport.h"
#include "print/timetables/RessourcesGrille.h"
#include "kernel/Traduire.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

class ImpressionPermanenceJournaliere : public essai::TEcoleBlocsEssai {
 protected:
  std::unique_ptr<TModeleImpressionPermanenceJournaliere> Modele(const IAffichagePermanenceJournaliere* a) {
    rapport = CreerPossede<TRapportGrilleZOK>(impression);
    rapport->TaillePapierX = 2100, rapport->TaillePapierY = 2970;
    auto m = std::make_unique<TModeleImpressionPermanenceJournaliere>(*rapport, cibles, base, a, TJeuxCouleurs{},
                                                                      ReglagesGrilleEcole(contexte));
    m->Preparer();
    m->AppliquerAffichage();
    return m;
  }
  essai::TAffichagePermanenceJournaliereEssai affichage;
  TContexteImpression impression;
  TListeCibleRapport cibles;
  TPossede<TRapport> rapport;
};

TEST_F(ImpressionPermanenceJournaliere, RefusedWithoutTheDisplayAndTheDisplaysWeekPrinted) {
  EXPECT_EQ(Modele(nullptr)->TexteRefus(), TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  affichage.SemaineAffichee = 9;
  auto m = Modele(&affichage);
  EXPECT_TRUE(m->TexteRefus().empty());
  EXPECT_EQ(m->Options().Semaines, TypeDomaineHebdomadaire::Intervalle(9, 9));
  EXPECT_EQ(m->Options().NbTranchesParGrille, 12);
  EXPECT_EQ(m->Options().CouleurCours, impCouleurFondUni);
}

TEST_F(ImpressionPermanenceJournaliere, UncheckingEveryDayChecksTheFirstOpenDayAgain) {
  auto m = Modele(&affichage);
  // Monday to Friday open: Saturday's box stays disabled.
  EXPECT_FALSE(m->JoursActifs[5]);
  m->CocherJour(5, true);
  EXPECT_FALSE(m->JoursCoches[5]);
  m->CocherJour(2, true);
  EXPECT_EQ(m->Options().JoursPlanning, (TypeJoursPlanning{0, 2}));
  m->CocherJour(0, false);
  m->CocherJour(2, false);
  EXPECT_EQ(m->Options().JoursPlanning, TypeJoursPlanning{0});
  EXPECT_TRUE(m->JoursCoches[0]);
}

TEST_F(ImpressionPermanenceJournaliere, EnablingRulesOfTheLayout) {
  auto m = Modele(&affichage);
  using E = TEtatsFichePermanenceJournaliere;
  EXPECT_EQ(m->Etats(), (E{false, true, false}));
  m->ChoisirGrilleAImprimer(1);
  EXPECT_EQ(m->Etats(), (E{true, false, false})) << "one planning per page: no maximising";
  m->ChoisirNombreGrillesParPage(2);
  EXPECT_EQ(m->Etats(), (E{true, false, true}));
  m->ChoisirNombreGrillesParPage(5);
  EXPECT_EQ(m->Options().NbGrillesMaxParPage, 2) << "5 is no count of grids per page";
  m->SaisirNombreParGrille(0);
  EXPECT_EQ(m->Options().NbTranchesParGrille, 1);
  m->SaisirNombreParGrille(5000);
  EXPECT_EQ(m->Options().NbTranchesParGrille, 999);
}

TEST_F(ImpressionPermanenceJournaliere, SavedOptionsReadBackBounded) {
  auto m = Modele(&affichage);
  m->ChoisirGrilleAImprimer(1);
  m->ChoisirNombreGrillesParPage(4);
  m->SaisirNombreParGrille(7);
  m->ChoisirCouleurFond(false);
  m->NumeroOnglet = 2;
  m->Cible = CibleGrillePDF;
  auto sac = CreerPossede<TProprietes>();
  m->Ecrire(*sac);
  auto relu = Modele(&affichage);
  relu->Lire(*sac);
  EXPECT_EQ(relu->Options().GrilleAImprimer, 1);
  EXPECT_EQ(relu->Options().NbGrillesMaxParPage, 4);
  EXPECT_EQ(relu->Options().NbTranchesParGrille, 7);
  EXPECT_EQ(relu->Options().CouleurCours, impCouleurSans);
  EXPECT_EQ(relu->NumeroOnglet, 2);
  EXPECT_EQ(relu->Cible, CibleGrillePDF);
  // A count of grids per page that the layout does not know, a subject colouring and a stored
  // zero bands per grid read within bounds.
  TProprietes* options = sac->Lire("Imprimable1").Proprietes()->Lire("OptionsImprimable").Proprietes();
  ASSERT_NE(options, nullptr);
  options->Modifier("NbGrillesMaxParPage", ValeurPropEntier(5));
  options->Modifier("CouleurCours", ValeurPropEntier(1));
  options->Modifier("NbTranchesParGrille", ValeurPropEntier(0));
  auto borne = Modele(&affichage);
  borne->Lire(*sac);
  EXPECT_EQ(borne->Options().NbGrillesMaxParPage, 1);
  EXPECT_EQ(borne->Options().CouleurCours, impCouleurFondUni);
  EXPECT_GE(borne->Options().NbTranchesParGrille, 1);
}

TEST_F(ImpressionPermanenceJournaliere, TheRunsForcedOptionsAreBackAfterItAlsoWhenItRaises) {
  auto m = Modele(&affichage);
  TOptionsImprimablePlanning& o = m->Options();
  o.JoursPlanning = {0, 1, 2};
  o.NbGrillesMaxParPage = 3;
  o.OptimiserNbGrillesParPage = true;
  o.SansEnchainementDesJours = false;
  o.RenduGrille->EncadrerHoraires = true;
  for (const bool paysage : {false, true}) {
    SCOPED_TRACE(paysage);
    rapport->Options().Orientation = paysage ? 1 : 0;
    std::tuple<std::int32_t, bool, bool, bool> pendant{};
    const auto lire = [&] {
      pendant = {o.NbGrillesMaxParPage, o.OptimiserNbGrillesParPage, o.SansEnchainementDesJours,
                 o.RenduGrille->EncadrerHoraires};
    };
    EXPECT_THROW(m->Executer([&]() -> bool {
      lire();
      throw std::runtime_error("run");
    }),
                 std::runtime_error);
    // Portrait: a grid per day, all on one page; landscape: one joined grid without the hours' frame.
    EXPECT_EQ(pendant, paysage ? std::make_tuple(1, false, false, false) : std::make_tuple(3, false, true, true));
    EXPECT_EQ(o.NbGrillesMaxParPage, 3);
    EXPECT_TRUE(o.OptimiserNbGrillesParPage);
    EXPECT_FALSE(o.SansEnchainementDesJours);
    EXPECT_TRUE(o.RenduGrille->EncadrerHoraires);
  }
}

}  // namespace
}  // namespace brevanor
