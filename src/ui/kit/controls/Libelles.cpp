/*
 * Draws the forms' small labels and the highlighting of wizard steps. The setters store a value
 * and ask for a repaint, while geometry is mostly worked out from the current size and font when
 * painting. The skinned title plugs into the plain one through the virtual bullet methods, so it
 * must find its skin element before the base class measures and paints. The step panel paints
 * nothing of its own on the label panel: it recolours the labels there, records arrowheads, and
 * draws them from an event filter on that panel.
 */
#include "ui/kit/controls/Libelles.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// --- Bullet title ---------------------------------------------------------------------------

TBVCustomPuceTitre::TBVCustomPuceTitre(QWidget* parent) : QWidget(parent) { setFont(PoliceKit("Arial", 8)); }

void TBVCustomPuceTitre::SetVertAutoSize(bool v) {
  // The height itself changes in the next paintEvent, not here.
  HauteurAuto = v;
  update();
}
void TBVCustomPuceTitre::SetCouleurTrait(TColor c) {
  Trait = c;
  update();
}
void TBVCustomPuceTitre::SetLargeurTrait(int v) {
  Epaisseur = v;
  update();
}
void TBVCustomPuceTitre::SetPicture(const QImage& image) {
  Image = image.copy();
  update();
}
void TBVCustomPuceTitre::SetCaption(const QString& c) {
  Texte = c;
  update();
}
void TBVCustomPuceTitre::SetColor(TColor c) {
  Couleur = c;
  update();
}
void TBVCustomPuceTitre::SetTransparent(bool v) {
  EstTransparent = v;
  update();
}
void TBVCustomPuceTitre::SetCouleurPolice(TColor c) {
  CouleurTexte = c;
  update();
}

const QImage* TBVCustomPuceTitre::GraphiquePuce() { return Image.isNull() ? nullptr : &Image; }

void TBVCustomPuceTitre::changeEvent(QEvent* e) {
  if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) update();
  QWidget::changeEvent(e);
}

int TBVCustomPuceTitre::HauteurAjustee() const {
  // The taller of bullet and text, plus 3 pixels: a bullet of 8 beside a text of 14 gives 17.
  return std::max(HauteurPuce(), QFontMetrics(font()).height()) + 3;
}

TBVCustomPuceTitre::TZones TBVCustomPuceTitre::Zones() const {
  const QFontMetrics m(font());
  // An ampersand that marks a mnemonic takes no room on screen, so it is left out of the measured
  // width.
  const int T = m.height(), X = m.horizontalAdvance(QString(Texte).remove(QLatin1Char('&')));
  const int W = width(), H = height(), lp = LargeurPuce(), hp = HauteurPuce();
  // The vertical middle of the text line, which sits on the bottom edge; the bullet is centred on
  // it. For a size of 200 x 17, a text of 60 x 14 and a bullet of 8 x 8, this is 10. Left to
  // right, the bullet zone is then (0, 6, 14, 14), the caption (14, 3, 74, 17) and, with a
  // thickness of 1, the rule (76, 13, 200, 14).
  const int e = H - T / 2;
  TZones z;
  if (layoutDirection() == Qt::RightToLeft) {
    z.Puce = {W - lp - 6, e - hp / 2, W - 1, e + hp / 2};
    // The caption ends where the bullet zone begins; one that is too long is held at the left
    // edge, so its zone never starts below 0.
    z.Texte = {std::max(0, z.Puce.Left - X), H - T, z.Puce.Left, H};
    z.Trait = {0, H - Epaisseur - 3, z.Texte.Left - 5, H};
  } else {
    z.Puce = {0, e - hp / 2, lp + 6, e + hp / 2};
    z.Texte = {z.Puce.Right, H - T, z.Puce.Right + X, H};
    z.Trait = {z.Texte.Right + 2, H - Epaisseur - 3, W, H - 3};
  }
  return z;
}

void TBVCustomPuceTitre::paintEvent(QPaintEvent*) {
  if (width() == 0 || height() == 0) return;
  // Resizing asks for another paint, which finds the height already right and so does not resize
  // again. It comes before the image is made, which must have the new size.
  if (HauteurAuto && height() != HauteurAjustee()) resize(width(), HauteurAjustee());
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&image);
    p.setFont(font());
    if (EstTransparent) {
      image.fill(Qt::transparent);
      DessinerFondParent(p, this);
    } else {
      p.fillRect(image.rect(), VersQColor(Couleur));
    }
    const TZones z = Zones();
    if (const QImage* puce = GraphiquePuce()) p.drawImage(z.Puce.Left, z.Puce.Top, *puce);
    // A long caption can leave no room for the rule, whose rectangle is then empty.
    if (!z.Trait.Vide()) p.fillRect(VersQRect(z.Trait), VersQColor(Trait));
    p.setPen(VersQColor(CouleurTexte));
    const int alignement = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(VersQRect(z.Texte), Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignBottom | alignement, Texte);
  }
  QPainter(this).drawImage(0, 0, image);
}

TBVSkinPuceTitre::TBVSkinPuceTitre(QWidget* parent) : TAvecLienSkin<TBVPuceTitre>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVSkinPuceTitre::ChercherElementPuce() {
  // Index doubles as the "found" mark. Without a skin, or without the element in it, it stays at
  // -1 and the next call searches again.
  if (Index != -1) return;
  TBVbsSkinData* d = GetBVSkinData();
  if (!d || d->ImagesSkin.empty()) return;
  for (std::size_t i = 0; i < d->ImagesSkin.size(); ++i)
    if (d->ImagesSkin[i].first == "puce") {
      Index = static_cast<int>(i);
      ImageSkin = d->ImagesSkin[i].second;
      RectElement = {0, 0, ImageSkin.width(), ImageSkin.height()};
      // The kit's skin pictures keep fuchsia as their transparent colour.
      CouleurTransparente = 0xFF00FF;
      return;
    }
}

int TBVSkinPuceTitre::LargeurPuce() const { return Index == -1 ? 8 : RectElement.Largeur(); }
int TBVSkinPuceTitre::HauteurPuce() const { return Index == -1 ? 8 : RectElement.Hauteur(); }

const QImage* TBVSkinPuceTitre::GraphiquePuce() {
  ChercherElementPuce();
  const int l = std::max(LargeurPuce(), 0), h = std::max(HauteurPuce(), 0);
  QImage puce(l, h, QImage::Format_ARGB32);
  puce.fill(Qt::transparent);
  // Until an element is found the sizes are 8 x 8, which gives the grey disc; an element with an
  // empty picture also comes here.
  if (Index == -1 || ImageSkin.isNull() || RectElement.Vide()) {
    QPainter p(&puce);
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(0xB3B3B3));
    p.drawEllipse(QRect(0, 0, l, h));
  } else {
    QImage copie = ImageSkin.copy(VersQRect(RectElement)).convertToFormat(QImage::Format_ARGB32);
    // Zero means that no colour is to be made transparent. Pixels that are already fully
    // transparent are left as they are.
    if (CouleurTransparente != 0) {
      const QRgb t = VersQColor(CouleurTransparente).rgb();
      for (int y = 0; y < copie.height(); ++y)
        for (int x = 0; x < copie.width(); ++x)
          if ((copie.pixel(x, y) | 0xFF000000u) == t && qAlpha(copie.pixel(x, y)) != 0) copie.setPixel(x, y, 0);
    }
    puce = copie;
  }
  // The result replaces the base class's picture, so a bullet given through SetPicture is lost at
  // the next paint. The returned pointer refers to this member, whose content the next call
  // overwrites.
  Image = puce;
  return &Image;
}

void TBVSkinPuceTitre::AppliquerSkin(TBVbsSkinData* d) {
  ChercherElementPuce();
  // A null skin leaves the present colours and font in place.
  if (!d) return;
  SetColor(d->SkinJeuxCouleurs().Light);
  SetCouleurTrait(d->SkinJeuxCouleurs().Moyen1);
  if (GetUseSkinFont()) PrendrePoliceSkin(this, d->Police(2));
}

void TBVSkinPuceTitre::paintEvent(QPaintEvent* e) {
  // The search must come first: the base class computes its zones from the bullet's size before it
  // asks for the picture, and would otherwise place the first one by the default 8 x 8.
  ChercherElementPuce();
  TBVPuceTitre::paintEvent(e);
}

// --- Margin label ---------------------------------------------------------------------------

void TBVMarges::Changer(int& champ, int v) {
  champ = v;
  if (Label) Label->update();
}

TBVCustomLabel::TBVCustomLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFont(PoliceKit("Arial", 8));
}

void TBVCustomLabel::SetAutoSize(bool v) {
  TailleAuto = v;
  if (v) resize(TailleNaturelle());
}

void TBVCustomLabel::SetCaption(const QString& c) {
  setText(c);
  if (TailleAuto) resize(TailleNaturelle());
  update();
}

int TBVCustomLabel::HauteurNaturelle(int largeur) const {
  // An empty text measures as one line.
  const QString t = text().isEmpty() ? QStringLiteral(" ") : text();
  const int format = (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
  // The box of 1 << 20 pixels is simply too large to limit the text. When wrapping, the width is
  // held to at least 1 so that a label without width can still be measured.
  return QFontMetrics(font()).boundingRect(QRect(0, 0, wordWrap() ? std::max(largeur, 1) : 1 << 20, 1 << 20), format, t).height();
}

QSize TBVCustomLabel::TailleNaturelle() const {
  // With wrapping the width is an input, not a result: set it before the text if the label sizes
  // itself, because only the height adapts.
  if (wordWrap()) return {width(), HauteurNaturelle(width())};
  const QString t = text().isEmpty() ? QStringLiteral(" ") : text();
  return {QFontMetrics(font()).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextShowMnemonic, t).width(),
          HauteurNaturelle(0)};
}

void TBVCustomLabel::SetColor(TColor c) {
  Couleur = c;
  // An explicit colour ends the link to the parent's; SetParentColor(true) restores it, and this
  // stored colour is then ignored.
  CouleurDuParent = false;
  update();
}
void TBVCustomLabel::SetParentColor(bool v) {
  CouleurDuParent = v;
  update();
}
void TBVCustomLabel::SetTransparent(bool v) {
  EstTransparent = v;
  update();
}
void TBVCustomLabel::SetCouleurPolice(TColor c) {
  CouleurTexte = c;
  update();
}

TRect TBVCustomLabel::ZoneTexte() const {
  TRect r = DepuisQRect(contentsRect());
  // Margins are measured from the label's edge and are not added to the contents rectangle:
  // contents starting at 2 with a left margin of 5 give 5, not 7. On the right, a margin of 10 in
  // a width of 100 stops the text at 90.
  r.Left = std::max(r.Left, Marges.Left());
  r.Top = std::max(r.Top, Marges.Top());
  r.Right = std::min(r.Right, width() - Marges.Right());
  r.Bottom = std::min(r.Bottom, height() - Marges.Bottom());
  return r;
}

void TBVCustomLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!EstTransparent) {
    const auto* panneau = dynamic_cast<const TZoKCustomPanel*>(parentWidget());
    if (!CouleurDuParent) p.fillRect(rect(), VersQColor(Couleur));
    else if (panneau) p.fillRect(rect(), VersQColor(panneau->Color));
  }
  const TRect r = ZoneTexte();
  // Margins that meet or cross leave an empty rectangle; the background is painted but no text.
  if (r.Vide()) return;
  p.setFont(font());
  p.setPen(VersQColor(isEnabled() ? CouleurTexte : TColor{0x808080}));
  const int format = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::TextShowMnemonic;
  p.setClipRect(VersQRect(r));
  p.drawText(VersQRect(r), format, text());
}

// --- Step panel -----------------------------------------------------------------------------

TEtape::TEtape(QWidget* parent) : TZoKCustomPanel(parent), BoutonDebogage(new QPushButton(this)) {
  BoutonDebogage->resize(50, 25);
  QObject::connect(BoutonDebogage, &QPushButton::clicked, BoutonDebogage, [this] { MontrerControles(); });
}

TEtape::~TEtape() {
  if (Tableau) Tableau->removeEventFilter(this);
}

void TEtape::SetTableauGeneral(TZoKPanel* p) {
  if (Tableau) Tableau->removeEventFilter(this);
  Tableau = p;
  // The arrowheads belonged to the previous panel. The new one is not highlighted until a setter
  // such as SetNiveau runs Redessiner.
  Pointes.clear();
  if (p) p->installEventFilter(this);
}

void TEtape::SetNiveau(std::uint16_t n) {
  Etape = n;
  Redessiner();
}

void TEtape::SetCouleurFond(TColor c) {
  Fond = c;
  if (!Tableau) return;
  // The panel takes the same colour as the labels of the other steps, so their arrowheads blend
  // into it and the current one stands out.
  TableauGeneral()->SetColor(c);
  Redessiner();
}

void TEtape::SetCouleurSelection(TColor c) {
  Selection = c;
  if (Tableau) Redessiner();
}

void TEtape::SetMajusculeMinuscule(bool v) {
  Gras = v;
  if (Tableau) Redessiner();
}

void TEtape::Redessiner() {
  if (!Tableau) return;
  Pointes.clear();
  const auto controles = Tableau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Starting at 1 skips the title, the first child widget in Qt's child order. Calling raise() or
  // lower() on a child changes that order, and so which control is skipped.
  for (qsizetype i = 1; i < controles.size(); ++i) {
    auto* libelle = dynamic_cast<TBVCustomLabel*>(controles[i]);
    if (!libelle) continue;
    // Labels sharing the same Tag are highlighted together; a step number that matches none leaves
    // them all in the background colour.
    const bool courant = libelle->Tag == Etape;
    const TColor k = courant ? Selection : Fond;
    if (Gras) {
      QFont f = libelle->font();
      f.setBold(courant);
      f.setItalic(false);
      f.setUnderline(false);
      f.setStrikeOut(false);
      libelle->setFont(f);
    }
    libelle->SetColor(k);
    const int L = libelle->x(), T = libelle->y(), W = libelle->width(), H = libelle->height();
    // A triangle pointing right from the label's right edge: a label at (10, 20) of size 80 x 16
    // gives (89, 19), (98, 28) and (89, 36). The positions are those of this moment, so labels
    // moved later need another Redessiner.
    Pointes.push_back({QPolygon({QPoint(L + W - 1, T - 1), QPoint(L + W + H / 2, T + H / 2), QPoint(L + W - 1, T + H)}), k});
  }
  Tableau->update();
}

// The arrowheads are drawn over the panel, after its own painting.
bool TEtape::eventFilter(QObject* o, QEvent* e) {
  if (!Tableau || o != Tableau.data() || e->type() != QEvent::Paint || Pointes.empty())
    return TZoKCustomPanel::eventFilter(o, e);
  // Called directly so that the panel paints itself first; returning true below then keeps Qt from
  // delivering the same event again, which would paint over the arrowheads. Filters installed on
  // the panel before this one do not see such a paint.
  o->event(e);
  QPainter p(Tableau.data());
  for (const TFleche& f : Pointes) {
    p.setPen(VersQColor(f.Couleur));
    p.setBrush(VersQColor(f.Couleur));
    p.drawPolygon(f.Points);
  }
  return true;
}

void TEtape::resizeEvent(QResizeEvent* e) {
  TZoKCustomPanel::resizeEvent(e);
  BoutonDebogage->setGeometry(width() - 50 - 4, height() - 20, 50, 25);
}

void TEtape::MontrerControles() {
  if (!Tableau) return;
  for (QWidget* c : Tableau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Shows the object name of each direct child, title included, and marks labels whose Tag is 1
    // with a fixed colour, which lasts until something sets their colour again.
    AfficherMessage(true, c->objectName().toStdString(), "", 0, MDBOk);
    if (auto* libelle = dynamic_cast<TBVCustomLabel*>(c); libelle && libelle->Tag == 1) libelle->SetColor(0x0000FF);
  }
}

namespace {

class TClicLibelle : public QObject {
 public:
  TClicLibelle(QObject* parent, std::function<void()> clic) : QObject(parent), Clic(std::move(clic)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // The type is tested before the cast, which is valid only for mouse events. Presses and other
    // buttons return false and reach the widget as usual.
    if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton) return false;
    ProtegerGestionnaire(Clic);
    return true;
  }

 private:
  std::function<void()> Clic;
};

}  // namespace

void RelierClicLibelle(QObject* libelle, std::function<void()> clic) {
  // Each call adds a filter, and Qt asks the newest first. As it consumes the left release, a
  // second handler on the same label replaces the first in effect.
  libelle->installEventFilter(new TClicLibelle(libelle, std::move(clic)));
}

}  // namespace brevanor
