#pragma once
// The window placements of the settings store on Qt: a window as its placement sees it, and
// the desktop of the kit's screens (the kit context's own, else Qt's first screen) with the
// program's main window, installed for the time of a placement.
#include <memory>
#include <string>

#include "netbase/PlacementFenetre.h"

class QWidget;

namespace brevanor {

class TPlacementEcran : public IPlacementFenetre {
 public:
  TPlacementEcran(QWidget& fenetre, std::string classe) : Fenetre(fenetre), classe_(std::move(classe)) {}
  std::string NomClasseFenetre() const override { return classe_; }
  bool LirePlacement(bool& maximisee, TRectangleFenetre& normal) const override;
  void AppliquerPlacement(bool maximisee, const TRectangleFenetre& normal) override;
  TRectangleFenetre Rectangle() const override;
  void Deplacer(std::int32_t gauche, std::int32_t haut) override;
  IPlacementFenetre* Proprietaire() const override { return nullptr; }

  QWidget& Fenetre;

 private:
  std::string classe_;
};

// The first screen, or its work area (the screen less the task bars).
TRectangleFenetre ZoneEcranKit(bool bureau);

// Installed from its construction to its end (then none is). The main window is the one
// given, else the program's (`FenetrePrincipaleKit`), else none.
class TBureauKit : public IBureau {
 public:
  explicit TBureauKit(IPlacementFenetre* principale = nullptr);
  ~TBureauKit() override;
  TBureauKit(const TBureauKit&) = delete;
  TBureauKit& operator=(const TBureauKit&) = delete;
  TRectangleFenetre Ecran() const override { return ZoneEcranKit(false); }
  TRectangleFenetre Bureau() const override { return ZoneEcranKit(true); }
  IPlacementFenetre* FenetrePrincipale() const override { return principale_; }

 private:
  std::unique_ptr<TPlacementEcran> programme_;
  IPlacementFenetre* principale_;
};

}  // namespace brevanor
