/*
 * Holds the comb's properties and redraws it from them: a setter that changes a value asks for a
 * repaint, and the paint works out the whole drawing again from the properties and the current
 * size.
 */
#include "ui/parameters/Peigne.h"

#include <QPainter>

#include "ui/parameters/PeintureContour.h"

namespace brevanor {

TPeigne::TPeigne(QWidget* parent) : QWidget(parent) { resize(LargeurPeigneCreation, HauteurPeigneCreation); }

void TPeigne::SetColor(TColor c) { Changer(Proprietes.Color, c); }
void TPeigne::SetRelief(std::uint8_t r) { Changer(Proprietes.Relief, r); }
void TPeigne::SetBorne(std::uint8_t b) { Changer(Proprietes.Borne, b); }
void TPeigne::SetEpaisseur(int e) { Changer(Proprietes.Epaisseur, e); }
void TPeigne::SetEpaisseurBas(int e) { Changer(Proprietes.EpaisseurBas, e); }
void TPeigne::SetNbHeures(int n) { Changer(Proprietes.NbHeures, n); }
void TPeigne::SetNbPlacesParheure(int n) { Changer(Proprietes.NbPlacesParheure, n); }
void TPeigne::SetHauteurTrait(int k) { Changer(Proprietes.HauteurTrait, k); }

void TPeigne::paintEvent(QPaintEvent*) {
  TGeometriePeigne g;
  const TDessinContour dessin = DessinPeigne(Proprietes, width(), height(), &g);
  // Without hours or places there is nothing to divide by, so the last width stands. With 190
  // pixels, 4 hours and 6 places it becomes 190 div 24 = 7.
  if (Proprietes.NbHeures > 0 && Proprietes.NbPlacesParheure > 0) LargeurPlace = g.LargeurPlace;
  QPainter p(this);
  PeindreContour(p, dessin);
}

}  // namespace brevanor
