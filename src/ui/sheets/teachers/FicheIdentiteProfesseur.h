#pragma once
// The identity sheet of the teachers selected in the current display. With one teacher: his
// civil identity, address, phones and e-mail, the current year (principal-teacher classes, login
// and a password never shown) and the career, with the identity, current-year and career
// dialogs on a double click or a pencil. With several: the multi-selection groups, whose values
// are common to all or "as is", changed for every selected teacher at once. One window, made on
// demand, lends its main panel to a host panel of the teacher information display; the window
// given back is released through the collector at the next hosting. The texts and the
// selection's analysis are models/FicheIdentiteProfesseur.h.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/sheets/teachers/models/FicheIdentiteProfesseur.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinPanelAdresseVisualisation;
class TBVSkinPanelEMail;
class TBVSkinPanelTelephonesVisualisation;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TChampCadre;
class TNetBase;
class TZoKPanel;

// What the window reads of the application and of the display that hosts it.
struct IContexteIdentiteProfesseur {
  virtual ~IContexteIdentiteProfesseur() = default;
  virtual TNetBase* Base() = 0;
  // The teachers selected in the teachers' display, in selection order.
  virtual std::vector<std::uint32_t> ProfesseursSelectionnes() = 0;
  virtual bool ModeConsultation() = 0;
  // The school-life mode, the main menu's login command shown.
  virtual bool ModeVieScolaire() { return false; }
  virtual bool CommandeLoginVisible() { return false; }
  // The feature setting "GestionCourrier"; the display composition's SMS and letter mailing
  // actions available; the main window's button of that name clicked ("BtnSMS", "BtnCourrier").
  virtual bool GestionCourrier() { return false; }
  virtual bool ActionSMSDisponible() { return false; }
  virtual bool ActionCourrierDisponible() { return false; }
  virtual void CliquerBoutonPrincipal(const std::string& nom) { (void)nom; }
  // The list of the current display refreshed (notifying the selection or not); the displays
  // refreshed after a selection-wide change.
  virtual void ActualiserListe(bool notifier) { (void)notifier; }
  virtual void ActualiserAffichages() {}
  // A Yes/No question (Yes by default); a message with its OK button. By default the kit's boxes.
  virtual bool Question(const std::string& texte);
  virtual void Information(const std::string& texte);
  // The date picker titled at a percentage of the main window's width (its modal result, 1: the
  // date written back); the common selection dialog of the disciplines beside the rectangle (the
  // discipline chosen, 0: none). By default the kit's windows.
  virtual int SaisirDate(double& date, const std::string& titre, std::uint8_t position);
  virtual std::uint32_t ChoisirDiscipline(const QRect& ancre);
};

class TFicheAffichageInfosProfesseurIdent : public QWidget {
 public:
  explicit TFicheAffichageInfosProfesseurIdent(IContexteIdentiteProfesseur& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosProfesseurIdent() override;

  int ModeAffichage = -1;
  THandleMultiSelIdentProfesseur MultiSelection;

  void AfficherUnProfesseur();
  void AfficherPlusieursProfesseurs();
  void ViderAffichage();
  void ActualiserTitres(bool unProfesseur);
  void ActualiserEnvois(bool differe);
  // The editing handlers (nothing in consultation).
  void SurEditionIdentite();
  void SurEditionInfosVS();
  void SurEditionClassesPP();
  void BtnAccepteSMSClick();
  // The multi-selection handlers.
  void CBBoxMultiSelChange(ValeurMulti valeur);
  void CaseSMSRelachee();
  void BtnMultiReferenceClick(ValeurMulti valeur);
  void PanelEditMultiDiplomeMouseUp();
  void PanelMultiDateMouseUp(int date);  // 0 grade, 1 echelon, 2 assignment
  // The panel laid out again (the titles, the name cut beside the SMS button).
  void Disposer();

  TZoKPanel* PanelInfosProfesseurIdent = nullptr;
  QWidget *PanelProfesseurIdent = nullptr, *PanelProfesseurInfosVS = nullptr;
  // Titles and pencils.
  QWidget *PanelTitreIdentite = nullptr, *PanelTitreInfosVS = nullptr, *PanelTitrePP = nullptr;
  TBVLabel *PuceTitreIdentite = nullptr, *PuceTitreInfosVS = nullptr, *PuceTitreInfosPP = nullptr;
  TBVbsSkinButton *BtnCrayonIdentite = nullptr, *BtnCrayonInfosVS = nullptr, *BtnCrayonPP = nullptr;
  // One teacher.
  QWidget *GroupBoxIdentite = nullptr, *PanelNom = nullptr, *PanelBoutons = nullptr;
  TBVLabel *LabelNom = nullptr, *LabelNe = nullptr, *LabelDateNaissance = nullptr, *LabelLieuNaissance = nullptr,
           *LabelNumeroNational = nullptr;
  TBVbsSkinButton* BtnAccepteSMS = nullptr;
  TBVSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
  TBVSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
  TBVSkinPanelEMail* PanelEmail = nullptr;
  QWidget *PanelInfosPP = nullptr, *PanelClasses = nullptr, *PanelLogin = nullptr;
  TBVLabel *LabelTitrePPClasses = nullptr, *LabelIdentifiant = nullptr, *ZokLogin = nullptr,
           *LabelMotDePasse = nullptr, *ZokMotDePasse = nullptr;
  std::vector<TBVLabel*> LabelsClasses;
  QWidget* GroupBoxInfosVS = nullptr;
  TBVLabel *LabelDiplome = nullptr, *LabelGrade = nullptr, *LabelDateGrade = nullptr, *LabelEchelon = nullptr,
           *LabelDateEchelon = nullptr, *LabelDiscipline = nullptr, *LabelNomDiscipline = nullptr,
           *LabelModaliteService = nullptr, *LabelModaliteAffectation = nullptr, *LabelDateAffectation = nullptr,
           *LabelInspection = nullptr, *LabelNote = nullptr;
  // Several teachers.
  QWidget *GroupBoxIdentiteMultiSel = nullptr, *GroupBoxInfosVSMultiSel = nullptr;
  TBVSkinCheckBox* CaseSMS = nullptr;
  TChampCadre *PanelEditMultiDiplome = nullptr, *PanelMultiDateGrade = nullptr, *PanelMultiDateEchelon = nullptr,
              *PanelMultiDateAffectation = nullptr;
  // The six lists and their buttons by tag (the echelons have none).
  TBVbsSkinComboBox* ComboMulti(ValeurMulti valeur) const { return Combos.at(valeur); }
  TBVbsSkinButton* BoutonMulti(ValeurMulti valeur) const {
    const auto i = Boutons.find(valeur);
    return i == Boutons.end() ? nullptr : i->second;
  }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  void AfficherProfesseur(std::uint32_t professeur);
  void RemplirMulti(ValeurMulti valeur);
  void ChoisirDansMulti(ValeurMulti valeur, std::uint32_t numero);
  void ActualiserBoutonAccepteSMS(bool active, bool accepte);
  std::uint32_t ProfesseurCourant();

  IContexteIdentiteProfesseur& Contexte;
  std::map<ValeurMulti, TBVbsSkinComboBox*> Combos;
  std::map<ValeurMulti, TBVbsSkinButton*> Boutons;
  std::map<QObject*, std::function<void()>> DoubleClics;
  bool Remplissage = false;  // the lists are being filled: their changes send nothing
  bool EnvoisDifferes = false;
};

// The hosting of the single window by the teacher information display (with the career part or
// without).
void HebergerFicheIdentProfesseur(QWidget* hote, IContexteIdentiteProfesseur& contexte, bool avecCarriere);
void LibererFicheIdentProfesseur();
void PlacerFicheIdentProfesseur();
void ActualiserFicheIdentProfesseur();
void ReinitialiserFicheIdentProfesseur();
TFicheAffichageInfosProfesseurIdent* FicheAffichageInfosProfesseurIdent();
bool FicheIdentProfesseurHebergee();

}  // namespace brevanor
