#pragma once
// The council composition dialog: the teachers of new class councils by period of the classes'
// calendar (or the whole team), or as in an earlier session's councils; and its period picker.
// Its rules are models/CompositionConseil.h.
#include <vector>

#include "meetings/ui/councils/models/CompositionConseil.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVbsSkinComboBox;
class TBVSkinCheckBox;
class TBVSkinRadioButton;

class TFicheCompositionConseil : public TBVSkinFrame {
 public:
  explicit TFicheCompositionConseil(QWidget* parent = nullptr);
  // The dialog on the model; choisirPeriodes runs the picker (the window's by default).
  void Configurer(TModeleCompositionConseil* modele);
  void Montrer();
  std::function<bool(TModeleCompositionConseil&)> ChoisirPeriodes;

  TBVSkinRadioButton* RdBtnPeriode;
  TBVSkinRadioButton* RdBtnSession;
  TBVbsSkinComboBox* CBPresenceSession;
  TBVSkinCheckBox* CBConserverCritere;
  QWidget* PaintBoxPeriode;
  int HauteurCadre = 0;

 private:
  TModeleCompositionConseil* Modele = nullptr;
  bool EnMontre = false;
};

// The period picker on the model's rows: true when validated (the checks then kept).
bool ChoisirPeriodesComposition(TModeleCompositionConseil& modele);
// The classes of the new councils chosen among those without a council in the session; false
// when cancelled or when every class has one.
bool ChoisirClassesNouveauxConseils(TNetBase* base, std::uint32_t session, std::vector<std::uint32_t>& classes);
// The creation's parameters asked through the dialog (ChoisirCompositionConseils).
bool ChoisirCompositionConseilsAvecFiche(TNetBase* base, TParamCreationConseil& parametres);

}  // namespace brevanor
