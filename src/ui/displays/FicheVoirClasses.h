#pragma once
// The class picker pop-up shown beside the free-classes display: the classes and parts of a
// range with their headcounts in a skinned list (classes counted through their parts in bold,
// parts in italic after their partition's square, headcounts in red), the number of classes
// and the headcount under it, the "?" legend when some parts are uncertain, and a close
// button. The display fills the rows and is told the row double-clicked, the list's expand
// button and the pop-up's closing (models/VoirClasses.h).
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
  // The list's rows, totals and sizes from the model's (after the display changed them).
  void Remplir();

  // The handlers, as the controls call them.
  void ListeSelectionMouseDown(int x, int y);
  void ListeSelectionDblClick();
  void ListeSelectionBoutonDeploiementClick();
  void BoutonFermerClick();
  void FormDeactivate();

  TBVSkinListe* ListeSelection = nullptr;
  TBVLabel *Nbre = nullptr, *Effectif = nullptr, *LabelInterrogation = nullptr;
  TBVbsSkinButton* BoutonFermer = nullptr;
  // A part's square in its name cell: 5 x 7, 10 pixels in, centred vertically.
  static QRect CarrePartie(const QRect& cellule);

 protected:
  void Activer(bool actif) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void Disposer();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& r);
  TModeleVoirClasses Etat;
  int HauteurListe = 200;
};

}  // namespace brevanor
