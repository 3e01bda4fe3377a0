/*
 * Declares, as constant data, the work group that DeclarationGroupeDeTravail returns for the key
 * "ZOKANNUEL". The declaration at the end ties together captions, colours, the group's condition
 * and the table of displays; a row gives a tab key, a display key, a form class and an option
 * string, and may point to a condition. The conditions are the only code that runs: they question
 * the context passed to them and keep no state. Rows of one tab stand together, the first carrying
 * the tab's caption and the word "default" in its options, so a new display goes after that first
 * row.
 */
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupesDeTravail.h"

namespace brevanor {

namespace {

// A resource key paired with its French text. The PROF/FICHE row takes it as its caption, in the
// same position where other rows give a plain key, so the two forms can be mixed within the table.
constexpr TChaineDeRessource RS_FicheDeRenseignement{"GroupeDeTravailZOK_ZOKAnnuel_RS_FicheDeRenseignement", "Fiche de renseignement"};
// Goes with the caption above in the PROF/FICHE row, as the hint. The two are separate resources,
// so a change of wording has to be made in both.
constexpr TChaineDeRessource RS_HintFicheDeRenseignement{"GroupeDeTravailZOK_ZOKAnnuel_RS_HintFicheDeRenseignement", "Afficher la fiche de renseignement"};
// Caption of the PROF/SERVS row. Its key differs from that of the plain card only by the final
// "VS"; the keys must stay distinct, since the two cards have different texts and different form
// classes.
constexpr TChaineDeRessource RS_FicheDeRenseignementVS{"GroupeDeTravailZOK_ZOKAnnuel_RS_FicheDeRenseignementVS", "Fiche de renseignement VS"};
// Hint of the PROF/SERVS row, the counterpart of RS_HintFicheDeRenseignement for the school-life
// card.
constexpr TChaineDeRessource RS_HintFicheDeRenseignementVS{"GroupeDeTravailZOK_ZOKAnnuel_RS_HintFicheDeRenseignementVS", "Afficher la fiche de renseignement VS"};
// Used only as the hint of the PROF/GROUPE row, whose caption remains a plain key. The GROUPE rows
// of the CLA and SALLE tabs have hints of their own, so this text can speak of teachers without
// affecting them.
constexpr TChaineDeRessource RS_DescriptionProfesseurGroupe{"GroupeDeTravailZOK_ZOKAnnuel_RS_DescriptionProfesseurGroupe", "Afficher les groupes vus par les professeurs"};

// Condition of the whole work group. It tests the layout alone, with no feature and no
// consultation right, because those are tested row by row further down. The rows can therefore
// leave out the layout test: EtatServicesAnnuel, for example, does not repeat it, whereas
// EtatGroupeServices, which guards a separate work group, has to test the opposite layout itself.
const TConditionAffichage EtatGroupeAnnuel{"EtatGroupeAnnuel",
                                           [](const IContexteAffichages& c) { return c.GestionQuotidienne(); }};
// Shared by two rows, PROF/SERV and CLA/SERV, so the services by teacher and the services by class
// come and go together. A change meant for one of them needs a condition of its own.
const TConditionAffichage EtatServicesAnnuel{"EtatServicesAnnuel", [](const IContexteAffichages& c) {
  // The feature is tested first and && stops at the first false, so the right is consulted only
  // when services are managed. With the feature on and the right refused the result is still
  // false: both are required.
  return c.Fonctionnalite("GestionServices") && AutoriseEnConsultation(c, &DroitsConsultation::AutoriserServices);
}};
// The teacher's record card gives way to the school-life card when teachers' school life is managed.
const TConditionAffichage EtatFicheProfAnnuel{"EtatFicheProfAnnuel", [](const IContexteAffichages& c) {
  // The negation makes this card and the school-life card exclusive: for one context they cannot
  // both be true, as EtatFicheVSProfAnnuel requires the same feature to be on. The right tested
  // here is the one on teachers' personal data, not the one on services, so a user may lose this
  // card and still keep the SERV rows.
  return !c.Fonctionnalite("GestionVSDesProfesseur") &&
         AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoProf);
}};
// Guards the PROF/SERVS row, which lists its teachers with TFicheListeVSProfesseurs where the
// other teacher rows that name a list form, POLE aside, use TFicheListeProfesseurs.
const TConditionAffichage EtatFicheVSProfAnnuel{"EtatFicheVSProfAnnuel", [](const IContexteAffichages& c) {
  // Four tests, all required: two features, then two rights. This is not the exact opposite of
  // EtatFicheProfAnnuel, so both can be false. With "GestionVSDesProfesseur" on and
  // "GestionServices" off, the plain card fails on its negated test and this one on its first
  // test, and the PROF tab offers neither card. The right on personal data plays no part here.
  return c.Fonctionnalite("GestionServices") && c.Fonctionnalite("GestionVSDesProfesseur") &&
         AutoriseEnConsultation(c, &DroitsConsultation::AutoriserServices) &&
         AutoriseEnConsultation(c, &DroitsConsultation::AutoriserVSProf);
}};

// Tab declaration of REPAR, the only one defined here; the other tabs of the table borrow shared
// declarations, or pass nullptr as COURS does. It hangs on the first REPAR row only, and that row
// must stay first in its tab. The condition sits on the tab and the three REPAR rows have none of
// their own, so whether they are offered is decided in this one place. The fields are positional:
// the last two strings are names passed as text, so the compiler does not check them against any
// function.
const TOngletDeclare OngletRepartitionAnnuel{"", &EtatRepartition, "WinGroupeDeTravailDonneesRepartitionCourt",
                                             "ExclusiviteRepartition", "ActiverOngletRepartition"};

// clang-format off
const TLigneAffichage LignesZOKAnnuel[] = {
    {"MAT", "FicDonneeMatieres", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeMatiereHintListe", "TFicheAffichageEnListe", nullptr, "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletDonneesDefaut},
    {"MAT", {}, "CONT", "WinArborescenceZOKContraintesMatieres", "AffichageContrainteMatiere", "FicAffDonneeMatiereHintContrainte", "TFicheContraintesMatiere", nullptr, "G 1; L TFicheListeMatieres; M1; F 2"},
    {"MAT", {}, "POIDS", "WinArborescenceZOKPoidsPedagogique", "AffichagePoidsPedagogique", "FicAffDonneeMatiereHintPoidsPedagogique", "TFichePoidsMatieres", nullptr, "G 1; P1"},
    {"MAT", {}, "PLANNING", "WinArborescencePlanningGeneralMatiere", "AffichagePlanning", "FicAffDonneeProfesseurHintPlanningMatiere", "TFicheAffPlanning", nullptr, "G 1; L TFicheListeMatieres; M1; P1"},
    {"PROF", "FicDonneeProfesseurs", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeProfesseurHintListe", "TFicheAffichageEnListe", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 2; P1; C 0; S 0; default", &OngletDonneesGenre0},
    {"PROF", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeProfesseurHintGrilleIndispoEtContrainte", "TFormAffGrilleZoK", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; W; C 0; S 0"},
    {"PROF", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeProfesseurHintZoom", "TFicheAffGrilleZoom", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 264; P2; C 0; S 0"},
    {"PROF", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeProfesseurHintCours", "TFicheAffCoursRessource", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeProfesseurHintPlanning", "TFicheAffPlanning", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "SERV", "WinArborescenceServiceVSDiscipline", "AffichageDecompteHoraire", "WinArborescenceServiceVSDisciplineDescription", "TFicheAffichageServiceProfesseur", &EtatServicesAnnuel, "G 9"},
    {"PROF", {}, "FICHE", RS_FicheDeRenseignement, "AffichageFiche", RS_HintFicheDeRenseignement, "TFicheAffichageIdentiteProfesseur", &EtatFicheProfAnnuel, "G 2; L TFicheListeProfesseurs; M1; C 0; S 0"},
    {"PROF", {}, "SERVS", RS_FicheDeRenseignementVS, "AffichageFicheVS", RS_HintFicheDeRenseignementVS, "TFicheAffichageInfosProfesseur", &EtatFicheVSProfAnnuel, "G 2; L TFicheListeVSProfesseurs; M1; C 0; S 0; Tabs"},
    {"PROF", {}, "GROUPE", "WinArborescenceZOKProfesseurGroupe", "AffichageGroupe", RS_DescriptionProfesseurGroupe, "TFicheGroupesDeRessource", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "POLE", "WinArborescenceZOKProfesseurPole", "AffichageCoordinateur", "FicAffDonneeProfesseurHintPoleDisciplinaire", "TFicheAffPlanningPoleDisciplinaire", &EtatPoles, "G 14; L TFicheListePoleDisciplinaire; F 2; P1"},
    {"CLA", "FicDonneeClasses", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeClasseHintListe", "TFicheAffichageEnListe", nullptr, "G 3; L TFicheListeClasses; M1; F 2; P1; C 1; S 1; default", &OngletDonneesGenre2},
    {"CLA", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeClasseHintGrilleIndispoContrainte", "TFormAffGrilleZoK", nullptr, "G 3; L TFicheListeClasses; M1; P1; W; C 1; S 1"},
    {"CLA", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeClasseHintZoom", "TFicheAffGrilleZoom", nullptr, "G 3; L TFicheListeClasses; M1; F 264; P2; C 1; S 1"},
    {"CLA", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeClasseHintCours", "TFicheAffCoursRessource", nullptr, "G 3; L TFicheListeClasses; M1; P1; C 1; S 1"},
    {"CLA", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeClasseHintPlanning", "TFicheAffPlanning", nullptr, "G 3; L TFicheListeClasses; M1; P1; C 1; S 1"},
    {"CLA", {}, "SERV", "WinArborescenceServiceVSClasse", "AffichageDecompteHoraire", "WinArborescenceServiceVSServiceParClasseDescription", "TFicheAffichageServiceClasse", &EtatServicesAnnuel, "G 9; W"},
    {"CLA", {}, "PARTIE", "WinArborescenceZOKClasseParties", "AffichageParties", "FicAffDonneeClasseHintPartie", "TFicheAffParties", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "CONT", "WinArborescenceZOKClasseContraintesMatieres", "AffichageContrainteMatiere", "FicAffDonneeClasseHintContrainte", "TFicheAffContrainteClasse", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "EQUIPEP", "WinArborescenceZOKClasseEquipePedagogique", "AffichageEquipePedagogique", "FicAffDonneeClasseHintEquipePedagogique", "TFicheAffEquipe", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "GROUPE", "WinArborescenceZOKClasseGroupe", "AffichageGroupe", "FicAffDonneeClasseHintGroupe", "TFicheGroupesDeRessource", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "LIENSENTREPARTIES", "WinArborescenceZOKClasseLienEntreParties", "AffichageLienEntreParties", "FicAffDonneeClasseHintLiens", "TFicheAffLiens", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "ELEVE", "WinArborescenceClasseEleve", "AffichageEleve", "FicAffDonneeClasseHintEleves", "TFicheAffEleves", &EtatEleves, "G 3; L TFicheListeClasses; M1; W; C 1; S 1"},
    {"GROUPE", "FicDonneeRegroupements", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeGroupeHintListe", "TFicheAffichageEnListe", nullptr, "G 5; L TFicheListeGroupes; M1; F 2; P1; C 1; S 1; default", &OngletDonneesGenre1},
    {"GROUPE", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeGroupeHintGrille", "TFormAffGrilleZoK", nullptr, "G 5; L TFicheListeGroupes; M1; P1; W; C 1; S 1"},
    {"GROUPE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeGroupeHintZoom", "TFicheAffGrilleZoom", nullptr, "G 5; L TFicheListeGroupes; M1; F 264; P2; C 1; S 1"},
    {"GROUPE", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeGroupeHintCours", "TFicheAffCoursRessource", nullptr, "G 5; L TFicheListeGroupes; M1; P1; C 1; S 1"},
    {"GROUPE", {}, "PARTIE", "WinArborescenceZOKGroupeParties", "AffichageParties", "FicAffDonneeGroupeHintComposante", "TFicheAffGroupe", nullptr, "G 5; L TFicheListeGroupes; M1; C 1; S 1"},
    {"GROUPE", {}, "ELEVE", "WinArborescenceZOKGroupeEleves", "AffichageEleve", "FicAffDonneeGroupeHintEleves", "TFicheAffEleves", &EtatEleves, "G 5; L TFicheListeGroupes; M1; W; C 1; S 1"},
    {"ELEVE", "FicOngletDonneeEleves", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeEleveHintListe", "TFicheAffichageEnListe", nullptr, "G 4; L TFicheListeEleves; M1; F 2; C 0; S 0; default", &OngletDonneesEleves},
    {"ELEVE", {}, "FICHE", "WinArborescenceZOKEleveFiche", "AffichageFiche", "FicAffDonneeEleveHintIdentite", "TFicheAffichageInfosEleve", &EtatFicheEleve, "G 4; L TFicheListeEleves; M1; C 0; S 0; Tabs"},
    {"ELEVE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeEleveHintZoom", "TFicheAffGrilleZoom", nullptr, "G 4; L TFicheListeEleves; M1; F 256; P2; C 0; S 0"},
    {"ELEVE", {}, "PARTIE", "WinArborescenceZOKEleveParties", "AffichageParties", "FicAffDonneeEleveHintComposante", "TFicheAffLstParties", nullptr, "G 4; L TFicheListeEleves; M1; C 0; S 0"},
    {"ELEVE", {}, "RESP", "GroupeDeTravailZOK_ZOKAnnuelResponsables", "AffichageResponsables", "GroupeDeTravailZOK_ZOKAnnuelResponsablesExplication", "TFicheAffichageInfosResponsable", nullptr, "G 17; L TFicheListeResponsables; M1; F 2; W; C 0; S 0"},
    {"SALLE", "FicDonneeSalles", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeSalleHintListe", "TFicheAffichageEnListe", nullptr, "G 6; L TFicheListeSalles; M1; F 2; P1; default", &OngletDonneesGenre4},
    {"SALLE", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeSalleHintGrille", "TFormAffGrilleZoK", nullptr, "G 6; L TFicheListeSalles; M1; P1; W"},
    {"SALLE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeSalleHintZoom", "TFicheAffGrilleZoom", nullptr, "G 6; L TFicheListeSalles; M1; F 264; P2"},
    {"SALLE", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeSalleHintPlanning", "TFicheAffPlanning", nullptr, "G 6; L TFicheListeSalles; M1; P1"},
    {"SALLE", {}, "LIBRE", "WinArborescenceZOKSalleLibre", "AffichageRechercheSalle", "FicAffDonneeSalleHintRechercheSalle", "TFicheAffRechercheSalleLibre", nullptr, "G 6; L TFicheListeSalles; M1; P1"},
    {"SALLE", {}, "GROUPE", "WinArborescenceZOKSalleGroupeDeSalles", "AffichageGroupe", "FicAffDonneeSalleHintGroupeDeSalles", "TFicheAffSalleGestionGroupe", nullptr, "G 6; L TFicheListeSalles; M1; P1; W"},
    {"COURS", "FicDonneeCours", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeCoursHintListe", "TFicheAffichageEnListe", nullptr, "G 7; L TFicheListeCours; M3; F 130; P1; default", nullptr},
    {"COURS", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeCoursHintGrille", "TFormAffGrilleZoK", nullptr, "G 7; L TFicheListeCours; M3; W"},
    {"COURS", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeCoursHintZoom", "TFicheAffGrilleZoom", nullptr, "G 7; L TFicheListeCours; M3; P2"},
    {"COURS", {}, "PLANNING", "WinArborescencePlanningGeneral", "AffichagePlanning", "FicAffDonneeCoursHintPlanningGeneral", "TFicheAffPlanning", nullptr, "G 7; P1"},
    {"COURS", {}, "LIBRE", "WinArborescenceZOKCoursSalleLibre", "AffichageRechercheSalle", "FicAffDonneeCoursHintRechercheCours", "TFicheAffRechercheSalleLibre", nullptr, "G 7; L TFicheListeCours; M3; P1"},
    {"REPAR", "FicOngletDonneeRepartition", "PROF", "WinArborescenceZOKRepartitionProfesseur", "AffichageSaisie", "FicAffDonneeRepartitionHintProfAAffecter", "TFicheRepartitionParProfesseur", nullptr, "G 2; default", &OngletRepartitionAnnuel},
    {"REPAR", {}, "DISCIPLINE", "WinArborescenceZOKRepartitionDiscipline", "AffichageStatistiques", "FicAffDonneeRepartitionHintConsommation", "TFicheRepartitionParDiscipline", nullptr, ""},
    {"REPAR", {}, "LIBRE", "WinArborescenceZOKRepartitionEquipePeda", "AffichageEquipePedagogique", "FicAffDonneeRepartitionHintEquipePedagogique", "TFicheRepartitionEquipePedagogique", nullptr, "G 3; L TFicheListeRepartitionClasses; M1; F 2"},
};
// clang-format on

}  // namespace

// The definition is const at namespace scope, which in C++ would make it local to this source; it
// is visible to DeclarationGroupeDeTravail because GroupesDeTravail.h, included above, declares it
// extern. Keep that include, or the link fails. The number 5 is the type listed for "ZOKANNUEL" in
// that header and must stay different from those of the other groups. The seven colours run from
// the lightest to the darkest. The table is passed by name with no row count beside it, so adding
// a row needs no change here. The trailing fields that GroupeDeTravailRencontre fills are left at
// their defaults.
const TDeclarationGroupe GroupeDeTravailZOKAnnuel{
    "TGroupeDeTravailZOKAnnuel", "GroupeDeTravailZOK_ZOKAnnuelZOKAnnuel", "GroupeDeTravailZOK_ZOKAnnuelZOKAnnuelCourt", 5,
    {0x00F2F9FF, 0x00CCE7FF, 0x008CC6FF, 0x0066B2FF, 0x003D97F2, 0x001369BF, 0x00004C99},
    &EtatGroupeAnnuel, LignesZOKAnnuel};

}  // namespace brevanor
