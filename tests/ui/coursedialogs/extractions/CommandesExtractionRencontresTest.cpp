// The main menu's meeting extraction over the main base of an application object: not
// available without a base, without the meetings' source or without a session; with them the
// dialog opens over that source and session, and the real dialog closes on Annuler without
// marking anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/MenusModele.h"
#include "engine/OutilsBaseProduit.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/extractions/FicheExtractionRencontres.h"
#include "ui/coursedialogs/extractions/models/RencontresExtractionEssai.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

// Drives the meeting extraction command of the menu on an application object whose bases come from
// a test factory. The fixture installs the dialog commands and replaces the message display with a
// recorder, and Charger then creates the base and a source with one meeting in session 3. One test
// swaps the opening function to record its arguments, the other keeps the real one and cancels the
// dialog.
class TApplicationExtractionRencontresEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class CommandesExtractionRencontresTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Programme = std::make_unique<TApplicationExtractionRencontresEssai>();
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    // The concrete type is needed because the tests assign its SourceRencontres and
    // OuvrirExtractionRencontres functions. The pointer is borrowed from its owner through get()
    // and is not deleted here.
    Commandes = dynamic_cast<TCommandesDialoguesCoursFenetres*>(CommandesMenus(*Programme).DialoguesCours.get());
    ASSERT_NE(Commandes, nullptr);
    // Records each text and answers 1 at once, so a refusal can be counted without a message
    // window waiting for a click.
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  // Kept out of SetUp so that a test can first call the command while no base is loaded.
  void Charger() {
    auto* base = static_cast<TNetBaseZoK*>(Programme->Base(0));
    base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
    ASSERT_EQ(Programme->NumeroBasePrincipale(), 0);
    Source = std::make_unique<essai::TSourceRencontresEssai>(Programme->Base(0));
    // The session and its meeting share the value 17 * 60 = 1020, and both are filed under key 3.
    Source->Sessions[3] = TSessionExtraction{17 * 60, 120, false};
    Rencontre = Source->Ajouter(3, essai::RencontreEssai(1, 1, 1, 17 * 60, 10));
  }
  void TearDown() override {
    // The source was built on a base obtained from Programme, so it is released first.
    Source.reset();
    Programme.reset();
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::unique_ptr<TApplicationExtractionRencontresEssai> Programme;
  TCommandesDialoguesCoursFenetres* Commandes = nullptr;
  std::unique_ptr<essai::TSourceRencontresEssai> Source;
  std::uint32_t Rencontre = 0;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdDefinirExtraction", .Legende = "Définir une extraction"};
};

}  // namespace

TEST_F(CommandesExtractionRencontresTest, LaSourceEtLaSessionOuvrentLeDialogue) {
  std::vector<std::pair<ISourceExtractionRencontres*, std::uint32_t>> ouvertures;
  // Returns 2, yet the command is expected to return true: its result tells that the dialog was
  // opened, not how it ended.
  Commandes->OuvrirExtractionRencontres = [&](TNetBase*, ISourceExtractionRencontres& s, std::uint32_t session) {
    ouvertures.emplace_back(&s, session);
    return 2;
  };
  // No base, then no source: not available.
  EXPECT_FALSE(Commandes->DefinirExtractionRencontres({Element}));
  Charger();
  // The base now exists but SourceRencontres is not assigned yet, so this refusal comes from the
  // source.
  EXPECT_FALSE(Commandes->DefinirExtractionRencontres({Element}));
  std::uint32_t session = 0;
  TNetBase* baseDemandee = nullptr;
  // Captures session by reference: setting it to 3 later changes the answer without assigning the
  // function again.
  Commandes->SourceRencontres = [&](TNetBase* base, std::uint32_t& s) -> ISourceExtractionRencontres* {
    baseDemandee = base;
    s = session;
    return Source.get();
  };
  EXPECT_FALSE(Commandes->DefinirExtractionRencontres({Element}));  // no session chosen
  // The source function was called with the main base even though session 0 led to a refusal.
  EXPECT_EQ(baseDemandee, Programme->Base(0));
  session = 3;
  EXPECT_TRUE(Commandes->DefinirExtractionRencontres({Element}));
  EXPECT_EQ(Messages.size(), 3u);  // the three refusals said "not available"
  ASSERT_EQ(ouvertures.size(), 1u);
  EXPECT_EQ(ouvertures[0].first, Source.get());
  EXPECT_EQ(ouvertures[0].second, 3u);
}

TEST_F(CommandesExtractionRencontresTest, LeVraiDialogueSeFermeSurAnnulerSansRienMarquer) {
  Charger();
  Commandes->SourceRencontres = [&](TNetBase*, std::uint32_t& s) -> ISourceExtractionRencontres* {
    s = 3;
    return Source.get();
  };
  bool vu = false;
  // Handed over before the command is called, because the command returns only once the dialog has
  // closed.
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheExtractionRencontres*>(w); f != nullptr && f->isVisible()) {
        vu = true;
        f->BtnAnnuler->Cliquer();
      }
  });
  EXPECT_TRUE(Commandes->DefinirExtractionRencontres({Element}));
  // Without this check, a command returning true with no visible dialog would pass, since nothing
  // would be marked either.
  EXPECT_TRUE(vu);
  EXPECT_TRUE(Source->Marques.empty());
  EXPECT_FALSE(Source->Extraite(Rencontre));
}
