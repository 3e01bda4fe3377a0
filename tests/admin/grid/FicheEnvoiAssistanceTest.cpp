// The assistance dialog headless: a preselected copy of the base hides the file chooser, the
// fields show the message (the phone padded to 12), "Envoyer" refuses an incomplete message
// with its text and focuses the missing field, then closes once it is complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "admin/bases/CourrierAssistance.h"
#include "admin/grid/FicheEnvoiAssistance.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

// Each test starts with a folder holding a four-byte copie.ZOK and with the context's message box
// replaced by a recorder that keeps the text and answers 1, so a refusal can be checked without a
// box waiting for a click. TearDown undoes both.
class FicheEnvoiAssistanceEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fiche-assistance-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
    std::ofstream(Dossier / "copie.ZOK") << "base";
    // The recorder keeps a pointer to the fixture, so TearDown resets it to null before the
    // fixture goes away.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  std::filesystem::path Dossier;
  TContexteApplication contexte;
  std::vector<std::string> Messages;
};

TEST_F(FicheEnvoiAssistanceEssai, AnIncompleteMessageKeepsTheDialogOpen) {
  TCourrierAssistance c;
  c.Initialiser();
  c.ReferenceClient = "R-42";
  c.SetTelephone("01 23 45 67 89");
  c.EMailDestinataire = "assistance@example.org";
  // Validation writes the fields back into c, which the last checks read, so c is declared before
  // the dialog and outlives it.
  std::unique_ptr<TFicheEnvoieBaseAsssitance> f(
      TFicheEnvoieBaseAsssitance::Creer(contexte, c, (Dossier / "copie.ZOK").string()));
  f->show();
  QApplication::processEvents();
  EXPECT_FALSE(f->BtnParcourir->isVisible());
  EXPECT_FALSE(f->EditNomFichier->isEnabled());
  EXPECT_EQ(f->EditNomFichier->text(), "copie.ZOK");
  EXPECT_TRUE(f->CBAvecBase->isEnabled());
  // The ten digits left once the spaces are dropped get two trailing blanks to reach 12;
  // c.Telephone() gives them back without the padding.
  EXPECT_EQ(f->EditTelephone->text(), "0123456789  ");
  EXPECT_TRUE(f->LabelNomExpediteur->Caption().contains("R-42"));
  const QImage image = KitTest::Rendu(*f, "admin-envoi-assistance");
  // The file field is painted as disabled: its fill differs from the enabled recipient field's.
  const QPoint fichier = f->EditNomFichier->mapTo(f.get(), QPoint(f->EditNomFichier->width() - 4, 4));
  const QPoint courriel = f->EditEmailDest->mapTo(f.get(), QPoint(f->EditEmailDest->width() - 4, 4));
  EXPECT_NE(image.pixel(fichier), image.pixel(courriel));

  // The description and the sender are both empty here and the description is reported first; the
  // sender's turn comes only once the memo is filled.
  EXPECT_EQ(f->BtnValiderClick(), VA_DescriptionVide);
  EXPECT_TRUE(f->isVisible());
  // Fatal, because the next line indexes Messages[0].
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicAffEnvoiBaseAssistanceUnDesChamps"));
  f->MemoDescription->setPlainText("Ligne 1\nLigne 2");
  EXPECT_EQ(f->BtnValiderClick(), VA_ExpediteurVide);
  f->EditNomExpediteur->setText("Mme Lefèvre");
  EXPECT_EQ(f->BtnValiderClick(), VA_Complet);
  EXPECT_EQ(f->ModalResult, 1);
  // Each memo line becomes one entry of Description, split at the line break.
  EXPECT_EQ(c.Description, (std::vector<std::string>{"Ligne 1", "Ligne 2"}));
  EXPECT_EQ(c.Telephone(), "0123456789");
  // The field shows the bare file name, yet the message carries the full path.
  EXPECT_EQ(c.FichierBase, (Dossier / "copie.ZOK").string());
}

}  // namespace
}  // namespace brevanor
