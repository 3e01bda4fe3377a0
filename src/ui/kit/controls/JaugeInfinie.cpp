/*
 * Animates a row of blocks across a framed bar, drawn either as rounded shapes or from a strip
 * prepared once from a picture. The timer calls Avancer, which moves Position by one and asks for
 * a repaint; paintEvent then draws the row at that offset. Changes of picture, block count or
 * picture colour go through ReconstruireBande, so that a step costs only a copy of the strip.
 * Demarrer fixes the block size from the height at that moment.
 */
#include "ui/kit/controls/JaugeInfinie.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {
// The Moyen2 shade of the grey default colour set: the gauge's frame.
constexpr TColor jaugeInfinieCadre = 0x999999;
constexpr int jaugeInfiniePas = 10;  // ms between two steps
}  // namespace

TBVGaugeInfinie::TBVGaugeInfinie(QWidget* parent) : QWidget(parent), TArrondiDe(this) {
  Animation = std::make_unique<TMinuterie>();
  Animation->SetEnabled(false);
  Animation->SetInterval(jaugeInfiniePas);
  Animation->OnTimer = [this] { Avancer(); };
  Arrondi->RayonCourbure = 2;
  Arrondi->CoinsArrondis = Coin(akHautGauche) | Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit);
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->Bordure = false;
  resize(100, 17);
  // The bar keeps 2 pixels free above and below the blocks: a height of 17 gives square blocks of
  // 13.
  Largeur = HauteurDessin = height() - 4;
  Position = DecalageInitial();
  if (RessourcePresente("ImageJaugeInfinie", TGenreRessource::Image))
    SetImage(ImageParNom("ImageJaugeInfinie"));
}

TBVGaugeInfinie::~TBVGaugeInfinie() = default;

void TBVGaugeInfinie::SetStartAuto(bool v) {
  StartAuto = v;
  // A hidden gauge waits for showEvent to start it. Passing false prevents a later automatic start
  // but does not stop a running animation.
  if (v && isVisible()) Demarrer();
}

void TBVGaugeInfinie::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (StartAuto && !Demarree) Demarrer();
}

void TBVGaugeInfinie::Demarrer() {
  // Both SetStartAuto and showEvent can lead here; the flag keeps a second call from sending the
  // blocks back to the start.
  if (Demarree) return;
  Demarree = true;
  // The height is read again because SetImage or a layout may have changed it since construction;
  // later resizes leave these two values alone.
  HauteurDessin = Largeur = height() - 4;
  Position = DecalageInitial();
  Animation->SetEnabled(true);
}

void TBVGaugeInfinie::Avancer() {
  ++Position;
  // With 3 blocks of 13 in a width of 100, Position starts at 2 - 3 * 15 = -43 and returns there
  // on reaching 98, that is after 141 steps.
  if (Position >= width() - 2) Position = DecalageInitial();
  update();
}

void TBVGaugeInfinie::SetNbImage(int n) {
  NbImage = n;
  if (!BandeBlocs.isNull()) ReconstruireBande();
}

void TBVGaugeInfinie::SetImage(const QImage& image) {
  ImageBloc = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32);
  if (ImageBloc.isNull()) {
    BandeBlocs = QImage();
    return;
  }
  resize(width(), ImageBloc.height() + 4);
  ReconstruireBande();
}

void TBVGaugeInfinie::ReconstruireBande() {
  if (ImageBloc.isNull() || NbImage <= 0) {
    BandeBlocs = QImage();
    return;
  }
  const int l = ImageBloc.width();
  // The 2-pixel gap follows each block but the last: 3 blocks of 10 give 3 * 12 - 2 = 34 pixels.
  BandeBlocs = QImage(NbImage * (l + 2) - 2, ImageBloc.height(), QImage::Format_ARGB32);
  BandeBlocs.fill(Qt::transparent);
  // The transparent colour becomes see-through once, here, rather than at every step.
  QImage bloc = ImageBloc;
  // Alpha is forced to opaque in the comparison below, so a half-transparent pixel of this colour
  // is cleared too. The colour is read only here: a later write to CouleurTransparente shows once
  // the strip is rebuilt.
  const QRgb transparente = VersQColor(CouleurTransparente).rgb();
  for (int y = 0; y < bloc.height(); ++y)
    for (int x = 0; x < bloc.width(); ++x)
      if ((bloc.pixel(x, y) | 0xFF000000u) == transparente) bloc.setPixel(x, y, 0);
  QPainter p(&BandeBlocs);
  for (int k = 0; k < NbImage; ++k) p.drawImage(k * (l + 2), 0, bloc);
}

void TBVGaugeInfinie::SetChangeCouleurPicture(bool v) {
  ChangeCouleurPicture = v;
  Recolorer();
}

void TBVGaugeInfinie::SetCouleur(TColor c) {
  Couleur = c;
  if (ChangeCouleurPicture) Recolorer();
  update();
}

void TBVGaugeInfinie::Recolorer() {
  if (ImageBloc.isNull()) return;
  // Measured on the present picture, since an earlier call may already have recoloured it in
  // place.
  const TColor principale = CouleurDominante(ImageBloc);
  if (principale == Couleur) return;
  (void)TBVbsSkinData::RecolorerCouleur({&ImageBloc}, principale, true, Couleur);  // false: nothing to change
  ReconstruireBande();
}

void TBVGaugeInfinie::resizeEvent(QResizeEvent* e) {
  Arrondi->RegionARefaire = true;
  QWidget::resizeEvent(e);
}

void TBVGaugeInfinie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
  const QColor cadre = VersQColor(jaugeInfinieCadre);
  p.fillRect(rect(), cadre);
  p.fillRect(1, 1, width() - 2, height() - 2, VersQColor(CouleurFond));
  // The four inner corner pixels take the frame's colour, which makes the one-pixel frame look
  // rounded.
  for (const QPoint& coin : {QPoint(1, 1), QPoint(1, height() - 2), QPoint(width() - 2, 1),
                             QPoint(width() - 2, height() - 2)})
    p.fillRect(coin.x(), coin.y(), 1, 1, cadre);
  // The moving part, drawn off screen then copied at (2, 2).
  if (width() <= 4 || HauteurDessin <= 0) return;
  // The separate image also clips the row: at a negative Position the blocks enter gradually from
  // the left without touching the frame.
  QImage zone(width() - 4, HauteurDessin, QImage::Format_ARGB32);
  zone.fill(VersQColor(CouleurFond));
  {
    QPainter z(&zone);
    if (ImageBloc.isNull()) {
      z.setPen(Qt::NoPen);
      z.setBrush(VersQColor(Couleur));
      for (int k = 0; k < NbImage; ++k) {
        const int x = Position + k * (Largeur + 2);
        QPainterPath bloc;
        bloc.addRoundedRect(QRectF(x, 0, Largeur + 1, HauteurDessin + 1), 2.5, 2.5);
        z.drawPath(bloc);
      }
    } else {
      z.drawImage(Position, 0, BandeBlocs);
    }
  }
  p.drawImage(2, 2, zone);
}

}  // namespace brevanor
