#include "app/composition/Composition.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

#include "admin/grid/CommandesCommunesProgramme.h"
#include "admin/windows/ConnexionProgramme.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "app/windows/ModulesDuProgrammeGraphique.h"
#include "app/application/menus/CommandesDeveloppeur.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/application/ArchivageConversion.h"
#include "app/composition/AbsencesMoteurProgramme.h"
#include "app/composition/CommandesPermanencesProgramme.h"
#include "app/composition/PublicationConseilsProgramme.h"
#include "app/composition/ServicesConversionProgramme.h"
#include "app/composition/ServicesGroupesCoursProgramme.h"
#include "app/composition/SourcesConseilsProgramme.h"
#include "app/composition/SourcesRencontresProgramme.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "daily/replacement/ApplicateurSubstitution.h"
#include "daily/replacement/EvaluationRemplacement.h"
#include "daily/studyhall/CalculPermanences.h"
#include "daily/windows/GrilleAbsencesFenetre.h"
#include "daily/windows/ListeProfesseursAbsentsFiche.h"
#include "daily/windows/ParametresRemplacementFenetre.h"
#include "daily/windows/PermanenceJournaliereFiche.h"
#include "daily/windows/ClasseLibreFiche.h"
#include "daily/windows/StatutRemplacantCommandes.h"
#include "engine/placement/CoursAActualiserMoteur.h"
#include "engine/placement/IndisponibilitesRepartitionMoteur.h"
#include "exchange/ModulesExchange.h"
#include "exchange/administration/Sax.h"
#include "exchange/windows/AffichagesGEP.h"
#include "exchange/windows/CommandesImportationColonnes.h"
#include "forecast/distribution/CommandesRepartiteur.h"
#include "forecast/distribution/FicheRepartitionParProfesseur.h"
#include "forecast/distribution/ReconstructionServicesProgramme.h"
#include "forecast/windows/CommandesPrevisionMEF.h"
#include "forecast/windows/FicheListeMEF.h"
#include "forecast/windows/models/RecuperationPreparation.h"
#include "forecast/servicedisplays/FicheAlignementClasse.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "kernel/Traduire.h"
#include "meetings/councils/CascadesSessionConseil.h"
#include "meetings/ui/councils/CommandesConseils.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "meetings/ui/councils/AffPlanningConseil.h"
#include "meetings/ui/councils/FicheListeParticipantsConseil.h"
#include "meetings/ui/councils/FicheAffichageBilanSession.h"
#include "meetings/ui/councils/FicheAffichageCoursGenantSession.h"
#include "meetings/ui/meetings/CommandesRencontres.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "model/conversion/ServicesConversionBase.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/timetables/EmailEmploiSmtp.h"
#include "ui/coursedialogs/ActionsCellulesCoursProgramme.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/PartiesEnCommunGestionEleve.h"
#include "ui/displays/AffichagesDomaineProgramme.h"
#include "ui/displays/CommandesDonneesProgramme.h"
#include "ui/displays/CommandesFenetresAffichageProgramme.h"
#include "ui/displays/DepotGrilleZoomProgramme.h"
#include "ui/displays/FichesCoursProgramme.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/displays/ServicesRepartitionProgramme.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/PatienceSkin.h"
#include "ui/engine/CommandesMoteur.h"
#include "ui/grid/CommandesExtractionsMenus.h"
#include "ui/grid/ContexteGrilles.h"
#include "daily/windows/EmploiDuTempsSemaineGrilles.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/BilanZOKFiche.h"
#include "daily/windows/CoursNonAssuresFiche.h"
#include "daily/windows/ListeAbsencesFiche.h"
#include "daily/windows/RecapitulatifRemplacementFiche.h"
#include "ui/grid/ExtractionCoursProgramme.h"
#include "ui/lists/FicheHeuresAHE.h"
#include "ui/parameters/CommandesTransformationCours.h"
#include "ui/parameters/FicheConfigurerPlanning.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/FonctionnalitesProgramme.h"
#include "ui/parameters/ServicesGroupesDonneesProgramme.h"
#include "ui/resources/DialoguesGestionEleve.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/courses/EditionCellulesCours.h"
#include "ui/sheets/ModuleFichesListes.h"
#include "ui/sheets/members/AffichageStatistiquesListes.h"
#include "ui/displays/BasesProgramme.h"

namespace brevanor {

namespace {

// The exchanges' modules, in both programs: the dBase files, the administration imports' SAX
// readers.
void ajouterEchanges(std::vector<std::span<const TModule>>& modules) {
  modules.push_back(ModulesExchange());
  modules.push_back(ModulesImportsAdministration());
  // The class councils' orders and session cascades, which both programs carry out.
  modules.push_back(ModulesConseilsRencontres());
}

// The menus' slot installers of the layers above the shell, added once the modules run: the
// grids' extractions, the course dialogs, the parameters window's course transformation, the
// displays' data commands of the Edit menu and their windows' commands; the forecast commands
// of the distribution window.
constexpr TInstallateurSlotsMenus installateursSlotsMenus[] = {
    &InstallerCommandesExtractionsGrilles, &InstallerCommandesDialoguesCours, &InstallerCommandesTransformationCours,
    &InstallerCommandesDonnees, &InstallerCommandesFenetresAffichage,
    &InstallerCommandesRepartiteur, &InstallerCommandesPrevisionMEF,
    // The council session commands.
    &InstallerCommandesConseils,
    // The meeting session commands.
    &InstallerCommandesRencontres,
    // The replacement status dialog of the absences' slot.
    &InstallerCommandesStatutRemplacant};

// The keepers of the application's common slots: the developers' menu, by the shell; the
// feature settings and their option editor, by the parameters windows.
constexpr TGardienSlotsCommuns gardiensSlotsCommuns[] = {&GarderCommandesDeveloppeur, &GarderFonctionnalitesProgramme};

// The hooks one subsystem of the windows gives another: the student management's
// reorganisation of the parts sharing students, by the course dialogs; the drop of a list's
// rows onto the zoomed timetable's grids, by the displays; the course lists' cell changes, by
// the course dialogs.
void installerCrochets() {
  InscrireReorganisationPartiesGestionEleve(&ReorganiserPartiesPourGestionEleve);
  InscrireDepotGrilleZoom(&DeposerSelectionSurGrilleZoom);
  InscrireActionsCellulesCours(ActionsCellulesCoursProgramme());
  // What the course sheet asks of the work groups and of the zoomed grid, by the displays.
  InscrireFenetresFicheCours(FenetresFicheCoursProgramme());
}
void retirerCrochets() {
  InscrireFenetresFicheCours({});
  InscrireActionsCellulesCours(nullptr);
  InscrireDepotGrilleZoom(nullptr);
  InscrireReorganisationPartiesGestionEleve(nullptr);
}

// The archive folder of every base, which the conversion of an older base corrects.
void installerDossiersArchivage() { InstallerFabriqueArchivageConversion(&CreerArchivageConversionProgramme); }

}  // namespace

std::vector<std::span<const TModule>> ModulesProgrammeSansFenetre() {
  const auto donnees = ModulesDuProgramme();
  std::vector<std::span<const TModule>> modules(donnees.begin(), donnees.end());
  ajouterEchanges(modules);
  return modules;
}

std::vector<std::span<const TModule>> ModulesProgrammeAvecFenetres() {
  const auto donneesEtKit = ModulesDuProgrammeGraphique();
  std::vector<std::span<const TModule>> modules(donneesEtKit.begin(), donneesEtKit.end());
  // The user-interface layer above the shell: the engine's windows, the resource displays,
  // the course dialogs, the displays, the parameters windows, the list forms; the print windows.
  for (const std::span<const TModule> m :
       {ModulesMoteurUI(), ModulesRessourcesUI(), ModulesDialoguesCoursUI(), ModulesAffichagesUI(),
        ModulesParametresUI(), ModulesFichesListesUI(), ModulesImpressionUI()})
    modules.push_back(m);
  // The exchanges and their windows: the GEP work group's displays, the column imports.
  ajouterEchanges(modules);
  modules.push_back(ModulesAffichagesGEPUI());
  modules.push_back(ModulesExchangeUI());
  // The users' windows and the File menu's common commands.
  modules.push_back(ModulesAdminUI());
  modules.push_back(ModulesCommandesCommunesUI());
  return modules;
}

void DemarrerProgrammeSansFenetre() {
  TModules::Demarrer(ModulesProgrammeSansFenetre());
  installerDossiersArchivage();
}

void DemarrerProgrammeAvecFenetres() {
  TModules::Demarrer(ModulesProgrammeAvecFenetres());
  installerDossiersArchivage();
  for (const TInstallateurSlotsMenus installateur : installateursSlotsMenus) AjouterInstallateurSlotsMenus(installateur);
  // The study-hall minimiser's command, around the absences' slot.
  AjouterInstallateurSlotsMenus(&InstallerCommandesPermanences);
  for (const TGardienSlotsCommuns gardien : gardiensSlotsCommuns) AjouterGardienSlotsCommuns(gardien);
  installerCrochets();
  InstallerFichesPrevision();
  // The preparation's alignment list (displays "SERV" and "PROF") and prints, on the program's main base.
  EnregistrerFicheAlignementClasse(BasePrincipaleProgramme);
  InstallerFichesRepartition();
  // Entering a work group's distribution tab rebuilds the services from the courses.
  InstallerRecalculRepartition([](TApplicationClientServeur& a) { (void)ReconstruireServicesEnEntrant(a); });
  // The council windows: the sessions and councils list of the councils work group.
  InstallerFichesConseils();
  // The council planning display of the councils work group.
  InstallerFichePlanningConseils();
  // The council participant lists of its participant tabs, and the staff sheets' services.
  InstallerFichesParticipantsConseil();
  // The hindering courses and the course hours lost to the current session; the lost hours
  // also for the print of the courses not held.
  InstallerFicheCoursGenantSession();
  InstallerFicheBilanSession();
  // The meeting windows: the meeting sessions list of the meetings work group.
  InstallerFichesRencontres();
  // The absence grid of the daily-life work group, over the main base.
  InstallerFicheGrilleAbsences();
  InstallerListeProfesseursAbsents();
  InstallerFicheRemplacement();
  InstallerFichePermanenceJournaliere();
  InstallerFicheAffClasseLibre();
  // The course searches of the Extract menu, answered over the grid-module context's base.
  if (TContexteGrilles* grilles = ContexteGrilles()) InstallerExtractionCoursGrilles(*grilles);
  // The grids' questions to the week-by-week layer, answered by the daily management.
  if (TContexteGrilles* grilles = ContexteGrilles()) InstallerAbsencesGrillesParSemaine(*grilles);
  // The week timetable of daily management and the updated course card the grids open.
  EnregistrerFenetresQuotidiennes(ApplicationGrilleSemaineProgramme());
  // The list of absences, the list of courses not held, the replacement summary and the balance
  // of the absences and daily-management work groups, on the current base.
  EnregistrerFicheListeAbsences(BaseCouranteProgramme);
  EnregistrerFicheCoursNonAssures(BaseCouranteProgramme);
  EnregistrerFicheRecapitulatifRemplacement(BaseCouranteProgramme);
  EnregistrerFicheAffBilanZOK(BaseCouranteProgramme);
}

void ArreterProgramme() {
  RetirerFenetresQuotidiennes();
  if (TContexteGrilles* grilles = ContexteGrilles()) RetirerAbsencesGrillesParSemaine(*grilles);
  InstallerFabriqueArchivageConversion(nullptr);
  RetirerRencontresProgramme();
  RetirerConseilsProgramme();
  RetirerPublicationConseilsProgramme();
  RetirerImpressionPlanningConseilsProgramme();
  InstallerEnvoiEmailImpressions(nullptr);
  retirerCrochets();
  RetirerFichesPrevision();
  RetirerFicheAlignementClasse();
  RecuperationClassesEtServicesPrev() = nullptr;
  RetirerFichesRepartition();
  InstallerRecalculRepartition({});
  RetirerFichesConseils();
  RetirerFicheListeAbsences();
  RetirerFicheCoursNonAssures();
  RetirerFicheRecapitulatifRemplacement();
  RetirerFicheAffBilanZOK();
  RetirerFichePlanningConseils();
  RetirerFichesParticipantsConseil();
  RetirerFicheCoursGenantSession();
  RetirerFicheBilanSession();
  RetirerFichesRencontres();
  RetirerFicheGrilleAbsences();
  RetirerListeProfesseursAbsents();
  RetirerFicheRemplacement();
  RetirerFichePermanenceJournaliere();
  RetirerFicheAffClasseLibre();
  for (const TGardienSlotsCommuns gardien : gardiensSlotsCommuns) RetirerGardienSlotsCommuns(gardien);
  RetirerInstallateurSlotsMenus(&InstallerCommandesPermanences);
  for (const TInstallateurSlotsMenus installateur : installateursSlotsMenus) RetirerInstallateurSlotsMenus(installateur);
  ArreterModulesDuProgramme();
}

void DefinirApplicationAvecFenetres() { DefinirClasseApplicationDuProgramme(); }

void ComposerApplicationAvecFenetres(TApplicationVedaderirZOK& application, const std::vector<std::string>& arguments,
                                     std::function<void()> apresOuvertureLigneDeCommande) {
  TServicesShell& shell = application.Shell();
  InstallerEcranPrincipal(shell, arguments);
  // The meetings: the scheduler of each base and the sources of the meeting windows.
  InstallerRencontresProgramme(application);
  // The councils: the council sessions of each base and the sources of the councils calculation.
  InstallerConseilsProgramme(application);
  InstallerPublicationConseilsProgramme();
  // The council planning print dialog of the councils work group's print command.
  InstallerImpressionPlanningConseilsProgramme();
  // The timetable and planning-by-week dialogs mail through the program's sender.
  InstallerEnvoiEmailImpressions(&EnvoiEmailEmploiProgramme());
  // With the main base's engine: the engine's list of changed courses, and the current
  // display as the resource statistics refresh it.
  InstallerCoursAActualiserMoteur(application.Contexte());
  // With the main base's engine: the cancellations its absences make missing after a run.
  InstallerAbsencesMoteurProgramme(application.Contexte());
  // For every base prepared: the week-by-week placements of substitutes, which meet the courses there.
  InstallerSubstitutsParSemaineProgramme(application.Contexte());
  // While a replacement evaluation holds temporary records in a base, the automatic tasks wait.
  InstallerSuspensionTachesEvaluation(application.Contexte(),
                                      [zok = &application](bool suspendre) { zok->SuspendreTachesAutomatiques(suspendre); });
  // With the main base: the teachers' unavailabilities as the services' distribution weighs them.
  InstallerIndisponibilitesRepartitionMoteur(application.Contexte());
  InstallerAffichageStatistiquesListes(application.Contexte());
  // With the main base: the displays that follow its displayed weeks, and what the courses'
  // distribution asks of the program.
  InstallerAffichagesDomaineProgramme(application);
  InstallerServicesRepartitionProgramme(application);
  // For every base read: what its conversion asks of the rooms' extraction and of the displays.
  InstallerServicesConversionProgramme(application);
  // With the main base: what the groups' procedures ask of the program, and the preparation
  // of the timetable the exports to KLUDA run.
  InstallerServicesGroupesCoursProgramme(application);
  // For every base prepared: the study-hall computations the prints read.
  InstallerPermanencesParBase(application.Contexte());
  // The preparation class list's button: the forecast transfer on the current base, asked
  // first, its report shown, every display refreshed once it is done.
  RecuperationClassesEtServicesPrev() =
      [transfert = RecuperationClassesSurBase(
           [zok = &application] { return zok->Contexte().BaseCourante(); },
           {[](const std::string& question) { return AfficherMessage(true, question, "", 1, MDBYes | MDBNo) == mrYes; },
            [](const std::string& texte) { (void)AfficherMessage(false, texte, "", 0, MDBOk); },
            [attente = std::make_shared<TRef<IProgression>>()](bool ouvrir) {
              if (*attente) (*attente)->Masquer();
              *attente = ouvrir ? CreerPatience(nullptr, nullptr, QString::fromStdString(
                                                                      TraduireOuCle("WinAffServicePrevRecuperationEnCours")))
                                : TRef<IProgression>();
              if (*attente) (*attente)->Afficher();
            }})] {
        const bool fait = transfert();
        if (fait) ActualiserAffichages(true, true);
        return fait;
      };
  // For every base prepared: the application of resource substitutions to its courses.
  InstallerApplicateursSubstitutionParBase(application.Contexte());
  // The main menu form, its course sheet the displays' resident one.
  DeclarerFicheMenus(shell, [zok = &application] { return std::make_unique<TFichesCoursEtConseilsProgramme>(*zok); });
  shell.ClasseGroupesParametres = [zok = &application] { return CreerGroupesParametresProgramme(*zok); };
  shell.EditerHeuresAHE = [zok = &application](std::uint8_t genre) {
    TNetBase* base = zok->Contexte().BaseCourante();
    return genre == 0 ? EditerAHEGenreE(base, true, nullptr) : EditerAHEGenreA(base, true, nullptr);
  };
  if (apresOuvertureLigneDeCommande) {
    shell.OuvrirBaseLigneDeCommande = [ouvrir = shell.OuvrirBaseLigneDeCommande,
                                       apres = std::move(apresOuvertureLigneDeCommande)] {
      if (ouvrir) ouvrir();
      apres();
    };
  }
}

}  // namespace brevanor
