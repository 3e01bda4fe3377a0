#pragma once
// The quick entry of class constraints: the rounded dialog that assigns a kind of subject
// constraint (0 to 3) to every pair of the class constraints window or to its selected rows, or
// removes it; and the maximum-hours choice of kinds 4 and 5, a duration list under a frame that
// chooses between the selected constraints and all of them. The rules are
// models/SaisieRapideContraintes.h.
#include <array>
#include <cstdint>
#include <string>

#include "ui/displays/models/SaisieRapideContraintes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TNetBase;
class TZoKPanel;

class TFicheSaisieRapideContrainteClasse : public TBVSkinFormArrondie {
 public:
  static constexpr const char* Classe = "TFicheSaisieRapideContrainteClasse";
  explicit TFicheSaisieRapideContrainteClasse(QWidget* owner = nullptr);
  std::string NomClasse() const override { return Classe; }
  // Made in two phases, its design registered by its class name.
  static TFicheSaisieRapideContrainteClasse* Creer();

  void FormCreate();
  void FormShow();
  void RB1Click(int bouton);

  TSaisieRapideContrainteClasse Saisie;
  TZoKPanel* PanelSaisie = nullptr;
  TBVLabel *LabelTitreIncompatibilite = nullptr, *LabelAffecter = nullptr, *LabelEnlever = nullptr;
  std::array<TBVSkinRadioButton*, 4> RB{};
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // The buttons follow the model.
  void Refleter();
};

// The dialog for the kind: assign and selection come in as the caller's choice and go back as
// the user left them; true when closed with "Valider".
bool OuvrirSaisieRapideContrainteClasse(std::uint8_t genre, bool& affecter, bool& selection);
// The maximum-hours choice: the number of grid steps chosen, 0 for none, -1 when cancelled;
// selection comes in as whether rows are selected and goes back as the frame's choice.
// The durations offered run from one step to the base's steps of a day less one.
int ChoisirMaximumHoraire(TNetBase* base, std::uint8_t optionTextes, std::uint8_t genre, bool& selection, int courant);
// The choice of a whole column of the class constraints window (texts of the class constraints,
// no current value): false when cancelled.
bool ChoisirMaximumHoraireColonne(TNetBase* base, std::uint8_t genre, int& valeur, bool& selection);
// The steps of a day of the base, 20 for a base without grid settings.
int PasParJourBase(TNetBase* base);

}  // namespace brevanor
