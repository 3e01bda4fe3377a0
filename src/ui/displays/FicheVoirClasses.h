#pragma once
// The class picker pop-up shown beside the free-classes display: its classes with their
// number of study-hall places and their count in a skinned list, a legend and a close button.
// The display fills the rows and is told the row double-clicked, the list's expand button and
// the pop-up's closing (models/VoirClasses.h).
#include <string>

#include "ui/displays/models/VoirClasses.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVbsSkinButton;
class TZoKCustomList;
struct TRect;

class TFicheVoirClasses : public TBVSkinFormArrondie {
 public:
  explicit TFicheVoirClasses(QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheVoirClasses"; }
  static TFicheVoirClasses* Creer(QWidget* owner = nullptr);

  TModeleVoirClasses& Modele() { return Etat; }
  void SetNotification(TNotificationVoirClasses notification) { Etat.SetNotification(std::move(notification)); }
  // The list's rows from the model's (after the display changed them).
  void Remplir();

  // The handlers, as the controls call them.
  void ListeSelectionMouseDown(int x, int y);
  void ListeSelectionDblClick();
  void ListeSelectionBoutonDeploiementClick();
  void BoutonFermerClick();
  void FormDeactivate();

  TBVSkinListe* ListeSelection = nullptr;
  TBVLabel* LabelLegende = nullptr;
  TBVbsSkinButton* BoutonFermer = nullptr;

 protected:
  void Activer(bool actif) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& r);
  TModeleVoirClasses Etat;
};

}  // namespace brevanor
