/*
 * Draws and drives two strips of tabs over a collection of display objects: a plain one, and a
 * lower one whose current tab also carries a button per visible display. A click asks
 * AutoriserPage, activates the object, lays the strip out again and reports through PageActivee,
 * which in the lower strip rebuilds the buttons. Hovering a tab hands it to a single shared timer,
 * which opens the menu of the object's children and closes it when the cursor goes away. The
 * placement flag, kept in the shared display state, blocks activations in all strips while buttons
 * are being placed, so whatever sets it must clear it. Onglets holds the tabs last child first,
 * and the layout and painting code depend on that order.
 */
#include "ui/kit/displays/Onglets.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

// Follows the object's Nom in a menu entry when the object has no Libelle.
constexpr char ongletsSuffixeOubli[] = " Oubli de la description !";

bool ongletsPlacementEnCours() {
  TContexteKit* kit = ContexteKit();
  return kit && kit->EtatAffichages && kit->EtatAffichages->PlacementBoutonsEnCours;
}

void ongletsSetPlacement(bool v) { EtatAffichages().PlacementBoutonsEnCours = v; }

// Only looks the timer up, where MinuterieOnglets creates it. Destructors use this one so that
// tearing down a tab does not build a timer.
TUTabTimer* ongletsMinuterieExistante() {
  TContexteKit* kit = ContexteKit();
  return kit && kit->EtatAffichages ? kit->EtatAffichages->MinuterieOnglets.get() : nullptr;
}

// Where the cursor is: the hover timer's source when there is one (tests set it).
QPoint ongletsCurseur() {
  TUTabTimer* t = ongletsMinuterieExistante();
  return t && t->PositionCurseur ? t->PositionCurseur() : QCursor::pos();
}

// A menu window (any open popup menu) lies under the point.
bool ongletsMenuSous(QPoint pointEcran) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMenu*>(w) && w->isVisible() && w->geometry().contains(pointEcran)) return true;
  return false;
}

void ongletsArreterMinuterie() {
  if (TUTabTimer* t = ongletsMinuterieExistante()) t->Arreter();
}

// Takes the corners of a box and gives QRect the width and height it wants: (90, 0, 100, 40) is 10
// wide and 40 high.
QRect ongletsEllipse(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

// The colours of a children menu made from two colours of the object.
TColor ongletsDecaler(TColor c, double ds, double dl) {
  int h = 0, s = 0, l = 0;
  TUtilitairesCouleur::CouleurVersTSL(c, h, s, l);
  return TUtilitairesCouleur::TSLVersCouleur(h, s + ds, l + dl);
}

}  // namespace

// --- Tab -------------------------------------------------------------------------------------

TGraphicTab::TGraphicTab(TBVControleCollectionAffichage* controle, TObjetAffichage* objet)
    : QWidget(controle), Objet(objet), Controle(controle) {
  setMouseTracking(true);
  // The object's hint (Aide) is not shown over its tab.
  ActifOnglet = objet->Actif;
  setFont(controle->font());
  resize(width(), controle->HauteurOnglet());
  move(x(), 3);
  // Needs the font and the active state set above, since both enter into the measured width. In a
  // constructor the call reaches this class's own Largeur; Disposer calls SetLibelle again and
  // settles the final width.
  SetLibelle();
  show();
}

// The timer must not keep a tab that is being destroyed, as its next tick would use it.
TGraphicTab::~TGraphicTab() {
  if (TUTabTimer* t = ongletsMinuterieExistante(); t && t->Onglet == this) t->Arreter();
}

bool TGraphicTab::EstActif() const { return ActifOnglet && Controle->isEnabled(); }

// Mode 1 asks for the short label, and an object without one keeps its full label.
QString TGraphicTab::LibelleSelonMode(int mode) const {
  if (mode == 1 && !Objet->LibelleCourt.isEmpty()) return Objet->LibelleCourt;
  return Objet->Libelle;
}

void TGraphicTab::SetLibelle(const QString* texte) {
  Texte = texte ? *texte : LibelleSelonMode(Controle->ModeLibelle);
  resize(std::max(40, Largeur(Controle->ModeLibelle)), height());
}

// The current tab wins over the hovered one, and an inactive tab gets neither style. Measuring and
// painting both come through here, so a tab that turns bold is also measured in bold.
QFont TGraphicTab::ChoisirPolice(TColor& couleur) const {
  QFont f = font();
  if (EstActif()) {
    couleur = Controle->CouleurPolice;
    if (Objet->EstCourant()) {
      f = Controle->PoliceCourant;
      couleur = Controle->CouleurPoliceCourant;
    } else if (Survole) {
      f = Controle->PoliceSurvol;
      couleur = Controle->CouleurPoliceSurvol;
    }
  } else {
    f.setBold(false);
    couleur = Controle->CouleurPoliceInactif;
  }
  return f;
}

// With a margin of 6 and a radius of 5, a text of 50 pixels gives 61, while one of 20 gives 31 and
// is raised to 40.
int TGraphicTab::LargeurTexte(const QString& texte) const {
  TColor c = 0;
  const QFont f = ChoisirPolice(c);
  return std::max(40, TBVRetaillageObjet::LargeurTexte(f, texte) + Controle->MargeTexte + Controle->RayonCourbure);
}

int TGraphicTab::Largeur(int modeLibelle) const { return LargeurTexte(LibelleSelonMode(modeLibelle)); }

// The ellipse is twice as high as the tab, so only its upper half shows and the right edge curves
// from top to bottom. For w = 100, h = 20 and r = 10, the rectangle stops at 90 and the ellipse
// spans 80 to 100.
QRegion TGraphicTab::CreerRegion() const {
  const int w = width(), h = height(), r = Controle->RayonCourbure;
  return QRegion(0, 0, std::max(0, w - r), h) + QRegion(ongletsEllipse(w - 2 * r, 0, w, 2 * h), QRegion::Ellipse);
}

TColor TGraphicTab::CouleurSurvol() const { return Objet->CouleurCourant(); }

QPoint TGraphicTab::PositionTexte() const {
  TColor c = 0;
  const int ht = QFontMetrics(ChoisirPolice(c)).height();
  return {Controle->MargeTexte, height() / 2 - ht / 2};
}

QPoint TGraphicTab::PositionMenu() const { return mapToGlobal(QPoint(0, height())); }

bool TGraphicTab::DansZoneMenu(QPoint) const { return false; }

// The flag client tells that the point is already in the tab's coordinates; otherwise it is a
// screen position and is mapped first.
bool TGraphicTab::Contient(QPoint point, bool client) const {
  const QPoint p = client ? point : mapFromGlobal(point);
  return CreerRegion().contains(p);
}

void TGraphicTab::Cliquer() {
  if (!EstActif() || Objet->EstCourant()) return;
  if (!Controle->AutoriserPage(this)) return;
  // Stopped before the activation, so that the hover menu does not open over the page being
  // changed.
  ongletsArreterMinuterie();
  const bool accepte = Objet->Activer(false, 1);
  raise();
  if (accepte) {
    // The new current tab may be wider, so the strip is laid out before PageActivee, which in the
    // lower strip places buttons from the tab's position.
    Controle->Disposer();
    Controle->PageActivee(this, false);
  }
}

void TGraphicTab::PeindreBase(QPainter& p) {
  Region = CreerRegion();
  TColor fond;
  if (!EstActif() || (!Objet->EstCourant() && !Survole))
    fond = Controle->CouleurNonSelectionne;
  else if (Objet->EstCourant())
    fond = Objet->CouleurCourant();
  else
    fond = CouleurSurvol();
  p.setClipRegion(Region);
  p.fillRect(rect(), VersQColor(fond));
  // Clipping ends before the text, so the curved edge does not cut the label.
  p.setClipping(false);
  TColor couleur = 0;
  p.setFont(ChoisirPolice(couleur));
  p.setPen(VersQColor(couleur));
  const QPoint pos = PositionTexte();
  p.drawText(QRect(pos.x(), pos.y(), width(), height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Texte);
}

void TGraphicTab::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PeindreBase(p);
}

void TGraphicTab::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && Contient(e->position().toPoint(), true)) {
    Presse = true;
    update();
  }
}

void TGraphicTab::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // A click needs both the press and the release inside the tab's shape; dragging out before the
  // release cancels it.
  const bool clic = Presse && Contient(e->position().toPoint(), true);
  Presse = false;
  update();
  if (clic) ProtegerGestionnaire([this] { Cliquer(); });
}

void TGraphicTab::contextMenuEvent(QContextMenuEvent* e) {
  e->accept();
  const QPoint p = e->pos();
  ProtegerGestionnaire([this, p] { OuvrirMenu(p); });
}

void TGraphicTab::enterEvent(QEnterEvent*) { SourisEntree(); }
void TGraphicTab::leaveEvent(QEvent*) {
  // While a popup is open the tab stays lit although the mouse has left it. The timer or the
  // closing of the menu then ends the hover.
  if (!QApplication::activePopupWidget()) SourisSortie();
}

void TGraphicTab::SourisEntree() {
  if (!EstActif()) return;
  // Leave events are skipped while a popup is open, so another tab may still be marked as hovered;
  // it is ended here to keep one hovered tab per strip.
  for (TGraphicTab* t : Controle->Onglets)
    if (t != this && t->Survole) t->SourisSortie();
  Survole = true;
  if (Controle->OnPageEnter) Controle->OnPageEnter(Controle, Objet);
  update();
  TUTabTimer& t = MinuterieOnglets();
  // Restarts the wait, so time spent over the previous tab does not count for this one.
  t.Ecoule = 0;
  t.Onglet = this;
  t.SetEnabled(true);
}

void TGraphicTab::SourisSortie() {
  // The timer is released even when the tab is not marked as hovered, but OnPageLeave below fires
  // only for a hover that had begun.
  if (TUTabTimer* t = ongletsMinuterieExistante(); t && t->Onglet == this) t->Arreter();
  if (!Survole) return;
  Survole = false;
  if (Controle->OnPageLeave) Controle->OnPageLeave(Controle, Objet);
  update();
}

void TGraphicTab::OuvrirMenu(QPoint point) {
  if (!Contient(point, true)) return;
  // The tab may be destroyed while the menu is up, so after Popup only these local guarded
  // pointers are used, and the position is computed beforehand.
  QPointer<TBVPopupMenu> menu = CreerMenu();
  const QPoint position = PositionMenu();
  QPointer<TBVControleCollectionAffichage> controle = Controle;
  menu->Popup(position.x(), position.y());
  if (controle && menu)
    QCoreApplication::postEvent(controle, new TEvenementLiberation(menu));
  else
    delete menu.data();
}

TBVPopupMenu* TGraphicTab::CreerMenu() {
  auto* menu = new TBVPopupMenu(Controle);  // freed by the strip's message 1025, or with the strip
  menu->setObjectName(QString::fromStdString(Objet->Nom));
  const TColor a = ongletsDecaler(Objet->CouleurClaire(), -0.3, -0.07);
  const TColor b = ongletsDecaler(Objet->CouleurFond(), 0.3, 0.07);
  menu->Degrade = true;
  menu->BarColor = a;
  menu->Color = a;
  menu->EndGradientColor = b;
  menu->BorderColor = Objet->CouleurClaire();
  menu->CheckedColor = Objet->CouleurClaire();
  menu->SelectedColor = Objet->CouleurSelection();
  menu->SelectedBorderColor = Objet->CouleurSelection();
  menu->SeparatorColor = Objet->CouleurSelection();
  menu->MenuItemHeight = 20;
  menu->BarWidth = 26;
  menu->FlatMenu = true;
  menu->PositionnementLikeBarMenu = true;
  QPointer<TGraphicTab> onglet = this;
  // The tab is held by a guarded pointer because it may be gone when the menu closes. Stopping the
  // timer keeps the menu from reopening under a motionless cursor, and the noted time lets Tic
  // open the next tab's menu without a wait.
  menu->OnPopupClosed = [onglet](TBVPopupMenu*) {
    TUTabTimer* t = ongletsMinuterieExistante();
    if (onglet && onglet->Survole && !onglet->Contient(ongletsCurseur(), false)) onglet->SourisSortie();
    if (t) {
      t->Arreter();
      if (TContexteKit* kit = ContexteKit()) t->DerniereFermeture = kit->Maintenant();
    }
  };
  Controle->RemplirMenu(menu, Objet->Enfants.get());
  return menu;
}

// --- Tab of the lower strip ------------------------------------------------------------------

int TGraphicOnglet::NombreAffichagesVisibles() const { return Objet->Enfants ? Objet->Enfants->NombreVisibles() : 0; }

// The 5 pixels under the tab match the offset in PositionMenu, so the cursor can cross from the
// tab to its menu without closing it.
bool TGraphicOnglet::DansZoneMenu(QPoint pointEcran) const {
  return QRect(0, height(), width(), 5).contains(mapFromGlobal(pointEcran));
}

// Only the top right corner is rounded. For w = 100, h = 21 and r = 5, the body stops at 95, a
// circle of 10 fills the corner, and a rectangle from y = 5 completes the right edge below it.
QRegion TGraphicOnglet::CreerRegion() const {
  const int w = width(), h = height(), r = Controle->RayonCourbure;
  QRegion region = QRegion(0, 0, std::max(0, w - r), h) + QRegion(ongletsEllipse(w - 2 * r, 0, w, 2 * r), QRegion::Ellipse);
  if (r < h) region += QRegion(w - r, r, r, h - r);
  return region;
}

TColor TGraphicOnglet::CouleurSurvol() const { return Controle->CouleurNonSelectionne; }

QPoint TGraphicOnglet::PositionTexte() const {
  TColor c = 0;
  const int ht = QFontMetrics(ChoisirPolice(c)).height();
  const int n = NombreAffichagesVisibles();
  int y;
  // Tabs with visible displays keep 7 pixels at the bottom for the squares. With a height of 21
  // the text centres on 9 for the current tab and 8 for the others; without displays it centres on
  // 10 in both cases.
  if (Objet->EstCourant() && EstActif())
    y = (height() - (n > 0 ? 7 : 0)) / 2 + 2 - (n == 0 ? 2 : 0) - ht / 2;
  else
    y = (height() - (n > 0 ? 7 : 0)) / 2 + 1 - (n == 0 ? 1 : 0) - ht / 2;
  return {Controle->MargeTexte, y};
}

QPoint TGraphicOnglet::PositionMenu() const { return mapToGlobal(QPoint(0, height() + 5)); }

int TGraphicOnglet::Largeur(int modeLibelle) const {
  const int base = TGraphicTab::Largeur(modeLibelle);
  const int n = NombreAffichagesVisibles();
  // Leaves room after the label for the buttons, counted as 18 wide with 10 around each: three
  // displays add 54 + 40 = 94 pixels.
  if (Objet->EstCourant() && EstActif()) return base + 18 * n + (n > 0 ? 10 * n + 10 : 0);
  // Other tabs need only hold the row of squares: with a radius of 5, a margin of 6 and five
  // displays, that is 5 + 12 + 35 - 2 = 50.
  return std::max(base, Controle->RayonCourbure + 2 * Controle->MargeTexte + 7 * n - 2);
}

bool TGraphicOnglet::Contient(QPoint point, bool client) const {
  const QPoint p = client ? point : mapFromGlobal(point);
  // Beyond its label the current tab is covered by buttons, so only the label part answers to the
  // mouse.
  if (Objet->EstCourant()) return QRect(0, 0, LargeurTexte(Texte), height()).contains(p);
  return TGraphicTab::Contient(point, client);
}

void TGraphicOnglet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PeindreBase(p);
  auto* strip = dynamic_cast<TBVControleOngletsEtAffichages*>(Controle);
  if (!strip || !strip->GroupeDeTravail) return;
  const TJeuxCouleurs jeu = strip->GroupeDeTravail->JeuxCouleurs();
  const int h = height();
  if (Objet->EstCourant() && EstActif()) {
    if (strip->BoutonsCaches) return;
    if (!Objet->Actif) p.fillRect(0, 0, 2, h, VersQColor(jeu.Foncee));
    if (TBVFlatBoutonImageOptim* b = strip->BoutonEnfonce()) {
      // The button is a child of the strip, not of the tab, so its position is mapped before the
      // tab paints the light patch that joins it to the band below.
      const QRect rb(mapFrom(strip, b->geometry().topLeft()), b->size());
      p.fillRect(QRect(QPoint(rb.left() - 4, rb.top() - 2), QPoint(rb.right() + 4, h - 1)), VersQColor(jeu.Light));
    }
    return;
  }
  const int n = NombreAffichagesVisibles();
  for (int k = 0; k < n; ++k)
    p.fillRect(Controle->MargeTexte + 2 + 7 * k, h - 7, 5, 5, VersQColor(Objet->Actif ? jeu.Foncee : jeu.Legere));
  // The bar at the left edge, but on the first visible tab and the one after an active current tab.
  const auto& tabs = Controle->Onglets;  // the last child first
  // With the last child first, the next entry is the left neighbour and the final entry is the
  // first visible tab.
  const auto it = std::find(tabs.begin(), tabs.end(), this);
  const bool premier = it != tabs.end() && it + 1 == tabs.end();
  bool apresCourant = false;
  if (it != tabs.end() && it + 1 != tabs.end()) {
    const TObjetAffichage* precedent = (*(it + 1))->Objet;
    apresCourant = precedent->EstCourant() && precedent->Actif;
  }
  if (!premier && !apresCourant) p.fillRect(0, 0, 2, h, VersQColor(jeu.Foncee));
}

// --- Hover timer -----------------------------------------------------------------------------

TUTabTimer::TUTabTimer() {
  SetEnabled(false);
  SetInterval(100);
  // The cursor source is a replaceable function, which Tic and the closing of a menu both consult.
  PositionCurseur = [] { return QCursor::pos(); };
  OnTimer = [this] { Tic(); };
}

TUTabTimer::~TUTabTimer() = default;

void TUTabTimer::Arreter() {
  Onglet = nullptr;
  SetEnabled(false);
}

TUTabTimer& MinuterieOnglets() {
  TEtatAffichages& etat = EtatAffichages();
  if (!etat.MinuterieOnglets) etat.MinuterieOnglets = std::make_unique<TUTabTimer>();
  return *etat.MinuterieOnglets;
}

void TUTabTimer::Tic() {
  TGraphicTab* onglet = Onglet;
  // Without a tab to watch the timer switches itself off.
  if (!onglet) {
    Arreter();
    return;
  }
  // A press in progress is left to end as a click, with no menu opening under it.
  if (onglet->Presse) return;
  const QPoint curseur = PositionCurseur ? PositionCurseur() : QCursor::pos();
  if (QWidget* popup = QApplication::activePopupWidget()) {
    TBVControleCollectionAffichage* strip = onglet->Controle;
    const bool surStrip = strip->rect().contains(strip->mapFromGlobal(curseur));
    // The open menu stays while the cursor is on its tab or in the gap below; elsewhere it closes
    // unless the cursor is over an open menu.
    if (surStrip && (onglet->Contient(curseur, false) || onglet->DansZoneMenu(curseur))) return;
    if (!ongletsMenuSous(curseur)) popup->close();
    return;
  }
  if (onglet->Contient(curseur, false)) {
    TContexteKit* kit = ContexteKit();
    const bool fermeRecemment =
        DerniereFermeture != 0 && kit && kit->Maintenant() - DerniereFermeture < Delai;
    // Ticks add up until Delai is reached: with a Delai of 300 and ticks of 100, the third one
    // opens the menu. If a menu closed less than Delai ago, the wait is skipped, so sliding along
    // the tabs opens their menus at once.
    if (!fermeRecemment && Ecoule < Delai) {
      Ecoule += GetInterval();
      if (Ecoule < Delai) return;
    }
    onglet->OuvrirMenu(onglet->mapFromGlobal(curseur));
    return;
  }
  onglet->SourisSortie();
}

// --- Strip -----------------------------------------------------------------------------------

TBVControleCollectionAffichage::TBVControleCollectionAffichage(QWidget* parent) : QWidget(parent) {
  // Tabs are created through this function, so a derived strip changes their class by replacing
  // it.
  ClasseOnglet = [](TBVControleCollectionAffichage* c, TObjetAffichage* o) { return new TGraphicTab(c, o); };
  setFont(PoliceKit("Arial", 9));
  PoliceCourant = font();
  PoliceCourant.setBold(true);
  PoliceInactif = PoliceCourant;
  PoliceSurvol = PoliceCourant;
  InitialiserCouleursPolices();
  TBVControleCollectionAffichage::SetHauteurOnglet(20);
}

TBVControleCollectionAffichage::~TBVControleCollectionAffichage() {
  // The tabs are child widgets that outlive this destructor body, so the timer is released now,
  // while the strip that Tic reads through the tab still exists.
  if (TUTabTimer* t = ongletsMinuterieExistante(); t && t->Onglet && t->Onglet->Controle == this) t->Arreter();
}

void TBVControleCollectionAffichage::InitialiserCouleursPolices() {
  CouleurPolice = 0;
  CouleurPoliceCourant = 0;
  CouleurPoliceInactif = clGray;
  CouleurPoliceSurvol = 0xFFFFFF;
}

void TBVControleCollectionAffichage::SetHauteurOnglet(int valeur) {
  Hauteur = valeur;
  // The 3 extra pixels are the gap above the tabs, which are placed at y = 3.
  resize(width(), valeur + 3);
}

void TBVControleCollectionAffichage::ViderOnglets() {
  for (TGraphicTab* t : Onglets) delete t;
  Onglets.clear();
}

void TBVControleCollectionAffichage::OrdonnerOnglets() {
  // Raising from the last child to the first leaves each tab above its right neighbour where they
  // overlap; the current tab then goes above them all.
  for (TGraphicTab* t : Onglets) t->raise();
  if (Collection)
    if (TGraphicTab* t = OngletDe(Collection->Courant())) t->raise();
}

bool TBVControleCollectionAffichage::AutoriserPage(TGraphicTab* onglet) {
  // Refused while buttons are being placed, because a page change would replace the buttons under
  // way.
  if (ongletsPlacementEnCours()) return false;
  if (!OnQueryPageActivate) return true;
  bool activer = true;
  OnQueryPageActivate(this, onglet->Objet, activer);
  return activer;
}

void TBVControleCollectionAffichage::PageActivee(TGraphicTab* onglet, bool) {
  if (OnPageActivate) OnPageActivate(this, onglet->Objet);
}

TGraphicTab* TBVControleCollectionAffichage::OngletDe(const TObjetAffichage* objet) const {
  if (!objet) return nullptr;
  for (TGraphicTab* t : Onglets)
    if (t->Objet == objet) return t;
  return nullptr;
}

void TBVControleCollectionAffichage::AffecterCollection(TCollectionAffichage* collection) {
  Collection = collection;
  ongletsArreterMinuterie();
  ViderOnglets();
  if (!collection) return;
  TObjetAffichage* c = collection->Courant();
  // An enabled strip needs a current object that is visible and active. Failing that, the first
  // visible object met by the loop below takes its place, and as the loop runs backwards this is
  // the last visible one.
  bool besoin = isEnabled() && (!c || !(c->Visible && c->Actif));
  TGraphicTab* courant = nullptr;
  for (int i = collection->Nombre() - 1; i >= 0; --i) {
    TObjetAffichage* o = collection->Element(i);
    if (!o->Visible) continue;
    TGraphicTab* t = ClasseOnglet(this, o);
    t->ActifOnglet = o->Actif;
    Onglets.push_back(t);
    if (besoin) {
      collection->SetCourant(o);
      besoin = false;
    }
    if (o == collection->Courant()) courant = t;
  }
  Disposer();
  // Reported only after Disposer, since the position of the tab must be known.
  if (courant && isEnabled()) PageActivee(courant, true);
}

void TBVControleCollectionAffichage::Disposer() {
  int totaux[2];
  for (int mode = 0; mode < 2; ++mode) {
    totaux[mode] = 8;
    for (std::size_t i = 0; i < Onglets.size(); ++i)
      totaux[mode] += Onglets[i]->Largeur(mode) - (i > 0 ? Chevauchement : 0);
  }
  // Full labels are used only if they fit strictly: tabs of 100, 120 and 90 without overlap total
  // 318 with the margin, so a strip of 318 takes short labels and one of 319 full ones.
  const int mode = totaux[0] < width() ? 0 : 1;
  const bool change = mode != ModeLibelle;
  ModeLibelle = mode;
  if (Alignement == TLeftRight::Gauche) {
    int gauche = 8;
    // Walks the tabs backwards to put the first child at the left. SetLibelle comes before the
    // move because it fixes the width that the next position depends on.
    for (auto it = Onglets.rbegin(); it != Onglets.rend(); ++it) {
      (*it)->SetLibelle();
      (*it)->move(gauche, 3);
      gauche += (*it)->width() - Chevauchement;
    }
  } else {
    int droite = width() - 8;
    for (TGraphicTab* t : Onglets) {
      t->SetLibelle();
      t->move(droite - t->width(), 3);
      droite = droite - t->width() + Chevauchement;
    }
  }
  OrdonnerOnglets();
  // Comes after the moves, because the lower strip places its buttons again from the new tab
  // position.
  if (change) ModeLibelleChange();
}

void TBVControleCollectionAffichage::MettreAJour(bool courantSeulement) {
  if (!Collection) return;
  if (!courantSeulement) {
    std::vector<TGraphicTab*> nouveaux;
    for (int i = Collection->Nombre() - 1; i >= 0; --i) {
      TObjetAffichage* o = Collection->Element(i);
      if (!o->Visible) continue;
      TGraphicTab* t = OngletDe(o);
      if (t) {
        // A tab whose object is still visible is taken out of the old list and reused; whatever
        // stays in that list has lost its place and is deleted below.
        std::erase(Onglets, t);
        t->ActifOnglet = o->Actif;
      } else {
        t = ClasseOnglet(this, o);
        t->ActifOnglet = o->Actif;
      }
      nouveaux.push_back(t);
    }
    for (TGraphicTab* t : Onglets) delete t;
    Onglets = std::move(nouveaux);
  }
  if (TGraphicTab* t = OngletDe(Collection->Courant())) {
    t->raise();
    Disposer();
    PageActivee(t, false);
  }
  // A second layout after the page report, and the only one when no tab is current.
  Disposer();
}

void TBVControleCollectionAffichage::ActiverDepuisMenu(TObjetAffichage* objet) {
  if (ongletsPlacementEnCours() || !objet) return;
  if (objet->Activer(true, 1)) MettreAJour(true);
}

void TBVControleCollectionAffichage::RemplirMenu(QMenu* menu, TCollectionAffichage* enfants) {
  if (!enfants) return;
  for (int i = 0; i < enfants->Nombre(); ++i) {
    TObjetAffichage* e = enfants->Element(i);
    if (!e->Visible) continue;
    const QString libelle =
        !e->Libelle.isEmpty() ? e->Libelle : QString::fromStdString(e->Nom) + QString::fromUtf8(ongletsSuffixeOubli);
    auto* action = new QAction(libelle, menu);
    if (const QImage* image = e->ImageMenu(); image && !image->isNull())
      action->setIcon(QIcon(QPixmap::fromImage(*image)));
    if (CocheSurMenuObjetCourant && e->EstCourant()) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    action->setData(QVariant::fromValue(static_cast<void*>(e)));
    // An entry with visible children only opens a submenu, filled by the same method; an entry
    // without them activates its object.
    if (e->Enfants && e->Enfants->NombreVisibles() > 0) {
      auto* sousMenu = new QMenu(menu);
      RemplirMenu(sousMenu, e->Enfants.get());
      action->setMenu(sousMenu);
    } else {
      // The strip is guarded in case it disappears before the choice, but the object is a bare
      // pointer and must live as long as the menu.
      QPointer<TBVControleCollectionAffichage> moi = this;
      QObject::connect(action, &QAction::triggered, action, [moi, e] {
        if (moi) ProtegerGestionnaire([&] { moi->ActiverDepuisMenu(e); });
      });
    }
    menu->addAction(action);
  }
}

bool TBVControleCollectionAffichage::event(QEvent* e) {
  // Frees the menu posted by OuvrirMenu once control is back in the event loop.
  if (e->type() == EvenementMessage1025) {
    auto* m = static_cast<TEvenementLiberation*>(e);
    try {
      delete m->Objet.data();
    } catch (...) {  // freeing must never stop the strip
    }
    return true;
  }
  return QWidget::event(e);
}

void TBVControleCollectionAffichage::resizeEvent(QResizeEvent*) { Disposer(); }

void TBVControleCollectionAffichage::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) EtatActifChange();
  QWidget::changeEvent(e);
}

void TBVControleCollectionAffichage::EtatActifChange() {
  if (!isEnabled()) {
    for (TGraphicTab* t : Onglets) t->ActifOnglet = false;
    if (Collection) {
      // Disabled with its window only (under a waiting window), the strip gets its current
      // object back when the window is enabled again.
      CourantSuspendu = testAttribute(Qt::WA_ForceDisabled) ? nullptr : Collection->Courant();
      Collection->SetCourant(nullptr);
    }
  } else {
    // The remembered object returns only if nothing else became current meanwhile. IndexDe is
    // tested before its fields are read, since the object may have left the collection.
    if (Collection && CourantSuspendu && Collection->Courant() == nullptr && Collection->IndexDe(CourantSuspendu) >= 0 &&
        CourantSuspendu->Visible && CourantSuspendu->Actif)
      Collection->SetCourant(CourantSuspendu);
    CourantSuspendu = nullptr;
    for (TGraphicTab* t : Onglets) t->ActifOnglet = t->Objet->Actif;
  }
  Disposer();
}

void TBVControleCollectionAffichage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Couleur));
}

// --- Lower strip -----------------------------------------------------------------------------

TBVControleOngletsEtAffichages::TBVControleOngletsEtAffichages(QWidget* parent)
    : TBVControleCollectionAffichage(parent) {
  ClasseOnglet = [](TBVControleCollectionAffichage* c, TObjetAffichage* o) { return new TGraphicOnglet(c, o); };
  Chevauchement = 0;
  MargeTexte = 6;
  RayonCourbure = 5;
  // Called again here because the base constructor ran its own version, virtual calls not reaching
  // a derived class at that stage; the same holds for the height.
  InitialiserCouleursPolices();
  SetHauteurOnglet(21);
}

TBVControleOngletsEtAffichages::~TBVControleOngletsEtAffichages() {
  // A running timer means that the shared flag is still set; left so, it would block activations
  // in the remaining strips.
  if (MinuteriePlacement && MinuteriePlacement->GetEnabled()) ongletsSetPlacement(false);
  MinuteriePlacement.reset();
}

void TBVControleOngletsEtAffichages::SetHauteurOnglet(int valeur) {
  Hauteur = valeur;
  // Adds the band of 15 pixels under the tabs: a tab height of 21 gives a strip of 39.
  resize(width(), valeur + 3 + 15);
}

void TBVControleOngletsEtAffichages::InitialiserCouleursPolices() {
  CouleurPolice = 0;
  CouleurPoliceCourant = 0xFFFFFF;
  CouleurPoliceInactif = clGray;
  CouleurPoliceSurvol = 0;
}

void TBVControleOngletsEtAffichages::AffecterOnglets(TOnglets* onglets) {
  // With no tabs, or an owner that is not a work group, the strip keeps its former colours and
  // paints no band.
  GroupeDeTravail = onglets ? dynamic_cast<TGroupeDeTravail*>(onglets->Proprietaire()) : nullptr;
  if (GroupeDeTravail) {
    const TJeuxCouleurs jeu = GroupeDeTravail->JeuxCouleurs();
    CouleurPoliceInactif = jeu.Legere;
    Couleur = jeu.Moyen1;
    CouleurNonSelectionne = jeu.Moyen1;
  }
  AffecterCollection(onglets);
}

TBVFlatBoutonImageOptim* TBVControleOngletsEtAffichages::BoutonEnfonce() const {
  for (auto* b : Boutons)
    if (b->Enfonce()) return b;
  return nullptr;
}

void TBVControleOngletsEtAffichages::PageActivee(TGraphicTab* onglet, bool immediatement) {
  TBVControleCollectionAffichage::PageActivee(onglet, immediatement);
  // Until the pressed button is placed, the painting code leaves out its highlight.
  BoutonsCaches = true;
  for (auto* b : Boutons) b->hide();
  update();
  auto* o = dynamic_cast<TOnglet*>(onglet->Objet);
  if (OnAffichageActivate && o) OnAffichageActivate(this, o->Affichages()->Courant());
  CreerBoutons(onglet, immediatement);
}

void TBVControleOngletsEtAffichages::LibererBoutons() {
  // The placement timer indexes Boutons, so it stops, and the flag is cleared, before the buttons
  // go.
  if (MinuteriePlacement && MinuteriePlacement->GetEnabled()) {
    MinuteriePlacement->SetEnabled(false);
    ongletsSetPlacement(false);
  }
  BoutonSurvole = nullptr;
  for (auto* b : Boutons) delete b;
  Boutons.clear();
}

void TBVControleOngletsEtAffichages::CreerBoutons(TGraphicTab* onglet, bool immediatement) {
  // The old pressed button's surroundings are marked for repainting while its geometry can still
  // be read.
  if (TBVFlatBoutonImageOptim* b = BoutonEnfonce()) update(b->geometry().adjusted(-4, -2, 4, 15));
  LibererBoutons();
  auto* o = dynamic_cast<TOnglet*>(onglet->Objet);
  if (!o) return;
  TAffichages* affichages = o->Affichages();
  for (int i = 0; i < affichages->Nombre(); ++i) {
    TAffichage* a = affichages->Element(i);
    if (!a->Visible) continue;
    auto* b = new TBVFlatBoutonImageOptim(this);
    b->SetImage(a->Image());
    b->SetTransparent(a->ImageTransparente);
    b->SetTransparentColor(a->CouleurTransparente);
    b->setToolTip(a->Aide);
    b->SetGroupIndex(1);
    b->SetEnfonce(a->EstCourant());
    b->hide();
    b->move(-20, onglet->y() + (onglet->height() + 5) / 2 - b->height() / 2 + 1);
    // Holds the index among all displays, hidden ones included: if the second display is hidden,
    // the second button carries 2. ActiverAffichage looks the display up by this value.
    b->setProperty("Position", i);
    b->OnClick = [this, b] { ActiverAffichage(b); };
    b->OnMouseEnter = [this, b] {
      if (b->Enfonce()) return;
      BoutonSurvole = b;
      update(b->x() - 4, height() - 15, b->width() + 8, 15);
    };
    b->OnMouseLeave = [this, b] {
      update(b->x() - 4, height() - 15, b->width() + 8, 15);
      if (BoutonSurvole == b) BoutonSurvole = nullptr;
    };
    Boutons.push_back(b);
  }
  PlacerBoutons(onglet, immediatement);
}

void TBVControleOngletsEtAffichages::PlacerUnBouton(TGraphicTab* onglet, std::size_t i, int& x) {
  TBVFlatBoutonImageOptim* b = Boutons[i];
  b->move(x, b->y());
  b->raise();
  b->show();
  b->setEnabled(onglet->EstActif());
  // The placing of the pressed button is what brings its highlight back.
  if (b->Enfonce()) {
    BoutonsCaches = false;
    update(b->geometry().adjusted(-4, -2, 4, 15));
  }
  // Moves x to the next button's place: a button 18 wide at 79 puts the next one at 107.
  x += b->width() + 10;
}

void TBVControleOngletsEtAffichages::FinirPlacement() {
  update();
  for (TGraphicTab* t : Onglets) t->update();
  ongletsSetPlacement(false);
}

void TBVControleOngletsEtAffichages::PlacerBoutons(TGraphicTab* onglet, bool immediatement) {
  // A placement already under way is not restarted; the flag also covers one begun by another
  // strip.
  if (ongletsPlacementEnCours() || !isEnabled() || !onglet->EstActif()) return;
  ongletsSetPlacement(true);
  int x = onglet->x() + onglet->LargeurTexte(onglet->Texte) + 10;
  if (immediatement) {
    for (std::size_t i = 0; i < Boutons.size(); ++i) PlacerUnBouton(onglet, i, x);
    FinirPlacement();
    return;
  }
  // One button every 10 ms on the kit's clock.
  OngletEnPlacement = onglet;
  ProchainBouton = 0;
  XPlacement = x;
  if (!MinuteriePlacement) {
    MinuteriePlacement = std::make_unique<TMinuterie>();
    // The function is created once and works from members only, so a later placement restarts it
    // just by resetting them.
    MinuteriePlacement->OnTimer = [this] {
      if (!OngletEnPlacement || ProchainBouton >= Boutons.size()) {
        MinuteriePlacement->SetEnabled(false);
        FinirPlacement();
        return;
      }
      PlacerUnBouton(OngletEnPlacement, ProchainBouton++, XPlacement);
      Boutons[ProchainBouton - 1]->update();
      if (ProchainBouton >= Boutons.size()) {
        MinuteriePlacement->SetEnabled(false);
        FinirPlacement();
      }
    };
  }
  MinuteriePlacement->SetInterval(10);
  MinuteriePlacement->SetEnabled(!Boutons.empty());
  // With no button the timer does not start, so the flag set above has to be cleared here.
  if (Boutons.empty()) FinirPlacement();
}

void TBVControleOngletsEtAffichages::ActiverAffichage(TBVFlatBoutonImageOptim* bouton) {
  if (ongletsPlacementEnCours() || !Collection) return;
  auto* onglet = dynamic_cast<TOnglet*>(Collection->Courant());
  if (!onglet) return;
  TAffichage* a = onglet->Affichages()->Element(bouton->property("Position").toInt());
  if (a && a->Activer(false, 1)) {
    if (OnAffichageActivate) OnAffichageActivate(this, a);
  } else if (TAffichage* courant = onglet->Affichages()->Courant()) {
    for (auto* b : Boutons)
      if (b->property("Position").toInt() == courant->Index()) b->SetEnfonce(true);
  }
  BoutonSurvole = nullptr;
  update();
}

void TBVControleOngletsEtAffichages::ModeLibelleChange() {
  if (!Collection) return;
  if (TGraphicTab* t = OngletDe(Collection->Courant())) PlacerBoutons(t, true);
}

void TBVControleOngletsEtAffichages::OrdonnerOnglets() {
  TBVControleCollectionAffichage::OrdonnerOnglets();
  // Tabs and buttons are siblings in the strip, so raising the tabs would cover the buttons.
  for (auto* b : Boutons) b->raise();
}

void TBVControleOngletsEtAffichages::ViderOnglets() {
  // Buttons go before the tabs because this also stops the timer, which places them from a tab.
  LibererBoutons();
  TBVControleCollectionAffichage::ViderOnglets();
}

void TBVControleOngletsEtAffichages::MettreAJour(bool courantSeulement) {
  TBVControleCollectionAffichage::MettreAJour(courantSeulement);
  // Has no effect while the timed placement begun by PageActivee is running, as the flag is then
  // set.
  if (Collection)
    if (TGraphicTab* t = OngletDe(Collection->Courant())) PlacerBoutons(t, true);
}

void TBVControleOngletsEtAffichages::EtatActifChange() {
  TBVControleCollectionAffichage::EtatActifChange();
  // When the strip is disabled its collection has no current object, so no buttons are made; when
  // it is enabled again they are rebuilt for the restored one.
  if (Collection)
    if (TGraphicTab* t = OngletDe(Collection->Courant())) CreerBoutons(t, true);
  if (!isEnabled()) LibererBoutons();
}

void TBVControleOngletsEtAffichages::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Couleur));
  if (!GroupeDeTravail) return;
  const TJeuxCouleurs jeu = GroupeDeTravail->JeuxCouleurs();
  const int w = width(), h = height();
  // Builds a band from the given top down to the bottom, its right end rounded by an ellipse
  // reaching 10 pixels below the strip. For a width of 200 the rectangle spans 8 to 182 and the
  // ellipse 172 to 192.
  auto bande = [&](int haut) {
    QPainterPath chemin;
    chemin.addRect(8, haut, std::max(0, w - 18 - 8), h - haut);
    QPainterPath ellipse;
    ellipse.addEllipse(ongletsEllipse(w - 28, haut, w - 8, h + 10));
    return chemin.united(ellipse);
  };
  // The light band starts 5 pixels lower than the dark one, which leaves a dark line along the
  // top.
  p.fillPath(bande(h - 15), VersQColor(jeu.Foncee));
  p.fillPath(bande(h - 10), VersQColor(jeu.Light));
  if (BoutonsCaches) return;
  auto triangle = [&](TBVFlatBoutonImageOptim* b) {
    const QPoint pts[3] = {{b->x() + 1, h - 10}, {b->x() + 18, h - 10}, {b->x() + b->width() / 2, h - 1}};
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(jeu.Foncee));
    p.drawPolygon(pts, 3);
  };
  if (TBVFlatBoutonImageOptim* b = BoutonEnfonce()) {
    // Covers the dark line above the pressed button's place in the band, so that button and band
    // look joined; the triangle then marks the button from below.
    p.fillRect(QRect(b->x() - 4, h - 15, b->width() + 8, 10), VersQColor(jeu.Light));
    triangle(b);
  }
  if (BoutonSurvole) triangle(BoutonSurvole);
}

}  // namespace brevanor
