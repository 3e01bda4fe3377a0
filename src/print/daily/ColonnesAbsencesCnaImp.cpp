// The columns of the absences with courses not held print, on its own column catalogue;
// compiled on its own into the print options' fuzz target as well.
#include "print/daily/AbsencesCoursNonAssuresImp.h"

namespace brevanor {

namespace {

// The thirteen columns in their default order.
constexpr TDeclarationColonneImp acnaColonnes[] = {
    {"ColAbsMois", 10, "FicrsabsMois"},
    {"ColAbsJour", 7, "FicrsabsJour"},
    {"ColAbsDate", 17, "FicrsabsDate"},
    {"ColAbsDebut", 10, "FicrsabsDebutCours"},
    {"ColAbsDuree", 12, "WinColonDureeLong", "WinColonDureeCourt"},
    {"ColAbsCouleur", 7, "WinColonCouleurLong", "WinColonCouleurCourt"},
    {"ColAbsProf", 30, "WinColonProfLong", "WinColonProfCourt"},
    {"ColAbsMatiere", 30, "WinColonMatiereLong", "WinColonMatiereCourt"},
    {"ColAbsClasse", 15, "WinColonClasseLong", "WinColonClasseCourt"},
    {"ColAbsSite", 20, "WinColonSiteLong", "WinColonSiteCourt"},
    {"ColAbsMotif", 35, "FicrsabsMotif"},
    {"ColAbsStatut", 7, "WinColonStaLong", "FicrsabsStatut"},
    {"ColAbsRemplace", 20, "FicrsabsRemplacant", "FicrsabsRemplacantCourt"},
};

}  // namespace

const TDeclarationCatalogueImp CatalogueAbsencesCoursNonAssures{
    "ColonnesAbs", acnaColonnes, TRegleRangsImp::DepuisListes, false, "FicImpRessourceCoursListeDisponibles",
    "FicImpRessourceCoursListeImprimees", LargeurColonneLongueTransfert, 165};

void OffrirColonnesAbsencesCoursNonAssures(TCatalogueColonnesImp& catalogue, bool gestionSites, bool voirMotifs) {
  catalogue.SetOfferte(ColAbsSite, gestionSites);
  catalogue.SetOfferte(ColAbsMotif, voirMotifs);
  catalogue.SetOfferte(ColAbsStatut, voirMotifs);
}

}  // namespace brevanor
