/*
 * Sizes, places and paints popup menus item by item. The proxy style gives Qt each item's size, Qt
 * computes the rectangles, and paintEvent stretches the first and last over the window's top and
 * bottom margins before DessinerItem draws them. Popup records the requested point and blocks in
 * exec; showEvent, running inside that call, may move the window and, for a FlatMenu, gives it its
 * rounded shape. TBVSkinPopupMenu adds a step before this, taking its colours from a skin when one
 * is found.
 */
#include "ui/kit/windows/MenusSurgissants.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <algorithm>

#include "ui/kit/Formes.h"
#include "ui/kit/Images.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

// Sizes the menu's items as the menu says and leaves the frame to the menu.
class TStyleMenuKit : public QProxyStyle {
 public:
  explicit TStyleMenuKit(TBVPopupMenu* menu) : Menu(menu) {}
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                         const QWidget* widget) const override {
    if (type == CT_MenuItem)
      if (const auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // A separator keeps the width Qt proposes and only takes its height from the menu.
        if (o->menuItemType == QStyleOptionMenuItem::Separator) return {taille.width(), Menu->SeparatorHeight};
        // Qt passes the caption and the shortcut joined by a tab. Without a shortcut, value(1) is
        // an empty string and adds no width.
        const QStringList parts = o->text.split(QLatin1Char('\t'));
        const QFontMetrics m(Menu->UseSystemFont ? TMenuUtilitaires::PoliceSysteme() : PoliceKit(Menu->FontName, Menu->FontSize));
        // A caption of 80, a shortcut of 40 and a bar of 26 give 186 under the main menu and 166
        // elsewhere.
        const int l = m.horizontalAdvance(parts.value(0)) + m.horizontalAdvance(parts.value(1)) + Menu->LargeurBarre() +
                      (Menu->DeroulantPrincipal ? 40 : 20);
        return {l, Menu->MenuItemHeight};
      }
    return QProxyStyle::sizeFromContents(type, option, taille, widget);
  }
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    // With these at zero the items start exactly at the contents margins, which the 4 and 7 pixels
    // added in paintEvent rely on.
    if (m == PM_MenuPanelWidth || m == PM_MenuHMargin || m == PM_MenuVMargin || m == PM_MenuDesktopFrameWidth) return 0;
    return QProxyStyle::pixelMetric(m, o, w);
  }

 private:
  TBVPopupMenu* Menu;
};

QImage menusCoche() {
  QImage i = ChargerImageRessource(TClasseGraphique::Bitmap, "CocheMenu");
  QImage t;
  DessinerSurFondTransparent(i, t, 0xFFFFFF);
  return t;
}

}  // namespace

// --- Utilities ------------------------------------------------------------------------------

void TMenuUtilitaires::Remplir(QPainter& p, const TRect& r, TColor c) { p.fillRect(VersQRect(r), VersQColor(c)); }

// The frame lies inside r, whose Right and Bottom are exclusive: for {0, 0, 10, 5} it covers
// columns 0 and 9 and rows 0 and 4. An empty r is refused, since Right - 1 would then fall outside
// it.
void TMenuUtilitaires::Encadrer(QPainter& p, const TRect& r, TColor c) {
  if (r.Vide()) return;
  const QColor q = VersQColor(c);
  p.fillRect(r.Left, r.Top, r.Largeur(), 1, q);
  p.fillRect(r.Left, r.Bottom - 1, r.Largeur(), 1, q);
  p.fillRect(r.Left, r.Top, 1, r.Hauteur(), q);
  p.fillRect(r.Right - 1, r.Top, 1, r.Hauteur(), q);
}

// The line starts 4 pixels past the bar and stops 2 before the far edge: with r from 0 to 200 and
// a bar of 26 it runs from 30 to 198, or from 2 to 170 when mirrored.
void TMenuUtilitaires::DessinerSeparateur(QPainter& p, const TRect& r, bool gaucheADroite, int barre, TColor c) {
  const int y = (r.Top + r.Bottom) / 2;
  p.setPen(VersQColor(c));
  if (gaucheADroite) Ligne(p, r.Left + barre + 4, y, r.Right - 2, y);
  else Ligne(p, r.Left + 2, y, r.Right - barre - 4, y);
}

QFont TMenuUtilitaires::PoliceSysteme() { return PoliceKit("Arial", 9); }

// The answer 0 also stands for a null menu, an empty one or one with no visible item, so a caller
// that must tell these apart has to check for itself. PremierVisible does the same.
int TMenuUtilitaires::DernierVisible(const QMenu* menu) {
  if (!menu) return 0;
  const QList<QAction*> a = menu->actions();
  for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i)
    if (a[i]->isVisible()) return i;
  return 0;
}

int TMenuUtilitaires::PremierVisible(const QMenu* menu) {
  if (!menu) return 0;
  const QList<QAction*> a = menu->actions();
  for (int i = 0; i < a.size(); ++i)
    if (a[i]->isVisible()) return i;
  return 0;
}

// --- Menu -----------------------------------------------------------------------------------

TBVPopupMenu::TBVPopupMenu(QWidget* parent) : QMenu(parent), Style(std::make_unique<TStyleMenuKit>(this)) {
  FontMenuTitre = PoliceKit("Arial", 8, true);
  setStyle(Style.get());
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  Forme = std::make_unique<TFormeFenetre>(this);
  setContentsMargins(0, 4, 0, 7);  // the first item's 4 pixels and the bottom margin of the last
}

// The QMenu base outlives the Style member during destruction, so the style is detached before it
// is deleted.
TBVPopupMenu::~TBVPopupMenu() { setStyle(nullptr); }

// The AvecClic property is what separates an ordinary item from a title: with an empty clic the
// item is drawn as a title. The action is also the context of the connection, which therefore ends
// with it.
QAction* TBVPopupMenu::AjouterItem(const QString& texte, std::function<void()> clic) {
  if (texte == QLatin1String("-")) return addSeparator();
  QAction* a = addAction(texte);
  if (clic) {
    a->setProperty("AvecClic", true);
    QObject::connect(a, &QAction::triggered, a, [clic = std::move(clic)] { ProtegerGestionnaire(clic); });
  }
  return a;
}

QAction* TBVPopupMenu::AjouterTitre(const QString& texte) { return addAction(texte); }

// An action that never received AvecClic reads as false. One added by addAction and connected
// elsewhere is therefore taken for a title, drawn centred and never highlighted, unless it opens a
// sub-menu.
bool TBVPopupMenu::EstTitre(const QAction* a) {
  return a && !a->isSeparator() && !a->menu() && !a->property("AvecClic").toBool();
}

// The first item includes the 4 pixels above it, so a MenuItemHeight of 21 gives 25. TStyleMenuKit
// leaves them out, because in the layout they come from the contents margin.
QSize TBVPopupMenu::MesurerItem(const QAction* a) const {
  const bool premier = !actions().isEmpty() && actions().first() == a;
  int h = a->isSeparator() ? SeparatorHeight : MenuItemHeight;
  if (premier) h += 4;
  const QFontMetrics m(UseSystemFont ? TMenuUtilitaires::PoliceSysteme() : PoliceKit(FontName, FontSize));
  const int l = m.horizontalAdvance(a->text()) + m.horizontalAdvance(a->shortcut().toString(QKeySequence::NativeText)) +
                LargeurBarre() + (DeroulantPrincipal ? 40 : 20);
  return {l, h};
}

// Paints in layers: background, text with shortcut and arrow, then tick or frame, and the icon
// last so that it lies on top. The rectangle is taken by value because the first item's top is
// moved.
void TBVPopupMenu::DessinerItem(QPainter& p, QAction* a, TRect r, bool selectionne) {
  const bool ltr = layoutDirection() == Qt::LeftToRight;
  const QList<QAction*> tous = actions();
  const int index = static_cast<int>(tous.indexOf(a));
  const bool titre = EstTitre(a);
  const QIcon icone = a->icon();
  const int barre = LargeurBarre();
  // The first item arrives stretched 4 pixels upward by paintEvent. The gradient covers that
  // strip, then the top goes back to the item's own place so that its text and highlight line up
  // like the others.
  if (index == (DeroulantPrincipal ? TMenuUtilitaires::PremierVisible(this) : 0)) {
    if (Degrade) TBVDessinerObjet::DessinerDegrade(p, r, {Color, EndGradientColor}, true);
    r.Top += 4;
  }
  // Reads r as it stands after the shift above. Without a gradient the rectangle is split at the
  // bar's width: for r from 0 to 200 and a bar of 26, columns 0 to 25 take BarColor and the rest
  // Color, or columns 174 to 199 when mirrored.
  auto fond = [&](bool avecSelection) {
    if (avecSelection) {
      TMenuUtilitaires::Remplir(p, r, SelectedColor);
      TMenuUtilitaires::Encadrer(p, r, SelectedBorderColor);
    } else if (Degrade) {
      p.save();
      p.translate(r.Left, r.Top);
      TBVDessinerObjet::DessinerDegrade(p, {0, 0, r.Largeur(), r.Hauteur()}, {Color, EndGradientColor}, true);
      p.restore();
    } else {
      const TRect b = ltr ? TRect{r.Left, r.Top, r.Left + barre, r.Bottom} : TRect{r.Right - barre, r.Top, r.Right, r.Bottom};
      const TRect reste = ltr ? TRect{r.Left + barre, r.Top, r.Right, r.Bottom} : TRect{r.Left, r.Top, r.Right - barre, r.Bottom};
      TMenuUtilitaires::Remplir(p, b, BarColor);
      TMenuUtilitaires::Remplir(p, reste, Color);
    }
  };
  if (a->isSeparator()) {
    fond(false);
    TMenuUtilitaires::DessinerSeparateur(p, r, ltr, barre, SeparatorColor);
    return;
  }
  // The active item is highlighted only if it is enabled and not a title.
  const bool avecSelection = selectionne && a->isEnabled() && !titre;
  fond(avecSelection);
  // OnCustomText changes only what is drawn. The width was measured on the action's own text, so
  // the replacement has to fit in it.
  QString texte = OnCustomText ? OnCustomText(a) : a->text();
  QFont police = titre ? FontMenuTitre : UseSystemFont ? TMenuUtilitaires::PoliceSysteme() : PoliceKit(FontName, FontSize);
  TColor couleur = FontColor;
  // An item is drawn without its accelerator marks ("&&" shows one "&").
  if (!titre) texte.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  // The order of the tests sets the priority: a title takes FontColor whatever its state, grey for
  // a disabled item wins over the selection, and the selection wins over the custom colour.
  if (titre) {
    texte.remove(QLatin1Char('&'));
    couleur = FontColor;
  } else if (!a->isEnabled()) {
    couleur = 0x808080;
  } else if (avecSelection) {
    couleur = SelectedFontColor;
  } else if (OnCustomFontColorNonSelected) {
    couleur = OnCustomFontColorNonSelected(a);
  }
  if (!titre) {
    // When the handler is set it decides alone, so a default action is no longer bold unless the
    // handler says so. It is asked for selected items too.
    const std::uint8_t style = OnCustomStyleColorNonSelected ? OnCustomStyleColorNonSelected(a) : (defaultAction() == a ? fsBold : 0);
    if (style & fsBold) police.setBold(true);
    if (style & fsItalic) police.setItalic(true);
    if (style & fsUnderline) police.setUnderline(true);
  }
  p.setFont(police);
  p.setPen(VersQColor(couleur));
  if (titre) {
    DessinerTexte(p, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    const TRect zone = ltr ? TRect{r.Left + barre + 4, r.Top, r.Right, r.Bottom} : TRect{r.Left, r.Top, r.Right - barre, r.Bottom};
    DessinerTexte(p, zone, texte, (ltr ? 0 : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE);
    const QString raccourci = a->shortcut().toString(QKeySequence::NativeText);
    if (!raccourci.isEmpty()) {
      const int l = p.fontMetrics().horizontalAdvance(raccourci);
      // The shortcut ends 16 pixels before the far edge, clear of the arrow: with r.Right at 200
      // and a shortcut 40 wide it spans 144 to 184, while the arrow spans 189 to 193.
      const int x = ltr ? r.Right - l - 16 : r.Left + 16;
      DessinerTexte(p, {x, r.Top, x + l, r.Bottom}, raccourci, DT_VCENTER | DT_SINGLELINE);
    }
    if (a->menu()) {
      // The sub-menu's arrow, in the caption's colour, pointing where the sub-menu opens.
      const int cy = (r.Top + r.Bottom) / 2;
      const int pointe = ltr ? r.Right - 7 : r.Left + 7, base = ltr ? pointe - 4 : pointe + 4;
      p.save();
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(Qt::NoPen);
      p.setBrush(VersQColor(couleur));
      p.drawPolygon(QPolygon({QPoint(base, cy - 4), QPoint(pointe, cy), QPoint(base, cy + 4)}));
      p.restore();
    }
  }
  // A 16-pixel picture stands 4 pixels from the leading edge, hence Right - 20 when mirrored.
  const int x = ltr ? r.Left + 4 : r.Right - 20;
  if (a->isChecked()) {
    if (!icone.isNull()) {
      // A checked item with an icon gets no tick: a frame 19 pixels square and its filling go
      // behind the icon, one pixel of filling showing around it.
      TMenuUtilitaires::Encadrer(p, {x - 2, r.Top + 1, x + 17, r.Top + 20}, 0);
      TMenuUtilitaires::Remplir(p, {x - 1, r.Top + 2, x + 16, r.Top + 19}, CheckedColor);
    } else {
      QImage coche = menusCoche();
      if (!a->isEnabled()) coche = coche.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
      p.drawImage(x, r.Top + 3, coche);
    }
  }
  // For an item from 0 to 21 the centred icon starts at 2, the fixed position at 3.
  const int yImage = DeroulantPrincipal ? (r.Top + r.Bottom - 16) / 2 : r.Top + 3;
  if (!icone.isNull()) icone.paint(&p, x, yImage, 16, 16, Qt::AlignCenter, a->isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

int TBVPopupMenu::LargeurBarre() const {
  // A picture or a tick (16 pixels from 4 past the edge) widens the bar of the whole menu, so
  // that every caption starts clear of them, in line with the others.
  if (BarWidth >= 18) return BarWidth;
  // One visible ticked item is enough to take a BarWidth of 10 to 18 for the whole menu. Measuring
  // and painting both go through here, so the widths agree.
  for (const QAction* a : actions())
    if (a->isVisible() && !a->isSeparator() && (!a->icon().isNull() || a->isChecked())) return 18;
  return BarWidth;
}

// The top left corner stays square; the three others are rounded. A menu that is not flat, or has
// no radius, keeps the full rectangle.
QRegion TBVPopupMenu::RegionFenetre(int largeur, int hauteur) const {
  if (FlatMenu && RayonCourbure > 0)
    return CreerRegionArrondie({0, 0, largeur, hauteur}, RayonCourbure, Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit));
  return QRegion(0, 0, largeur, hauteur);
}

// Has to describe the same outline as RegionFenetre, since both are handed to Forme together.
QPainterPath TBVPopupMenu::CheminFenetre(int largeur, int hauteur) const {
  if (FlatMenu && RayonCourbure > 0)
    return CheminArrondi({0, 0, largeur, hauteur}, RayonCourbure, Coin(akBasGauche) | Coin(akHautDroit) | Coin(akBasDroit));
  QPainterPath c;
  c.addRect(0, 0, largeur, hauteur);
  return c;
}

void TBVPopupMenu::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.setClipRegion(e->region());
  p.fillRect(rect(), VersQColor(Degrade ? EndGradientColor : Color));
  const QList<QAction*> tous = actions();
  const int dernier = TMenuUtilitaires::DernierVisible(this);
  const int premier = DeroulantPrincipal ? TMenuUtilitaires::PremierVisible(this) : 0;
  for (int i = 0; i < tous.size(); ++i) {
    QAction* a = tous[i];
    if (!a->isVisible()) continue;
    TRect r = DepuisQRect(actionGeometry(a));
    // Covers the top margin: an item that the layout puts at 4 is drawn from 0.
    if (i == premier) r.Top -= 4;
    const bool selectionne = activeAction() == a;
    // The last item covers the 7-pixel bottom margin unless it is selected; its highlight then
    // stays within the item and the margin shows the fill made above.
    if (i == dernier && !selectionne) r.Bottom += 7;
    DessinerItem(p, a, r, selectionne);
  }
  Forme->Decouper(p);
}

// Picks the monitor nearest to the requested point and corrects only the horizontal position. The
// y answered is always that of the point, even if Qt had moved the menu up to fit. Without
// monitors the position is returned unchanged.
QPoint PlacerCommeMenuDeBarre(const std::vector<TMoniteur>& moniteurs, QPoint pointPopup, QPoint position, int largeur,
                              bool droiteAGauche) {
  const TMoniteur* m = nullptr;
  long long meilleure = 0;
  for (const TMoniteur& x : moniteurs) {
    // The distance is 0 inside a zone, whose right edge is exclusive: for a zone from 0 to 1920, a
    // point at 1930 is 11 away. The squares are kept in 64 bits to avoid overflow, and on a tie
    // the first monitor stays chosen.
    const long long dx = std::max({x.Zone.Left - pointPopup.x(), 0, pointPopup.x() - (x.Zone.Right - 1)});
    const long long dy = std::max({x.Zone.Top - pointPopup.y(), 0, pointPopup.y() - (x.Zone.Bottom - 1)});
    if (!m || dx * dx + dy * dy < meilleure) {
      m = &x;
      meilleure = dx * dx + dy * dy;
    }
  }
  if (!m) return position;
  int x = position.x();
  // A menu 200 wide at 1900 on a zone ending at 1920 moves to 1720. Left to right only the right
  // edge is corrected, right to left only the left one.
  if (!droiteAGauche && x + largeur > m->Zone.Right) x = m->Zone.Right - largeur;
  if (droiteAGauche && x < m->Zone.Left) x = m->Zone.Left;
  return {x, pointPopup.y()};
}

void TBVPopupMenu::showEvent(QShowEvent* e) {
  QMenu::showEvent(e);
  // JusteSurgi is consumed here, so the menu is moved once per call to Popup. The base showEvent
  // has already run, and without a kit context the menu stays where Qt placed it.
  if (JusteSurgi && PositionnementLikeBarMenu) {
    JusteSurgi = false;
    if (TContexteKit* k = ContexteKit())
      move(PlacerCommeMenuDeBarre(k->MoniteursEcran(), PointPopup, pos(), width(),
                                  layoutDirection() == Qt::RightToLeft));
  }
  if (FlatMenu) Forme->Appliquer(RegionFenetre(width(), height()), CheminFenetre(width(), height()));
}

void TBVPopupMenu::resizeEvent(QResizeEvent* e) {
  QMenu::resizeEvent(e);
  if (FlatMenu) Forme->Appliquer(RegionFenetre(width(), height()), CheminFenetre(width(), height()));
}

void TBVPopupMenu::Popup(int x, int y) {
  // The handler runs before the menu is measured and shown, so items it adds or changes are taken
  // into account.
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  // These two are set before exec because showEvent reads them during that call.
  JusteSurgi = true;
  PointPopup = {x, y};
  // Menu animation is switched off for this application only, never the desktop's setting.
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  // Its destructor runs however exec ends, by a return or an exception, so the closing is reported
  // and the animation restored either way. OnPopupClosed is called from a destructor and must not
  // let an exception out.
  struct Fin {
    TBVPopupMenu* m;
    bool animation;
    ~Fin() {
      m->DoPopupClosed();
      if (animation) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    }
  } fin{this, animation};
  exec(QPoint(x, y));
}

void TBVPopupMenu::DoPopupClosed() {
  if (OnPopupClosed) OnPopupClosed(this);
}

// PopupComponent comes before the parent as the source of the skin. With no widget or no skin data
// the colours already set are kept.
void TBVSkinPopupMenu::AppliquerCouleursSkin() {
  QWidget* pour = PopupComponent ? PopupComponent : parentWidget();
  TBVbsSkinData* donnees = nullptr;
  if (!pour || !TOutilSkinnable::SkinDataDe(pour, donnees) || !donnees) return;
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  auto ajuster = [](TColor c, double ds, double dl) {
    int h, s, l;
    TUtilitairesCouleur::CouleurVersTSL(c, h, s, l);
    // The clamp keeps the shifted saturation and lightness within 0 to 100.
    return TUtilitairesCouleur::TSLVersCouleur(h, std::clamp(s + ds, 0.0, 100.0), std::clamp(l + dl, 0.0, 100.0));
  };
  if (Degrade) {
    const TColor debut = ajuster(jeu.Light, -0.3, -0.07), fin = ajuster(jeu.Moyen1, 0.3, 0.07);
    BarColor = Color = debut;
    EndGradientColor = fin;
  } else {
    Color = BarColor = jeu.Moyen1;
  }
  // Being under 18, this width lets LargeurBarre widen the bar only when an icon or a tick needs
  // it.
  BarWidth = 10;
  SelectedColor = jeu.Foncee;
  SelectedBorderColor = jeu.Moyen1;
  SeparatorColor = jeu.Foncee;
}

// The colours are taken again at each opening, so a changed skin shows the next time. This comes
// before OnInitBeforePopup, which can still override them.
void TBVSkinPopupMenu::Popup(int x, int y) {
  AppliquerCouleursSkin();
  TBVPopupMenu::Popup(x, y);
}

}  // namespace brevanor
