#pragma once
// The kit's context menus: every item sized and drawn by the menu (bar on the reading side,
// gradient, framed selection, title rows), a flat window rounded but for its top-left corner,
// optional placement that keeps the menu on its monitor; the skinned menu takes its colours
// from the skin of the control it pops up for.
#include <QMenu>
#include <QProxyStyle>
#include <functional>
#include <memory>

#include "ui/kit/FormeFenetre.h"
#include "ui/kit/Kit.h"

namespace brevanor {

class TMenuUtilitaires {
 public:
  static void Remplir(QPainter& p, const TRect& r, TColor c);
  static void Encadrer(QPainter& p, const TRect& r, TColor c);
  static void DessinerSeparateur(QPainter& p, const TRect& r, bool gaucheADroite, int barre, TColor c);
  static QFont PoliceSysteme();
  // Menu index of the last (first) visible item of a menu, 0 when none.
  static int DernierVisible(const QMenu* menu);
  static int PremierVisible(const QMenu* menu);
};

// Where a menu shown at `position` goes when it must stay on the monitor nearest to the point it
// was popped at: a menu read left to right that passes the monitor's right edge moves left to end
// on it, a right-to-left one that passes the left edge starts on it; y is the popup point's.
QPoint PlacerCommeMenuDeBarre(const std::vector<TMoniteur>& moniteurs, QPoint pointPopup, QPoint position, int largeur,
                              bool droiteAGauche);

class TBVPopupMenu : public QMenu {
 public:
  explicit TBVPopupMenu(QWidget* parent = nullptr);
  ~TBVPopupMenu() override;

  int MenuItemHeight = 21, SeparatorHeight = 21, BarWidth = 20;
  TColor BarColor = clBtnFace, Color = 0x008000, EndGradientColor = 0, SeparatorColor = 0xFF0000, CheckedColor = 0,
         SelectedBorderColor = 0xFF00FF, SelectedColor = 0x0000FF, SelectedFontColor = 0xFFFFFF, FontColor = 0,
         BorderColor = 0x00FFFF;
  bool FlatMenu = true;
  QString FontName = QStringLiteral("Arial");
  int FontSize = 9, FontCharset = 1;
  bool UseSystemFont = true;
  int RayonCourbure = 8;
  bool Degrade = true;
  bool PositionnementLikeBarMenu = false;
  // Set by the main menu on its drop-downs: items 40 pixels wider than their texts (20 here),
  // the gradient and the top offset on the first visible item (here the item of index 0),
  // pictures centred vertically (here 3 pixels under the top).
  bool DeroulantPrincipal = false;
  QFont FontMenuTitre;
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  int MenuAnimation() const { return 0; }
  void SetMenuAnimation(int) {}  // only "none" can be set

  std::function<void(TBVPopupMenu*)> OnPopupClosed, OnInitBeforePopup;
  std::function<QString(QAction*)> OnCustomText;
  std::function<TColor(QAction*)> OnCustomFontColorNonSelected;
  std::function<std::uint8_t(QAction*)> OnCustomStyleColorNonSelected;  // fsBold...

  // An item with a click handler (a title row has none), a title row, a separator.
  QAction* AjouterItem(const QString& texte, std::function<void()> clic);
  QAction* AjouterTitre(const QString& texte);
  static bool EstTitre(const QAction* a);
  // The size of an item as the menu measures it (the first item 4 pixels higher).
  QSize MesurerItem(const QAction* a) const;
  // The width of the side bar: BarWidth, at least 18 when a visible item shows a picture or a
  // tick.
  int LargeurBarre() const;
  // Draws one item (the menu's paint does it for each; tests call it on an image).
  void DessinerItem(QPainter& p, QAction* a, TRect r, bool selectionne);
  // Pops the menu at a screen point, modal until it closes.
  virtual void Popup(int x, int y);
  virtual void DoPopupClosed();
  // The region of the flat window of that size (tests read it: offscreen ignores masks).
  QRegion RegionFenetre(int largeur, int hauteur) const;
  // Its outline, for a translucent window.
  QPainterPath CheminFenetre(int largeur, int hauteur) const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  QPoint PointPopup;
  bool JusteSurgi = false;

 private:
  std::unique_ptr<QProxyStyle> Style;
  std::unique_ptr<TFormeFenetre> Forme;
};

class TBVSkinPopupMenu : public TBVPopupMenu {
 public:
  using TBVPopupMenu::TBVPopupMenu;
  // The control the menu pops up for (else its parent).
  QWidget* PopupComponent = nullptr;
  void Popup(int x, int y) override;
  // The skin's colours, applied just before showing.
  void AppliquerCouleursSkin();
};

}  // namespace brevanor
