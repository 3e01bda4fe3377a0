#include "ui/grid/MarquesFicheCours.h"

#include <QPainter>

#include "model/reference/TypesDispo.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/kit/Ressources.h"

namespace brevanor {

void DessinerMarquesFicheCours(QPainter& p, const TRect& cellule, const TMarquesPermutation& marques,
                               TContexteApplication& contexte) {
  p.save();
  // Each square from 3 pixels below the top to 1 above the bottom.
  for (int semaine = 0; semaine < 2; ++semaine) {
    const TCouleurPermutation c = marques.Carres[semaine];
    if (c == TCouleurPermutation::Aucune) continue;
    const std::uint32_t rvb = c == TCouleurPermutation::Rouge       ? CouleurTypeDispoRouge(contexte)
                              : c == TCouleurPermutation::Troisieme ? CouleurTypeDispoOrange(contexte)
                                                                    : CouleurTypeDispoVert(contexte);
    p.fillRect(QRect(cellule.Left + DebutCarrePermutation(semaine), cellule.Top + 3, LargeurCarrePermutation,
                     cellule.Hauteur() - 4),
               VersQColor(static_cast<TColor>(rvb)));
  }
  for (const TImagePermutation& i : marques.Images)
    p.drawImage(QPoint(cellule.Left + i.X, cellule.Top + 1), ImageParNom(std::string(i.Image)));
  p.restore();
}

}  // namespace brevanor
