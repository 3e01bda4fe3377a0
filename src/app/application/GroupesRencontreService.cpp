// The meetings work group "RENC" (parent-teacher meetings) and the services work group "SERV"
// (teaching services, classic layout).
#include "app/application/GroupesDeTravail.h"

namespace brevanor {

// Caption of the four FICHE rows of the meetings table: PARELE, RESP, ELEVE and PROF. It has its
// own key and a plural text, distinct from the constant of the annual work group, so changing one
// leaves the other alone. Being constexpr, it stays local to this source even outside the unnamed
// namespace.
constexpr TChaineDeRessource RS_RencontreFicheDeRenseignement{"GroupeDeTravailZOK_Rencontre_RS_FicheDeRenseignement", "Fiche de renseignements"};
// Hint of the same four FICHE rows, whether the card is that of a pupil, a teacher or a person in
// charge, so the wording must suit all of them.
constexpr TChaineDeRessource RS_RencontreHintFicheDeRenseignement{"GroupeDeTravailZOK_Rencontre_RS_HintFicheDeRenseignement", "Afficher la fiche de renseignements"};

namespace {
namespace rencontre {

// The layout is not tested here, so the meetings group exists in both layouts; the differences
// between them are settled lower down, by the tab conditions and EtatFicheProfQuotidien.
constexpr TConditionAffichage EtatGroupeRencontres{"EtatGroupeRencontres", [](const IContexteAffichages& c) {
                                                     // Feature first, then right: the right is not
                                                     // consulted when meetings are not managed.
                                                     return c.Fonctionnalite("GestionRencontre") &&
                                                            AutoriseEnConsultation(c, &DroitsConsultation::AutoriserRencontres);
                                                   }};
// The work group exists only in the classic layout. In the daily layout the SERV rows of the
// annual group show the same two form classes, TFicheAffichageServiceProfesseur and
// TFicheAffichageServiceClasse, under the same feature and the same right.
constexpr TConditionAffichage EtatGroupeServices{"EtatGroupeServices", [](const IContexteAffichages& c) {
                                                   // The last two tests match those of
                                                   // EtatServicesAnnuel. Changing them here alone would
                                                   // make access to the services depend on the layout.
                                                   return !c.GestionQuotidienne() && c.Fonctionnalite("GestionServices") &&
                                                          AutoriseEnConsultation(c, &DroitsConsultation::AutoriserServices);
                                                 }};
// Exact opposite of EtatDispositionQuotidienne, so one of the two holds for any layout. The tabs
// rely on this: PARELE on one side, RESP and ELEVE on the other, with no layout that shows both
// sets or neither.
constexpr TConditionAffichage EtatDispositionClassique{"EtatDispositionClassique",
                                                       [](const IContexteAffichages& c) { return !c.GestionQuotidienne(); }};
// Governs the RESP and ELEVE tabs through OngletQuotidien. It looks at the layout only, as the
// feature and the right of the meetings are already required by EtatGroupeRencontres.
constexpr TConditionAffichage EtatDispositionQuotidienne{"EtatDispositionQuotidienne",
                                                         [](const IContexteAffichages& c) { return c.GestionQuotidienne(); }};
// Guards the FICHE row of the PROF tab. That row and the INDISPO row after it both carry
// "default": when this condition is false, as it is throughout the classic layout, INDISPO is the
// one left to be the default, so its mark must not be removed as a duplicate.
constexpr TConditionAffichage EtatFicheProfQuotidien{"EtatFicheProfQuotidien", [](const IContexteAffichages& c) {
                                                       return c.GestionQuotidienne() &&
                                                              AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoProf);
                                                     }};
// Used by three FICHE rows: PARELE, RESP and ELEVE. The card of a person in charge thus depends on
// the right to pupils' personal data. In these tabs "default" is on INDISPO, which has no
// condition, so refusing the right does not take away the default display.
constexpr TConditionAffichage EtatFicheEleve{"EtatFicheEleve", [](const IContexteAffichages& c) {
                                               return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoEleve);
                                             }};
// Condition of the PROF tab of the services group. It leaves out "GestionServices" and
// AutoriserServices, which EtatFicheVSProfAnnuel must test itself, because EtatGroupeServices has
// already required both for the whole group.
constexpr TConditionAffichage EtatVSProfesseurs{"EtatVSProfesseurs", [](const IContexteAffichages& c) {
                                                  return c.Fonctionnalite("GestionVSDesProfesseur") &&
                                                         AutoriseEnConsultation(c, &DroitsConsultation::AutoriserVSProf);
                                                }};

// The tabs of "RENC".
constexpr TOngletDeclare OngletSessions{"default"};
// Attached to the first PARELE row, which brings pupils and their families together in one tab for
// the classic layout.
constexpr TOngletDeclare OngletParentsEleves{"", &EtatDispositionClassique};
// One declaration for two tabs, RESP and ELEVE, which replace PARELE in the daily layout. ELEVE
// repeats the five form classes of PARELE, with FICHE moved to the front, so a form changed in one
// tab should be changed in the other.
constexpr TOngletDeclare OngletQuotidien{"", &EtatDispositionQuotidienne};

// Option string shared by four rows, DESI and COURS in both PARELE and ELEVE. Rows that need an
// extra word, such as "default" or "Tabs", write the whole string again, so a new list form or a
// new M set has to be carried into those rows as well.
constexpr const char* Eleve = "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 4; C 0; S 0";
// For the two grid rows, ZOK in PARELE and in ELEVE. It differs from Eleve by F 20 instead of F 4
// and by the added W; the rest must stay in step with it.
constexpr const char* EleveGrille = "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 20; W; C 0; S 0";
// For DESI and COURS of the RESP tab. The ZOK row of that tab writes its own string, with F 20 and
// W, as no other row shares it.
constexpr const char* Resp = "G 17; L TFicheListeResponsableRencontre; M{1,2,8,20}; F 4; C 0; S 0";
// For DESI and COURS of the PROF tab. These four strings must stay constexpr, because the
// constexpr table below reads them and would otherwise not compile.
constexpr const char* Prof = "G 2; L TFicheListeProfesseurRencontre; M{1,2,8,20}; F 4; C 0; S 0";

// Rows of one tab are consecutive: the first gives the tab's caption, the next ones {} in its
// place. A tab declaration, where there is one, also goes on that first row only; PROF and RENC
// have none and depend on the group's condition alone. Fields are positional, so a row without a
// condition must write nullptr to reach its options, while the last two RENC rows stop after the
// form class and leave the remaining fields at their defaults.
constexpr TLigneAffichage LignesRencontre[] = {
    {"SESS", "FicOngletRencontreSessions", "LISTE", "WinArborescenceListeSessionsRencontre", "AffichageListe",
     "WinArborescenceListeSessionsRencontreDescription", "TFicheAffIndisponibiliteRencontre", nullptr,
     "G 11; L TFicheListeSessionRencontre; M{0,1,6,21}; F 2; default", &OngletSessions},
    {"PARELE", "FicOngletRencontreParentsEleves", "INDISPO", "WinArborescenceContraintesRessources",
     "AffichageContrainteRessource", "FicAffDonneeCoursHintGrille", "TFicheAffichageOngletDisponibiliteResponsable",
     nullptr, "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 4; C 0; S 0; default", &OngletParentsEleves},
    {"PARELE", {}, "DESI", "WinArborescenceDesiderata", "AffichageDesiderata", "WinArborescenceDesiderataDescription",
     "TFicheAffichageOngletDesideratasResponsable", nullptr, Eleve},
    {"PARELE", {}, "COURS", "WinRencontreRencontres", "AffichageListeDesCoursDeRessource",
     "FicAffRencontreProfesseurHintListeRencontre", "TFicheAffichageOngletListeRencontreResponsable", nullptr, Eleve},
    {"PARELE", {}, "ZOK", "WinArborescenceGrilleRencontre", "AffichageGrille", "WinArborescenceGrilleRencontreHint",
     "TFicheAffichageOngletGrilleResponsable", nullptr, EleveGrille},
    {"PARELE", {}, "FICHE", RS_RencontreFicheDeRenseignement, "AffichageFiche", RS_RencontreHintFicheDeRenseignement,
     "TFicheAffichageInfosEleve", &EtatFicheEleve, "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 4; W; C 0; S 0; Tabs"},
    {"RESP", "GroupeDeTravailZOK_RencontreResponsable", "FICHE", RS_RencontreFicheDeRenseignement, "AffichageFiche",
     RS_RencontreHintFicheDeRenseignement, "TFicheAffichageInfosResponsable", &EtatFicheEleve,
     "G 17; L TFicheListeResponsableRencontre; M{1,2,8,20}; F 4; W; C 0; S 0; Tabs", &OngletQuotidien},
    {"RESP", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrille", "TFicheAffIndisponibiliteRencontre", nullptr,
     "G 17; L TFicheListeResponsableRencontre; M{1,2,8,20}; F 4; C 0; S 0; default"},
    {"RESP", {}, "DESI", "WinArborescenceDesiderata", "AffichageDesiderata", "WinArborescenceDesiderataDescription",
     "TFicheAffDesideratasRencontre", nullptr, Resp},
    {"RESP", {}, "COURS", "WinRencontreRencontres", "AffichageListeDesCoursDeRessource",
     "FicAffRencontreProfesseurHintListeRencontre", "TFicheAffichageListeRencontre", nullptr, Resp},
    {"RESP", {}, "ZOK", "WinArborescenceGrilleRencontre", "AffichageGrille", "WinArborescenceGrilleRencontreHint",
     "TFicheGrilleRencontre", nullptr, "G 17; L TFicheListeResponsableRencontre; M{1,2,8,20}; F 20; W; C 0; S 0"},
    {"ELEVE", "GroupeDeTravailZOK_RencontreEleve", "FICHE", RS_RencontreFicheDeRenseignement, "AffichageFiche",
     RS_RencontreHintFicheDeRenseignement, "TFicheAffichageInfosEleve", &EtatFicheEleve,
     "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 4; W; C 0; S 0; Tabs", &OngletQuotidien},
    {"ELEVE", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource",
     "FicAffDonneeCoursHintGrille", "TFicheAffichageOngletDisponibiliteResponsable", nullptr,
     "G 4; L TFicheEleveRencontre; M{1,2,8,20}; F 4; C 0; S 0; default"},
    {"ELEVE", {}, "DESI", "WinArborescenceDesiderata", "AffichageDesiderata", "WinArborescenceDesiderataDescription",
     "TFicheAffichageOngletDesideratasResponsable", nullptr, Eleve},
    {"ELEVE", {}, "COURS", "WinRencontreRencontres", "AffichageListeDesCoursDeRessource",
     "FicAffRencontreProfesseurHintListeRencontre", "TFicheAffichageOngletListeRencontreResponsable", nullptr, Eleve},
    {"ELEVE", {}, "ZOK", "WinArborescenceGrilleRencontre", "AffichageGrille", "WinArborescenceGrilleRencontreHint",
     "TFicheAffichageOngletGrilleResponsable", nullptr, EleveGrille},
    {"PROF", "FicOngletRencontreProfesseurs", "FICHE", RS_RencontreFicheDeRenseignement, "AffichageFiche",
     RS_RencontreHintFicheDeRenseignement, "TFicheAffichageIdentiteProfesseur", &EtatFicheProfQuotidien,
     "G 2; L TFicheListeProfesseurRencontre; M{1,2,8,20}; F 4; C 0; S 0; default"},
    {"PROF", {}, "INDISPO", "WinArborescenceIndisponibilites", "AffichageContrainteRessource", "FicAffDonneeCoursHintGrille",
     "TFicheAffIndisponibiliteRencontre", nullptr,
     "G 2; L TFicheListeProfesseurRencontre; M{1,2,8,20}; F 4; C 0; S 0; default"},
    {"PROF", {}, "DESI", "WinArborescenceDesiderata", "AffichageDesiderata", "WinArborescenceDesiderataDescription",
     "TFicheAffDesideratasRencontre", nullptr, Prof},
    {"PROF", {}, "COURS", "WinRencontreRencontres", "AffichageListeDesCoursDeRessource",
     "FicAffRencontreProfesseurHintListeRencontre", "TFicheAffichageListeRencontre", nullptr, Prof},
    {"PROF", {}, "ZOK", "WinArborescenceGrilleRencontre", "AffichageGrille", "WinArborescenceGrilleRencontreHint",
     "TFicheGrilleRencontre", nullptr, "G 2; L TFicheListeProfesseurRencontre; M{1,2,8,20}; F 20; W; C 0; S 0"},
    {"RENC", "FicOngletRencontreRencontres", "LISTE", "WinArborescenceListe", "AffichageListe",
     "WinArborescenceListeDescription", "TFicheAffichageEnListe", nullptr,
     "G 12; L TFicheListeRencontre; M{5,6,11,14}; F 2; default"},
    {"RENC", {}, "ZOK", "WinArborescenceGrilleRencontre", "AffichageGrille", "WinArborescenceGrilleRencontreHint",
     "TFicheGrilleRencontre", nullptr, "G 12; L TFicheListeRencontre; M{5,6,11,14}; F 20; W"},
    {"RENC", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeProfesseurHintPlanning",
     "TFichePlanningRencontre"},
    {"RENC", {}, "TAB", "WinArborescenceRencontreTableau", "AffichageTableau", "WinArborescenceRencontreTableauDescription",
     "TFicheTableRencontre"},
};

// The tabs of "SERV".
constexpr TOngletDeclare OngletBilan{"default"};
// Same text as the next declaration but no condition, so the DISCIPLINE tab remains when teachers'
// school life is not managed.
constexpr TOngletDeclare OngletDiscipline{"genre 0"};
// The condition is on the tab, not on its rows: LISTE and FICHE both pass nullptr and are governed
// together from here. A row added to this tab needs no condition of its own for that.
constexpr TOngletDeclare OngletVSProfesseurs{"genre 0", &EtatVSProfesseurs};
// Kept apart from OngletDiscipline because the text differs, "genre 2" against "genre 0"; the tab
// has no condition beyond that of the group.
constexpr TOngletDeclare OngletServiceClasse{"genre 2"};

// Four tabs in five rows, PROF being the only one with a second display. The first row of each tab
// carries "default" and the pointer to its tab declaration.
constexpr TLigneAffichage LignesService[] = {
    {"BILANZOK", "WinGroupeDeTravailServiceVolumeHoraire", "LISTE", "WinGroupeDeTravailServiceVolumeHoraireRecap",
     "AffichageTableau", "WinGroupeDeTravailServiceVolumeHoraireDescription", "TFicheAffBilanZOK", nullptr, "default",
     &OngletBilan},
    {"DISCIPLINE", "FicServiServicesParProfesseur", "LISTE", "WinArborescenceServiceVSDiscipline", "AffichageTableau",
     "WinArborescenceServiceVSDisciplineDescription", "TFicheAffichageServiceProfesseur", nullptr, "G 9; default",
     &OngletDiscipline},
    {"PROF", "FicServiServicesParVSProfesseur", "LISTE", "WinArborescenceListe", "AffichageListe",
     "FicAffVSProfesseurHintListe", "TFicheAffichageEnListe", nullptr,
     "G 2; L TFicheListeVSProfesseurs; M1; F 2; C 0; S 0; default", &OngletVSProfesseurs},
    {"PROF", {}, "FICHE", "WinArborescenceVSProfesseurFiche", "AffichageFiche", "FicAffVSProfesseurHintFiche",
     "TFicheAffichageInfosProfesseur", nullptr, "G 2; L TFicheListeVSProfesseurs; M1; C 0; S 0; Tabs"},
    {"CLA", "FicServiServicesParClasse", "LISTE", "WinArborescenceServiceVSClasse", "AffichageTableau",
     "WinArborescenceServiceVSServiceParClasseDescription", "TFicheAffichageServiceClasse", nullptr, "G 9; W; default",
     &OngletServiceClasse},
};

}  // namespace rencontre
}  // namespace

// The condition and the table are in a nested namespace, hence the prefix; it also lets
// EtatFicheEleve exist there without clashing with a condition of the same name used by the annual
// group. The last two strings fill the eighth and ninth fields. They are positional:
// GroupeDeTravailService, which needs the eighth and the tenth, has to write nullptr for the
// ninth.
const TDeclarationGroupe GroupeDeTravailRencontre{
    "TGroupeDeTravailRencontre",
    "WinMenusRencontres",
    "WinMenusRencontresCourt",
    11,
    {0x00FFF4F2, 0x00FADDD9, 0x00F2BDB6, 0x00F29D91, 0x00CC7B70, 0x00B35447, 0x008C362A},
    &rencontre::EtatGroupeRencontres,
    rencontre::LignesRencontre,
    "ActiverRencontres",
    "DemanderRencontres"};

// Its state handler sets the captions again before it computes.
const TDeclarationGroupe GroupeDeTravailService{
    "TGroupeDeTravailService",
    "WinMenusServicesEtVS",
    "WinMenusServicesEtVSCourt",
    6,
    {0x00FFFCF2, 0x00F2EACE, 0x00E5DAAC, 0x00D9C782, 0x00BFAA56, 0x0099842E, 0x00736017},
    &rencontre::EtatGroupeServices,
    rencontre::LignesService,
    "ActiverGroupeDeTravail",
    nullptr,
    "EtatGroupeServices"};

}  // namespace brevanor
