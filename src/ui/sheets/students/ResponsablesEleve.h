#pragma once
// The guardians of a student window: the two guardians of the selected student side by side
// (their view frames, the other students of each, the buttons that add, change, duplicate and
// remove them) and how they want to be called to the parent-teacher meetings; with several
// students selected, the counts of the students with a first and a second guardian and the
// three-state boxes that set the SMS, the meeting letters and the separate meetings for all of
// them at once. The window is never shown by itself: one window at a time, made on demand,
// lends its panel to the guardians page of the student display; the window given back goes to
// the collector at the next hosting. The rules are models/ResponsablesEleve.h.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/sheets/students/models/ResponsablesEleve.h"

namespace brevanor {

class TBVFlatBoutonImage;
class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinVisualisationResponsable;
class TBVbsSkinScrollBox;
class TNetBase;
class TZoKPanel;

// What the window reads of the application and of the display that hosts it.
struct IContexteResponsablesEleve {
  virtual ~IContexteResponsablesEleve() = default;
  virtual TNetBase* Base() = 0;
  // The students of the students' selection.
  virtual std::vector<std::uint32_t> ElevesSelectionnes() = 0;
  virtual bool ModeConsultation() = 0;
  // A Yes/No question (the kit's box by default): true for Yes.
  virtual bool Question(const std::string& texte);
};

class TFicheAffichageInfosEleveResp : public QWidget {
 public:
  explicit TFicheAffichageInfosEleveResp(IContexteResponsablesEleve& contexte, QWidget* parent = nullptr);
  ~TFicheAffichageInfosEleveResp() override;

  TModeleResponsablesEleve& Modele() { return *LeModele; }

  void Actualiser();
  void AfficherUnEleve();
  void AfficherPlusieursEleves();
  // The layout after a change of the scroll box's width.
  void RetaillerScrollBox();

  // The handlers, as the controls call them (nothing in consultation).
  void BtnEffacerResponsableClic(std::size_t tag);
  void BtnSaisirResponsableClic(std::size_t colonne);
  void BtnSaisir2eConjointClic(std::size_t tag);
  void CheckBoxMultiRespMouseUp(TBVSkinCheckBox* caseMulti);
  void LabelRencontresDbClic();

  TZoKPanel* PanelInfosEleveResp = nullptr;
  TBVbsSkinScrollBox* ScrollBoxEleveResp = nullptr;
  QWidget *ContenuEleveResp = nullptr, *PanelEleveResp = nullptr;
  // By column (0: the first guardian, 1: the second).
  std::array<QWidget*, 2> ZoKPanelResp{}, PanelTitre{}, PanelInfoResp{}, PanelMultiResp{}, PanelRepercussion{};
  std::array<TBVLabel*, 2> TitreResp{}, LabelPasDeResp{}, LabelRepercussion{};
  std::array<std::array<TBVLabel*, 3>, 2> LabelEnfant{};
  std::array<TBVFlatBoutonImage*, 2> BtnEffacerResponsable{}, BtnSaisir2eConjoint{}, BtnSaisirResponsable{};
  std::array<TBVSkinCheckBox*, 2> CheckBoxMultiRespSMS{}, CheckBoxMultiRespDestinataire{};
  std::array<TBVSkinVisualisationResponsable*, 2> Visualisation{};
  QWidget* PanelParentProfesseur = nullptr;
  TBVLabel *LabelTitreRencontres = nullptr, *LabelRencontres = nullptr;
  TBVFlatBoutonImage* imgBtnSaisirRencontreParentProf = nullptr;
  TBVSkinCheckBox* CheckBoxMultiRencontres = nullptr;
  int LargeurColonne = 0;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void FormCreate();
  void MontrerModele();
  void PlacerBoutons();
  void Disposer();
  IContexteResponsablesEleve& Contexte;
  std::unique_ptr<TModeleResponsablesEleve> LeModele;
  bool EnAffichage = false;
};

// The hosting of the single window by the student display's guardians page.
void AfficherResponsablesEleve(QWidget* panneau, IContexteResponsablesEleve& contexte);
void RetirerResponsablesEleve();
void ActualiserResponsablesEleve();
TFicheAffichageInfosEleveResp* FicheAffichageInfosEleveResp();
bool ResponsablesEleveHeberges();

}  // namespace brevanor
