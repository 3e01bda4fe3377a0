#include "ui/kit/controls/BoutonsPlats.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

TBVFlatBoutonImage::TBVFlatBoutonImage(QWidget* parent) : QWidget(parent), Police(PoliceKit("Arial", 8)) {
  resize(20, 20);
  setAttribute(Qt::WA_Hover);
}

void TBVFlatBoutonImage::SetImage(const QImage* image, bool png) {
  if (!image) {
    BandeImage = QImage();
    Visage = QImage();
    return;
  }
  if (png && EstTransparent) {
    QImage fond;
    DessinerSurFondTransparent(*image, fond, CouleurTransparente);
    BandeImage = fond;
  } else {
    BandeImage = image->convertToFormat(QImage::Format_ARGB32);
  }
  resize(image->width() / 5, image->height());
  Visage = QImage();
  PreparerFace();
}

void TBVFlatBoutonImage::ChargerImageBouton(const std::string& nom) {
  // No name, no picture: nothing is looked up.
  if (nom.empty()) {
    SetImage(nullptr, true);
    update();
    return;
  }
  const QImage i = ChargerImageRessource(TClasseGraphique::Png, nom);
  SetImage(&i, true);
}

void TBVFlatBoutonImage::RecalculerImage() {
  const QImage i = BandeImage;
  SetImage(i.isNull() ? nullptr : &i, false);
}

int TBVFlatBoutonImage::Cellule() const {
  if (!isEnabled()) return 1;
  if (Bas) return 3;
  if (Appuye) return 2;
  if (Chaud) return 4;
  return 0;
}

void TBVFlatBoutonImage::PreparerFace() {
  if (BandeImage.isNull()) return;
  const int l = width(), h = height();
  // A picture narrower than its five cells gives a button of no size: it has no face to paint.
  if (l <= 0 || h <= 0) {
    Visage = QImage();
    return;
  }
  Visage = QImage(l, h, QImage::Format_ARGB32);
  Visage.fill(0);
  {
    QPainter p(&Visage);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(0, 0, l, h), BandeImage, QRect(Cellule() * l, 0, l, BandeImage.height()));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(Police);
    p.setPen(palette().color(QPalette::WindowText));
    const TRect r = RectangleTexte.Vide() ? TRect{0, 0, l, h} : RectangleTexte;
    if (!Texte.isEmpty()) TBVEcrireTexte::EcrireTexte(p, r, DT_CENTER | DT_VCENTER, Texte);
  }
  update();
}

void TBVFlatBoutonImage::paintEvent(QPaintEvent*) {
  if (Visage.isNull()) PreparerFace();
  if (Visage.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, Visage);
}

void TBVFlatBoutonImage::SetCaption(const QString& c) {
  if (c == Texte) return;
  Texte = c;
  PreparerFace();
}

void TBVFlatBoutonImage::SetTransparent(bool v) {
  EstTransparent = v;
  Visage = QImage();
}

void TBVFlatBoutonImage::SetTransparentColor(TColor c) {
  CouleurTransparente = c;
  Visage = QImage();
}

void TBVFlatBoutonImage::SetAllowAllUp(bool v) {
  if (v == ToutLever) return;
  ToutLever = v;
  NotifierGroupe();
}

void TBVFlatBoutonImage::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) PreparerFace();
  QWidget::changeEvent(e);
}

void TBVFlatBoutonImage::enterEvent(QEnterEvent*) {
  Chaud = true;
  PreparerFace();
  if (OnMouseEnter) ProtegerGestionnaire(OnMouseEnter);
}

void TBVFlatBoutonImage::leaveEvent(QEvent*) {
  Chaud = false;
  PreparerFace();
  if (OnMouseLeave) ProtegerGestionnaire(OnMouseLeave);
}

void TBVFlatBoutonImage::mousePressEvent(QMouseEvent* e) {
  // A button down takes a press only when its group lets every button up (the press lifts it).
  if (e->button() == Qt::LeftButton && isEnabled() && (!Bas || ToutLever)) {
    Appuye = true;
    Chaud = false;
    AppuiIci = true;
    PreparerFace();
  }
}

void TBVFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  if (!AppuiIci) return;
  AppuiIci = false;
  Appuye = false;
  PreparerFace();
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
}

void TBVFlatBoutonImage::Click() {
  if (Groupe == 0) Bas = false;
  else if (!Bas) Bas = true;
  else if (ToutLever) Bas = false;
  PreparerFace();
  NotifierGroupe();
  if (OnClick) ProtegerGestionnaire(OnClick);
}

void TBVFlatBoutonImage::NotifierGroupe() {
  if (Groupe == 0 || !parentWidget()) return;
  for (TBVFlatBoutonImage* b : EnfantsDe<TBVFlatBoutonImage>(parentWidget(), true)) b->BoutonPresse(Groupe, this);
}

void TBVFlatBoutonImage::BoutonPresse(int groupe, TBVFlatBoutonImage* emetteur) {
  if (groupe != Groupe) return;
  if (emetteur != this && Bas && emetteur->Bas) {
    Bas = false;
    PreparerFace();
  }
  ToutLever = emetteur->ToutLever;
}

void TBVFlatBoutonImage::SetEnfonce(bool v) {
  if (Groupe != 0 && v) {
    if (Bas) return;
    Bas = true;
    PreparerFace();
    NotifierGroupe();
  } else if (Bas) {
    Bas = false;
    PreparerFace();
  }
}

// --- Utilities ------------------------------------------------------------------------------

int TBVRetaillageObjet::LargeurTexte(const QFont& police, const QString& texte) {
  return QFontMetrics(police).horizontalAdvance(texte);
}
int TBVRetaillageObjet::HauteurTexte(const QFont& police, const QString& texte) {
  return QFontMetrics(police).boundingRect(texte).height() > 0 ? QFontMetrics(police).height() : 0;
}

void TBVDessinerObjet::PeindreFondParent(QPainter& p, QWidget* controle, bool avecPeinture) {
  (void)avecPeinture;  // the parent's rendering draws its background and its painting together
  if (controle && controle->parentWidget()) DessinerFondParent(p, controle);
}

void TBVDessinerObjet::DessinerDegrade(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs, bool horizontal) {
  const int n = static_cast<int>(couleurs.size());
  if (n < 2) return;
  const int l = r.Largeur(), h = r.Hauteur();
  for (int i = 0; i + 1 < n; ++i) {
    const double t0 = static_cast<double>(i) / (n - 1), t1 = static_cast<double>(i + 1) / (n - 1);
    const int a = static_cast<int>(std::lround((horizontal ? l : h) * t0));
    const int b = static_cast<int>(std::lround((horizontal ? l : h) * t1));
    const QColor c0 = VersQColor(couleurs[static_cast<std::size_t>(i)]), c1 = VersQColor(couleurs[static_cast<std::size_t>(i + 1)]);
    for (int k = a; k < b; ++k) {
      const double f = b - a > 1 ? static_cast<double>(k - a) / (b - a) : 0;
      const QColor c(static_cast<int>(c0.red() + (c1.red() - c0.red()) * f), static_cast<int>(c0.green() + (c1.green() - c0.green()) * f),
                     static_cast<int>(c0.blue() + (c1.blue() - c0.blue()) * f));
      if (horizontal) p.fillRect(k, 0, 1, h, c);
      else p.fillRect(0, k, l, 1, c);
    }
  }
}

void TBVDessinerObjet::DessinerHachures(QImage& image, const TRect& r, TColor couleur, int ecart, int trait) {
  const QRgb c = VersQColor(couleur).rgba();
  for (int y = r.Top; y < r.Bottom; ++y) {
    if (y < 0 || y >= image.height()) continue;
    const int rang = y - r.Top;
    int x = r.Left;
    for (int k = 0; k < (rang + 1) % (trait + 1) && x < r.Right; ++k, ++x)
      if (x >= 0 && x < image.width()) image.setPixel(x, y, c);
    bool dansTrait = false;
    int cEcart = 1, cTrait = 1;
    for (; x < r.Right; ++x) {
      if (!dansTrait) {
        if (cEcart == ecart) {
          dansTrait = true;
          cEcart = 1;
        } else {
          ++cEcart;
        }
      } else {
        if (x >= 0 && x < image.width()) image.setPixel(x, y, c);
        if (cTrait == trait) {
          dansTrait = false;
          cTrait = 1;
        } else {
          ++cTrait;
        }
      }
    }
  }
}

void TBVEcrireTexte::EcrireTexte(QPainter& p, const TRect& r0, int format, const QString& texte) {
  TRect r = r0;
  if ((format & DT_CENTER) && p.fontMetrics().horizontalAdvance(texte) + 4 > r.Right - r.Left + 1) {
    r.Left += 3;
    r.Right -= 3;
    format &= ~DT_CENTER;
  }
  if (!(format & DT_WORDBREAK)) format |= DT_SINGLELINE;
  DessinerTexte(p, r, texte, format | DT_NOPREFIX);
}

QString TBVEcrireTexte::DoublerEperluettes(const QString& texte) {
  QString r = texte;
  r.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return r;
}

void TBVEcrireTexte::TronquerTexte(QString& texte, QPainter* p, const QString& suffixe, int largeur) {
  if (texte.isEmpty() || !p) return;
  if (largeur <= 0) {
    texte.clear();
    return;
  }
  const QFontMetrics m = p->fontMetrics();
  QString garde = texte, candidat = texte;
  while (!garde.isEmpty() && m.horizontalAdvance(candidat) >= largeur) {
    garde.chop(1);
    candidat = garde + suffixe;
  }
  if (!garde.isEmpty()) texte = candidat;
}

namespace {

class TBVSauvegardeCanvas : public ISauvegardeCanvas {
 public:
  explicit TBVSauvegardeCanvas(QPainter& p) : Police(p.font()), Stylo(p.pen()), Pinceau(p.brush()) { p.save(); }
  void Restaurer(QPainter& p) override {
    p.restore();
    p.setFont(Police);
    p.setPen(Stylo);
    p.setBrush(Pinceau);
  }

 private:
  QFont Police;
  QPen Stylo;
  QBrush Pinceau;
};

}  // namespace

std::shared_ptr<ISauvegardeCanvas> SauvegarderCanvas(QPainter& p) { return std::make_shared<TBVSauvegardeCanvas>(p); }

}  // namespace brevanor
