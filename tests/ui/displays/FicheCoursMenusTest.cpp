// The course sheet's switch turned from the main menu: the program's edition with its main
// window's menu form and the displays' module running; the commands that turn the sheet off and
// on reach the switch the sheet reads, and the menus' rules read it back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/OutilsFenetres.h"
#include "core/objects/Modules.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/displays/ModuleAffichages.h"

namespace brevanor::test {
namespace {

class FicheCoursMenus : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Avant = TModules::Atteints();
    const std::span<const TModule> modules[] = {ModulesAffichagesUI()};
    TModules::Demarrer(modules);
    Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    TServicesShell& shell = Application->Shell();
    shell.CreateursFiches.clear();
    DeclarerFicheMenus(shell);
    Application->Initialiser();
    ASSERT_TRUE(Application->EchecDemarrage().empty()) << Application->EchecDemarrage();
  }
  void TearDown() override {
    if (Application) {
      Application->Terminer();
      Application.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TModules::ArreterJusqua(Avant);
    ApplicationFenetresBase::TearDown();
  }

  std::size_t Avant = 0;
  std::vector<std::string> Journal;
  TPossede<TVedaderirEssai> Application;
};

TEST_F(FicheCoursMenus, LesCommandesDeLaFicheCoursTournentSonInterrupteur) {
  auto* fiche = dynamic_cast<TFicheMenusVedaderir*>(FicheMenusProgramme());
  ASSERT_NE(fiche, nullptr);
  const TContexteDialoguesCours& dialogues = ContexteDialoguesCours(Application->Contexte());
  ASSERT_TRUE(dialogues.FicheCoursActive);
  EXPECT_TRUE(fiche->ExecuterGestionnaire("CmdDesactiverFicheCoursClick", nullptr));
  EXPECT_FALSE(dialogues.FicheCoursActive);
  // The menus' rules read the switch the displays hand them.
  EXPECT_FALSE(fiche->App().FicheCoursActive());
  EXPECT_TRUE(fiche->ExecuterGestionnaire("CmdActiverFicheCoursClick", nullptr));
  EXPECT_TRUE(dialogues.FicheCoursActive);
  EXPECT_TRUE(fiche->App().FicheCoursActive());
}

}  // namespace
}  // namespace brevanor::test
