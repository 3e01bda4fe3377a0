#include "app/application/GroupeDonnee.h"

#include "app/application/BaseApplication.h"
#include "app/application/GroupesDeTravail.h"
#include "model/courses/LiensPersonnes.h"

namespace brevanor {

namespace {

IServicesGroupesDonnees* servicesDonneesInstalles = nullptr;

bool donneesFonctionnalite(const IContexteAffichages& c, std::string_view cle) { return c.Fonctionnalite(cle); }

}  // namespace

void DefinirServicesGroupesDonnees(IServicesGroupesDonnees* services) { servicesDonneesInstalles = services; }
IServicesGroupesDonnees* ServicesGroupesDonnees() { return servicesDonneesInstalles; }

const TConditionAffichage EtatFicheProf{"EtatFicheProf", [](const IContexteAffichages& c) {
  return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoProf);
}};
const TConditionAffichage EtatFicheEleve{"EtatFicheEleve", [](const IContexteAffichages& c) {
  return AutoriseEnConsultation(c, &DroitsConsultation::AutoriserDonneesPersoEleve);
}};
const TConditionAffichage EtatPoles{"EtatPoles", [](const IContexteAffichages& c) {
  return donneesFonctionnalite(c, "GestionPoleDisciplinaire");
}};
const TConditionAffichage EtatPermanence{"EtatPermanence", [](const IContexteAffichages& c) {
  return donneesFonctionnalite(c, "GestionPermanence");
}};
// The model's readers take the base as they may position its tables; reading them changes
// nothing of the base.
const TConditionAffichage EtatEleves{"EtatEleves", [](const IContexteAffichages& c) {
  return GestionParEleveDeBase(const_cast<TBaseApplication*>(c.Base()));
}};
const TConditionAffichage EtatRepartition{"EtatRepartition", [](const IContexteAffichages& c) {
  const IServicesGroupesDonnees* services = ServicesGroupesDonnees();
  return donneesFonctionnalite(c, "RepartitionService") && !c.EnConsultation() && services &&
         services->AfficherRepartition();
}};

const TOngletDeclare OngletDonneesDefaut{"default"};
const TOngletDeclare OngletDonneesGenre0{"genre 0"};
const TOngletDeclare OngletDonneesGenre1{"genre 1"};
const TOngletDeclare OngletDonneesGenre2{"genre 2"};
const TOngletDeclare OngletDonneesGenre4{"genre 4"};
const TOngletDeclare OngletDonneesEleves{"", &EtatEleves};

namespace {

const TConditionAffichage EtatGroupeDonnees{"EtatGroupeDonnees",
                                            [](const IContexteAffichages& c) { return !c.GestionQuotidienne(); }};

const TOngletDeclare OngletDonneesResponsables{"", &EtatEleves, "WinGroupeDeTravailDonneeResponsableCourt"};
const TOngletDeclare OngletDonneesRepartition{"", &EtatRepartition, "WinGroupeDeTravailDonneesRepartitionCourt",
                                       "ExclusiviteRepartition", "ActiverRepartition"};

// clang-format off
const TLigneAffichage LignesDonnee[] = {
    {"MAT", "FicDonneeMatieres", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeMatiereHintListe", "TFicheAffichageEnListe", nullptr, "G 1; L TFicheListeMatieres; M1; F 2; default", &OngletDonneesDefaut},
    {"MAT", {}, "CONT", "WinArborescenceZOKContraintesMatieres", "AffichageContrainteMatiere", "FicAffDonneeMatiereHintContrainte", "TFicheContraintesMatiere", nullptr, "G 1; L TFicheListeMatieres; M1; F 2"},
    {"MAT", {}, "POIDS", "WinArborescenceZOKPoidsPedagogique", "AffichagePoidsPedagogique", "FicAffDonneeMatiereHintPoidsPedagogique", "TFichePoidsMatieres", nullptr, "G 1; P1"},
    {"MAT", {}, "PLANNING", "WinArborescencePlanningGeneralMatiere", "AffichagePlanning", "FicAffDonneeProfesseurHintPlanningMatiere", "TFicheAffPlanning", nullptr, "G 1; L TFicheListeMatieres; M1; P1"},
    {"PROF", "FicDonneeProfesseurs", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeProfesseurHintListe", "TFicheAffichageEnListe", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 2; P1; C 0; S 0; default", &OngletDonneesGenre0},
    {"PROF", {}, "FICHE", "WinGroupeDeTravilDonneeCoordonnesPersonnelle", "AffichageFiche", "WinGroupeDeTravilDonneeAffichherCoordonnesPersonnelle", "TFicheAffichageIdentiteProfesseur", &EtatFicheProf, "G 2; L TFicheListeProfesseurs; M1; C 0; S 0"},
    {"PROF", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeProfesseurHintGrilleIndispoEtContrainte", "TFormAffGrilleZoK", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; W; C 0; S 0"},
    {"PROF", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeProfesseurHintCours", "TFicheAffCoursRessource", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeProfesseurHintZoom", "TFicheAffGrilleZoom", nullptr, "G 2; L TFicheListeProfesseurs; M1; F 264; P2; C 0; S 0"},
    {"PROF", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeProfesseurHintPlanning", "TFicheAffPlanning", nullptr, "G 2; L TFicheListeProfesseurs; M1; P1; C 0; S 0"},
    {"PROF", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", nullptr, "G 2; L TFicheListeProfesseurs; M1; C 0; S 0"},
    {"PROF", {}, "POLE", "WinArborescenceZOKProfesseurPole", "AffichageCoordinateur", "FicAffDonneeProfesseurHintPoleDisciplinaire", "TFicheAffPlanningPoleDisciplinaire", &EtatPoles, "G 14; L TFicheListePoleDisciplinaire; F 2; P1"},
    {"PROF", {}, "ETATDEBUTCOURS", "WinArborescenceZOKProfesseurEtatDebutCours", "AffichageDebutDesCours", "FicAffDonneeProfesseurHintEtatDebutCours", "TFicheEtatDebutCours", nullptr, ""},
    {"CLA", "FicDonneeClasses", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeClasseHintListe", "TFicheAffichageEnListe", nullptr, "G 3; L TFicheListeClasses; M1; F 2; P1; C 1; S 1; default", &OngletDonneesGenre2},
    {"CLA", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeClasseHintGrilleIndispoContrainte", "TFormAffGrilleZoK", nullptr, "G 3; L TFicheListeClasses; M1; P1; W; C 1; S 1"},
    {"CLA", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeClasseHintCours", "TFicheAffCoursRessource", nullptr, "G 3; L TFicheListeClasses; M1; P1; C 1; S 1"},
    {"CLA", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeClasseHintZoom", "TFicheAffGrilleZoom", nullptr, "G 3; L TFicheListeClasses; M1; F 264; P2; C 1; S 1"},
    {"CLA", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeClasseHintPlanning", "TFicheAffPlanning", nullptr, "G 3; L TFicheListeClasses; M1; P1; C 1; S 1"},
    {"CLA", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", nullptr, "G 3; L TFicheListeClasses; M1; F 8; C 1; S 1"},
    {"CLA", {}, "PARTIE", "WinArborescenceZOKClasseParties", "AffichageParties", "FicAffDonneeClasseHintPartie", "TFicheAffParties", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "CONT", "WinArborescenceZOKClasseContraintesMatieres", "AffichageContrainteMatiere", "FicAffDonneeClasseHintContrainte", "TFicheAffContrainteClasse", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "EQUIPEP", "WinArborescenceZOKClasseEquipePedagogique", "AffichageEquipePedagogique", "FicAffDonneeClasseHintEquipePedagogique", "TFicheAffEquipe", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "GROUPE", "WinArborescenceZOKClasseGroupe", "AffichageGroupe", "FicAffDonneeClasseHintGroupe", "TFicheAffGroupe", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "CLASSESANSCOURS", "WinArborescenceZOKClasseSansCours", "AffichageClasseLibre", "FicAffDonneeClasseHintSansCours", "TFicheAffClasseLibre", &EtatPermanence, "G 3; L TFicheListeClasses; M1"},
    {"CLA", {}, "LIENSENTREPARTIES", "WinArborescenceZOKClasseLienEntreParties", "AffichageLienEntreParties", "FicAffDonneeClasseHintLiens", "TFicheAffLiens", nullptr, "G 3; L TFicheListeClasses; M1; C 1; S 1"},
    {"CLA", {}, "ELEVE", "WinArborescenceClasseEleve", "AffichageEleve", "FicAffDonneeClasseHintEleves", "TFicheAffEleves", &EtatEleves, "G 3; L TFicheListeClasses; M1; W; C 1; S 1"},
    {"ELEVE", "FicOngletDonneeEleves", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeEleveHintListe", "TFicheAffichageEnListe", nullptr, "G 4; L TFicheListeEleves; M1; F 2; C 0; S 0; default", &OngletDonneesEleves},
    {"ELEVE", {}, "FICHE", "WinArborescenceZOKEleveFiche", "AffichageFiche", "FicAffDonneeEleveHintIdentite", "TFicheAffichageInfosEleve", &EtatFicheEleve, "G 4; L TFicheListeEleves; M1; C 0; S 0; Tabs"},
    {"ELEVE", {}, "PARTIE", "WinArborescenceZOKEleveParties", "AffichageParties", "FicAffDonneeEleveHintComposante", "TFicheAffLstParties", nullptr, "G 4; L TFicheListeEleves; M1; C 0; S 0"},
    {"ELEVE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeEleveHintZoom", "TFicheAffGrilleZoom", nullptr, "G 4; L TFicheListeEleves; M1; F 256; P2; C 0; S 0"},
    {"ELEVE", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", nullptr, "G 4; L TFicheListeEleves; M1; C 0; S 0"},
    {"ELEVE", {}, "PERMANENCE", "WinArborescencePermanence", "AffichageClasseLibre", "WinArborescenceHintPermanence", "TFicheAffPermanenceEleve", &EtatPermanence, "G 0"},
    {"RESP", "WinGroupeDeTravailDonneeResponsable", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeEleveHintListe", "TFicheAffElevesDeResponsable", nullptr, "G 17; L TFicheListeResponsables; M1; F 2; C 0; S 0; default", &OngletDonneesResponsables},
    {"RESP", {}, "FICHE", "WinArborescenceZOKEleveFiche", "AffichageFiche", "FicAffDonneeEleveHintIdentite", "TFicheAffichageInfosResponsable", &EtatFicheEleve, "G 17; L TFicheListeResponsables; M1; F 2; C 0; S 0; default"},
    {"GROUPE", "FicDonneeRegroupements", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeGroupeHintListe", "TFicheAffichageEnListe", nullptr, "G 5; L TFicheListeGroupes; M1; F 2; P1; C 1; S 1; default", &OngletDonneesGenre1},
    {"GROUPE", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeGroupeHintGrille", "TFormAffGrilleZoK", nullptr, "G 5; L TFicheListeGroupes; M1; P1; W; C 1; S 1"},
    {"GROUPE", {}, "COURS", "WinArborescenceListeDesCoursRessource", "AffichageListeDesCoursDeRessource", "FicAffDonneeGroupeHintCours", "TFicheAffCoursRessource", nullptr, "G 5; L TFicheListeGroupes; M1; P1; C 1; S 1"},
    {"GROUPE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeGroupeHintZoom", "TFicheAffGrilleZoom", nullptr, "G 5; L TFicheListeGroupes; M1; F 264; P2; C 1; S 1"},
    {"GROUPE", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", nullptr, "G 5; L TFicheListeGroupes; M1; F 8; C 1; S 1"},
    {"GROUPE", {}, "PARTIE", "WinArborescenceZOKGroupeParties", "AffichageParties", "FicAffDonneeGroupeHintComposante", "TFicheAffGroupe", nullptr, "G 5; L TFicheListeGroupes; M1; C 1; S 1"},
    {"GROUPE", {}, "ELEVE", "WinArborescenceZOKGroupeEleves", "AffichageEleve", "FicAffDonneeGroupeHintEleves", "TFicheAffEleves", &EtatEleves, "G 5; L TFicheListeGroupes; M1; W; C 1; S 1"},
    {"SALLE", "FicDonneeSalles", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeSalleHintListe", "TFicheAffichageEnListe", nullptr, "G 6; L TFicheListeSalles; M1; F 2; P1; default", &OngletDonneesGenre4},
    {"SALLE", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeSalleHintGrille", "TFormAffGrilleZoK", nullptr, "G 6; L TFicheListeSalles; M1; P1; W"},
    {"SALLE", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeSalleHintZoom", "TFicheAffGrilleZoom", nullptr, "G 6; L TFicheListeSalles; M1; F 264; P2"},
    {"SALLE", {}, "PLANNING", "WinArborescencePlanning", "AffichagePlanning", "FicAffDonneeSalleHintPlanning", "TFicheAffPlanning", nullptr, "G 6; L TFicheListeSalles; M1; P1"},
    {"SALLE", {}, "ZOKACTUALISE", "WinArborescenceZOKActualise", "AffichageZOKActualise", "WinArborescenceHintZOKActualise", "TFicheGrilleZokSemaine", nullptr, "G 6; L TFicheListeSalles; M1"},
    {"SALLE", {}, "LIBRE", "WinArborescenceZOKSalleLibre", "AffichageRechercheSalle", "FicAffDonneeSalleHintRechercheSalle", "TFicheAffRechercheSalleLibre", nullptr, "G 6; L TFicheListeSalles; M1; P1"},
    {"SALLE", {}, "GROUPE", "WinArborescenceZOKSalleGroupeDeSalles", "AffichageGroupe", "FicAffDonneeSalleHintGroupeDeSalles", "TFicheAffSalleGestionGroupe", nullptr, "G 6; L TFicheListeSalles; M1; P1; W"},
    {"COURS", "FicDonneeCours", "LISTE", "WinArborescenceListe", "AffichageListe", "FicAffDonneeCoursHintListe", "TFicheAffichageEnListe", nullptr, "G 7; L TFicheListeCours; M3; F 130; P1; default", nullptr},
    {"COURS", {}, "INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource", "FicAffDonneeCoursHintGrille", "TFormAffGrilleZoK", nullptr, "G 7; L TFicheListeCours; M3; W"},
    {"COURS", {}, "ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps", "FicAffDonneeCoursHintZoom", "TFicheAffGrilleZoom", nullptr, "G 7; L TFicheListeCours; M3; P2"},
    {"COURS", {}, "PLANNING", "WinArborescencePlanningGeneral", "AffichagePlanning", "FicAffDonneeCoursHintPlanningGeneral", "TFicheAffPlanning", nullptr, "G 7; P1"},
    {"COURS", {}, "LIBRE", "WinArborescenceZOKCoursSalleLibre", "AffichageRechercheSalle", "FicAffDonneeCoursHintRechercheCours", "TFicheAffRechercheSalleLibre", nullptr, "G 7; L TFicheListeCours; M3; P1"},
    {"REPAR", "FicOngletDonneeRepartition", "PROF", "WinArborescenceZOKRepartitionProfesseur", "AffichageSaisie", "FicAffDonneeRepartitionHintProfAAffecter", "TFicheRepartitionParProfesseur", nullptr, "G 2; default", &OngletDonneesRepartition},
    {"REPAR", {}, "DISCIPLINE", "WinArborescenceZOKRepartitionDiscipline", "AffichageStatistiques", "FicAffDonneeRepartitionHintConsommation", "TFicheRepartitionParDiscipline", nullptr, ""},
    {"REPAR", {}, "LIBRE", "WinArborescenceZOKRepartitionEquipePeda", "AffichageEquipePedagogique", "FicAffDonneeRepartitionHintEquipePedagogique", "TFicheRepartitionEquipePedagogique", nullptr, "G 3; L TFicheListeRepartitionClasses; M1; F 2"},
};
// clang-format on

}  // namespace

const TDeclarationGroupe GroupeDeTravailDonnee{
    "TGroupeDeTravailDonnee", "WinMenusDonnees", "WinMenusDonneesCourt", 4,
    {0x00F2F9FF, 0x00CCE7FF, 0x008CC6FF, 0x0066B2FF, 0x003D97F2, 0x001369BF, 0x00004C99},
    &EtatGroupeDonnees, LignesDonnee};

}  // namespace brevanor
