#pragma once
// An event filter for the inner lists of a multi-list whose title row a dialog paints itself:
// once the list has painted, the title row is painted over the kit's creation label; with a
// deletion handler, the Delete key runs it (guarded) instead of reaching the list. One filter
// may serve several lists; it belongs to its parent.
#include <QObject>
#include <functional>

#include "ui/kit/models/Rectangle.h"

class QPainter;

namespace brevanor {

class TZoKCustomList;

class TFiltreTitreListe : public QObject {
 public:
  using TTitre = std::function<void(QPainter&, TZoKCustomList*, const TRect&)>;
  TFiltreTitreListe(QObject* parent, TTitre titre, std::function<void()> supprimer = {});
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  TTitre Titre;
  std::function<void()> Supprimer;
  bool EnCours = false;
};

}  // namespace brevanor
