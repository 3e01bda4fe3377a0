#pragma once
// The kit's skinned shell choosers: the drive combo box (drives are the mount points), the
// shell combo box (a folder and its parents), the directory list box, and the file list and
// directory tree under the kit's names. Folders and files come from QFileSystemModel.
#include <QListView>
#include <QString>
#include <QTreeView>
#include <functional>

#include "ui/kit/controls/Saisies.h"

class QFileSystemModel;

namespace brevanor {

// The mount points of the machine, sorted, "/" among them.
QStringList PointsDeMontage();

class TBVbsSkinShellDriveComboBox : public TBVbsSkinComboBox {
 public:
  explicit TBVbsSkinShellDriveComboBox(QWidget* parent = nullptr);
  // The mount points again.
  void Relire();
  QString Drive() const { return currentText(); }
  // The mount point holding the path (the longest that starts it).
  void SetDrive(const QString& chemin);
  std::function<void(QWidget* Sender)> OnChange;
};

class TBVbsSkinShellComboBox : public TBVbsSkinComboBox {
 public:
  explicit TBVbsSkinShellComboBox(QWidget* parent = nullptr);
  QString Path() const { return Chemin; }
  // Lists the folder's parents down to it (each item's data its full path) and selects it.
  void SetPath(const QString& chemin);
  std::function<void(QWidget* Sender)> OnChange;

 private:
  QString Chemin;
  bool Remplissage = false;
};

class TBVbsSkinDirectoryListBox : public TSaisieSkinnable<TBVbsPopupListBox> {
 public:
  explicit TBVbsSkinDirectoryListBox(QWidget* parent = nullptr);
  QString Directory() const { return Dossier; }
  // Shows the folder's subfolders (and ".." to go up); a missing folder is refused (false).
  bool SetDirectory(const QString& chemin);
  // Opens the folder of that row (the activated item).
  void Ouvrir(const QModelIndex& index);
  QFileSystemModel* Modele() const { return Fichiers; }
  std::function<void(QWidget* Sender)> OnChange;

 private:
  QFileSystemModel* Fichiers;
  QString Dossier;
};

class TBVbsSkinFileListView : public QListView {
 public:
  explicit TBVbsSkinFileListView(QWidget* parent = nullptr);
  QString Directory() const;
  bool SetDirectory(const QString& chemin);
  QFileSystemModel* Modele() const { return Fichiers; }

 private:
  QFileSystemModel* Fichiers;
};

class TBVbsSkinDirTreeView : public QTreeView {
 public:
  explicit TBVbsSkinDirTreeView(QWidget* parent = nullptr);
  QFileSystemModel* Modele() const { return Fichiers; }
  // Selects and shows the folder.
  bool SetDirectory(const QString& chemin);
  QString Directory() const;

 private:
  QFileSystemModel* Fichiers;
};

}  // namespace brevanor
