// The program's side of the archiving, over an application of the single-user edition: its
// current base archived through the kit's save dialog, the archive read back under another
// name through the open and save dialogs (never over the open base), the base obtained opened
// by the program's opening.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <deque>
#include <filesystem>
#include <optional>

#include "admin/archives/ArchivesZip.h"
#include "admin/archivewindows/ArchivageProgramme.h"
#include "app/OutilsBasesVedaderir.h"
#include "app/application/RoutinesBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor::test {
namespace {

class ArchivageProgrammeEssai : public BasesVedaderir {
 protected:
  void SetUp() override {
    BasesVedaderir::SetUp();
    Kit = std::make_unique<TContexteKit>();
    CrochetDialogueFichier = [this](QFileDialog& d) -> std::optional<QString> {
      Titres.push_back(d.windowTitle().toStdString());
      if (Choix.empty()) return std::nullopt;
      const std::optional<QString> c = Choix.front();
      Choix.pop_front();
      return c;
    };
    ASSERT_TRUE(CreerNouvelleBase(Chemin()));
  }
  void TearDown() override {
    CrochetDialogueFichier = nullptr;
    if (application.BaseChargee(0)) FermerBase();
    Kit.reset();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::deque<std::optional<QString>> Choix;
  std::vector<std::string> Titres;
};

TEST_F(ArchivageProgrammeEssai, TheCurrentBaseIsArchivedAndReadBackUnderAnotherNameThenOpened) {
  TApplicationArchivageProgramme programme(application);
  EXPECT_EQ(programme.CheminBaseCourante(), Chemin());
  EXPECT_EQ(programme.BasesOuvertes(), std::vector<std::string>{Chemin()});
  const std::string zip = Chemin("Lycee.ZIP");
  Choix = {QString::fromStdString(zip)};
  std::string resultat;
  ASSERT_TRUE(ArchiverOuDesarchiverBase(application, ModeArchivage, true, resultat)) << messages.size();
  EXPECT_EQ(Titres, std::vector<std::string>{"Choisissez le nom de l'archive"});
  std::vector<TMembreArchive> membres;
  ASSERT_TRUE(ListerArchive(zip, membres).Reussi());
  ASSERT_FALSE(membres.empty());
  EXPECT_EQ(membres[0].Nom, "Lycee.ZOK");

  // Read back over the open base: refused and shown, the base untouched.
  messages.clear();
  Choix = {QString::fromStdString(zip), QString::fromStdString(Chemin())};
  EXPECT_FALSE(ArchiverOuDesarchiverBase(application, ModeDesarchivage, false, resultat));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Texte.find("est ouverte"), std::string::npos) << messages[0].Texte;
  // Under another name: written, then opened by the program.
  Choix = {QString::fromStdString(zip), QString::fromStdString(Chemin("Copie.ZOK"))};
  ASSERT_TRUE(ArchiverOuDesarchiverBase(application, ModeDesarchivage, false, resultat));
  EXPECT_EQ(resultat, Chemin("Copie.ZOK"));
  ASSERT_TRUE(OuvrirFichierBase(resultat, false));
  EXPECT_EQ(application.NomFichierBase(0), Chemin("Copie.ZOK"));
  EXPECT_EQ(programme.FenetreProgression(), nullptr);
}

}  // namespace
}  // namespace brevanor::test
