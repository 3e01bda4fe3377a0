/*
 * Backs five file-system choosers, each of which turns an incoming path into a clean absolute one
 * before using it. The two combo boxes hold text items that are rebuilt on request, while the
 * three views each own a read-only QFileSystemModel. OnChange is raised when an item is activated,
 * after the new choice is in place; the setters themselves stay silent.
 */
#include "ui/kit/controls/SkinShell.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <algorithm>

namespace brevanor {

namespace {

// Relative paths are taken from the process's current directory and ".." is resolved on the text
// alone, so links are not followed: "/home/a/../b/" gives "/home/b".
QString shellNormaliser(const QString& chemin) { return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()); }

// The added slash keeps "/mnt/data2" from counting as inside "/mnt/data". The root needs its own
// case because "/" plus a slash would match nothing. Both arguments must already be clean, without
// a trailing slash.
bool shellDans(const QString& chemin, const QString& racine) {
  return chemin == racine || racine == QStringLiteral("/") || chemin.startsWith(racine + QLatin1Char('/'));
}

}  // namespace

QStringList PointsDeMontage() {
  QStringList points;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) points << v.rootPath();
  // With "/" present, SetDrive finds a match for every absolute path.
  if (!points.contains(QStringLiteral("/"))) points << QStringLiteral("/");
  points.removeDuplicates();
  points.sort();
  return points;
}

// --- Drive combo box --------------------------------------------------------------------------

TBVbsSkinShellDriveComboBox::TBVbsSkinShellDriveComboBox(QWidget* parent) : TBVbsSkinComboBox(parent) {
  Relire();
  QObject::connect(this, &QComboBox::activated, this, [this](int) {
    if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
  });
}

void TBVbsSkinShellDriveComboBox::Relire() {
  // Read before the list is rebuilt. If that mount point has gone, SetDrive falls back to the
  // longest one left that holds it, for instance from "/mnt/usb" to "/".
  const QString courant = currentText();
  Vider();
  addItems(PointsDeMontage());
  SetDrive(courant.isEmpty() ? QDir::currentPath() : courant);
}

void TBVbsSkinShellDriveComboBox::SetDrive(const QString& chemin) {
  const QString c = shellNormaliser(chemin);
  // With "/" and "/home" listed, "/home/a" matches both and the longer "/home" wins; -1 at the end
  // clears the selection.
  int meilleur = -1;
  for (int i = 0; i < count(); ++i)
    if (shellDans(c, itemText(i)) && (meilleur < 0 || itemText(i).size() > itemText(meilleur).size())) meilleur = i;
  setCurrentIndex(meilleur);
}

// --- Shell combo box --------------------------------------------------------------------------

TBVbsSkinShellComboBox::TBVbsSkinShellComboBox(QWidget* parent) : TBVbsSkinComboBox(parent) {
  QObject::connect(this, &QComboBox::activated, this, [this](int i) {
    if (Remplissage || i < 0) return;
    // The path is a copy that outlives the call, which matters because SetPath empties the items
    // it came from.
    SetPath(itemData(i).toString());
    if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
  });
  SetPath(QDir::currentPath());
}

void TBVbsSkinShellComboBox::SetPath(const QString& chemin) {
  Chemin = shellNormaliser(chemin);
  Remplissage = true;
  Vider();
  QStringList chaine;
  // Climbs from the folder to the root, prepending, so the root comes first. It also stops where
  // cdUp fails because the parent does not exist.
  for (QDir d(Chemin);; ) {
    chaine.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  for (int i = 0; i < chaine.size(); ++i) {
    // The root is shown by its path, since its file name is empty.
    const QString nom = i == 0 ? chaine[i] : QFileInfo(chaine[i]).fileName();
    // Two spaces per level: "/home/docs" gives "/", "  home" and "    docs".
    addItem(QString(i * 2, QLatin1Char(' ')) + nom, chaine[i]);
  }
  setCurrentIndex(count() - 1);
  Remplissage = false;
}

// --- Directory list box -----------------------------------------------------------------------

TBVbsSkinDirectoryListBox::TBVbsSkinDirectoryListBox(QWidget* parent)
    : TSaisieSkinnable<TBVbsPopupListBox>(parent, "listbox", 0), Fichiers(new QFileSystemModel(this)) {
  // ".." is left in on purpose: Ouvrir uses that row to go up.
  Fichiers->setFilter(QDir::AllDirs | QDir::NoDot);
  Fichiers->setReadOnly(true);
  setModel(Fichiers);
  QObject::connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& i) { Ouvrir(i); });
  SetDirectory(QDir::currentPath());
}

bool TBVbsSkinDirectoryListBox::SetDirectory(const QString& chemin) {
  const QString c = shellNormaliser(chemin);
  // Tested before anything changes, so a refused path leaves the shown folder and Dossier as they
  // were.
  if (!QFileInfo(c).isDir()) return false;
  Dossier = c;
  // The model reads folders in the background, so rows may still arrive after this returns.
  setRootIndex(Fichiers->setRootPath(c));
  return true;
}

void TBVbsSkinDirectoryListBox::Ouvrir(const QModelIndex& index) {
  if (!index.isValid()) return;
  const QString cible = Fichiers->fileName(index) == QStringLiteral("..") ? QFileInfo(Dossier).dir().absolutePath()
                                                                          : Fichiers->filePath(index);
  // At the root, ".." leads back to "/", which is no change, so OnChange is not raised.
  if (shellNormaliser(cible) == Dossier || !SetDirectory(cible)) return;
  if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
}

// --- File list and directory tree -------------------------------------------------------------

TBVbsSkinFileListView::TBVbsSkinFileListView(QWidget* parent) : QListView(parent), Fichiers(new QFileSystemModel(this)) {
  Fichiers->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
  Fichiers->setReadOnly(true);
  setModel(Fichiers);
  SetDirectory(QDir::currentPath());
}

QString TBVbsSkinFileListView::Directory() const { return Fichiers->filePath(rootIndex()); }

bool TBVbsSkinFileListView::SetDirectory(const QString& chemin) {
  const QString c = shellNormaliser(chemin);
  if (!QFileInfo(c).isDir()) return false;
  setRootIndex(Fichiers->setRootPath(c));
  return true;
}

TBVbsSkinDirTreeView::TBVbsSkinDirTreeView(QWidget* parent) : QTreeView(parent), Fichiers(new QFileSystemModel(this)) {
  Fichiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  Fichiers->setReadOnly(true);
  Fichiers->setRootPath(QStringLiteral("/"));
  setModel(Fichiers);
  // Keeps just the name column. This must follow setModel, as the header has no sections to hide
  // before that.
  for (int c = 1; c < Fichiers->columnCount(); ++c) hideColumn(c);
  setHeaderHidden(true);
}

bool TBVbsSkinDirTreeView::SetDirectory(const QString& chemin) {
  const QString c = shellNormaliser(chemin);
  if (!QFileInfo(c).isDir()) return false;
  // The tree keeps its root; only the current item moves, and scrollTo opens the collapsed parents
  // above it.
  const QModelIndex i = Fichiers->index(c);
  setCurrentIndex(i);
  scrollTo(i);
  return true;
}

QString TBVbsSkinDirTreeView::Directory() const { return Fichiers->filePath(currentIndex()); }

}  // namespace brevanor
