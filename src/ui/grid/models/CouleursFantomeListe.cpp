/*
 * Picks the ghost's fill by a first-match chain, so the dragging flag outranks the pointer's
 * position and the read-only flag counts only last.
 */
#include "ui/grid/models/CouleursFantomeListe.h"

namespace brevanor {

TCouleursFantome CouleursFantome(const TEtatFantomeListe& etat) {
  TCouleursFantome c;
  c.Texte = CouleurFantomeTexte;
  if (!etat.GlisserDeplacer) c.Fond = CouleurFantomeVert;
  else if (etat.PointeurDansListe) c.Fond = etat.CouleurSelection;
  else if (etat.SurGrilleZoom) c.Fond = CouleurFantomeVert;
  else c.Fond = etat.BaseLectureSeule ? etat.CouleurSelection : CouleurFantomeRouge;
  return c;
}

}  // namespace brevanor
