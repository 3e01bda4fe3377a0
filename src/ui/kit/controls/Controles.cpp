/*
 * Implements two self-painted Qt widgets, a speed button and a panel, along with the child
 * alignment and dialog key handling they depend on. The panel watches its children through an
 * event filter and hands them to one alignment routine whenever its size, a border setting or a
 * child changes. The button keeps its latched position apart from the look it paints: mouse
 * handlers and group logic change both, and painting reconciles the look with the enabled state.
 * Which button answers Enter depends on the window's focus, so focus changes and key dispatch
 * consult the same test for a focused push button.
 */
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

namespace brevanor {

// Each turn draws a ring one pixel thick and shrinks r by it, so on return r is the area inside
// the frame and the next frame can be drawn straight into it. The light lines stop one pixel
// short, which leaves the top right and bottom left corners to the dark colour. A width greater
// than the rectangle can hold stops as soon as r is empty.
void DessinerCadre3D(QPainter& p, TRect& r, TColor clair, TColor sombre, int largeur) {
  for (int i = 0; i < largeur; ++i) {
    if (r.Vide()) return;
    p.fillRect(r.Left, r.Top, r.Largeur() - 1, 1, VersQColor(clair));
    p.fillRect(r.Left, r.Top, 1, r.Hauteur() - 1, VersQColor(clair));
    p.fillRect(r.Right - 1, r.Top, 1, r.Hauteur(), VersQColor(sombre));
    p.fillRect(r.Left, r.Bottom - 1, r.Largeur(), 1, VersQColor(sombre));
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  }
}

namespace {
// Horizontal flags only; callers add the vertical placement, wrapping and mnemonic flags
// themselves.
int DrapeauxAlignement(TAlignementTexte a) {
  return a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}
}  // namespace

// --- Alignment of children ---------------------------------------------------------------

namespace {
// The alignment is stored as a dynamic property, so a plain QWidget can be aligned without
// deriving from a class of the kit.
constexpr const char* proprieteAlign = "brevanorAlign";
}  // namespace

TAlign AlignDe(const QWidget* controle) {
  const QVariant v = controle->property(proprieteAlign);
  return v.isValid() ? static_cast<TAlign>(v.toInt()) : alNone;
}

// The property is written before the parent realigns, because the layout reads it back through
// AlignDe. Under a parent that is not a TZoKCustomPanel the value is merely stored.
void SetAlign(QWidget* controle, TAlign a) {
  if (AlignDe(controle) == a) return;
  controle->setProperty(proprieteAlign, static_cast<int>(a));
  if (auto* panneau = dynamic_cast<TZoKCustomPanel*>(controle->parentWidget())) panneau->Realigner(controle);
}

// Places the children against the edges of zone, each one reducing what is left for the next: top,
// bottom, left, right, then client. In a zone of 100 x 50, a top child 10 high and a left child 20
// wide leave the client 80 x 40 at (20, 10). Changing the order of the loops changes who owns the
// corners.
void AlignerControles(QWidget* parent, const TRect& zone, QWidget* declencheur) {
  // Indexed by the alignment's value, so alClient has to stay the greatest one. The alNone
  // children are collected too but are not placed.
  std::vector<QWidget*> parGenre[alClient + 1];
  for (QObject* o : parent->children()) {
    if (!o->isWidgetType()) continue;
    auto* w = static_cast<QWidget*>(o);
    // isHidden rather than !isVisible: children of a parent that is not shown yet still take part,
    // so the layout is ready before the first display.
    if (w->isWindow() || w->isHidden()) continue;
    parGenre[AlignDe(w)].push_back(w);
  }
  // Each kind in the order of its position; on a tie the control that asked comes first, then
  // the creation order.
  auto trier = [declencheur](std::vector<QWidget*>& v, auto cle) {
    std::stable_sort(v.begin(), v.end(), [&](QWidget* a, QWidget* b) {
      if (cle(a) != cle(b)) return cle(a) < cle(b);
      return a == declencheur && b != declencheur;
    });
  };
  trier(parGenre[alTop], [](QWidget* w) { return w->y(); });
  // Keys of the bottom and right kinds are negated so that the control nearest to the edge sorts
  // first and is placed against it.
  trier(parGenre[alBottom], [](QWidget* w) { return -(w->y() + w->height()); });
  trier(parGenre[alLeft], [](QWidget* w) { return w->x(); });
  trier(parGenre[alRight], [](QWidget* w) { return -(w->x() + w->width()); });
  TRect r = zone;
  // Once the children outgrow the zone the remainder goes negative; sizes are then held at 0.
  auto largeur = [&] { return std::max(r.Largeur(), 0); };
  auto hauteur = [&] { return std::max(r.Hauteur(), 0); };
  for (QWidget* w : parGenre[alTop]) {
    const int h = w->height();
    w->setGeometry(r.Left, r.Top, largeur(), h);
    r.Top += h;
  }
  for (QWidget* w : parGenre[alBottom]) {
    const int h = w->height();
    w->setGeometry(r.Left, r.Bottom - h, largeur(), h);
    r.Bottom -= h;
  }
  for (QWidget* w : parGenre[alLeft]) {
    const int l = w->width();
    w->setGeometry(r.Left, r.Top, l, hauteur());
    r.Left += l;
  }
  for (QWidget* w : parGenre[alRight]) {
    const int l = w->width();
    w->setGeometry(r.Right - l, r.Top, l, hauteur());
    r.Right -= l;
  }
  // Client children do not reduce the rectangle: several of them get the same geometry and
  // overlap.
  for (QWidget* w : parGenre[alClient]) w->setGeometry(r.Left, r.Top, largeur(), hauteur());
}

// --- Focused default ----------------------------------------------------------------------

namespace {
// Accepts a widget from anywhere in the window, since it compares with fenetre->window(). A
// disabled push button or one in another window gives nullptr, as does a null fenetre.
QPushButton* BoutonPoussoirFocalise(const QWidget* fenetre) {
  auto* b = qobject_cast<QPushButton*>(QApplication::focusWidget());
  return b && b->isEnabled() && fenetre && fenetre->window()->isAncestorOf(b) ? b : nullptr;
}
}  // namespace

// A focused push button takes precedence over a speed button marked as default. The window
// comparison excludes buttons that sit in another top-level window, such as a dialog whose parent
// is this one.
QWidget* BoutonParDefautFocalise(QWidget* fenetre) {
  if (QPushButton* b = BoutonPoussoirFocalise(fenetre)) return b;
  for (auto* b : EnfantsDe<TZokSpeedButton>(fenetre, false))
    if (b->window() == fenetre->window() && b->Default() && b->isEnabled() && b->isVisible()) return b;
  return nullptr;
}

// Actif is brought up to date on the buttons without the default mark too, so that it is already
// right if one becomes the default later; only the default ones need repainting.
void RecalculerDefautFocalise(QWidget* fenetre) {
  if (!fenetre) return;
  const bool actif = BoutonPoussoirFocalise(fenetre) == nullptr;
  for (auto* b : EnfantsDe<TZokSpeedButton>(fenetre, false))
    if (b->window() == fenetre->window() && b->Actif != actif) {
      b->Actif = actif;
      if (b->ParDefaut) b->update();
    }
}

// --- Speed button -------------------------------------------------------------------------

TZokSpeedButton::TZokSpeedButton(QWidget* parent) : QWidget(parent) {
  resize(23, 22);
  setAttribute(Qt::WA_Hover);
  // Without focus of its own, a click leaves the keyboard focus, and with it the role of a focused
  // push button, where it was.
  setFocusPolicy(Qt::NoFocus);
  // The window's notice of a focus change: a focused push button takes the default's role.
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    QObject::connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) {
      const bool actif = BoutonPoussoirFocalise(window()) == nullptr;
      if (actif == Actif) return;
      Actif = actif;
      if (ParDefaut) update();
    });
}

void TZokSpeedButton::SetDefault(bool d) {
  if (d == ParDefaut) return;
  ParDefaut = d;
  update();
  RecalculerDefautFocalise(window());
}

// The old action is disconnected first, otherwise its changes would still overwrite this button.
// Passing null detaches the action but leaves the caption, hint and state it had set. The
// destroyed signal clears the pointer, so an action deleted before the button is not used by
// Click.
void TZokSpeedButton::SetAction(QAction* a) {
  if (a == ActionLiee) return;
  if (ActionLiee) ActionLiee->disconnect(this);
  ActionLiee = a;
  if (!a) return;
  QObject::connect(a, &QAction::changed, this, [this] { SuivreAction(); });
  QObject::connect(a, &QObject::destroyed, this, [this] { ActionLiee = nullptr; });
  SuivreAction();
}

void TZokSpeedButton::SuivreAction() {
  SetCaption(ActionLiee->text());
  setEnabled(ActionLiee->isEnabled());
  setToolTip(ActionLiee->toolTip());
  // Showing a widget without a parent would open it as a window of its own, so visibility is
  // followed only under a parent.
  if (parentWidget()) setVisible(ActionLiee->isVisible());
  auto* action = dynamic_cast<TActionKit*>(ActionLiee);
  // A strip already present is kept: the action's picture serves only a button without a glyph. An
  // index outside the list leaves the button without one.
  if (!Bande.isNull() || !action || !action->Images || action->ImageIndex < 0 ||
      action->ImageIndex >= static_cast<int>(action->Images->Images.size()))
    return;
  // The list's picture over fuchsia, at the list's size; fuchsia is then the transparent colour.
  const TListeImages& liste = *action->Images;
  // At least 1 x 1, because a QPainter cannot paint on a null image.
  QImage glyphe(std::max(liste.Largeur, 1), std::max(liste.Hauteur, 1), QImage::Format_ARGB32);
  glyphe.fill(VersQColor(0xFF00FF));
  {
    QPainter p(&glyphe);
    p.drawImage(0, 0, liste.Images[action->ImageIndex]);
  }
  Bande = glyphe;
  NombreImages = 1;
  GlyphTransparentColor = 0xFF00FF;
  update();
}

void TZokSpeedButton::SetCaption(const QString& c) {
  if (c == Texte) return;
  Texte = c;
  update();
}

// Deduces the number of pictures from square cells: a 64 x 16 strip holds 4. A 80 x 16 strip would
// give 5, beyond the limit of 4, and counts as a single picture. When the width is not a multiple
// of the height the former number stays. Call SetNumGlyphs after this method, not before, to
// impose a number.
void TZokSpeedButton::SetGlyph(const QImage& strip) {
  Bande = strip.convertToFormat(QImage::Format_ARGB32);
  if (!Bande.isNull() && Bande.height() > 0 && Bande.width() % Bande.height() == 0) {
    const int n = Bande.width() / Bande.height();
    NombreImages = n >= 1 && n <= 4 ? n : 1;
  }
  update();
}

void TZokSpeedButton::SetNumGlyphs(int n) {
  // Held between 1 and 4; the strip's width is divided by this number, so it must not be 0.
  NombreImages = n < 1 ? 1 : (n > 4 ? 4 : n);
  update();
}

void TZokSpeedButton::SetGroupIndex(int g) {
  Groupe = g;
  if (g == 0) Enfonce = false;
  update();
}

// Each margin is taken separately: a value below -1 leaves that margin as it is while the others
// still change.
void TZokSpeedButton::SetMargins(int ch, int cv, int gh, int gv) {
  if (ch >= -1) CHM = ch;
  if (cv >= -1) CVM = cv;
  if (gh >= -1) GHM = gh;
  if (gv >= -1) GVM = gv;
  update();
}

// A button outside a group cannot stay down. In a group, releasing the one that is down is refused
// unless AllowAllUp is set, so a group without it keeps its choice once made.
void TZokSpeedButton::SetDown(bool d) {
  if (Groupe == 0) d = false;
  if (d == Enfonce) return;
  if (Enfonce && !d && !AllowAllUp) return;
  Enfonce = d;
  if (d) {
    // Only the up look is replaced. A bsDown look from a mouse press is settled by the release
    // handler, and a disabled button gets its look back from Enfonce when painted after being
    // enabled.
    if (Etat == bsUp) Etat = bsExclusive;
    if (parentWidget())
      for (auto* b : EnfantsDe<TZokSpeedButton>(parentWidget(), true))
        if (b != this && b->Groupe == Groupe) {
          // The neighbour's fields are written directly: its own SetDown(false) would refuse when
          // AllowAllUp is off, and two buttons of the group would stay down.
          if (b->Enfonce) {
            b->Enfonce = false;
            b->Etat = bsUp;
            b->update();
          }
          b->AllowAllUp = AllowAllUp;
        }
  } else {
    Etat = bsUp;
  }
  update();
}

// In a dialog, a non-zero ModalResult closes it before the handler runs, so OnClick executes with
// the result already set. OnClick takes the place of the linked action: the action is triggered
// only when no handler is assigned.
void TZokSpeedButton::Click() {
  if (auto* d = qobject_cast<QDialog*>(window())) {
    d->setResult(ModalResult);
    if (ModalResult != 0) d->done(ModalResult);
  }
  if (OnClick) ProtegerGestionnaire(OnClick);
  else if (ActionLiee) ProtegerGestionnaire([this] { ActionLiee->trigger(); });
}

// Returns true when the key was used. Enter and Escape count only without Shift, Ctrl or Alt; the
// mnemonic is accepted either with Alt or with no modifier, so a bare letter also clicks.
bool TZokSpeedButton::ToucheDialogue(int touche, Qt::KeyboardModifiers mods) {
  if (!isEnabled() || !isVisible()) return false;
  if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
    if (!(mods & Qt::AltModifier)) return false;
  } else if (((touche == Qt::Key_Return || touche == Qt::Key_Enter) && ParDefaut && BoutonParDefautFocalise(window()) == this) ||
             (touche == Qt::Key_Escape && Cancel)) {
    Click();
    return true;
  }
  const int amp = Texte.indexOf('&');
  // The letter after the first ampersand is compared without regard to case: "E&xit" answers to X.
  // The bound keeps Qt's special keys, whose codes lie above 0xFFFF, from being cut down to an
  // unrelated character.
  if (amp >= 0 && amp + 1 < Texte.size() && touche < 0x10000 && QChar(touche).toUpper() == Texte[amp + 1].toUpper()) {
    Click();
    return true;
  }
  return false;
}

// The order sets the priority: a focused push button for a plain Enter, then the speed buttons
// until one uses the key, then the skin buttons. The search stops at the first taker, so one key
// clicks one button.
bool DiffuserToucheDialogue(QWidget* fenetre, int touche, Qt::KeyboardModifiers mods) {
  if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
    if (QPushButton* b = BoutonPoussoirFocalise(fenetre)) {
      b->click();
      return true;
    }
  for (auto* b : EnfantsDe<TZokSpeedButton>(fenetre, false))
    if (b->window() == fenetre->window() && b->ToucheDialogue(touche, mods)) return true;
  return DiffuserToucheBoutonsSkin(fenetre, touche, mods);
}

// Computes where the glyph and caption go, in four steps: the box left for the text, the measured
// text, both elements centred, then moved by the layout and alignments. When both share the same
// alignment they move as one block; otherwise each goes to its own edge.
TDispositionBouton TZokSpeedButton::Disposition() const {
  const int W = width(), H = height();
  const bool image = !Bande.isNull();
  const int GW = image ? Bande.width() / NombreImages : 0, GH = image ? Bande.height() : 0;
  TZoKButtonLayout layout = Layout;
  // A right-to-left layout mirrors the glyph's side only; the alignments to an edge are used as
  // given.
  if (layoutDirection() == Qt::RightToLeft) {
    if (layout == blGlyphLeft) layout = blGlyphRight;
    else if (layout == blGlyphRight) layout = blGlyphLeft;
  }
  TRect boite{CHM, CVM, W - CHM, H - CVM};
  const int drapeaux = DrapeauxAlignement(CaptionAlignment) | (WordWrap ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
  auto mesurer = [&](const TRect& b) {
    if (Texte.isEmpty()) return QSize(0, 0);
    return fontMetrics().boundingRect(QRect(0, 0, std::max(b.Largeur(), 0), 10000), drapeaux, Texte).size();
  };
  QSize t = mesurer(boite);
  int S = Spacing;
  if (image) {
    // A spacing of -1 means automatic; the caption margin stands in for it while the text's box is
    // worked out.
    const int Sh = S == -1 ? CHM : S, Sv = S == -1 ? CVM : S;
    if (GlyphAlign == CaptionAlign) {
      // This fixes the room, not the final place. With W = 100, margins and spacing of 4 and a
      // glyph 16 wide, the box runs from 4 to 76, so the text may take 72 pixels.
      if (layout == blGlyphLeft || layout == blGlyphRight) boite.Right = boite.Left + (W - CHM - GHM - Sh - GW);
      else if (layout == blGlyphTop || layout == blGlyphBottom) boite.Bottom = boite.Top + (H - CVM - GVM - Sv - GH);
    } else {
      switch (GlyphAlign) {
        case baLeft: boite.Left = GHM + Sh + GW; break;
        case baRight: boite.Right = W - GHM - Sh - GW; break;
        case baTop: boite.Top = GVM + Sv + GH; break;
        case baBottom: boite.Bottom = H - GVM - Sv - GH; break;
        case baCenter: break;
      }
    }
    // A wrapped text gets taller in a narrower box, so its height has to be measured again once
    // the glyph has taken its share.
    if (t.width() > boite.Largeur()) t = mesurer(boite);
  }
  // The inner max keeps the upper bound at 0 or more when the margins exceed the button;
  // std::clamp requires its bounds in order.
  const int TW = std::clamp(t.width(), 0, std::max(boite.Largeur(), 0));
  const int TH = std::clamp(t.height(), 0, std::max(boite.Hauteur(), 0));
  int gx = (W - GW + 1) / 2, gy = (H - GH + 1) / 2, tx = (W - TW + 1) / 2, ty = (H - TH + 1) / 2;
  TDispositionBouton d;
  if (GlyphAlign == CaptionAlign) {
    if (Texte.isEmpty() || !image) S = 0;
    const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
    const int libre = horizontal ? W - GW - TW : H - GH - TH;
    int marge;
    // Automatic spacing puts a third of the free room before the block. With W = 100, a glyph of
    // 16 and a text of 40, 44 pixels are free and the margin is 14. A fixed spacing of 4 centres
    // the block instead: (100 - 60 + 1) / 2 = 20, so the glyph starts at 20 and the text at 40.
    if (S == -1) {
      marge = libre / 3;
      S = CHM;
    } else {
      marge = horizontal ? (W - (S + GW + TW) + 1) / 2 : (H - (S + GH + TH) + 1) / 2;
    }
    switch (layout) {
      case blGlyphLeft: gx = marge; tx = marge + GW + S; break;
      case blGlyphRight: gx = W - marge - GW; tx = gx - S - TW; break;
      case blGlyphTop: gy = marge; ty = marge + GH + S; break;
      case blGlyphBottom: gy = H - marge - GH; ty = gy - S - TH; break;
      case blGlyphCenter: break;
    }
    auto decaler = [&](int dx, int dy) { gx += dx, tx += dx, gy += dy, ty += dy; };
    // Across the block: the upper (or left) element kept within its margins.
    auto ajusterTravers = [&](bool vertical) {
      const bool texteDabord = vertical ? ty <= gy || !image : tx <= gx || !image;
      const int pos = vertical ? (texteDabord ? ty : gy) : (texteDabord ? tx : gx);
      const int taille = vertical ? (texteDabord ? TH : GH) : (texteDabord ? TW : GW);
      const int m = vertical ? (texteDabord ? CVM : GVM) : (texteDabord ? CHM : GHM);
      const int limite = (vertical ? H : W) - m;
      const int bout = std::max(vertical ? gy + GH : gx + GW, vertical ? ty + TH : tx + TW);
      int p = pos;
      if (pos + taille > limite) {
        const int dv = limite - bout;
        vertical ? decaler(0, dv) : decaler(dv, 0);
        p += dv;
      }
      if (p < m) vertical ? decaler(0, m - p) : decaler(m - p, 0);
    };
    switch (GlyphAlign) {
      case baLeft: {
        // The margin is that of the element closest to the edge, and the larger of the two when
        // they are level. The block then moves as a whole, which preserves the spacing between
        // glyph and text.
        const int m = !image ? CHM : Texte.isEmpty() ? GHM : gx < tx ? GHM : tx < gx ? CHM : std::max(GHM, CHM);
        decaler(m - (image && (gx <= tx || Texte.isEmpty()) ? gx : tx), 0);
        ajusterTravers(true);
        break;
      }
      case baTop: {
        const int m = !image ? CVM : Texte.isEmpty() ? GVM : gy < ty ? GVM : ty < gy ? CVM : std::max(GVM, CVM);
        decaler(0, m - (image && (gy <= ty || Texte.isEmpty()) ? gy : ty));
        ajusterTravers(false);
        break;
      }
      case baRight: {
        // A far negative edge stands for an absent element, so the max below ignores it.
        const int fg = image ? gx + GW : -100000, ft = Texte.isEmpty() ? -100000 : tx + TW;
        const int m = fg > ft ? GHM : ft > fg ? CHM : std::max(GHM, CHM);
        decaler(W - m - std::max(fg, ft), 0);
        break;
      }
      case baBottom: {
        const int fg = image ? gy + GH : -100000, ft = Texte.isEmpty() ? -100000 : ty + TH;
        const int m = fg > ft ? GVM : ft > fg ? CVM : std::max(GVM, CVM);
        decaler(0, H - m - std::max(fg, ft));
        break;
      }
      case baCenter: break;
    }
    d.Texte = {tx, ty, tx + TW, ty + TH};
  } else {
    auto pousser = [&](TZoKButtonAlign a, int& x, int& y, int w, int h, int mh, int mv) {
      if (a == baLeft) x = mh;
      else if (a == baRight) x = W - mh - w;
      else if (a == baTop) y = mv;
      else if (a == baBottom) y = H - mv - h;
    };
    pousser(CaptionAlign, tx, ty, TW, TH, CHM, CVM);
    pousser(GlyphAlign, gx, gy, GW, GH, GHM, GVM);
    // Here the rectangle spans the whole box in width, so the caption's own alignment flags decide
    // where the text falls in it; in the block case above it fits the text exactly.
    d.Texte = {boite.Left, ty, boite.Right, ty + TH};
  }
  // A pressed or latched button moves its content right and down by the thickness of its bevels,
  // glyph and text alike.
  const int decalage = Etat == bsDown || Etat == bsExclusive ? BevelInnerWidth + BevelOuterWidth : 0;
  d.GlypheX = gx + decalage;
  d.GlypheY = gy + decalage;
  d.Texte = {d.Texte.Left + decalage, d.Texte.Top + decalage, d.Texte.Right + decalage, d.Texte.Bottom + decalage};
  return d;
}

// Cuts the state's picture out of the strip. A state the strip has no picture for falls back to
// the first one, and the pressed state gets its own only from three pictures up.
QImage TZokSpeedButton::ImageEtat(TZoKButtonState e) const {
  if (Bande.isNull()) return {};
  const int w = Bande.width() / NombreImages;
  int i = static_cast<int>(e);
  if (e == bsDown && NombreImages < 3) i = 0;
  if (i >= NombreImages) i = 0;
  QImage img = Bande.copy(i * w, 0, w, Bande.height());
  // A TColor holds red in its lowest byte, the reverse of QRgb, hence the rebuilding byte by byte.
  // The comparison ignores alpha, and matching pixels become fully transparent.
  const QRgb transparent = qRgb(GlyphTransparentColor & 0xFF, (GlyphTransparentColor >> 8) & 0xFF, (GlyphTransparentColor >> 16) & 0xFF);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (transparent & 0xFFFFFF)) img.setPixel(x, y, 0);
  if (e == bsDisabled && NombreImages == 1) {
    // Embossed: highlight one pixel right and down, shadow over it.
    QImage relief(img.size(), QImage::Format_ARGB32);
    // Only opaque pixels with a grey level below 192 leave a mark; lighter parts of the picture
    // vanish from the relief.
    relief.fill(0);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) && qGray(img.pixel(x, y)) < 192) {
          if (x + 1 < img.width() && y + 1 < img.height()) relief.setPixel(x + 1, y + 1, VersQColor(clBtnHighlight).rgb());
        }
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qAlpha(img.pixel(x, y)) && qGray(img.pixel(x, y)) < 192) relief.setPixel(x, y, VersQColor(clBtnShadow).rgb());
    return relief;
  }
  return img;
}

void TZokSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Dessiner(p);
}

// The look follows the enabled state here, at painting time, which is why changeEvent merely asks
// for a repaint. Disabling also ends a press in progress, so the release that follows does not
// click. This must come before Disposition and ImageEtat, which depend on Etat.
void TZokSpeedButton::Dessiner(QPainter& p) {
  if (!isEnabled()) {
    Etat = bsDisabled;
    Glisse = false;
  } else if (Etat == bsDisabled) {
    Etat = Enfonce && Groupe != 0 ? bsExclusive : bsUp;
  }
  if (!Transparent) p.fillRect(rect(), VersQColor(ColorBtn[Etat]));
  const TDispositionBouton d = Disposition();
  const QImage img = ImageEtat(Etat);
  if (!img.isNull()) {
    p.drawImage(d.GlypheX, d.GlypheY, img);
    // With no caption to carry the dotted outline, the default mark is a solid frame just outside
    // the glyph.
    if (Texte.isEmpty() && DefautActif()) {
      p.setPen(VersQColor(clWindowText));
      p.drawRect(d.GlypheX - 1, d.GlypheY - 1, img.width() + 1, img.height() + 1);
    }
  }
  if (!Texte.isEmpty()) {
    const int drapeaux = DrapeauxAlignement(CaptionAlignment) | (WordWrap ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    const QRect r = VersQRect(d.Texte);
    if (Etat == bsDisabled && WithFontDisabled) {
      p.setPen(VersQColor(clBtnHighlight));
      p.drawText(r.translated(1, 1), drapeaux, Texte);
      p.setPen(VersQColor(clBtnShadow));
      p.drawText(r, drapeaux, Texte);
    } else {
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(r, drapeaux, Texte);
      if (DefautActif()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(1, 0, -2, -1));
      }
    }
  }
  TRect r{0, 0, width(), height()};
  const bool bas = Etat == bsDown || Etat == bsExclusive;
  // A flat button shows its frame only while down or under the mouse. The frames below share r,
  // each nesting inside the previous one, and swap light and dark when the button is down.
  bool cadre = !Flat || bas || (SourisDedans && isEnabled());
  if (!cadre) return;
  if (BorderSingle) DessinerCadre3D(p, r, bas ? 0 : 0xFFFFFF, bas ? 0xFFFFFF : 0, 1);
  if (BevelOuterWidth > 0)
    DessinerCadre3D(p, r, bas ? BevelOuterShadowColor : BevelOuterLightColor, bas ? BevelOuterLightColor : BevelOuterShadowColor, BevelOuterWidth);
  if (BevelInnerWidth > 0)
    DessinerCadre3D(p, r, bas ? BevelInnerShadowColor : BevelInnerLightColor, bas ? BevelInnerLightColor : BevelInnerShadowColor, BevelInnerWidth);
}

// Enfonce is not touched yet: the latch changes on release, so dragging out before letting go
// still cancels. A button already latched keeps its look.
void TZokSpeedButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) return;
  if (!Enfonce) Etat = bsDown;
  Glisse = true;
  update();
}

void TZokSpeedButton::mouseMoveEvent(QMouseEvent* e) {
  if (!Glisse) return;
  const QPoint p = e->position().toPoint();
  const bool dedans = p.x() >= 0 && p.x() <= width() - 1 && p.y() >= 0 && p.y() <= height();
  // Leaving the button during the press shows it up again and coming back shows it pressed; a
  // latched one looks the same either way.
  const TZoKButtonState nouvel = dedans ? (Enfonce ? bsExclusive : bsDown) : (Enfonce ? bsExclusive : bsUp);
  if (nouvel != Etat) {
    Etat = nouvel;
    update();
  }
}

void TZokSpeedButton::mouseReleaseEvent(QMouseEvent* e) {
  if (!Glisse || e->button() != Qt::LeftButton) return;
  Glisse = false;
  const QPoint p = e->position().toPoint();
  const bool dedans = p.x() >= 0 && p.x() <= width() - 1 && p.y() >= 0 && p.y() <= height();
  if (Groupe == 0) Etat = bsUp;
  if (!dedans) {
    if (Groupe != 0 && Enfonce) Etat = bsExclusive;
    update();
    return;
  }
  if (Groupe != 0) {
    SetDown(!Enfonce);
    // Read back from Enfonce because SetDown may have refused to release the button. Click comes
    // last, so its handler finds the final latched state.
    Etat = Enfonce ? bsExclusive : bsUp;
  }
  update();
  Click();
}

// Qt sends the second press of a quick pair as a double click; passing it on as a press makes
// rapid clicks all count. When OnDblClick handles it no press begins, and the release after it
// does not click.
void TZokSpeedButton::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Enfonce && OnDblClick) ProtegerGestionnaire(OnDblClick);
  else mousePressEvent(e);
}

void TZokSpeedButton::enterEvent(QEnterEvent*) {
  if (Flat && isEnabled() && !Glisse) {
    SourisDedans = true;
    update();
  }
}

void TZokSpeedButton::leaveEvent(QEvent*) {
  if (SourisDedans && !Glisse) {
    SourisDedans = false;
    update();
  }
}

void TZokSpeedButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
  QWidget::changeEvent(e);
}

// --- Panel --------------------------------------------------------------------------------

TZoKCustomPanel::TZoKCustomPanel(QWidget* parent) : QWidget(parent) {
  resize(185, 41);
  // Qt no longer clears the background before painting, so paintEvent has to cover the whole
  // surface, borders included.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZoKCustomPanel::SetColor(TColor c) {
  if (c == Color) return;
  Color = c;
  update();
}

namespace {
template <class T>
void ChangerMiseEnPage(TZoKCustomPanel& panneau, T& champ, T valeur) {
  // Shared by the settings that affect the children's area: they are laid out again before the
  // repaint, and an unchanged value costs nothing.
  if (champ == valeur) return;
  champ = valeur;
  panneau.Realigner();
  panneau.update();
}
}  // namespace

void TZoKCustomPanel::SetBevelInner(TBevel b) { ChangerMiseEnPage(*this, BevelInner, b); }
void TZoKCustomPanel::SetBevelOuter(TBevel b) { ChangerMiseEnPage(*this, BevelOuter, b); }
void TZoKCustomPanel::SetBevelWidth(int w) { ChangerMiseEnPage(*this, BevelWidth, w); }
void TZoKCustomPanel::SetBorderWidth(int w) { ChangerMiseEnPage(*this, BorderWidth, w); }
void TZoKCustomPanel::SetBorderSingle(bool b) { ChangerMiseEnPage(*this, BorderSingle, b); }

void TZoKCustomPanel::SetAlignment(TAlignementTexte a) {
  Alignment = a;
  update();
}

TRect TZoKCustomPanel::ZoneClient() const {
  const int b = BorderSingle ? 1 : 0;
  return {b, b, width() - b, height() - b};
}

TRect TZoKCustomPanel::ZoneEnfants() const { return ZoneClient(); }

// Keeps children clear of the bevels and border as well. With BorderWidth 2, one bevel of width 1
// and no single border, a 185 x 41 panel leaves them the area from (3, 3) to (182, 38).
TRect TZoKPanel::ZoneEnfants() const {
  const int m = BorderWidth + (BevelOuter != bvNone ? BevelWidth : 0) + (BevelInner != bvNone ? BevelWidth : 0);
  const TRect c = ZoneClient();
  return {c.Left + m, c.Top + m, c.Right - m, c.Bottom - m};
}

// Moving a child sends events back through eventFilter, which would call this again without end;
// the flag drops those nested requests. It is reset on an exception too, otherwise the panel would
// stop aligning for good.
void TZoKCustomPanel::Realigner(QWidget* declencheur) {
  if (Alignement) return;
  Alignement = true;
  try {
    AlignerControles(this, ZoneEnfants(), declencheur);
  } catch (...) {
    Alignement = false;
    throw;
  }
  Alignement = false;
}

void TZoKCustomPanel::childEvent(QChildEvent* e) {
  QWidget::childEvent(e);
  if (!e->child()->isWidgetType()) return;
  // A child just added may still be under construction, so it is only put under watch; its place
  // is worked out when it is shown, resized or given an alignment. A removal realigns at once to
  // close the gap.
  if (e->type() == QEvent::ChildAdded) e->child()->installEventFilter(this);
  else if (e->type() == QEvent::ChildRemoved) Realigner();
}

bool TZoKCustomPanel::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // The filter stays installed on a child that moves to another parent, hence the parent test.
      // The child is passed on as the one that asked, which gives it the first place on equal
      // positions.
      if (o->parent() == this && AlignDe(static_cast<QWidget*>(o)) != alNone) Realigner(static_cast<QWidget*>(o));
      break;
    default:
      break;
  }
  // Events are observed, not consumed: the child still receives them.
  return false;
}

void TZoKCustomPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (BorderSingle) {
    TRect bord{0, 0, width(), height()};
    DessinerCadre3D(p, bord, 0, 0, 1);
  }
  TRect r = ZoneClient();
  auto biseau = [&](TBevel b, TColor clair, TColor sombre) {
    if (b == bvNone) return;
    if (b == bvLowered) DessinerCadre3D(p, r, sombre, clair, BevelWidth);
    else DessinerCadre3D(p, r, clair, sombre, BevelWidth);
  };
  biseau(BevelOuter, BevelOuterLightColor, BevelOuterShadowColor);
  // The border between the two bevels is painted in the plain panel colour, ring by ring, to keep
  // r shrinking in step.
  for (int i = 0; i < BorderWidth && !r.Vide(); ++i) {
    DessinerCadre3D(p, r, Color, Color, 1);
  }
  biseau(BevelInner, BevelInnerLightColor, BevelInnerShadowColor);
  const TColor fond = !isEnabled() && DisabledColor != clNone ? DisabledColor : Color;
  if (!r.Vide()) p.fillRect(VersQRect(r), VersQColor(fond));
  const QString texte = Caption.left(255);
  // The frames are symmetrical, so r.Top + r.Bottom equals the panel's height; a panel no taller
  // than a line of text shows no caption. The same sum gives the vertical centre below.
  if (texte.isEmpty() || fontMetrics().boundingRect("W").height() >= r.Top + r.Bottom) return;
  const int h = fontMetrics().height();
  const QRect ligne(r.Left, (r.Top + r.Bottom - h) / 2, r.Largeur(), h);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(ligne, DrapeauxAlignement(Alignment) | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextExpandTabs, texte);
}

// OnPreResize sees the children at their former places, OnPostResize at the new ones.
void TZoKCustomPanel::resizeEvent(QResizeEvent* e) {
  if (OnPreResize) ProtegerGestionnaire(OnPreResize);
  QWidget::resizeEvent(e);
  Realigner();
  if (OnPostResize) ProtegerGestionnaire(OnPostResize);
}

void TZoKCustomPanel::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    // Enabling the panel enables its direct children explicitly, including those that had been
    // disabled one by one; a child that must stay disabled has to be disabled again afterwards.
    if (isEnabled())
      for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(true);
    update();
  }
  QWidget::changeEvent(e);
}

void TZoKCustomPanel::mouseReleaseEvent(QMouseEvent* e) {
  // Letting go outside the panel cancels the click, since the mouse stays captured during a press.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) ProtegerGestionnaire(OnClick);
}

}  // namespace brevanor
