/*
 * Draws a plain block with optional text, frame and relief, and can hand its mouse events to its
 * parent. The two display methods store what to draw, move the block and request a repaint;
 * painting then works from that stored state. Relaying is chosen separately for press, move and
 * release.
 */
#include "daily/windows/PseudoBloc.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/Kit.h"

namespace brevanor {

TPseudoBloc::TPseudoBloc(QWidget* parent) : QWidget(parent) {
  setObjectName("PseudoBloc");
  setFont(PoliceKit("Arial", 8, true));
}

void TPseudoBloc::AfficherTexte(const QRect& rectangle, const QString& texte, int epaisseurCadre, const QColor& cadre,
                                const QColor& brosse) {
  Texte = texte;
  AvecTexte = true;
  AvecCadre = epaisseurCadre > 0;
  EpaisseurCadre = epaisseurCadre;
  CouleurCadre = cadre;
  Brosse = brosse;
  setGeometry(rectangle);
  update();
}

// The text and brush of an earlier call are kept; the text is merely not drawn.
void TPseudoBloc::AfficherCadre(const QRect& rectangle, const QColor& cadre, int epaisseurCadre) {
  AvecTexte = false;
  AvecCadre = true;
  CouleurCadre = cadre;
  EpaisseurCadre = epaisseurCadre;
  setGeometry(rectangle);
  update();
}

void TPseudoBloc::RelayerSouris(bool appui, bool deplacement, bool relache) {
  RelaisAppui = appui;
  RelaisDeplacement = deplacement;
  RelaisRelache = relache;
}

void TPseudoBloc::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, Brosse);
  const auto bord = [&p](const QRect& z, const QColor& couleur) {
    p.setPen(couleur);
    // A one-pixel pen draws one pixel beyond the rectangle's size, so it is shrunk to keep the
    // right and bottom edges inside.
    p.drawRect(z.adjusted(0, 0, -1, -1));
  };
  if (AvecRelief) {
    bord(r, Qt::white);
    r.adjust(1, 1, -1, -1);
  }
  if (AvecCadre)
    for (int i = 0; i < EpaisseurCadre && r.width() > 0 && r.height() > 0; ++i) {
      bord(r, CouleurCadre);
      r.adjust(1, 1, -1, -1);
    }
  if (AvecRelief && r.width() > 0 && r.height() > 0) bord(r, Qt::black);
  if (AvecTexte && !Texte.isEmpty()) {
    p.setPen(isEnabled() ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, Texte);
  }
}

bool TPseudoBloc::Relayer(QMouseEvent* e, bool relaye) {
  QWidget* parent = parentWidget();
  if (!relaye || parent == nullptr) return false;
  // The parent expects its own coordinates, so the position is converted. sendEvent returns after
  // delivery, so a local copy is enough.
  QMouseEvent copie(e->type(), mapToParent(e->position()), e->globalPosition(), e->button(), e->buttons(),
                    e->modifiers());
  QCoreApplication::sendEvent(parent, &copie);
  return true;
}

void TPseudoBloc::mousePressEvent(QMouseEvent* e) {
  // Not passed on: the block keeps it.
  if (!Relayer(e, RelaisAppui)) e->accept();
}

void TPseudoBloc::mouseMoveEvent(QMouseEvent* e) {
  // Not passed on: the block keeps it.
  if (!Relayer(e, RelaisDeplacement)) e->accept();
}

void TPseudoBloc::mouseReleaseEvent(QMouseEvent* e) {
  // Not passed on: the block keeps it.
  if (!Relayer(e, RelaisRelache)) e->accept();
}

}  // namespace brevanor
