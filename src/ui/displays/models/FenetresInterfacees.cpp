/*
 * Settles, from the flags and indexes stored in TFenetresInterfacees, which grids of the zoomed
 * window a range touches and which open window an operation reaches. BornesGrilles holds the range
 * rules and GrillesDeLaPortee lists its result, so an empty range gives an empty list.
 * ActualiserRencontre drives a meeting grid through calls whose order matters.
 */
#include "ui/displays/models/FenetresInterfacees.h"

#include <algorithm>

namespace brevanor {

std::string NomGrilleZoomAvecLabel(int numero) { return NomGrilleZoomAvecLabelBase + std::to_string(numero); }

TBornesGrilles TFenetresInterfacees::BornesGrilles(std::uint8_t portee) const {
  TBornesGrilles b;
  switch (portee) {
    case PorteeToutesGrilles:
      b = {1, NombreGrillesZoom};
      break;
    case PorteeGrillesAffichees:
      b = {1, IndiceZoomGrilles + 1};
      break;
    case PorteeGrilleSelectionnee:
      b = {GrilleSelectionnee, GrilleSelectionnee};
      break;
    default:
      return {};
  }
  // A zoom index or a selected number out of range touches no grid that does not exist.
  b.Premiere = std::max(b.Premiere, 1);
  // With IndiceZoomGrilles 5 the range 1 to 6 is cut to 1 to 4; with no selected grid, 0 to 0
  // becomes 1 to 0 and the empty range is returned.
  b.Derniere = std::min(b.Derniere, NombreGrillesZoom);
  return b.Premiere <= b.Derniere ? b : TBornesGrilles{};
}

std::vector<int> TFenetresInterfacees::GrillesDeLaPortee(std::uint8_t portee) const {
  const TBornesGrilles b = BornesGrilles(portee);
  std::vector<int> numeros;
  for (int n = b.Premiere; n <= b.Derniere; ++n) numeros.push_back(n);
  return numeros;
}

TFenetreCours TFenetresInterfacees::FenetreDesCours() const {
  if (GrilleZoom) return TFenetreCours::GrilleZoom;
  return Planning ? TFenetreCours::Planning : TFenetreCours::Aucune;
}

TFenetreRencontres TFenetresInterfacees::FenetreDesRencontres() const {
  if (GrilleRencontre) return TFenetreRencontres::GrilleRencontre;
  return PlanningRencontre ? TFenetreRencontres::PlanningRencontre : TFenetreRencontres::Aucune;
}

void ActualiserRencontre(IGrilleRencontre& grille, std::uint32_t rencontre, bool placer) {
  // The cards are switched on again after either branch, even when the meeting was taken out.
  grille.ActiverCartesRencontre(rencontre, false);
  if (placer)
    grille.PlacerRencontreDansJournees(rencontre);
  else
    grille.RetirerRencontreDesJournees(rencontre);
  grille.ActiverCartesRencontre(rencontre, true);
}

}  // namespace brevanor
