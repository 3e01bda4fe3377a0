// The feature settings edited from the developers' menu of the composed program: a switch
// ticked in the option editor is on for the program's state at once, and in the base saved and
// opened again; a cancelled editor changes nothing.
#include <gtest/gtest.h>

#include <QTest>

#include "app/application/RoutinesBase.h"
#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/MenusModele.h"
#include "app/composition/Composition.h"
#include "app/windows/OutilsEdition.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/parameters/FicheEditeurOptions.h"

namespace brevanor::test {
namespace {

class FonctionnalitesProgramme : public EditionOuverte {
 protected:
  // The menu's command, the editor answered by the action on its window.
  void Editer(std::function<void(TFicheEditeurOptions&)> action) {
    TGestionnairesMenus gestionnaires;
    DeclarerCommandesSousSystemes(gestionnaires, {});
    const TModeleMenus developpeur = CreerModeleMenus({.MenusDeveloppeur = true});
    bool montre = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheEditeurOptions*>(w);
      ASSERT_NE(f, nullptr);
      montre = true;
      action(*f);
    });
    ASSERT_EQ(ExecuterMenuParNom(developpeur, "CmdParametrageFonctionnalites", gestionnaires), TResultatMenu::Execute);
    EXPECT_TRUE(montre);
  }
  static void Cliquer(TFicheEditeurOptions& f, const char* boite) {
    auto* c = f.findChild<TBVSkinCheckBox*>(boite);
    ASSERT_NE(c, nullptr) << boite;
    QTest::mouseClick(c, Qt::LeftButton);
  }
};

TEST_F(FonctionnalitesProgramme, ASwitchTickedInTheEditorIsOnAndSurvivesASaveAndReopen) {
  ComposerApplicationAvecFenetres(*Application, {});
  Ouvrir();
  ASSERT_FALSE(Application->Etat().Fonctionnalite("GestionCivilite"));
  Editer([](TFicheEditeurOptions& f) {
    Cliquer(f, "GestionCivilite");
    Cliquer(f, "GestionAHE : AHE_E");
    QTest::mouseClick(f.BtnValider, Qt::LeftButton);
  });
  EXPECT_TRUE(Application->Etat().Fonctionnalite("GestionCivilite"));
  EXPECT_TRUE(Application->FonctionnalitesBase("GestionCivilite"));
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionSMS"));
  ASSERT_TRUE(EnregistrerBase());
  FermerBase();
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionCivilite")) << "no base open";
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_TRUE(Application->Etat().Fonctionnalite("GestionCivilite"));
  auto* base = dynamic_cast<TNetBaseZoK*>(Application->Base(0));
  ASSERT_NE(base, nullptr);
  const TypeFonctionnalites lues = FonctionnalitesDeLaBase(base->InfosLues());
  EXPECT_TRUE(MembreFonctionnaliteActif(lues, "GestionAHE", "AHE_E"));
  EXPECT_FALSE(MembreFonctionnaliteActif(lues, "GestionAHE", "AHE_A"));
}

TEST_F(FonctionnalitesProgramme, ACancelledEditorChangesNothing) {
  ComposerApplicationAvecFenetres(*Application, {});
  TNetBaseZoK& base = Ouvrir();
  Editer([](TFicheEditeurOptions& f) {
    Cliquer(f, "GestionCivilite");
    QTest::mouseClick(f.BtnAnnuler, Qt::LeftButton);
  });
  EXPECT_FALSE(Application->Etat().Fonctionnalite("GestionCivilite"));
  EXPECT_TRUE(BlocReglages(base.InfosLues(), ProprietaireBlocReglages::Fonctionnalites).empty());
  EXPECT_FALSE(base.Session()->EstOuverte()) << "the base is not modified";
}

}  // namespace
}  // namespace brevanor::test
