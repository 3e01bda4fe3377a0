#pragma once
// The in-place date entry: the skinned date edit that EditerDateDansRectangle opens over a
// rectangle of any control (a grid cell, a panel edit) and runs until the user accepts or
// cancels, as the kit's in-place text and number editors do (the same end state, FinSaisie,
// and the same key routines).
#include <functional>

#include "ui/kit/controls/Saisies.h"
#include "ui/kit/lists/EditeursCellule.h"

class QEventLoop;

namespace brevanor {

class TChampsSkinSaisieDate : public TBVbsSkinDateEdit {
 public:
  // Hidden, skin element "buttoneditinterne"; the kit's end state back to 0.
  explicit TChampsSkinSaisieDate(QWidget* parent);
  ~TChampsSkinSaisieDate() override;

  // An empty date cannot be accepted.
  bool Obligatoire = false;
  TFonctionToucheSaisie FonctionTouche;
  // Written by the key routine; tvRetour (1) after Delete or a day chosen in the calendar.
  TypeToucheDeValidation ToucheFinale = tvAucune;
  QEventLoop* Boucle = nullptr;

  // An empty rectangle hides the editor; otherwise it shows at (left + 2, top + 1), 4 pixels
  // narrower and 2 lower than the rectangle, and takes the focus.
  void Placer(const TRect& r);
  void Marquer(TMarqueFinSaisie m);
  // Whether no digit nor letter is typed.
  bool TexteVide() const;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool ObligatoireVide() const { return Obligatoire && TexteVide(); }
  void CalendrierFerme();
};

// Opens the date editor over rect (in the parent's coordinates) and runs it; true when the user
// accepted a date, then in `date` (whole days). Bounds of 0 are none; without a key routine,
// Enter ends the editor (ToucheRetour). Answers false at once, with nothing opened, for an empty
// rectangle, a missing parent, or when another in-place editor was open (it is ended).
bool EditerDateDansRectangle(QWidget* parent, const TRect& rect, bool obligatoire, double dateMin, double dateMax,
                             bool modeBouton, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale,
                             double& date);

}  // namespace brevanor
