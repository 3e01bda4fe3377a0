#pragma once
// The endless gauge: blocks that slide from left to right while a long operation runs, one
// pixel every 10 ms on a kit timer of the user-interface thread.
#include <QImage>
#include <QRegion>
#include <memory>

#include "ui/kit/Formes.h"
#include "ui/kit/Kit.h"

namespace brevanor {

class TBVGaugeInfinie : public QWidget, public TArrondiDe {
 public:
  explicit TBVGaugeInfinie(QWidget* parent = nullptr);
  ~TBVGaugeInfinie() override;

  bool GetStartAuto() const { return StartAuto; }
  // Storing true starts the animation (once the gauge is shown).
  void SetStartAuto(bool v);
  TColor CouleurFond = 0xFFFFFF;
  int GetNbImage() const { return NbImage; }
  void SetNbImage(int n);
  bool GetChangeCouleurPicture() const { return ChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool v);
  TColor GetCouleur() const { return Couleur; }
  void SetCouleur(TColor c);
  TColor CouleurTransparente = 0xFF00FF;

  // The picture of one block; an empty one draws rounded blocks of Couleur instead. A picture
  // makes the gauge its height + 4 high.
  const QImage& Image() const { return ImageBloc; }
  void SetImage(const QImage& image);
  // NbImage copies of the picture side by side (2 pixels apart), or empty.
  const QImage& Bande() const { return BandeBlocs; }

  // The animation: started once, it runs until the gauge is destroyed.
  bool Animee() const { return Demarree; }
  int Decalage() const { return Position; }
  int LargeurBloc() const { return Largeur; }
  int Hauteur() const { return HauteurDessin; }
  // The first position: every block out of sight on the left.
  int DecalageInitial() const { return 2 - NbImage * (Largeur + 2); }
  // One step: one pixel to the right, back to the start from width - 2.
  void Avancer();

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void Demarrer();
  void ReconstruireBande();
  void Recolorer();
  bool StartAuto = true, ChangeCouleurPicture = false, Demarree = false;
  int NbImage = 3;
  TColor Couleur = 255;
  QImage ImageBloc, BandeBlocs;
  int Position = 0, Largeur = 0, HauteurDessin = 0;
  QRegion Region;
  std::unique_ptr<TMinuterie> Animation;
};

}  // namespace brevanor
