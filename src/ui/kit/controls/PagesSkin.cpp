/*
 * Shows pages one at a time under a strip of tabs that is painted here rather than by Qt, and adds
 * a variant that folds its pages away. The strip's current index is the only record of the
 * selection: a change, by click or from code, arrives through currentChanged, shows the matching
 * page and then tells OnChange. The page list and the strip's tabs must keep the same order, since
 * one index serves both. Geometry flows from Disposer, which places strip and pages, has the tabs
 * measured again and then decides on the scroll arrows. A skin change reloads the colours first
 * and then runs that same layout.
 */
#include "ui/kit/controls/PagesSkin.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <algorithm>

#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {

namespace {

QRect pagesVersQRect(const pagesskin::TZone& z) { return {z.X, z.Y, z.Largeur, z.Hauteur}; }

// The tab strip: Qt's tab bar, its tabs sized and painted by the page control.
class TBarreOngletsPages : public QTabBar {
 public:
  explicit TBarreOngletsPages(TBVbsSkinPageControl* pages) : QTabBar(pages), Pages(pages) {
    // Qt's own scroll buttons stay off because VerifierDefilement supplies skinned arrows. Both
    // this and the elide mode are set explicitly, so the style change sent by Recalculer does not
    // reset them.
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    // Hover must be reported with no button pressed, or the hot tab would only follow a drag.
    setMouseTracking(true);
  }
  // The tabs laid out again after their sizes changed.
  void Recalculer() {
    // A style change makes QTabBar drop its cached text sizes and ask tabSizeHint again. Calling
    // update() alone would repaint the tabs at their old places.
    QEvent e(QEvent::StyleChange);
    changeEvent(&e);
    update();
  }

 protected:
  QSize tabSizeHint(int i) const override { return Pages->BVMode() ? Pages->TailleOnglet(i) : QTabBar::tabSizeHint(i); }
  // The minimum equals the wanted size, so Qt has no smaller size to squeeze a tab into when room
  // is short.
  QSize minimumTabSizeHint(int i) const override { return tabSizeHint(i); }
  void paintEvent(QPaintEvent* e) override {
    if (!Pages->BVMode()) {
      QTabBar::paintEvent(e);
      return;
    }
    QPainter p(this);
    Pages->DessinerBande(p);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // tabAt gives -1 between or beyond the tabs, which clears the hot tab without a special case.
    Pages->SetOngletChaud(tabAt(e->position().toPoint()));
    QTabBar::mouseMoveEvent(e);
  }
  void leaveEvent(QEvent* e) override {
    Pages->SetOngletChaud(-1);
    QTabBar::leaveEvent(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // The current tab is noted before the base class handles the press, because that press may
    // itself change the selection. With tab 0 current, a press on tab 2 records 0, so its release
    // on 2 does not count; a second click on 2 records 2 and does.
    AvantAppui = e->button() == Qt::LeftButton ? currentIndex() : -1;
    QTabBar::mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QTabBar::mouseReleaseEvent(e);
    // The note is used up here, so a release without its own left press finds -1 and is ignored.
    const int avant = std::exchange(AvantAppui, -1);
    if (e->button() == Qt::LeftButton && avant >= 0 && tabAt(e->position().toPoint()) == avant && currentIndex() == avant)
      ProtegerGestionnaire([&] { Pages->RelachementOngletSelectionne(); });
  }

 private:
  TBVbsSkinPageControl* Pages;
  int AvantAppui = -1;
};

// The cast holds because the page control's constructor creates its strip as this type and never
// replaces it.
TBarreOngletsPages* pagesBarre(QTabBar* b) { return static_cast<TBarreOngletsPages*>(b); }

QTabBar::Shape pagesForme(pagesskin::TPositionOnglets p) {
  switch (p) {
    case pagesskin::TPositionOnglets::Bas: return QTabBar::RoundedSouth;
    case pagesskin::TPositionOnglets::Gauche: return QTabBar::RoundedWest;
    case pagesskin::TPositionOnglets::Droite: return QTabBar::RoundedEast;
    default: return QTabBar::RoundedNorth;
  }
}

// A tab's rectangle in the strip: next to the page area, the selected one 2 pixels deeper so
// that it meets the page's frame.
TRect pagesRectangleDansBande(const QTabBar* b, int i, pagesskin::TPositionOnglets p, bool selectionne) {
  TRect r = DepuisQRect(b->tabRect(i));
  // A hidden tab, or one scrolled away with no length, stays empty so that the callers skip it.
  if (r.Vide()) return {};
  // For a tab that Qt lays out from 0 to 20 in a 22-pixel strip, Haut gives 0 to 20 unselected and
  // 0 to 22 selected. Bas gives 2 to 22 unselected and 0 to 22 selected, as its page area lies on
  // the other side.
  const int s = selectionne ? 2 : 0;
  switch (p) {
    case pagesskin::TPositionOnglets::Haut: r.Bottom += s; break;
    case pagesskin::TPositionOnglets::Bas: r.Top += 2 - s, r.Bottom += 2; break;
    case pagesskin::TPositionOnglets::Gauche: r.Right += s; break;
    case pagesskin::TPositionOnglets::Droite: r.Left += 2 - s, r.Right += 2; break;
  }
  return r;
}

}  // namespace

// --- Tab sheet ------------------------------------------------------------------------------

TBVbsSkinTabSheet::TBVbsSkinTabSheet(TBVbsSkinPageControl* pages, const QString& caption)
    : QWidget(pages), Pages(pages), Texte(caption) {
  // An explicit hide keeps the page from appearing along with its parent; MontrerPageCourante
  // alone decides which page shows.
  hide();
  SetBorderWidth(5);
  // Insertion comes last because it can select the page at once and raise OnChange, so the caption
  // and border must already be set.
  if (Pages) Pages->InsererPage(this);
}

TBVbsSkinTabSheet::~TBVbsSkinTabSheet() {
  // Pages is null here when the page control was destroyed first, since its destructor cuts the
  // link before Qt deletes the children.
  if (Pages) Pages->RetirerPage(this);
}

int TBVbsSkinTabSheet::PageIndex() const {
  if (!Pages) return -1;
  const auto i = std::find(Pages->Pages.begin(), Pages->Pages.end(), this);
  return i == Pages->Pages.end() ? -1 : static_cast<int>(i - Pages->Pages.begin());
}

void TBVbsSkinTabSheet::SetCaption(const QString& c) {
  if (c == Texte) return;
  Texte = c;
  if (Pages) {
    Pages->Barre()->setTabText(PageIndex(), c);
    Pages->VerifierDefilement();
  }
}

void TBVbsSkinTabSheet::SetTabVisible(bool v) {
  if (v == OngletVisible) return;
  OngletVisible = v;
  if (Pages) {
    Pages->Barre()->setTabVisible(PageIndex(), v);
    Pages->VerifierDefilement();
  }
}

void TBVbsSkinTabSheet::SetBorderWidth(int v) {
  const TBVCustomArrondi* a = Pages ? &Pages->Arrondi() : nullptr;
  // The stored border may differ from the value passed, because the frame's width and radius also
  // count. Without a page control, zeros stand in for them.
  const int b = pagesskin::BordureFeuille(v, a != nullptr, a ? a->LargeurBordure : 0, a ? a->RayonCourbure : 0);
  if (b == Bord) return;
  Bord = b;
  setContentsMargins(b, b, b, b);
  // The margins must be set before this call: contentsRect() is what remains inside them.
  AlignerControles(this, DepuisQRect(contentsRect()));
}

void TBVbsSkinTabSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TBVbsSkinData* d = Pages ? Pages->GetBVSkinData() : nullptr;
  const QImage fond = d ? d->ImageSkin("FondPage") : QImage();
  if (!fond.isNull()) {
    p.drawTiledPixmap(rect(), QPixmap::fromImage(fond));
    return;
  }
  const TColor c = Pages ? Pages->Couleurs().Fond : clBtnFace;
  // The page covers the same rectangle in which the page control paints its frame. The 3 pixels
  // left unpainted on each side let that frame show through; a page 6 pixels wide or less has
  // nothing to fill.
  const QRect r = rect().adjusted(3, 3, -3, -3);
  if (!r.isEmpty()) p.fillRect(r, VersQColor(c));
}

void TBVbsSkinTabSheet::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  AlignerControles(this, DepuisQRect(contentsRect()));
}

void TBVbsSkinTabSheet::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::EnabledChange || !Pages) return;
  // The tab's text changes colour.
  Pages->update();
  Pages->Barre()->update();
  // Only the folding control has a button that follows the active page's enabled state.
  if (auto* popup = dynamic_cast<TBVbsSkinPageControlPopup*>(Pages)) popup->ActiverBouton();
}

// --- Page control ---------------------------------------------------------------------------

TBVbsSkinPageControl::TBVbsSkinPageControl(QWidget* parent)
    : TAvecLienSkin<QWidget>(parent), Cadre(std::make_unique<TBVCustomArrondi>(this)) {
  Cadre->RayonCourbure = Rayon;
  Cadre->CoinsArrondis = CoinsArrondisDefaut;
  // The frame keeps its own radius and corners instead of taking them from a parent.
  Cadre->ParentRayonCourbure = false;
  Cadre->ParentCoinsArrondis = false;
  Cadre->Bordure = true;
  Cadre->LargeurBordure = 2;
  Cadre->CouleurBordure.CouleurActive = Cadre->CouleurBordure.CouleurInactive = CouleursCourantes.Selection;
  Bande = new TBarreOngletsPages(this);
  QObject::connect(Bande, &QTabBar::currentChanged, this, [this](int i) {
    if (!SansChangement) ProtegerGestionnaire([&] { ChangementPage(i); });
  });
  // The call is virtual, so a skin change reaches a derived class's AppliquerSkin as well.
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  resize(300, 200);
  // A widget not yet shown gets its resize event later, so this call does the first layout now. It
  // needs the strip to exist already.
  AppliquerSkinOnglets(nullptr);
}

TBVbsSkinPageControl::~TBVbsSkinPageControl() {
  // The pages go with the widget's children: they no longer tell this control.
  for (TBVbsSkinTabSheet* p : Pages) p->Pages = nullptr;
  Pages.clear();
}

TBVbsSkinTabSheet* TBVbsSkinPageControl::Page(int i) const {
  // Any index out of range gives null, so ActivePage can pass on the strip's -1 when no tab is
  // selected.
  return i >= 0 && i < PageCount() ? Pages[static_cast<std::size_t>(i)] : nullptr;
}

TBVbsSkinTabSheet* TBVbsSkinPageControl::ActivePage() const { return Page(TabIndex()); }

void TBVbsSkinPageControl::SetActivePage(TBVbsSkinTabSheet* page) {
  if (page && page->Pages == this) SetTabIndex(page->PageIndex());
}

int TBVbsSkinPageControl::TabIndex() const { return Bande->currentIndex(); }

void TBVbsSkinPageControl::SetTabIndex(int i) {
  // An index out of range leaves the selection alone, yet the hot tab is still cleared and the
  // control repainted. A real change comes back through currentChanged, so OnChange also fires for
  // changes made from code.
  if (i >= 0 && i < PageCount()) Bande->setCurrentIndex(i);
  Chaud = -1;
  update();
  Bande->update();
}

TBVbsSkinTabSheet* TBVbsSkinPageControl::OngletVisible(int n) const {
  std::vector<bool> visibles;
  for (const TBVbsSkinTabSheet* p : Pages) visibles.push_back(p->TabVisible());
  return Page(pagesskin::OngletVisible(visibles, n));
}

void TBVbsSkinPageControl::SetTabHeight(int h) {
  if (h == HauteurOngletPropre) return;
  HauteurOngletPropre = h;
  Disposer();
}

void TBVbsSkinPageControl::SetTabPosition(pagesskin::TPositionOnglets p) {
  if (p == Position) return;
  Position = p;
  Bande->setShape(pagesForme(p));
  Disposer();
}

void TBVbsSkinPageControl::SetMultiLine(bool v) {
  if (v == Multiligne) return;
  Multiligne = v;
  VerifierDefilement();
}

void TBVbsSkinPageControl::SetBVRayonCourbure(int r) {
  if (r == Rayon) return;
  Rayon = r;
  Cadre->SetRayonCourbure(r);
  Cadre->RegionARefaire = true;
  Disposer();
}

void TBVbsSkinPageControl::SetBVMode(bool v) {
  if (v == ModeKit) return;
  ModeKit = v;
  // The mask cut for the rounded frame would otherwise go on clipping Qt's own frame, since
  // painting in that mode returns before any mask is set.
  if (!v) clearMask();
  Cadre->RegionARefaire = true;
  Disposer();
}

QTabBar* TBVbsSkinPageControl::Barre() const { return Bande; }
QWidget* TBVbsSkinPageControl::SupportFleches() const { return Support; }

TRect TBVbsSkinPageControl::RectangleOnglet(int i) const {
  if (i < 0 || i >= PageCount()) return {};
  // The unselected shape is used even for the current tab, then moved from the strip's coordinates
  // to the control's.
  TRect r = pagesRectangleDansBande(Bande, i, Position, false);
  if (r.Vide()) return {};
  const QPoint o = Bande->pos();
  return {r.Left + o.x(), r.Top + o.y(), r.Right + o.x(), r.Bottom + o.y()};
}

TRect TBVbsSkinPageControl::RectangleAffichage() const {
  const pagesskin::TZone z = pagesskin::ZoneAffichage(Position, width(), height(), HauteurOnglet());
  return DepuisQRect(pagesVersQRect(z));
}

TRect TBVbsSkinPageControl::RectangleBande() const {
  const pagesskin::TZone a = pagesskin::ZoneAffichage(Position, width(), height(), HauteurOnglet());
  return DepuisQRect(pagesVersQRect(pagesskin::ZoneBande(Position, width(), height(), a)));
}

void TBVbsSkinPageControl::InsererPage(TBVbsSkinTabSheet* page) {
  // The page joins the list before its tab is added: addTab asks for the tab's size and, for the
  // first tab, emits currentChanged, and both look the page up by index.
  Pages.push_back(page);
  const int i = Bande->addTab(page->Caption());
  Bande->setTabVisible(i, page->TabVisible());
  Disposer();
  MontrerPageCourante();
}

void TBVbsSkinPageControl::RetirerPage(TBVbsSkinTabSheet* page) {
  const int i = page->PageIndex();
  if (i < 0) return;
  // The list shrinks before the strip does, because removeTab can emit currentChanged with the new
  // numbering. This also keeps a page being destroyed from being shown again.
  Pages.erase(Pages.begin() + i);
  page->Pages = nullptr;
  Bande->removeTab(i);
  // With three pages and tab 2 hot, removing one leaves two pages; 2 is then past the end and is
  // cleared.
  if (Chaud >= PageCount()) Chaud = -1;
  VerifierDefilement();
  MontrerPageCourante();
}

void TBVbsSkinPageControl::MontrerPageCourante() {
  const int courant = TabIndex();
  for (int i = 0; i < PageCount(); ++i) Pages[static_cast<std::size_t>(i)]->setVisible(i == courant);
}

void TBVbsSkinPageControl::ChangementPage(int) {
  // The new page is shown before OnChange runs, so the handler already sees it in place.
  MontrerPageCourante();
  update();
  if (OnChange) OnChange(this);
}

void TBVbsSkinPageControl::SetOngletChaud(int i) {
  if (i == Chaud) return;
  Chaud = i;
  Bande->update();
}

QFont TBVbsSkinPageControl::PoliceOnglet(bool gras) const {
  QFont f = font();
  if (GetUseSkinFont()) {
    TBVbsSkinData* d = GetBVSkinData();
    f = d ? d->Police(0) : PoliceKit("Arial", -12);
  }
  f.setBold(gras);
  return f;
}

QSize TBVbsSkinPageControl::TailleOnglet(int i) const {
  const int h = HauteurOnglet();
  int longueur = 0;
  // The first tabs shown scroll out of view: they take no place.
  int rang = 0;
  // Counts the visible tabs before this one. With tabs visible, hidden, visible, visible and
  // Premier at 1, tab 0 has rank 0 and gets no length, while tab 2 has rank 1 and is the first one
  // shown.
  for (int k = 0; k < i && k < PageCount(); ++k) rang += Pages[static_cast<std::size_t>(k)]->TabVisible();
  // The caption is measured in bold whatever the tab's state, so a tab keeps its width when its
  // text turns bold.
  if (const TBVbsSkinTabSheet* p = Page(i); p && rang >= Premier)
    longueur = pagesskin::LargeurOnglet(QFontMetrics(PoliceOnglet(true)).horizontalAdvance(p->Caption()), Rayon);
  const bool lateral = Position == pagesskin::TPositionOnglets::Gauche || Position == pagesskin::TPositionOnglets::Droite;
  return lateral ? QSize(h, longueur) : QSize(longueur, h);
}

void TBVbsSkinPageControl::DessinerBande(QPainter& p) {
  p.fillRect(Bande->rect(), VersQColor(CouleursCourantes.Fond));
  const int courant = TabIndex();
  for (int i = 0; i < PageCount(); ++i) {
    if (i == courant || !Pages[static_cast<std::size_t>(i)]->TabVisible()) continue;
    const TRect r = pagesRectangleDansBande(Bande, i, Position, false);
    if (!r.Vide()) DessinerOnglet(p, i, r, i == Chaud, false);
  }
  // The selected tab last, over its neighbours.
  if (courant >= 0) {
    const TRect r = pagesRectangleDansBande(Bande, courant, Position, true);
    if (!r.Vide()) DessinerOnglet(p, courant, r, courant == Chaud, true);
  }
}

void TBVbsSkinPageControl::DessinerOnglet(QPainter& p, int index, const TRect& r, bool chaud, bool selectionne) {
  const TBVbsSkinTabSheet* page = Page(index);
  if (!page || r.Vide()) return;
  const bool lateral = Position == pagesskin::TPositionOnglets::Gauche || Position == pagesskin::TPositionOnglets::Droite;
  // The tab is drawn lying flat and turned afterwards, so length and depth are swapped for side
  // tabs: a rectangle 22 wide and 80 high is drawn as 80 by 22.
  const int w = lateral ? r.Hauteur() : r.Largeur(), h = lateral ? r.Largeur() : r.Hauteur();
  QImage image(w, h, QImage::Format_ARGB32);
  // The pixels left outside the tab's shape keep this background colour, which matches the
  // strip's.
  image.fill(VersQColor(CouleursCourantes.Fond));
  const pagesskin::TEtatOnglet etat{chaud, selectionne, Bande->hasFocus() || hasFocus(), isEnabled() && page->isEnabled()};
  const pagesskin::TRemplissageOnglet remplissage = pagesskin::RemplissageOnglet(etat, CouleursCourantes);
  const pagesskin::TFormeOnglet forme = pagesskin::FormeOnglet(w, h, Rayon);
  {
    // This painter lives in an inner block so that it has finished with the image before the image
    // is rotated and drawn.
    QPainter q(&image);
    const QColor fond = VersQColor(remplissage.Couleur);
    q.fillRect(pagesVersQRect(forme.Rectangle), fond);
    q.fillRect(pagesVersQRect(forme.Bande), fond);
    const pagesskin::TZone& c = forme.Cercle;
    for (int y = c.Y; y < c.Y + c.Hauteur; ++y)
      for (int x = c.X; x < c.X + c.Largeur; ++x)
        if (pagesskin::DansFormeOnglet(forme, x, y)) image.setPixelColor(x, y, fond);
    if (remplissage.Focus) {
      const pagesskin::TZone f = pagesskin::RectangleFocusOnglet(w, h, Rayon);
      DessinerRectanglePointille(q, {f.X, f.Y, f.X + f.Largeur, f.Y + f.Hauteur}, 0x000000, true);
    }
    const pagesskin::TTexteOnglet texte = pagesskin::TexteOnglet(etat, CouleursCourantes);
    q.setFont(PoliceOnglet(texte.Gras));
    q.setPen(VersQColor(texte.Couleur));
    q.drawText(QRect(0, 0, w, h), Qt::AlignCenter | Qt::TextSingleLine, page->Caption());
  }
  // Captions read upwards on the left side and downwards on the right.
  if (lateral) image = image.transformed(QTransform().rotate(Position == pagesskin::TPositionOnglets::Gauche ? -90 : 90));
  p.drawImage(r.Left, r.Top, image);
}

void TBVbsSkinPageControl::VerifierDefilement() {
  std::vector<int> largeurs;
  std::vector<bool> visibles;
  const QFontMetrics m(PoliceOnglet(true));
  for (const TBVbsSkinTabSheet* p : Pages) {
    largeurs.push_back(pagesskin::LargeurOnglet(m.horizontalAdvance(p->Caption()), Rayon));
    visibles.push_back(p->TabVisible());
  }
  const bool lateral = Position == pagesskin::TPositionOnglets::Gauche || Position == pagesskin::TPositionOnglets::Droite;
  const pagesskin::TDispositionOnglets d = pagesskin::DisposerOnglets(largeurs, visibles, Premier, lateral ? height() : width());
  // When no arrows are needed, the strip also goes back to its first tab; otherwise tabs scrolled
  // away earlier would stay out of reach.
  if (!ModeKit || d.Caches == 0 || Multiligne) {
    MasquerFlechesDefilement();
    SetPremierOnglet(0);
    return;
  }
  // The lines below use Fleches and Support untested, so an override of AfficherFlechesDefilement
  // must leave both set, which means calling the base version.
  if (!Fleches) AfficherFlechesDefilement();
  Fleches->Max = d.Caches;
  // Hiding or removing tabs can lower the limit below the current offset: with Premier at 3 and
  // d.Caches now 2, the strip moves back to 2.
  if (Premier > d.Caches) SetPremierOnglet(d.Caches);
  // The arrows sit 1 pixel from the panel's left edge, and the 2 extra pixels leave the same gap
  // on the right: 40 pixels of arrows make a panel of 42.
  Support->resize(Fleches->width() + 2, Support->height());
  Support->move(width() - Support->width(), Position == pagesskin::TPositionOnglets::Haut ? 0 : height() - Support->height());
  Support->raise();
}

void TBVbsSkinPageControl::AfficherFlechesDefilement() {
  if (Fleches) return;
  const int hauteur = GetBVSkinData() ? HauteurOnglet() : HauteurElementDefaut;
  Support = new TZoKPanel(this);
  Support->BevelOuter = bvNone;
  Support->SetColor(CouleursCourantes.Fond);
  Support->resize(0, hauteur);
  Fleches = new TBVbsSkinUpDown(Support);
  Fleches->setGeometry(1, 0, 2 * HauteurElementDefaut, HauteurElementDefaut);
  Fleches->Min = 0;
  Fleches->Increment = 1;
  Fleches->SetPosition(Premier);
  Fleches->OnClick = [this](QWidget*, TUDBtnType) { SetPremierOnglet(Fleches->Position()); };
  Support->show();
}

void TBVbsSkinPageControl::MasquerFlechesDefilement() {
  if (!Support) return;
  // The arrows are a child of this panel and go with it. Both pointers must be cleared, as other
  // methods test them to know whether arrows exist.
  delete Support;
  Support = nullptr;
  Fleches = nullptr;
}

void TBVbsSkinPageControl::SetPremierOnglet(int n) {
  // Only negative values are corrected here; the upper limit is applied by VerifierDefilement.
  n = std::max(0, n);
  if (n == Premier) return;
  // Stored before the arrows are told, so a call coming back with the same number stops at the
  // test above.
  Premier = n;
  if (Fleches) Fleches->SetPosition(n);
  pagesBarre(Bande)->Recalculer();
}

void TBVbsSkinPageControl::AppliquerSkinOnglets(TBVbsSkinData* d) {
  if (!d) {
    const QFont f = PoliceKit("Arial", 8);
    if (f != font()) setFont(f);
  } else if (GetUseSkinFont()) {
    const QFont& s = d->Police(0);
    // pixelSize() is -1 for a font defined in points, hence the conversion.
    const int pixels = s.pixelSize() > 0 ? s.pixelSize() : PointsEnPixels(s.pointSize());
    QFont f = s;
    f.setPixelSize(pixels + 2);
    if (f != font()) setFont(f);
    // The tab height follows the skin's font and replaces a height given to SetTabHeight. A
    // 12-pixel font gives a 14-pixel control font and tabs 18 high.
    HauteurOngletPropre = 6 + pixels;
  }
  Disposer();
}

void TBVbsSkinPageControl::AppliquerSkin(TBVbsSkinData* d) {
  // The colours come first: the arrows' panel, the frame and the painting of tabs and pages all
  // read them.
  CouleursCourantes = pagesskin::CouleursPages(d ? &d->SkinJeuxCouleurs() : nullptr);
  if (Support) Support->SetColor(CouleursCourantes.Fond);
  Cadre->CouleurBordure.SetCouleur(true, CouleursCourantes.Selection);
  Cadre->CouleurBordure.SetCouleur(false, CouleursCourantes.Selection);
  AppliquerSkinOnglets(d);
  update();
  for (TBVbsSkinTabSheet* p : Pages) p->update();
}

void TBVbsSkinPageControl::Disposer() {
  // The strip is 2 pixels deeper than a tab to leave room for the selected one: 22 for the default
  // height of 20.
  const int W = width(), H = height(), e = HauteurOnglet() + 2;
  const pagesskin::TZone a = pagesskin::ZoneAffichage(Position, W, H, HauteurOnglet());
  switch (Position) {
    case pagesskin::TPositionOnglets::Haut: Bande->setGeometry(0, 0, W, e); break;
    case pagesskin::TPositionOnglets::Bas: Bande->setGeometry(0, H - e, W, e); break;
    case pagesskin::TPositionOnglets::Gauche: Bande->setGeometry(0, 0, e, H); break;
    case pagesskin::TPositionOnglets::Droite: Bande->setGeometry(W - e, 0, e, H); break;
  }
  for (TBVbsSkinTabSheet* p : Pages) p->setGeometry(pagesVersQRect(a));
  pagesBarre(Bande)->Recalculer();
  Cadre->RegionARefaire = true;
  // Comes after the strip is measured again, and is virtual: the folding control uses it to keep
  // the arrows away.
  VerifierDefilement();
  update();
}

void TBVbsSkinPageControl::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  const TRect a = RectangleAffichage();
  if (a.Vide()) return;
  if (!ModeKit) {
    // Qt's own page frame under Qt's own tabs.
    QStyleOptionTabWidgetFrame o;
    o.initFrom(this);
    o.rect = VersQRect(a);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &o, &p, this);
    return;
  }
  if (CouleursCourantes.Skin) {
    p.fillRect(VersQRect(a), VersQColor(CouleursCourantes.Fond));
    // The flag is read before DessinerContour runs, so the mask depends on its state on entry and
    // is not set again at every paint.
    const bool refaire = Cadre->RegionARefaire;
    Cadre->DessinerContour(false, p, a, RegionCadre);
    // The control's shape: its strip and the rounded frame.
    if (refaire) setMask(RegionCadre.united(QRegion(Bande->geometry())));
  } else {
    p.fillRect(VersQRect(a), VersQColor(clBtnFace));
    TRect cadre = a;
    DessinerCadre3D(p, cadre, clBtnHighlight, clBtnShadow, 1);
  }
}

void TBVbsSkinPageControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TBVbsSkinPageControl::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) Bande->update();
}

// --- Folding page control -------------------------------------------------------------------

TBVbsSkinPageControlPopup::TBVbsSkinPageControlPopup(QWidget* parent) : TBVbsSkinPageControl(parent) {
  BoutonDeploiement = new TBVFlatBoutonImage(this);
  BoutonDeploiement->resize(15, 15);
  BoutonDeploiement->SetGroupIndex(1);
  BoutonDeploiement->SetAllowAllUp(true);  // pressed again, it folds the pages
  BoutonDeploiement->move(width() - 15 - 1, 1);
  BoutonDeploiement->OnClick = [this] { Basculer(pagesskin::TGesteDeploiement::ClicBouton); };
  // Starts at the 200 pixels set by the base constructor, until SetHauteurDeployee is called.
  HauteurDepliee = height();
  MasquerFlechesDefilement();
}

void TBVbsSkinPageControlPopup::Deployer(bool v) {
  EstDeploye = v;
  BoutonDeploiement->SetEnfonce(v);
  for (int i = 0; i < PageCount(); ++i) {
    TBVbsSkinTabSheet* p = Page(i);
    if (!p->TabVisible()) continue;
    // Direct children are enough, as nested controls follow their parent. Each one is set to the
    // new state, whatever its own visibility was. The control's height is not changed here: the
    // owner can read HauteurNecessaire, for instance from SurDeploiement.
    for (QWidget* enfant : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) enfant->setVisible(v);
  }
}

void TBVbsSkinPageControlPopup::SetHauteurDeployee(int h) {
  // The folded height is the floor. With tabs of 20 and a radius of 7 it is 20 + 14 + 5 = 39, so
  // asking for 10 stores 39.
  HauteurDepliee = std::max(h, pagesskin::HauteurNecessaire(false, 0, HauteurOnglet(), BVRayonCourbure()));
}

int TBVbsSkinPageControlPopup::HauteurNecessaire() const {
  return pagesskin::HauteurNecessaire(EstDeploye, HauteurDepliee, HauteurOnglet(), BVRayonCourbure());
}

void TBVbsSkinPageControlPopup::ActiverBouton() {
  const TBVbsSkinTabSheet* p = ActivePage();
  BoutonDeploiement->setEnabled(p && p->isEnabled());
}

void TBVbsSkinPageControlPopup::SetImageBouton(const QImage& image) {
  // From here on DonnerImage returns at once, so the owner's picture is never recoloured.
  ImagePersonnelle = true;
  ImageBouton = image;
  BoutonDeploiement->SetImage(&ImageBouton, true);
}

void TBVbsSkinPageControlPopup::FinChargement() {
  if (!ImagePersonnelle) {
    ImageBouton = ImageParNom("DeployerPourListe");
    DonnerImage();
  }
  Deployer(false);
}

void TBVbsSkinPageControlPopup::DonnerImage() {
  if (ImagePersonnelle || ImageBouton.isNull()) return;
  // A copy is recoloured, so that the next skin starts again from the original colours and not
  // from the previous skin's.
  QImage i = ImageBouton;
  if (TBVbsSkinData* d = GetBVSkinData())
    TBVbsSkinData::RecolorerImages({&i}, JeuCouleursPredefini(3), false, d->SkinJeuxCouleurs());
  BoutonDeploiement->SetImage(&i, true);
}

void TBVbsSkinPageControlPopup::Basculer(pagesskin::TGesteDeploiement geste) {
  if (!pagesskin::BasculeDeploiement(geste, EstDeploye)) return;
  // The state changes before the handler is called, so Deploye() and HauteurNecessaire() already
  // give the new values there.
  Deployer(!EstDeploye);
  if (SurDeploiement) ProtegerGestionnaire([&] { SurDeploiement(this); });
}

void TBVbsSkinPageControlPopup::VerifierDefilement() { MasquerFlechesDefilement(); }

void TBVbsSkinPageControlPopup::AppliquerSkin(TBVbsSkinData* d) {
  // The base class runs first; the button's picture is then recoloured for the same skin.
  TBVbsSkinPageControl::AppliquerSkin(d);
  DonnerImage();
}

void TBVbsSkinPageControlPopup::RelachementOngletSelectionne() { Basculer(pagesskin::TGesteDeploiement::RelachementOngletSelectionne); }

void TBVbsSkinPageControlPopup::ChangementPage(int index) {
  TBVbsSkinPageControl::ChangementPage(index);
  ActiverBouton();
  // The release ending a click that changed the page is not counted by the strip, so one click
  // cannot make both gestures toggle the fold.
  Basculer(pagesskin::TGesteDeploiement::ChangementPage);
}

void TBVbsSkinPageControlPopup::resizeEvent(QResizeEvent* e) {
  TBVbsSkinPageControl::resizeEvent(e);
  BoutonDeploiement->move(width() - 15 - 1, 1);
  // The button shares the top edge with the strip and must stay above it.
  BoutonDeploiement->raise();
}

}  // namespace brevanor
