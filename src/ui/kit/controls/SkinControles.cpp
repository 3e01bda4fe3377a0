/*
 * Draws and drives the kit's skinned buttons, scroll bar, gauge, panels and slider, and two
 * composites that put labels beside a gauge or a slider. Most of them hear of a new skin through
 * Lien.SurChangementSkin, look up their pictures with ElementSkin and paint them through
 * DessinerEtire, or fall back on flat colours when the skin lacks the element. Value setters clamp
 * first, then repaint, and notify only when the value really changed, which lets a handler set the
 * value again without looping. Buttons keep their pressed, hot and current default state in fields
 * that mouse, key and focus events change and paintEvent reads. The composites own no value: they
 * pass it to their inner control and place their children in Disposer, which has to run after any
 * change of label width or visibility.
 */
#include "ui/kit/controls/SkinControles.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <map>

#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/EditeursCellule.h"

namespace brevanor {

namespace {

// Red and blue are equal here, so the number is the same in TColor and in QRgb order; the pixel
// test below relies on that.
constexpr TColor skinControlesFuchsia = 0xFF00FF;

// The picture with fuchsia made transparent.
QImage skinControlesTransparent(const QImage& image) {
  // Four bytes per pixel in this format, which the cast of each scan line to QRgb needs. Writing
  // through scanLine detaches the copy, so the caller's picture is untouched.
  QImage i = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    // Alpha is masked off and the match is exact: 0xFF00FF at any opacity becomes fully
    // transparent, while a near shade such as 0xFE00FF stays.
    for (int x = 0; x < i.width(); ++x)
      if ((ligne[x] & 0xFFFFFF) == 0xFF00FF) ligne[x] = 0;
  }
  return i;
}

// Gives the widget the rounded contour for its present size. Without the element the mask has to
// be cleared, or the shape from the previous skin would go on clipping the widget.
void skinControlesRegion(QWidget* w, bool avecElement) {
  if (avecElement) w->setMask(RegionContour(w, 0));
  else w->clearMask();
}

}  // namespace

// Missing state pictures fall back in a chain, pressed to active and active to normal, so an
// element with only its normal picture still draws in these three states. The disabled picture and
// the mask may stay null, and users test for that. With no skin or no normal picture the result is
// empty, which callers detect with Vide().
TElementSkin ElementSkin(const TBVbsSkinData* d, const std::string& nom) {
  TElementSkin e;
  if (!d) return e;
  e.Normal = d->ImageSkin(nom);
  if (e.Normal.isNull()) return e;
  e.Actif = d->ImageSkin(nom + "_actif");
  if (e.Actif.isNull()) e.Actif = e.Normal;
  e.Enfonce = d->ImageSkin(nom + "_enfonce");
  if (e.Enfonce.isNull()) e.Enfonce = e.Actif;
  e.Desactive = d->ImageSkin(nom + "_desactive");
  e.Masque = d->ImageSkin(nom + "_masque");
  // Hot and pressed text colours follow the skin's set only when it has one; the disabled colour
  // comes from predefined set 0 whatever the skin.
  const TJeuxCouleurs& jeu = d->SkinJeuxCouleurs();
  if (!jeu.EstVide()) e.CouleurActive = e.CouleurEnfoncee = jeu.Sombre;
  e.CouleurDesactivee = JeuCouleursPredefini(0).Sombre;
  return e;
}

// Draws the picture in nine parts: corners keep their size, edges stretch one way and the centre
// both ways. A 20 by 20 picture with coin 4 drawn 100 wide is cut at 0, 4, 16, 20 and placed at 0,
// 4, 96, 100, so only the middle 12 columns stretch, to 92. Coin 0 stretches the picture as a
// whole.
void DessinerEtire(QPainter& p, const QImage& source, const TRect& r, int coin) {
  if (source.isNull() || r.Vide()) return;
  const QImage image = skinControlesTransparent(source);
  const int W = image.width(), H = image.height();
  const int cx = std::min(coin, W / 2), cy = std::min(coin, H / 2);
  // Corners shrink when the target is too small for them: with coin 4 and a target 6 wide, each
  // corner gets 3 pixels and the middle column is empty. Left and right parts therefore cannot
  // overlap.
  const int dx = std::min(cx, r.Largeur() / 2), dy = std::min(cy, r.Hauteur() / 2);
  const int sx[4] = {0, cx, W - cx, W}, sy[4] = {0, cy, H - cy, H};
  const int tx[4] = {r.Left, r.Left + dx, r.Right - dx, r.Right}, ty[4] = {r.Top, r.Top + dy, r.Bottom - dy, r.Bottom};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const QRect cible(tx[i], ty[j], tx[i + 1] - tx[i], ty[j + 1] - ty[j]);
      const QRect src(sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]);
      // Empty parts are normal here, from coin 0 or a target no larger than its corners.
      if (cible.isEmpty() || src.isEmpty()) continue;
      p.drawImage(cible, image, src);
    }
}

// Counts each colour except fuchsia and returns the most frequent. The map runs in ascending order
// and only a strictly larger count replaces the best, so a tie goes to the lowest colour value. A
// null or wholly fuchsia picture gives 0.
TColor CouleurDominante(const QImage& image) {
  std::map<TColor, int> nombres;
  const QImage i = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const TColor c = DepuisQColor(i.pixelColor(x, y));
      if (c != skinControlesFuchsia) ++nombres[c];
    }
  TColor meilleure = 0;
  int plus = 0;
  for (const auto& [c, n] : nombres)
    if (n > plus) meilleure = c, plus = n;
  return meilleure;
}

// Offers the key to the buttons one by one and stops at the first that takes it, so a key triggers
// one click at most. The window test leaves out buttons that sit in another window parented below
// this one.
bool DiffuserToucheBoutonsSkin(QWidget* fenetre, int touche, Qt::KeyboardModifiers mods) {
  if (!fenetre) return false;
  for (auto* b : EnfantsDe<TBVbsSkinButton>(fenetre, false))
    if (b->window() == fenetre->window() && b->ToucheDialogueKit(touche, mods)) return true;
  return false;
}

// --- Button --------------------------------------------------------------------------------

TBVbsSkinButton::TBVbsSkinButton(QWidget* parent) : TBVbsSkinControle(parent) {
  resize(75, 26);
  setFont(PoliceKit("Arial", 8));
  setAttribute(Qt::WA_Hover);
  SetCanFocused(true);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { PrendreElement(d); };
  // Following the application's focus lets a button learn that another control was entered, which
  // its own focus events would not tell it. The cast fails, and nothing is connected, when the
  // application object is not a QApplication.
  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
    ConnexionFocus = QObject::connect(application, &QApplication::focusChanged, this,
                     [this](QWidget*, QWidget* nouveau) { SurFocusFenetre(nouveau); });
}

// Cut here, before the base destructors run: Qt would drop the connection only in the QObject
// destructor, and a focus change during the widget's teardown could still reach this
// half-destroyed button.
TBVbsSkinButton::~TBVbsSkinButton() { QObject::disconnect(ConnexionFocus); }

// Decides which button Enter triggers. A focused button takes that role over; when focus goes to
// another kind of control, each button returns to its ParDefaut. With a default OK button,
// focusing Cancel makes Enter click Cancel, and moving on to an edit gives Enter back to OK. Focus
// going to another window, or to none, changes nothing.
void TBVbsSkinButton::SurFocusFenetre(QWidget* nouveau) {
  if (!nouveau || nouveau->window() != window()) return;
  const bool avant = DefautEnCours;
  if (dynamic_cast<TBVbsSkinButton*>(nouveau)) DefautEnCours = nouveau == this;
  else DefautEnCours = ParDefaut;
  if (avant != DefautEnCours) update();
}

// Overwrites the tab stop too, so a different SetTabStop has to be called afterwards.
void TBVbsSkinButton::SetCanFocused(bool v) {
  PeutFocus = v;
  SetTabStop(v);
}

// PeutFocus wins over v. A focusable button without tab stop can still take the focus by mouse.
void TBVbsSkinButton::SetTabStop(bool v) {
  setFocusPolicy(!PeutFocus ? Qt::NoFocus : v ? Qt::StrongFocus : Qt::ClickFocus);
}

// Pressing a button of a nonzero group raises the down buttons with the same index under the same
// parent, without calling their click handlers. Group 0 or a release changes this button alone.
void TBVbsSkinButton::SetDown(bool v) {
  Bas = v;
  update();
  if (Groupe == 0 || !Bas || AllowAllUp || !parentWidget()) return;
  for (auto* b : EnfantsDe<TBVbsSkinButton>(parentWidget(), true))
    if (b != this && b->Groupe == Groupe && b->Bas) {
      b->Bas = false;
      b->update();
    }
}

// A grouped button gives up the focus, which also takes it out of the dialog result step of
// Cliquer. Returning to 0 leaves the focus setting as it then is.
void TBVbsSkinButton::SetGroupIndex(int g) {
  Groupe = g;
  if (g != 0) SetCanFocused(false);
}

void TBVbsSkinButton::SetCaption(const QString& c) {
  Texte = c;
  if (Charte) AjusterLargeur();
  update();
}

void TBVbsSkinButton::SetButtonFont(const QFont& f) {
  setFont(f);
  if (Charte) AjusterLargeur();
  update();
}

void TBVbsSkinButton::SetGlyph(const QImage& bande) {
  Bande = bande;
  update();
}

// A count outside 1 to 4 is ignored and the previous one kept, since IndexGlyphe picks its index
// from this count.
void TBVbsSkinButton::SetNumGlyphs(int n) {
  if (n < 1 || n > 4) return;
  NombreGlyphes = n;
  update();
}

void TBVbsSkinButton::SetMargin(int m) {
  if (m < -1) return;
  Marge = m;
  update();
}

// If a button holds the window's focus, that button stays the current default and v counts only
// once the focus moves to a control of another kind. Otherwise v takes effect at once.
void TBVbsSkinButton::SetDefault(bool v) {
  ParDefaut = v;
  DefautEnCours = v;
  if (QWidget* w = window()) {
    QWidget* focus = w->focusWidget();
    for (auto* b : EnfantsDe<TBVbsSkinButton>(w, false))
      if (focus && dynamic_cast<TBVbsSkinButton*>(focus)) b->DefautEnCours = b == focus;
  }
  update();
}

void TBVbsSkinButton::SetCharteGraphique(bool v) {
  Charte = v;
  if (v) AjusterLargeur();
}

// Index -1 means no group. The others' field is written directly because calling their setter
// would make the members call each other without end. Nothing moves until the next width change or
// index assignment.
void TBVbsSkinButton::SetGroupeAlignement(TGroupeAlignement g) {
  Alignement = g;
  if (IndexAlignement == -1) return;
  for (TBVbsSkinButton* b : GroupeAligne()) b->Alignement = g;
}

void TBVbsSkinButton::SetGroupeAlignementIndex(int i) {
  IndexAlignement = i;
  if (i != -1) TasserGroupe();
}

void TBVbsSkinButton::SetEnabled(bool v) {
  setEnabled(v);
  Chaud = false;
  update();
}

// Adds 30 pixels to the text width, or 60 from 26 characters on, with a floor of 75. A text of 40
// gives 70 and so 75; a text of 50 gives 80. An ampersand in the caption counts as a character.
int TBVbsSkinButton::LargeurNaturelle() const {
  const int l = TBVRetaillageObjet::LargeurTexte(font(), Texte) + (Texte.size() >= 26 ? 60 : 30);
  return l <= 74 ? 75 : l;
}

// A right-justified button keeps its right edge: at x 200, growing from 75 to 95 wide, it moves to
// 180. The group is closed up afterwards because its neighbours depend on the new edges.
void TBVbsSkinButton::AjusterLargeur() {
  const int ancienne = width(), nouvelle = LargeurNaturelle();
  int gauche = x();
  if (Alignement == gaJustifieDroite) gauche += ancienne - nouvelle;
  setGeometry(gauche, y(), nouvelle, height());
  if (IndexAlignement != -1) TasserGroupe();
}

// Members under the same parent, ordered by x through insertion; equal positions keep the order in
// which they were found. Callers rule out index -1 first, as it would match every ungrouped button
// there. Without a parent the group is this button alone.
std::vector<TBVbsSkinButton*> TBVbsSkinButton::GroupeAligne() const {
  std::vector<TBVbsSkinButton*> groupe;
  if (!parentWidget()) return {const_cast<TBVbsSkinButton*>(this)};
  for (auto* b : EnfantsDe<TBVbsSkinButton>(parentWidget(), true)) {
    if (b->IndexAlignement != IndexAlignement) continue;
    auto place = std::find_if(groupe.begin(), groupe.end(), [b](TBVbsSkinButton* m) { return m->x() > b->x(); });
    groupe.insert(place, b);
  }
  return groupe;
}

// Closes the gaps on one side of this button. Left-justified, it and those to its right are set
// against their left neighbour: with x 10, 100, 200 and widths 75, 95, 75, a change in the middle
// one gives 10, 85, 180. Right-justified, the same runs leftwards from the right neighbour. The
// loops go away from the fixed end because each step uses the position just set.
void TBVbsSkinButton::TasserGroupe() {
  const std::vector<TBVbsSkinButton*> g = GroupeAligne();
  const int n = static_cast<int>(g.size());
  const int moi = static_cast<int>(std::find(g.begin(), g.end(), this) - g.begin());
  if (Alignement == gaJustifieDroite) {
    for (int k = n - 2; k >= 0; --k)
      if (k <= moi) g[k]->move(g[k + 1]->x() - g[k]->width(), g[k]->y());
  } else {
    for (int k = 1; k < n; ++k)
      if (k >= moi) g[k]->move(g[k - 1]->x() + g[k - 1]->width(), g[k]->y());
  }
}

// In a dialog the result is set before any handler runs, and a nonzero ModalResult also closes it,
// so OnClick then runs on a dialog already done. A zero result leaves it open. OnClick takes
// precedence: the linked action is triggered only when there is no handler.
void TBVbsSkinButton::Cliquer() {
  if (PeutFocus)
    if (auto* d = qobject_cast<QDialog*>(window())) {
      d->setResult(ModalResult);
      if (ModalResult != 0) d->done(ModalResult);
    }
  if (OnClick) ProtegerGestionnaire([this] { OnClick(this); });
  else if (ActionLiee) ProtegerGestionnaire([this] { ActionLiee->trigger(); });
}

// Order in the strip: 0 normal, 1 disabled, 2 down under the pointer, 3 hot. A state whose picture
// the strip lacks falls through to a later test, so a disabled button with a single glyph uses 0.
int TBVbsSkinButton::IndexGlyphe() const {
  if (Bas && Chaud && NombreGlyphes >= 3) return 2;
  if (Chaud && NombreGlyphes >= 4) return 3;
  if (isEnabled() || NombreGlyphes < 2) return 0;
  return 1;
}

// Gives 2 for pressed, 1 for hot, 0 for normal. An ungrouped button that is down looks pressed
// under the pointer or when the keyboard holds it; PresseSouris keeps the focus gained by a mouse
// press from counting as a keyboard hold.
int TBVbsSkinButton::EtatDessine() const {
  if (Bas && (Groupe != 0 || Chaud || (hasFocus() && !PresseSouris))) return 2;
  if (Chaud) return 1;
  return 0;
}

// Handles a key pressed anywhere in the window and returns true when it is used up. Enter goes to
// the current default, which need not be ParDefaut; Escape needs Cancel, a focusable button and no
// Shift.
bool TBVbsSkinButton::ToucheDialogueKit(int touche, Qt::KeyboardModifiers mods) {
  if (!isEnabled() || !isVisible()) return false;
  if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && DefautEnCours) {
    Cliquer();
    return true;
  }
  if (touche == Qt::Key_Escape && Cancel && PeutFocus && !(mods & Qt::ShiftModifier)) {
    Cliquer();
    return true;
  }
  // The letter after the first ampersand is the shortcut, alone or with Alt and in either case:
  // "&Valider" answers to V. Qt's special keys lie above 0xFFFF and would not fit a QChar, hence
  // the bound; an ampersand at the very end gives no shortcut.
  const int amp = Texte.indexOf('&');
  if (PeutFocus && (mods == Qt::NoModifier || mods == Qt::AltModifier) && amp >= 0 && amp + 1 < Texte.size() &&
      touche < 0x10000 && QChar(touche).toUpper() == Texte[amp + 1].toUpper()) {
    setFocus();
    Cliquer();
    return true;
  }
  return false;
}

void TBVbsSkinButton::PrendreElement(TBVbsSkinData* d) {
  // An empty element is stored as well, since that is what makes paintEvent use the flat drawing.
  ElementCourant = ElementSkin(d, SkinDataName);
  if (ElementCourant.Vide()) return;
  if (GetUseSkinFont()) {
    // Compared first because setting the font can also change the button's width and move its
    // group.
    const QFont f = PoliceKit(ElementCourant.NomPolice, ElementCourant.HauteurPolice, ElementCourant.PoliceGrasse);
    if (f != font()) SetButtonFont(f);
  }
  if (!UseSkinSize) ElementCourant.Masque = QImage();
  // Comes after the font, so a fixed-size element has the last word over a width fitted to the
  // caption.
  if (ElementCourant.TailleFixe) resize(ElementCourant.Normal.size());
  update();
}

void TBVbsSkinButton::Dessiner(QPainter& p, const TRect& zone, bool chaud, bool enfonce) {
  // Fuchsia is removed from a temporary at each paint; Bande keeps its original pixels.
  const QImage bande = Bande.isNull() ? Bande : skinControlesTransparent(Bande);
  DessinerGlypheEtTexte(p, zone, Marge, Spacing, static_cast<int>(Layout), Texte, bande, NombreGlyphes, IndexGlyphe(),
                        enfonce && !chaud);
}

void TBVbsSkinButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TRect tout{0, 0, width(), height()};
  const int etat = EtatDessine();
  if (!ElementCourant.Vide()) {
    // The parent's background goes first because it shows through the transparent parts of the
    // picture.
    DessinerFondParent(p, this);
    const TElementSkin& e = ElementCourant;
    // A disabled button without its own picture falls through to the picture of its current state.
    const QImage& image = !isEnabled() && !e.Desactive.isNull() ? e.Desactive
                          : etat == 2                          ? e.Enfonce
                          : etat == 1                          ? e.Actif
                                                               : e.Normal;
    DessinerEtire(p, image, tout, e.Coin);
    // Sets how far the focus frame goes beyond the text zone: cadre minus 1, so 0, 2 or 4 pixels.
    // With Coin 3 and the button pressed, the left edge is 3 - 5 + 1 = -1, which the bounds below
    // bring back to 1.
    const int cadre = etat == 2 ? 5 : etat == 1 ? 3 : 1;
    const TRect zone{e.Coin, e.Coin, width() - e.Coin, height() - e.Coin};
    // A local copy, so the bold used for hot and pressed changes neither the widget's font nor the
    // width measured from it.
    QFont f = GetUseSkinFont() ? PoliceKit(e.NomPolice, e.HauteurPolice, e.PoliceGrasse) : font();
    TColor couleur = e.CouleurNormale;
    if (!isEnabled()) couleur = e.CouleurDesactivee;
    else if (etat == 2) couleur = e.CouleurEnfoncee, f.setBold(true);
    else if (etat == 1) couleur = e.CouleurActive, f.setBold(true);
    p.setFont(f);
    p.setPen(VersQColor(couleur));
    Dessiner(p, zone, etat == 1, etat == 2);
    if (hasFocus()) {
      const TRect large{zone.Left - cadre + 1, zone.Top - cadre + 1, zone.Right + cadre - 1, zone.Bottom + cadre - 1};
      const TRect r{std::max(1, large.Left), std::max(1, large.Top), std::min(width() - 1, large.Right),
                    std::min(height() - 1, large.Bottom)};
      DessinerRectanglePointille(p, r, 0xFFFFFF, true);
      DessinerRectanglePointille(p, r, 0x000000, false);
    }
    return;
  }
  // Without a skin element, the whole area is filled with the border colour and then all but one
  // pixel on each side with the face colour. Pressed takes precedence over hot or focused.
  TColor bord = clBtnShadow, fond = clBtnFace;
  if (etat == 2) bord = 0x800000, fond = 0xB59385;
  else if (Chaud || hasFocus()) bord = 0x800000, fond = 0xD2BDB6;
  p.fillRect(VersQRect(tout), VersQColor(bord));
  p.fillRect(QRect(1, 1, width() - 2, height() - 2), VersQColor(fond));
  p.setFont(font());
  p.setPen(VersQColor(isEnabled() ? TColor{0x000000} : TColor{clBtnShadow}));
  Dessiner(p, TRect{1, 1, width() - 1, height() - 1}, false, etat == 2);
}

void TBVbsSkinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (PeutFocus && !hasFocus()) {
    setFocus(Qt::MouseFocusReason);
    // The control losing the focus may take it back while it is being left; the press is then
    // dropped, so no click happens.
    if (window()->focusWidget() != this) return;
  }
  PresseSouris = true;
  // A grouped button clicks on the press, an ungrouped one on the release. Chaud is set so that
  // EtatDessine shows the press. A grouped button already down only notes it in DejaBas, for the
  // release to decide.
  if (!Bas) {
    Chaud = true;
    SetDown(true);
    if (Groupe != 0) Cliquer();
  } else if (Groupe != 0) {
    DejaBas = true;
  }
}

// Acts only on a release whose press was accepted here. An ungrouped button comes up wherever the
// pointer is, but clicks only if it is inside, and it is raised before the click so that a handler
// finds it up. A grouped button that was already down comes up only with AllowAllUp.
void TBVbsSkinButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !PresseSouris) return;
  PresseSouris = false;
  const bool dedans = rect().contains(e->position().toPoint());
  if (Groupe == 0) {
    SetDown(false);
    if (dedans) Cliquer();
  } else if (DejaBas) {
    DejaBas = false;
    if (AllowAllUp && dedans) {
      SetDown(false);
      Cliquer();
    }
  }
}

void TBVbsSkinButton::enterEvent(QEnterEvent*) {
  Chaud = true;
  // A grouped button that is down stays in state 2 with or without the pointer, so no repaint is
  // requested.
  if (!(Bas && Groupe != 0)) update();
}

void TBVbsSkinButton::leaveEvent(QEvent*) {
  Chaud = false;
  if (!(Bas && Groupe != 0)) update();
}

void TBVbsSkinButton::keyPressEvent(QKeyEvent* e) {
  if (!PeutFocus) return TBVbsSkinControle::keyPressEvent(e);
  // Space acts in two steps, down here and click on release; ignoring auto-repeat keeps a held key
  // to one press. Enter clicks at once. Other keys go to the base class so that they can still
  // reach the parent.
  if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) SetDown(true);
  else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) Cliquer();
  else TBVbsSkinControle::keyPressEvent(e);
}

void TBVbsSkinButton::keyReleaseEvent(QKeyEvent* e) {
  if (PeutFocus && e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
    SetDown(false);
    Cliquer();
    return;
  }
  TBVbsSkinControle::keyReleaseEvent(e);
}

// Takes the action's picture only when the button has no strip yet and the index lies within the
// image list; the action itself is linked in every case.
void TBVbsSkinButton::SetAction(QAction* a) {
  ActionLiee = a;
  auto* k = dynamic_cast<TActionKit*>(a);
  if (!k || !k->Images || !Bande.isNull() || k->ImageIndex < 0 ||
      k->ImageIndex >= static_cast<int>(k->Images->Images.size()))
    return;
  QImage glyphe(k->Images->Largeur, k->Images->Hauteur, QImage::Format_ARGB32);
  // The fuchsia ground shows wherever the action's image is transparent, and becomes transparent
  // again when the glyph is drawn.
  glyphe.fill(VersQColor(0xFF00FF));
  QPainter p(&glyphe);
  p.drawImage(0, 0, k->Images->Images[static_cast<std::size_t>(k->ImageIndex)]);
  // The painter must let go of the image before it is shared with Bande.
  p.end();
  SetGlyph(glyphe);
}

void TBVbsSkinButton::changeEvent(QEvent* e) {
  TBVbsSkinControle::changeEvent(e);
  if (e->type() != QEvent::EnabledChange) return;
  // Also reached when a parent is enabled or disabled. The hot state is dropped both ways and
  // returns when the pointer next enters.
  Chaud = false;
  update();
}

void TBVbsSkinButton::focusInEvent(QFocusEvent* e) {
  TBVbsSkinControle::focusInEvent(e);
  update();
}

void TBVbsSkinButton::focusOutEvent(QFocusEvent* e) {
  TBVbsSkinControle::focusOutEvent(e);
  // Space held while the focus leaves: the button comes up without a click. Grouped buttons stay
  // down.
  if (Bas && Groupe == 0) SetDown(false);
  update();
}

// --- Scroll bar ----------------------------------------------------------------------------

TBVbsSkinScrollBar::TBVbsSkinScrollBar(QWidget* parent, Qt::Orientation sens) : TBVbsSkinControle(parent), Sens(sens) {
  setFocusPolicy(Qt::NoFocus);
  if (sens == Qt::Horizontal) resize(121, 17);
  else resize(17, 121);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    skinControlesRegion(this, !ElementSkin(d, Sens == Qt::Horizontal ? "hscrollbar" : "vscrollbar").Vide());
    update();
  };
}

// Only the direction changes; the size stays as it is.
void TBVbsSkinScrollBar::SetKind(Qt::Orientation k) {
  Sens = k;
  update();
}

// Maximum is inclusive and the last position is Maximum - Page + 1: 0 to 99 with page 10 stops at
// 90. A page larger than the range leaves Minimum as the only position. Moving Pos back into range
// here does not fire OnChange.
void TBVbsSkinScrollBar::SetRange(int min, int max, int page) {
  Minimum = min;
  Maximum = std::max(min, max);
  Page = std::max(1, page);
  Pos = std::clamp(Pos, Minimum, std::max(Minimum, Maximum - Page + 1));
  update();
}

void TBVbsSkinScrollBar::SetPosition(int p) {
  p = std::clamp(p, Minimum, std::max(Minimum, Maximum - Page + 1));
  if (p == Pos) return;
  Pos = p;
  update();
  if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
}

// As long as the bar is thick, but at most half its length, so on a short bar the two arrows meet
// without overlapping.
TRect TBVbsSkinScrollBar::FlecheDebut() const {
  const int e = std::min(Epaisseur(), Longueur() / 2);
  return Sens == Qt::Horizontal ? TRect{0, 0, e, height()} : TRect{0, 0, width(), e};
}

TRect TBVbsSkinScrollBar::FlecheFin() const {
  const int e = std::min(Epaisseur(), Longueur() / 2);
  return Sens == Qt::Horizontal ? TRect{width() - e, 0, width(), height()} : TRect{0, height() - e, width(), height()};
}

// The length follows page over range, with 8 pixels as minimum, or the whole track if that is
// shorter, which also keeps the clamp bounds in order. Thickness 17, length 121, range 0 to 99 and
// page 10 give a track of 87 and a thumb of 8; position 90 starts at 17 + 90 * 79 / 90 = 96 and
// ends at 104, where the end arrow begins.
TRect TBVbsSkinScrollBar::Curseur() const {
  const int e = std::min(Epaisseur(), Longueur() / 2), piste = Longueur() - 2 * e;
  const int etendue = Maximum - Minimum + 1;
  const int longueur = std::clamp(piste * Page / std::max(1, etendue), std::min(8, piste), piste);
  const int course = Maximum - Page + 1 - Minimum;
  const int debut = e + (course > 0 ? (Pos - Minimum) * (piste - longueur) / course : 0);
  return Sens == Qt::Horizontal ? TRect{debut, 0, debut + longueur, height()} : TRect{0, debut, width(), debut + longueur};
}

// Inverse of Curseur for the pixel where the thumb starts: with the same bar, 96 gives 79 * 90 /
// 79 = 90. The result may lie outside the range and is clamped by SetPosition. A thumb that fills
// the track would divide by zero, so it gives Minimum.
int TBVbsSkinScrollBar::PositionEn(int pixel) const {
  const int e = std::min(Epaisseur(), Longueur() / 2), piste = Longueur() - 2 * e;
  const TRect c = Curseur();
  const int longueur = Sens == Qt::Horizontal ? c.Largeur() : c.Hauteur();
  const int course = Maximum - Page + 1 - Minimum;
  if (piste - longueur <= 0) return Minimum;
  return Minimum + (pixel - e) * course / (piste - longueur);
}

void TBVbsSkinScrollBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = GetBVSkinData();
  const TElementSkin e = ElementSkin(d, Sens == Qt::Horizontal ? "hscrollbar" : "vscrollbar");
  const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  const TRect tout{0, 0, width(), height()};
  // A disabled bar shows its background only, without arrows or thumb.
  if (!isEnabled()) {
    if (!e.Vide()) DessinerEtire(p, e.Desactive.isNull() ? e.Normal : e.Desactive, tout, e.Coin);
    else p.fillRect(rect(), VersQColor(clBtnFace));
    return;
  }
  if (!e.Vide()) DessinerEtire(p, e.Normal, tout, e.Coin);
  else p.fillRect(rect(), VersQColor(jeu.Legere));
  for (const TRect& f : {FlecheDebut(), FlecheFin()}) {
    p.fillRect(VersQRect(f), VersQColor(jeu.Moyen1));
    p.fillRect(QRect(f.Left + f.Largeur() / 2 - 2, f.Top + f.Hauteur() / 2 - 2, 4, 4), VersQColor(jeu.Sombre));
  }
  const TRect c = Curseur();
  p.fillRect(VersQRect(c), VersQColor(jeu.Foncee));
}

void TBVbsSkinScrollBar::mousePressEvent(QMouseEvent* ev) {
  if (ev->button() != Qt::LeftButton) return;
  const QPoint pt = ev->position().toPoint();
  // Called before the steps and the thumb are read, so changes the handler makes to them count for
  // this press.
  if (OnMouseDown) ProtegerGestionnaire([this] { OnMouseDown(this); });
  const int ligne = SmallChange, page = LargeChange > 0 ? LargeChange : Page;
  const int a = Sens == Qt::Horizontal ? pt.x() : pt.y();
  const TRect c = Curseur();
  const int debut = Sens == Qt::Horizontal ? c.Left : c.Top, fin = Sens == Qt::Horizontal ? c.Right : c.Bottom;
  auto tirer = [this](std::function<void(QWidget*)>& f) {
    if (f) ProtegerGestionnaire([this, &f] { f(this); });
  };
  // Tests go from the arrows to the track and then the thumb. In each stepping branch the specific
  // handler runs before the move, sees the old position, and is followed by OnChange if the
  // position changes. The start arrow fires OnDownButtonClick, the end arrow OnUpButtonClick.
  if (FlecheDebut().Contient(pt.x(), pt.y())) {
    tirer(OnDownButtonClick);
    SetPosition(Pos - ligne);
  } else if (FlecheFin().Contient(pt.x(), pt.y())) {
    tirer(OnUpButtonClick);
    SetPosition(Pos + ligne);
  } else if (a < debut) {
    tirer(OnPageUp);
    SetPosition(Pos - page);
  } else if (a >= fin) {
    tirer(OnPageDown);
    SetPosition(Pos + page);
  } else {
    Glisse = true;
    // Remembers where the thumb was gripped so that it does not jump: gripped at 60 with its start
    // at 56, the offset is 4, and a move to 70 asks for a start at 66.
    Prise = a - debut;
  }
}

void TBVbsSkinScrollBar::mouseMoveEvent(QMouseEvent* ev) {
  if (!Glisse) return;
  const QPoint pt = ev->position().toPoint();
  SetPosition(PositionEn((Sens == Qt::Horizontal ? pt.x() : pt.y()) - Prise));
}

void TBVbsSkinScrollBar::mouseReleaseEvent(QMouseEvent* ev) {
  if (ev->button() != Qt::LeftButton) return;
  Glisse = false;
  if (OnMouseUp) ProtegerGestionnaire([this] { OnMouseUp(this); });
}

// --- Gauge ---------------------------------------------------------------------------------

TBVbsSkinGauge::TBVbsSkinGauge(QWidget* parent) : TBVbsSkinControle(parent) {
  resize(width(), 17);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { PrendreSkin(d); };
}

// The upper bound is raised to the lower one if needed, since std::clamp requires ordered bounds.
void TBVbsSkinGauge::DefinirBornes(int min, int max, int valeur) {
  Minimum = min;
  Maximum = std::max(min, max);
  Valeur = std::clamp(valeur, Minimum, Maximum);
  update();
}

// The first skin that has the element supplies the progress picture, recoloured from its dominant
// colour to Couleur. Later skins change only the window shape, which is why the region is set
// before the early return.
void TBVbsSkinGauge::PrendreSkin(TBVbsSkinData* d) {
  const TElementSkin e = ElementSkin(d, "gauge");
  skinControlesRegion(this, !e.Vide());
  if (!Progression.isNull() || e.Vide()) return;
  Progression = e.Normal.copy();
  const TColor dominante = CouleurDominante(Progression);
  if (Couleur != dominante) TBVbsSkinData::RecolorerCouleur({&Progression}, dominante, false, Couleur);
  update();
}

void TBVbsSkinGauge::SetBVCouleur(TColor c) {
  if (c == Couleur) return;
  // The picture holds the old colour, so it is recoloured before Couleur is replaced. Before a
  // picture exists, only the field changes and PrendreSkin uses it later.
  if (!Progression.isNull()) TBVbsSkinData::RecolorerCouleur({&Progression}, Couleur, false, c);
  Couleur = c;
  update();
}

void TBVbsSkinGauge::resizeEvent(QResizeEvent* e) {
  TBVbsSkinControle::resizeEvent(e);
  // A mask fits one size only, so an existing one is computed again; a gauge without mask stays
  // rectangular.
  if (!mask().isEmpty()) setMask(RegionContour(this, 0));
}

void TBVbsSkinGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = GetBVSkinData();
  const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  p.fillRect(rect(), VersQColor(jeu.Foncee));
  p.fillRect(QRect(1, 1, width() - 2, height() - 2), VersQColor(jeu.Light));
  const int etendue = Maximum - Minimum;
  // Share of the width inside the one-pixel frame: 102 wide, range 0 to 100 and value 25 give 25
  // pixels. An empty range shows no bar.
  const int l = etendue > 0 ? (width() - 2) * (Valeur - Minimum) / etendue : 0;
  if (l > 0) {
    const TRect r{1, 1, 1 + l, height() - 1};
    if (!Progression.isNull()) DessinerEtire(p, Progression, r, 0);
    else p.fillRect(VersQRect(r), VersQColor(Couleur));
  }
  if (!ProgressText.isEmpty()) {
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, ProgressText);
  }
}

// --- Panels, list view, slider -------------------------------------------------------------

TBVbsSkinPanel::TBVbsSkinPanel(QWidget* parent) : TBVbsSkinControle(parent) {
  resize(width(), 17);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    skinControlesRegion(this, !ElementSkin(d, "panel").Vide());
    update();
  };
}

void TBVbsSkinPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = GetBVSkinData();
  const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  p.fillRect(rect(), VersQColor(jeu.Claire));
  if (!Caption.isEmpty()) {
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, Caption);
  }
}

TBVbsSkinPanelEdit::TBVbsSkinPanelEdit(QWidget* parent) : TBVbsSkinPanel(parent) {
  setFont(PoliceKit("Arial", 8, true));
}

TBVbsSkinPanelValeur::TBVbsSkinPanelValeur(QWidget* parent) : TBVbsSkinPanelEdit(parent) {
  // Reached by Tab only; a mouse release runs SurRelache instead of giving the focus.
  setFocusPolicy(Qt::TabFocus);
}

void TBVbsSkinPanelValeur::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = GetBVSkinData();
  const TJeuxCouleurs jeu = d ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  p.fillRect(rect(), isEnabled() ? QColor(Qt::white) : VersQColor(jeu.Claire));
  p.setPen(VersQColor(jeu.Foncee));
  p.drawRect(0, 0, width() - 1, height() - 1);
  if (Caption.isEmpty()) return;
  p.setFont(font());
  p.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
  // The text is placed from the same zone that EditerPanneauValeur gives the editor, which keeps
  // both in nearly the same spot.
  const TRect z = ZoneEdition(0);
  p.drawText(QRect(z.Left + 1, z.Top - 1, z.Right - z.Left - 2, z.Bottom - z.Top), Qt::AlignLeft | Qt::AlignVCenter,
             Caption);
}

void TBVbsSkinPanelValeur::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && isEnabled() && SurRelache) ProtegerGestionnaire([this] { SurRelache(); });
}

// Edits the text in place over the panel. When the edit does not succeed it returns false, with
// texte unchanged and suite false. suite becomes true only if Enter or forward Tab ended the
// entry, which tells the caller to go on to the next control.
bool EditerPanneauValeur(TBVbsSkinPanelValeur* champ, int longueur, std::string& texte, bool& suite) {
  suite = false;
  QString q = QString::fromStdString(texte);
  TypeToucheDeValidation finale = tvAucune;
  if (!EditerTexteDansRectangle(champ, 0, champ->ZoneEdition(0), longueur, false, false, false,
                                ToucheRetourOuTabulation, finale, q))
    return false;
  texte = q.toStdString();
  suite = finale == tvRetour || finale == tvTabulationAvant;
  return true;
}

void PasserAuControleSuivant(QWidget* controle) {
  if (controle == nullptr || controle->parentWidget() == nullptr) return;
  QWidget* suivant = ControleSuivant(controle->parentWidget(), controle, true, true, false);
  if (suivant == nullptr) return;
  // A value panel with a handler is started as if it had been clicked; any other control, or a
  // panel without one, just gets the focus.
  if (auto* champ = dynamic_cast<TBVbsSkinPanelValeur*>(suivant); champ != nullptr && champ->SurRelache)
    champ->SurRelache();
  else
    suivant->setFocus(Qt::TabFocusReason);
}

// Right and bottom are exclusive. For a panel 100 by 17, genre 0 gives 2, 2, 100, 17 and genre 1
// gives 2, 1, 99, 17; other values give the whole panel.
TRect TBVbsSkinPanelEdit::ZoneEdition(int genre) const {
  TRect r{0, 0, width(), height()};
  if (genre == 0) r.Left += 2, r.Top += 2;
  else if (genre == 1) r.Left += 2, r.Top += 1, r.Right -= 1;
  return r;
}

TBVbsSkinListView::TBVbsSkinListView(QWidget* parent) : TBVbsSkinControle(parent) { resize(width(), 17); }

TBVbsSkinSlider::TBVbsSkinSlider(QWidget* parent) : TBVbsSkinControle(parent) {
  resize(width(), 17);
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    Couleur = d->SkinJeuxCouleurs().Light;
    update();
  };
}

void TBVbsSkinSlider::SetValue(int v) {
  // The inner maximum keeps the clamp bounds in order when MaxValue is below MinValue.
  v = std::clamp(v, MinValue, std::max(MinValue, MaxValue));
  if (v == Valeur) return;
  Valeur = v;
  update();
  if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
}

// The track leaves 4 pixels at each end, and half a track is added to round to the nearest value.
// Width 108 and range 0 to 10: x 58 gives (540 + 50) / 100 = 5, x 59 gives 6. Positions off the
// ends are clamped by SetValue.
void TBVbsSkinSlider::ValeurEn(int x) {
  const int etendue = MaxValue - MinValue, piste = std::max(1, width() - 8);
  SetValue(MinValue + ((x - 4) * etendue + piste / 2) / piste);
}

void TBVbsSkinSlider::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Couleur));
  p.fillRect(QRect(4, YPiste() - 1, width() - 8, 2), Qt::black);
  // At least 1, as it divides the knob position below.
  const int etendue = std::max(1, MaxValue - MinValue);
  const int x = 4 + (Valeur - MinValue) * std::max(1, width() - 8) / etendue;
  p.fillRect(QRect(x - 3, 1, 7, height() - 2), VersQColor(clBtnShadow));
}

void TBVbsSkinSlider::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ValeurEn(e->position().toPoint().x());
}

void TBVbsSkinSlider::mouseMoveEvent(QMouseEvent* e) {
  // A move event carries no button of its own, so the held buttons are tested.
  if (e->buttons() & Qt::LeftButton) ValeurEn(e->position().toPoint().x());
}

// --- Composite controls --------------------------------------------------------------------

namespace {

QLabel* skinControlesLibelle(QWidget* parent, const QString& texte, Qt::Alignment a) {
  auto* l = new QLabel(texte, parent);
  l->setFont(PoliceKit("Arial", 8, true));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(pal);
  l->setAlignment(a | Qt::AlignVCenter);
  l->resize(20, l->height());
  return l;
}

}  // namespace

void TBVbsSkinGaugeLabels::TInfosLibelle::SetAutosize(bool v) {
  Auto = v;
  if (v) Libelle->resize(TBVRetaillageObjet::LargeurTexte(Libelle->font(), Libelle->text()), Libelle->height());
  Controle->Disposer();
}

// In automatic mode the label becomes 10 pixels wider than its text and the gauge is fitted again;
// otherwise only the text changes and the layout holds.
void TBVbsSkinGaugeLabels::TInfosLibelle::SetCaption(const QString& t) {
  Libelle->setText(t);
  if (Auto) {
    Libelle->resize(TBVRetaillageObjet::LargeurTexte(Libelle->font(), t) + 10, Libelle->height());
    Controle->Disposer();
  }
}

void TBVbsSkinGaugeLabels::TInfosLibelle::SetWidth(int w) {
  // In automatic mode the width belongs to the text, so a given one is ignored.
  if (Auto) return;
  Libelle->resize(w, Libelle->height());
  Controle->Disposer();
}

void TBVbsSkinGaugeLabels::TInfosLibelle::SetVisible(bool v) {
  Libelle->setVisible(v);
  Controle->Disposer();
}

TBVbsSkinGaugeLabels::TBVbsSkinGaugeLabels(QWidget* parent) : TBVbsSkinControle(parent) {
  Jauge = new TBVbsSkinGauge(this);
  LibelleMin = {this, skinControlesLibelle(this, "0", Qt::AlignLeft)};
  LibelleMax = {this, skinControlesLibelle(this, "100", Qt::AlignRight)};
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VersQColor(d->SkinJeuxCouleurs().Light));
    setPalette(pal);
    const TElementSkin e = ElementSkin(d, "gauge");
    if (!e.Vide()) resize(width(), e.Normal.height());
  };
  resize(185, 17);
  // Called directly because Qt holds back the resize event of a widget not yet shown; the gauge
  // and both labels must exist by now.
  Disposer();
}

// Visible labels take their own width at either end and the gauge gets what is left: 185 wide with
// two labels of 20 puts the gauge at 20, 145 wide. Labels wider than the control leave it a width
// of 0, not a negative one.
void TBVbsSkinGaugeLabels::Disposer() {
  const int W = width(), H = height();
  int gauche = 0, droite = W;
  if (LibelleMin.Visible()) {
    LibelleMin.Libelle->setGeometry(0, 0, LibelleMin.Width(), H);
    gauche = LibelleMin.Width();
  }
  if (LibelleMax.Visible()) {
    LibelleMax.Libelle->setGeometry(W - LibelleMax.Width(), 0, LibelleMax.Width(), H);
    droite = W - LibelleMax.Width();
  }
  Jauge->setGeometry(gauche, 0, std::max(0, droite - gauche), H);
  update();
}

void TBVbsSkinGaugeLabels::resizeEvent(QResizeEvent*) { Disposer(); }

void TBVbsSkinGaugeLabels::SetMinValue(int v) {
  Jauge->SetMinValue(v);
  // A hidden label, or one not set to automatic, keeps its text.
  if (LibelleMin.Visible() && LibelleMin.Automatique) LibelleMin.SetCaption(QString::number(v));
}

void TBVbsSkinGaugeLabels::SetMaxValue(int v) {
  Jauge->SetMaxValue(v);
  if (LibelleMax.Visible() && LibelleMax.Automatique) LibelleMax.SetCaption(QString::number(v));
}

void TBVbsSkinGaugeLabels::SetValue(int v) {
  Jauge->SetValue(v);
  if (ProgressTextAutomatique) {
    Jauge->ProgressText = QString::number(v);
    // The text is changed after the value, so it needs its own repaint.
    Jauge->update();
  }
}

void TBVbsSkinSliderLabel::TInfosLibelle::SetWidth(int w) {
  Libelle->resize(w, Libelle->height());
  Controle->Disposer();
}

void TBVbsSkinSliderLabel::TInfosLibelle::SetVisible(bool v) {
  Libelle->setVisible(v);
  Controle->Disposer();
}

void TBVbsSkinSliderLabel::TInfosLibelle::SetFont(const QFont& f) {
  Libelle->setFont(f);
  Controle->Disposer();
}

TBVbsSkinSliderLabel::TBVbsSkinSliderLabel(QWidget* parent) : TBVbsSkinControle(parent) {
  Curseur = new TBVbsSkinSlider(this);
  Libelle = {this, skinControlesLibelle(this, "0", Qt::AlignHCenter)};
  Curseur->OnChange = [this](QWidget*) {
    // The label is refreshed before the event is passed on, so a handler finds it up to date.
    if (Libelle.Automatique && !Libelle.Libelle->isHidden()) Libelle.Libelle->setText(QString::number(Curseur->Value()));
    if (OnChange) OnChange(this);
  };
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VersQColor(d->SkinJeuxCouleurs().Light));
    setPalette(pal);
  };
  resize(150, 25);
  Disposer();
}

void TBVbsSkinSliderLabel::Disposer() {
  const int W = width(), H = height();
  // isHidden is false for a label whose window is not shown yet, where isVisible would be false
  // too and leave it out of the first layout.
  const bool visible = !Libelle.Libelle->isHidden();
  const int lw = visible ? Libelle.Libelle->width() : 0;
  Curseur->setGeometry(0, 0, std::max(0, W - lw), H);
  if (visible) {
    const int h = TBVRetaillageObjet::HauteurTexte(Libelle.Libelle->font(), "0");
    // Centred on the slider's track, whose height is read only after the slider has its new
    // geometry.
    Libelle.Libelle->setGeometry(W - lw, Curseur->YPiste() - h / 2, lw, h);
  }
  update();
}

void TBVbsSkinSliderLabel::resizeEvent(QResizeEvent*) { Disposer(); }

void TBVbsSkinSliderLabel::SetEnabled(bool v) {
  setEnabled(v);
  Libelle.Libelle->setEnabled(v);
  Curseur->setEnabled(v);
}

}  // namespace brevanor
