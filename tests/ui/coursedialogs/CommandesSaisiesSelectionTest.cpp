// The Edit menu's selection entries over an application object with its list module: in
// consultation the commands are "not available" and no dialog opens; otherwise the information
// entry of the command's mode opens (its caption) and Annuler closes it with nothing changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "engine/OutilsBaseProduit.h"
#include "kernel/Traduire.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FichesSaisieSelection.h"
#include "ui/coursedialogs/models/SaisiesSelection.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/resources/ModuleListes.h"

using namespace brevanor;

namespace {

// Drives two selection commands on an application that has both a created base and a list module.
// SetUp builds these in dependency order: application, commands, message recorder, base, list
// module, then the module is told that the base is open. The single test first switches to
// consultation and counts the refusals, then returns to normal access and lets the real dialog
// open, with a callback reading its caption and cancelling it.
class TApplicationSaisiesEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class CommandesSaisiesSelectionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Programme = std::make_unique<TApplicationSaisiesEssai>();
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    Commandes = dynamic_cast<TCommandesDialoguesCoursFenetres*>(CommandesMenus(*Programme).DialoguesCours.get());
    ASSERT_NE(Commandes, nullptr);
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
    auto* base = static_cast<TNetBaseZoK*>(Programme->Base(0));
    base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
    // The factory has to be registered before CreerModuleListes, which relies on it to build the
    // module. The registration takes no application, so it outlives Programme and TearDown clears
    // it for the tests that follow.
    InscrireFabriqueModuleListes(&CreerModuleListesApplication);
    Programme->CreerModuleListes();
    ASSERT_NE(Programme->ModuleListes(), nullptr);
    Programme->ModuleListes()->BaseOuverte(*base);
  }
  void TearDown() override {
    // The list module goes first, while the application's command slots are still there.
    Programme->LibererModuleListes();
    Programme.reset();
    InscrireFabriqueModuleListes(nullptr);
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::unique_ptr<TApplicationSaisiesEssai> Programme;
  TCommandesDialoguesCoursFenetres* Commandes = nullptr;
  std::vector<std::string> Messages;
  // The same element serves both commands, SaisirSalles included: the handlers are called
  // directly, so the test depends on the mode passed beside it.
  const TElementMenu Element{.Nom = "CmdAffecterAbreviation", .Legende = "Affecter un nom abrégé ..."};
};

}  // namespace

TEST_F(CommandesSaisiesSelectionTest, ConsultationRefusesAndTheModeOpensItsEntry) {
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_FALSE(Commandes->SaisirRenseignementSelection(TCommandeMenu{Element, 1}));
  EXPECT_FALSE(Commandes->SaisirSalles(TCommandeMenu{Element, 1}));
  // One message for each of the two refused commands.
  EXPECT_EQ(Messages.size(), 2u);

  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
  std::string legende;
  // Queued ahead of the command, since the dialog must be cancelled while that call is still
  // running.
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSaisieRenseignement*>(w); f != nullptr && f->isVisible()) {
        legende = f->Caption().toStdString();
        QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
      }
  });
  // The result is true although the dialog is cancelled: it reports that the command was carried
  // out, not that an entry was validated.
  EXPECT_TRUE(Commandes->SaisirRenseignementSelection(TCommandeMenu{Element, 1}));
  EXPECT_EQ(legende, TraduireOuCle("FicSaisieRenseignementAbreviation"));
  // Still the two earlier messages, so normal access added no refusal.
  EXPECT_EQ(Messages.size(), 2u);
}
