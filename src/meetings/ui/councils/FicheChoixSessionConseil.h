#pragma once
// The council session chooser frame of the council participant lists: a radio button for the
// participants of the session picked in the drop-down list of the sessions, one for all
// participants. Each participant list makes one, sets the two captions and places it in its
// session panel. Its rules are models/ChoixSessionConseil.h.
#include <QString>
#include <memory>

#include "meetings/ui/councils/models/ChoixSessionConseil.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinPanel;
class TBVSkinRadioButton;
class TBVbsSkinComboBox;
class TNetBase;

class TFicheChoixSessionConseil : public TBVSkinFrame {
 public:
  // The base outlives the frame (not owned); the services are the kit's unless given.
  TFicheChoixSessionConseil(TNetBase* base, IServicesSessionsConseil* services = nullptr, QWidget* parent = nullptr);
  ~TFicheChoixSessionConseil() override;

  void DefinirTexteSession(const QString& texte);
  void DefinirTexteTous(const QString& texte);
  TModeleChoixSessionConseil& Modele() { return *ModeleChoix; }
  void Disposer();

  TBVSkinPanel* PanelChoixSession;
  TBVSkinRadioButton* RadioButtonSessionNumero;
  TBVbsSkinComboBox* ComboSession;
  TBVSkinRadioButton* RadioButtonTous;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Montrer();
  std::unique_ptr<IServicesSessionsConseil> ServicesKit;
  std::unique_ptr<TModeleChoixSessionConseil> ModeleChoix;
};

}  // namespace brevanor
