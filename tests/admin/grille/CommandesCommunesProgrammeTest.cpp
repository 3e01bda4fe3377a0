// The common commands of the File menu in the running program: while the module runs, the
// application's slot routes the new school year and the new empty base to their routines over
// the current base (their windows opened headless and cancelled), the school-year page's dialog
// is the new school year's window; once it stops, the former slot is back.
#include <gtest/gtest.h>

#include <QWidget>

#include "admin/grille/CommandesCommunesProgramme.h"
#include "admin/grille/FicheChangementAnnee.h"
#include "admin/grille/FicheParametresGrille.h"
#include "app/OutilsBasesVedaderir.h"
#include "app/application/RoutinesBase.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "ui/kit/Kit.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor::test {
namespace {

class CommandesCommunesProgrammeEssai : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    Kit = std::make_unique<TContexteKit>();
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesCommandesCommunesUI()};
    TModules::Demarrer(modules);
    (void)CommandesMenus(application);  // the slots made: the installers run
  }
  void TearDown() override {
    TModules::ArreterJusqua(Avant);
    if (application.BaseChargee(0)) FermerBase();
    Kit.reset();
  }
  ICommandesCommunes& Communes() { return *CommandesApplication(application).Communes; }
  std::unique_ptr<TContexteKit> Kit;
  std::size_t Avant = 0;
  TElementMenu Element;
};

TEST_F(CommandesCommunesProgrammeEssai, TheNewSchoolYearOpensItsWindowOnTheOpenBaseAndCancelKeepsIt) {
  ASSERT_NE(dynamic_cast<TCommandesCommunesProgramme*>(&Communes()), nullptr);
  EXPECT_TRUE(static_cast<bool>(DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee));
  std::string ouverte;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheChangementAnneeScolaire*>(w);
    ASSERT_NE(f, nullptr);
    ouverte = f->NomClasse();
    f->BtnAnnulerClick();
  });
  EXPECT_FALSE(Communes().NouvelleAnneeScolaire(TCommandeMenu{Element}));
  EXPECT_EQ(ouverte, "TFicheChangementAnneeScolaire");
  EXPECT_TRUE(application.BaseChargee(0));
  EXPECT_EQ(application.NomFichierBase(0), Chemin()) << "no save under a new name after a cancel";
}

TEST_F(CommandesCommunesProgrammeEssai, TheNewEmptyBaseClosesTheCurrentOneThenShowsTheGrid) {
  std::string ouverte;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    ouverte = dynamic_cast<TFicheParametresGrille*>(w) != nullptr ? "TFicheParametresGrille" : "";
    if (auto* g = dynamic_cast<TFicheParametresGrille*>(w)) g->CancelBtnClick();
  });
  EXPECT_TRUE(Communes().CreerBaseVide(TCommandeMenu{Element}));
  EXPECT_EQ(ouverte, "TFicheParametresGrille");
  EXPECT_FALSE(application.BaseChargee(0));
}

TEST_F(CommandesCommunesProgrammeEssai, AfterTheModuleStopsTheFormerSlotIsBack) {
  RetirerCommandesCommunesProgramme(application);
  EXPECT_EQ(dynamic_cast<TCommandesCommunesProgramme*>(&Communes()), nullptr);
  InstallerCommandesCommunesProgramme(application);
  InstallerCommandesCommunesProgramme(application);  // once only
  auto* programme = dynamic_cast<TCommandesCommunesProgramme*>(&Communes());
  ASSERT_NE(programme, nullptr);
  EXPECT_EQ(dynamic_cast<TCommandesCommunesProgramme*>(programme->Installe.get()), nullptr);
  TModules::ArreterJusqua(Avant);
  EXPECT_EQ(dynamic_cast<TCommandesCommunesProgramme*>(&Communes()), nullptr);
  EXPECT_FALSE(static_cast<bool>(DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee));
}

}  // namespace
}  // namespace brevanor::test
