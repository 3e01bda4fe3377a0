#pragma once
// The academy calendar dialog ("Calcul automatique du calendrier"): a comment, the academy
// chosen in a list of the 35 academies, the four boxes of what to compute, a validation and a
// cancel button. The decisions and the validation are the model's
// (models/ChoixDatesAcademie.h).
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/ChoixDatesAcademie.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinMemo;
class TBVbsSkinButton;
class TBVbsSkinComboBox;

class TFicheChoixDatesAcademie : public TBVSkinFormArrondie {
 public:
  explicit TFicheChoixDatesAcademie(TModeleChoixDatesAcademie& modele, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChoixDatesAcademie"; }
  static TFicheChoixDatesAcademie* Creer(TModeleChoixDatesAcademie& modele);

  // The model's academy and boxes shown.
  void Afficher();

  TBVSkinMemo* MemoCommentaire = nullptr;
  TBVSkinGroupBox *GroupBoxAcademie = nullptr, *GroupBoxDates = nullptr;
  TBVbsSkinComboBox* ComboBoxAcademie = nullptr;
  TBVSkinCheckBox *CheckBoxDebutAnnee = nullptr, *CheckBoxFinAnnee = nullptr, *CheckBoxFeriesNationaux = nullptr,
                  *CheckBoxVacancesZone = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
  TModeleChoixDatesAcademie& Modele;
  bool Affichage = false;
};

// Opens the dialog modally on the context's current base; true when it changed the first or
// last day of the school year.
bool ChoisirDatesAcademie(TContexteApplication& contexte, TSourceVacancesScolaires source = {});

}  // namespace brevanor
