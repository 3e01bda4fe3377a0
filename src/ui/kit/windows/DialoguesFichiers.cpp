/*
 * Builds a fresh QFileDialog on each Execute from the fields of the dialog object, so fields
 * changed between two calls take effect. Both Execute methods prepare it through one helper and
 * run it through dialoguesFichiersExecuter, the single point where the hook can answer in the
 * user's place. The Choisir functions copy the caller's string into such an object and copy the
 * result back only after Execute returned true, so a cancel leaves that string as it was.
 */
#include "ui/kit/windows/DialoguesFichiers.h"

#include <QFileDialog>

namespace brevanor {

TExecutionDialogueFichier CrochetDialogueFichier;

namespace {

// The hook has priority and its answer goes through untested, so it may hold an empty path; both
// Execute methods check for that themselves. Without a hook, a dialog accepted with no selection
// counts as a cancel.
std::optional<QString> dialoguesFichiersExecuter(QFileDialog& dialogue) {
  if (CrochetDialogueFichier) return CrochetDialogueFichier(dialogue);
  if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList choisis = dialogue.selectedFiles();
  if (choisis.isEmpty()) return std::nullopt;
  return choisis.first();
}

void dialoguesFichiersPreparer(QFileDialog& dialogue, const std::string& titre, const std::string& dossier) {
  // Set before the other properties, because Qt may settle on the native dialog early and ignore a
  // later change of this option.
  dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  if (!titre.empty()) dialogue.setWindowTitle(QString::fromStdString(titre));
  if (!dossier.empty()) dialogue.setDirectory(QString::fromStdString(dossier));
}

}  // namespace

bool TChoixRepertoireDialog::Execute() {
  QFileDialog dialogue(Proprietaire);
  dialoguesFichiersPreparer(dialogue, Title, InitialDir);
  dialogue.setAcceptMode(QFileDialog::AcceptOpen);
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setOption(QFileDialog::ShowDirsOnly, true);
  if (!LabelToButtonAction.empty())
    dialogue.setLabelText(QFileDialog::Accept, QString::fromStdString(LabelToButtonAction));
  const std::optional<QString> choisi = dialoguesFichiersExecuter(dialogue);
  // The empty test also protects ChoisirRepertoireCourant, which reads the last character of the
  // path.
  if (!choisi || choisi->isEmpty()) return false;
  ChoisirRepertoireCourant(*choisi);
  return true;
}

// Needs a non-empty path. "/tmp" gives "/tmp/", while the root "/" already ends with the separator
// and stays "/".
void TChoixRepertoireDialog::ChoisirRepertoireCourant(const QString& dossier) {
  FullPath = dossier.toStdString();
  if (FullPath.back() != '/') FullPath += '/';
}

// Only the address of the caption is kept and it is read in Execute, so the caller's string must
// live at least until the last Execute.
TCustomizeFileDialog::TCustomizeFileDialog(bool enregistrer, QWidget* proprietaire, const std::string* texteBoutonOk,
                                           std::function<void(QFileDialog&)> surAffichage)
    : Enregistrer(enregistrer),
      Proprietaire(proprietaire),
      TexteBoutonOk(texteBoutonOk),
      SurAffichage(std::move(surAffichage)) {}

bool TCustomizeFileDialog::Execute() {
  QFileDialog dialogue(Proprietaire);
  dialoguesFichiersPreparer(dialogue, Title, InitialDir);
  dialogue.setAcceptMode(Enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (Enregistrer) {
    dialogue.setFileMode(QFileDialog::AnyFile);
    // The sense is inverted: Qt confirms by default, so with Options = 0 the confirmation is
    // switched off, and ofOverwritePrompt leaves it on.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, (Options & ofOverwritePrompt) == 0);
  } else {
    dialogue.setFileMode((Options & ofFileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  const QStringList filtres = FiltresDialogue(Filter);
  if (!filtres.isEmpty()) dialogue.setNameFilters(filtres);
  if (!DefaultExt.empty()) dialogue.setDefaultSuffix(QString::fromStdString(DefaultExt));
  // Comes after setDirectory in the helper: a bare name is taken in InitialDir, while an absolute
  // path moves the dialog to its own folder.
  if (!FileName.empty()) dialogue.selectFile(QString::fromStdString(FileName));
  if (TexteBoutonOk && !TexteBoutonOk->empty()) {
    QString texte = QString::fromStdString(*TexteBoutonOk);
    if (Enregistrer) texte = texte.left(LongueurMaxTexteEnregistrer);
    dialogue.setLabelText(QFileDialog::Accept, texte);
  }
  // Runs last before the dialog is shown, so the callback can override what was set above.
  if (SurAffichage) SurAffichage(dialogue);
  const std::optional<QString> choisi = dialoguesFichiersExecuter(dialogue);
  if (!choisi || choisi->isEmpty()) return false;
  FileName = choisi->toStdString();
  return true;
}

// Labels and patterns alternate between the bars. A label that already shows its patterns, as in
// "Images (*.png)|*.png", is kept as it is instead of getting them twice. A last label without
// patterns is dropped: "A|*.a|B" gives only "A (*.a)". An empty filter splits into one piece, so
// the loop does not run and the list is empty.
QStringList FiltresDialogue(const std::string& filtre) {
  QStringList r;
  const QStringList morceaux = QString::fromStdString(filtre).split('|');
  for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
    const QString motifs = morceaux[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
    const QString& libelle = morceaux[i];
    r << (libelle.contains('(' + motifs + ')') ? libelle : libelle + " (" + motifs + ')');
  }
  return r;
}

bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& texteBouton,
                       QWidget* proprietaire) {
  TChoixRepertoireDialog dialogue(proprietaire);
  dialogue.InitialDir = dossier;
  if (!texteBouton.empty()) dialogue.LabelToButtonAction = texteBouton;
  if (!titre.empty()) dialogue.Title = titre;
  if (!dialogue.Execute()) return false;
  dossier = dialogue.FullPath;
  return true;
}

namespace {

// FileName serves both ways: it carries the caller's file in as the preselection and the chosen
// path out.
bool dialoguesFichiersChoisir(TCustomizeFileDialog& dialogue, std::string& fichier, const std::string& filtre,
                              const std::string& extension, const std::string& dossierInitial,
                              const std::string& titre, TOptionsDialogueFichier options) {
  dialogue.DefaultExt = extension;
  dialogue.Filter = filtre;
  dialogue.InitialDir = dossierInitial;
  dialogue.Title = titre;
  dialogue.FileName = fichier;
  dialogue.Options = options;
  if (!dialogue.Execute()) return false;
  fichier = dialogue.FileName;
  return true;
}

}  // namespace

bool ChoisirFichierAOuvrir(std::string& fichier, const std::string& filtre, const std::string& extension,
                           const std::string& dossierInitial, const std::string& titre,
                           const std::string& texteBoutonOk, TOptionsDialogueFichier options, QWidget* proprietaire) {
  // The address of the parameter is enough here, since the dialog object does not outlive this
  // call; an empty caption becomes a null pointer and keeps Qt's own.
  TCustomizeOpenDialog dialogue(proprietaire, texteBoutonOk.empty() ? nullptr : &texteBoutonOk);
  return dialoguesFichiersChoisir(dialogue, fichier, filtre, extension, dossierInitial, titre, options);
}

bool ChoisirFichierAEnregistrer(std::string& fichier, const std::string& filtre, const std::string& extension,
                                const std::string& dossierInitial, const std::string& titre,
                                const std::string& texteBoutonOk, TOptionsDialogueFichier options,
                                QWidget* proprietaire) {
  TCustomizeSaveDialog dialogue(proprietaire, texteBoutonOk.empty() ? nullptr : &texteBoutonOk);
  return dialoguesFichiersChoisir(dialogue, fichier, filtre, extension, dossierInitial, titre, options);
}

}  // namespace brevanor
