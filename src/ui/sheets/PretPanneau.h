#pragma once
// A sheet window that lends its panel to a display: one window at a time, its panel moved into
// the display's host widget. The window given back at a release goes to the collector
// (deleteLater) at the next hosting and is never used again; a host freed with the panel still
// lent takes the panel with it, which ends the hosting (the window, now without its controls,
// goes to the collector); the end of a window given back earlier (its panel goes with it)
// leaves a later hosting alone.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brevanor {

template <class TContexte>
struct TPretPanneau {
  // Held as a widget: the pointer is read while the window ends, when it is no longer of its
  // class.
  QPointer<QWidget> Fiche;
  QPointer<QWidget> Hote;
  TContexte* Contexte = nullptr;
  bool Hebergee = false;

  // Begins a hosting in `hote` over `contexte`; false, and nothing changed, while a window is
  // hosted. The window given back at the last release goes to the collector now.
  bool Commencer(QWidget* hote, TContexte& contexte) {
    if (Hebergee) return false;
    if (Fiche) Fiche->deleteLater();
    Hebergee = true;
    Hote = hote;
    Contexte = &contexte;
    return true;
  }

  // The new window of this hosting and its panel, moved hidden into the host.
  void Preter(QWidget* fiche, QWidget* panneau) {
    Fiche = fiche;
    QObject::connect(panneau, &QObject::destroyed, fiche, [this, fiche] {
      if (!Hebergee || Fiche.data() != fiche) return;  // the window's own end, or an older one's
      if (Fiche) Fiche->deleteLater();
      Fiche = nullptr;
      Terminer();
    });
    panneau->hide();
    panneau->setParent(Hote.data());
  }

  // The panel given back to the hosted window (hidden, or shown inside it when `montrer`); the
  // hosting ends, the window stays until the next one.
  void Rendre(QWidget* panneau, bool montrer) {
    if (!Hebergee) return;
    if (Fiche && panneau != nullptr) {
      panneau->hide();
      panneau->setParent(Fiche.data());
      if (montrer) panneau->show();
    }
    Terminer();
  }

 private:
  void Terminer() {
    Hote = nullptr;
    Contexte = nullptr;
    Hebergee = false;
  }
};

}  // namespace brevanor
