#pragma once
// The strip above the meeting windows outside the sessions tab: the meeting session worked on
// and the class filter, in horizontal or vertical layout. Its rules are
// models/ChoixEtClassesSession.h.
#include <memory>

#include "meetings/ui/meetings/models/ChoixEtClassesSession.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinPanel;
class TBVbsSkinComboBox;
class TNetBase;

class TFicheChoixSessionRencontre : public TBVSkinFrame {
 public:
  // The base outlives the frame (not owned); the services are the kit's unless given.
  TFicheChoixSessionRencontre(TNetBase* base, bool vertical, IServicesRencontres* services = nullptr,
                              QWidget* parent = nullptr);
  ~TFicheChoixSessionRencontre() override;
  TModeleChoixSessionRencontre& Modele() { return *ModeleChoix; }
  // Both combos filled again from the base and the context.
  void Montrer();
  void Disposer();

  TBVSkinPanel* PanelChoixSession;
  QLabel* LabelSession;
  TBVbsSkinComboBox* ComboSession;
  QLabel* LabelClasse;
  TBVbsSkinComboBox* ComboClasse;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // Escape in a combo gives the focus back to the main window.
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  bool Vertical;
  std::unique_ptr<IServicesRencontres> ServicesKit;
  std::unique_ptr<TModeleChoixSessionRencontre> ModeleChoix;
};

}  // namespace brevanor
