#pragma once
// The two small dialogs of the group windows: the name of a new group (a rounded window with
// one edit of at most 16 characters, OK and Cancel) and the confirmation that a group or a
// class part replaces another, asked in a yes/no box holding the question and a swap button.
// Their rules are the model's (models/SaisieGroupe.h).
#include <cstdint>
#include <string>

#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/parameters/models/SaisieGroupe.h"

class QWidget;

namespace brevanor {

class TBVLabel;
class TBVbsSkinEdit;
class TContexteApplication;
class TNetBase;

class TFicheSaisieGroupe : public TBVSkinFormArrondie {
 public:
  explicit TFicheSaisieGroupe(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheSaisieGroupe"; }
  static TFicheSaisieGroupe* Creer();

  // The name shown in the edit (cut to its length).
  void Preparer(const std::string& nom);

  static constexpr int LargeurClient = 260, HauteurClient = 76;

  TBVbsSkinEdit* SaisieNomGroupe = nullptr;
  TBVbsSkinButton *OKBtn = nullptr, *CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormCreate();
};

// Hides the course sheet of the context's current base (when given), asks the name with the
// initial one in the edit, and answers the edited name when the user pressed OK, an empty
// name otherwise. In consultation the edit cannot be changed and OK is disabled.
std::string SaisirNomGroupe(const std::string& initial, TContexteApplication* contexte = nullptr);

// The swap button of the confirmation: its click swaps the resources and rewrites the question.
class TBoutonInverser : public TBVbsSkinButton {
 public:
  TBoutonInverser(QWidget* parent, TConfirmationRemplacement& confirmation, TBVLabel& question);
  void Cliquer() override;
  // The question of the confirmation written in the label, sized to its text.
  static void EcrireQuestion(const TConfirmationRemplacement& confirmation, TBVLabel& question);

 private:
  TConfirmationRemplacement& Confirmation;
  TBVLabel& Question;
};

// The confirmation panel: white, 418 x 118, the question at the top and the swap button at
// the bottom left (not a tab stop). Owned by the caller.
QWidget* CreerPanneauConfirmationRemplacement(TConfirmationRemplacement& confirmation);

// Asks whether the first resource (genre 1 group, 3 class part) replaces the second; true on
// Yes. The two are given back in the order finally shown. In consultation nothing is asked and
// the answer is No.
bool ConfirmerRemplacement(TNetBase* base, std::uint8_t genre, std::uint32_t& remplacant, std::uint32_t& remplace);

}  // namespace brevanor
