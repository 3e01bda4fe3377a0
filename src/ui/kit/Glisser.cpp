/*
 * Runs a control's drags through Qt's drag loop and turns the Qt events a target control receives
 * into the kit's drag-over, drop and end-of-drag calls. The dragged control travels as a pointer
 * inside the drag data, so a drag without that data is ignored. Each drag-over stores its source,
 * point and answer, and the later drop or leave relies on that stored state. The sender is told of
 * the end once the loop has returned.
 */
#include "ui/kit/Glisser.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

namespace brevanor {

TDonneesGlisser::TDonneesGlisser(QWidget* source) : Source(source) { setData(Format, QByteArray()); }

// A drag from another program carries another data class and gives null, as does a kit drag whose
// source widget has been destroyed meanwhile.
QWidget* TDonneesGlisser::SourceDe(const QMimeData* donnees) {
  const auto* d = dynamic_cast<const TDonneesGlisser*>(donnees);
  return d ? d->Source.data() : nullptr;
}

TCrochetExecuterGlisser CrochetExecuterGlisser;

void TGlisserControle::DragOver(QWidget* source, int x, int y, TDragState etat, bool& accepte) {
  accepte = static_cast<bool>(OnDragOver);
  if (OnDragOver) OnDragOver(Controle, source, x, y, etat, accepte);
}

void TGlisserControle::DragDrop(QWidget* source, int x, int y) {
  if (OnDragDrop) OnDragDrop(Controle, source, x, y);
}

void TGlisserControle::DoEndDrag(QWidget* cible, int x, int y) {
  if (OnEndDrag) OnEndDrag(Controle, cible, x, y);
}

void TGlisserControle::BeginDrag() {
  QWidget* source = SourcePublique ? SourcePublique : Controle;
  auto* drag = new QDrag(Controle);
  drag->setMimeData(new TDonneesGlisser(source));
  // Guarded pointer: drop handlers run inside the loop and may destroy the target. It then reads
  // as null and the end is reported at (0, 0).
  QPointer<QWidget> cible;
  if (CrochetExecuterGlisser) {
    cible = CrochetExecuterGlisser(*drag);
  } else if (drag->exec(Qt::MoveAction) != Qt::IgnoreAction) {
    cible = qobject_cast<QWidget*>(drag->target());
  }
  drag->deleteLater();
  const QPoint p = cible ? cible->mapFromGlobal(QCursor::pos()) : QPoint();
  DoEndDrag(cible.data(), p.x(), p.y());
}

void TGlisserControle::Survol(QDragMoveEvent* e, TDragState etat) {
  QWidget* source = TDonneesGlisser::SourceDe(e->mimeData());
  if (!source) {
    e->ignore();
    return;
  }
  SourceSurvol = source;
  DernierPoint = e->position().toPoint() - OrigineClient();
  Accepte = false;
  DragOver(source, DernierPoint.x(), DernierPoint.y(), etat, Accepte);
  if (Accepte) e->acceptProposedAction();
  else e->ignore();
}

void TGlisserControle::TraiterDragEnter(QDragEnterEvent* e) { Survol(e, dsDragEnter); }

void TGlisserControle::TraiterDragMove(QDragMoveEvent* e) { Survol(e, dsDragMove); }

void TGlisserControle::TraiterDragLeave(QDragLeaveEvent* e) {
  e->accept();
  if (!SourceSurvol) return;
  bool ignore = false;
  QWidget* source = SourceSurvol;
  // Forgotten before the call, so a drop is refused until a new drag-over; the handler's answer to
  // a leave is discarded.
  SourceSurvol = nullptr;
  Accepte = false;
  DragOver(source, DernierPoint.x(), DernierPoint.y(), dsDragLeave, ignore);
}

void TGlisserControle::TraiterDrop(QDropEvent* e) {
  QWidget* source = TDonneesGlisser::SourceDe(e->mimeData());
  // Only a drop that the last drag-over accepted, from the same source, reaches the control.
  if (!source || !Accepte || source != SourceSurvol) {
    e->ignore();
    return;
  }
  SourceSurvol = nullptr;
  Accepte = false;
  e->acceptProposedAction();
  const QPoint p = e->position().toPoint() - OrigineClient();
  DragDrop(source, p.x(), p.y());
}

}  // namespace brevanor
