#pragma once
// The new school year's window on the window kit: the new dates, then for each kind of data
// the choice between keeping, resetting and deleting. Its rules are the model of
// admin/bases/ChangementAnnee.h; "Valider" stores the dates and runs the carry-over of the
// current base in one transaction.
#include <array>
#include <memory>
#include <string>

#include "admin/bases/ChangementAnnee.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinDateEdit;
class TBVCustomCBRB;
class TContexteApplication;
class TNetBase;

class TFicheChangementAnneeScolaire : public TBVSkinFormArrondie {
 public:
  TFicheChangementAnneeScolaire(TNetBase* base, const TypeChangementAnneeScolaire& record, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheChangementAnneeScolaire"; }
  static TFicheChangementAnneeScolaire* Creer(TNetBase* base, const TypeChangementAnneeScolaire& record);

  const TModeleChangementAnnee& Modele() const { return *Etat; }
  TBVCustomCBRB* Controle(TControleAnnee c) const { return Controles[static_cast<std::size_t>(c)]; }
  // The handlers, as the controls call them.
  void Cliquer(TControleAnnee c);
  void DateDebutPickerChange();
  void DateFinPickerChange();
  void ComboPeriodeChange(int calendrier, int index);
  // "Valider": 1 when the year changed (the window closes with it), 0 when refused.
  int BtnValiderClick();
  void BtnAnnulerClick();
  int ResultatModal = 0;

  TBVLabel* LabelCreationBaseChgtAnnee = nullptr;
  TBVbsSkinDateEdit *DateDebutPicker = nullptr, *DateFinPicker = nullptr;
  TBVbsSkinComboBox *ComboPeriodeCalendrier1 = nullptr, *ComboPeriodeCalendrier2 = nullptr;
  QWidget *PanelConseils = nullptr, *PanelCalendriers = nullptr, *PanelEleves = nullptr;
  TBVLabel *LabelCours = nullptr, *LabelIndisponibilites = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  void Afficher();

  TNetBase* Base;
  std::unique_ptr<TModeleChangementAnnee> Etat;
  std::array<TBVCustomCBRB*, NombreControlesAnnee> Controles{};
  bool EnAffichage = false;
};

// Opens the window modally on the record (initialised first when asked) and copies its choices
// back: the modal result, 1 when the year changed, 2 cancelled.
int EditerOptionsChangementAnnee(TNetBase* base, TypeChangementAnneeScolaire& record, bool initialiser);
// The window installed as the change-of-year dialog the school-year page opens, on the
// context's current base.
void InstallerDialogueChangementAnnee(TContexteApplication& contexte);

}  // namespace brevanor
