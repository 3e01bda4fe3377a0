// The Edit menu's commands. Most hand the work to one operation of a subsystem's slot, maybe
// chosen by the current work group, display or genre: those are the rows of one table, run by
// one routine. The others (select all, families, daily limits, list customising, ...) are
// written out below; those on courses are in CommandesEditerCours.cpp.
#include "app/application/menus/CommandesEditer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "app/application/menus/CommandesSlots.h"
#include "app/application/menus/MenusRegles.h"
#include "core/objects/Traduction.h"
#include "engine/placement/ContexteMoteur.h"

namespace brevanor {

namespace {

using TOperationEditer = bool (*)(TCommandesMenus& slots, const TCommandeMenu& commande);

// What follows the operation of a branch.
enum class TSuiteEditer : std::uint8_t {
  Rien,
  FocaliserListe,                 // the current list takes the focus
  ActualiserAffichages,           // the displays refreshed
  ActualiserAffichagesSiReussie,  // the displays refreshed when the operation reports a change
  ActualiserAffichageCourant,     // the current display refreshed
  ActualiserAlignementSiReussie,  // the class alignment window, when open, refreshed on success
  ActualiserAlignement,           // the same whatever the operation answered
};

struct TBrancheEditer {
  TOperationEditer Executer = nullptr;
  TSuiteEditer Suite = TSuiteEditer::Rien;
};

// A handler of the table: the branch its choice gives (none: the first; -1: nothing runs),
// the mode and kind it fixes, or the function that makes them from the item (false: nothing).
struct TCommandeEditer {
  const char* Gestionnaire;
  TBrancheEditer Branches[3];
  std::int32_t Mode = 0;
  std::int32_t Genre = 0;
  std::int32_t (*Choix)(IContexteCommandes& contexte) = nullptr;
  bool (*Arguments)(const TElementMenu& element, std::int32_t& mode, std::int32_t& genre) = nullptr;
};

template <auto Operation>
bool editerAppel(TCommandesMenus& c, const TCommandeMenu& commande) {
  return AppelerOperation<Operation>(c, commande);
}

template <auto Operation, TSuiteEditer Suite = TSuiteEditer::Rien>
constexpr TBrancheEditer editerBranche() {
  return {editerAppel<Operation>, Suite};
}

bool editerOngletZOK(const IContexteCommandes& x, std::string_view onglet) {
  return x.EstOngletCourant("ZOK", onglet) || x.EstOngletCourant("ZOKANNUEL", onglet);
}
bool editerOngletClassesPrevision(const IContexteCommandes& x) {
  return x.EstOngletCourant("PREV", "CLASSEPREV") || x.EstOngletCourant("PRER", "CLASSEPREV");
}

// The choices of the table.
std::int32_t editerSiConseils(IContexteCommandes& x) { return x.TypeAffichageCourant() == 10 ? 0 : 1; }
std::int32_t editerSiSessionsRencontres(IContexteCommandes& x) { return x.EstOngletCourant("RENC", "SESS") ? 0 : 1; }
std::int32_t editerSiListeConseils(IContexteCommandes& x) { return x.Commandes().ConseilsRencontres->ListeConseilsAOperations() ? 0 : -1; }
std::int32_t editerSiIndisposProf(IContexteCommandes& x) { return x.FicheCouranteEst("TFicheAffichageIndispoProf") ? 0 : -1; }
std::int32_t editerSiRepartitionParProfesseur(IContexteCommandes& x) {
  return x.FicheCouranteEst("TFicheRepartitionParProfesseur") ? 0 : 1;
}
std::int32_t editerSiGenreRessource(IContexteCommandes&) { return DernierGenreRessource() ? 0 : 1; }
std::int32_t editerSiClassesPrevision(IContexteCommandes& x) { return editerOngletClassesPrevision(x) ? 0 : 1; }
// MEF, then the forecast-class tabs, then the selection.
std::int32_t editerMEFPuisPrevision(IContexteCommandes& x) {
  if (x.GenreAffichageCourant() == 8) return 0;
  return editerOngletClassesPrevision(x) ? 1 : 2;
}
std::int32_t editerDemiPensions(IContexteCommandes& x) {
  switch (x.GenreAffichageCourant()) {
    case 3: return 0;
    case 2: return 1;
    default: return -1;
  }
}
std::int32_t editerCouleur(IContexteCommandes& x) {
  switch (x.GenreAffichageCourant()) {
    case 1: return 0;
    case 10: return x.Commandes().ConseilsRencontres->ListeConseilsAOperations() ? 1 : 2;
    default: return -1;
  }
}
std::int32_t editerSupprimerRencontres(IContexteCommandes& x) {
  if (x.EstOngletCourant("RENC", "SESS")) return 0;
  return x.TypeAffichageCourant() == 11 ? 1 : -1;
}
std::int32_t editerSiOngletCours(IContexteCommandes& x) { return editerOngletZOK(x, "COURS") ? 0 : -1; }
std::int32_t editerSiAlignement(IContexteCommandes& x) { return x.Commandes().Prevision->FenetreAlignementOuverte() ? 0 : -1; }

// The room entry window: the capacity for Tag 1, the number of rooms otherwise.
bool editerModeSalle(const TElementMenu& e, std::int32_t& mode, std::int32_t&) {
  mode = e.Tag == 1 ? 1 : 0;
  return true;
}
bool editerOptionsImpression(const TElementMenu& e, std::int32_t& mode, std::int32_t&) {
  const std::optional<std::int32_t> options = OptionsImpressionSeances(e.Tag);
  mode = options.value_or(0);
  return options.has_value();
}
bool editerGenreRessourceCours(const TElementMenu& e, std::int32_t&, std::int32_t& genre) {
  genre = e.Tag;
  return e.Tag == 0 || e.Tag == 2 || e.Tag == 3 || e.Tag == 4;
}

using Suite = TSuiteEditer;
using Donnees = ICommandesDonnees;
using Listes = ICommandesListes;
using Fenetres = ICommandesFenetresAffichage;
using Dialogues = ICommandesDialoguesCours;
using Parametres = ICommandesParametres;
using Formes = ICommandesFormesListes;
using Prevision = ICommandesPrevision;
using Conseils = ICommandesConseilsRencontres;
using Absences = ICommandesAbsences;

// Handler, branches, mode, kind, choice, arguments from the item.
const TCommandeEditer LignesEditer[] = {
    {"CmdModifierSalleProfRencontreClick", {editerBranche<&Listes::ModifierSalleProfRencontre>()}},
    {"CmdMAJRencontreSessionClick", {editerBranche<&Conseils::MettreAJourRencontresSession>()}},
    {"CmdSelectionnerRencontresClick", {editerBranche<&Conseils::SelectionnerToutesRencontres, Suite::FocaliserListe>()}},
    {"CmdAjoutClasseRencontreClick", {editerBranche<&Conseils::AjouterClasseSessionRencontre>()}},
    {"CmdCreerNouvelleRencontreClick", {editerBranche<&Conseils::CreerNouvelleRencontre>()}},
    {"CmdRessourcesConvoqueesClick", {editerBranche<&Conseils::NettoyerRessourcesConvoquees>()}},
    {"CmdAjouterConseilClick", {editerBranche<&Conseils::AjouterConseilListe>()}, 0, 0, editerSiListeConseils},
    {"CmdDupliquerSessionClick", {editerBranche<&Conseils::DupliquerSessionListe>()}, 0, 0, editerSiListeConseils},
    {"CmdModifierDebutSessionClick",
     {editerBranche<&Conseils::ModifierSessionRencontre, Suite::ActualiserAffichagesSiReussie>(),
      editerBranche<&Conseils::ModifierSessionConseils>()}, 1, 0, editerSiSessionsRencontres},
    {"CmdModifierDureeSessionClick",
     {editerBranche<&Conseils::ModifierSessionRencontre, Suite::ActualiserAffichagesSiReussie>(),
      editerBranche<&Conseils::ModifierSessionConseils>()}, 2, 0, editerSiSessionsRencontres},
    {"CmdModifierDureeRencontresClick", {editerBranche<&Conseils::ModifierSessionRencontre, Suite::ActualiserAffichagesSiReussie>()}, 3},
    {"CmdModifierPeriodeSessionClick",
     {editerBranche<&Conseils::ModifierPeriodeSessionRencontre>(), editerBranche<&Conseils::ModifierPeriodeSessionConseils>()},
     0, 0, editerSiSessionsRencontres},
    {"CmdModifierNbMaxConseilsClick", {editerBranche<&Conseils::ModifierSessionConseils>()}, 3},
    {"CmdModifierMatiereRencontreClick", {editerBranche<&Conseils::ModifierMatiereRencontres>()}},
    {"CmdModifierDureeRencontreClick", {editerBranche<&Conseils::ModifierDureeRencontres>()}},
    {"CmdModifierPrioriteRencontreClick", {editerBranche<&Conseils::ModifierPrioriteRencontres>()}, -1, -1},
    {"CmdSupprimerSelectionPourRencontreClick",
     {editerBranche<&Conseils::SupprimerSessionRencontre>(), editerBranche<&Conseils::SupprimerRencontres>()}, 0, 0,
     editerSupprimerRencontres},
    {"CmdGrilleStandardClick", {editerBranche<&Dialogues::AfficherGrilleStandard>()}, 1},
    {"CmdRecupIndisposZoKClick", {editerBranche<&Conseils::RecupererIndisposZoK>()}, 0, 0, editerSiIndisposProf},
    {"CmdSupprimerSelectionParticipantConseilClick", {editerBranche<&Conseils::SupprimerParticipantsConseil>()}},
    {"CmdModifierDureeClick", {editerBranche<&Conseils::ModifierDureeConseils>(), editerBranche<&Listes::ModifierDureeCours>()},
     0, 0, editerSiConseils},
    {"CmdModifierDateClotureClick", {editerBranche<&Conseils::ModifierDateClotureConseils>()}},
    {"CmdModifierCouleurClick",
     {editerBranche<&Listes::ModifierCouleurMatieres, Suite::ActualiserAffichageCourant>(),
      editerBranche<&Conseils::ModifierCouleurListe, Suite::ActualiserAffichageCourant>(),
      editerBranche<&Conseils::ModifierCouleurConseils, Suite::ActualiserAffichageCourant>()}, 0, 0, editerCouleur},
    {"CmdModifierSiteSalleClick", {editerBranche<&Listes::ModifierSiteSelection>()}},
    {"CmdModifierSalleClick", {editerBranche<&Dialogues::SaisirSalles, Suite::ActualiserAffichages>()}, 0, 0, nullptr,
     editerModeSalle},
    {"CmdAffecterCiviliteClick", {editerBranche<&Listes::AffecterCiviliteSelection>()}},
    {"CmdAffecterlesdemipensionsClick",
     {editerBranche<&Listes::AffecterDemiPensionsClasses>(), editerBranche<&Listes::AffecterDemiPensionsProfesseurs>()}, 0, 0,
     editerDemiPensions},
    {"CmdAffecterAbreviationClick", {editerBranche<&Dialogues::SaisirRenseignementSelection>()}, 1},
    {"CmdAffecterRenseignementClick", {editerBranche<&Dialogues::SaisirRenseignementSelection>()}, 0},
    {"CmdModifierMDPIdentiqueClick", {editerBranche<&Dialogues::SaisirRenseignementSelection>()}, 2},
    {"CmdAffecterApportPRVClick", {editerBranche<&Listes::AffecterApportProfesseurs>()}},
    {"CmdAffecterAHEClick", {editerBranche<&Parametres::AffecterAHE>()}, 1},
    {"CmdAffecterHDClick", {editerBranche<&Parametres::AffecterHD>()}, 1},
    {"CmdAffecterUneDisciplineClick",
     {editerBranche<&Prevision::AffecterDisciplineRepartition>(), editerBranche<&Listes::AffecterDisciplineSelection>()}, 0, 0,
     editerSiRepartitionParProfesseur},
    {"CmdAffecterHSMaxClick",
     {editerBranche<&Listes::AffecterHSMaxSelection>(), editerBranche<&Prevision::AffecterHSMaxRepartition>()}, 0, 0,
     editerSiGenreRessource},
    {"CmdAffecterPoidsPedagogiqueClick", {editerBranche<&Donnees::AfficherPoidsMatieres>()}},
    // A forecast-class tab offers no operation on the number of students: the MEF choice.
    {"CmdAffecterEffectifClick",
     {editerBranche<&Prevision::ModifierEffectifMEF>(), editerBranche<&Prevision::ChoisirMEFClassesPrev>(),
      editerBranche<&Listes::AffecterEffectifSelection>()}, 0, 0, editerMEFPuisPrevision},
    {"CmdAffecterNiveauClick",
     {editerBranche<&Prevision::ModifierNiveauMEF>(), editerBranche<&Prevision::ModifierNiveauClassesPrev>(),
      editerBranche<&Listes::AffecterNiveauSelection>()}, 0, 0, editerMEFPuisPrevision},
    {"CmdAffecterMEFClick", {editerBranche<&Prevision::ChoisirMEFClassesPrev>(), editerBranche<&Listes::AffecterMEFClasses>()},
     0, 0, editerSiClassesPrevision},
    {"CmdModifierStatutClick", {editerBranche<&Listes::ModifierStatutProfesseurs>()}},
    {"CmdAffecterClassePPClick", {editerBranche<&Listes::AfficherClassesVuesParProf>()}},
    {"CmdAffecterProfPrincipalClick", {editerBranche<&Listes::AffecterProfPrincipal>()}},
    {"CmdAffecterEtablissementClick", {editerBranche<&Listes::AffecterEtablissementClasses>()}},
    {"CmdModifierStatutRemplacantClick", {editerBranche<&Absences::ModifierStatutRemplacant>()}},
    {"CmdModifierCodeGradeClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 1},
    {"CmdModifierDateGradeClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 2, 1},
    {"CmdModifierEchelonGradeClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 3},
    {"CmdModifierDateEchelonClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 4, 1},
    {"CmdModifierModaliteAffectationClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 5},
    {"CmdModifierDateAffectationClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 6, 1},
    {"CmdModifierModaliteServiceClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 7},
    {"CmdModifierDateInspectionClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 8, 1},
    {"CmdModifierFonctionClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 9},
    {"CmdModifierNatureSupportClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 10},
    {"CmdModifierSupportClick", {editerBranche<&Formes::ModifierDonneesVSProfesseurs>()}, 11},
    {"CmdAffecterLoginNomClick", {editerBranche<&Formes::AffecterIdentifiantsProfesseurs>()}, 0},
    {"CmdAffecterLoginNomPrenomClick", {editerBranche<&Formes::AffecterIdentifiantsProfesseurs>()}, 1},
    {"CmdAffecterLoginAleatoireClick", {editerBranche<&Formes::AffecterIdentifiantsProfesseurs>()}, 2},
    {"CmdModifierMDPAleatoireClick", {editerBranche<&Formes::AffecterMotsDePasseAleatoires>()}},
    {"CmdModifierClasseClick", {editerBranche<&Listes::ModifierClasseEleves>()}},
    {"CmdModifierRegimeClick", {editerBranche<&Listes::ModifierRegimeEleves>()}},
    {"CmdModifierRegimeSortieClick", {editerBranche<&Listes::ModifierRegimeSortieEleves>()}},
    {"CmdModifiercalendrierClassesClick", {editerBranche<&Listes::ModifierDecoupageClasses>()}},
    {"CmdModifierNombreElevesParGroupe", {editerBranche<&Listes::ModifierEffectifParGroupeMatieres>()}},
    {"CmdModifierNombreElevesParClasse", {editerBranche<&Prevision::ModifierEffectifParClasseMEF>()}},
    {"CmdModifierMatierePrefClick", {editerBranche<&Listes::ModifierMatierePreferentielle>()}},
    {"CmdRemplirLesGroupesSelectionnes", {editerBranche<&Listes::RemplirGroupesAutomatiquement>()}},
    {"CmdRetablirLiensParDefautClick", {editerBranche<&Donnees::RetablirLiensParDefaut>()}},
    {"CmdSupprimerElevesDesPartiesClick", {editerBranche<&Donnees::SupprimerElevesDesParties>()}},
    {"CmdSupprimerSelectionClick", {editerBranche<&Listes::SupprimerSelection>()}},
    {"CmdReinitialiserContraintesMatieresClick",
     {editerBranche<&Donnees::ReinitialiserContraintesMatieres, Suite::ActualiserAffichageCourant>()}},
    {"CmdSupprimerAbsenceProfesseurClick", {editerBranche<&Absences::SupprimerAbsencesProfesseurs>()}},
    {"CmdLibererSelectionSalleClick", {editerBranche<&Listes::LibererSallesSelection>()}},
    {"CmdSupprimerNomGroupeClick", {editerBranche<&Listes::SupprimerNomGroupe>()}},
    // The courses, teachings and alignments.
    {"cmdToutslectionnerlistecoursClick", {editerBranche<&Listes::ToutSelectionnerCoursListe, Suite::FocaliserListe>()}, 0, 0,
     editerSiOngletCours},
    {"CmdDupliquerCoursClick", {editerBranche<&Listes::DupliquerCours>()}},
    {"CmdFusionnerSelectionClick", {editerBranche<&Dialogues::FusionnerCours>()}},
    {"CmdModifierPeriodeClick", {editerBranche<&Listes::ModifierPeriodeCours>()}},
    {"CmdModifierDomainesSiPossibleClick", {editerBranche<&Listes::ModifierDomainesCours>()}},
    {"CmdModifierSiteClick", {editerBranche<&Listes::ModifierSiteCours>()}},
    {"CmdModifierDisciplineClick", {editerBranche<&Listes::ModifierDisciplineCours>()}},
    {"CmdModifierAlternanceClick", {editerBranche<&Listes::ModifierAlternanceCours>()}},
    {"CmdModifierModaliteClick", {editerBranche<&Listes::ModifierModaliteCours>()}},
    {"CmdModifierPonderationClick", {editerBranche<&Listes::ModifierPonderationCours>()}},
    {"CmdModifierLibelleCoursClick", {editerBranche<&Listes::ModifierLibelleCours>()}},
    {"CmdAffecterCoEnseignementClick", {editerBranche<&Listes::AffecterCoEnseignement>()}, 1},
    {"CmdDesaffecterCoEnseignementClick", {editerBranche<&Listes::AffecterCoEnseignement>()}, 0},
    {"CmdModifierStatusExportationMorVaneClick", {editerBranche<&Listes::ModifierStatutExportationMorVane>()}},
    {"CmdImprimerMonoBlocClick", {editerBranche<&Listes::ImprimerSeancesCours>()}, 0, 0, nullptr, editerOptionsImpression},
    {"CmdImpressionSeancesProfsClick", {editerBranche<&Listes::ImprimerSeancesProfs>()}},
    {"CmdSuprimerCoursClick", {editerBranche<&Conseils::SupprimerConseils>(), editerBranche<&Listes::SupprimerCours>()}, 0, 0,
     editerSiConseils},
    {"CmdAffecterDisciplineRepartClick", {editerBranche<&Prevision::AffecterDisciplineSelectionRepartition>()}},
    {"CmdModifierProfesseurSouhaiteClick", {editerBranche<&Prevision::ModifierProfesseurSouhaite>()}},
    {"CmdMettreLesProfesseursDesCoursDansSouhaitesClick", {editerBranche<&Prevision::ReporterProfesseursDansSouhaites>()}},
    {"CmdEnleverLesProfesseursSouhaitesClick", {editerBranche<&Prevision::SupprimerProfesseursSouhaites>()}},
    {"CmdModifierProfesseurProposeClick", {editerBranche<&Prevision::ModifierProfesseurPropose>()}},
    {"CmdVerouillerProfsClick", {editerBranche<&Prevision::VerrouillerProfesseursSelection>()}},
    {"CmdRegrouperPourUnProfClick", {editerBranche<&Prevision::RegrouperPourUnProf>()}},
    {"CmdRepartirSurPlusieursProfsClick", {editerBranche<&Prevision::RepartirSurPlusieursProfs>()}},
    {"CmdEnleverDuRegroupementClick", {editerBranche<&Prevision::EnleverDuRegroupement>()}},
    {"CmdLancerSimulationRepartitionClick", {editerBranche<&Prevision::LancerSimulationRepartition>()}},
    {"CmdAffecterProfsProposesAuxCoursClick", {editerBranche<&Prevision::AffecterProfsProposesAuxCours>()}},
    {"cmdEnleverLesRessourcesDesCoursSelectionnes", {editerBranche<&Listes::EnleverRessourcesCours>()}, 0, 0, nullptr,
     editerGenreRessourceCours},
    {"CmdNommerRegroupementClick", {editerBranche<&Donnees::NommerRegroupement>()}},
    {"CmdModifierNomGroupeClick", {editerBranche<&Donnees::ModifierNomGroupe>()}},
    {"CmdAlignementSupprimerSelectionnesClick",
     {editerBranche<&Prevision::SupprimerAlignementsSelectionnes, Suite::ActualiserAlignement>()}, 0, 0,
     editerSiAlignement},
    {"CmdSupprimerAlignementNiveauClick",
     {editerBranche<&Prevision::ConfirmerSuppressionAlignements, Suite::ActualiserAlignementSiReussie>()}, 1, 0,
     editerSiAlignement},
    {"CmdSupprimerAlignementToutNiveauClick",
     {editerBranche<&Prevision::ConfirmerSuppressionAlignements, Suite::ActualiserAlignementSiReussie>()}, 0},
    {"CmdAlignerServiceClick", {editerBranche<&Prevision::AlignerServices>()}, 1},
    {"CmdAlignementAffecterProfesseurClick", {editerBranche<&Prevision::AffecterProfesseursAlignement>()}, 1},
    {"CmdAlignementSupprimerProfesseurSelClick", {editerBranche<&Prevision::SupprimerProfesseursAlignement>()}, 0, 0,
     editerSiAlignement},
    {"CmdAlignementSupprimerProfesseurNiveauClick", {editerBranche<&Prevision::SupprimerProfesseursAlignement>()}, 1, 0,
     editerSiAlignement},
    {"CmdAlignementCreerCoursNiveauClick", {editerBranche<&Prevision::CreerCoursAlignement>()}, 1},
    {"CmdAlignementCreerCoursTousNiveauxClick", {editerBranche<&Prevision::CreerCoursAlignement>()}, 0},
};

void editerSuite(IContexteCommandes& x, TSuiteEditer suite, bool reussie, const TCommandeMenu& c) {
  switch (suite) {
    case Suite::Rien: break;
    case Suite::FocaliserListe: x.FocaliserListeCourante(); break;
    case Suite::ActualiserAffichagesSiReussie:
      if (!reussie) break;
      [[fallthrough]];
    case Suite::ActualiserAffichages: x.ActualiserAffichages(); break;
    case Suite::ActualiserAffichageCourant: x.ActualiserAffichageCourant(); break;
    case Suite::ActualiserAlignementSiReussie:
      if (!reussie) break;
      [[fallthrough]];
    case Suite::ActualiserAlignement:
      if (x.Commandes().Prevision->FenetreAlignementOuverte()) (void)x.Commandes().Prevision->ActualiserFenetreAlignement(c);
      break;
  }
}

std::string editerTexte(std::string_view cle) { return TexteTraduit(cle); }

// ---- Select all, families, daily limits, list customising.

void editerToutSelectionner(IContexteCommandes& x, const TElementMenu& e) {
  const std::uint8_t k = x.TypeAffichageCourant(), g = x.GenreAffichageCourant();
  const bool rencontresProf = x.EstOngletCourant("RENC", "PROF");
  const bool classesPrevision = editerOngletClassesPrevision(x);
  bool rencontresEleves = false, rencontresResponsables = false, repartition = false;
  if (!rencontresProf && !x.EstOngletCourant("RENC", "SESS")) {
    rencontresEleves = x.EstOngletCourant("RENC", "ELEVE");
    rencontresResponsables = x.EstOngletCourant("RENC", "PARELE") || x.EstOngletCourant("RENC", "RESP");
    if (!rencontresEleves && !rencontresResponsables) repartition = editerOngletZOK(x, "REPAR");
  }
  const bool conseilsExclus = x.EstAffichageCourant("CONS", "CONS", "CNASS") ||
                              x.EstAffichageCourant("CONS", "PART", "INDISPO") ||
                              x.EstAffichageCourant("CONS", "ELEVE", "INDISPO") ||
                              x.EstAffichageCourant("CONS", "RESP", "INDISPO") ||
                              x.EstAffichageCourant("CONS", "PERSONNEL", "INDISPO") ||
                              x.EstAffichageCourant("CONS", "PROF", "INDISPO");
  if (k != 4 && k != 5 && g != 1 && g != 2 && g != 3 && g != 8 && (k != 10 || conseilsExclus) && !repartition && k != 8 &&
      k != 9 && !rencontresProf && !rencontresEleves && !rencontresResponsables && !classesPrevision)
    return;
  TCommandesMenus& s = x.Commandes();
  s.Extractions->DefinirSelectionSurGrille(false);
  const TCommandeMenu c{e};
  if (classesPrevision) (void)s.Prevision->ToutSelectionnerClassesPrev(c);
  else if (rencontresProf) (void)s.Listes->ToutSelectionnerRessources(c);
  else if (rencontresEleves) (void)s.Listes->ToutSelectionnerEleves(c);
  else if (rencontresResponsables) (void)s.Listes->ToutSelectionnerResponsables(c);
  else if (k == 10) {
    const bool participants = x.EstAffichageCourant("CONS", "PROF", "LISTE") ||
                              x.EstAffichageCourant("CONS", "PERSONNEL", "LISTE") ||
                              x.EstAffichageCourant("CONS", "ELEVE", "LISTE") ||
                              x.EstAffichageCourant("CONS", "ELEVE", "LISTEDELEGUE") ||
                              x.EstAffichageCourant("CONS", "RESP", "LISTE");
    (void)(participants ? s.ConseilsRencontres->ToutSelectionnerParticipantsConseil(c)
                        : s.ConseilsRencontres->ToutSelectionnerConseils(c));
  } else if (g == 8) (void)s.Prevision->ToutSelectionnerMEF(c);
  else if (!editerOngletZOK(x, "MAT") && !editerOngletZOK(x, "ELEVE")) (void)s.Listes->ToutSelectionnerRessources(c);
  else if (editerOngletZOK(x, "ELEVE")) (void)s.Listes->ToutSelectionnerEleves(c);
  else if (x.EstAffichageCourant("ZOK", "MAT", "POIDS") || x.EstAffichageCourant("ZOKANNUEL", "MAT", "POIDS"))
    (void)s.Donnees->ToutSelectionnerPoidsMatieres(c);
  else (void)s.Listes->ToutSelectionnerMatieres(c);
  x.FocaliserListeCourante();
}

void editerAffecterFamille(IContexteCommandes& x, const TElementMenu& e) {
  const std::int32_t genre = GenreFamilleDeGenre(x.GenreAffichageCourant());
  TCommandesMenus& s = x.Commandes();
  if (genre != 0 && s.Donnees->ExisteFamilles(genre)) {
    (void)s.FormesListes->ChoisirFamille(TCommandeMenu{e, 0, genre});
    if (s.Listes->ColonneTri(2) == 4) (void)s.Listes->TrierListe(TCommandeMenu{e}, 2);
    x.ActualiserListeCourante();
    return;
  }
  const std::string_view cle = CleFamillesNonCreees(genre);
  if (!cle.empty()) x.Afficher(editerTexte("FicRessoFamillesNonCreeesPourLes") + editerTexte(cle));
}

// The common routine of the daily limits, the window's mode by handler.
void editerJoursGarantis(IContexteCommandes& x, const TElementMenu& e, std::int32_t mode) {
  TCommandesMenus& s = x.Commandes();
  (void)s.Donnees->ModifierJoursGarantis(TCommandeMenu{e, mode});
  if (editerOngletZOK(x, "PROF")) {
    const std::int32_t colonne = s.Listes->ColonneTri(2);
    if (colonne >= 22 && colonne <= 26) (void)s.Listes->TrierListe(TCommandeMenu{e}, 2);
  } else if (editerOngletZOK(x, "CLA")) {
    const std::int32_t colonne = s.Listes->ColonneTri(3);
    if (colonne == 9 || colonne == 10 || colonne == 24 || colonne == 25) (void)s.Listes->TrierListe(TCommandeMenu{e}, 3);
  }
  x.ActualiserListeCourante();
}

void editerPersonnaliserListe(IContexteCommandes& x, const TElementMenu& e) {
  std::function<void()> miseAJour = x.MiseAJourColonnesListeCourante();
  if (!miseAJour) return;
  const std::optional<std::int32_t> genre = GenreEditeurListes(x.GenreAffichageCourant());
  if (!genre) return;
  // Freed when the editor closes, whatever it answered or raised.
  const ICommandesListes::TMiseAJourColonnes colonnes(std::move(miseAJour));
  (void)x.Commandes().Listes->PersonnaliserListe(TCommandeMenu{e, 0, *genre}, colonnes);
}

// ---- The others.

void editerInitialiserDestinataires(IContexteCommandes& x, const TElementMenu& e) {
  if (x.GenreAffichageCourant() != 4) return;
  std::vector<std::uint32_t> eleves = x.SelectionDuGenre(4);
  const TALaSortie fin([&] {
    x.ActualiserAffichageCourant();
    std::vector<std::uint32_t>().swap(eleves);
  });
  (void)x.Commandes().Lettres->ReinitialiserDestinatairesCourriers(TCommandeMenu{e}, eleves);
}

void editerNouveauCours(IContexteCommandes& x, const TElementMenu& e) {
  if (x.DifererCommande("CmdNouveauCoursClick", e)) return;
  (void)x.Commandes().DialoguesCours->CreerCours(TCommandeMenu{e});
}

void editerGenererGroupesMorvane(IContexteCommandes& x, const TElementMenu& e) {
  if (x.EditerTraductions("ConfirmationGenerationGroupesMorVane") != 1) return;
  (void)x.Commandes().Donnees->GenererGroupesMorvane(TCommandeMenu{e});
  x.ActualiserListe(7);
}

template <std::int32_t Mode>
void editerJoursGarantisDe(IContexteCommandes& x, const TElementMenu& e) {
  editerJoursGarantis(x, e, Mode);
}

constexpr TCommandeEditerEcrite CommandesEcritesEditer[] = {
    {"CmdToutSelectionnerClick", editerToutSelectionner},
    {"CmdAffecterFamilleClick", editerAffecterFamille},
    {"CmdAffecterMaxHeuresClick", editerJoursGarantisDe<1>},
    {"CmdAffecterJoursEcourtesGarantisClick", editerJoursGarantisDe<2>},
    {"CmdGarantirJoursLibresClick", editerJoursGarantisDe<3>},
    {"CmdDemiJourneeClick", editerJoursGarantisDe<4>},
    {"CmdPersonnalisationDesListesClick", editerPersonnaliserListe},
    {"CmdInitialiserDestinatairesCourriersPourRespClick", editerInitialiserDestinataires},
    {"CmdGenererSallesClick", [](IContexteCommandes& x, const TElementMenu&) { x.ActiverAffichage("SALLE", "GROUPE"); }},
    {"CmdRetablirGroupeClick",
     [](IContexteCommandes& x, const TElementMenu& e) {
       (void)x.Commandes().Donnees->RetablirGroupeSalles(TCommandeMenu{e, 0, x.GenreAffichageCourant()});
     }},
    {"CmdNouveauCoursClick", editerNouveauCours},
    {"CmdDesactiverFicheCoursClick", [](IContexteCommandes& x, const TElementMenu&) { x.DefinirFicheCoursActive(false); }},
    {"CmdActiverFicheCoursClick", [](IContexteCommandes& x, const TElementMenu&) { x.DefinirFicheCoursActive(true); }},
    {"CmdGenererGroupeMorvaneClick", editerGenererGroupesMorvane},
    // Sorting the subjects of the alignments has no command: it says so.
    {"CmdAlignementTrierMatiereClick",
     [](IContexteCommandes& x, const TElementMenu& e) { x.Afficher(MessageCommandeNonDisponible(e)); }},
};

}  // namespace

std::int32_t GenreFamilleDeGenre(std::uint8_t genre) {
  switch (genre) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    case 4: return 7;
    case 5: return 3;
    case 6: return 5;
    case 7: return 6;
    default: return 0;
  }
}

std::string_view CleFamillesNonCreees(std::int32_t genreFamille) {
  switch (genreFamille) {
    case 1: return "FicRessoMatiere";
    case 2: return "FicRessoProf";
    case 3: return "FicRessoDonneesGroupe";
    case 4: return "FicRessoDonneesClasses";
    case 5: return "FicRessoDonneesSalles";
    case 7: return "FicMenusEleves";
    default: return {};
  }
}

std::optional<std::int32_t> GenreEditeurListes(std::uint8_t genre) {
  switch (genre) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    case 4: return 10;
    case 5: return 6;
    case 6: return 14;
    case 7: return 0;
    case 8: return 12;
    case 10: return 32;
    default: return std::nullopt;
  }
}

std::optional<std::int32_t> OptionsImpressionSeances(std::int32_t tag) {
  switch (tag) {
    case 0: return 0;
    case 1: return OptionSeancesEnUnBloc | OptionNommerParties;
    case 2: return OptionSeancesEnUnBloc | OptionNommerGroupes;
    case 3: return OptionSeancesEnUnBloc;
    default: return std::nullopt;
  }
}

void DeclarerCommandesEditer(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte) {
  IContexteCommandes* x = &contexte;
  for (const TCommandeEditer& ligne : LignesEditer) {
    gestionnaires.Definir(ligne.Gestionnaire, [&ligne, x](const TElementMenu& element) {
      const std::int32_t choix = ligne.Choix != nullptr ? ligne.Choix(*x) : 0;
      if (choix < 0 || choix > 2 || ligne.Branches[choix].Executer == nullptr) return;
      std::int32_t mode = ligne.Mode, genre = ligne.Genre;
      if (ligne.Arguments != nullptr && !ligne.Arguments(element, mode, genre)) return;
      const TCommandeMenu commande{element, mode, genre};
      const TBrancheEditer& branche = ligne.Branches[choix];
      editerSuite(*x, branche.Suite, branche.Executer(x->Commandes(), commande), commande);
    });
  }
  for (const std::span<const TCommandeEditerEcrite> table : {std::span<const TCommandeEditerEcrite>(CommandesEcritesEditer),
                                                              CommandesEditerCours()})
    for (const TCommandeEditerEcrite& commande : table)
      gestionnaires.Definir(commande.Gestionnaire,
                            [f = commande.Executer, x](const TElementMenu& element) { f(*x, element); });
}

}  // namespace brevanor
