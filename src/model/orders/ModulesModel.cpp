/*
 * Lists the model's modules in one constant table and hands it out as a read-only view. An entry
 * holds a name, the function that starts the module and the function that ends it, where nil
 * stands for nothing to run. Nothing is started here: the table holds addresses, and the calls are
 * left to whoever walks it. The sequence of the entries matters, because some kinds must be set up
 * before others that they refer to or that refer to them. A new module therefore needs its header
 * above and a carefully chosen place in the list.
 */
#include "model/orders/ModulesModel.h"

#include <array>

#include "model/absences/Absences.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/administration/AlternancesGEP.h"
#include "model/administration/ConstantesGEP.h"
#include "model/administration/Civilites.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/LettresType.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/Modalites.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/Regimes.h"
#include "model/administration/RelationsCoursServicesGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/administration/ResponsablesElevesGEP.h"
#include "model/administration/ResponsablesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/administration/Villes.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/EtablissementsVS.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/establishment/HorairesSession.h"
#include "model/establishment/LibellesCours.h"
#include "model/establishment/LieuxPrecisions.h"
#include "model/establishment/Logo.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/establishment/RelationsGroupeDivisionGEP.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/establishment/RelationsProfessionSituation.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/GenresPrevision.h"
#include "model/forecast/repartition/GenresRepartition.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/PolesDisciplinaires.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsRelationsMatiereMEF.h"
#include "model/forecast/RelationsServiceClassePrevMatiereMef.h"
#include "model/forecast/RelationsServicesClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsProfMatiere.h"
#include "model/forecast/RelationsProfNiveau.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/meetings/SessionsRencontre.h"
#include "model/councils/AutresParticipantsConseil.h"
#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/DeleguesAnciens.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/PeriodesSessionConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/establishment/SMSEnvoyes.h"
#include "model/establishment/SMSTypes.h"
#include "model/establishment/Statuts.h"
#include "model/establishment/StructuresPRV.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/PaysLogiciel.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/Utilisateurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/RelationSalles.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/people/Responsables.h"
#include "model/people/Salles.h"
#include "model/people/SallesGEP.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/Contrats.h"
#include "model/reference/Disciplines.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/ElevesGEP.h"
#include "model/reference/Etablissements.h"
#include "model/reference/EtiquetteCours.h"
#include "model/reference/Familles.h"
#include "model/reference/Grades.h"
#include "model/reference/Matieres.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/reference/RelationCoursEtiquette.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/settings/ReglagesBase.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "model/timetable/Disponibilite.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdreCalendrierCours.h"
#include "model/timetable/OrdresAttributsCours.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/OrdresCreationCours.h"
#include "model/timetable/OrdresDomainesCours.h"
#include "model/timetable/OrdresDuplicationCours.h"
#include "model/timetable/OrdresFractionnerCours.h"
#include "model/timetable/OrdresPlacement.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/OrdresSuppressionCours.h"
#include "model/timetable/RelationCours.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/relations/OrdresRelationCoursRessource.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "model/timetable/weeks/OrdresSubstitut.h"
#include "model/reference/year/ReglesAnneeScolaire.h"

namespace brevanor {

namespace {
// The array takes its length from the list, so adding or removing an entry needs no count to be
// updated, and being constexpr it is complete before any start function can run. Most entries have
// no end function; four, among them HeuresPlaces and ReglagesBase, have one. WinPreci and
// WinMultiBases have neither and just hold their name and place, so a caller must test both
// pointers before using them. The compiler does not tie a name to its function:
// "WinServicePrevisionnel" goes with InitialiserGenresPrevision, so a swapped pair would still
// build. Sort by dependency, not by alphabet.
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
    {"WinRelationCoursSubstitut", &InitialiserRelationCoursSubstitut, nullptr},
    {"OrdresZOK_RelationCoursSubstitut", &InitialiserOrdresRelationCoursSubstitut, nullptr},
    {"WinAnnulationCours", &InitialiserAnnulationsCours, nullptr},
    {"OrdresZOK_AnnulationCours", &InitialiserOrdresAnnulationCours, nullptr},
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
    {"OrdresFractionnerCours", &InitialiserOrdresFractionnerCours, nullptr},
    {"WinGroupeGEP", &InitialiserGroupesGEP, nullptr},
    {"WinPartition", &InitialiserPartitions, nullptr},
    {"WinNiveau", &InitialiserNiveaux, nullptr},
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
    {"WinUtilisateur", &InitialiserUtilisateurs, nullptr},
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
    {"WinParentDEleveConseil", &InitialiserParentsDEleveConseil, nullptr},
    {"WinRelationProfessionSituation", &InitialiserRelationsProfessionSituation, nullptr},
    {"WinRelationServicesClassePrev", &InitialiserRelationsServicesClassePrev, nullptr},
    {"WinSessionRencontre", &InitialiserSessionsRencontre, nullptr},
    {"WinRencontre", &InitialiserRencontres, nullptr},
    {"WinRelationsRencontre", &InitialiserRelationsRencontre, nullptr},
    {"WinRelationSessionRencontreProfSalle", &InitialiserSallesProfesseursSession, nullptr},
    {"WinDisponibiliteRencontre", &InitialiserDisponibilitesRencontre, nullptr},
    {"WinAutreParticipantConseil", &InitialiserAutresParticipantsConseil, nullptr},
    {"WinPeriodeSessionConseil", &InitialiserPeriodesSessionConseil, nullptr},
    {"WinSessionConseil", &InitialiserSessionsConseil, nullptr},
    {"WinConseilDeClasse", &InitialiserConseilsDeClasse, nullptr},
    {"WinCoursGenantSession", &InitialiserCoursGenantsSession, nullptr},
    {"OrdresZOK_CoursConseilDeClasse", &InitialiserCoursConseil, nullptr},
    {"WinPresidentConseil", &InitialiserPresidentsConseil, nullptr},
    {"WinEleveConseil", &InitialiserElevesConseil, nullptr},
    {"WinConvocationConseil", &InitialiserConvocationsConseil, nullptr},
    {"WinIndisponibiliteConseil", &InitialiserIndisponibilitesConseil, nullptr},
    {"WinIndisponibiliteParticipantConseil", &InitialiserIndisponibilitesParticipantConseil, nullptr},
    {"WinRelationServiceClassePrevMatiereMef", &InitialiserRelationsServiceClassePrevMatiereMef, nullptr},
    {"WinRelationClassePrevMef", &InitialiserRelationsClassePrevMef, nullptr},
    {"CustomOrdresZOK_ClassePrev", &InitialiserClassesPrev, nullptr},
    {"CustomOrdresZOK_ServiceClassePrev", &InitialiserServicesClassePrev, nullptr},
    {"WinServicePrevisionnel", &InitialiserGenresPrevision, nullptr},
    {"WinServiceRepartition", &InitialiserGenresRepartition, nullptr},
    {"WinRelationMatiereMEF", &InitialiserRelationsMatiereMEF, nullptr},
    {"WinRelationRelationsMatiereMEF", &InitialiserRelationsRelationsMatiereMEF, nullptr},
    {"WinRelationStructureMatiereMEF", &InitialiserRelationsStructureMatiereMEF, nullptr},
    {"WinRelationDisciplineStructurePRV", &InitialiserRelationsDisciplineStructurePRV, nullptr},
    {"WinRelationProfMatiere", &InitialiserRelationsProfMatiere, nullptr},
    {"WinRelationProfNiveau", &InitialiserRelationsProfNiveau, nullptr},
    {"WinPoleDisciplinaire", &InitialiserPolesDisciplinaires, nullptr},
    {"WinRelationProfPoleDisciplinaire", &InitialiserRelationsProfPoleDisciplinaire, nullptr},
    {"WinMotifAbsence", &InitialiserMotifsAbsence, nullptr},
    {"WinAbsence", &InitialiserAbsences, nullptr},
    {"WinRelationRemplacantMatiere", &InitialiserRelationsRemplacantMatiere, nullptr},
    {"ParametreLogo", &InitialiserLogo, nullptr},
    {"HeuresPlaces", &InitialiserHeuresPlaces, &FinaliserHeuresPlaces},
    {"WinTrajetSite", &InitialiserTrajetsSites, nullptr},
    {"WinGenreEtablissement", &InitialiserGenresEtablissement, nullptr},
    {"WinMEFStat4GEP", &InitialiserMEFStat4GEP, nullptr},
    {"WinRelationGroupeDivisionGEP", &InitialiserRelationsGroupeDivisionGEP, nullptr},
    {"ReglagesBase", &InitialiserReglagesBase, &FinaliserReglagesBase},
    {"MotsDePasseConsultation", &InitialiserMotsDePasseConsultation, &FinaliserMotsDePasseConsultation},
    {"WinParametreEtablissementAnneeScolaire", &InitialiserReglesAnneeScolaire, &FinaliserReglesAnneeScolaire},
    {"WinConstanteGEP", &InitialiserConstantesGEP, nullptr},
});
}  // namespace

// The view points straight at the constant array, which lives as long as the program, so a caller
// may keep it without copying. Its length comes from the array, and its elements are const, so the
// order and the entries cannot be changed through it.
std::span<const TModule> ModulesModel() { return modules; }

}  // namespace brevanor
