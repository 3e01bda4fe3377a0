#include "ui/kit/lists/TitreListe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

TFiltreTitreListe::TFiltreTitreListe(QObject* parent, TTitre titre, std::function<void()> supprimer)
    : QObject(parent), Titre(std::move(titre)), Supprimer(std::move(supprimer)) {}

bool TFiltreTitreListe::eventFilter(QObject* objet, QEvent* e) {
  if (Supprimer && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    ProtegerGestionnaire(Supprimer);
    return true;
  }
  auto* l = dynamic_cast<TZoKCustomList*>(objet);
  if (EnCours || e->type() != QEvent::Paint || l == nullptr || l->FixedRows() < 1) return false;
  EnCours = true;  // the list's own painting first
  (void)QCoreApplication::sendEvent(l, e);
  EnCours = false;
  QPainter p(l);
  Titre(p, l, l->RectangleDeCellule(0, 0));
  return true;
}

}  // namespace brevanor
