#pragma once
// The identity sheet of the students selected in the students' genre. With one student: his
// identity card (names, sex, birth line, address, mobile phone with the SMS consent button,
// e-mail, national number), his schooling lines and the year panels, with the identity and
// schooling dialogs on a double click or a pencil. With several: the multiple editors (town of
// birth, nationality, sex, SMS consent, origin, exit reason, date of leaving) and the year
// panels' multiple faces, each change sent at once to every selected student. One window, made
// on demand, lends its main panel to a host panel of a student display; the window given back
// is released through the collector at the next hosting. The texts and the selection's
// analysis are models/FicheIdentiteEleve.h.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/sheets/students/models/FicheIdentiteEleve.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanelAdresseVisualisation;
class TBVSkinPanelEMail;
class TBVSkinPanelTelephonesVisualisation;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVbsSkinScrollBox;
class TFrameAnnee;
class TNetBase;
class TZoKPanel;

// What the window reads of the application and of the display that hosts it.
struct IContexteIdentiteEleve {
  virtual ~IContexteIdentiteEleve() = default;
  virtual TNetBase* Base() = 0;
  // The students selected in the students' genre, in selection order.
  virtual std::vector<std::uint32_t> ElevesSelectionnes() = 0;
  virtual bool ModeConsultation() = 0;
  // The school-life mode; the feature setting "GestionCourrier"; the display composition's
  // SMS and letter mailing actions available; the main window's button of that name clicked.
  virtual bool ModeVieScolaire() { return false; }
  virtual bool GestionCourrier() { return false; }
  virtual bool ActionSMSDisponible() { return false; }
  virtual bool ActionCourrierDisponible() { return false; }
  virtual void CliquerBoutonPrincipal(const std::string& nom) { (void)nom; }
  // The list of the current display refreshed (notifying the selection or not).
  virtual void ActualiserListe(bool notifier) { (void)notifier; }
};

class TFicheAffichageInfosEleveIdent : public QWidget {
 public:
  explicit TFicheAffichageInfosEleveIdent(IContexteIdentiteEleve& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleveIdent() override;

  std::uint32_t Eleve = 0;  // the student of the single card, 0 when none
  TModeleIdentiteMulti& MultiSelection() { return *Multi; }

  void AfficherEleve();
  void AfficherSelection();
  void DisposerFaces(bool seul);
  void ActualiserTitres(bool seul);
  // The SMS and letter sending of the card (deferred once when the mailing actions are not
  // there yet).
  void ActiverEnvois(bool relance);
  // The dialogs of the single card (nothing in consultation).
  void SurEditionIdentite();
  void SurEditionScolarite();
  void BtnAccepteSMSClick();
  // The multiple editors.
  void CBBoxMultiSelChange(ListeIdentiteMulti liste, int item);
  void CBBoxMultiSexeChange(int item);
  void CheckBoxMultiSMSMouseUp();
  void BtnMultiReferenceClick(ListeIdentiteMulti liste);
  void DateMultiSortieEtabDateChange();
  void DateMultiSortieEtabKeyDown();

  TZoKPanel* PanelInfosEleveIdent = nullptr;
  TBVbsSkinScrollBox* ScrollBox = nullptr;
  QWidget* PanelContenu = nullptr;
  QWidget *PanelTitreIdentite = nullptr, *PanelTitreScolarite = nullptr;
  TBVLabel *PuceTitreIdentite = nullptr, *PuceTitreScolarite = nullptr;
  TBVbsSkinButton *BtnCrayonIdentite = nullptr, *BtnCrayonScolarite = nullptr;
  // One student.
  QWidget *GroupBoxIdentite = nullptr, *PanelNom = nullptr, *PanelBoutons = nullptr, *PanelNaissance = nullptr,
          *PanelPortable = nullptr, *PanelNumNat = nullptr, *PanelGauche = nullptr;
  QWidget* ImageSexe = nullptr;  // the picture of the student's sex
  TBVLabel *LabelNom = nullptr, *LabelNe = nullptr, *LabelDateNaissance = nullptr,
           *LabelMajeur = nullptr, *LabelLieuNaissance = nullptr, *LabelNationalite = nullptr,
           *LabelNumeroNational = nullptr;
  TBVbsSkinButton* BtnAccepteSMS = nullptr;
  TBVSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
  TBVSkinPanelEMail* PanelEmail = nullptr;
  // The schooling lines and year areas.
  QWidget *PanelScolarite = nullptr, *PanelInfosScolariteMonoSel = nullptr, *PanelInfosScolariteMultiSel = nullptr,
          *PanelAnneeEnCours = nullptr, *PanelAnneePrecedente = nullptr;
  TBVLabel *LabelInfosScolarite = nullptr, *LabelEncoreDesInfos = nullptr, *LabelProvenance = nullptr;
  TFrameAnnee *AnneeEnCours = nullptr, *AnneePrecedente = nullptr;  // the previous year only with its setting
  // Several students.
  QWidget* GroupBoxIdentiteMultiSel = nullptr;
  TBVbsSkinComboBox* CBBoxMultiSexe = nullptr;
  TBVSkinCheckBox* CheckBoxMultiSMS = nullptr;
  TBVbsSkinDateEdit* DateMultiSortieEtab = nullptr;
  TBVbsSkinComboBox* ComboMulti(ListeIdentiteMulti liste) const { return Combos.at(liste); }
  TBVbsSkinButton* BoutonMulti(ListeIdentiteMulti liste) const { return Boutons.at(liste); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  void RemplirMulti();
  void ActualiserBoutonAccepteSMS(bool portable, bool accepte);
  // After a stored change of the single card: the list refreshed with notification and the
  // window shown again; of the selection: the list only (the last analysis is kept).
  void ApresModification();
  bool Modification();

  IContexteIdentiteEleve& Contexte;
  TNetBase* Base;
  std::unique_ptr<TModeleIdentiteMulti> Multi;
  std::map<ListeIdentiteMulti, TBVbsSkinComboBox*> Combos;
  std::map<ListeIdentiteMulti, TBVbsSkinButton*> Boutons;
  std::map<QObject*, std::function<void()>> DoubleClics;
  QString NomComplet;
  bool Seul = true;
  bool EnAffichage = false;  // the editors are being filled: their changes send nothing
  double DateSortieAffichee = 0;  // the date the multiple date edit holds
};

// The hosting of the single window by a student display: the window made when none is hosted
// (the one given back earlier released), its main panel put in the host, then the list and the
// window refreshed.
void HebergerIdentiteEleve(QWidget* hote, IContexteIdentiteEleve& contexte);
// The main panel given back to its window, which stays until the next hosting.
void LibererIdentiteEleve();
// The hosted window refreshed for the students' selection (one: the card; several: the
// multiple editors; none: nothing changes).
void ActualiserIdentiteEleve();
// The display's list refreshed without notification, then the window.
void ActualiserIdentiteEleveEtListe();
// The main panel laid out again in its host.
void PlacerIdentiteEleve();
TFicheAffichageInfosEleveIdent* FicheAffichageInfosEleveIdent();
bool IdentiteEleveHebergee();

}  // namespace brevanor
