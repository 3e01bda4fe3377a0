// The Extract menu's definition command on the resource lists over an application object: the
// resource extraction dialog of the current tab's genre (teachers without a resource display)
// runs modally and gives the session back; without a loaded base the command is "not
// available".
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/MenusModele.h"
#include "engine/OutilsBaseProduit.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/extractions/FicheExtractionRessource.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

// Calls the resource extraction command through the menu's command interface, first without a
// base, then with one created in a temporary folder. The dialog is handled by a callback
// registered beforehand, which copies its title and the sheet context and then clicks Annuler. The
// session values are compared before, during and after the dialog to show that the command
// restores them.
class TApplicationExtractionEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class CommandesExtractionRessourcesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Programme = std::make_unique<TApplicationExtractionEssai>();
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    Commandes = CommandesMenus(*Programme).DialoguesCours.get();
    // Keeps the texts in Messages and answers 1 without showing a window, so the number of
    // refusals can be checked.
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    // The application object goes before the kit fixture it was created on top of, in the reverse
    // order of SetUp.
    Programme.reset();
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::unique_ptr<TApplicationExtractionEssai> Programme;
  ICommandesDialoguesCours* Commandes = nullptr;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdDefinirExtraction", .Legende = "Définir une extraction"};
};

}  // namespace

TEST_F(CommandesExtractionRessourcesTest, LeDialogueDuGenreCourantSOuvreSurLaBasePrincipale) {
  // No base loaded: not available, no dialog.
  EXPECT_FALSE(Commandes->DefinirExtractionRessources(TCommandeMenu{Element}));
  // Sets the count that the last check relies on: one message for the refusal, and still one after
  // the dialog has run.
  ASSERT_EQ(Messages.size(), 1u);

  auto* base = static_cast<TNetBaseZoK*>(Programme->Base(0));
  base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
  ASSERT_EQ(Programme->NumeroBasePrincipale(), 0);
  TContexteDialoguesCours& session = ContexteDialoguesCours(Programme->Contexte());
  // Saved before the command so that the value found after the dialog can be compared with it.
  const std::uint32_t outil = session.OutilDisponibilites;
  std::string titre;
  std::uint8_t contexteFiche = 0;
  // Must be registered before the command, which blocks while the dialog is open. A failed ASSERT
  // in the lambda leaves only the lambda, so the title would stay empty and the checks below would
  // fail too.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* f = dynamic_cast<TFicheExtractionRessource*>(w);
    ASSERT_NE(f, nullptr);
    titre = f->Caption().toStdString();
    // Read while the dialog is open, the only moment when the extraction context can be seen:
    // after closing, the same field is expected to be back to ContexteFicheNormal.
    contexteFiche = session.ContexteFicheCours;
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  // True is expected although the dialog is cancelled, so the result does not depend on the user
  // confirming.
  EXPECT_TRUE(Commandes->DefinirExtractionRessources(TCommandeMenu{Element}));
  EXPECT_EQ(titre, "Extraction des professeurs");
  EXPECT_EQ(contexteFiche, ContexteFicheExtraction);
  EXPECT_EQ(session.ContexteFicheCours, ContexteFicheNormal);
  EXPECT_EQ(session.OutilDisponibilites, outil);
  EXPECT_EQ(Messages.size(), 1u);
}
