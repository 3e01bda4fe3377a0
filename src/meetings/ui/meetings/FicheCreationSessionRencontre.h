#pragma once
// The meeting session dialog ("Nouvelle session de rencontres"): the name, the day on a month
// calendar, the period, the start, the length and the default length of a meeting. Its rules
// are models/DialogueSessionRencontre.h; a refused validation keeps the dialog open.
#include <memory>

#include "meetings/ui/meetings/models/DialogueSessionRencontre.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVbsSkinEdit;
class TBVbsSkinComboBox;
class TBVbsSkinMonthCalendar;
class TNetBase;

class TFicheCreationSessionRencontre : public TBVSkinFrame {
 public:
  explicit TFicheCreationSessionRencontre(QWidget* parent = nullptr);
  // The model shown (kept, not owned).
  void Configurer(TModeleDialogueSessionRencontre* modele);
  // Everything shown again from the model.
  void Rafraichir();
  TModeleDialogueSessionRencontre* Modele() const { return ModeleDialogue; }
  // The control the dialog's mode edits first: the name (creation), the start, the length or
  // the meeting length.
  QWidget* ChampDuMode() const;
  // After an entry: the focus on the validation button when it is enabled, else on the name.
  void FocaliserApresSaisie();

  TBVbsSkinEdit* EditLibelle;
  TBVbsSkinMonthCalendar* CalendrierSession;
  QLabel* LabelPeriode;
  TBVbsSkinComboBox* ComboPeriode;
  TBVbsSkinEdit* PanelDebutSession;
  TBVbsSkinEdit* PanelDureeSession;
  TBVbsSkinEdit* PanelDureeRencontre;

 private:
  TModeleDialogueSessionRencontre* ModeleDialogue = nullptr;
  std::vector<std::uint32_t> PeriodesOffertes;
  bool EnRafraichissement = false;
};

// Minutes read from "17h00", "17:05", "1h" or "45" (-1 when the text does not read).
std::int32_t LireMinutes(const std::string& texte);

// The dialog in a mode (0 creation, 1 start, 2 length, 3 meeting length): true when the base
// changed.
bool EditerSessionRencontreParDialogue(TNetBase* base, IServicesRencontres& services, std::uint8_t mode);

}  // namespace brevanor
