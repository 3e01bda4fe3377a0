#pragma once
// The e-mail header frame on the kit: the recipient kind edited, its subject (one line) and its
// body, one button per tag that may be inserted into the body at the cursor, and the two boxes
// of the printable version and of the picture in the mail, never both unticked. Its rules are
// TCadreEnTeteEmail (print/timetables/CadresEmailEmploi.h); the frame shows them and forwards
// the user's entries, every state set without firing a handler.
#include <QComboBox>
#include <vector>

#include "print/timetables/models/CadresEmailEmploi.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVbsSkinButton;
class TBVSkinCheckBox;
class TBVSkinMemo;
class TBVbsSkinEdit;

// The caption of a recipient kind, empty for another.
QString LibelleGenreDestinataire(TGenreDestinataireImp genre);

class TFrameEnTeteEmail : public TBVSkinFrame {
 public:
  explicit TFrameEnTeteEmail(QWidget* parent = nullptr);
  TCadreEnTeteEmail Modele;

  // After the model was bound to its options: the kinds, the texts, the tags and the boxes.
  void Initialiser();
  // Shows the model's state without firing a handler.
  void Montrer();

  QLabel *LabelGenre = nullptr, *LabelObjet = nullptr, *LabelContenu = nullptr, *LabelBalises = nullptr;
  QComboBox* ComboGenre = nullptr;
  TBVbsSkinEdit* EditObjet = nullptr;
  TBVSkinMemo* MemoContenu = nullptr;
  std::vector<TBVbsSkinButton*> BoutonsBalises;  // in the order of BalisesInserables
  TBVSkinCheckBox *CheckBoxVersionImprimable = nullptr, *CheckBoxImageDansMail = nullptr;

 private:
  void PlacerBalises();
  bool enCours_ = false;
};

}  // namespace brevanor
