#include "model/ModulesModel.h"

#include <array>

#include "model/AccesEmploiDuTemps.h"
#include "model/Alternances.h"
#include "model/AlternancesGEP.h"
#include "model/Cours.h"
#include "model/OrdreEmploiDuTemps.h"
#include "model/OrdresCoursSurModele.h"
#include "model/OrdresDB.h"
#include "model/ResultatParCode.h"
#include "model/RelationCours.h"
#include "model/SaisiePrecision.h"
#include "model/RelationCoursRessource.h"
#include "model/OrdresRelationCoursRessource.h"
#include "model/OrdresSubstitut.h"
#include "model/RelationGroupeComposante.h"
#include "model/Disponibilite.h"
#include "model/RelationSalles.h"
#include "model/Salles.h"
#include "model/ListesLibellees.h"
#include "model/Pays.h"
#include "model/Regimes.h"
#include "model/Villes.h"
#include "model/LieuxPrecisions.h"
#include "model/HachagesMotsDePasse.h"
#include "model/Responsables.h"
#include "model/ResponsablesEleve.h"
#include "model/ResponsablesElevesGEP.h"
#include "model/ResponsablesGEP.h"
#include "model/RelationsElevesGEP.h"
#include "model/RelationsMatiereEleve.h"
#include "model/RelationsRessourceEleve.h"
#include "model/StructuresPRV.h"
#include "model/InfosProfesseurs.h"
#include "model/SallesGEP.h"
#include "model/PrioriteGroupeDeSalles.h"
#include "model/RelationPartiesDeClasse.h"
#include "model/OrdresLiensParties.h"
#include "model/Familles.h"
#include "model/EmploiDuTemps.h"
#include "model/OrdreCalendrierCours.h"
#include "model/EtiquetteCours.h"
#include "model/RelationCoursEtiquette.h"
#include "model/Publications.h"
#include "model/Sites.h"
#include "model/Calendriers.h"
#include "model/Classes.h"
#include "model/OrdresParametres.h"
#include "model/OrdreVerrouCompactage.h"
#include "model/OrdresDomainesCours.h"
#include "model/OrdresCreationCours.h"
#include "model/JoursFeries.h"
#include "model/Matieres.h"
#include "model/Periodes.h"
#include "model/RelationsAlternances.h"
#include "model/OutilDuree.h"
#include "model/Eleves.h"
#include "model/Ponderations.h"
#include "model/Grades.h"
#include "model/Civilites.h"
#include "model/LettresType.h"
#include "model/Disciplines.h"
#include "model/OrdresPlacement.h"
#include "model/OrdresAttributsCours.h"
#include "model/OrdresSuppressionCours.h"
#include "model/OrdresFractionnerCours.h"
#include "model/OrdresDuplicationCours.h"
#include "model/OrdresRessourcesCours.h"
#include "model/GroupesGEP.h"
#include "model/Partitions.h"
#include "model/Mef.h"
#include "model/Professeurs.h"
#include "model/GenresEtablissement.h"
#include "model/HorairesSession.h"
#include "model/LibellesCours.h"
#include "model/Logo.h"
#include "model/MEFStat4GEP.h"
#include "model/RelationsGroupeDivisionGEP.h"
#include "model/RelationsProfessionSituation.h"
#include "model/TrajetsSites.h"
#include "model/SMSEnvoyes.h"
#include "model/SMSTypes.h"
#include "model/Statuts.h"
#include "model/EtablissementsVS.h"
#include "model/PartiesDeClasse.h"
#include "model/Groupes.h"
#include "model/Contrats.h"
#include "model/Etablissements.h"
#include "model/DivisionsGEP.h"
#include "model/ElevesGEP.h"
#include "model/MatieresGEP.h"
#include "model/ModalitesGEP.h"
#include "model/Modalites.h"
#include "model/ProfesseursGEP.h"
#include "model/HeuresAHE.h"
#include "model/RelationsProfesseursGEP.h"
#include "model/ServicesGEP.h"
#include "model/RelationsCoursServicesGEP.h"
#include "model/RelationsMatieresGEP.h"

namespace brevanor {

namespace {
constexpr auto modules = std::to_array<TModule>({
    {"ResultatParCode", &InitialiserResultatParCode, nullptr},
    {"OrdresDB", &InitialiserOrdresDB, nullptr},
    {"OrdreEmploiDuTemps", &InitialiserOrdreEmploiDuTemps, nullptr},
    // Before the precision entries that refer to it, so that the kinds it refers to that
    // start later are read before it.
    {"RelationCoursRessource", &InitialiserRelationCoursRessource, nullptr},
    {"WinSaisiePrecision", &InitialiserSaisiePrecision, nullptr},
    {"AccesEmploiDuTemps", &InitialiserAccesEmploiDuTemps, nullptr},
    {"Cours", &InitialiserCours, nullptr},
    {"RelationCours", &InitialiserRelationCours, nullptr},
    {"OrdresCoursSurModele", &InitialiserOrdresCoursSurModele, nullptr},
    {"OrdresRelationCoursRessource", &InitialiserOrdresRelationCoursRessource, nullptr},
    {"OrdresSubstitut", &InitialiserOrdresSubstitut, nullptr},
    {"RelationGroupeComposante", &InitialiserRelationGroupeComposante, nullptr},
    {"Disponibilite", &InitialiserModuleDisponibilite, nullptr},
    {"RelationSalles", &InitialiserRelationSalles, nullptr},
    {"PrioriteGroupeDeSalles", &InitialiserPrioriteGroupeDeSalles, nullptr},
    // The items of a resource's courses: its working set lives in each base's context.
    {"WinPreci", nullptr, nullptr},
    {"RelationPartiesDeClasse", &InitialiserRelationPartiesDeClasse, nullptr},
    {"OrdresLiensParties", &InitialiserOrdresLiensParties, nullptr},
    {"Familles", &InitialiserFamilles, nullptr},
    {"Publications", &InitialiserPublications, nullptr},
    {"OrdresParametres", &InitialiserOrdresParametres, nullptr},
    {"OrdreVerrouCompactage", &InitialiserOrdreVerrouCompactage, nullptr},
    {"WinEtiquetteCours", &InitialiserEtiquetteCours, nullptr},
    {"WinRelationCoursEtiquette", &InitialiserRelationCoursEtiquette, nullptr},
    {"JourFerie", &InitialiserModuleJoursFeries, nullptr},
    {"RelationAlternancePeriodeCalendrier", &InitialiserModuleRelationsAlternances, nullptr},
    {"WinCalendrier", &InitialiserCalendriers, nullptr},
    {"WinPeriode", &InitialiserModulePeriodes, nullptr},
    {"WinAlternance", &InitialiserModuleAlternances, nullptr},
    {"WinDuree", &InitialiserOutilDuree, nullptr},
    // The stack of current bases is the application context's.
    {"WinMultiBases", nullptr, nullptr},
    {"OrdresZOK_EmploiDuTemps_Placement", &InitialiserOrdresPlacement, nullptr},
    {"EmploiDuTemps", &InitialiserEmploiDuTemps, nullptr},
    {"OrdreCalendrierCours", &InitialiserOrdreCalendrierCours, nullptr},
    {"WinPonderation", &InitialiserPonderations, nullptr},
    {"WinGrade", &InitialiserGrades, nullptr},
    {"WinDiscipline", &InitialiserModuleDisciplines, nullptr},
    // Before the sites they refer to, so that the sites are placed before them.
    {"WinSalle", &InitialiserSalles, nullptr},
    {"WinSalleGEP", &InitialiserSallesGEP, nullptr},
    {"WinSite", &InitialiserModuleSites, nullptr},
    {"WinListesLibellees", &InitialiserListesLibellees, nullptr},
    {"WinRegime", &InitialiserRegimes, nullptr},
    {"WinPays", &InitialiserPays, nullptr},
    {"WinVille", &InitialiserVilles, nullptr},
    {"WinLieu", &InitialiserLieuxPrecisions, nullptr},
    {"WinMatiere", &InitialiserMatieres, nullptr},
    {"OrdresCreationCours", &InitialiserOrdresCreationCours, nullptr},
    {"OrdresZOK_EmploiDuTemps_Attributs", &InitialiserOrdresAttributsCours, nullptr},
    {"OrdresSuppressionCours", &InitialiserOrdresSuppressionCours, nullptr},
    {"OrdresDuplicationCours", &InitialiserOrdresDuplicationCours, nullptr},
    {"OrdresRessourcesCours", &InitialiserOrdresRessourcesCours, nullptr},
    {"WinClasse", &InitialiserClasses, nullptr},
    {"OrdresDomainesCours", &InitialiserOrdresDomainesCours, nullptr},
    {"OrdresZOK_EmploiDuTemps_Attributs", &InitialiserOrdresAttributsCours, nullptr},
    {"OrdresSuppressionCours", &InitialiserOrdresSuppressionCours, nullptr},
    {"OrdresRessourcesCours", &InitialiserOrdresRessourcesCours, nullptr},
    {"OrdresFractionnerCours", &InitialiserOrdresFractionnerCours, nullptr},
    {"OrdresDuplicationCours", &InitialiserOrdresDuplicationCours, nullptr},
    {"OrdresDomainesCours", &InitialiserOrdresDomainesCours, nullptr},
    {"WinGroupeGEP", &InitialiserGroupesGEP, nullptr},
    {"WinPartition", &InitialiserPartitions, nullptr},
    {"WinMEF", &InitialiserModuleMEF, nullptr},
    {"WinStatut", &InitialiserStatuts, nullptr},
    {"WinEtablissementVS", &InitialiserEtablissementsVS, nullptr},
    {"WinProfesseur", &InitialiserProfesseurs, nullptr},
    {"WinPartieDeClasse", &InitialiserPartiesDeClasse, nullptr},
    {"WinGroupe", &InitialiserGroupes, nullptr},
    {"WinEleve", &InitialiserModuleEleves, nullptr},
    {"WinContrat", &InitialiserContrats, nullptr},
    {"WinEtablissement", &InitialiserEtablissements, nullptr},
    {"WinDivisionGEP", &InitialiserDivisionsGEP, nullptr},
    {"WinEleveGEP", &InitialiserElevesGEP, nullptr},
    {"MotsDePasse", &InitialiserMotsDePasse, nullptr},
    {"WinResponsable", &InitialiserResponsables, nullptr},
    {"WinResponsablesEleve", &InitialiserResponsablesEleve, nullptr},
    {"WinRelationRessourceEleve", &InitialiserRelationsRessourceEleve, nullptr},
    {"WinRelationMatiereEleve", &InitialiserRelationsMatiereEleve, nullptr},
    {"WinStructurePRV", &InitialiserStructuresPRV, nullptr},
    {"WinInfosProfesseur", &InitialiserInfosProfesseurs, nullptr},
    {"WinMatiereGEP", &InitialiserMatieresGEP, nullptr},
    {"WinRelationMatiereGEP", &InitialiserRelationsMatieresGEP, nullptr},
    {"WinModaliteGEP", &InitialiserModalitesGEP, nullptr},
    {"WinModalite", &InitialiserModalites, nullptr},
    {"WinProfesseurGEP", &InitialiserProfesseursGEP, nullptr},
    {"WinRelationProfesseurProfesseurGEP", &InitialiserRelationsProfesseursGEP, nullptr},
    {"WinAHE", &InitialiserHeuresAHE, nullptr},
    {"WinAlternanceGEP", &InitialiserAlternancesGEP, nullptr},
    {"WinCivilite", &InitialiserCivilites, nullptr},
    {"WinLettreType", &InitialiserLettresType, nullptr},
    {"WinServiceGEP", &InitialiserServicesGEP, nullptr},
    {"WinRelationCoursServiceGEP", &InitialiserRelationsCoursServicesGEP, nullptr},
    {"WinResponsableGEP", &InitialiserResponsablesGEP, nullptr},
    {"WinResponsablesEleveGEP", &InitialiserResponsablesElevesGEP, nullptr},
    {"WinRelationEleveGEP", &InitialiserRelationsElevesGEP, nullptr},
    {"WinSMSType", &InitialiserSMSTypes, nullptr},
    {"WinSMS", &InitialiserSMSEnvoyes, nullptr},
    {"WinLibelleCours", &InitialiserLibellesCours, nullptr},
    {"WinHoraireSession", &InitialiserHorairesSession, nullptr},
    {"WinRelationProfessionSituation", &InitialiserRelationsProfessionSituation, nullptr},
    {"ParametreLogo", &InitialiserLogo, nullptr},
    {"WinTrajetSite", &InitialiserTrajetsSites, nullptr},
    {"WinGenreEtablissement", &InitialiserGenresEtablissement, nullptr},
    {"WinMEFStat4GEP", &InitialiserMEFStat4GEP, nullptr},
    {"WinRelationGroupeDivisionGEP", &InitialiserRelationsGroupeDivisionGEP, nullptr},
});
}  // namespace

std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
