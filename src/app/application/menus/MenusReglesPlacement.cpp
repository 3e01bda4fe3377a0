// The rules of the Locks menu and of the placement properties of courses, of the lock
// shortcuts, of the calculation menus (Placement, Resolver, Optimiser) and of the Options menu.
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "app/application/menus/MenusReglesOutils.h"
#include "core/objects/Traduction.h"

namespace brevanor {
namespace {

// Each update method here takes the menu model, reads the context (work group, open windows,
// selections, the answers of Etat) and writes Visible, Enabled, captions, pictures and ticks on
// items found by name. Commands are set before the titles, separators and parent menus over them,
// because those read back the state just written. The same holds between methods: ReglesCalcul
// reads the unplacing commands that ReglesVerrous sets, and ReglesConsultation clears items that
// ReglesVerrous may show, so ReglesVerrous has to run before both. The constant tables pair item
// names with pages, keys, pictures or tick rules, and the methods loop over them.
constexpr TPageParametresMenu LignesPagesParametresMenu[] = {
    {"CmdParamEtablissement", "ETAB", nullptr},  {"CmdIdentiteEtablissement", "ETAB", "IDENT"},
    {"CmdLogoEtab", "ETAB", "ENTETE"},           {"CmdHoraires", "ETAB", "HORAIRES"},
    {"CmdHorairesImpression", "ETAB", "HORAIRES"}, {"CmdMiJournee", "ETAB", "MIJOURNEE"},
    {"CmdCalendrier", "ETAB", "ANNEESCO"},       {"CmdPeriodes", "ETAB", "PERIODES"},
    {"CmdDemipension", "ETAB", "DEMIPENSION"},   {"CmdInterclasses", "ETAB", "RECRE"},
    {"CmdSitesdistants", "ETAB", "SITE"},        {"Paramtresgeneraux", "GEN", nullptr},
    {"CmdAlternances", "GEN", "ALT"},            {"CmdPonderations", "GEN", "POND"},
    {"CmdDisciplines", "GEN", "DISC"},           {"CmdNiveaux", "GEN", "NIV"},
    {"CmdModalites", "GEN", "MODALITE"},         {"CmdAbsence", "GEN", "MOTABS"},
    {"CmdLibellesCours", "GEN", "LIBCOURS"},     {"CmdPreferences", "PREF", nullptr},
    {"CmdGenerales", "PREF", "PAGEGEN"},         {"CmdSauvegardeEtArchivage", "PREF", "SAUVARCH"},
    {"CmdPublicationHTML", "PREF", "HTML"},      {"CmdRessources", "PREF", "PAGERESS"},
    {"CmdPreferenceCouleurs", "PREF", "COULEURS"}, {"CmdPlacement", "PLAC", nullptr},
    {"CmdPlacementCoursManuel", "PLAC", "PLACCOURSMAN"}, {"CmdPlacementCoursAuto", "PLAC", "PLACCOURSAUTO"},
    {"CmdPlacementRencontre", "PLAC", "PLACRENC"}, {"CmdPlacementOptimZOK", "PLAC", "OPTIMZOK"},
    {"CmdOptionFamilles", "FAM", nullptr},       {"Matires1", "FAM", "FAMMAT"},
    {"Professeurs1", "FAM", "FAMPROF"},          {"Classes1", "FAM", "FAMCLASSE"},
    {"Eleve1", "FAM", "FAMELEVE"},
};

}  // namespace

// The array above is private to this source file, and this span is how other files reach it. The
// span owns nothing, but the array has static storage, so the view stays valid for the whole run.
const std::span<const TPageParametresMenu> PagesParametresMenu{LignesPagesParametresMenu};

// The four groups share the same tab and display name, so only the group varies in the loop.
// ReglesCalcul treats a true answer as being outside the calculation displays: it disables
// Optimiser, and also Placement and Resoluteur except in the meetings work group.
bool ReglesEtatDebutCours(const TContexteMiseAJourMenus& c) {
  for (std::string_view g : {"ZOK", "ZOKANNUEL", "ABS", "QUOTI"})
    if (c.EstAffichage(g, "PROF", "ETATDEBUTCOURS")) return true;
  return false;
}

// A true answer makes the calculation context of ReglesCalcul false, which hides the Optimiser
// commands. The general calculation goes off with it, except in a council session, where the
// context is not consulted.
bool ReglesAffichageServicesAnnuel(const TContexteMiseAJourMenus& c) {
  return c.EstAffichage("ZOKANNUEL", "CLA", "SERV") || c.EstAffichage("ZOKANNUEL", "PROF", "SERV") ||
         c.EstAffichage("ZOKANNUEL", "PROF", "SERVS");
}

namespace {

// Values compared with K, the work group. ReglesCalcul also relies on their order: its test "K <=
// 5 || K > PlacementConseils" lets 11 through and refuses 6 to 10.
constexpr std::uint8_t PlacementConseils = 10, PlacementRencontres = 11;

// The caption of the extracted courses on the resource tabs of the timetable groups; nil on
// any other tab.
const char* placementCleCoursDesRessources(const TContexteMiseAJourMenus& c) {
  if (c.EstOngletZA("PROF")) return "FicMenusCoursProfesseursSelec";
  if (c.EstOngletZA("CLA")) return "FicMenusCoursClassesSelec";
  if (c.EstOngletZA("GROUPE")) return "FicMenusCoursGroupesSelec";
  // Nil means that the tab has no caption of its own, and the callers treat it differently: the
  // placement properties leave the captions as they were, while the lock commands fall back on the
  // general caption of extracted courses.
  return nullptr;
}

// Any of the items is shown and enabled.
bool placementUnActif(const TModeleMenus& m, std::initializer_list<std::string_view> noms) {
  // Both flags are needed because some rules write Enabled without looking at Visible. With the
  // planning window open on the course list, for instance, CmdDepositionner is hidden but may
  // still be enabled, and it must not enable the Placement menu.
  for (std::string_view n : noms)
    if (const TElementMenu& e = m.Item(n); e.Visible && e.Enabled) return true;
  return false;
}

void placementLegendes(TModeleMenus& m, std::initializer_list<std::string_view> noms, const char* cle) {
  // When the key has no translation, each item falls back on its own default text, so items that
  // normally share a caption may then differ.
  for (std::string_view n : noms) reglesLegende(m, n, cle);
}

// The lock commands and the two keys of their shortcut: on the selection of a course list
// (with the courses-of-resource window, in the council work group), and on the courses
// selected in a grid.
struct TRaccourciVerrou {
  // Names and keys go in pairs: CleListe gives the shortcut of NomListe and CleGrille that of
  // NomGrille. RaccourcisVerrous fills one side of the row and empties the other.
  const char* NomListe;
  const char* CleListe;
  const char* NomGrille;
  const char* CleGrille;
  bool Deverrouiller;  // read by the unlocking reader (Ctrl+Shift+)
};
// The keys are written out in full because they cannot be built from the item names: the prefix is
// "WinMenusSC" on some and "WinMenus" on others, and CmdTjsPlaceSelection has a key spelled with
// "TjPlace". A new row needs its exact dictionary keys.
constexpr TRaccourciVerrou RaccourcisDesVerrous[] = {
    {"CmdVerrouillerSelection", "WinMenusSCCmdVerrouillerSelection", "CmdVerrouillerMemePlaceSelection",
     "WinMenusCmdVerrouillerMemePlaceSelection", false},
    {"CmdDeverrouillerSelectionMemePlace", "WinMenusSCCmdDeverrouillerSelectionMemePlace", "CmdDeverrouillerMemePlaceSelection",
     "WinMenusSCCmdDeverrouillerMemePlaceSelection", true},
    {"CmdTjsPlaceSelection", "WinMenusSCCmdTjPlaceSelection", "CmdVerrouillerTjPlaceSelection",
     "WinMenusCmdVerrouillerTjPlaceSelection", false},
    {"CmdDeverrouillerSelectionTjPlace", "WinMenusSCCmdDeverrouillerSelectionTjPlace", "CmdDeverrouillerTjPlaceSelection",
     "WinMenusSCCmdDeverrouillerTjPlaceSelection", true},
};

// A lock key's text read as a shortcut: Ctrl and its first character (as a row's shortcut key
// is read), Ctrl+Shift for the unlocking keys.
std::string placementRaccourciDeCle(const char* cle, bool deverrouiller) {
  // A throwaway row carries the key in its last field, so that the text is read by the same
  // function as the shortcuts of ordinary menu rows.
  TLigneMenu ligne{0, "", {}, "", nullptr, cle};
  std::string r = RaccourciDeLigne(ligne);
  constexpr std::string_view Ctrl = "Ctrl+";
  // The insertion point is just after "Ctrl+", at position 5, so "Ctrl+M" becomes "Ctrl+Shift+M".
  // An empty shortcut must stay empty: inserting at position 5 of a shorter string would throw
  // std::out_of_range.
  if (deverrouiller && !r.empty()) r.insert(Ctrl.size(), "Shift+");
  return r;
}

// The pictures of the Locks menu (indexes of `MenuCharge`'s list), outside the council work
// group and in it: there a council lock keeps the council at its time, so the locks take the
// pictures of the always-placed locks (green lock, barred green lock).
struct TImageVerrou {
  const char* Nom;
  std::int32_t Image;
  std::int32_t ImageConseils;
};
// Only the four MemePlace rows have two different numbers: in councils 0 becomes 1 and 2 becomes
// 6, which are the pictures of the TjPlace rows. The other rows repeat their number so that one
// loop can set every picture without a special case.
constexpr TImageVerrou ImagesDesVerrous[] = {
    {"CmdVerrouillerMemePlace", 0, 1},          {"CmdVerrouillerMemePlaceSelection", 0, 1},
    {"CmdDeverrouillerMemePlace", 2, 6},        {"CmdDeverrouillerMemePlaceSelection", 2, 6},
    {"CmdVerrouillerTjPlace", 1, 1},            {"CmdVerrouillerTjPlaceSelection", 1, 1},
    {"CmdDeverrouillerTjPlace", 6, 6},          {"CmdDeverrouillerTjPlaceSelection", 6, 6},
    {"CmdVerrouillerRencontre", 0, 0},          {"CmdVerrouillerRencontreSelection", 0, 0},
    {"CmdDeverrouillerRencontre", 2, 2},        {"CmdDeverrouillerRencontreSelection", 2, 2},
    {"CmdRendreSelectionCoursPrioritaires", 3, 3}, {"CmdRendreSelectionCoursNonPrioritaires", 4, 4},
    {"CmdRendreCoursFixes", 8, 8},              {"CmdRendreFixesCoursSelectionnes", 8, 8},
    {"CmdRendreCoursVariables", 9, 9},          {"CmdRendreVariablesCoursSelectionnes", 9, 9},
};

// How an Options item is ticked.
enum class TCocheOption : std::uint8_t {
  Affichage,    // while its page is shown
  Disponible,   // shown (with the parameter collection) as its page says, ticked likewise
  Rencontres,   // shown (with the parameter collection) with the meetings feature, ticked likewise
  HorairesEcran,
  HorairesImpression,
};
struct TCocheOptionMenu {
  const char* Nom;
  TCocheOption Coche;
};
// Both hours items open the same page, ETAB/HORAIRES, so the page alone cannot tell them apart and
// each has its own tick rule that also looks at the print mode. The items that name a whole group
// are absent, since their page has no tab to compare.
constexpr TCocheOptionMenu CochesOptions[] = {
    {"CmdIdentiteEtablissement", TCocheOption::Affichage}, {"CmdLogoEtab", TCocheOption::Affichage},
    {"CmdHoraires", TCocheOption::HorairesEcran},          {"CmdHorairesImpression", TCocheOption::HorairesImpression},
    {"CmdMiJournee", TCocheOption::Affichage},             {"CmdCalendrier", TCocheOption::Affichage},
    {"CmdPeriodes", TCocheOption::Affichage},              {"CmdDemipension", TCocheOption::Affichage},
    {"CmdInterclasses", TCocheOption::Affichage},          {"CmdSitesdistants", TCocheOption::Affichage},
    {"CmdAlternances", TCocheOption::Affichage},           {"CmdPonderations", TCocheOption::Affichage},
    {"CmdDisciplines", TCocheOption::Affichage},           {"CmdNiveaux", TCocheOption::Disponible},
    {"CmdModalites", TCocheOption::Disponible},            {"CmdAbsence", TCocheOption::Disponible},
    {"CmdLibellesCours", TCocheOption::Affichage},         {"CmdGenerales", TCocheOption::Affichage},
    {"CmdSauvegardeEtArchivage", TCocheOption::Affichage}, {"CmdPublicationHTML", TCocheOption::Affichage},
    {"CmdRessources", TCocheOption::Affichage},            {"CmdPreferenceCouleurs", TCocheOption::Affichage},
    {"CmdPlacementCoursManuel", TCocheOption::Affichage},  {"CmdPlacementCoursAuto", TCocheOption::Affichage},
    {"CmdPlacementRencontre", TCocheOption::Rencontres},   {"Matires1", TCocheOption::Affichage},
    {"Professeurs1", TCocheOption::Affichage},             {"Classes1", TCocheOption::Affichage},
    {"Eleve1", TCocheOption::Disponible},
};

// The comparison is on the characters of the name, and a name without a page gives nil, which the
// caller has to test. The pointer leads into the static table and must not be freed.
const TPageParametresMenu* placementPageDe(std::string_view nom) {
  for (const TPageParametresMenu& p : PagesParametresMenu)
    if (nom == p.Nom) return &p;
  return nullptr;
}

}  // namespace

// The method first gathers the state of the windows and of the extraction, then sets the placement
// properties, the course locks and the meeting locks, and ends with pictures, Tags and captions.
// In each block the commands come first and their title or separator last.
void TContexteMiseAJourMenus::ReglesVerrous(TModeleMenus& m) {
  const bool conseils = K == PlacementConseils;
  const bool planning = Etat.FenetrePlanningOuverte();
  const bool zoom = Etat.GrilleZoomOuverte();
  const bool coursDeRessource = Etat.FicheCoursDeRessourceOuverte();
  const bool ressourceOuEleves = GenreRessource || GenreEleves;
  const bool cloturee = Etat.PeriodeCouranteCloturee();
  const bool session = Etat.SessionConseilCourante();
  // An extraction of meetings must not enable commands that act on courses, so this is false when
  // meetings are what is extracted, even though AvecExtraction is true.
  const bool extractionDeCours = AvecExtraction && !Etat.RencontresExtraites();
  const bool extraitsDansGrille = Etat.CoursExtraitsDansGrille() && extractionDeCours;
  const bool pasTousVerrouilles = !Etat.TousCoursExtraitsVerrouilles();

  // The placement properties of courses.
  reglesLegende(m, "CmdVerrouillerMemePlace", "FicMenusMenuVerrouiller");
  placementLegendes(m, {"CmdDeverrouillerMemePlace", "CmdDeverrouillerTjPlace"}, "FicMenusMenuDeverrouiller");
  reglesLegende(m, "CmdVerrouillerMemePlaceSelection", "FicMenusMenuVerrouillerCrsSelectionnes");
  placementLegendes(m, {"CmdDeverrouillerMemePlaceSelection", "CmdDeverrouillerTjPlaceSelection"},
                    "FicMenusMenuDeverrouillerCrsSelectionnes");
  reglesLegende(m, "CmdVerrouillerTjPlace", "FicMenusMenuVerrouillerTjPose");
  reglesLegende(m, "CmdVerrouillerTjPlaceSelection", "FicMenusMenuTjsPoseCrsSelectionnes");
  reglesLegende(m, "TitreProprietesPlacementCours", "FicMenusMenuMenuProprietesPlacement");
  reglesLegende(m, "CmdRendreCoursFixes", "FicMenusMenuRendreCoursFixes");
  placementLegendes(m, {"CmdRendreFixeSelection", "CmdRendreVariableSelection"}, "FicMenusMenulaSelection");
  reglesLegende(m, "CmdRendreFixesCoursSelectionnes", "FicMenusMenuRendreFixesCoursSelectionnes");
  reglesLegende(m, "CmdRendreCoursVariables", "FicMenusMenuRendreCoursVariables");
  reglesLegende(m, "CmdRendreVariablesCoursSelectionnes", "FicMenusMenuRendreVariablesCoursSelectionnes");
  // Off the course tab and the three resource tabs no key is chosen, and both items keep the
  // caption they already had.
  if (const char* cle = EstOngletZA("COURS") ? "FicMenusMenulesCoursExtraits" : placementCleCoursDesRessources(*this))
    placementLegendes(m, {"CmdRendreFixeExtraits", "CmdRendreVariableExtraits"}, cle);

  const bool avecCours = Etat.BaseAvecCours();
  // The first context is the course list or the courses-of-resource window, the second a grid. An
  // open planning window excludes the first and gives the second. They are not exclusive in
  // general: on a resource with both the zoom grid and the courses-of-resource window open, and no
  // planning, both sets of commands are shown.
  const bool contexteCours = Modifiable && (G == 7 || (ressourceOuEleves && coursDeRessource)) && !planning && avecCours;
  const bool contexteGrille = Modifiable && ((ressourceOuEleves && zoom) || planning) && avecCours;
  for (std::string_view n : {"CmdRendreCoursFixes", "CmdRendreCoursVariables"}) reglesMontrerActif(m, n, contexteCours);
  for (std::string_view n : {"CmdRendreFixesCoursSelectionnes", "CmdRendreVariablesCoursSelectionnes"})
    reglesMontrerSi(m, n, contexteGrille, AvecCoursExtraits);
  // Each row ties a submenu to its two entries, for the extracted courses and for the selection.
  // The entries copy the Visible flag of the submenu, so the submenu must have been set
  // beforehand.
  for (const auto& [menu, extraits, selection] : {std::tuple{"CmdRendreCoursFixes", "CmdRendreFixeExtraits", "CmdRendreFixeSelection"},
                                                  std::tuple{"CmdRendreCoursVariables", "CmdRendreVariableExtraits",
                                                             "CmdRendreVariableSelection"}}) {
    reglesMontrerActif(m, extraits, m.Item(menu).Visible);
    reglesMontrerSi(m, selection, m.Item(menu).Visible, AvecCoursExtraits);
  }
  // Keeping the names in a local variable keeps the array behind the initializer_list alive to the
  // end of the method, so that several tests can use the same names.
  const std::initializer_list<std::string_view> proprietes{"CmdRendreCoursFixes", "CmdRendreCoursVariables",
                                                           "CmdRendreFixesCoursSelectionnes", "CmdRendreVariablesCoursSelectionnes"};
  // This reference is still used after other items have been looked up, so Item must not move the
  // elements it has already handed out.
  TElementMenu& titreProprietes = m.Item("TitreProprietesPlacementCours");
  titreProprietes.Visible = Modifiable && reglesUnVisible(m, proprietes);
  // Title and commands can be shown yet disabled. With only the planning window open and no course
  // extracted, the two grid commands are visible and grey, so the title is visible through them
  // but not enabled.
  titreProprietes.Enabled = placementUnActif(m, proprietes);
  reglesMontrer(m, "TraitProprietesPlacementCours", titreProprietes.Visible);

  // The Locks menu.
  const bool listeRencontres = Etat.FicheCouranteEst("TFicheAffichageListeRencontre");
  const bool tableRencontres = TableRencontres;
  TElementMenu& verrous = m.Item("Verrous");
  verrous.Visible = true;
  // The menu stays visible in every context and is only greyed where no lock can apply. Meetings
  // enter through three doors: the meeting grid, the meeting list, and the meetings tab unless it
  // shows the table.
  verrous.Enabled = G == 7 || planning || conseils || (ressourceOuEleves && (zoom || coursDeRessource)) ||
                    Etat.GrilleRencontresAffichee() || listeRencontres || (OngletRencontres && !tableRencontres);

  // Lists and grids have separate commands for the same lock. On the course list (G at 7), opening
  // the planning window makes this flag false and the grid flag true, so the user passes from the
  // list commands to those on the selected courses. The council group always keeps the list
  // commands.
  const bool memePlace = (G == 7 && !planning) || conseils || (ressourceOuEleves && coursDeRessource);
  const bool grille = (ressourceOuEleves && zoom) || planning;
  // Only the visibility is decided here. Whether the command is enabled depends on its two
  // entries, which are worked out further down.
  reglesMontrer(m, "CmdDepositionner", (G == 7 && !planning) || conseils || (GenreRessource && coursDeRessource));
  reglesMontrerSi(m, "CmdDepositionnerResPlanning", grille, extraitsDansGrille && pasTousVerrouilles);
  for (std::string_view n : {"CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace"}) reglesMontrerActif(m, n, memePlace);
  for (std::string_view n : {"CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"})
    reglesMontrerSi(m, n, grille, extraitsDansGrille);
  const std::initializer_list<std::string_view> verrouillage{"CmdVerrouillerMemePlace", "CmdDeverrouillerMemePlace",
                                                             "CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection"};
  // The title needs one visible command to be shown and one usable command to be enabled, so it
  // must come after the two loops that set the four commands.
  reglesMontrerSi(m, "TitreVerrouillage", reglesUnVisible(m, verrouillage), placementUnActif(m, verrouillage));
  // The always-placed locks do not apply to councils.
  for (std::string_view n : {"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace"}) reglesMontrerActif(m, n, memePlace && !conseils);
  for (std::string_view n : {"CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"})
    reglesMontrerSi(m, n, grille && !conseils, extraitsDansGrille && pasTousVerrouilles);
  const std::initializer_list<std::string_view> toujoursPlace{"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace",
                                                              "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"};
  reglesMontrerSi(m, "TitreVerrouillageTjPlace", !conseils && reglesUnVisible(m, toujoursPlace), placementUnActif(m, toujoursPlace));
  reglesMontrer(m, "TraitVerrouillageToujoursPlace", m.Item("TitreVerrouillageTjPlace").Visible);

  // Manual placement deals with a single course: with zero or two extracted courses the command
  // stays visible but grey, as it does in a closed period or when the extracted course is locked.
  reglesMontrerSi(m, "CmdPlacementManuel", (K == 4 || K == 5) && (G == 7 || (GenreRessource && coursDeRessource)),
                  AvecExtraction && Etat.NombreCoursExtraits() == 1 && !cloturee && pasTousVerrouilles);
  // In the council work group the current session alone decides, closed period or not. Elsewhere
  // an open period is enough to enable the command, whatever is extracted.
  m.Item("CmdDepositionnerExtraits").Enabled = (!conseils && !cloturee) || session;
  const bool verrouillerExtraits = !conseils || session;
  for (std::string_view n : {"CmdVerrouillerExtraits", "CmdTjsPlaceExtraits", "CmdDeverrouillerExtraitsTjPlace",
                             "CmdDeverrouillerExtraitsMemePlace"})
    m.Item(n).Enabled = verrouillerExtraits;
  // The conditional operator binds more loosely than &&, so councils look at their own selection
  // alone, and both course conditions belong to the other branch.
  m.Item("CmdDepositionnerSelection").Enabled = conseils ? SelectionConseils : extractionDeCours && pasTousVerrouilles;
  const bool verrouillerSelection = conseils ? SelectionConseils : extractionDeCours;
  for (std::string_view n : {"CmdVerrouillerSelection", "CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace",
                             "CmdDeverrouillerSelectionMemePlace"})
    m.Item(n).Enabled = verrouillerSelection;
  // The parent command is usable as soon as one of its entries is, so it has to follow both
  // assignments. ReglesCalcul later reads this flag to enable the Placement menu.
  m.Item("CmdDepositionner").Enabled = m.Item("CmdDepositionnerSelection").Enabled || m.Item("CmdDepositionnerExtraits").Enabled;

  reglesMontrer(m, "TitreVerrousCours", conseils);
  reglesMontrer(m, "TraitVerrousCours", conseils);
  for (std::string_view n : {"CmdRendreSelectionCoursPrioritaires", "CmdRendreSelectionCoursNonPrioritaires"})
    reglesMontrerActif(m, n, conseils);
  for (std::string_view n : {"CmdLesCoursGenantsSelectionnesPrioritaires", "CmdLesCoursGenantsSelectionnesNonPrioritaires"})
    m.Item(n).Enabled = AvecExtraction;
  for (std::string_view n : {"CmdLesCoursGenantsSessionPrioritaires", "CmdLesCoursGenantsSessionNonPrioritaires"})
    m.Item(n).Enabled = session;

  // The meeting locks; the meeting table shows no selection, so none acts on one there.
  const bool R = AvecSelectionRencontres && !tableRencontres;
  // These are the conditions for acting on the whole extraction of the meetings tab: the list must
  // hold at least one row, because unlocking or unplacing an empty list would have nothing to act
  // on.
  const bool L = G == 12 && !tableRencontres && Etat.ListeCouranteAvecLignes();
  const bool planningRencontres = EstAffichage("RENC", "RENC", "PLANNING");
  // On the meetings tab the planning display counts as a grid and the other displays as lists.
  // With that planning shown and no meeting list window, this flag is false and the next one true,
  // so only the commands on the selected meetings appear.
  const bool rencontre = listeRencontres || (OngletRencontres && !planningRencontres);
  const bool rencontreSelection = (Etat.GrilleRencontresAffichee() && !OngletRencontres) || planningRencontres;
  for (std::string_view n : {"CmdVerrouillerRencontre", "CmdDeverrouillerRencontre", "CmdDepositionnerRencontre"})
    reglesMontrerActif(m, n, rencontre);
  for (std::string_view n : {"CmdVerrouillerRencontreSelection", "CmdDeverrouillerRencontreSelection",
                             "CmdDepositionnerRencontresSelectionnees"})
    reglesMontrerSi(m, n, rencontreSelection, R);
  for (std::string_view n : {"CmdVerrouillerRencontreLaSelection", "CmdDeverrouillerRencontreLaSelection",
                             "CmdDepositionnerRencontreLaSelection"})
    reglesMontrerSi(m, n, rencontre, R);
  // The commands on the selected resources belong to a meeting list outside the meetings tab, and
  // those on the extraction to the tab itself. The opposite tests on OngletRencontres keep the two
  // sets from being shown together.
  for (std::string_view n : {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec"})
    reglesMontrerSi(m, n, rencontre && !OngletRencontres, R);
  reglesMontrerSi(m, "CmdDepositionnerRencontreRessourceSelec", rencontre && !OngletRencontres, SelectionGenreCourant);
  reglesMontrerActif(m, "CmdVerouillerRencontreExtraction", rencontre && OngletRencontres);
  for (std::string_view n : {"CmdDeverouillerRencontreExtraction", "CmdDepositionnerRencontreLExtraction"})
    reglesMontrerSi(m, n, rencontre && OngletRencontres, L);
  // On a tab that is neither the teachers' nor the pupils', the key is nil and the three captions
  // are left unchanged.
  if (const char* cle = OngletRencontresProf ? "FicMenusRencontresProfsSelec"
                        : OngletRencontresEleve ? "FicMenusRencontresElevesSelec"
                                                : nullptr)
    placementLegendes(m, {"CmdVerrouillerRencontreRessourceSelec", "CmdDeverrouillerRencontreRessourceSelec",
                          "CmdDepositionnerRencontreRessourceSelec"},
                      cle);

  // Pictures, Tags (the kind of lock the handler reads) and captions by work group and tab.
  for (const TImageVerrou& i : ImagesDesVerrous) m.Item(i.Nom).Image = conseils ? i.ImageConseils : i.Image;
  // Councils use 4 and 5 where courses use 2 and 3. Both cases are written on every pass, so a Tag
  // set for one work group is replaced when the user moves to the other.
  m.Item("CmdVerrouillerSelection").Tag = conseils ? 4 : 2;
  m.Item("CmdVerrouillerExtraits").Tag = conseils ? 5 : 3;
  const std::initializer_list<std::string_view> selection{"CmdVerrouillerSelection", "CmdDeverrouillerSelectionMemePlace",
                                                          "CmdTjsPlaceSelection", "CmdDeverrouillerSelectionTjPlace",
                                                          "CmdDepositionnerSelection"};
  const std::initializer_list<std::string_view> extraits{"CmdVerrouillerExtraits", "CmdDeverrouillerExtraitsMemePlace",
                                                         "CmdTjsPlaceExtraits", "CmdDeverrouillerExtraitsTjPlace",
                                                         "CmdDepositionnerExtraits"};
  placementLegendes(m, selection, "FicMenusMenulaSelection");
  if (conseils) {
    placementLegendes(m, extraits, "FicMenusMenuConseilsExtraits");
    // Nothing below runs for councils, so the captions of the IC commands keep their former text
    // there. A rule that must also hold for councils has to be placed above this return.
    return;
  }
  const char* cleRessource = placementCleCoursDesRessources(*this);
  // Here a nil key is replaced by the general caption, so the five entries get a caption on every
  // tab.
  placementLegendes(m, extraits, cleRessource ? cleRessource : "FicMenusMenulesCoursExtraits");
  reglesLegende(m, "CmdActiverICExtraits", "FicMenusActiverICExtraits");
  reglesLegende(m, "CmdDeactiverICExtraits", "FicMenusDeactiverICExtraits");
  const bool prof = EstOngletZA("PROF"), classes = EstOngletZA("CLA"), groupes = EstOngletZA("GROUPE");
  // The test order settles the caption, and a tab that is none of the three takes the plain course
  // caption, which covers the course list.
  reglesLegende(m, "CmdActiverICSelection",
                prof      ? "FicMenusActiverICSelectionCoursProf"
                : classes ? "FicMenusActiverICSelectionCoursClasse"
                : groupes ? "FicMenusActiverICSelectionCoursGroupe"
                          : "FicMenusActiverICSelectionCours");
  reglesLegende(m, "CmdDeactiverICSelection",
                prof      ? "FicMenusDeactiverICSelectionCoursProf"
                : classes ? "FicMenusDeactiverICSelectionCoursClasse"
                : groupes ? "FicMenusDeactiverICSelectionCoursGroupe"
                          : "FicMenusDeactiverICSelectionCours");
}

// The list and grid commands of a row must not answer the keyboard together, so one side gets its
// shortcut and the other an empty string. When a list and a grid are both open, as with the
// planning window over the course list, the list wins.
void TContexteMiseAJourMenus::RaccourcisVerrous(TModeleMenus& m) {
  const bool coursDeRessource = Etat.FicheCoursDeRessourceOuverte();
  const bool surListe = G == 7 || K == PlacementConseils || (GenreRessource && coursDeRessource);
  const bool surGrille = (GenreRessource && Etat.GrilleZoomOuverte() && !coursDeRessource) || Etat.FenetrePlanningOuverte();
  // Where there is neither list nor grid, the shortcuts are left exactly as they were, not
  // cleared.
  if (!surListe && !surGrille) return;
  for (const TRaccourciVerrou& r : RaccourcisDesVerrous) {
    m.Item(r.NomListe).Raccourci = surListe ? placementRaccourciDeCle(r.CleListe, r.Deverrouiller) : std::string();
    m.Item(r.NomGrille).Raccourci = surListe ? std::string() : placementRaccourciDeCle(r.CleGrille, r.Deverrouiller);
  }
}

// Here too the entries are set before the menus over them. ReglesVerrous must already have run on
// the same model, because the Placement menu counts the two unplacing commands among its usable
// entries.
void TContexteMiseAJourMenus::ReglesCalcul(TModeleMenus& m) {
  const bool conseils = K == PlacementConseils, rencontres = K == PlacementRencontres;
  // The calculation context, and whether a course (a council, in a council session) is
  // available to the calculation in it.
  const bool contexte = Etat.BaseAvecCours() && (K <= 5 || K > PlacementConseils) && !ReglesAffichageServicesAnnuel(*this);
  // In a council session only the councils left to place matter. Without a session the second
  // branch applies, and since K is 10 the context is false there, so the council group can launch
  // no calculation.
  const bool calculable = conseils && Etat.SessionConseilCourante() ? Etat.ConseilsAPlacer()
                                                                     : contexte && Etat.CoursDisponiblesAuCalcul();
  // The period state: without periods, the whole year and not closed.
  const bool periodes = Etat.BaseAvecPeriodes();
  const bool anneeEntiere = !periodes || Etat.SemainesAnneeComplete();
  const bool cloturee = periodes && Etat.PeriodeCouranteCloturee();
  // Outside the groups where the calculations run from their displays.
  const bool horsCalcul = EstOngletZA("REPAR") || ReglesEtatDebutCours(*this) || Etat.GrilleSemaineCourante();
  // Councils count as a calculation group for Placement and Resoluteur, but not for Optimiser,
  // which makes its own test on K.
  const bool groupeDeCalcul = (K == 4 || K == 5 || conseils) && !horsCalcul;

  reglesMontrerSi(m, "Lanceruncalcul1", !(OngletRencontresProf || OngletRencontresEleve || OngletRencontresResp),
                  calculable && !cloturee);
  // One launch command serves both layouts, so it is moved next to a different separator according
  // to the work group. It is moved on every pass, which also brings it back after leaving the
  // councils.
  if (conseils)
    m.Deplacer("Lanceruncalcul1", "TraitPlacerAmenager", true);
  else
    m.Deplacer("Lanceruncalcul1", "TraitLancerCalcul");
  for (std::string_view n : {"CmdLancermultcalcul", "CmdNouveauDiagnosticBase", "Rsultats1"})
    reglesMontrer(m, n, !conseils && !rencontres);
  for (std::string_view n : {"CmdLancermultcalcul", "Rsultats1"}) m.Item(n).Enabled = calculable && !cloturee;

  reglesMontrer(m, "Resoluteur", Modifiable);
  TElementMenu& resoudre = m.Item("CmdResoudreCoursEnEchec");
  resoudre.Visible = true;
  // Meetings can always be resolved, even in a closed period. Councils need at least one council
  // to place, and the other groups need an open period.
  resoudre.Enabled = rencontres || (conseils ? Etat.ConseilsAPlacer() : !cloturee);
  reglesMontrer(m, "CmdTrouverunesolution", !conseils && !rencontres);
  reglesMontrer(m, "CmdPlacerAmenager", !conseils && !rencontres);
  // The step-by-step search of one extracted course.
  const bool pasAPas = (G == 7 || ((GenreRessource || GenreEleves) && (Etat.GrilleZoomOuverte() || Etat.FicheCoursDeRessourceOuverte()))) &&
                       Etat.NombreCoursExtraits() == 1 && Etat.CoursExtraitPourResolution() && !Etat.TousCoursExtraitsVerrouilles();
  for (std::string_view n : {"CmdChercherDepositionner1", "CmdChercherDepositionner2", "CmdChercherDepositionner3"})
    m.Item(n).Enabled = pasAPas;
  const bool avecGrille = Etat.FenetrePlanningOuverte() || Etat.GrilleZoomOuverte();
  // These two act through a grid, so they ask for more than the step-by-step search. With only the
  // courses-of-resource window open, the three search commands may be enabled while these stay
  // grey.
  for (std::string_view n : {"CmdTrouverunesolution", "CmdPlacerAmenager"})
    m.Item(n).Enabled = pasAPas && !cloturee && avecGrille && Etat.GrilleAutoriseResolution();
  // The meetings group is not among the calculation groups, so it takes the state of its one
  // useful command directly; going through groupeDeCalcul would leave the menu grey there.
  m.Item("Resoluteur").Enabled =
      rencontres ? resoudre.Enabled : groupeDeCalcul && placementUnActif(m, {"CmdResoudreCoursEnEchec", "CmdTrouverunesolution"});

  reglesMontrer(m, "Optimiser", Modifiable);
  // The context decides whether the commands are shown, and a placed course whether they can be
  // used: a base with courses but none placed shows them grey.
  for (std::string_view n : {"CmdOptimiserZoK1", "CmdOptimiserZoK2"}) reglesMontrerSi(m, n, contexte, Etat.AvecCoursPlace());
  reglesMontrerActif(m, "CmdOptimiserPermanences", contexte && Fonction("GestionPermanence"));
  // This test reads the three commands set just before and must stay after them. If none of them
  // is both visible and enabled, the whole menu is grey even in work groups 4 and 5.
  m.Item("Optimiser").Enabled = (K == 4 || K == 5) && !horsCalcul &&
                                placementUnActif(m, {"CmdOptimiserZoK1", "CmdOptimiserZoK2", "CmdOptimiserPermanences"});

  reglesMontrer(m, "TraitLancerCalcul", !conseils);
  reglesMontrer(m, "TraitPlacerAmenager", !conseils);

  // Captions, with the current period when the weeks shown are not the whole year (not on the
  // council commands).
  struct TLegendeCalcul {
    const char* Nom;
    const char* Cle;
    bool AussiConseils;
  };
  // The flag is true for the commands that carry the period in every work group, and false for
  // those that drop it in councils. CmdDepositionner and CmdDepositionnerResPlanning are captioned
  // here, although ReglesVerrous sets their state, because they carry the period too.
  static constexpr TLegendeCalcul Legendes[] = {
      {"Lanceruncalcul1", "FicMenusMenuLancerCalcul", false},
      {"CmdLancermultcalcul", "FicMenusMenuLancerMultiCalculs", false},
      {"CmdPlacerAmenager", "FicMenusMenuPlacerAmenager", false},
      {"CmdDepositionner", "FicMenusMenuDepositionner", false},
      {"CmdDepositionnerResPlanning", "FicMenusMenuDeposiCoursSelectionnes", false},
      {"CmdResoudreCoursEnEchec", "FicMenusMenuResoudreEchecs", false},
      {"CmdTrouverunesolution", "FicMenusMenuTrouverSolution", false},
      {"CmdOptimiserZoK1", "FicMenusMenuOptimiserZoKProfs", true},
      {"CmdOptimiserZoK2", "FicMenusMenuOptimiserZoKClasses", true},
      {"CmdOptimiserPermanences", "FicMenusMenuOptimiserPermanences", true},
  };
  // An empty string stands for the whole year. Otherwise the brackets make it non-empty whatever
  // the name: a period called "P1" gives " ( P1 ) ".
  const std::string periode = anneeEntiere ? std::string() : " ( " + Etat.NomPeriodeCourante() + " ) ";
  for (const TLegendeCalcul& l : Legendes) {
    // The caption is rebuilt from its key before the period is added, so repeated updates do not
    // pile up one period after another.
    reglesLegende(m, l.Nom, l.Cle);
    if (!periode.empty() && (l.AussiConseils || !conseils)) m.Item(l.Nom).Legende += periode;
  }

  // The Placement menu, once its commands are set.
  TElementMenu& placement = m.Item("Placement");
  placement.Visible = Modifiable;
  // For meetings the menu depends on the display alone: the grid, the list, or the meetings tab
  // when it is not on the table. The other groups need a calculation display and at least one
  // entry that is both visible and enabled.
  placement.Enabled = rencontres ? Etat.GrilleRencontresAffichee() || Etat.FicheCouranteEst("TFicheAffichageListeRencontre") ||
                                       (OngletRencontres && !Etat.FicheCouranteEst("TFicheTableRencontre"))
                                 : groupeDeCalcul && placementUnActif(m, {"Lanceruncalcul1", "CmdLancermultcalcul", "Rsultats1",
                                                                          "CmdPlacerAmenager", "CmdDepositionner",
                                                                          "CmdDepositionnerResPlanning"});
}

// The shown page is read once, then each row of the table compares it with the page of its item.
// With GEN/POND shown, CmdPonderations is ticked and the other items of the table are unticked.
void TContexteMiseAJourMenus::MettreAJourMenuOptions(TModeleMenus& m) {
  const TPageParametresAffichee page = Etat.PageParametresAffichee();
  const bool collection = Etat.CollectionParametresActive();
  for (const TCocheOptionMenu& c : CochesOptions) {
    TElementMenu& e = m.Item(c.Nom);
    const TPageParametresMenu* p = placementPageDe(c.Nom);
    // The nil tests must come first, since comparing a std::string with a null pointer is
    // undefined. An empty group means that no page is shown, and then nothing is ticked.
    const bool affichee = p != nullptr && p->Onglet != nullptr && !page.Groupe.empty() && page.Groupe == p->Groupe &&
                          page.Onglet == p->Onglet;
    switch (c.Coche) {
      case TCocheOption::Affichage: e.Checked = affichee; break;
      case TCocheOption::HorairesEcran: e.Checked = affichee && !page.HorairesImpression; break;
      case TCocheOption::HorairesImpression: e.Checked = affichee && page.HorairesImpression; break;
      case TCocheOption::Disponible:
      case TCocheOption::Rencontres:
        // Without an active parameter collection the visibility is left as it was, and only the
        // tick is brought up to date.
        if (collection)
          e.Visible = c.Coche == TCocheOption::Rencontres ? Fonction("GestionRencontre")
                                                          : p != nullptr && Etat.PageParametresDisponible(p->Groupe, p->Onglet);
        // The visibility is read after it may have changed, so an item that has just been hidden
        // loses its tick even if its page is the one shown.
        e.Checked = e.Visible && affichee;
        break;
    }
  }
  // The command that enters consultation mode disappears once the mode is on, and its separator
  // copies the result so that it does not stay behind alone.
  reglesMontrerActif(m, "CmdModeConsult", !Etat.EnConsultation());
  reglesMontrer(m, "TraitModeConsult", m.Item("CmdModeConsult").Visible);
  // All four conditions must hold. Three of them are false in the default answers of the
  // interface, so the command stays hidden until those answers are supplied.
  reglesMontrer(m, "CmdProtectionDeLaBase", Etat.AvecBaseUtilisateurs() && Modifiable && Etat.GereLesUtilisateurs() &&
                                                Etat.OptionDebugActive(OptionDebugAvecBaseProtegee));
  reglesLegende(m, "CmdProtectionDeLaBase",
                Etat.BaseProtegee() ? "FicMenusCmdProtectionProtegerModifier" : "FicMenusCmdProtectionProteger");
  reglesMontrer(m, "N11", m.Item("CmdProtectionDeLaBase").Visible);
}

// ReglesVerrous makes the Locks menu visible unconditionally, so this method has an effect only
// when it runs afterwards. The commands inside the menu keep their own flags; just the menu and
// the council priority block are switched off.
void TContexteMiseAJourMenus::ReglesConsultation(TModeleMenus& m) {
  for (std::string_view n : {"Verrous", "TitreVerrousCours", "TraitVerrousCours", "CmdRendreSelectionCoursPrioritaires",
                             "CmdRendreSelectionCoursNonPrioritaires"}) {
    TElementMenu& e = m.Item(n);
    e.Visible = false;
    // Both flags are cleared because visibility and use are tested separately: a hidden item left
    // enabled would still read as enabled to code that looks at that flag alone.
    e.Enabled = false;
  }
}

}  // namespace brevanor
