/*
 * Checks the folder and file choosers, mostly through a hook that receives the prepared
 * QFileDialog and answers with a path, or with nullopt for a cancel. That lets a test read the
 * dialog's settings and decide the outcome without a user. One test leaves the hook empty and
 * drives the real modal dialog instead. The choice comes back in the string passed by reference,
 * which a cancel leaves as it was. The fixture gives each test a temporary folder, then empties
 * the hook and compares the process's working folder.
 */
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ui/kit/Commun.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor {
namespace {

// Each test sets the dialogs' run and leaves none behind; the working folder is checked.
class DialoguesFichiersTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    DossierTravail = QDir::currentPath();
  }
  void TearDown() override {
    // The lambdas stored here capture a test's locals by reference, so a hook left in place would
    // reach dead variables in a later test.
    CrochetDialogueFichier = nullptr;
    EXPECT_EQ(QDir::currentPath(), DossierTravail);
    KitTest::TearDown();
  }
  QTemporaryDir Dossier;
  QString DossierTravail;
};

TEST_F(DialoguesFichiersTest, LeChoixDeRepertoireAnnuleLaisseLeDossier) {
  std::string dossier = Dossier.path().toStdString();
  bool vu = false;
  CrochetDialogueFichier = [&](QFileDialog& d) -> std::optional<QString> {
    vu = true;
    EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(d.testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(d.labelText(QFileDialog::Accept), "Exporter ici");
    EXPECT_EQ(d.windowTitle(), "Dossier d'export");
    EXPECT_EQ(d.directory().absolutePath(), Dossier.path());
    return std::nullopt;
  };
  EXPECT_FALSE(ChoisirRepertoire(dossier, "Dossier d'export", "Exporter ici"));
  // Proves that the hook ran: a chooser returning false before it prepared a dialog would
  // otherwise pass.
  EXPECT_TRUE(vu);
  EXPECT_EQ(dossier, Dossier.path().toStdString());
  // Chosen: the folder with a trailing "/".
  CrochetDialogueFichier = [&](QFileDialog&) -> std::optional<QString> { return Dossier.filePath("export"); };
  EXPECT_TRUE(ChoisirRepertoire(dossier));
  // The folder "export" was never created, so a path given by the hook is taken without having to
  // exist.
  EXPECT_EQ(dossier, Dossier.filePath("export").toStdString() + "/");

  // A name or filter set on the folder chooser is ignored: both read back the same fixed text.
  TChoixRepertoireDialog choix;
  choix.SetFileName("a.txt");
  choix.SetFilter("Texte|*.txt");
  EXPECT_EQ(choix.FileName(), "NE PAS TOUCHER");
  EXPECT_EQ(choix.Filter(), "NE PAS TOUCHER");
  EXPECT_TRUE(choix.FullPath.empty());
}

// The dialog itself, run modally: the folder it shows is the answer, and the process's
// working folder stays where it was.
TEST_F(DialoguesFichiersTest, LeDialogueRendSonDossierSansChangerLeDossierDeTravail) {
  ASSERT_TRUE(QDir(Dossier.path()).mkdir("Sauvegardes"));
  const QString cible = Dossier.filePath("Sauvegardes");
  // Registered before the call, because ChoisirRepertoire blocks in its modal loop until the
  // dialog is accepted.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setDirectory(cible);
    // accept is protected in QFileDialog, hence the call by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  std::string dossier = Dossier.path().toStdString();
  EXPECT_TRUE(ChoisirRepertoire(dossier, "", "Choisir"));
  EXPECT_EQ(dossier, cible.toStdString() + "/");
}

TEST_F(DialoguesFichiersTest, LesDialoguesDeFichierPortentLeTexteDeLAppelant) {
  QString propose, bouton;
  QStringList filtres;
  CrochetDialogueFichier = [&](QFileDialog& d) -> std::optional<QString> {
    // "fileNameEdit" is the object name Qt gives the name field of its own, non-native dialog.
    propose = d.findChild<QLineEdit*>("fileNameEdit")->text();
    bouton = d.labelText(QFileDialog::Accept);
    filtres = d.nameFilters();
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(d.defaultSuffix(), "csv");
    return std::nullopt;
  };
  std::string fichier;
  EXPECT_FALSE(ChoisirFichierAOuvrir(fichier, "Colonnes|*.csv;*.txt|Tous (*.*)|*.*", "csv", Dossier.path().toStdString(),
                                     "Import", "Importer", ofFileMustExist));
  EXPECT_TRUE(propose.isEmpty());
  EXPECT_EQ(bouton, "Importer");
  // Labels and patterns alternate between the bars: "Colonnes|*.csv;*.txt" becomes "Colonnes
  // (*.csv *.txt)". "Tous (*.*)" already shows its pattern, so it is not added twice.
  EXPECT_EQ(filtres, (QStringList{"Colonnes (*.csv *.txt)", "Tous (*.*)"}));
  EXPECT_TRUE(fichier.empty());

  fichier = "profs.csv";
  CrochetDialogueFichier = [&](QFileDialog& d) -> std::optional<QString> {
    propose = d.findChild<QLineEdit*>("fileNameEdit")->text();
    bouton = d.labelText(QFileDialog::Accept);
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
    return Dossier.filePath("profs2.csv");
  };
  const std::string long_(100, 'E');
  EXPECT_TRUE(ChoisirFichierAEnregistrer(fichier, "", "csv", "", "", long_, ofOverwritePrompt));
  // The name already held by fichier is proposed, then replaced by the full path chosen.
  EXPECT_EQ(propose, "profs.csv");
  EXPECT_EQ(bouton, QString(83, 'E'));  // a save's caption is cut to 83 characters
  EXPECT_EQ(fichier, Dossier.filePath("profs2.csv").toStdString());
}

}  // namespace
}  // namespace brevanor
