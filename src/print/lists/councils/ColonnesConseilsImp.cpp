/*
 * Declares the columns the council list print can show, each with its default width and captions,
 * and switches the availability of the colour column according to the black and white setting.
 */
#include "print/lists/councils/ColonnesConseilsImp.h"

namespace brevanor {

namespace {

// An entry with a single caption, such as the date, hour or duration, leaves the short caption at
// the declaration's default.
constexpr TDeclarationColonneImp ccsColonnes[] = {
    {ColListeConseilCouleur, 20, "FicImpConseilsListeSessionEtConseilCouleur", "WinColonCouleurCourt"},
    {ColListeConseilClasse, 100, "WinConstClasse", "WinColonClasseCourt"},
    {ColListeConseilEtat, 40, "WinColonEtatLong", "WinColonEtatCourt"},
    {ColListeConseilDate, 80, "FicImpConseilsListeSessionEtConseilDate"},
    {ColListeConseilHeure, 70, "FicImpConseilsListeSessionEtConseilHeure"},
    {ColListeConseilDuree, 70, "FicImpConseilsListeSessionEtConseilDuree"},
    {ColListeConseilCloture, 80, "FicListeSessionEtConseilTitreClotureDuConseil",
     "FicListeSessionEtConseilTitreClotureDuConseilCourt"},
    {ColListeConseilPresident, 100, "FicImpConseilsListeSessionEtConseilPresident",
     "FicImpConseilsListeSessionEtConseilPresidentCourt"},
    {ColListeConseilSalle, 100, "FicImpConseilsListeSessionEtConseilSalle", "WinColonSalleCourt"},
    {ColListeConseilProfPrincipal, 100, "WinColonProfPrincipalLong", "WinColonProfPrincipalCourt"},
};

}  // namespace

const TDeclarationCatalogueImp CatalogueColonnesConseils{
    "ColonnesConseil", ccsColonnes, TRegleRangsImp::Echanges, true, "FicPrLstDisponibles", "FicPrLstImprimees",
    LargeurColonneLongueTransfert, 0};

// Works in both directions: calling it with false offers the colour column again, so it has to be
// called on each change of the setting. The other columns are untouched.
void ColonnesConseilsNoirEtBlanc(TCatalogueColonnesImp& catalogue, bool noirEtBlanc) {
  catalogue.SetOfferte(ColListeConseilCouleur, !noirEtBlanc);
}

}  // namespace brevanor
