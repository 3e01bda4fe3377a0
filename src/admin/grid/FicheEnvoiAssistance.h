#pragma once
// The dialog that gathers the sender's details and the description of a problem before a base
// is sent to the assistance service. It edits the caller's message (admin/bases/
// CourrierAssistance.h) and closes on "Envoyer" only when the message is complete, pointing
// at the first missing field otherwise.
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinMemo;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TBVbsSkinMaskEdit;
class TContexteApplication;
class TCourrierAssistance;

class TFicheEnvoieBaseAsssitance : public TBVSkinFormArrondie {
 public:
  TFicheEnvoieBaseAsssitance(TContexteApplication& contexte, TCourrierAssistance& courrier, std::string preselection,
                             QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheEnvoieBaseAsssitance"; }
  static TFicheEnvoieBaseAsssitance* Creer(TContexteApplication& contexte, TCourrierAssistance& courrier,
                                           const std::string& preselection);

  // "Envoyer": the fields read into the message, then closed (modal result 1) when complete;
  // otherwise the missing field is said and gets the focus. Answers the check's code.
  int BtnValiderClick();
  void BtnAnnulerClick();

  TBVbsSkinEdit *EditEmailDest = nullptr, *EditContact = nullptr, *EditNomExpediteur = nullptr,
                *EditNomEtablissement = nullptr, *EditNomFichier = nullptr;
  TBVbsSkinMaskEdit* EditTelephone = nullptr;
  TBVSkinRadioButton *RBDirect = nullptr, *RBStandard = nullptr;
  TBVSkinCheckBox* CBAvecBase = nullptr;
  TBVSkinMemo* MemoDescription = nullptr;
  TBVLabel* LabelNomExpediteur = nullptr;
  TBVbsSkinButton *BtnParcourir = nullptr, *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  void FormShow();
  void LireChamps();

  TContexteApplication& Contexte;
  TCourrierAssistance& Courrier;
  std::string Preselection;
};

}  // namespace brevanor
