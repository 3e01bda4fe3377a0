/*
 * Lets check boxes serve as titles: one form draws a rule beside its caption, the other sits in
 * the frame of a group box. The title paints the plain check box first, then its rule, and takes
 * its height from the font. The group box forwards caption and state to a child check box and
 * filters that child's events to keep its own drawing in step. Both placement routines run again
 * on resize and font changes, and write a geometry only when it differs, which ends the recursion.
 * The skinned forms recolour themselves from the link's skin-change callback.
 */
#include "ui/kit/controls/CasesTitres.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// --- The check-box title ----------------------------------------------------------------------

TBVCustomCheckBoxTitre::TBVCustomCheckBoxTitre(QWidget* parent)
    : TBVCustomCheckBox(parent), Trait(JeuCouleursPredefini(0).Moyen1) {
  // The rule fills the width the caption leaves free, so the width must not follow the caption.
  SetAutoSize(false);
  setFont(PoliceKit("Arial", 8));
  SetCouleurPolice(0);
  AjusterHauteur();
}

void TBVCustomCheckBoxTitre::SetCouleurTrait(TColor c) {
  if (c == Trait) return;
  Trait = c;
  update();
}

void TBVCustomCheckBoxTitre::SetEpaisseurTrait(int e) {
  if (e == Epaisseur) return;
  Epaisseur = e;
  update();
}

void TBVCustomCheckBoxTitre::SetVertAutoSize(bool v) {
  if (v == HauteurAuto) return;
  HauteurAuto = v;
  AjusterHauteur();
  update();
}

// With a box of 11 and a "W" 14 high, the height is max(11, 16) + 4 = 20. While the mode is on, a
// height set from outside is replaced through resizeEvent; the comparison stops that resize from
// calling itself again.
void TBVCustomCheckBoxTitre::AjusterHauteur() {
  if (!HauteurAuto) return;
  const int h = std::max(HauteurBoite(), TBVRetaillageObjet::HauteurTexte(font(), QStringLiteral("W")) + 2) + 4;
  if (height() != h) resize(width(), h);
}

TRect TBVCustomCheckBoxTitre::RectangleTrait() const {
  int texte = 0, hauteurTexte = 0;
  MesurerTexte(texte, hauteurTexte);
  // Width 200, box 11 and text 60 leave 119, so the rule runs from 81 to 200, or from 0 to 119
  // right to left. With a text height of 14 in a height of 20, it ends at 17 - 3 = 14.
  const int largeur = width() - TailleBoite() - texte - 10;
  if (largeur <= 0) return {};
  const int fin = (hauteurTexte + height()) / 2 - 3;
  const int gauche = layoutDirection() == Qt::RightToLeft ? 0 : TailleBoite() + texte + 10;
  return {gauche, fin - Epaisseur, gauche + largeur, fin};
}

void TBVCustomCheckBoxTitre::paintEvent(QPaintEvent* e) {
  TBVCustomCheckBox::paintEvent(e);
  const TRect r = RectangleTrait();
  // Also true for a thickness of zero or less, which then draws nothing.
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  QPainter p(this);
  p.fillRect(VersQRect(r), VersQColor(isEnabled() ? Trait : CouleurInactive()));
}

void TBVCustomCheckBoxTitre::changeEvent(QEvent* e) {
  TBVCustomCheckBox::changeEvent(e);
  if (e->type() == QEvent::FontChange) AjusterHauteur();
}

void TBVCustomCheckBoxTitre::resizeEvent(QResizeEvent* e) {
  TBVCustomCheckBox::resizeEvent(e);
  AjusterHauteur();
}

namespace {
// The colours of a skinned check box, and the skin's font 1 when it uses the skin's fonts.
void appliquerSkinCaseTitre(TBVCustomCheckBox& c, TBVbsSkinData& d, bool policeSkin) {
  const TJeuxCouleurs& jeu = d.SkinJeuxCouleurs();
  if (!c.ParentColor()) c.SetColor(jeu.Light);
  c.SetCouleurCoche(jeu.Foncee);
  c.SetCouleurClick(jeu.Moyen1);
  if (policeSkin) PrendrePoliceSkin(&c, d.Police(1));
}
}  // namespace

TBVSkinCheckBoxTitre::TBVSkinCheckBoxTitre(QWidget* parent) : TAvecLienSkin<TBVCustomCheckBoxTitre>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVSkinCheckBoxTitre::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  appliquerSkinCaseTitre(*this, *donnees, Lien.UseSkinFont);
  SetCouleurTrait(donnees->SkinJeuxCouleurs().Moyen1);
}

// --- The check-box group box ------------------------------------------------------------------

TBVCustomCheckBoxGroupBox::TBVCustomCheckBoxGroupBox(QWidget* parent)
    : TBVCustomGroupBox(parent), Case(new TBVCustomCheckBox(this)) {
  Case->SetTabStop(false);
  Case->SetTransparent(false);
  // A default QFont sets no attribute, so the check box inherits the group box's font, later
  // changes included.
  Case->setFont(QFont());  // the box's font
  Case->setLayoutDirection(layoutDirection());
  Case->OnClick = [this](QWidget*) {
    update();
    if (OnCBClick) ProtegerGestionnaire([this] { OnCBClick(this); });
  };
  Case->installEventFilter(this);
  PlacerCase();
}

void TBVCustomCheckBoxGroupBox::SetCaption(const QString& c) {
  Case->SetCaption(c);
  PlacerCase();
  update();
}

void TBVCustomCheckBoxGroupBox::SetTag(int v) {
  Etiquette = v;
  Case->setProperty("Tag", v);
}

void TBVCustomCheckBoxGroupBox::SetBorderWidth(int v) {
  TBVCustomGroupBox::SetBorderWidth(v);
  PlacerCase();
}

// A border of 1, a band of 14, a check box of 17 and a "W" of 14 give a top margin of 1 + 14 + 3 =
// 18. The aligned children are laid out again only when that margin changes.
void TBVCustomCheckBoxGroupBox::PlacerCase() {
  const int hauteurW = TBVRetaillageObjet::HauteurTexte(font(), QStringLiteral("W"));
  const int surplus = std::max(0, Case->height() - hauteurW);
  const QMargins m = contentsMargins();
  const int haut = BorderWidth() + HauteurBandeTitre() + surplus;
  if (m.top() != haut) {
    setContentsMargins(m.left(), haut, m.right(), m.bottom());
    AlignerControles(this, DepuisQRect(contentsRect()));
  }
  // Across the outline's top line, where a caption would be.
  const int ligne = HauteurBandeTitre() / 2 + 3;
  const int y = std::max(0, ligne - Case->height() / 2);
  const int x = layoutDirection() == Qt::RightToLeft ? std::max(0, width() - Case->width()) : 0;
  if (Case->pos() != QPoint(x, y)) Case->move(x, y);
}

void TBVCustomCheckBoxGroupBox::paintEvent(QPaintEvent* e) {
  TBVCustomGroupBox::paintEvent(e);
  // The check box is opaque, so its background must match the group's; the comparison avoids
  // setting the colour at each paint.
  if (Case->Color() != Couleur()) Case->SetColor(Couleur());
}

void TBVCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* e) {
  TBVCustomGroupBox::resizeEvent(e);
  PlacerCase();
}

void TBVCustomCheckBoxGroupBox::changeEvent(QEvent* e) {
  TBVCustomGroupBox::changeEvent(e);
  if (e->type() == QEvent::FontChange || e->type() == QEvent::LayoutDirectionChange) {
    Case->setLayoutDirection(layoutDirection());
    PlacerCase();
  }
}

bool TBVCustomCheckBoxGroupBox::eventFilter(QObject* o, QEvent* e) {
  if (o == Case) {
    switch (e->type()) {
      case QEvent::MouseButtonDblClick:
        // The second press of a double click: its release will hit nothing, so one double
        // click toggles the box once.
        DoubleClic = true;
        update();
        return true;
      case QEvent::MouseButtonRelease:
        if (DoubleClic) {
          // Cleared before the send, because the replacement release passes through this same
          // filter and would otherwise be replaced again without end.
          DoubleClic = false;
          const auto* relache = static_cast<QMouseEvent*>(e);
          QMouseEvent rien(QEvent::MouseButtonRelease, QPointF(-1, -1), Case->mapToGlobal(QPointF(-1, -1)),
                           relache->button(), relache->buttons(), relache->modifiers());
          QCoreApplication::sendEvent(Case, &rien);
          update();
          return true;
        }
        // The filter runs before the check box handles the release, but update only schedules the
        // paint, so the group is drawn with the new state.
        update();
        break;
      case QEvent::MouseButtonPress:
        update();
        break;
      case QEvent::Resize:
        PlacerCase();
        break;
      default:
        break;
    }
  }
  return TBVCustomGroupBox::eventFilter(o, e);
}

TBVSkinCheckBoxGroupBox::TBVSkinCheckBoxGroupBox(QWidget* parent) : TAvecLienSkin<TBVCustomCheckBoxGroupBox>(parent) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
}

void TBVSkinCheckBoxGroupBox::AppliquerSkin(TBVbsSkinData* donnees) {
  if (!donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  // No background is set here: the group's paint hands its own colour to the check box.
  TBVCustomCheckBox& c = *CaseACocher();
  c.SetCouleurCoche(jeu.Foncee);
  c.SetCouleurClick(jeu.Moyen1);
  if (!ParentColor) Color = jeu.Light;
  Arrondi->CouleurBordure.SetCouleur(true, jeu.Moyen1);
  if (Lien.UseSkinFont) PrendrePoliceSkin(this, donnees->Police(1));
  update();
}

}  // namespace brevanor
