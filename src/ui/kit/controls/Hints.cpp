#include "ui/kit/controls/Hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QThread>
#include <algorithm>
#include <limits>

#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

namespace {
constexpr int hintLargeurBulle = 200, hintDecalageCurseur = 20;

// The text laid out for hints: word-wrapped, ampersands shown as they are.
QRect MesurerTexte(const QFontMetrics& m, const QString& texte, int largeur) {
  return m.boundingRect(QRect(0, 0, std::max(largeur, 1), 100000), Qt::TextWordWrap, texte);
}

// Fills the region with the colour and outlines it with a one-pixel black frame.
void PeindreRegion(QPainter& p, const QRegion& region, const QColor& fond) {
  const QRegion interieur =
      region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) & region.translated(0, -1);
  for (const QRect& r : region) p.fillRect(r, Qt::black);
  for (const QRect& r : interieur) p.fillRect(r, fond);
}

// The same for the window's shape: on a translucent window, its outline filled and framed
// anti-aliased (half the pen's width falls outside and is cleared with it).
void PeindreForme(QPainter& p, const TFormeFenetre& forme, const QRegion& region, const QColor& fond) {
  if (!forme.Translucide()) return PeindreRegion(p, region, fond);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(fond);
  p.drawPath(forme.Contour());
  p.restore();
}

// A rounded rectangle as a path (corner ellipse 2r x 2r), kept inside the window.
QPainterPath CheminRectangleArrondi(const TRect& r, int rayon, QSize fenetre) {
  QPainterPath c;
  const QRectF zone = QRectF(r.Left, r.Top, r.Largeur(), r.Hauteur()).intersected(QRectF(QPointF(0, 0), fenetre));
  if (rayon <= 0) c.addRect(zone);
  else c.addRoundedRect(zone, rayon, rayon);
  return c;
}

// The title of a title hint and the rest: split at the first line break.
std::pair<QString, QString> DecouperTitre(const QString& texte, bool& avecSaut) {
  int i = texte.indexOf(QLatin1String("\r\n"));
  int l = 2;
  if (i < 0) {
    i = texte.indexOf(QLatin1Char('\n'));
    l = 1;
  }
  avecSaut = i >= 0;
  if (!avecSaut) return {texte, QString()};
  return {texte.left(i), texte.mid(i + l)};
}

// The application's window, the parent of a hint window that has none.
QWidget* FenetreApplication() {
  return QApplication::activeWindow();
}
}  // namespace

// --- The plain hint window -------------------------------------------------------------------

TFenetreBulle::TFenetreBulle(QWidget* proprietaire)
    : QWidget(proprietaire, Qt::ToolTip | Qt::FramelessWindowHint) {}

QSize TFenetreBulle::CalculerTaille(const QString& texte, int largeurMax) const {
  return TailleTexte(fontMetrics(), texte, largeurMax);
}

QSize TFenetreBulle::TailleTexte(const QFontMetrics& m, const QString& texte, int largeurMax) {
  const QRect r = MesurerTexte(m, texte, largeurMax - 6);
  return {std::min(r.width() + 6, largeurMax), r.height() + 4};
}

void TFenetreBulle::Activer(const TRect& ecran, const QString& texte) {
  Texte = texte;
  setGeometry(VersQRect(ecran));
  show();
}

void TFenetreBulle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clInfoBkHint));
  p.setPen(Qt::black);
  p.drawRect(0, 0, width() - 1, height() - 1);
  p.drawText(QRect(3, 2, width() - 6, height() - 4), Qt::TextWordWrap, Texte);
}

// --- Hint ------------------------------------------------------------------------------------

void TBVHint::ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees) {
  Activer(ecran, texte);
  if (donnees) Proprietes = donnees->Proprietes;
}

bool TBVHint::DoitCacher() const {
  return QThread::currentThread() == qApp->thread();
}

int RayonHint(QSize texte) {
  return std::min({texte.width() / 2, texte.height() / 2, 8});
}

QRegion RegionArrondie(const TRect& r, int rayon) {
  const int d = 2 * rayon, w = r.Largeur(), h = r.Hauteur();
  if (rayon <= 0) return QRegion(VersQRect(r));
  QRegion g(r.Left + rayon, r.Top, std::max(w - d, 0), h);
  g |= QRegion(r.Left, r.Top + rayon, w, std::max(h - d, 0));
  g |= QRegion(r.Left, r.Top, d, d, QRegion::Ellipse);
  g |= QRegion(r.Right - d, r.Top, d, d, QRegion::Ellipse);
  g |= QRegion(r.Left, r.Bottom - d, d, d, QRegion::Ellipse);
  g |= QRegion(r.Right - d, r.Bottom - d, d, d, QRegion::Ellipse);
  return g & QRegion(VersQRect(r));
}

QRegion RegionBulle(int W, int H, int r, int coin) {
  TRect arrondi;
  QPolygon t;
  switch (coin) {
    case 1:
      arrondi = {0, 10, W - 9, H + 1};
      t << QPoint(W - r - 10, 10) << QPoint(W, 0) << QPoint(W - 10, r + 10);
      break;
    case 2:
      arrondi = {10, 0, W + 1, H - 9};
      t << QPoint(10, H - r - 10) << QPoint(0, H) << QPoint(r + 10, H - 10);
      break;
    case 3:
      arrondi = {0, 0, W - 9, H - 9};
      t << QPoint(W - 10, H - r - 10) << QPoint(W, H) << QPoint(W - r - 10, H - 10);
      break;
    default:
      arrondi = {10, 10, W + 1, H + 1};
      t << QPoint(10, r + 10) << QPoint(0, 0) << QPoint(r + 10, 10);
      break;
  }
  return RegionArrondie(arrondi, r) | QRegion(t, Qt::WindingFill);
}

QPainterPath CheminBulle(int W, int H, int r, int coin) {
  TRect arrondi;
  QPolygonF t;
  switch (coin) {
    case 1:
      arrondi = {0, 10, W - 9, H + 1};
      t << QPointF(W - r - 10, 10) << QPointF(W, 0) << QPointF(W - 10, r + 10);
      break;
    case 2:
      arrondi = {10, 0, W + 1, H - 9};
      t << QPointF(10, H - r - 10) << QPointF(0, H) << QPointF(r + 10, H - 10);
      break;
    case 3:
      arrondi = {0, 0, W - 9, H - 9};
      t << QPointF(W - 10, H - r - 10) << QPointF(W, H) << QPointF(W - r - 10, H - 10);
      break;
    default:
      arrondi = {10, 10, W + 1, H + 1};
      t << QPointF(10, r + 10) << QPointF(0, 0) << QPointF(r + 10, 10);
      break;
  }
  QPainterPath pointe;
  pointe.addPolygon(t);
  pointe.closeSubpath();
  // One outline: the pointer's edges inside the box are not framed.
  return CheminRectangleArrondi(arrondi, r, {W, H}).united(pointe);
}

TRect PlacerBulle(TRect b, const TRect& c, const TRect& bureau, int& coin) {
  auto deplacer = [&b](int dx, int dy) { b = {b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy}; };
  if (b.Top > c.Bottom)
    deplacer(0, c.Bottom - b.Top);
  else if (b.Bottom < c.Top)
    deplacer(0, c.Top - b.Bottom);
  if (b.Bottom > bureau.Bottom) deplacer(0, bureau.Bottom - b.Bottom);
  if (b.Right > bureau.Right) deplacer(bureau.Right - b.Right, 0);
  if (b.Left < bureau.Left) deplacer(bureau.Left - b.Left, 0);
  if (b.Top < bureau.Top) deplacer(0, bureau.Top - b.Top);
  if (b.Left < c.Left && b.Right > c.Right) deplacer((c.Left + c.Right) / 2 - b.Right, 0);
  if (b.Top < c.Top && b.Bottom > c.Bottom) deplacer(0, (c.Top + c.Bottom) / 2 - b.Bottom);
  const bool gauche = b.Left < c.Left, haut = b.Top < c.Top;
  coin = (gauche ? 1 : 0) + (haut ? 2 : 0);
  return b;
}

// --- Speech bubble ---------------------------------------------------------------------------

TBVHintBulle::TBVHintBulle(QWidget* proprietaire)
    : TBVHintSansAnimation(proprietaire), Forme(std::make_unique<TFormeFenetre>(this)) {}

QSize TBVHintBulle::CalculerTaille(const QString& texte, int) const {
  const QSize s = TFenetreBulle::CalculerTaille(texte, hintLargeurBulle);
  const int r = RayonHint(s);
  Rayon = r;
  return {s.width() + 2 * r + 10, s.height() + 10};
}

void TBVHintBulle::ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees) {
  if (!parentWidget() && FenetreApplication()) setParent(FenetreApplication(), windowFlags());
  TRect r = ecran;
  if (donnees && donnees->Controle) {
    QWidget* c = donnees->Controle;
    const QPoint hg = c->mapToGlobal(QPoint(0, 0));
    const TRect controle{hg.x(), hg.y(), hg.x() + c->width(), hg.y() + c->height()};
    TRect bureau;
    const auto moniteurs = ContexteKit() ? ContexteKit()->MoniteursEcran() : std::vector<TMoniteur>{};
    for (const TMoniteur& m : moniteurs)
      bureau = bureau.Vide() ? m.Zone
                             : TRect{std::min(bureau.Left, m.Zone.Left), std::min(bureau.Top, m.Zone.Top),
                                     std::max(bureau.Right, m.Zone.Right), std::max(bureau.Bottom, m.Zone.Bottom)};
    if (bureau.Vide()) bureau = {-100000, -100000, 100000, 100000};
    r = PlacerBulle(r, controle, bureau, Coin);
  }
  TBVHint::ActiverAvecDonnees(r, texte, std::move(donnees));
  RegionARefaire = true;
  update();
}

void TBVHintBulle::paintEvent(QPaintEvent*) {
  const QRegion region = RegionBulle(width(), height(), Rayon, Coin);
  if (RegionARefaire) {
    Forme->Appliquer(region, CheminBulle(width(), height(), Rayon, Coin));
    RegionARefaire = false;
  }
  QPainter p(this);
  PeindreForme(p, *Forme, region, VersQColor(clInfoBkHint));
  TRect t{0, 0, width(), height()};
  if (Coin == 0 || Coin == 2)
    t.Left += 10;
  else
    t.Right -= 10;
  if (Coin == 0 || Coin == 1)
    t.Top += 10;
  else
    t.Bottom -= 10;
  t = {t.Left + Rayon, t.Top + 1, t.Right - Rayon, t.Bottom - 1};
  p.setPen(Qt::black);
  p.drawText(VersQRect(t), Qt::TextWordWrap, Texte);
  Forme->Decouper(p);
}

// --- Rounded boxes ---------------------------------------------------------------------------

TBVHintArrondi::TBVHintArrondi(QWidget* proprietaire)
    : TBVHintSansAnimation(proprietaire), Forme(std::make_unique<TFormeFenetre>(this)) {}

QSize TBVHintArrondi::CalculerTaille(const QString& texte, int largeurMax) const {
  const QSize s = TFenetreBulle::CalculerTaille(texte, largeurMax);
  const int r = RayonHint(s);
  Rayon = r;
  return {s.width() + 2 * r, s.height()};
}

void TBVHintArrondi::ActiverAvecDonnees(const TRect& ecran, const QString& texte, std::unique_ptr<TBVHintData> donnees) {
  if (!parentWidget() && FenetreApplication()) setParent(FenetreApplication(), windowFlags());
  TBVHint::ActiverAvecDonnees(ecran, texte, std::move(donnees));
  RegionARefaire = true;
  update();
}

void TBVHintArrondi::paintEvent(QPaintEvent*) {
  const QRegion region = RegionArrondie({0, 0, width() + 1, height() + 1}, Rayon);
  if (RegionARefaire) {
    Forme->Appliquer(region, CheminRectangleArrondi({0, 0, width() + 1, height() + 1}, Rayon, size()));
    RegionARefaire = false;
  }
  QPainter p(this);
  PeindreForme(p, *Forme, region, palette().color(QPalette::Window));
  TRect t{Rayon, 2, width() - Rayon, height() - 1};
  p.setPen(Qt::black);
  DessinerTexte(p, t);
  Forme->Decouper(p);
}

void TBVHintArrondi::DessinerTexte(QPainter& p, const TRect& r) {
  p.drawText(VersQRect(r), Qt::TextWordWrap | Qt::AlignHCenter, Texte);
}

void TBVHintArrondiBlanc::paintEvent(QPaintEvent* e) {
  if (palette().color(QPalette::Window) != Qt::white) {  // changed once: a palette change repaints
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
  }
  TBVHintArrondi::paintEvent(e);
}

void ConfigurerHintsApplication(THintManager& m) {
  m.ClasseParDefaut = &ClasseHint<TBVHintBulle>;
  m.AssocierClasse<TZoKStringList>(&ClasseHint<TBVHintArrondiBlanc>);
}

QSize TBVHintArrondiBlancAvecTitre::CalculerTaille(const QString& texte, int largeurMax) const {
  bool avecSaut = false;
  const auto [titre, reste] = DecouperTitre(texte, avecSaut);
  QFont gras = font();
  gras.setBold(true);
  QSize s;
  if (avecSaut) {
    s = TBVHintArrondi::CalculerTaille(texte, largeurMax);
  } else {
    // Without a line break the whole text is the title: measured bold.
    const QSize b = TailleTexte(QFontMetrics(gras), texte, largeurMax);
    Rayon = RayonHint(b);
    s = {b.width() + 2 * Rayon, b.height()};
  }
  const QRect t = QFontMetrics(gras).boundingRect(QRect(0, 0, largeurMax, 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, titre);
  const QRect r = MesurerTexte(fontMetrics(), reste, largeurMax);
  if (r.width() < t.width()) s.rwidth() += 50;
  return s;
}

void TBVHintArrondiBlancAvecTitre::DessinerTexte(QPainter& p, const TRect& r) {
  bool avecSaut = false;
  const auto [titre, reste] = DecouperTitre(Texte, avecSaut);
  const QFont normale = p.font();
  QFont gras = normale;
  gras.setBold(true);
  p.setFont(gras);
  QRect zoneTitre;
  p.drawText(VersQRect(r), Qt::TextWordWrap | Qt::TextShowMnemonic, titre, &zoneTitre);
  p.setFont(normale);
  if (avecSaut) {
    QRect z = VersQRect(r);
    z.setTop(z.top() + zoneTitre.height());
    p.drawText(z, Qt::TextWordWrap, reste);
  }
}

// --- Manager ---------------------------------------------------------------------------------

QString THintManager::TexteHint(const QWidget* controle) {
  if (!controle) return {};
  if (auto* liste = dynamic_cast<const TZoKCustomList*>(controle)) return liste->ShowHint ? liste->Hint : QString();
  return controle->toolTip();
}

THintManager::THintManager() : MinuterieCacher(std::make_unique<TMinuterie>()) {
  MinuterieCacher->SetEnabled(false);
  MinuterieCacher->SetInterval(Pause);
  MinuterieCacher->OnTimer = [this] { Cacher(); };
  if (qApp) qApp->installEventFilter(this);
}

void THintManager::DefinirPauseCacher(int millisecondes) {
  Pause = millisecondes;
  if (Pause == std::numeric_limits<int>::max()) {
    MinuterieCacher->SetEnabled(false);
  } else {
    MinuterieCacher->SetInterval(Pause);
  }
}

THintManager::~THintManager() {
  if (qApp) qApp->removeEventFilter(this);
  MinuterieCacher.reset();
  delete Affiche.data();
}

void THintManager::AssocierControle(QWidget* controle, TClasseHint classe) {
  if (!controle) return;
  if (!TableControles.count(controle))
    QObject::connect(controle, &QObject::destroyed, this, [this, controle] { TableControles.erase(controle); });
  TableControles[controle] = classe;
}

void THintManager::DissocierControle(QWidget* controle) {
  TableControles.erase(controle);
}

TClasseHint THintManager::ChoisirFenetreHint(QWidget* controle) const {
  if (!controle) return ClasseParDefaut;
  if (auto i = TableControles.find(controle); i != TableControles.end()) return i->second;
  if (auto i = TableClasses.find(std::type_index(typeid(*controle))); i != TableClasses.end()) return i->second;
  return ClasseParDefaut;
}

bool THintManager::Montrer(QWidget* controle, QPoint ecran) {
  Cacher();
  const QString texte = TexteHint(controle);
  if (texte.isEmpty()) return false;
  TBVHint* hint = ChoisirFenetreHint(controle)(nullptr);
  hint->setAttribute(Qt::WA_DeleteOnClose);
  const QSize s = hint->CalculerTaille(texte, LargeurMax);
  const TRect r{ecran.x(), ecran.y() + hintDecalageCurseur, ecran.x() + s.width(),
                ecran.y() + hintDecalageCurseur + s.height()};
  auto donnees = std::make_unique<TBVHintData>();
  donnees->Proprietes = &Proprietes;
  donnees->Controle = controle;
  Affiche = hint;
  ControleAffiche = controle;
  hint->ActiverAvecDonnees(r, texte, std::move(donnees));
  MinuterieCacher->SetEnabled(Pause != std::numeric_limits<int>::max());
  return true;
}

void THintManager::Cacher() {
  MinuterieCacher->SetEnabled(false);
  if (Affiche && Affiche->DoitCacher()) {
    Affiche->hide();
    Affiche->deleteLater();
    Affiche = nullptr;
  }
  ControleAffiche = nullptr;
}

bool THintManager::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::ToolTip:
      if (auto* w = qobject_cast<QWidget*>(o)) {
        // Handled even without a text: the system's tool tip never shows.
        Montrer(w, static_cast<QHelpEvent*>(e)->globalPos());
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      if (Affiche) Cacher();
      break;
    case QEvent::Leave:
      if (Affiche && o == ControleAffiche) Cacher();
      break;
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

}  // namespace brevanor
