#pragma once
// The council session dialog ("Paramétrage de la session"): the name, the dates, the start
// hour and length of the session day, the resolution, the default council duration, the
// maximum of councils and the start and end time of each slot. Its rules are
// models/DialogueSessionConseil.h; a refused validation keeps the dialog open with the entries.
#include <cstdint>
#include <memory>
#include <vector>

#include "meetings/ui/councils/models/DialogueSessionConseil.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVbsSkinEdit;
class TBVbsSkinDateEdit;
class TBVbsSkinComboBox;
class TBVSkinRadioButton;
class TBVSkinCheckBox;
class TNetBase;

class TFicheSession : public TBVSkinFrame {
 public:
  explicit TFicheSession(QWidget* parent = nullptr);
  // The model shown (kept, not owned): captions, lists, labels and their editors.
  void Configurer(TModeleDialogueSession* modele);
  // Everything shown again from the model.
  void Rafraichir();
  TModeleDialogueSession* ModeleSession() const { return Modele; }

  TBVbsSkinEdit* EditLibelleSessionConseil;
  TBVbsSkinDateEdit* DateEditDebut;
  TBVbsSkinDateEdit* DateEditFin;
  TBVbsSkinComboBox* ComboDebutSession;
  TBVbsSkinComboBox* ComboDureeSession;
  TBVbsSkinComboBox* ComboDureeConseil;
  TBVSkinRadioButton* Btn1Place;
  TBVSkinRadioButton* Btn2Places;
  TBVSkinRadioButton* Btn4Places;
  TBVSkinRadioButton* Btn6Places;
  TBVbsSkinEdit* PanelNbMaxConseils;
  TBVSkinCheckBox* CheckRepercuter;
  QLabel* LabelSuiteNbSequences;
  QWidget* ScrollBoxHoraires;
  // Per slot: the start and end time editors.
  std::vector<std::pair<TBVbsSkinEdit*, TBVbsSkinEdit*>> Editeurs;
  // The height its contents need.
  int HauteurVoulue = 0;

 private:
  void RafraichirHoraires();
  TModeleDialogueSession* Modele = nullptr;
  bool EnRafraichissement = false;
};

// The dialog in creation (session 0) or on the session with the field to focus; true when it
// was validated (the session created or changed), with the new session's number in cree.
bool EditerSessionConseilParDialogue(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session,
                                     std::uint8_t focus, std::uint32_t* cree = nullptr);

}  // namespace brevanor
