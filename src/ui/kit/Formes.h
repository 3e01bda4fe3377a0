#pragma once
// Rounded shapes: the region of a rounded rectangle, the shape object of a control
// (TBVCustomArrondi), the interface through which a parent hands its radius and corners down
// (IArrondi) and the rounded panel.
#include <QPainterPath>
#include <QRegion>
#include <memory>

#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {

enum TCoinsArrondisKind : std::uint8_t { akHautGauche, akBasGauche, akHautDroit, akBasDroit };
using TCoinsArrondis = std::uint8_t;  // bit k for corner k
constexpr TCoinsArrondis Coin(TCoinsArrondisKind k) { return static_cast<TCoinsArrondis>(1u << k); }
inline constexpr TCoinsArrondis CoinsArrondisDefaut = Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);

// The colours of a control when active and inactive; writing one repaints the control.
class TBVCouleurActive {
 public:
  explicit TBVCouleurActive(QWidget* controle) : Controle(controle) {}
  TColor CouleurActive = 0;
  TColor CouleurInactive = 0xB3B3B3;
  TColor Couleur(bool active) const { return active ? CouleurActive : CouleurInactive; }
  void SetCouleur(bool active, TColor c);

 private:
  QWidget* Controle;
};

// The region of a rounded rectangle: the corners not in the set stay square.
QRegion CreerRegionArrondie(const TRect& r, int rayon, TCoinsArrondis coins);
// The same rounded rectangle as a path, for an anti-aliased outline.
QPainterPath CheminArrondi(const TRect& r, int rayon, TCoinsArrondis coins);
// The outline of a region, width pixels wide and high.
QRegion ContourRegion(const QRegion& region, int largeur);

class IArrondi {
 public:
  virtual ~IArrondi() = default;
  virtual int GetRayonCourbure() const = 0;
  virtual void SetRayonCourbure(int v) = 0;
  virtual bool GetParentRayonCourbure() const = 0;
  virtual void SetParentRayonCourbure(bool v) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() const = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis v) = 0;
  virtual bool GetParentCoinsArrondis() const = 0;
  virtual void SetParentCoinsArrondis(bool v) = 0;
  virtual bool GetBordure() const = 0;
  virtual void SetBordure(bool v) = 0;
  virtual unsigned GetLargeurBordure() const = 0;
  virtual void SetLargeurBordure(unsigned v) = 0;
  virtual TBVCouleurActive& GetCouleurBordure() = 0;
  virtual bool GetRegionARefaire() const = 0;
  virtual void SetRegionARefaire(bool v) = 0;
};

// Hands a radius (corners) down to the children that follow their parent, through children
// that are not shaped.
void PropagerRayon(QWidget* controle, int rayon);
void PropagerCoins(QWidget* controle, TCoinsArrondis coins);
bool RayonDuParent(const QWidget* controle, int& rayon);
bool CoinsDuParent(const QWidget* controle, TCoinsArrondis& coins);

class TFormeFenetre;

class TBVCustomArrondi {
 public:
  explicit TBVCustomArrondi(QWidget* controle);
  ~TBVCustomArrondi();
  int RayonCourbure = 8;
  TCoinsArrondis CoinsArrondis = CoinsArrondisDefaut;
  bool Bordure = false;
  unsigned LargeurBordure = 2;
  TBVCouleurActive CouleurBordure;
  bool ParentRayonCourbure = true, ParentCoinsArrondis = true, RegionARefaire = true;
  bool EnLecture = false;  // while the control is being built from a stored design

  void SetRayonCourbure(int v);
  void SetParentRayonCourbure(bool v);
  void SetCoinsArrondis(TCoinsArrondis v);
  void SetParentCoinsArrondis(bool v);
  void SetBordure(bool v);
  void SetLargeurBordure(unsigned v);
  // The control is a top-level window: its shape follows the screen (FormeFenetre.h), decided
  // now, before the window system creates the window.
  void FormerFenetre();
  TFormeFenetre* Fenetre() const { return FFenetre.get(); }
  // Builds the region when flagged and applies it (setMask, or the translucent window's outline)
  // with appliquer; paints the outline with the painter (inside paintEvent, at its end: a
  // translucent window's outside is cleared there).
  void DessinerContour(bool appliquer, QPainter& p, const TRect& r, QRegion& region);
  QWidget* GetControle() const { return Controle; }

 private:
  QWidget* Controle;
  std::unique_ptr<TFormeFenetre> FFenetre;
};

// Implements IArrondi for a widget by handing every operation to its shape object.
class TArrondiDe : public IArrondi {
 public:
  explicit TArrondiDe(QWidget* w) : Arrondi(std::make_unique<TBVCustomArrondi>(w)) {}
  std::unique_ptr<TBVCustomArrondi> Arrondi;
  int GetRayonCourbure() const override { return Arrondi->RayonCourbure; }
  void SetRayonCourbure(int v) override { Arrondi->SetRayonCourbure(v); }
  bool GetParentRayonCourbure() const override { return Arrondi->ParentRayonCourbure; }
  void SetParentRayonCourbure(bool v) override { Arrondi->SetParentRayonCourbure(v); }
  TCoinsArrondis GetCoinsArrondis() const override { return Arrondi->CoinsArrondis; }
  void SetCoinsArrondis(TCoinsArrondis v) override { Arrondi->SetCoinsArrondis(v); }
  bool GetParentCoinsArrondis() const override { return Arrondi->ParentCoinsArrondis; }
  void SetParentCoinsArrondis(bool v) override { Arrondi->SetParentCoinsArrondis(v); }
  bool GetBordure() const override { return Arrondi->Bordure; }
  void SetBordure(bool v) override { Arrondi->SetBordure(v); }
  unsigned GetLargeurBordure() const override { return Arrondi->LargeurBordure; }
  void SetLargeurBordure(unsigned v) override { Arrondi->SetLargeurBordure(v); }
  TBVCouleurActive& GetCouleurBordure() override { return Arrondi->CouleurBordure; }
  bool GetRegionARefaire() const override { return Arrondi->RegionARefaire; }
  void SetRegionARefaire(bool v) override { Arrondi->RegionARefaire = v; }
};

class TBVCustomPanelArrondi : public TZoKCustomPanel, public TArrondiDe {
 public:
  explicit TBVCustomPanelArrondi(QWidget* parent = nullptr);
  QRegion Region;  // the region last built

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

class TBVPanelArrondi : public TBVCustomPanelArrondi {
 public:
  using TBVCustomPanelArrondi::TBVCustomPanelArrondi;
};

}  // namespace brevanor
