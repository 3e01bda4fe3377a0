#pragma once
// The typed option editor's window: a modal rounded window under the caller's title, one check
// box per option (one per member of a set option) in three columns, in their order, "Valider"
// and "Annuler". Each box changes the model at once; the caller reads the model back only when
// the window was validated. Its rules are the model's (models/fonctionnalites/EditeurOptions.h).
#include <string>
#include <vector>

#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/fonctionnalites/EditeurOptions.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVbsSkinButton;

class TFicheEditeurOptions : public TBVSkinFormArrondie {
 public:
  explicit TFicheEditeurOptions(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheEditeurOptions"; }
  static TFicheEditeurOptions* Creer();

  // The boxes of the model's options, checked as the model holds them, under that title.
  void Preparer(TModeleEditeurOptions& modele, const QString& titre);

  std::vector<TBVSkinCheckBox*> Cases;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

  static constexpr int Colonnes = 3, LargeurColonne = 230, HauteurLigne = 20;

 private:
  void FormCreate();
  QWidget* Client = nullptr;
  TModeleEditeurOptions* Modele = nullptr;
};

// The program's option editor: its model shown in that window; true when validated.
class TEditeurOptionsFenetre : public TModeleEditeurOptions {
 public:
  [[nodiscard]] bool Montrer(const std::string& titre) override;
};

}  // namespace brevanor
