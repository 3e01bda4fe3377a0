#pragma once
// What the sheets' window tests share: a double click sent to a control, the pixels of a
// control in a painted window that stand out from the picture's background there, and a display
// window built by its class name and hosted as the composition hosts it.
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <cstdlib>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor::test {

inline void DoubleCliquerFiche(QWidget* w) {
  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The pixels of the rectangle of the picture whose grey differs by more than 60 from its top
// left pixel (the text or drawing on its background).
inline int EncreDans(const QImage& image, QRect r) {
  r &= image.rect();
  if (r.isEmpty()) return 0;
  const int fond = qGray(image.pixel(r.topLeft()));
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - fond) > 60) ++n;
  return n;
}

// The same over the control (its first largeur columns, all when negative) in the picture of
// racine.
inline int EncreControle(const QImage& image, const QWidget* racine, const QWidget* controle, int largeur = -1) {
  return EncreDans(image, QRect(controle->mapTo(racine, QPoint(0, 0)),
                                QSize(largeur < 0 ? controle->width() : largeur, controle->height())));
}

// The display window of that class (nil when its builder makes none of T) made for the display
// object, hosted in hote and laid out at the list size.
template <class T>
T* OuvrirAffichageFiche(const char* classe, TAffichageApp& affichage, QWidget& hote, int niveau) {
  QWidget* w = ConstruireFiche(classe);
  T* fiche = dynamic_cast<T*>(w);
  if (fiche == nullptr) {
    delete w;
    return nullptr;
  }
  fiche->Affichage = &affichage;
  fiche->Heberger(&hote);
  TInfosDisposition d;
  d.NiveauLargeur = niveau;
  fiche->Placer(d, hote.size(), TRect{0, 0, hote.width(), hote.height()});
  return fiche;
}

// The display left as the composition leaves it, then freed with what it gave to the collector.
inline void FermerAffichageFiche(TFormAffichageZOK* fiche) {
  if (fiche != nullptr) fiche->Reinitialiser();
  delete fiche;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace brevanor::test
