/*
 * Rebuilds the print columns from a configurable list in displayed order, filling the available
 * width, which must be set first, and cutting the column that reaches it.
 */
#include "print/lists/ColonnesOrganisateurImp.h"

#include <algorithm>
#include <string>

namespace brevanor {

void AjouterColonnesOrganisateur(IListeParametrable& liste, TColonnesImprimableListe& colonnes,
                                 const TConvertisseurUnitesImp& conv,
                                 const std::function<std::int32_t(std::string_view)>& numero) {
  colonnes.ViderColonnes();
  const std::int32_t disponible = colonnes.LargeurDisponible;
  const std::int32_t n = liste.NombreColonnesDansZone();
  for (std::int32_t p = 0; p < n; ++p) {
    const std::string id = liste.NomColonneALaPosition(p);
    const std::int32_t code = numero(id);
    // A column whose code is 0 is left out and takes no width.
    if (code == 0) continue;
    const std::int32_t somme = colonnes.LargeurTotale();
    // The qualified call bypasses any override of ConvertirLargeur.
    std::int32_t largeur = colonnes.TColonnesImprimableListe::ConvertirLargeur(liste.LargeurZoneColonne(id), conv);
    const bool derniere = somme + largeur >= disponible;
    // With 1000 available and three columns of 400, the third gets 200 and later ones are dropped.
    if (derniere) largeur = std::max(disponible - somme, 0);
    colonnes.AjouterColonne(code, largeur, 0);
    if (derniere) break;
  }
}

}  // namespace brevanor
