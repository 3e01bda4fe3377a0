#pragma once
// File and folder dialogs: Qt's own file dialog (never the desktop's). The folder chooser is
// its directory mode with the caller's accept label; it only answers the folder, never moving
// the process's working folder. Tests replace the run of a prepared dialog.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace brevanor {

// Runs a prepared dialog in its place (tests): the path chosen, or none for a cancel. Unset,
// the dialog runs modally.
using TExecutionDialogueFichier = std::function<std::optional<QString>(QFileDialog& dialogue)>;
extern TExecutionDialogueFichier CrochetDialogueFichier;

// Options of the open and save dialogs.
using TOptionsDialogueFichier = std::uint32_t;
inline constexpr TOptionsDialogueFichier ofOverwritePrompt = 0x1;  // a save asks before replacing a file
inline constexpr TOptionsDialogueFichier ofFileMustExist = 0x2;    // an open takes only an existing file

// The text every folder chooser answers for its file name and filter.
inline constexpr const char* TexteNePasToucher = "NE PAS TOUCHER";

class TChoixRepertoireDialog {
 public:
  explicit TChoixRepertoireDialog(QWidget* proprietaire = nullptr) : Proprietaire(proprietaire) {}
  virtual ~TChoixRepertoireDialog() = default;
  TChoixRepertoireDialog(const TChoixRepertoireDialog&) = delete;
  TChoixRepertoireDialog& operator=(const TChoixRepertoireDialog&) = delete;

  // Shows the folder tree; true when a folder was chosen (FullPath, with a trailing "/").
  bool Execute();
  std::string FullPath;
  // The accept button's caption (empty: the dialog's own).
  std::string LabelToButtonAction;
  std::string InitialDir, Title;
  std::string FileName() const { return TexteNePasToucher; }
  void SetFileName(const std::string&) {}
  std::string Filter() const { return TexteNePasToucher; }
  void SetFilter(const std::string&) {}

 protected:
  // The folder chosen (the accept button): its path with a trailing "/".
  virtual void ChoisirRepertoireCourant(const QString& dossier);

 private:
  QWidget* Proprietaire;  // not owned
};

// Open and save dialogs whose accept button carries the caller's text (read when shown).
class TCustomizeFileDialog {
 public:
  TCustomizeFileDialog(bool enregistrer, QWidget* proprietaire, const std::string* texteBoutonOk,
                       std::function<void(QFileDialog&)> surAffichage);
  virtual ~TCustomizeFileDialog() = default;
  TCustomizeFileDialog(const TCustomizeFileDialog&) = delete;
  TCustomizeFileDialog& operator=(const TCustomizeFileDialog&) = delete;

  bool Execute();
  std::string FileName, Filter, DefaultExt, InitialDir, Title;
  TOptionsDialogueFichier Options = 0;
  // The longest accept caption of a save dialog; a longer one is cut.
  static constexpr int LongueurMaxTexteEnregistrer = 83;

 private:
  bool Enregistrer;
  QWidget* Proprietaire;                 // not owned
  const std::string* TexteBoutonOk;      // the caller's, not owned; nil: the dialog's own
  std::function<void(QFileDialog&)> SurAffichage;
};

class TCustomizeOpenDialog : public TCustomizeFileDialog {
 public:
  explicit TCustomizeOpenDialog(QWidget* proprietaire, const std::string* texteBoutonOk = nullptr,
                                std::function<void(QFileDialog&)> surAffichage = {})
      : TCustomizeFileDialog(false, proprietaire, texteBoutonOk, std::move(surAffichage)) {}
};

class TCustomizeSaveDialog : public TCustomizeFileDialog {
 public:
  explicit TCustomizeSaveDialog(QWidget* proprietaire, const std::string* texteBoutonOk = nullptr,
                                std::function<void(QFileDialog&)> surAffichage = {})
      : TCustomizeFileDialog(true, proprietaire, texteBoutonOk, std::move(surAffichage)) {}
};

// The filters "Texte|*.txt;*.csv|..." as the dialog's name filters ("Texte (*.txt *.csv)").
QStringList FiltresDialogue(const std::string& filtre);

// Asks for a folder; on a choice, dossier := it (trailing "/") and true; cancelled: false and
// dossier unchanged.
[[nodiscard]] bool ChoisirRepertoire(std::string& dossier, const std::string& titre = {},
                                     const std::string& texteBouton = {}, QWidget* proprietaire = nullptr);
// Asks for a file to open or to save into; on a choice, fichier := it and true.
[[nodiscard]] bool ChoisirFichierAOuvrir(std::string& fichier, const std::string& filtre, const std::string& extension,
                                         const std::string& dossierInitial, const std::string& titre,
                                         const std::string& texteBoutonOk, TOptionsDialogueFichier options,
                                         QWidget* proprietaire = nullptr);
[[nodiscard]] bool ChoisirFichierAEnregistrer(std::string& fichier, const std::string& filtre,
                                              const std::string& extension, const std::string& dossierInitial,
                                              const std::string& titre, const std::string& texteBoutonOk,
                                              TOptionsDialogueFichier options, QWidget* proprietaire = nullptr);

}  // namespace brevanor
