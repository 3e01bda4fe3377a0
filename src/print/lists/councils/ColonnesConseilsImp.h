#pragma once
// The ten columns of the council list print (the print's own column catalogue,
// "ColonnesConseil"): their default order and widths in units of the column-organisation list,
// their captions, and the colour column withdrawn in black and white.
#include <cstdint>
#include <string_view>

#include "print/framework/CatalogueColonnesImp.h"

namespace brevanor {

inline constexpr const char* ColListeConseilCouleur = "ColListeConseilCouleur";
inline constexpr const char* ColListeConseilClasse = "ColListeConseilClasse";
inline constexpr const char* ColListeConseilEtat = "ColListeConseilEtat";
inline constexpr const char* ColListeConseilDate = "ColListeConseilDate";
inline constexpr const char* ColListeConseilHeure = "ColListeConseilHeure";
inline constexpr const char* ColListeConseilDuree = "ColListeConseilDuree";
inline constexpr const char* ColListeConseilCloture = "ColListeConseilCloture";
inline constexpr const char* ColListeConseilPresident = "ColListeConseilPresident";
inline constexpr const char* ColListeConseilSalle = "ColListeConseilSalle";
inline constexpr const char* ColListeConseilProfPrincipal = "ColListeConseilProfPrincipal";

extern const TDeclarationCatalogueImp CatalogueColonnesConseils;

// The colour column offered unless the print is in black and white; the printed bit kept.
void ColonnesConseilsNoirEtBlanc(TCatalogueColonnesImp& catalogue, bool noirEtBlanc);

}  // namespace brevanor
