/*
 * Gives the first selected element of the current display to the zoomed window's panels under the
 * mouse, and answers whether one took it.
 */
#include "ui/resources/DepotGrilleZoom.h"

#include <QPoint>

namespace brevanor {

bool DeposerSurGrilleZoom(IContexteDepotGrilleZoom& contexte) {
  IFenetreGrilleZoom* zoom = contexte.GrilleZoom();
  if (zoom == nullptr) return false;
  const QPoint souris = contexte.PositionSourisEcran();
  bool depose = false;
  // The first panel is the window's own grid: only the others take a drop.
  for (int panneau = 2; panneau <= zoom->NombrePanneaux(); ++panneau) {
    // The panel's area and the mouse are both in screen coordinates, so they compare directly.
    if (!zoom->ZoneClientEcran(panneau).Contient(souris.x(), souris.y())) continue;
    const std::uint8_t genre = contexte.GenreAffichageCourant();
    std::uint32_t element = 0;
    // Without a selection the panel keeps its grid and the drop is not counted as taken.
    if (!contexte.PremierSelectionne(genre, element)) continue;
    if (genre == GenreAffichageEleves) {
      contexte.DefinirEleveCourant(element);
      zoom->DonnerGrille(panneau, GenreGrilleEleve, element);
    } else {
      std::uint8_t genreRessource = 0;
      std::uint32_t numero = 0;
      // An element with no resource behind it is likewise not a drop.
      if (!contexte.RessourceElement(element, genreRessource, numero)) continue;
      zoom->DonnerGrille(panneau, contexte.GenreRessourceVersGenreGrille(genreRessource), numero);
    }
    zoom->RafraichirPanneau(panneau);
    depose = true;
  }
  return depose;
}

}  // namespace brevanor
