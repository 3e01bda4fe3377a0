#pragma once
// The kit's main menu: a menu bar whose top items are filled with the menu's colour and whose
// drop-downs are the kit's popup menus in their main-menu form (the gradient on the first
// visible item, items 40 pixels wider than their texts). The system's menu animation is off
// while the user is in the menu. The menu never sets itself as its window's menu bar: the
// application attaches it.
#include <QMenuBar>
#include <QProxyStyle>
#include <functional>
#include <memory>

#include "ui/kit/Kit.h"

namespace brevanor {

class TBVPopupMenu;

using TNotifyLoopEvent = std::function<void(bool AEnterLoop)>;

class TBVMainMenu : public QMenuBar {
 public:
  explicit TBVMainMenu(QWidget* owner = nullptr);
  ~TBVMainMenu() override;

  int MenuItemHeight = 21, SeparatorHeight = 10, BarWidth = 26;
  TColor BarColor = clBtnFace, Color = 0xFFFFFF, EndGradientColor = 0, SeparatorColor = 0x808080,
         SelectedBorderColor = clHighlight, SelectedColor = clHighlight, SelectedFontColor = 0xFFFFFF,
         FontColor = 0xFFFFFF, BorderColor = 0, CheckedColor = 0;
  bool FlatMenu = false;
  QString FontName = QStringLiteral("Arial");
  int FontSize = 9, FontCharset = 1;
  bool UseSystemFont = true;
  int RayonCourbure = 8;
  bool Degrade = true;
  QFont FontMenuTitre;
  // Called with true when the user enters the menu, false when he leaves it; unset, the
  // menu's own BasculerAnimation.
  TNotifyLoopEvent NotifyEnterLoop;

  // A drop-down under the bar, or under another drop-down, with the menu's look.
  TBVPopupMenu* AjouterMenu(const QString& titre);
  TBVPopupMenu* AjouterSousMenu(TBVPopupMenu* parent, const QString& titre);
  // Gives every drop-down and its sub-menus the menu's look again (after a change of the
  // properties or an insertion).
  void Loaded();
  void AppliquerA(TBVPopupMenu* menu) const;

  // The menu animation off while in the menu, back on when leaving when it was on.
  void BasculerAnimation(bool entree);
  // The size of a top item: its caption's text width, the item height.
  QSize MesurerItemBarre(const QAction* a) const;
  // Draws a top item: filled with Color, framed and filled in the selected colours when
  // selected; never a bar, a gradient or a title row.
  void DessinerItemBarre(QPainter& p, const QAction* a, TRect r, bool selectionne) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void Entrer(bool entree);
  std::unique_ptr<QProxyStyle> Style;
  bool AnimationEtait = false;
  int Profondeur = 0;
};

}  // namespace brevanor
