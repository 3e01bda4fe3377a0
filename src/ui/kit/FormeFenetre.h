#pragma once
// The shape of the kit's rounded top-level windows (menus, dialogs, hints, drag ghosts). On a
// screen that composes windows, a shaped window is translucent and its painting leaves what lies
// outside its outline transparent, the edge anti-aliased; on a screen that does not (X11 without
// a compositing manager, where a translucent window shows black), it stays opaque and the window
// system cuts it with a mask of its region.
#include <QPainterPath>
#include <QRegion>

class QPainter;
class QWidget;

namespace brevanor {

// Whether the screen composes windows: on X11, whether the compositing manager's selection
// "_NET_WM_CM_S<screen>" has an owner; true on Wayland and the other systems that always compose;
// false elsewhere (a virtual screen without window system, the off-screen one of the tests).
bool EcranCompose();

class TFormeFenetre {
 public:
  // Decides for the window, before the window system creates it: translucent on a composing screen.
  explicit TFormeFenetre(QWidget* fenetre);
  bool Translucide() const { return FTranslucide; }
  // The window's shape: when opaque, its region becomes the window's mask; when translucent, the
  // outline is kept to cut the painting (no mask, whose pixel edge would show).
  void Appliquer(const QRegion& region, const QPainterPath& contour);
  const QPainterPath& Contour() const { return FContour; }
  // At the end of the window's painting, translucent only: clears what lies outside the outline.
  void Decouper(QPainter& p) const;

 private:
  QWidget* Fenetre;
  bool FTranslucide;
  QPainterPath FContour;
};

}  // namespace brevanor
