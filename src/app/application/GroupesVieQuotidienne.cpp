// The daily-life work group "QUOTI" (daily-management layout) and the absences work group
// "ABS" (classic layout): two layouts of the same matter, both declared in every layout, their
// state alone deciding which one shows.
#include "app/application/GroupesDeTravail.h"
#include "app/application/GroupesVieQuotidienne.h"
#include "app/application/BaseApplication.h"
#include "model/courses/LiensPersonnes.h"

namespace brevanor {

// Builds two constant tables of displays and hands each to a group declaration with its captions
// and state condition. Small predicates read feature switches, consultation mode and rights from
// the context; named conditions wrap them, and tabs and rows point to those conditions, so
// visibility is worked out from the context given at each call. Conditions, tabs, rows and groups
// are declared in that order because each refers to what stands before it. Two public functions
// tell whether students are managed and which caption "QUOTI" takes.
constexpr TChaineDeRessource RS_GestionParSemaine{"GroupeDeTravailZOK_VieQuotidienne_RS_GestionParSemaine", "Gestion par semaine"};
// Shared by the "MOTIFSABSENCE" rows of PROF, CLA and COURS in "QUOTI", so a new wording here or
// in the hint reaches all three.
constexpr TChaineDeRessource RS_RecapitulatifMotifs{"GroupeDeTravailZOK_VieQuotidienne_RS_RecapitulatifMotifs", "Récapitulatif des cours non assurés par motif"};
constexpr TChaineDeRessource RS_HintRecapitulatifMotifs{"GroupeDeTravailZOK_VieQuotidienne_RS_HintRecapitulatifMotifs", "Afficher le récapitulatif des cours non assurés par motif"};
constexpr TChaineDeRessource RS_PermanencesJournalieres{"GroupeDeTravailZOK_VieQuotidienne_RS_PermanencesJournalieres", "Permanences journalières"};
constexpr TChaineDeRessource RS_HintPermanencesJournalieres{"GroupeDeTravailZOK_VieQuotidienne_RS_HintPermanencesJournalieres", "Afficher les permanences journalières"};

namespace {
namespace quotidienne {

// Tests the feature alone, without consultation mode or rights. Conditions that need both combine
// it with ConsultAbsences; LibelleGroupeVieQuotidienne uses it by itself to pick the caption.
bool Absences(const IContexteAffichages& c) { return c.Fonctionnalite("GestionAbsences"); }
// The right is passed as a pointer to member, so the shared rule stays in AutoriseEnConsultation
// and only the right changes between conditions. The feature "GestionAbsences" is not tested: a
// condition built on this alone can hold while it is off.
bool ConsultAbsences(const IContexteAffichages& c) {
  return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserAbsences);
}

// Does not ask for "GestionAbsences", so "QUOTI" can show without it. Rows that need the feature
// must test it themselves, through EtatAbsences, EtatAbsencesProf, EtatMotifs or EtatDEP.
constexpr TConditionAffichage EtatGroupeVieQuotidienne{
    "EtatGroupeVieQuotidienne", [](const IContexteAffichages& c) { return c.GestionQuotidienne() && ConsultAbsences(c); }};
// Requires the opposite of GestionQuotidienne, so the two groups cannot both hold for one context.
// Both can fail: with GestionQuotidienne false and the feature off, this gives true && false, and
// the other group stops at its first test.
constexpr TConditionAffichage EtatGroupeAbsences{"EtatGroupeAbsences", [](const IContexteAffichages& c) {
                                                   return !c.GestionQuotidienne() && Absences(c) && ConsultAbsences(c);
                                                 }};
// Governs the tab STAT with the same predicate as EtatConsultAbsences, which governs single rows.
// The rows of that tab add the test of the feature through EtatAbsences and EtatDEP.
constexpr TConditionAffichage EtatStatistiques{"EtatStatistiques", ConsultAbsences};
// Depends on one right and no feature. It stands on the tab MAT, whose single row has no condition
// of its own, and directly on the "BILANZOK" rows of PROF and CLA, whose tabs carry none.
constexpr TConditionAffichage EtatVolumes{"EtatVolumes", [](const IContexteAffichages& c) {
                                            return AutoriseEnConsultation(c, &DroitsConsultation::VolumesHoraires);
                                          }};
constexpr TConditionAffichage EtatConsultAbsences{"EtatConsultAbsences", ConsultAbsences};
// Adds the feature to the test of EtatConsultAbsences. When the feature is off, && stops there and
// the rights are not read.
constexpr TConditionAffichage EtatAbsences{"EtatAbsences",
                                           [](const IContexteAffichages& c) { return Absences(c) && ConsultAbsences(c); }};
// Outside consultation only the feature counts. In consultation both rights are needed: with the
// feature on, AutoriserAbsences true and AbsencesParProf false, this gives true && (false || (true
// && false)), so false.
constexpr TConditionAffichage EtatAbsencesProf{"EtatAbsencesProf", [](const IContexteAffichages& c) {
                                                 return Absences(c) && (!c.EnConsultation() || (c.Droits().AutoriserAbsences &&
                                                                                                c.Droits().AbsencesParProf));
                                               }};
// Stricter than EtatAbsencesProf by one right, MotifAbsence. The rows of CLA and COURS use it too,
// so in consultation AbsencesParProf is required there as well, not just in PROF.
constexpr TConditionAffichage EtatMotifs{"EtatMotifs", [](const IContexteAffichages& c) {
                                           return Absences(c) && (!c.EnConsultation() || (c.Droits().AutoriserAbsences &&
                                                                                          c.Droits().MotifAbsence &&
                                                                                          c.Droits().AbsencesParProf));
                                         }};
// Tests a single right, for the tab PROF of "ABS". The feature and the right AutoriserAbsences are
// not repeated, because EtatGroupeAbsences asks for them for the whole group.
constexpr TConditionAffichage EtatAbsencesParProf{"EtatAbsencesParProf", [](const IContexteAffichages& c) {
                                                    return AutoriseEnConsultation(c, &DroitsConsultation::AbsencesParProf);
                                                  }};
constexpr TConditionAffichage EtatPermanence{"EtatPermanence",
                                             [](const IContexteAffichages& c) { return c.Fonctionnalite("GestionPermanence"); }};
// Wraps ElevesGeres, declared in the header and defined further down, outside the unnamed
// namespace. The answer follows the current base and is false while there is none.
constexpr TConditionAffichage EtatEleves{"EtatEleves", [](const IContexteAffichages& c) { return ElevesGeres(c); }};
// Tests "GestionAbsences" as well as "GestionDEP", because the state of "QUOTI" does not ask for
// the former. In "ABS" the group state covers it, hence the shorter EtatGestionDEP there.
constexpr TConditionAffichage EtatDEP{"EtatDEP", [](const IContexteAffichages& c) {
                                        return Absences(c) && c.Fonctionnalite("GestionDEP") && ConsultAbsences(c);
                                      }};
// Meant for "ABS" alone: on a row of "QUOTI" it would hold even with "GestionAbsences" off.
constexpr TConditionAffichage EtatGestionDEP{"EtatGestionDEP",
                                             [](const IContexteAffichages& c) { return c.Fonctionnalite("GestionDEP"); }};

// The tabs of "QUOTI".
constexpr TOngletDeclare OngletMatiere{"default", &EtatVolumes};
constexpr TOngletDeclare OngletProfesseur{"genre 0"};
constexpr TOngletDeclare OngletClasse{"genre 2"};
constexpr TOngletDeclare OngletGroupe{"genre 1"};
// The whole tab depends on EtatEleves, so its two rows test only what is proper to them,
// EtatConsultAbsences and EtatPermanence, without asking again whether students are managed.
constexpr TOngletDeclare OngletEleve{"", &EtatEleves};
constexpr TOngletDeclare OngletSalle{"genre 4"};
// Shown under its condition, chosen only while a base is loaded (its may-activate handler).
constexpr TOngletDeclare OngletStatistique{"", &EtatStatistiques, {}, "DemanderOngletStatistiques"};

// Shared by "LISTE", "ZOKACTUALISE" and "PLANNINGSEMAINE" of PROF. The rows "GRILLE", "PARAM" and
// "REMP" write the same settings out with one more item ("default", "P1", "W"), so a change to the
// common part must be made there too.
constexpr const char* ProfAbs = "G 2; L TFicheListeAbsenceProfesseurs; M1; C 0; S 0";
constexpr const char* ClaAbs = "G 3; L TFicheListeAbsenceClasses; M1; C 0; S 0";
// Differs from ClaAbs only in its C and S values, 1 instead of 0. "CNASS" and "MOTIFSABSENCE" of
// CLA also have "C 1; S 1" but no L item, so they cannot share this text.
constexpr const char* ClaAbsC1 = "G 3; L TFicheListeAbsenceClasses; M1; C 1; S 1";

// Rows of a tab follow one another under the same first key. The first one gives the tab's caption
// and, except for COURS, its tab declaration; the others leave both out, so a row put in front
// must take them over. Each tab has exactly one "default" row, not necessarily the first: in SALLE
// it is the second, "PLANNINGSEMAINE". Display keys repeat between tabs ("LISTE" is in PROF, CLA
// and STAT), so only the tab key and display key together single out a row.
constexpr TLigneAffichage LignesQuoti[] = {
    {"MAT", "GroupeDeTravailZOK_VieQuotidienneMatiere", "BILANZOK", "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireRecap",
     "AffichageDecompteHoraire", "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireDescription", "TFicheAffBilanZOK", nullptr,
     "default", &OngletMatiere},
    {"PROF", "GroupeDeTravailZOK_VieQuotidienneProfesseur", "GRILLE", "GroupeDeTravailZOK_VieQuotidienneProfesseurGrille",
     "AffichageSaisie", "GroupeDeTravailZOK_VieQuotidienneProfesseurGrilleDescription", "TFicheGrilleAbsences",
     &EtatAbsencesProf, "G 2; L TFicheListeAbsenceProfesseurs; M1; C 0; S 0; default", &OngletProfesseur},
    {"PROF", {}, "LISTE", "GroupeDeTravailZOK_VieQuotidienneListeAbsences", "AffichageListe",
     "GroupeDeTravailZOK_VieQuotidienneListeAbsencesDescription", "TFicheListeAbsences", &EtatAbsencesProf, ProfAbs},
    {"PROF", {}, "PARAM", "GroupeDeTravailZOK_VieQuotidienneProfesseurParametre", "AffichageParametres",
     "GroupeDeTravailZOK_VieQuotidienneProfesseurParametreDescription", "TFicheRemplacement", &EtatAbsencesProf,
     "G 2; L TFicheListeAbsenceProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "REMP", "GroupeDeTravailZOK_VieQuotidienneProfesseurRemplacement", "AffichageRemplacement",
     "GroupeDeTravailZOK_VieQuotidienneProfesseurRemplacementDescription", "TFicheRecapitulatifRemplacement",
     &EtatAbsencesProf, "G 2; L TFicheListeAbsenceProfesseurs; M1; W; C 0; S 0"},
    {"PROF", {}, "ZOKACTUALISE", "GroupeDeTravailZOK_VieQuotidienneZOKActualise", "AffichageZOKActualise",
     "GroupeDeTravailZOK_VieQuotidienneZOKActualiseDescription", "TFicheGrilleZokSemaine", &EtatConsultAbsences, ProfAbs},
    {"PROF", {}, "PLANNINGSEMAINE", "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaine", "AffichagePlanningHebdomadaire",
     "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaineDescription", "TFicheGrillePlanningHebdomadaire",
     &EtatConsultAbsences, ProfAbs},
    {"PROF", {}, "CNASS", "GroupeDeTravailZOK_VieQuotidienneCoursNonAssures", "AffichageCoursNonAssures",
     "GroupeDeTravailZOK_VieQuotidienneCoursNonAssuresDescription", "TFicheCoursNonAssures", &EtatAbsences,
     "G 2; M1; C 0; S 0"},
    {"PROF", {}, "MOTIFSABSENCE", RS_RecapitulatifMotifs, "AffichageTableau", RS_HintRecapitulatifMotifs,
     "TFicheRecapitulatifCoursNonAssures", &EtatMotifs, "G 2; M1; C 0; S 0"},
    {"PROF", {}, "COURSMODIFIES", "GroupeDeTravailZOK_VieQuotidienneCoursModifies", "AffichageModificationZOK",
     "GroupeDeTravailZOK_VieQuotidienneCoursModifiesDescription", "TFicheModificationZOK", nullptr,
     "G 2; L TFicheListeAbsenceProfesseurs"},
    {"PROF", {}, "ETATDEBUTCOURS", "GroupeDeTravailZOK_VieQuotidienneDebutCours", "AffichageDebutDesCours",
     "GroupeDeTravailZOK_VieQuotidienneDebutCoursDescription", "TFicheEtatDebutCours", &EtatAbsences},
    {"PROF", {}, "BILANZOK", "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireRecap", "AffichageDecompteHoraire",
     "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireDescription", "TFicheAffBilanZOK", &EtatVolumes},
    {"CLA", "GroupeDeTravailZOK_VieQuotidienneClasse", "GRILLE", "GroupeDeTravailZOK_VieQuotidienneClasseGrille",
     "AffichageSaisie", "GroupeDeTravailZOK_VieQuotidienneClasseGrilleDescription", "TFicheGrilleAbsences", &EtatAbsences,
     "G 3; L TFicheListeAbsenceClasses; M1; C 0; S 0; default", &OngletClasse},
    {"CLA", {}, "LISTE", "GroupeDeTravailZOK_VieQuotidienneListeAbsences", "AffichageListe",
     "GroupeDeTravailZOK_VieQuotidienneListeAbsencesDescription", "TFicheListeAbsences", &EtatAbsences, ClaAbs},
    {"CLA", {}, "ZOKACTUALISE", "GroupeDeTravailZOK_VieQuotidienneZOKActualise", "AffichageZOKActualise",
     "GroupeDeTravailZOK_VieQuotidienneZOKActualiseDescription", "TFicheGrilleZokSemaine", &EtatConsultAbsences, ClaAbsC1},
    {"CLA", {}, "PLANNINGSEMAINE", "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaine", "AffichagePlanningHebdomadaire",
     "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaineDescription", "TFicheGrillePlanningHebdomadaire",
     &EtatConsultAbsences, ClaAbsC1},
    {"CLA", {}, "CNASS", "GroupeDeTravailZOK_VieQuotidienneCoursNonAssures", "AffichageCoursNonAssures",
     "GroupeDeTravailZOK_VieQuotidienneCoursNonAssuresDescription", "TFicheCoursNonAssures", &EtatAbsences,
     "G 3; M1; C 1; S 1"},
    {"CLA", {}, "MOTIFSABSENCE", RS_RecapitulatifMotifs, "AffichageTableau", RS_HintRecapitulatifMotifs,
     "TFicheRecapitulatifCoursNonAssures", &EtatMotifs, "G 3; M1; C 1; S 1"},
    {"CLA", {}, "COURSMODIFIES", "GroupeDeTravailZOK_VieQuotidienneCoursModifies", "AffichageModificationZOK",
     "GroupeDeTravailZOK_VieQuotidienneCoursModifiesDescription", "TFicheModificationZOK", nullptr,
     "G 3; L TFicheListeAbsenceClasses"},
    {"CLA", {}, "ETATDEBUTCOURS", "GroupeDeTravailZOK_VieQuotidienneDebutCours", "AffichageDebutDesCours",
     "GroupeDeTravailZOK_VieQuotidienneDebutCoursDescription", "TFicheEtatDebutCours", &EtatAbsences},
    {"CLA", {}, "PERMANENCE", "GroupeDeTravailZOK_VieQuotidienneClasseNayantPasCours", "AffichageClasseLibre",
     "GroupeDeTravailZOK_VieQuotidienneClasseNayantPasCoursDescription", "TFicheAffClasseLibre", &EtatPermanence,
     "G 3; L TFicheListeAbsenceClasses; M1"},
    {"CLA", {}, "PLANNING", RS_PermanencesJournalieres, "AffichagePermanenceJournaliere", RS_HintPermanencesJournalieres,
     "TFicheZOKPermanenceJournaliere", &EtatPermanence},
    {"CLA", {}, "BILANZOK", "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireRecap", "AffichageDecompteHoraire",
     "GroupeDeTravailZOK_VieQuotidienneVolumeHoraireDescription", "TFicheAffBilanZOK", &EtatVolumes},
    {"GROUPE", "GroupeDeTravailZOK_VieQuotidienneGroupe", "ZOKACTUALISE", "GroupeDeTravailZOK_VieQuotidienneZOKActualise",
     "AffichageZOKActualise", "GroupeDeTravailZOK_VieQuotidienneZOKActualiseDescription", "TFicheGrilleZokSemaine",
     &EtatConsultAbsences, "G 5; L TFicheListeGroupes; M1; F 8; C 1; S 1; default", &OngletGroupe},
    {"ELEVE", "GroupeDeTravailZOK_VieQuotidienneEleve", "ZOKACTUALISE", "GroupeDeTravailZOK_VieQuotidienneZOKActualise",
     "AffichageZOKActualise", "GroupeDeTravailZOK_VieQuotidienneZOKActualiseDescription", "TFicheGrilleZokSemaine",
     &EtatConsultAbsences, "G 4; L TFicheListeEleves; M1; C 0; S 0; default", &OngletEleve},
    {"ELEVE", {}, "PERMANENCE", "GroupeDeTravailZOK_VieQuotidiennePermanence", "AffichageClasseLibre",
     "GroupeDeTravailZOK_VieQuotidiennePermanenceDescription", "TFicheAffPermanenceEleve", &EtatPermanence, "G 0"},
    {"SALLE", "GroupeDeTravailZOK_VieQuotidienneSalle", "ZOKACTUALISE", "GroupeDeTravailZOK_VieQuotidienneZOKActualise",
     "AffichageZOKActualise", "GroupeDeTravailZOK_VieQuotidienneZOKActualiseDescription", "TFicheGrilleZokSemaine",
     &EtatConsultAbsences, "G 6; L TFicheListeSalles; M1", &OngletSalle},
    {"SALLE", {}, "PLANNINGSEMAINE", "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaine", "AffichagePlanningHebdomadaire",
     "GroupeDeTravailZOK_VieQuotidiennePlanningParSemaineDescription", "TFicheGrillePlanningHebdomadaire",
     &EtatConsultAbsences, "G 6; L TFicheListeSalles; M1; default"},
    {"SALLE", {}, "COURSMODIFIES", "GroupeDeTravailZOK_VieQuotidienneCoursModifies", "AffichageModificationZOK",
     "GroupeDeTravailZOK_VieQuotidienneCoursModifiesDescription", "TFicheModificationZOK", nullptr,
     "G 6; L TFicheListeSalles"},
    {"COURS", "GroupeDeTravailZOK_VieQuotidienneCours", "CNASS", "GroupeDeTravailZOK_VieQuotidienneCoursNonAssures",
     "AffichageCoursNonAssures", "GroupeDeTravailZOK_VieQuotidienneCoursNonAssuresDescription", "TFicheResumeAbsence",
     &EtatAbsences, "default"},
    {"COURS", {}, "MOTIFSABSENCE", RS_RecapitulatifMotifs, "AffichageTableau", RS_HintRecapitulatifMotifs,
     "TFicheRecapitulatifCoursNonAssures", &EtatMotifs, "G 7"},
    {"COURS", {}, "COURSMODIFIES", "GroupeDeTravailZOK_VieQuotidienneCoursModifies", "AffichageModificationZOK",
     "GroupeDeTravailZOK_VieQuotidienneCoursModifiesDescription", "TFicheModificationZOK"},
    {"STAT", "GroupeDeTravailZOK_VieQuotidienneStatistique", "LISTE",
     "GroupeDeTravailZOK_VieQuotidienneStatistiquetauxAbsenteisme", "AffichageTableau",
     "GroupeDeTravailZOK_VieQuotidienneStatistiquetauxAbsenteismeDescription", "TFicheStatAbsences", &EtatAbsences,
     "default", &OngletStatistique},
    {"STAT", {}, "TAB", "GroupeDeTravailZOK_VieQuotidienneDEP", "AffichageStatistiques",
     "GroupeDeTravailZOK_VieQuotidienneDEPDescription", "TFicheAffStatDEP", &EtatDEP},
};

// The tabs of "ABS".
constexpr TOngletDeclare OngletAbsProfesseur{"default; genre 0", &EtatAbsencesParProf};
constexpr TOngletDeclare OngletAbsClasse{"genre 2"};

// Same text as ProfAbs, but a separate constant: changing one layout's settings does not change
// the other's. Here too "GRILLE", "PARAM" and "REMP" repeat the text with their extra item.
constexpr const char* AbsProf = "G 2; L TFicheListeAbsenceProfesseurs; M1; C 0; S 0";
// Same text as ClaAbsC1. The row "CNASS", the default display of CLA, writes it out again with
// "default" added, so the two must be changed together.
constexpr const char* AbsCla = "G 3; L TFicheListeAbsenceClasses; M1; C 1; S 1";

// Only "TAB" carries a condition of its own, because EtatGroupeAbsences already asks for the
// feature and the right. A row moved from here to LignesQuoti would need a condition such as
// EtatAbsences, since that group can show without the feature. SERV and STAT give a caption but no
// tab declaration.
constexpr TLigneAffichage LignesAbs[] = {
    {"PROF", "FicOngletAbsenceProfesseur", "GRILLE", "WinArborescenceAbsencesProfesseurGrille", "AffichageSaisie",
     "WinArborescenceAbsencesProfesseurGrilleDescription", "TFicheGrilleAbsences", nullptr,
     "G 2; L TFicheListeAbsenceProfesseurs; M1; C 0; S 0; default", &OngletAbsProfesseur},
    {"PROF", {}, "LISTE", "WinArborescenceListeAbsences", "AffichageListe", "WinArborescenceListeDescription",
     "TFicheListeAbsences", nullptr, AbsProf},
    {"PROF", {}, "PARAM", "WinArborescenceAbsencesProfesseurParametre", "AffichageParametres",
     "WinArborescenceAbsencesProfesseurParametreDescription", "TFicheRemplacement", nullptr,
     "G 2; L TFicheListeAbsenceProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "REMP", "WinArborescenceAbsencesProfesseurRemplacement", "AffichageRemplacement",
     "WinArborescenceAbsencesProfesseurRemplacementDescription", "TFicheRecapitulatifRemplacement", nullptr,
     "G 2; L TFicheListeAbsenceProfesseurs; M1; W; C 0; S 0"},
    {"PROF", {}, "CNASS", "WinArborescenceAbsencesProfesseurCoursNonAssures", "AffichageCoursNonAssures",
     "WinArborescenceAbsencesProfesseurCoursNonAssuresDescription", "TFicheCoursNonAssures", nullptr, AbsProf},
    {"PROF", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise",
     "TFicheGrilleZokSemaine", nullptr, AbsProf},
    {"PROF", {}, "ETATDEBUTCOURS", "WinArborescenceAbsencesProfesseurDebutCours", "AffichageDebutDesCours",
     "WinArborescenceAbsencesProfesseurDebutCoursDescription", "TFicheEtatDebutCours"},
    {"CLA", "FicOngletAbsenceClasse", "CNASS", "WinArborescenceAbsencesClasseCoursNonAssures", "AffichageCoursNonAssures",
     "WinArborescenceAbsencesClasseCoursNonAssuresDescription", "TFicheCoursNonAssures", nullptr,
     "G 3; L TFicheListeAbsenceClasses; M1; C 1; S 1; default", &OngletAbsClasse},
    {"CLA", {}, "PLANNING", "WinArborescencePlanningCoursNonAssures", "AffichagePlanning",
     "FicAffDonneeCoursHintPlanningCoursNonAssures", "TFicheZOKPermanenceJournaliere"},
    {"CLA", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise",
     "TFicheGrilleZokSemaine", nullptr, AbsCla},
    {"SERV", "FicOngletAbsenceCoursNonAssure", "LISTE", "WinArborescenceListe", "AffichageListe",
     "WinArborescenceListeDescription", "TFicheResumeAbsence", nullptr, "default"},
    {"STAT", "FicOngletAbsenceStatistique", "LISTE", "WinArborescenceListe", "AffichageTableau",
     "WinArborescenceListeStatAbsence", "TFicheStatAbsences", nullptr, "default"},
    {"STAT", {}, "TAB", "WinGroupeDeTravailAbsenceDEP", "AffichageStatistiques", "WinGroupeDeTravailAbsenceDEPHint",
     "TFicheAffStatDEP", &EtatGestionDEP},
};

}  // namespace quotidienne
}  // namespace

// The null test comes first, so && keeps the accessor from being called without a base. The cast
// is needed because the accessor is handed a non-const pointer while the one held here is const.
bool ElevesGeres(const IContexteAffichages& c) {
  const TBaseApplication* base = c.Base();
  // The model's accessor reads the settings record without changing it.
  return base != nullptr && GestionParEleveDeBase(const_cast<TBaseApplication*>(base));
}

// The feature is tested before court, so with it off the long and short captions are the same
// text, RS_GestionParSemaine. With it on, court picks one of the two resource keys that the
// declaration of "QUOTI" also starts with.
TTexteAffichage LibelleGroupeVieQuotidienne(const IContexteAffichages& c, bool court) {
  if (!quotidienne::Absences(c)) return RS_GestionParSemaine;
  return court ? "GroupeDeTravailZOK_VieQuotidienneVieQuotidienneCourt" : "GroupeDeTravailZOK_VieQuotidienneVieQuotidienne";
}

// The captions can stay fixed because the feature is part of this group's state, so no wording is
// needed for the case without it. Values are matched by position: one inserted or dropped shifts
// the meaning of those after it. The list stops at "ActiverGroupeDeTravail", whereas "QUOTI" goes
// on to name a state handler.
const TDeclarationGroupe GroupeDeTravailAbsence{
    "TGroupeDeTravailAbsence",
    "WinMenusAbsences",
    "WinMenusAbsencesCourt",
    8,
    {0x00FFF2FA, 0x00F9D8EC, 0x00E5B8D4, 0x00E5A1CB, 0x00CC70A9, 0x00A64280, 0x0080265D},
    &quotidienne::EtatGroupeAbsences,
    quotidienne::LignesAbs,
    "ActiverGroupeDeTravail"};

// The captions are those of the feature "GestionAbsences" on; the state handler sets them.
const TDeclarationGroupe GroupeDeTravailVieQuotidienne{
    "TGroupeDeTravailVieQuotidienne",
    "GroupeDeTravailZOK_VieQuotidienneVieQuotidienne",
    "GroupeDeTravailZOK_VieQuotidienneVieQuotidienneCourt",
    9,
    {0x00FFF2FA, 0x00F9D8EC, 0x00E5B8D4, 0x00E5A1CB, 0x00CC70A9, 0x00A64280, 0x0080265D},
    &quotidienne::EtatGroupeVieQuotidienne,
    quotidienne::LignesQuoti,
    "ActiverGroupeDeTravail",
    nullptr,
    "EtatGroupeVieQuotidienne"};

}  // namespace brevanor
