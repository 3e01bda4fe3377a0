// The handlers of the Extract, Locks, Placement, Resolver and Optimiser menus, and the plain
// delegations of the Options, Assistance, help and developer menus.
#include "app/application/menus/CommandesPlacement.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/application/menus/CommandesSlots.h"
#include "app/application/menus/MenusRegles.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"

namespace brevanor {

namespace {

// Registers and runs the commands of the Extract, Locks, Placement, Resolver and Optimiser menus.
// DeclarerCommandesPlacement binds each handler name either to a row that forwards the click to
// one slot operation, with an optional display change after it, or to a written handler that first
// looks at the current display, the item's Tag or the user's answer. The handlers keep no state of
// their own: they reach everything through IContexteCommandes. Calculations and searches that
// alter shared state do so under guard objects, whose destructors put it back in reverse order of
// construction.
std::string placementTexte(std::string_view cle) { return TexteTraduit(cle); }

// --- The plain delegations: one operation of a slot, with the item's Tag as Mode.

template <auto Operation>
bool placementAppel(IContexteCommandes& x, const TCommandeMenu& c) {
  // Each operation given as template argument yields a separate function with one common
  // signature, which is what lets operations of different slot interfaces sit in a single table of
  // plain function pointers.
  return AppelerOperation<Operation>(x, c);
}

// What follows the operation.
enum class TSuitePlacement : std::uint8_t {
  Rien,
  ActualiserAffichages,   // the displays refreshed
  OngletProfesseurs,      // the tab "PROF" of the timetable work group activated
  ListeGroupes,           // its display "LISTE" of the tab "GROUPE" activated
};

struct TDelegationPlacement {
  const char* Gestionnaire;
  bool (*Executer)(IContexteCommandes& x, const TCommandeMenu& c);
  // The default lets a row omit its third value when nothing follows the operation.
  TSuitePlacement Suite = TSuitePlacement::Rien;
};

using PlcExtractions = ICommandesExtractions;
using PlcSuite = TSuitePlacement;

constexpr TDelegationPlacement placementDelegations[] = {
    {"ExtraireTousLesConseilsClick", placementAppel<&PlcExtractions::ExtraireConseilsSession>},
    {"ExtraireLesConseilsDuProfesseurClick", placementAppel<&PlcExtractions::ExtraireConseilsProfesseur>},
    {"CmdExtraireRencontresDeSelectionClick", placementAppel<&ICommandesConseilsRencontres::ExtraireRencontresDeSelection>},
    {"CmdExtraireProfsPrincipauxClick", placementAppel<&PlcExtractions::ExtraireProfsPrincipaux>, PlcSuite::ActualiserAffichages},
    {"CmdExtraireProfsPrincipauxSelectionClick", placementAppel<&PlcExtractions::ExtraireProfsPrincipauxSelection>, PlcSuite::OngletProfesseurs},
    {"CmdExtraireEquipePedagogiqueSelectionClick", placementAppel<&PlcExtractions::ExtraireEquipePedagogiqueSelection>, PlcSuite::OngletProfesseurs},
    {"CmdExtraireGroupesDeSelectionClick", placementAppel<&PlcExtractions::ExtraireGroupesDeSelection>, PlcSuite::ListeGroupes},
    {"CmdNommerFamilleClick", placementAppel<&PlcExtractions::NommerFamille>},
    {"CmdChoisirFamilleClick", placementAppel<&PlcExtractions::ChoisirFamille>},
    {"CmdAjouterFamilleClick", placementAppel<&PlcExtractions::AjouterFamille>},
    {"CmdEnleverFamilleClick", placementAppel<&PlcExtractions::EnleverFamille>},
    {"CmdExtraireRessourcesDeSelectionClick", placementAppel<&PlcExtractions::ExtraireRessourcesDeSelection>},
    {"CmdExtraireCoursDesServicesClick", placementAppel<&PlcExtractions::ExtraireCoursDesServices>},
    {"CmdExtraireCoursNonExportablesVersSTSClick", placementAppel<&PlcExtractions::ExtraireCoursNonExportablesSTS>},
    {"CmdExtraireCoursMEFsNonConformesClick", placementAppel<&PlcExtractions::ExtraireCoursMEFNonConformes>},
    {"CmdExtraireCoursComplexesClick", placementAppel<&PlcExtractions::ExtraireCoursComplexes>},
    {"CmdExtraireCoursCoEnseignementClick", placementAppel<&PlcExtractions::ExtraireCoursCoEnseignement>},
    {"CmdExtraireCoursAsynchronesClick", placementAppel<&PlcExtractions::ExtraireCoursAsynchrones>},
    {"CmdExtraireCoursMauvaisePlaceClick", placementAppel<&PlcExtractions::ExtraireCoursMauvaisePlace>},
    {"CmdCrsProblemeSiteClick", placementAppel<&PlcExtractions::ExtraireCoursProblemeSite>},
    {"ExtraireLesCoursSoumisAUneRecreation1Click", placementAppel<&PlcExtractions::ExtraireCoursRecreation>},
    {"CmdExtraireCoursNonConstantsSurAnneeClick", placementAppel<&PlcExtractions::ExtraireCoursNonConstants>},
    {"CmdNouveauDiagnosticBaseClick", placementAppel<&ICommandesCalcul::AfficherCoherenceBase>},
    {"CmdPlacerAmenagerClick", placementAppel<&PlcExtractions::PlacerEtAmenager>},
    {"CmdOptimiserPermanencesClick", placementAppel<&ICommandesAbsences::MinimiserPermanences>},
    {"CmdModeConsultClick", placementAppel<&ICommandesDialoguesCours::DefinirModesConsultation>},
    {"CmdProtectionAdministrerClick", placementAppel<&ICommandesCommunes::AdministrerUtilisateurs>},
    {"CmdParamsInfosDynamiquesClick", placementAppel<&ICommandesCommunication::ParametrerInfosDynamiques>},
    {"CmdVersionLueBaseClick", placementAppel<&ICommandesDeveloppeur::VersionLueBase>},
};

// --- Extract menu.

// The extraction of each genre's records (the other genres have none).
struct TExtractionGenre {
  // Compared with GenreAffichageCourant. Each genre has one row, and the search is by value, so
  // the place of genre 17 between 6 and 7 has no effect.
  std::uint8_t Genre;
  bool (*Extraire)(TCommandesMenus& m, const TCommandeMenu& c);
};

constexpr TExtractionGenre placementExtractionsGenres[] = {
    {1, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireMatieres(c); }},
    {2, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireProfesseurs(c); }},
    {3, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireClasses(c); }},
    {4, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireEleves(c); }},
    {5, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireGroupes(c); }},
    {6, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireSalles(c, true); }},
    {17, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Listes->ExtraireResponsables(c, true); }},
    {7, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.Extractions->ExtraireCours(c); }},
    {10, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.ConseilsRencontres->ExtraireConseils(c); }},
    {12, [](TCommandesMenus& m, const TCommandeMenu& c) { return m.ConseilsRencontres->ExtraireRencontres(c); }},
};

void placementExtraire(IContexteCommandes& x, const TElementMenu& e) {
  // A genre without a row falls out of the loop and the click does nothing.
  const std::uint8_t g = x.GenreAffichageCourant();
  for (const TExtractionGenre& ligne : placementExtractionsGenres)
    if (ligne.Genre == g) {
      (void)ligne.Extraire(x.Commandes(), TCommandeMenu{e, e.Tag});  // the slot reports its own failure
      return;
    }
}

void placementDefinirExtraction(IContexteCommandes& x, const TElementMenu& e) {
  // When the context defers the command, nothing else may run now. The name passed is the one
  // under which placementHandlers lists this handler, so the two must stay the same.
  if (x.DifererCommande("CmdDefinirExtractionClick", e)) return;
  const std::uint8_t k = x.TypeAffichageCourant();
  ICommandesDialoguesCours& dialogues = *x.Commandes().DialoguesCours;
  const TCommandeMenu c{e};
  // Type 11 is kept out even when DernierGenreRessource() is true, so that it can reach the
  // meetings branch below; types 8, 9 and 10 take the resources dialogue whatever that function
  // says.
  if ((DernierGenreRessource() && k != 11) || k == 8 || k == 9 || k == 10) {
    (void)dialogues.DefinirExtractionRessources(c);
  } else if (x.GenreAffichageCourant() == 7) {
    (void)dialogues.DefinirExtractionCours(c);
  } else if (x.GenreAffichageCourant() == 12 && x.SessionRencontreCourante()) {
    (void)dialogues.DefinirExtractionRencontres(c);
    // Only the meetings branch refreshes the displays here, and it does so whatever the dialogue
    // returned.
    x.ActualiserAffichages();
  }
}

// The courses of the selection in that mode (0 extract, 1 add, 2 remove); the subjects' ones
// in the subjects tab.
void placementCoursDeSelection(IContexteCommandes& x, const TElementMenu& e, std::int32_t mode) {
  ICommandesExtractions& extractions = *x.Commandes().Extractions;
  // The subjects tab exists in both the ZOK and ZOKANNUEL groups, and both need the subjects'
  // operation. The mode goes through unchanged to whichever operation is chosen.
  if (x.EstOngletCourant("ZOK", "MAT") || x.EstOngletCourant("ZOKANNUEL", "MAT"))
    (void)extractions.ExtraireCoursMatieres(TCommandeMenu{e, mode});
  else
    (void)extractions.ExtraireCoursDeSelection(TCommandeMenu{e, mode});
}

void placementEnleverCoursDeSelection(IContexteCommandes& x, const TElementMenu& e) {
  // In these displays the removal applies to the courses of the services, and the command carries
  // no mode. Everywhere else it is the shared selection command with mode 2.
  if (x.TypeAffichageCourant() == 6 || x.EstAffichageCourant("ZOKANNUEL", "CLA", "SERV") ||
      x.EstAffichageCourant("ZOKANNUEL", "PROF", "SERV") || x.EstAffichageCourant("ZOKANNUEL", "PROF", "SERVS")) {
    (void)x.Commandes().Extractions->EnleverCoursDesServices(TCommandeMenu{e});
    return;
  }
  placementCoursDeSelection(x, e, 2);
}

// The kind of problem of each item of `CmdExtraireCoursNonPlacablesClick`.
struct TCoursAProbleme {
  const char* Item;
  std::int32_t Genre;
};
constexpr TCoursAProbleme placementCoursAProbleme[] = {
    {"CmdExtraireCoursNonPlacables", 0},
    {"CmdExtraireCoursNonExportables", 1},
    {"CmdExtraireCoursMalImprimables", 2},
    {"CmdExtraireCoursNonExportablesProeco", 3},
};

void placementExtraireCoursAProbleme(IContexteCommandes& x, const TElementMenu& e) {
  // An item that is not in the table keeps kind 0, the same as CmdExtraireCoursNonPlacables.
  // CmdExtraireCoursMalImprimables, for example, gives 2.
  std::int32_t genre = 0;
  for (const TCoursAProbleme& ligne : placementCoursAProbleme)
    if (e.Nom == ligne.Item) genre = ligne.Genre;
  // The problems are those of the whole year.
  const bool changement = !x.SemainesAnneeComplete() || !x.PeriodeAnneeCompleteCourante();
  // The need for a change was noted beforehand, because after this call the two tests would no
  // longer tell whether the domain had been different. The extraction must come after it to cover
  // the whole year.
  if (changement) x.RendreAnneeCompleteCourante();
  (void)x.Commandes().Extractions->ExtraireCoursAProbleme(TCommandeMenu{e, 0, genre}, !changement);
  // Comes last, so that the refresh takes in both the new domain and the extraction. If the year
  // was already complete it is skipped, and the extraction receives true as its last argument
  // instead.
  if (changement) x.ActualiserApresChangementDomaine();
}

void placementCoursProblemeSalle(IContexteCommandes& x, const TElementMenu& e) {
  TCommandesMenus& m = x.Commandes();
  const std::optional<std::int32_t> critere = m.Calcul->DemanderCritereProblemeSalle(TCommandeMenu{e});
  // No value means that no criterion was chosen, and the current extraction is left alone. The
  // optional keeps this apart from criterion 0, which is passed on as the mode.
  if (!critere) return;
  (void)m.Extractions->ExtraireCoursProblemeSalle(TCommandeMenu{e, *critere});  // the slot reports its own failure
  (void)m.Extractions->AfficherCoursExtraits(TCommandeMenu{e});
}

// --- Locks menu.

void placementModifierEtatCours(IContexteCommandes& x, const TElementMenu& e) {
  const std::int32_t tag = e.Tag;
  // Needed before the divisions: in C++ -1 / 2 and -1 / 4 are both 0, so a negative Tag would
  // otherwise run operation 0.
  if (tag < 0) return;
  const std::int32_t extraits = tag % 2;
  if (x.TypeAffichageCourant() == 10) {
    // For type 10 the operation changes every four Tags, against every two for courses. Tag 5
    // gives operation 5 / 4 = 1 with 5 % 2 = 1; Tag 16 gives 4 and is ignored.
    const std::int32_t operation = tag / 4;
    if (operation <= 3) (void)x.Commandes().ConseilsRencontres->ModifierEtatConseils(TCommandeMenu{e, operation, extraits});
    return;
  }
  std::int32_t portee = extraits;
  if (DernierGenreRessource()) {
    // A resource list or its grid: the courses of the course sheet, refilled for an odd Tag
    // with those of the courses-of-a-resource window.
    if (extraits != 0) x.RemplirFicheCours(x.CoursDeRessource());
    // The odd Tag has already been used up by refilling the sheet, so the scope returns to 0. Tag
    // 5 thus means operation 2 with scope 1 in a course display, but operation 2 with scope 0 on
    // the refilled sheet here.
    portee = 0;
  }
  (void)x.Commandes().Listes->ModifierEtatCours(TCommandeMenu{e, tag / 2, portee});
}

// The Tag packs two numbers in decimal: 23 gives 23 % 10 = 3 as the mode and 23 / 10 = 2 as the
// value after it.
void placementModifierEtatRencontre(IContexteCommandes& x, const TElementMenu& e) {
  (void)x.Commandes().ConseilsRencontres->ModifierEtatRencontres(TCommandeMenu{e, e.Tag % 10, e.Tag / 10});
}

void placementPrioriteCoursGenants(IContexteCommandes& x, const TElementMenu& e, bool selectionSeule) {
  std::string question = placementTexte("FicMenusVoulezVous") + "\r\n" +
                         placementTexte(selectionSeule ? "FicMenusSelectionnes" : "FicMenusDeLaSession") + " ";
  // Tag 0 turns the question into its negative form and passes false below; Tag 1 keeps it
  // positive and passes true. The wording and the value sent must stay in step.
  if (e.Tag == 0) question += placementTexte("FicMenusNon");
  question += " " + placementTexte("FicMenusPrioritaires");
  if (x.Demander(question) == TReponseQuestion::Oui)
    (void)x.Commandes().ConseilsRencontres->ChangerPrioriteCoursGenants(TCommandeMenu{e}, selectionSeule, e.Tag == 1);
}

// --- Placement menu.

// The course table's position, pushed (the calculation) or its current course remembered
// (the multi-calculation), put back when the command ends, whatever its way out.
class TPositionCoursGardee {
 public:
  TPositionCoursGardee(IContexteCommandes& x, bool parCours) : Contexte(x), ParCours(parCours) {
    // The two ways are exclusive, and the destructor tests the same constant flag, so a pushed
    // position is popped and a remembered course is gone back to, never the one for the other.
    if (ParCours) Cours = Contexte.CoursCourant();
    else Contexte.EmpilerPositionCours();
  }
  ~TPositionCoursGardee() {
    if (ParCours) Contexte.AllerAuCours(Cours);
    else Contexte.DepilerPositionCours();
  }
  // A copy would run the destructor twice and pop a position that this object did not push.
  TPositionCoursGardee(const TPositionCoursGardee&) = delete;
  TPositionCoursGardee& operator=(const TPositionCoursGardee&) = delete;

 private:
  IContexteCommandes& Contexte;
  const bool ParCours;
  std::uint32_t Cours = 0;
};

// The extracted courses not precise enough, their extraction mark taken off while the
// calculation runs and put back when it ends, whatever its way out; the set freed then.
class TMarquesCoursRetirees {
 public:
  TMarquesCoursRetirees(IContexteCommandes& x, bool actualiser) : Contexte(x), Actualiser(actualiser) {
    ICommandesExtractions& extractions = *Contexte.Commandes().Extractions;
    // The set is kept because the destructor must mark exactly these courses again; collecting
    // afresh after the calculation could give a different set.
    Cours = extractions.CollecterCoursNonPrecises();
    extractions.ExtraireCoursCourant(Cours, false);
  }
  ~TMarquesCoursRetirees() {
    // Each step in turn, so that a failure of one leaves the others done.
    try {
      // A destructor is noexcept by default, so an exception leaving it would end the program;
      // during the unwinding of another exception it would do so too.
      Contexte.Commandes().Extractions->ExtraireCoursCourant(Cours, true);
    } catch (...) {  // nothing can be reported from here; the next steps still run
    }
    // Done after the marks are back, so that the refreshed list shows them. placementCalculCours
    // asks for it in the single calculation and not in the multi-calculation.
    if (Actualiser) {
      try {
        Contexte.ActualiserListe(7);
      } catch (...) {  // as above
      }
    }
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<std::uint32_t>().swap(Cours);
  }
  TMarquesCoursRetirees(const TMarquesCoursRetirees&) = delete;
  TMarquesCoursRetirees& operator=(const TMarquesCoursRetirees&) = delete;

 private:
  IContexteCommandes& Contexte;
  const bool Actualiser;
  std::vector<std::uint32_t> Cours;
};

// The calculation or the multi-calculation of the courses, after the question on the courses
// not precise enough.
void placementCalculCours(IContexteCommandes& x, const TElementMenu& e, bool multicalcul) {
  ICommandesExtractions& extractions = *x.Commandes().Extractions;
  if (extractions.CoursNonPrecisesExistent()) {
    const TReponseQuestion r =
        x.Demander(placementTexte("FicMenusCoursNonPrecises") + "\r\n" + placementTexte("FicMenusVoulezVousExtraireNonPrecises"),
                   placementTexte("FicMenusLeCalculNePourra"), true);
    // Annuler gives up. Oui extracts the imprecise courses for the user to see and also stops,
    // without calculating. The remaining answer goes on, with those courses left out of the
    // calculation by TMarquesCoursRetirees.
    if (r == TReponseQuestion::Annuler) return;
    if (r == TReponseQuestion::Oui) {
      (void)extractions.ExtraireCoursAProbleme(TCommandeMenu{e, 0, 0}, true);
      return;
    }
  }
  // The order of these two guards matters. Locals are destroyed in reverse, so the marks return
  // and the list is refreshed first, and only then is the position in the course table restored;
  // swapped, the refresh would come after the position.
  const TPositionCoursGardee position(x, multicalcul);
  const TMarquesCoursRetirees marques(x, !multicalcul);
  ICommandesCalcul& calcul = *x.Commandes().Calcul;
  (void)(multicalcul ? calcul.LancerMulticalcul(TCommandeMenu{e}) : calcul.LancerCalcul(TCommandeMenu{e}));
}

void placementLancerCalcul(IContexteCommandes& x, const TElementMenu& e) {
  // Types 11 and 10 have calculations of their own and skip the question on imprecise courses;
  // every other display calculates courses.
  switch (x.TypeAffichageCourant()) {
    case 11: (void)x.Commandes().Calcul->LancerCalculRencontres(TCommandeMenu{e}); return;
    case 10: (void)x.Commandes().Calcul->LancerCalculConseils(TCommandeMenu{e}); return;
    default: placementCalculCours(x, e, false);
  }
}

void placementLancerMulticalcul(IContexteCommandes& x, const TElementMenu& e) {
  // The multi-calculation does not start while a work session is open: the user is asked to save
  // first, before any question or change of marks.
  if (x.SessionDeTravailOuverte()) {
    x.Afficher(placementTexte("FicMenusEnregistrezAvantMulticalculateur"));
    return;
  }
  placementCalculCours(x, e, true);
}

void placementResultats(IContexteCommandes& x, const TElementMenu& e) {
  ICommandesCalcul& calcul = *x.Commandes().Calcul;
  // The calculation starts only once a result was chosen. It is called directly, so neither the
  // question on imprecise courses nor the two guards of placementCalculCours apply here.
  if (calcul.ChoisirResultatMulticalcul(TCommandeMenu{e})) (void)calcul.LancerCalcul(TCommandeMenu{e});
}

// The tab of the manual placement: that of the resource of the courses-of-a-resource window
// when it is open, else the courses'; none for another genre.
std::string_view placementOngletManuel(IContexteCommandes& x) {
  if (!x.Commandes().FenetresAffichage->FicheCoursDeRessourceOuverte()) return "COURS";
  switch (x.GenreAffichageCourant()) {
    case 2: return "PROF";
    case 3: return "CLA";
    case 5: return "GROUPE";
    case 6: return "SALLE";
    // The empty view tells placementManuel to keep the current display instead of activating one.
    default: return {};
  }
}

void placementManuel(IContexteCommandes& x, const TElementMenu& e) {
  const std::string_view onglet = placementOngletManuel(x);
  if (!onglet.empty()) x.ActiverAffichage(onglet, "ZOK");
  ICommandesFenetresAffichage& fenetres = *x.Commandes().FenetresAffichage;
  // Tested after the activation, so the answer is for the display now current. Without a grid
  // neither kind of manual placement is tried.
  if (!fenetres.GrilleZoomExiste()) return;
  if (x.CoursCourantPlace()) {
    const std::vector<std::uint32_t> fiche = x.CoursFicheCours();
    // Only the first course of the sheet is moved. The test is needed because front() on an empty
    // vector is undefined behaviour.
    if (!fiche.empty()) (void)fenetres.DeplacerManuellementDansGrilleZoom(TCommandeMenu{e}, fiche.front());
  } else {
    (void)x.Commandes().Listes->PlacerCoursManuellement(TCommandeMenu{e});
  }
}

// --- Resolver and Optimiser menus.

// The current base was saved to a file that exists and may be written; else the message.
bool placementBaseEnregistree(IContexteCommandes& x, std::string_view cleEnregistrer, std::string_view cleTitre) {
  const std::string nom = x.NomFichierBase();
  const std::string dossier = x.DossierBase();
  std::filesystem::path fichier(nom);
  // A relative name is completed with the base's folder: "a/b" in "/data" becomes "/data/a/b". An
  // absolute name is left as it is.
  if (!nom.empty() && fichier.is_relative() && !dossier.empty()) fichier = std::filesystem::path(dossier) / fichier;
  std::error_code ec;
  // An empty folder or name means the base was never saved. The overload taking ec makes a file
  // system error count as no file, so the user gets the message and no exception is thrown.
  if (dossier.empty() || nom.empty() || !std::filesystem::is_regular_file(fichier, ec)) {
    x.Afficher(placementTexte(cleEnregistrer));
    return false;
  }
  // Comes after the existence test, since FichierEnLectureSeule answers false for a file whose
  // status it cannot read.
  if (FichierEnLectureSeule(fichier)) {
    x.Afficher(Formater(placementTexte("WinFichierLectureSeule_S"), {nom}), placementTexte(cleTitre));
    return false;
  }
  return true;
}

void placementResoudreEchecs(IContexteCommandes& x, const TElementMenu& e) {
  // The check shows its own message, so a refusal simply ends the command. The call after it
  // passes true as last argument when the display is of type 11.
  if (!placementBaseEnregistree(x, "FicMenusEnregistrezAvantResoudreEchecs", "FicMenusResolutionImpossible")) return;
  (void)x.Commandes().Calcul->ResoudreEchecs(TCommandeMenu{e}, x.TypeAffichageCourant() == 11);
}

void placementOptimiser(IContexteCommandes& x, const TElementMenu& e) {
  if (!placementBaseEnregistree(x, "FicMenusEnregistrezAvantOptimiseur", "FicMenusOptimisationImpossible")) return;
  // Tag 0 gives mode 1, Tag 1 gives mode 2, and any other Tag gives mode 0.
  const std::int32_t mode = e.Tag == 0 ? 1 : e.Tag == 1 ? 2 : 0;
  (void)x.Commandes().Calcul->Optimiser(TCommandeMenu{e, mode});
}

// The placement permission of the grid as it was before the search, written back when the
// search ends, whatever its way out; the engine's violation mode 3 then set back to 0.
class TPermissionGrilleGardee {
 public:
  TPermissionGrilleGardee(IContexteCommandes& x, std::vector<std::uint8_t> avant) : Contexte(x), Avant(std::move(avant)) {}
  ~TPermissionGrilleGardee() {
    try {
      // The two steps have separate try blocks, so failing to write the permission back does not
      // prevent the engine's mode from being reset.
      Contexte.Commandes().Parametres->DefinirPermissionPlacementGrille(Avant);
    } catch (...) {  // nothing can be reported from here; the engine's mode is still reset
    }
    try {
      ICommandesCalcul& calcul = *Contexte.Commandes().Calcul;
      // Only mode 3 is undone; if another mode is set by then, it is left as it is.
      if (calcul.ModeGestionViolations() == 3) calcul.DefinirModeGestionViolations(0);
    } catch (...) {  // as above
    }
  }
  TPermissionGrilleGardee(const TPermissionGrilleGardee&) = delete;
  TPermissionGrilleGardee& operator=(const TPermissionGrilleGardee&) = delete;

 private:
  IContexteCommandes& Contexte;
  const std::vector<std::uint8_t> Avant;
};

void placementChercherDepositionner(IContexteCommandes& x, const TElementMenu& e) {
  // The Tag is a number of courses: it is shown in the question and passed to the search as its
  // mode. The value 3 also puts the warning about a long search in front.
  const std::int32_t coups = e.Tag;
  x.CacherFicheCours();
  std::string question;
  if (coups == 3) question = placementTexte("FicMenusRechercheLongue") + "\r\n";
  question += placementTexte("FicMenusConfirmerChercherDeposition") + " " + std::to_string(coups) + " " +
              placementTexte("FicMenusCoursCours") + " " + placementTexte("FicMenusMenuPointInter");
  ICommandesParametres& parametres = *x.Commandes().Parametres;
  std::vector<std::uint8_t> avant = parametres.PermissionPlacementGrille();
  // The box starts ticked when some permission is already set. avant is read here before it is
  // moved into the guard below, after which its content can no longer be relied on.
  std::vector<IContexteCommandes::TCaseQuestion> cases{{placementTexte("FicMenusPermettreLePlacement"), !avant.empty()}};
  // Nothing has been changed up to this point except that the course sheet is hidden, so a refusal
  // has no permission to restore.
  if (x.DemanderAvecCases(question, cases) != TReponseQuestion::Oui) return;
  // Built before the new permission is written, so the earlier one returns even if that write or
  // the search throws.
  const TPermissionGrilleGardee garde(x, std::move(avant));
  // The tick decides for this search alone: ticked gives the four values, unticked an empty list,
  // whatever was set before.
  parametres.DefinirPermissionPlacementGrille(cases.front().Cochee ? std::vector<std::uint8_t>{29, 30, 31, 32}
                                                                   : std::vector<std::uint8_t>{});
  // The message appears while the guard is still alive; the former permission comes back once the
  // function ends.
  if (!x.Commandes().Extractions->ChercherDepositionnement(TCommandeMenu{e, coups}))
    x.Afficher(placementTexte("FicMenusAucuneSolutionTrouvee"));
}

// The handlers written out, by name.
constexpr TCommandeNommee placementHandlers[] = {
    {"CmdDefinirExtractionClick", placementDefinirExtraction},
    {"CmdExtraireClick", placementExtraire},
    {"CmdExtraireCoursDeSelectionClick", [](IContexteCommandes& x, const TElementMenu& e) { placementCoursDeSelection(x, e, e.Tag); }},
    {"CmdAjouterCoursDeSelectionClick", [](IContexteCommandes& x, const TElementMenu& e) { placementCoursDeSelection(x, e, e.Tag); }},
    {"CmdEnleverCoursDeSelectionClick", placementEnleverCoursDeSelection},
    {"CmdExtraireCoursNonPlacablesClick", placementExtraireCoursAProbleme},
    {"CmdExtraireCoursAvecProblemeSalleClick", placementCoursProblemeSalle},
    {"CmdModifierEtatCours", placementModifierEtatCours},
    {"CmdModifierEtatRencontre", placementModifierEtatRencontre},
    {"ChangerPrioriteSelectionCoursClick", [](IContexteCommandes& x, const TElementMenu& e) { placementPrioriteCoursGenants(x, e, true); }},
    {"ChangerPrioriteCoursSessionClick", [](IContexteCommandes& x, const TElementMenu& e) { placementPrioriteCoursGenants(x, e, false); }},
    {"CmdLancerCalculClick", placementLancerCalcul},
    {"CmdLancerMulticalculClick", placementLancerMulticalcul},
    {"Rsultats1Click", placementResultats},
    {"CmdPlacementManuelClick", placementManuel},
    {"CmdResoudreEchecsClick", placementResoudreEchecs},
    {"CmdChercherDepositionner1Click", placementChercherDepositionner},
    {"CmdOptimiserZoKClick", placementOptimiser},
};

}  // namespace

void DeclarerCommandesPlacement(TGestionnairesMenus& gestionnaires, IContexteCommandes& contexte) {
  // The handlers keep this pointer, so the context must outlive the last call made through
  // gestionnaires.
  IContexteCommandes* x = &contexte;
  for (const TDelegationPlacement& ligne : placementDelegations) {
    // The capture refers to the row in the static table and not to the loop variable, so it stays
    // valid after the loop. Rows held in a local table would dangle.
    gestionnaires.Definir(ligne.Gestionnaire, [x, &ligne](const TElementMenu& e) {
      (void)ligne.Executer(*x, TCommandeMenu{e, e.Tag});  // the slot reports its own failure
      // The follow-up runs even when the operation returned false, since its result is dropped
      // above.
      switch (ligne.Suite) {
        case PlcSuite::Rien: break;
        case PlcSuite::ActualiserAffichages: x->ActualiserAffichages(); break;
        case PlcSuite::OngletProfesseurs: x->ActiverAffichage("PROF"); break;
        case PlcSuite::ListeGroupes: x->ActiverAffichage("GROUPE", "LISTE"); break;
      }
    });
  }
  // The spans themselves are temporary, but the rows they cover have static duration, so capturing
  // a row by reference holds for these handlers too. They receive the whole menu item and build
  // their own command from it.
  for (const std::span<const TCommandeNommee> table : {std::span<const TCommandeNommee>(placementHandlers), CommandesOptions()})
    for (const TCommandeNommee& ligne : table)
      gestionnaires.Definir(ligne.Gestionnaire, [x, &ligne](const TElementMenu& e) { ligne.Executer(*x, e); });
}

}  // namespace brevanor
