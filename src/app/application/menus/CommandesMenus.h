#pragma once
// The commands of the Edit, Extract, Locks, Placement, Resolver, Optimiser, Options,
// Assistance, help and developer menus. Their handlers are Qt-free: they read the current
// display and ask their questions through `IContexteCommandes`, and hand the work to named
// operations of the subsystems that own it, one interface per subsystem, each a slot of the
// application that its subsystem fills. Until then every operation shows "Commande non
// disponible dans cette version : %s" with the item's caption and answers false (or none).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/menus/CommandesCommunes.h"
#include "app/application/menus/MenusModele.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBaseZoK;
class TRepertoireParametres;

// Each interface has one block for the Edit menu's operations and one for those of the other
// menus; an operation belongs to the interface of the subsystem that owns its work.

// Data records and their orders (subsystems 5, 6, 9, 19: links of class parts, permutations,
// relations, groups of courses and distributions).
class ICommandesDonnees : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // Mode: the Edit item's own value where its row names one.
  // Families of that kind (1 subjects, 2 teachers, 3 groups, 4 classes, 5 rooms, 6 courses,
  // 7 students) exist in the base.
  virtual bool ExisteFamilles(std::int32_t genre) const { return (void)genre, false; }
  // The father of a child course; any other course itself.
  virtual std::uint32_t CoursPereDe(std::uint32_t cours) const { return cours; }
  // The courses of the resources linked to the resource under that resource kind, following
  // linked classes and class parts as asked (empty: none).
  virtual std::vector<std::uint32_t> CoursDesRessourcesLiees(std::uint32_t ressource, std::uint8_t genre, bool classes,
                                                              bool parties) const {
    return (void)ressource, (void)genre, (void)classes, (void)parties, std::vector<std::uint32_t>{};
  }
  // The subject-weight window shown, not modal (made once and kept).
  virtual bool AfficherPoidsMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  // The daily limits of the selection edited; Mode 1 maximum hours, 2 shortened days, 3 free
  // periods or working half-days (by the item), 4 one half-day a day.
  virtual bool ModifierJoursGarantis(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ReinitialiserContraintesMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  // Genre: the genre of the selection record whose rooms go back to their group.
  virtual bool RetablirGroupeSalles(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RetablirLiensParDefaut(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerElevesDesParties(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerPoidsMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool NommerRegroupement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierNomGroupe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool GenererGroupesMorvane(const TCommandeMenu& c) { return NonDisponible(c); }
  // The permutation of the course's groups checked over the working weeks: 0 possible, 1 to 3
  // the course does not allow it, 4 the period does not, 5 a closing does not; -1 when the
  // check is not available (its message shown).
  virtual std::int32_t VerifierPermutationGroupes(const TCommandeMenu& c, std::uint32_t cours) {
    return (void)cours, NonDisponible(c), -1;
  }
  // The course duplicated and its groups permuted: the new courses.
  virtual bool DupliquerEtPermuterGroupes(const TCommandeMenu& c, std::uint32_t cours, std::vector<std::uint32_t>& nouveaux) {
    return (void)cours, (void)nouveaux, NonDisponible(c);
  }
  // Mode 1 the selected courses, 0 the extracted ones: the courses created and those that could
  // not be distributed.
  virtual bool RepartirParProfesseur(const TCommandeMenu& c, std::vector<std::uint32_t>& crees,
                                     std::vector<std::uint32_t>& nonRepartis) {
    return (void)crees, (void)nonRepartis, NonDisponible(c);
  }
  // Mode 1 the selected courses, 0 the extracted ones.
  virtual bool SupprimerModeRepartition(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours) {
    return (void)cours, NonDisponible(c);
  }
  // The class-subject relations brought in line after the courses changed (before: their copy).
  virtual bool ActualiserRelationsClasseMatiere(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours,
                                                const std::vector<std::uint32_t>& avant) {
    return (void)cours, (void)avant, NonDisponible(c);
  }
  // --- Extract, Locks, calculation and Options menus
};

// The engine's windows (subsystem 10): calculation, multi-calculation, results, resolver,
// optimisation, coherence checker, meeting calculation, features editor.
class ICommandesCalcul : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The complex courses made precise over the current period.
  virtual bool PreciserCoursComplexes(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours) {
    return (void)cours, NonDisponible(c);
  }
  // --- Extract, Locks, calculation and Options menus
  // The calculation windows, made through the application, run and freed (also on failure).
  virtual bool LancerCalcul(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool LancerMulticalcul(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool LancerCalculConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  // The meeting calculator made when it does not exist yet (kept for the next calculations),
  // its window given the skin of index 1 and shown without waiting.
  virtual bool LancerCalculRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  // The results window of a multi-calculation shown modally and freed (also on failure); true
  // when it reported that a timetable was chosen (the report cleared in every case).
  virtual bool ChoisirResultatMulticalcul(const TCommandeMenu& c) { return NonDisponible(c); }
  // The constraint analyser ("TFormCoherenceBase", the main window its owner).
  virtual bool AfficherCoherenceBase(const TCommandeMenu& c) { return NonDisponible(c); }
  // The failure resolver of the meetings (rencontres) or of the courses, run.
  virtual bool ResoudreEchecs(const TCommandeMenu& c, bool rencontres) { return (void)rencontres, NonDisponible(c); }
  // The general optimisation in the command's Mode (1 teachers, 2 classes, 0 otherwise).
  virtual bool Optimiser(const TCommandeMenu& c) { return NonDisponible(c); }
  // The criterion of a room-problem extraction asked; none when the dialog is cancelled.
  virtual std::optional<std::int32_t> DemanderCritereProblemeSalle(const TCommandeMenu& c) {
    return (void)NonDisponible(c), std::nullopt;
  }
  // The engine's violation-management mode.
  virtual std::int32_t ModeGestionViolations() const { return 0; }
  virtual void DefinirModeGestionViolations(std::int32_t mode) { (void)mode; }
};

// Extractions, families and grids (subsystem 14).
class ICommandesExtractions : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The mark that the last selection was made on a timetable grid.
  virtual void DefinirSelectionSurGrille(bool surGrille) { (void)surGrille; }
  // The normal teaching courses, not children, extracted and within the working weeks.
  virtual std::vector<std::uint32_t> CoursExtraitsDansSemaines() const { return {}; }
  // The selection of the open grids reset.
  virtual bool ReinitialiserGrilles(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  // The extraction of courses in the item's mode (the Tag: 0 all, 1 the selection, 3 add it,
  // 2 remove it), of the courses of the selection (Mode 0 extract, 1 add, 2 remove) or of the
  // subjects' courses.
  virtual bool ExtraireCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursDeSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EnleverCoursDesServices(const TCommandeMenu& c) { return NonDisponible(c); }
  // The councils of the current council session, of a teacher in it.
  virtual bool ExtraireConseilsSession(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireConseilsProfesseur(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireProfsPrincipaux(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireProfsPrincipauxSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireEquipePedagogiqueSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireGroupesDeSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  // The families of courses: Mode 0 to 6, 7 the family of the moved courses.
  virtual bool NommerFamille(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ChoisirFamille(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AjouterFamille(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EnleverFamille(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireRessourcesDeSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursDesServices(const TCommandeMenu& c) { return NonDisponible(c); }
  // The courses with a problem of the command's Genre (0 not placeable, 1 not exportable, 2
  // not printable, 3 not exportable to the outside administration base); `option` its flag.
  virtual bool ExtraireCoursAProbleme(const TCommandeMenu& c, bool option) { return (void)option, NonDisponible(c); }
  virtual bool ExtraireCoursNonExportablesSTS(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursMEFNonConformes(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursComplexes(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursCoEnseignement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursAsynchrones(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursMauvaisePlace(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursProblemeSite(const TCommandeMenu& c) { return NonDisponible(c); }
  // The courses with a room problem by the criterion in the command's Mode.
  virtual bool ExtraireCoursProblemeSalle(const TCommandeMenu& c) { return NonDisponible(c); }
  // The extracted courses shown, both flags set.
  virtual bool AfficherCoursExtraits(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursRecreation(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireCoursNonConstants(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool PlacerEtAmenager(const TCommandeMenu& c) { return NonDisponible(c); }
  // The step-by-step search unplacing at most the command's Mode courses; true when it found
  // a solution.
  virtual bool ChercherDepositionnement(const TCommandeMenu& c) { return NonDisponible(c); }
  // An extracted course is not precise enough for the calculation.
  virtual bool CoursNonPrecisesExistent() const { return false; }
  // The extracted courses not precise enough; their extraction mark taken off or put back.
  virtual std::vector<std::uint32_t> CollecterCoursNonPrecises() { return {}; }
  virtual void ExtraireCoursCourant(const std::vector<std::uint32_t>& cours, bool extrait) { (void)cours, (void)extrait; }
};

// The lists of the displays and what they change of their selection (subsystem 15).
class ICommandesListes : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // What the list editor is given to update the columns of the list it customises: it holds
  // the list's update (and what that keeps of the list) until it is freed.
  class TMiseAJourColonnes {
   public:
    explicit TMiseAJourColonnes(std::function<void()> miseAJour) : MiseAJour(std::move(miseAJour)) {}
    void MettreAJourColonnes() const { if (MiseAJour) MiseAJour(); }

   private:
    std::function<void()> MiseAJour;
  };
  // The column on which the list of that genre is sorted (-1: none).
  virtual std::int32_t ColonneTri(std::uint8_t genre) const { return (void)genre, -1; }
  // The list of that genre re-sorted (its re-sort mark cleared).
  virtual bool TrierListe(const TCommandeMenu& c, std::uint8_t genre) { return (void)genre, NonDisponible(c); }
  // Genre: the list kind of the editor (2 subjects, 4 teachers, 8 classes, 10 students, 6 groups,
  // 14 rooms, 0 courses, 12 MEF, 32 council sessions).
  virtual bool PersonnaliserListe(const TCommandeMenu& c, const TMiseAJourColonnes& miseAJour) {
    return (void)miseAJour, NonDisponible(c);
  }
  // The courses that cannot be changed (calendar courses, sessions in closed periods) taken out:
  // the text that counts them (empty when none).
  virtual std::string RetirerCoursNonModifiables(std::vector<std::uint32_t>& cours) { return (void)cours, std::string(); }
  virtual std::int32_t NombreCoursFixes(const std::vector<std::uint32_t>& cours) const { return (void)cours, 0; }
  // Some of the courses have weeks outside the working weeks.
  virtual bool CoursHorsSemainesCourantes(const std::vector<std::uint32_t>& cours) const { return (void)cours, false; }
  // The names of the closed periods where the courses have sessions.
  virtual std::vector<std::string> PeriodesClotureesDesCours(const std::vector<std::uint32_t>& cours) const {
    return (void)cours, std::vector<std::string>{};
  }
  // Takes out of the courses those already made precise, after asking.
  virtual void AvertirCoursDejaPrecises(const TCommandeMenu& c, std::vector<std::uint32_t>& cours) { (void)c, (void)cours; }
  // A grouped update of the courses list; its end refreshes the list.
  virtual void DebuterMiseAJourCours() {}
  virtual void TerminerMiseAJourCours() {}
  // The displays brought in line after the courses changed (before: their copy).
  virtual bool ActualiserApresModificationCours(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours,
                                                const std::vector<std::uint32_t>& avant) {
    return (void)cours, (void)avant, NonDisponible(c);
  }
  // ImprimerSeancesCours: Mode the options (1 one block a course, 2 name the groups, 4 name
  // the parts). EnleverRessourcesCours: Genre 0 teachers, 2 classes, 3 class parts, 4 rooms.
  // AffecterCoEnseignement: Mode 1 given, 0 taken off.
  virtual bool ModifierSalleProfRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDureeCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierCouleurMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierSiteSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterCiviliteSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterDemiPensionsClasses(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterDemiPensionsProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterApportProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterDisciplineSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterHSMaxSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterEffectifSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterNiveauSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterMEFClasses(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierStatutProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AfficherClassesVuesParProf(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterProfPrincipal(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterEtablissementClasses(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierClasseEleves(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierRegimeEleves(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierRegimeSortieEleves(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDecoupageClasses(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierEffectifParGroupeMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierMatierePreferentielle(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RemplirGroupesAutomatiquement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool LibererSallesSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerNomGroupe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerRessources(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerEleves(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerResponsables(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerCoursListe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool OuvrirGrilleCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool DupliquerCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierPeriodeCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDomainesCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierSiteCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDisciplineCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierAlternanceCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierModaliteCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierPonderationCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierLibelleCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterCoEnseignement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierStatutExportationMorVane(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImprimerSeancesCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ImprimerSeancesProfs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EnleverRessourcesCours(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  // The extraction of the list of a genre in the command's Mode (the item's Tag); the rooms
  // and the guardians with their flag set.
  virtual bool ExtraireMatieres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireClasses(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireEleves(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireGroupes(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireSalles(const TCommandeMenu& c, bool option) { return (void)option, NonDisponible(c); }
  virtual bool ExtraireResponsables(const TCommandeMenu& c, bool option) { return (void)option, NonDisponible(c); }
  // The state of courses: Mode the operation (0 unplace, 1 lock in the same place, 2 lock
  // always placed, 3 unlock always placed, 4 activate, 5 deactivate, 6 unlock the same-place
  // lock, 7 make fixed, 8 make variable), Genre the scope (0 selected, 1 extracted), its flag set.
  virtual bool ModifierEtatCours(const TCommandeMenu& c) { return NonDisponible(c); }
  // The current course placed by hand (it has no place yet).
  virtual bool PlacerCoursManuellement(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The display windows (subsystem 16).
class ICommandesFenetresAffichage : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The current grid of the zoom grid: its kind, its resource and whether linked classes and
  // class parts are shown.
  struct TGrilleZoom {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    bool AvecClasses = false, AvecParties = false;
  };
  virtual bool GrilleZoomExiste() const { return false; }
  virtual bool GrilleZoomVisible() const { return false; }
  virtual TGrilleZoom GrilleCouranteZoom() const { return {}; }
  // The zoom grids drop their course selection; show the new one.
  virtual void DeselectionnerGrillesZoom() {}
  virtual void MontrerSelectionGrillesZoom() {}
  // The courses-of-a-resource window refreshed, its first display choice set to Mode.
  virtual bool ActualiserCoursDeRessource(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  // The courses-of-a-resource window is open.
  virtual bool FicheCoursDeRessourceOuverte() const { return false; }
  // A zoom grid exists; it starts the manual move of the block of that course in the column of
  // the day of the current course's place (false when no such block is found).
  virtual bool DeplacerManuellementDansGrilleZoom(const TCommandeMenu& c, std::uint32_t cours) {
    return (void)cours, NonDisponible(c);
  }
};

// The course dialogs and entry windows (subsystem 20).
class ICommandesDialoguesCours : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // AfficherGrilleStandard: Mode 1 the classes. SaisirSalles (the room entry window): Mode 1
  // the capacity, 0 the number of rooms. SaisirRenseignementSelection: Mode 0 the information
  // field, 1 the abbreviated name, 2 one password for every selected teacher (stored only as
  // its `HacherMotDePasse` hash, src/platform/MotsDePasse.h, never shown back nor traced).
  virtual bool AfficherGrilleStandard(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SaisirSalles(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SaisirRenseignementSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool CreerCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool FusionnerCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AfficherCoursComplexes(const TCommandeMenu& c, const std::vector<std::uint32_t>& cours) {
    return (void)cours, NonDisponible(c);
  }
  // --- Extract, Locks, calculation and Options menus
  // The extraction windows (run and freed): of resources, of courses, of meetings.
  virtual bool DefinirExtractionRessources(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool DefinirExtractionCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool DefinirExtractionRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  // The consultation rights of the base.
  virtual bool DefinirModesConsultation(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The parameters of the base and their windows (subsystem 21).
class ICommandesParametres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // AffecterAHE, AffecterHD: Mode 1 (their flag set).
  virtual bool AffecterAHE(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterHD(const TCommandeMenu& c) { return NonDisponible(c); }
  // The transformation of the selection prepared, after its questions: N the courses of the
  // selection, T those that can be transformed; false: stop.
  virtual bool PreparerTransformationCours(const TCommandeMenu& c, std::int32_t& nombre, std::int32_t& transformables) {
    return (void)nombre, (void)transformables, NonDisponible(c);
  }
  // The window that transforms them into several courses, run.
  virtual bool TransformerCours(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  // The parameters window opened on a group and a tab (empty: the group's first), page 0;
  // `horairesImpression` set for the hours tab: the printed hours (true) or the screen ones.
  virtual bool ModifierParametre(const TCommandeMenu& c, const std::string& groupe, const std::string& onglet,
                                 std::optional<bool> horairesImpression) {
    return (void)groupe, (void)onglet, (void)horairesImpression, NonDisponible(c);
  }
  // The set-valued grid setting of the base that lets the step-by-step search place courses
  // on the elements 29 to 32; written back as it was.
  virtual std::vector<std::uint8_t> PermissionPlacementGrille() const { return {}; }
  virtual void DefinirPermissionPlacementGrille(const std::vector<std::uint8_t>& valeur) { (void)valeur; }
};

// The list forms (subsystem 22).
class ICommandesFormesListes : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // Genre: the family kind (see ICommandesDonnees::ExisteFamilles).
  virtual bool ChoisirFamille(const TCommandeMenu& c) { return NonDisponible(c); }
  // ModifierDonneesVSProfesseurs: Mode the value changed (1 grade code, 2 grade date, 3 grade
  // step, 4 step date, 5 modality of assignment, 6 date of assignment, 7 modality of service,
  // 8 date of inspection, 9 function, 10 nature of support, 11 support), Genre 1 for the dates
  // (their refresh flag). AffecterIdentifiantsProfesseurs: Mode 0 the name, 1 three letters of
  // the name and two of the first name, 2 random. AffecterMotsDePasseAleatoires: one random
  // password per selected teacher. A filler draws the random identifiers and passwords with
  // `TirageSecurise` and stores passwords only as `HacherMotDePasse` hashes
  // (src/platform/MotsDePasse.h), never the program's seeded generator; it never shows nor
  // traces them.
  virtual bool ModifierDonneesVSProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterIdentifiantsProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterMotsDePasseAleatoires(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
};

// Users of a base, passwords and protection (subsystem 27).
class ICommandesUtilisateurs : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // --- Extract, Locks, calculation and Options menus
  // The user base of the current base exists; it is protected by a password.
  virtual bool AvecBaseUtilisateur() const { return false; }
  virtual bool BaseProtegee() const { return false; }
  // The user logged on the current base administers it (or the application).
  virtual bool GereLesUtilisateurs() const { return false; }
  // The password window for the current base and no user, in mode 1 (set a password) or 2
  // (change it): the old password (mode 2) and the new one typed; none when cancelled. The
  // texts are handed to the command only, which keeps their hash and wipes them.
  struct TSaisieMotDePasse {
    std::string Ancien, Nouveau;
  };
  virtual std::optional<TSaisieMotDePasse> SaisirMotDePasse(const TCommandeMenu& c, std::int32_t mode) {
    return (void)mode, (void)NonDisponible(c), std::nullopt;
  }
  // The salted hash of the password of the user "SPR" of the user base (empty: none).
  virtual std::string HachageMotDePasseProtection() const { return {}; }
  // The password of the user "SPR" set to that hash, its flag set; an empty hash is the
  // no-password state. False when it could not be stored.
  virtual bool ChangerMotDePasseProtection(const TCommandeMenu& c, const std::string& hachage) {
    return (void)hachage, NonDisponible(c);
  }
  // The protection state of the user base recorded.
  virtual void ActualiserProtectionBase() {}
};

// The forecast, the distribution of services and the class alignments (subsystems 34, 35).
class ICommandesPrevision : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The class alignment window is open.
  virtual bool FenetreAlignementOuverte() const { return false; }
  // ConfirmerSuppressionAlignements: Mode 1 the chosen level, 0 every level; true when removed.
  // SupprimerProfesseursAlignement: Mode 0 the selected services, 1 every service of the level.
  // CreerCoursAlignement: Mode 1 the chosen level, 0 every level. AlignerServices,
  // AffecterProfesseursAlignement: Mode 1 (their flag set).
  virtual bool ToutSelectionnerClassesPrev(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerMEF(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierEffectifMEF(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierNiveauMEF(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierNiveauClassesPrev(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ChoisirMEFClassesPrev(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierEffectifParClasseMEF(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterDisciplineRepartition(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterHSMaxRepartition(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterDisciplineSelectionRepartition(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierProfesseurSouhaite(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ReporterProfesseursDansSouhaites(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerProfesseursSouhaites(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierProfesseurPropose(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool VerrouillerProfesseursSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RegrouperPourUnProf(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RepartirSurPlusieursProfs(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool EnleverDuRegroupement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool LancerSimulationRepartition(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterProfsProposesAuxCours(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerAlignementsSelectionnes(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ConfirmerSuppressionAlignements(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ActualiserFenetreAlignement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AlignerServices(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AffecterProfesseursAlignement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerProfesseursAlignement(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool CreerCoursAlignement(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
};

// Councils and meetings (subsystems 36, 37).
class ICommandesConseilsRencontres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The list of the councils (selection record of genre 13) offers its own operations: add a
  // council, duplicate the selected session, change the colour.
  virtual bool ListeConseilsAOperations() const { return false; }
  // ModifierSessionRencontre: Mode 1 the start, 2 the duration, 3 the duration of the meetings;
  // true when it changed something. ModifierSessionConseils: Mode 1 the start, 2 the duration,
  // 3 the maximum number of councils. ModifierPrioriteRencontres: Mode and Genre -1 (the box
  // centred on the screen).
  virtual bool MettreAJourRencontresSession(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SelectionnerToutesRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AjouterClasseSessionRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool CreerNouvelleRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool NettoyerRessourcesConvoquees(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool AjouterConseilListe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool DupliquerSessionListe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierCouleurListe(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierSessionRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierSessionConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierPeriodeSessionRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierPeriodeSessionConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierMatiereRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDureeRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierPrioriteRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerSessionRencontre(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool RecupererIndisposZoK(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerParticipantsConseil(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDureeConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierDateClotureConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ModifierCouleurConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ToutSelectionnerParticipantsConseil(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  virtual bool ExtraireConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool ExtraireRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  // The meetings of the selection: Mode 1 extract, 3 add, 2 remove.
  virtual bool ExtraireRencontresDeSelection(const TCommandeMenu& c) { return NonDisponible(c); }
  // The state of councils: Mode the operation (0 unplace, 1 lock, 2 keep placed, 3 unlock),
  // Genre the scope (0 selected, 1 extracted).
  virtual bool ModifierEtatConseils(const TCommandeMenu& c) { return NonDisponible(c); }
  // The state of meetings: Mode the operation (1 lock, 2 unlock, 3 unplace), Genre the scope
  // (1 selected, 2 extracted, 3 of the selected resources).
  virtual bool ModifierEtatRencontres(const TCommandeMenu& c) { return NonDisponible(c); }
  // The priority of the courses that block councils of the current council session.
  virtual bool ChangerPrioriteCoursGenants(const TCommandeMenu& c, bool selectionSeule, bool prioritaires) {
    return (void)selectionSeule, (void)prioritaires, NonDisponible(c);
  }
};

// Absences and replacements (subsystem 38).
class ICommandesAbsences : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  virtual bool ModifierStatutRemplacant(const TCommandeMenu& c) { return NonDisponible(c); }
  virtual bool SupprimerAbsencesProfesseurs(const TCommandeMenu& c) { return NonDisponible(c); }
  // --- Extract, Locks, calculation and Options menus
  // The study-hall minimiser window, run and freed (also on failure).
  virtual bool MinimiserPermanences(const TCommandeMenu& c) { return NonDisponible(c); }
};

// Letters (subsystem 40).
class ICommandesLettres : public ICommandesSousSysteme {
 public:
  // --- Edit menu
  // The mail recipients of the students reset.
  virtual bool ReinitialiserDestinatairesCourriers(const TCommandeMenu& c, const std::vector<std::uint32_t>& eleves) {
    return (void)eleves, NonDisponible(c);
  }
  // --- Extract, Locks, calculation and Options menus
  // Whether the default letter templates can be changed (until the end of the program).
  virtual void DefinirLettresTypesModifiables(bool modifiables) { (void)modifiables; }
  // The letter-template window of the current display creates the missing default files.
  virtual bool CreerLettresTypesManquantes(const TCommandeMenu& c) { return NonDisponible(c); }
};

// The slots, one per subsystem, each with its default until its subsystem sets its own.
struct TCommandesMenus {
  std::unique_ptr<ICommandesDonnees> Donnees = std::make_unique<ICommandesDonnees>();
  std::unique_ptr<ICommandesCalcul> Calcul = std::make_unique<ICommandesCalcul>();
  std::unique_ptr<ICommandesExtractions> Extractions = std::make_unique<ICommandesExtractions>();
  std::unique_ptr<ICommandesListes> Listes = std::make_unique<ICommandesListes>();
  std::unique_ptr<ICommandesFenetresAffichage> FenetresAffichage = std::make_unique<ICommandesFenetresAffichage>();
  std::unique_ptr<ICommandesDialoguesCours> DialoguesCours = std::make_unique<ICommandesDialoguesCours>();
  std::unique_ptr<ICommandesParametres> Parametres = std::make_unique<ICommandesParametres>();
  std::unique_ptr<ICommandesFormesListes> FormesListes = std::make_unique<ICommandesFormesListes>();
  std::unique_ptr<ICommandesUtilisateurs> Utilisateurs = std::make_unique<ICommandesUtilisateurs>();
  std::unique_ptr<ICommandesPrevision> Prevision = std::make_unique<ICommandesPrevision>();
  std::unique_ptr<ICommandesConseilsRencontres> ConseilsRencontres = std::make_unique<ICommandesConseilsRencontres>();
  std::unique_ptr<ICommandesAbsences> Absences = std::make_unique<ICommandesAbsences>();
  std::unique_ptr<ICommandesLettres> Lettres = std::make_unique<ICommandesLettres>();
};

// The menu slots of that application object, made at first use and freed with it.
TCommandesMenus& CommandesMenus(TApplicationClientServeur& application);

// The layers above the application shell fill their slots of every application object through
// an installer, added while the program runs (by its composition root, or by a module for the
// slots of its own state) and removed before it stops: the installers run, in the order added,
// on the slots of an application object when they are made.
using TInstallateurSlotsMenus = void (*)(TApplicationClientServeur& application, TCommandesMenus& commandes);
void AjouterInstallateurSlotsMenus(TInstallateurSlotsMenus installateur);
void RetirerInstallateurSlotsMenus(TInstallateurSlotsMenus installateur);

// The answer to a question.
enum class TReponseQuestion : std::uint8_t { Oui, Non, Annuler };

// What the handlers read of the program and ask of the user. The window layer answers for
// the program; the tests give their own.
class IContexteCommandes {
 public:
  virtual ~IContexteCommandes() = default;
  // The slots of the subsystems (those of the application for the program).
  virtual TCommandesMenus& Commandes() = 0;
  // The slots of the File menu's subsystems (users, communication, developer).
  virtual TCommandesApplication& CommandesCommunes() = 0;

  // --- Messages and questions (texts already translated).
  virtual void Afficher(const std::string& texte, const std::string& titre = {}) = 0;
  virtual TReponseQuestion Demander(const std::string& texte, const std::string& titre = {},
                                    bool avecAnnuler = false) = 0;

  // --- The current display.
  // K: the kind of the current work group; G: the genre of the current display.
  virtual std::uint8_t TypeAffichageCourant() const { return 0; }
  virtual std::uint8_t GenreAffichageCourant() const { return 0; }
  virtual bool EstGroupeCourant(std::string_view groupe) const { return (void)groupe, false; }
  virtual bool EstOngletCourant(std::string_view groupe, std::string_view onglet) const {
    return (void)groupe, (void)onglet, false;
  }
  virtual bool EstAffichageCourant(std::string_view groupe, std::string_view onglet, std::string_view affichage) const {
    return (void)groupe, (void)onglet, (void)affichage, false;
  }
  // The window of the current display is of that class ("TFicheAffichageIndispoProf").
  virtual bool FicheCouranteEst(std::string_view classe) const { return (void)classe, false; }
  // The display of that tab (empty: the tab's current display) activated in the work group
  // that holds the timetable displays ("ZOK").
  virtual void ActiverAffichage(std::string_view onglet, std::string_view affichage = {}) {
    (void)onglet, (void)affichage;
  }

  // --- Refreshes.
  virtual void ActualiserAffichages() {}
  virtual void ActualiserAffichageCourant() {}
  // The list of that genre's selection record refreshed (with its option set when asked).
  virtual void ActualiserListe(std::uint8_t genre, bool option = false) { (void)genre, (void)option; }
  // The list of the current display's selection record refreshed; given the keyboard focus.
  virtual void ActualiserListeCourante(bool option = false) { (void)option; }
  virtual void FocaliserListeCourante() {}

  // --- The current base (nil without one).
  virtual TNetBaseZoK* Base() { return nullptr; }
  // The base has changes not saved yet.
  virtual bool SessionDeTravailOuverte() const { return false; }
  virtual std::string NomFichierBase() const { return {}; }
  virtual std::string DossierBase() const { return {}; }

  // --- Working weeks and the current period.
  virtual bool SemainesAnneeComplete() const { return true; }
  virtual std::string NomPeriodeCourante() const { return {}; }

  // --- The course sheet (the selection of courses) and the courses-of-a-resource window.
  virtual std::vector<std::uint32_t> CoursFicheCours() const { return {}; }
  // The sheet emptied and given these courses over the working weeks, its summary recomputed.
  virtual void RemplirFicheCours(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The sheet shown (when its switch is on) and refreshed; hidden.
  virtual void AfficherFicheCours() {}
  virtual void CacherFicheCours() {}
  // The courses shown in the course windows.
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The courses listed by the courses-of-a-resource window over the working weeks.
  virtual std::vector<std::uint32_t> CoursDeRessource() const { return {}; }
  // The course-sheet switch (kept with the display preferences of the base, on by default).
  virtual bool FicheCoursActive() const { return true; }
  virtual void DefinirFicheCoursActive(bool active) { (void)active; }

  // --- Edit menu
  // The numbers selected in the selection record of that genre.
  virtual std::vector<std::uint32_t> SelectionDuGenre(std::uint8_t genre) const { return (void)genre, std::vector<std::uint32_t>{}; }
  // The update of the columns of the current display's list; empty when its selection record
  // has no list.
  virtual std::function<void()> MiseAJourColonnesListeCourante() { return {}; }
  // The current course of the course table of the current base; the table put back on a course.
  virtual std::uint32_t CoursCourant() const { return 0; }
  virtual void PositionnerCours(std::uint32_t cours) { (void)cours; }
  // A confirmation form of the translation editor run: its answer (1: confirmed).
  virtual std::int32_t EditerTraductions(std::string_view formulaire) { return (void)formulaire, 0; }
  // --- Extract, Locks, calculation and Options menus
  // The model of the menus (for the ticks the commands change); nil when none is shown.
  virtual TModeleMenus* ModeleMenus() { return nullptr; }
  // With an in-place entry open or the selection window shown, the command is queued for
  // when they close (true: the command stops there).
  virtual bool DifererCommande(std::string_view gestionnaire, const TElementMenu& element) {
    return (void)gestionnaire, (void)element, false;
  }
  // A meeting session is current.
  virtual bool SessionRencontreCourante() const { return false; }
  // The current period is the whole-year period; the working weeks and the period made the
  // whole year, the week sets of the calendars and courses recomputed; the displays refreshed
  // after a change of weeks.
  virtual bool PeriodeAnneeCompleteCourante() const { return true; }
  virtual void RendreAnneeCompleteCourante() {}
  virtual void ActualiserApresChangementDomaine() {}
  // The course table: its position pushed and popped; its current course (0: none), moved to
  // a course; the current course is placed in the grid.
  virtual void EmpilerPositionCours() {}
  virtual void DepilerPositionCours() {}
  virtual void AllerAuCours(std::uint32_t cours) { (void)cours; }
  virtual bool CoursCourantPlace() const { return false; }
  // A Yes/No question with check boxes (caption, ticked), whose ticks the user may change.
  struct TCaseQuestion {
    std::string Legende;
    bool Cochee = false;
  };
  virtual TReponseQuestion DemanderAvecCases(const std::string& texte, std::vector<TCaseQuestion>& cases) {
    return (void)texte, (void)cases, TReponseQuestion::Non;
  }
  // The language module of that locale installed (TChangementDeLangue); true when it was.
  virtual bool ChangerLangue(std::uint32_t locale);
  // The locale the resource module declares (`CodeLangueModuleRessources`).
  virtual std::uint32_t CodeLangueRessources() const;
  // The About box: mode 0 the program, 1 the current base.
  virtual void AfficherAPropos(std::int32_t mode) { (void)mode; }
  // The parameter groups and their tabs, by key and by Tag (nil: none exist yet).
  virtual const TRepertoireParametres* RepertoireParametres() const { return nullptr; }
  // The address of the questions and answers, from the settings.
  virtual std::string AdresseFAQ() const { return {}; }
  // An address opened through the application's rich-message service.
  virtual void OuvrirAdresse(const std::string& adresse) { (void)adresse; }
};

// Declares the handlers of the Edit menu, and those of the Extract, Locks, Placement,
// Resolver, Optimiser, Options, Assistance, help and developer menus, under their names;
// each runs over the context given (which outlives the handlers).
void DeclarerCommandesEditer(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte);
void DeclarerCommandesPlacement(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte);

}  // namespace brevanor
