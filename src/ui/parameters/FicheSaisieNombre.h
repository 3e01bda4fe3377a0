#pragma once
// The number entry window: a small modal rounded window showing one value ("Saisie :" and the
// value panel); clicking the panel opens the in-place editor of the mode (a duration entry or
// a number field), which opens by itself when the window first becomes active. "Valider" and
// "Annuler". Its rules are the model's (models/SaisieNombre.h).
#include <cstdint>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/SaisieNombre.h"

namespace brevanor {

class TBVLabel;
class TBVbsSkinButton;
class TZoKPanel;

class TFicheFenetreSaisie : public TBVSkinFormArrondie {
 public:
  explicit TFicheFenetreSaisie(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheFenetreSaisie"; }
  static TFicheFenetreSaisie* Creer();

  // The mode and the value shown.
  void Preparer(std::uint8_t mode, std::int32_t valeur);
  // The captions of the mode and the value in the panel.
  void Afficher();
  // The value panel clicked: the editor of the mode over the panel.
  void PanelApportClick();
  TSaisieNombre& Modele() { return Saisie; }

  static constexpr int LargeurClient = 240, HauteurClient = 78;

  TBVLabel* LabelAffecter = nullptr;
  TZoKPanel* PanelApport = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void FormCreate();
  TSaisieNombre Saisie;
};

// Opens the window modally on the mode and the value; the window's value is always written
// back; answers the modal result (mrOk when validated). In consultation the value is shown only.
int SaisirValeurNumerique(std::uint8_t mode, std::int32_t& valeur);

}  // namespace brevanor
