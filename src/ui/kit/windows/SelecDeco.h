#pragma once
// Decorator frames of the selection window: a frame put at the top of the window for one run
// (a check box, a choice of mode, filters) that drives the window as its notification object.
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {

class TBVDecoSelecDelegue : public TBVSkinFrame {
 public:
  using TBVSkinFrame::TBVSkinFrame;
  TBVSelec* Selec = nullptr;  // the window it decorates, not owned
  virtual int ExecuterSelec(TOptionsSelec options) = 0;
};

class TBVDecoSelec : public TBVDecoSelecDelegue, public INotifiableSelec {
 public:
  using TBVDecoSelecDelegue::TBVDecoSelecDelegue;
  // Runs the window with this frame at its top (taking the frame's font when asked). Afterwards,
  // also when an exception passes, the frame leaves the window unless the window lives on
  // (OSLibererALaFermeture).
  int Executer(TBVSelec* fenetre, TOptionsSelec options, bool prendrePolice);
  // Asks the window to refresh.
  void ActualiserSelec(int raison);
  int ExecuterSelec(TOptionsSelec options) override;

  void Initialiser(TBVSelec*) override {}
  int EtatParDefaut(TBVSelec*, int) override { return 0; }
  bool Creer(TBVSelec*) override { return false; }
  void SelectionModifiee(TBVSelec*, const std::vector<int>&) override {}
  bool EstSelectionnable(TBVSelec*, int, int) override { return true; }
  int CliquerCellule(TBVSelec*, int, const TRect&, int) override { return 0; }
  int Rechercher(TBVSelec*, const QString&) override { return -2; }

 private:
  void Detacher();
};

}  // namespace brevanor
