/*
 * Lends a frame to a selection window for one run, the frame answering the window's notifications
 * itself; Selec links the two from before the run until Detacher.
 */
#include "ui/kit/windows/SelecDeco.h"

namespace brevanor {

void TBVDecoSelec::Detacher() {
  hide();
  setParent(nullptr);
  Selec = nullptr;
}

int TBVDecoSelec::Executer(TBVSelec* fenetre, TOptionsSelec options, bool prendrePolice) {
  if (prendrePolice) fenetre->setFont(font());
  fenetre->AjouterControleHaut(this, false);
  // Set before the run, since ExecuterSelec returns 0 without running anything while Selec is
  // null.
  Selec = fenetre;
  int r;
  try {
    r = ExecuterSelec(options);
  } catch (...) {
    if (!(options & OSLibererALaFermeture)) Detacher();
    throw;
  }
  if (!(options & OSLibererALaFermeture)) Detacher();
  return r;
}

void TBVDecoSelec::ActualiserSelec(int raison) {
  if (Selec) Selec->Actualiser(raison);
}

int TBVDecoSelec::ExecuterSelec(TOptionsSelec options) { return Selec ? Selec->Executer(this, options) : 0; }

}  // namespace brevanor
