#pragma once
// The windows of the single-user base object: the recovery window (a newer recovery copy of
// the base is offered), the open-mode confirmation (a file held by another process opens
// read-only), and the windows' answers given to the base object.
#include <QLabel>
#include <QString>
#include <memory>
#include <string>

#include "app/application/ApplicationClientServeur.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "netbase/NetBase.h"

namespace brevanor {

class TBVConfirmationNCheckBox;

class TFicheRecuperation : public TBVCustomBoiteDeDialogue {
 public:
  static constexpr int Largeur = 440, Hauteur = 150;
  explicit TFicheRecuperation(QWidget* owner = nullptr);
  // Made with the skin: the caption, the labels' and the buttons' texts from the keys.
  static TFicheRecuperation* Creer(QWidget* owner, TBVbsSkinData* skin);
  // The base's file and date, the copy's name and date; shown: the base's name without
  // folder and the two dates in the default date-and-time form.
  void Definir(const std::string& fichier, double date, const std::string& copie, double dateCopie);
  // Modal: 6 Yes, 7 No.
  int Demander();

  QLabel *LabelBase = nullptr, *LabelDate = nullptr, *LabelAffirmation = nullptr, *LabelDateRecup = nullptr,
         *LabelQuestion = nullptr, *NomDeLaBase = nullptr, *Date = nullptr, *DateRecuperation = nullptr;
  std::string Fichier, Copie;
  double DateFichier = 0, DateCopie = 0;

 private:
  void Construire(TBVBDBoutons boutons, const QString& caption, TClasseCadre cadre, const QImage* image,
                  TBVbsSkinData* skin) override;
};

// The open-mode confirmation of a file held by another process, ready to show: its title
// names the file, its lines (each indented by three blanks) the whole name shortened in its
// middle to fit, the file's date and time, and the question.
std::unique_ptr<TBVConfirmationNCheckBox> CreerConfirmationModeOuverture(const std::string& fichier, double date,
                                                                         TBVbsSkinData* skin);
// A file's date and time as the windows show it: "dd/mm/yyyy hh:nn:ss".
QString TexteDateHeureFichier(double date);
// The date and time of the confirmation's line ("dddd dd mmmm yyyy", "hh:nn:ss").
QString TexteDateModeOuverture(double date);
// Shows it modally: 6 Yes, 7 No.
int ConfirmerModeOuverture(const std::string& fichier, double date, TBVbsSkinData* skin);

// The windows above given to the base object (the save dialog of Save as with them).
class TDialoguesBaseZOK : public IDialoguesBase {
 public:
  // Without a skin given, the current application's main skin.
  explicit TDialoguesBaseZOK(TBVbsSkinData* skin = nullptr) : Skin(skin) {}
  int ConfirmerModeOuverture(const std::string& fichier, double date) override;
  int ProposerRecuperation(const std::string& fichier, double date, const std::string& copie,
                           double dateCopie) override;
  bool DemanderNomEnregistrement(const std::string& propose, std::string& nom) override;

 private:
  TBVbsSkinData* SkinFiches() const;
  TBVbsSkinData* Skin;  // not owned
};

// The waiting window of the routines of the base: the kit's skinned window, its text and the
// progress of an open or a creation shown in it.
class TFenetresRoutinesZOK : public IFenetresRoutinesBase, private IProgressionBase {
 public:
  ~TFenetresRoutinesZOK() override;
  void OuvrirPatience(const std::string& texte, bool afficher) override;
  void TextePatience(const std::string& texte) override;
  void FermerPatience() override;
  IProgressionBase* Progression() override;
  // The main window (when there is one) told: it follows the new main base, and is told of
  // each save, of the close to come and of the session gone to consultation.
  void NouvelleBasePrincipale(TNetBase& base) override;
  void ApresEnregistrement() override;
  void AvantFermetureBase() override;
  void ActualiserFenetrePrincipale() override;
  // The About box, modal, in its base mode.
  void AfficherAProposEnregistrement() override;

 private:
  void AfficherTexte(const std::string& texte) override;
  void Demarrer() override;
  void Terminer() override {}
  TRef<IProgression> Fenetre;
};

}  // namespace brevanor
