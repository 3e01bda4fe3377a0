#pragma once
// A drawn block laid on a grid: the initial course and the chosen replacement of the extended
// replacement window. Its ground in the brush colour, a raised white edge and a lowered black
// one, a frame of its width and colour, its text centred (greyed when disabled). Asked to, it
// passes the mouse presses, moves and releases on to its parent, as if they were the parent's.
#include <QColor>
#include <QString>
#include <QWidget>

namespace brevanor {

class TPseudoBloc : public QWidget {
 public:
  explicit TPseudoBloc(QWidget* parent);

  bool AvecTexte = true, AvecCadre = false, AvecRelief = true;
  QColor CouleurCadre = Qt::black;
  int EpaisseurCadre = 1;
  QColor Brosse = Qt::gray;
  QString Texte;

  // The block at that rectangle of its parent with its text and frame; the frame alone.
  void AfficherTexte(const QRect& rectangle, const QString& texte, int epaisseurCadre, const QColor& cadre,
                     const QColor& brosse);
  void AfficherCadre(const QRect& rectangle, const QColor& cadre, int epaisseurCadre);
  // Which mouse events go on to the parent.
  void RelayerSouris(bool appui, bool deplacement, bool relache);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool Relayer(QMouseEvent* e, bool relaye);
  bool RelaisAppui = false, RelaisDeplacement = false, RelaisRelache = false;
};

}  // namespace brevanor
