/*
 * Checks the controls that browse drives and folders against a small real tree built in a
 * temporary directory. SetUp creates alpha/dedans, beta and notes.txt; the tests then point a
 * control at that tree and read back its path, its rows or its change count. Views backed by
 * QFileSystemModel fill asynchronously, so rows are read through Lignes, which waits for the
 * model.
 */
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/SkinShell.h"

namespace brevanor {
namespace {

class SkinShellTest : public KitTest {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs on a half-built
  // tree.
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    ASSERT_TRUE(QDir(Dossier.path()).mkpath("alpha/dedans"));
    ASSERT_TRUE(QDir(Dossier.path()).mkpath("beta"));
    QFile f(Dossier.filePath("notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The folder's rows once the model has read it (the model reads in its own thread).
  static QStringList Lignes(QFileSystemModel* m, const QModelIndex& racine) {
    // The spy exists before the first row count, so a load signalled early is still counted.
    QSignalSpy lu(m, &QFileSystemModel::directoryLoaded);
    // Waits while there are no rows, or while more can be fetched and no load has been heard. Ten
    // seconds without a signal end the wait, and the rows present so far are returned.
    while (m->rowCount(racine) == 0 || (m->canFetchMore(racine) && lu.count() == 0))
      if (!lu.wait(10000)) break;
    QStringList noms;
    for (int r = 0; r < m->rowCount(racine); ++r) noms << m->fileName(m->index(r, 0, racine));
    noms.sort();
    return noms;
  }
  QTemporaryDir Dossier;
};

TEST_F(SkinShellTest, HauteurLienEtRegions) {
  QWidget fenetre;
  TBVbsSkinShellDriveComboBox lecteurs(&fenetre);
  TBVbsSkinShellComboBox shell(&fenetre);
  TBVbsSkinDirectoryListBox dossiers(&fenetre);
  for (QWidget* w : std::initializer_list<QWidget*>{&lecteurs, &shell, &dossiers}) {
    EXPECT_EQ(w->height(), 17);
    EXPECT_NE(dynamic_cast<ISkinnable*>(w), nullptr);
  }
  EXPECT_NE(dynamic_cast<TBVbsPopupListBox*>(lecteurs.view()), nullptr);
  EXPECT_NE(dynamic_cast<TBVbsPopupListBox*>(shell.view()), nullptr);
  EXPECT_NE(dossiers.BarreDefilement(), nullptr);

  // The skin found among the parents before painting; the regions once the skin has the elements.
  TBVbsSkinData skin;
  QImage element(8, 8, QImage::Format_RGB32);
  element.fill(Qt::gray);
  skin.ImagesSkin = {{"combobox", element}, {"listbox", element}};
  auto* parent = new TBVbsSkinPanel(&fenetre);
  parent->SetBVSkinData(&skin);
  // Reparenting comes before show() because Qt hides a widget when its parent changes. shell stays
  // directly in the window, with no skinned parent, and serves as the counter-example.
  lecteurs.setParent(parent);
  dossiers.setParent(parent);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  lecteurs.resize(120, 17);
  dossiers.resize(120, 60);
  EXPECT_EQ(lecteurs.GetBVSkinData(), &skin);
  EXPECT_EQ(lecteurs.RegionFenetre(), RegionContour(&lecteurs, 1));
  EXPECT_EQ(dossiers.RegionFenetre(), RegionContour(&dossiers, 0));
  EXPECT_TRUE(shell.RegionFenetre().isEmpty());  // no skin: no region
}

TEST_F(SkinShellTest, LecteursSontLesPointsDeMontage) {
  TBVbsSkinShellDriveComboBox lecteurs;
  const QStringList points = PointsDeMontage();
  ASSERT_TRUE(points.contains("/"));
  ASSERT_EQ(lecteurs.count(), points.size());
  lecteurs.SetDrive(Dossier.path());
  // The longest mount point that holds the folder.
  QString attendu = "/";
  // The added slash stops a mount point from matching a mere name prefix: "/mnt/a" must not claim
  // "/mnt/ab/x". The root already ends in a slash and is used as it is.
  for (const QString& p : points)
    if (QDir::cleanPath(Dossier.path()).startsWith(p == "/" ? p : p + "/") && p.size() > attendu.size()) attendu = p;
  EXPECT_EQ(lecteurs.Drive(), attendu);
}

TEST_F(SkinShellTest, ShellComboListeLesParents) {
  TBVbsSkinShellComboBox shell;
  const QString cible = QDir::cleanPath(Dossier.filePath("alpha/dedans"));
  shell.SetPath(cible);
  EXPECT_EQ(shell.Path(), cible);
  EXPECT_EQ(shell.itemText(0), "/");
  EXPECT_EQ(shell.itemData(shell.count() - 1).toString(), cible);
  EXPECT_EQ(shell.currentIndex(), shell.count() - 1);
  // The row's text may carry indentation, hence trimmed(); the full path is in the item data.
  EXPECT_EQ(shell.currentText().trimmed(), "dedans");
  int changements = 0;
  shell.OnChange = [&](QWidget*) { ++changements; };
  // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is raised by
  // hand. The row before the last is the parent, alpha.
  emit shell.activated(shell.count() - 2);
  EXPECT_EQ(shell.Path(), QDir::cleanPath(Dossier.filePath("alpha")));
  EXPECT_EQ(changements, 1);
}

TEST_F(SkinShellTest, DossiersEtFichiers) {
  TBVbsSkinDirectoryListBox dossiers;
  int changements = 0;
  dossiers.OnChange = [&](QWidget*) { ++changements; };
  ASSERT_TRUE(dossiers.SetDirectory(Dossier.path()));
  EXPECT_FALSE(dossiers.SetDirectory(Dossier.filePath("absent")));
  EXPECT_EQ(dossiers.Directory(), QDir::cleanPath(Dossier.path()));
  // Folders and ".." are listed, but not notes.txt; the file view further down shows the reverse
  // choice, files included and no "..".
  EXPECT_EQ(Lignes(dossiers.Modele(), dossiers.rootIndex()), (QStringList{"..", "alpha", "beta"}));

  dossiers.Ouvrir(dossiers.Modele()->index(Dossier.filePath("alpha")));
  EXPECT_EQ(dossiers.Directory(), QDir::cleanPath(Dossier.filePath("alpha")));
  // The successful SetDirectory above did not count: OnChange was already connected, and Ouvrir
  // alone brings it to 1.
  EXPECT_EQ(changements, 1);
  const QStringList dedans = Lignes(dossiers.Modele(), dossiers.rootIndex());
  ASSERT_EQ(dedans, (QStringList{"..", "dedans"}));
  QModelIndex parent;
  // The ".." row is found by name, which avoids relying on the model's order. Lignes has already
  // waited for these rows to exist.
  for (int r = 0; r < dossiers.Modele()->rowCount(dossiers.rootIndex()); ++r) {
    const QModelIndex i = dossiers.Modele()->index(r, 0, dossiers.rootIndex());
    if (dossiers.Modele()->fileName(i) == "..") parent = i;
  }
  dossiers.Ouvrir(parent);
  EXPECT_EQ(dossiers.Directory(), QDir::cleanPath(Dossier.path()));
  EXPECT_EQ(changements, 2);

  TBVbsSkinFileListView fichiers;
  ASSERT_TRUE(fichiers.SetDirectory(Dossier.path()));
  EXPECT_EQ(Lignes(fichiers.Modele(), fichiers.rootIndex()), (QStringList{"alpha", "beta", "notes.txt"}));
  TBVbsSkinDirTreeView arbre;
  ASSERT_TRUE(arbre.SetDirectory(Dossier.filePath("beta")));
  EXPECT_EQ(arbre.Directory(), QDir::cleanPath(Dossier.filePath("beta")));
}

}  // namespace
}  // namespace brevanor
