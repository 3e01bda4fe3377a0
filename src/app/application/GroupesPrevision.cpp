/*
 * Declares the three work groups that prepare the next year, types 1 to 3, as constant tables of
 * displays with the conditions that decide when they apply. One test of feature and right is
 * shared by all three, and the layout then selects either the single group or the pair, never
 * both. The single group's table covers the same tabs as the pair's two tables together, so a
 * change to one display usually has to be made in two tables. Each declaration at the end joins a
 * condition, a table and a set of colours.
 */
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupesDeTravail.h"

namespace brevanor {

namespace {

// Common part of EtatPreRentree and EtatPrevisionPreparation. Keeping it in one function ensures
// that changing layout never changes who may see the preparation, only how it is divided into work
// groups.
bool previsionAutorisee(const IContexteAffichages& c) {
  // The right is consulted only when the feature is on, since && stops at the first false.
  return c.Fonctionnalite("PrevisionServices") && AutoriseEnConsultation(c, &DroitsConsultation::AutoriserPreRentree);
}

// The next year's preparation: one work group in the daily-management layout, two in the older one.
const TConditionAffichage EtatPreRentree{"EtatPreRentree", [](const IContexteAffichages& c) {
  // The layout comes first, so in the older layout neither the feature nor the right is looked at.
  return c.GestionQuotidienne() && previsionAutorisee(c);
}};
// One condition for two declarations, GroupeDeTravailPrevision and GroupeDeTravailPreparation,
// which therefore appear and disappear together.
const TConditionAffichage EtatPrevisionPreparation{"EtatPrevisionPreparation", [](const IContexteAffichages& c) {
  // Only the layout test differs from EtatPreRentree. With the feature on and the right granted,
  // the daily layout gives type 1 alone and the older one gives types 2 and 3; with either
  // refused, none of the three applies.
  return !c.GestionQuotidienne() && previsionAutorisee(c);
}};
// Narrower than the condition of the work group: it concerns only the BPREV tab, and the rest of
// the group does not depend on it.
const TConditionAffichage EtatPrevisionnelStructures{"EtatPrevisionnelStructures", [](const IContexteAffichages& c) {
  return c.Fonctionnalite("PrevisionnelDeStructures");
}};

// Attached to the first BPREV row in both LignesPreRentree and LignesPrevision, so one feature
// governs the tab in both layouts. The rows PREV and RECAP carry no condition of their own and
// rely on this one.
const TOngletDeclare OngletPrevisionnelStructures{"", &EtatPrevisionnelStructures};

// Shared by types 1 and 3. Their conditions require opposite layouts, so two work groups with the
// same colours are never offered side by side. Type 2, which is offered together with type 3, has
// its own set. The order matters: entries go from the lightest to the darkest.
constexpr TColor CouleursPreRentree[7] = {0x00F2F8FF, 0x00CEDFF2, 0x00A1BDE5, 0x007FA4D7, 0x005682BF, 0x002E5B99, 0x00173D73};

// clang-format off
const TLigneAffichage LignesPreRentree[] = {
    {"MAT", "GroupeDeTravailZOK_PreRentreeMatieres", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr, "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletDonneesDefaut},
    {"PROF", "GroupeDeTravailZOK_PreRentreeProfesseurs", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 2; default", &OngletDonneesGenre0},
    {"MEF", "GroupeDeTravailZOK_PreRentreeMEF", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffPrevisionMEFHintListe", "TFicheAffichageEnListe", nullptr, "G 8; L TFicheListeMEF; M1; F 2; default", nullptr},
    {"MEF", {}, "SERV", "WinArborescenceMEFService", "AffichageListeDesCoursDeRessource", "FicAffPrevisionMEFHintDetail", "TFicheDetailMEF", nullptr, "G 8; L TFicheListeMEF; M1; F 2"},
    {"CLASSEPREV", "GroupeDeTravailZOK_PreRentreeClassesPrev", "SERV", "GroupeDeTravailZOK_PreRentreeServicesClassesPrev", "AffichageListeDesCoursDeRessource", "GroupeDeTravailZOK_PreRentreeServicesClassesPrevHint", "TFicheAffServiceClassePrev", nullptr, "G 15; L TFicheListeClassePrev; M1; F 2; default", nullptr},
    {"CLASSEPREV", {}, "TAB", "GroupeDeTravailZOK_PreRentreeRepartClassesPrev", "AffichageTableau", "GroupeDeTravailZOK_PreRentreeRepartClassesPrevHint", "TFicheAffRepartitionClassePrev", nullptr, ""},
    {"BPREV", "GroupeDeTravailZOK_PreRentreePrevisionnel", "PREV", "GroupeDeTravailZOK_PreRentreePrevisionnelPrevisionnel", "AffichageListe", "FicStructurePRVHint", "TFicheStructurePRV", nullptr, "default", &OngletPrevisionnelStructures},
    {"BPREV", {}, "RECAP", "GroupeDeTravailZOK_PreRentreePrevisionnelRecapitulatif", "AffichageTableau", "FicCoutStructurePRVHint", "TFicheCoutStructurePRV", nullptr, ""},
    {"TRMD", "GroupeDeTravailZOK_PreRentreeTRMD", "TRMD", "GroupeDeTravailZOK_PreRentreeTRMDTRMD", "AffichageTableau", "GroupeDeTravailZOK_PreRentreeTRMDTRMDDescription", "TFicheAffichagePrevisionTRMD", nullptr, "default", nullptr},
    {"SPC", "GroupeDeTravailZOK_PreRentreeServicesParClasse", "SERV", "GroupeDeTravailZOK_PreRentreeServiceParClasseService", "AffichageListeDesCoursDeRessource", "FicAffPreparationServiceClasseHintDetail", "TFichePreparationService", nullptr, "G 3; L TFichePreparationListeClasse; M1; F 2; default", &OngletDonneesGenre2},
    {"SPC", {}, "RECAP", "GroupeDeTravailZOK_PreRentreeServicesParClasseRecapitulatif", "AffichageTableau", "FicAffPreparationServiceClasseHintRecapitulatif", "TFicheAffPreparationRecapitulatifServiceClasse", nullptr, ""},
    {"ALIGN", "FicOngletPreparationPrevisionClasse", "SERV", "WinArborescencePreparationAlignementService", "AffichageSaisie", "FicAffPreparationAlignementServiceHint", "TFicheAlignementClasse", nullptr, "G 1; default", nullptr},
    {"ALIGN", {}, "PROF", "WinArborescencePreparationAlignementProfesseur", "AffichageEquipePedagogique", "FicAffPreparationAlignementProfesseurHint", "TFicheAlignementClasse", nullptr, "G 1"},
};

// First half of what LignesPreRentree holds in one table: the same tab and display keys, form
// classes and options from MAT to TRMD, with other caption keys for the tabs. The 9 rows here and
// the 5 of LignesPreparation make 14, against 13 in LignesPreRentree, because MAT is needed in
// both halves. A display added here for both layouts must be added there too.
const TLigneAffichage LignesPrevision[] = {
    {"MAT", "FicOngletPrevisionMatieres", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr, "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletDonneesDefaut},
    {"PROF", "FicOngletPrevisionProfesseurs", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 2; default", &OngletDonneesGenre0},
    {"MEF", "FicOngletPrevisionMEF", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffPrevisionMEFHintListe", "TFicheAffichageEnListe", nullptr, "G 8; L TFicheListeMEF; M1; F 2; default", nullptr},
    {"MEF", {}, "SERV", "WinArborescenceMEFService", "AffichageListeDesCoursDeRessource", "FicAffPrevisionMEFHintDetail", "TFicheDetailMEF", nullptr, "G 8; L TFicheListeMEF; M1; F 2"},
    {"CLASSEPREV", "WinGroupeDeTravailPrevisionClassesPrev", "SERV", "WinGroupeDeTravailPrevisionServicesClassesPrev", "AffichageListeDesCoursDeRessource", "WinGroupeDeTravailPrevisionServicesClassesPrevHint", "TFicheAffServiceClassePrev", nullptr, "G 15; L TFicheListeClassePrev; M1; F 2; default", nullptr},
    {"CLASSEPREV", {}, "TAB", "WinGroupeDeTravailPrevisionRepartClassesPrev", "AffichageTableau", "WinGroupeDeTravailPrevisionRepartClassesPrevHint", "TFicheAffRepartitionClassePrev", nullptr, ""},
    {"BPREV", "FicOngletPrevisionStructure", "PREV", "WinArborescencePrevisionnelStructure", "AffichageListe", "FicStructurePRVHint", "TFicheStructurePRV", nullptr, "default", &OngletPrevisionnelStructures},
    {"BPREV", {}, "RECAP", "WinArborescencePrevisionnelRecapitulatif", "AffichageTableau", "FicCoutStructurePRVHint", "TFicheCoutStructurePRV", nullptr, ""},
    {"TRMD", "FicOngletPrevisionTRMD", "TRMD", "WinArborescenceTRMD", "AffichageTableau", "WinArborescencePrevisionTRMDTRMDDescription", "TFicheAffichagePrevisionTRMD", nullptr, "default", nullptr},
};

// Second half: MAT again, then SPC and ALIGN. Both ALIGN rows name the same form class,
// TFicheAlignementClasse, so the form class alone does not identify a display; the display key,
// SERV or PROF, tells them apart.
const TLigneAffichage LignesPreparation[] = {
    {"MAT", "FicOngletPreparationMatiere", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr, "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletDonneesDefaut},
    {"SPC", "FicOngletPreparationClasse", "SERV", "WinArborescencePreparationServiceParClasseService", "AffichageListeDesCoursDeRessource", "FicAffPreparationServiceClasseHintDetail", "TFichePreparationService", nullptr, "G 3; L TFichePreparationListeClasse; M1; F 2; default", &OngletDonneesGenre2},
    {"SPC", {}, "RECAP", "WinArborescencePreparationServicesParClasseRecapitulatif", "AffichageTableau", "FicAffPreparationServiceClasseHintRecapitulatif", "TFicheAffPreparationRecapitulatifServiceClasse", nullptr, ""},
    {"ALIGN", "FicOngletPreparationPrevisionClasse", "SERV", "WinArborescencePreparationAlignementService", "AffichageSaisie", "FicAffPreparationAlignementServiceHint", "TFicheAlignementClasse", nullptr, "G 1; default", nullptr},
    {"ALIGN", {}, "PROF", "WinArborescencePreparationAlignementProfesseur", "AffichageEquipePedagogique", "FicAffPreparationAlignementProfesseurHint", "TFicheAlignementClasse", nullptr, "G 1"},
};
// clang-format on

}  // namespace

// The colours are listed one by one because a C++ array cannot be copied by naming it in an
// initialiser. The extern declaration in GroupesDeTravail.h gives this constant the external
// linkage that the key table relies on.
const TDeclarationGroupe GroupeDeTravailPreRentree{
    "TGroupeDeTravailPreRentree", "WinMenusPreRentree", "WinMenusPreRentreeCourt", 1,
    {CouleursPreRentree[0], CouleursPreRentree[1], CouleursPreRentree[2], CouleursPreRentree[3], CouleursPreRentree[4],
     CouleursPreRentree[5], CouleursPreRentree[6]},
    &EtatPreRentree, LignesPreRentree};
// Shares its condition with the next declaration but not its colours, as both can be offered at
// once.
const TDeclarationGroupe GroupeDeTravailPrevision{
    "TGroupeDeTravailPrevision", "WinMenusStructureEtTRMD", "WinMenusStructureEtTRMDCourt", 2,
    {0x00E5FFFE, 0x00C2F2F1, 0x008DD9D6, 0x0066CCC9, 0x003EB3AF, 0x001C8C89, 0x000A6663},
    &EtatPrevisionPreparation, LignesPrevision};
// Its type number, 3, and its table set it apart from type 1, whose colours it reuses.
const TDeclarationGroupe GroupeDeTravailPreparation{
    "TGroupeDeTravailPreparation", "WinMenusPreparation", "WinMenusPreparationCourt", 3,
    {CouleursPreRentree[0], CouleursPreRentree[1], CouleursPreRentree[2], CouleursPreRentree[3], CouleursPreRentree[4],
     CouleursPreRentree[5], CouleursPreRentree[6]},
    &EtatPrevisionPreparation, LignesPreparation};

}  // namespace brevanor
