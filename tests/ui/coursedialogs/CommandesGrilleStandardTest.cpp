// The Edit menu's standard grid command over the main base of an application object: the
// classes' grid for the command's mode 1, the teachers' otherwise, read-only in consultation,
// with the session's shared tool; the real dialog shows and Annuler closes it; without a
// loaded base the command is "not available".
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/MenusModele.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FicheGrilleStandard.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "engine/OutilsBaseProduit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

// Runs the standard grid command against a small application object whose base number 0 comes from
// the test product factory. SetUp installs the dialog commands, keeps a pointer to the concrete
// command object and redirects messages into a list, so a refusal can be counted. The base is not
// created there: a test calls Charger when it wants one, which leaves room to try the command
// without it. The first test swaps the Ouvrir hook for a recorder and checks its arguments; the
// second keeps the real hook and closes the dialog from a callback.
class TApplicationGrilleEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }

 protected:
  TNetBase* CreerBase(std::int32_t numero) override { return essai::CreerBaseProduitEssai(Contexte(), numero); }
};

class CommandesGrilleStandardTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    Programme = std::make_unique<TApplicationGrilleEssai>();
    InstallerCommandesDialoguesCours(*Programme, CommandesMenus(*Programme));
    // The menus' command table keeps ownership, so Commandes is only borrowed and must not be used
    // once Programme is reset.
    Commandes = dynamic_cast<TCommandesDialoguesCoursFenetres*>(CommandesMenus(*Programme).DialoguesCours.get());
    ASSERT_NE(Commandes, nullptr);
    // The handler writes into Messages, a member declared after Programme and so destroyed before
    // it. Resetting Programme in TearDown ends the application while the list still exists.
    DialoguesDonnees(Programme->Contexte()).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                      std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void Charger() {
    // The cast is unchecked and holds only as long as the CreerBase override above yields a
    // TNetBaseZoK.
    auto* base = static_cast<TNetBaseZoK*>(Programme->Base(0));
    base->CreerBase(Dossier.filePath("ecole.ZOK").toStdString(), {}, nullptr);
    // A failed ASSERT here leaves Charger only; the calling test carries on.
    ASSERT_EQ(Programme->NumeroBasePrincipale(), 0);
  }
  void TearDown() override {
    Programme.reset();
    KitTest::TearDown();
  }

  QTemporaryDir Dossier;
  std::unique_ptr<TApplicationGrilleEssai> Programme;
  TCommandesDialoguesCoursFenetres* Commandes = nullptr;
  std::vector<std::string> Messages;
  const TElementMenu Element{.Nom = "CmdGrilleStandard", .Legende = "Grille standard"};
};

}  // namespace

TEST_F(CommandesGrilleStandardTest, LeModeChoisitLeGenreEtLaConsultationSeLitDansLApplication) {
  struct Appel {
    TNetBase* Base;
    std::uint8_t Genre;
    std::uint32_t* Outil;
    bool Consultation;
  };
  std::vector<Appel> appels;
  Commandes->Ouvrir = [&](TNetBase* base, std::uint8_t genre, std::uint32_t& outil, bool consultation) {
    // The tool is recorded by address, not by value, so the test can later prove that the
    // session's own variable was passed and not a copy.
    appels.push_back({base, genre, &outil, consultation});
    return 2;
  };
  // No base loaded: not available, nothing opened.
  EXPECT_FALSE(Commandes->AfficherGrilleStandard({Element, 1}));
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(Messages.size(), 1u);
  Charger();
  EXPECT_TRUE(Commandes->AfficherGrilleStandard({Element, 1}));
  EXPECT_TRUE(Commandes->AfficherGrilleStandard({Element, 0}));
  Programme->DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  EXPECT_TRUE(Commandes->AfficherGrilleStandard({Element, 0}));
  ASSERT_EQ(appels.size(), 3u);
  EXPECT_EQ(appels[0].Base, Programme->Base(0));
  // Mode 1 gives genre 2 and mode 0 gives genre 0.
  EXPECT_EQ(appels[0].Genre, 2);
  EXPECT_EQ(appels[1].Genre, 0);
  EXPECT_FALSE(appels[1].Consultation);
  EXPECT_TRUE(appels[2].Consultation);
  EXPECT_EQ(appels[0].Outil, &ContexteDialoguesCours(Programme->Contexte()).OutilDisponibilites);
}

// The real dialog: shown over the main base with the classes' caption, Annuler ends it.
TEST_F(CommandesGrilleStandardTest, LaCommandeOuvreLeDialogue) {
  Charger();
  std::string titre;
  // Registered before the command is called, because the dialog has to be closed from inside that
  // call. If no visible dialog matches, titre stays empty and the caption comparison fails.
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheStandard*>(w); f != nullptr && f->isVisible()) {
        titre = f->Caption().toStdString();
        f->BtnAnnulerClick();
      }
  });
  EXPECT_TRUE(Commandes->AfficherGrilleStandard({Element, 1}));
  EXPECT_EQ(titre, TraduireOuCle("FicStandardGrilleStandardClasses"));
}
