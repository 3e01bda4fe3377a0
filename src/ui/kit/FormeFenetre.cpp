#include "ui/kit/FormeFenetre.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <cstdlib>

#if defined(BREVANOR_AVEC_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define BREVANOR_X11_COMPOSITION 1
#endif

namespace brevanor {

namespace {

// Whether the X server's screen of the program has a compositing manager: the owner of its
// selection, asked on the application's own connection.
bool CompositeurX11() {
#ifdef BREVANOR_X11_COMPOSITION
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || xcb_connection_has_error(c)) return false;
  // The screen the connection was opened on, from the display's name (":0.1" is screen 1).
  char* hote = nullptr;
  int affichage = 0, ecran = 0;
  if (xcb_parse_display(nullptr, &hote, &affichage, &ecran)) std::free(hote);
  else ecran = 0;
  const QByteArray nom = "_NET_WM_CM_S" + QByteArray::number(ecran);
  // An atom nobody made yet has no owner: it is not created for the question.
  xcb_intern_atom_reply_t* atome =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(nom.size()), nom.constData()), nullptr);
  if (!atome) return false;
  bool compose = false;
  if (atome->atom != XCB_ATOM_NONE) {
    xcb_get_selection_owner_reply_t* proprietaire =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atome->atom), nullptr);
    compose = proprietaire && proprietaire->owner != XCB_WINDOW_NONE;
    std::free(proprietaire);
  }
  std::free(atome);
  return compose;
#else
  return false;
#endif
}

}  // namespace

bool EcranCompose() {
  const QString plateforme = QGuiApplication::platformName();
  if (plateforme == QLatin1String("xcb")) return CompositeurX11();
  return plateforme.startsWith(QLatin1String("wayland")) || plateforme == QLatin1String("windows") ||
         plateforme == QLatin1String("cocoa") || plateforme == QLatin1String("ios") ||
         plateforme == QLatin1String("android");
}

TFormeFenetre::TFormeFenetre(QWidget* fenetre) : Fenetre(fenetre), FTranslucide(EcranCompose()) {
  if (FTranslucide) Fenetre->setAttribute(Qt::WA_TranslucentBackground);
}

void TFormeFenetre::Appliquer(const QRegion& region, const QPainterPath& contour) {
  if (!FTranslucide) {
    Fenetre->setMask(region);
    return;
  }
  FContour = contour;
}

void TFormeFenetre::Decouper(QPainter& p) const {
  if (!FTranslucide || FContour.isEmpty()) return;
  // The window's rectangle less the outline: the even-odd rule keeps the ring between them.
  QPainterPath dehors;
  dehors.addRect(QRectF(Fenetre->rect()));
  dehors.addPath(FContour);
  dehors.setFillRule(Qt::OddEvenFill);
  p.save();
  p.resetTransform();
  p.setRenderHint(QPainter::Antialiasing);
  p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  p.fillPath(dehors, Qt::black);
  p.restore();
}

}  // namespace brevanor
