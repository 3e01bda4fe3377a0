#pragma once
// The two small entry dialogs of a selection: the information entry (free information, a
// teacher's short name, or one password for the selected teachers, typed in capitals and shown
// as bullets) and the room entry (the capacity or the number of rooms of the selected rooms).
// They collect the value; checking, confirming and dispatching are the model's
// (models/SaisiesSelection.h).
#include <cstdint>
#include <string>

#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinPanel;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TBVbsSkinSpinEdit;
struct TContexteModificationsListes;
struct TContexteEditionSalles;

class TFicheSaisieRenseignement : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieRenseignement(QWidget* owner = nullptr) : TBVSkinFormArrondie(owner) {}
  std::string NomClasse() const override { return "TFicheSaisieRenseignement"; }
  static TFicheSaisieRenseignement* Creer();

  // The mode (0 free information, 1 short name, 2 teacher password), set before showing.
  std::uint8_t Mode = 0;
  // The layout of the mode: its texts and sizes, the edit emptied and focused.
  void FormShow();
  // The text typed.
  std::string Texte() const;

  TBVSkinPanel* PanelFond = nullptr;
  TBVLabel* Label1 = nullptr;
  TBVbsSkinEdit* EditRenseignement = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
  void EditRenseignementChange();
  void EditRenseignementKeyDown();
};

class TFicheSaisieSalle : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieSalle(QWidget* owner = nullptr) : TBVSkinFormArrondie(owner) {}
  std::string NomClasse() const override { return "TFicheSaisieSalle"; }
  static TFicheSaisieSalle* Creer();

  // The capacity (true) or the number of rooms (false), set before showing.
  bool Capacite = true;
  // The caption of the switch, the field at the value given and focused.
  void FormShow(std::uint32_t valeur);

  TBVLabel* LabelSaisie = nullptr;
  TBVbsSkinSpinEdit* Saisie = nullptr;
  TBVbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

 private:
  void FormCreate();
};

// Opens the information entry of the mode modally over the current display's selection, then,
// validated, applies it (AppliquerSaisieRenseignement); the form freed in every case. True when
// the entry was applied.
bool OuvrirFicheSaisieRenseignement(TContexteModificationsListes& k, std::uint8_t mode);
// Opens the room entry modally on the current room of the rooms selection, then, validated,
// applies the value to the selected rooms with their own checks and messages. True when the
// order ran.
bool OuvrirFicheSaisieSalle(TContexteModificationsListes& k, TContexteEditionSalles& edition, bool capacite);

}  // namespace brevanor
