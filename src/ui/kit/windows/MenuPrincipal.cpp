/*
 * Measures and paints a menu bar itself and hands its look on to its drop-downs. A proxy style
 * answers Qt's size queries through MesurerItemBarre, Qt lays the items out, and paintEvent reads
 * the rectangles back for DessinerItemBarre. The look is copied into a drop-down when it is
 * created, so a property changed later reaches it only through Loaded or AppliquerA. Entrer counts
 * the open drop-downs to find where a visit to the menu starts and ends, and there calls
 * NotifyEnterLoop or switches the animation.
 */
#include "ui/kit/windows/MenuPrincipal.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include <QRegularExpression>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {

constexpr int MargeItemBarre = 6;

// Sizes the bar's items as the menu measures them.
class TStyleBarreKit : public QProxyStyle {
 public:
  explicit TStyleBarreKit(const TBVMainMenu* menu) : Menu(menu) {}
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem)
      if (const auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // The caption's size, with the margins the system puts around a bar item (the
        // caption drawn centred keeps clear of the item's edges).
        QAction a(o->text);
        // A caption 40 pixels wide makes an item 52 wide.
        return Menu->MesurerItemBarre(&a) + QSize(2 * MargeItemBarre, 0);
      }
    return QProxyStyle::sizeFromContents(type, option, taille, widget);
  }
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    // Without these margins and gaps the items touch each other and the bar's edges.
    if (m == PM_MenuBarPanelWidth || m == PM_MenuBarHMargin || m == PM_MenuBarVMargin || m == PM_MenuBarItemSpacing)
      return 0;
    return QProxyStyle::pixelMetric(m, o, w);
  }

 private:
  const TBVMainMenu* Menu;
};

QFont PoliceMenu(const TBVMainMenu& m) {
  return m.UseSystemFont ? TMenuUtilitaires::PoliceSysteme() : PoliceKit(m.FontName, m.FontSize);
}

}  // namespace

// The style receives this before the menu is fully built, which works because its constructor only
// stores the pointer.
TBVMainMenu::TBVMainMenu(QWidget* owner) : QMenuBar(owner), Style(std::make_unique<TStyleBarreKit>(this)) {
  FontMenuTitre = PoliceKit("Arial", 8, true);
  // A native bar would be drawn by the platform, and paintEvent would have no effect.
  setNativeMenuBar(false);
  setStyle(Style.get());
  setFont(PoliceMenu(*this));
}

// Style is destroyed before the QMenuBar base, so it is detached first; the base would otherwise
// still point to a deleted style.
TBVMainMenu::~TBVMainMenu() { setStyle(nullptr); }

// Goes down through the sub-menus as well, marking each one DeroulantPrincipal. A sub-menu that is
// not a TBVPopupMenu is passed over and keeps its own look.
void TBVMainMenu::AppliquerA(TBVPopupMenu* m) const {
  m->DeroulantPrincipal = true;
  m->MenuItemHeight = MenuItemHeight;
  m->SeparatorHeight = SeparatorHeight;
  m->BarWidth = BarWidth;
  m->BarColor = BarColor;
  m->Color = Color;
  m->EndGradientColor = EndGradientColor;
  m->SeparatorColor = SeparatorColor;
  m->SelectedBorderColor = SelectedBorderColor;
  m->SelectedColor = SelectedColor;
  m->SelectedFontColor = SelectedFontColor;
  m->FontColor = FontColor;
  m->BorderColor = BorderColor;
  m->CheckedColor = CheckedColor;
  m->FlatMenu = FlatMenu;
  m->FontName = FontName;
  m->FontSize = FontSize;
  m->FontCharset = FontCharset;
  m->UseSystemFont = UseSystemFont;
  m->RayonCourbure = RayonCourbure;
  m->Degrade = Degrade;
  m->FontMenuTitre = FontMenuTitre;
  for (QAction* a : m->actions())
    if (auto* sous = dynamic_cast<TBVPopupMenu*>(a->menu())) AppliquerA(sous);
}

TBVPopupMenu* TBVMainMenu::AjouterMenu(const QString& titre) {
  auto* m = new TBVPopupMenu(this);
  m->setTitle(titre);
  AppliquerA(m);
  // Only menus directly under the bar report to Entrer; a sub-menu opens within a visit that is
  // already counted.
  QObject::connect(m, &QMenu::aboutToShow, this, [this] { Entrer(true); });
  QObject::connect(m, &QMenu::aboutToHide, this, [this] { Entrer(false); });
  addMenu(m);
  return m;
}

TBVPopupMenu* TBVMainMenu::AjouterSousMenu(TBVPopupMenu* parent, const QString& titre) {
  auto* m = new TBVPopupMenu(parent);
  m->setTitle(titre);
  AppliquerA(m);
  parent->addMenu(m);
  return m;
}

void TBVMainMenu::Loaded() {
  for (QAction* a : actions())
    if (auto* m = dynamic_cast<TBVPopupMenu*>(a->menu())) AppliquerA(m);
  update();
}

// If B opens before A closes, the count goes 1, 2, 1, 0 and only the first and last steps are
// reported. A leave at count 0 is ignored, so the count never becomes negative.
void TBVMainMenu::Entrer(bool entree) {
  // Entering the first drop-down and leaving the last one are the menu loop's ends.
  if (entree && Profondeur++ > 0) return;
  if (!entree && (Profondeur == 0 || --Profondeur > 0)) return;
  if (NotifyEnterLoop) ProtegerGestionnaire([this, entree] { NotifyEnterLoop(entree); });
  else BasculerAnimation(entree);
}

// An animation that was already off on entering stays off on leaving. Clearing AnimationEtait
// keeps a second leave from switching it on again.
void TBVMainMenu::BasculerAnimation(bool entree) {
  // The application's own setting only, never the desktop's.
  if (entree) {
    AnimationEtait = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    if (AnimationEtait) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  } else if (AnimationEtait) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    AnimationEtait = false;
  }
}

QSize TBVMainMenu::MesurerItemBarre(const QAction* a) const {
  const QFontMetrics m(PoliceMenu(*this));
  QString texte = a->text();
  // Removes each "&" that no other "&" follows: "&Fichier" is measured as "Fichier" and "A && B"
  // as "A & B". DessinerItemBarre strips the same way, so the measured and drawn widths agree.
  texte.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return {m.horizontalAdvance(texte), MenuItemHeight};
}

void TBVMainMenu::DessinerItemBarre(QPainter& p, const QAction* a, TRect r, bool selectionne) const {
  // A disabled item is not highlighted even when it is the active one, and its text stays grey.
  const bool avecSelection = selectionne && a->isEnabled();
  if (avecSelection) {
    TMenuUtilitaires::Remplir(p, r, SelectedColor);
    TMenuUtilitaires::Encadrer(p, r, SelectedBorderColor);
  } else {
    TMenuUtilitaires::Remplir(p, r, Color);
  }
  QFont police = PoliceMenu(*this);
  if (a->menu() && a->menu()->defaultAction() == a) police.setBold(true);
  p.setFont(police);
  p.setPen(VersQColor(!a->isEnabled() ? 0x808080 : avecSelection ? SelectedFontColor : FontColor));
  // The caption as it was measured: without its accelerator marks ("&&" shows one "&").
  QString texte = a->text();
  texte.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  DessinerTexte(p, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The base paintEvent is not called, so whatever appears on the bar has to be drawn here.
void TBVMainMenu::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setClipRegion(e->region());
  p.fillRect(rect(), VersQColor(Color));
  for (QAction* a : actions()) {
    if (!a->isVisible()) continue;
    const QRect g = actionGeometry(a);
    if (g.isEmpty()) continue;
    DessinerItemBarre(p, a, DepuisQRect(g), activeAction() == a);
  }
}

}  // namespace brevanor
