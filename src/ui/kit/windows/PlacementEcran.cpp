/*
 * Lets the settings store read and move Qt windows through its own placement interface, and gives
 * it the screen they are placed on. TPlacementEcran converts between Qt geometry and edge
 * rectangles, and ZoneEcranKit picks the screen. TBureauKit joins both and is the installed
 * desktop for as long as it lives.
 */
#include "ui/kit/windows/PlacementEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/kit/Kit.h"
#include "ui/kit/UtilitairesFenetres.h"

namespace brevanor {

bool TPlacementEcran::LirePlacement(bool& maximisee, TRectangleFenetre& normal) const {
  maximisee = Fenetre.isMaximized();
  normal = Rectangle();
  return true;
}

void TPlacementEcran::AppliquerPlacement(bool maximisee, const TRectangleFenetre& normal) {
  // The rectangle is set before the maximised bit, which is added to the other window states
  // rather than replacing them.
  Fenetre.setGeometry(normal.Gauche, normal.Haut, normal.Largeur(), normal.Hauteur());
  if (maximisee) Fenetre.setWindowState(Fenetre.windowState() | Qt::WindowMaximized);
}

TRectangleFenetre TPlacementEcran::Rectangle() const {
  const QRect r = Fenetre.geometry();
  // Right and bottom are exclusive: x 100 and width 300 give 400, where QRect::right() would
  // answer 399.
  return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

// The rectangle the placement reads (the window without its frame) moves there.
void TPlacementEcran::Deplacer(std::int32_t gauche, std::int32_t haut) {
  Fenetre.setGeometry(gauche, haut, Fenetre.width(), Fenetre.height());
}

TRectangleFenetre ZoneEcranKit(bool bureau) {
  if (TContexteKit* kit = ContexteKit()) {
    const std::vector<TMoniteur> moniteurs = kit->MoniteursEcran();
    if (!moniteurs.empty()) {
      const TRect& z = bureau ? moniteurs.front().ZoneTravail : moniteurs.front().Zone;
      return {z.Left, z.Top, z.Right, z.Bottom};
    }
  }
  if (QScreen* ecran = QGuiApplication::primaryScreen()) {
    const QRect z = bureau ? ecran->availableGeometry() : ecran->geometry();
    return {z.x(), z.y(), z.x() + z.width(), z.y() + z.height()};
  }
  return {0, 0, 1024, 768};
}

TBureauKit::TBureauKit(IPlacementFenetre* principale) : principale_(principale) {
  if (principale_ == nullptr) {
    if (QWidget* w = FenetrePrincipaleKit()) {
      programme_ = std::make_unique<TPlacementEcran>(*w, std::string());
      principale_ = programme_.get();
    }
  }
  // Installed last, once the main window is settled. The destructor installs none rather than the
  // former desktop, so two of these must not overlap.
  InstallerBureau(this);
}

TBureauKit::~TBureauKit() { InstallerBureau(nullptr); }

}  // namespace brevanor
