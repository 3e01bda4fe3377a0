/*
 * Runs the menu update rules on made-up application states and checks the Edit menu, item Editer1:
 * which items are shown or enabled, and their captions, shortcuts and places. A test fills a
 * TEtatEditerFactice and hands it to Appliquer, which runs the rules once on a fresh model;
 * Montre, ItemsEditer and Rang then help to read the result. A yes-or-no question overridden here
 * answers no until its name is put in Oui. Tests that compare captions keep a TTraductionsEditer
 * alive throughout, because the rules and the expected texts both go through the installed
 * translator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application/menus/MenusModele.h"
#include "app/application/menus/MenusRegles.h"
#include "core/objects/Traduction.h"
#include "OutilsEtatMenus.h"

namespace brevanor {
namespace {

// The state the Edit rules read: the current display by its keys, selections by genre, the
// extraction, periods, features, and the yes-or-no questions answered yes by name.
struct TEtatEditerFactice : TEtatMenusEssai {
  // These are the starting keys of a test. A test that changes display overwrites just the keys it
  // names and keeps the others: the "classes" cases set Genre and Onglet and stay on Type 4, group
  // ZOK, display LISTE.
  TEtatEditerFactice() {
    Type = 4;
    Groupe = "ZOK", Onglet = "PROF", Affichage = "LISTE";
    Imprimer = false;
  }
  // Holds the names of the questions answered yes. Assigning a new list drops the earlier answers,
  // while insert and erase change one and keep the rest. The transparent comparator lets a
  // string_view be looked up without building a string.
  std::set<std::string, std::less<>> Oui;

  // The lookup is on the exact text, so a misspelt name in Oui raises no error: the question
  // simply goes on answering no.
  bool Dit(std::string_view question) const { return Oui.contains(question); }

  bool GrilleZoomOuverte() const override { return Dit("GrilleZoomOuverte"); }
  bool FicheCoursDeRessourceOuverte() const override { return Dit("FicheCoursDeRessourceOuverte"); }
  bool FenetrePlanningOuverte() const override { return Dit("FenetrePlanningOuverte"); }
  bool PeriodeCouranteCloturee() const override { return Dit("PeriodeCouranteCloturee"); }
  bool SessionConseilCourante() const override { return Dit("SessionConseilCourante"); }

  bool DuplicationPermise() const override { return Dit("DuplicationPermise"); }
  bool SuppressionPermise() const override { return Dit("SuppressionPermise"); }
  bool CoursExtraitsTousVerrouilles() const override { return Dit("CoursExtraitsTousVerrouilles"); }
  bool CoursExtraitsFusionnables() const override { return Dit("CoursExtraitsFusionnables"); }
  bool SelectionCompatiblePourCoursCommun() const override { return Dit("SelectionCompatiblePourCoursCommun"); }
  bool SalleMultipleOuSansParent() const override { return Dit("SalleMultipleOuSansParent"); }
  bool LigneClasseSelectionnee() const override { return Dit("LigneClasseSelectionnee"); }
  bool SelectionAffichageRencontres() const override { return Dit("SelectionAffichageRencontres"); }
  bool AvecSelectionRencontres() const override { return Dit("AvecSelectionRencontres"); }
  bool TableRencontreAffichee() const override { return Dit("TableRencontreAffichee"); }
  // The key carries the genre number. to_string receives the uint8_t widened to int and gives
  // digits, not a character, so genre 2 asks for "Liste2", and the selection question below asks
  // for "Selection2".
  bool ListeParticipantsExiste(std::uint8_t g) const override { return Dit("Liste" + std::to_string(g)); }
  bool ListeParticipantsAvecSelection(std::uint8_t g) const override { return Dit("Selection" + std::to_string(g)); }
  bool AlignementParService() const override { return Dit("AlignementParService"); }
  // The command's own name is the key, so putting "CmdAlignerService" in Oui makes that one
  // alignment command active and leaves the others inactive.
  bool AlignementCommandeActive(std::string_view c) const override { return Dit(c); }
  // The key is the name of a button, not of a menu item: the distribution case puts
  // "BtnLancerAffectation" in Oui and expects CmdLancerSimulationRepartition to be enabled.
  bool BoutonRepartitionActif(std::string_view b) const override { return Dit(b); }
  bool DroitGererLogins() const override { return Dit("DroitGererLogins"); }
  bool BaseAvecMotsDePasseInternet() const override { return Dit("BaseAvecMotsDePasseInternet"); }
};

// A dictionary that gives every key a text of its own.
class TTraductionsEditer {
 public:
  // The previous translator is read in the initializer, before the body installs the new one. The
  // other order would save this class's own translator, and the destructor would then restore
  // nothing.
  TTraductionsEditer() : Avant(TraducteurInstalle()) { InstallerTraducteur(&Traducteur); }
  // Puts the earlier translator back at the end of the scope, even when a test leaves early, so
  // that the next test does not inherit these texts.
  ~TTraductionsEditer() { InstallerTraducteur(Avant); }

 private:
  // The key stays inside the text, so two different keys cannot give the same caption. An equal
  // caption therefore shows that the rule picked the expected key.
  static std::string Cle(std::string_view cle) { return "Texte de " + std::string(cle); }
  // Reports that no resource was found and leaves the output string as it was.
  static bool Ressource(std::string_view, std::string&) { return false; }
  // Static, so the address handed to InstallerTraducteur does not depend on the life of one object
  // of this class.
  static constexpr TTraducteur Traducteur{&Cle, &Ressource};
  const TTraducteur* Avant;
};

// Builds a new model at each call, so nothing a previous state did to captions, order or flags can
// leak into the result. A test that needs a second pass on the same model has to call MettreAJour
// itself.
TModeleMenus Appliquer(const TEtatEditerFactice& etat) {
  TModeleMenus m = CreerModeleMenus();
  TContexteMiseAJourMenusVedaderir(etat, true).MettreAJour(m);
  return m;
}

// The item and every item above it are shown.
bool Montre(const TModeleMenus& m, std::string_view nom) {
  // Climbs from the item to its top menu by the Parent names and stops at the item whose Parent is
  // empty. An item whose own flag is set still counts as not shown when a menu above it is hidden.
  for (const TElementMenu* e = m.Element(nom); e; e = e->Parent.empty() ? nullptr : m.Element(e->Parent))
    if (!e->Visible) return false;
  return true;
}

// Lists the names found below Editer1 at any depth, a parent before its children. Editer1 itself
// is left out, and separators are included, so callers filter them.
std::vector<std::string> ItemsEditer(const TModeleMenus& m) {
  std::vector<std::string> noms;
  // A std::function, because the lambda has to call itself by name; it captures that name by
  // reference and is used only while this function runs.
  std::function<void(const std::string&)> parcourir = [&](const std::string& n) {
    for (const std::string& f : m.Item(n).Enfants) {
      noms.push_back(f);
      parcourir(f);
    }
  };
  parcourir("Editer1");
  return noms;
}

// Gives the zero-based place of an item among the children of its parent, separators included. Two
// ranks can be compared only when both items have the same parent: Rang(a) == Rang(b) + 1 then
// means that a comes directly after b.
std::size_t Rang(const TModeleMenus& m, std::string_view nom) {
  const std::vector<std::string>& freres = m.Item(m.Item(nom).Parent).Enfants;
  return static_cast<std::size_t>(std::find(freres.begin(), freres.end(), nom) - freres.begin());
}

// A display of the courses list of the timetable with two extracted courses.
TEtatEditerFactice ListeCours() {
  TEtatEditerFactice e;
  e.Genre = 7;
  e.Onglet = "COURS";
  // The number of extracted courses and the selection by genre are separate inputs. The cases that
  // test an empty or single extraction change Extraits alone and leave genre 7 with its two
  // selected.
  e.Extraits = 2;
  e.Selections = {{7, 2}};
  return e;
}

// Each display is run twice, first modifiable and then in consultation. The first run proves that
// the display does offer a modifying command, so its absence in the second run comes from
// Consultation and not from a badly prepared state.
TEST(MenusReglesEditer, EnConsultationAucuneCommandeQuiModifieLaBaseNEstMontree) {
  // What a consultation user may still do: select, arrange the list's columns, read titles.
  const std::set<std::string, std::less<>> lecture{"CmdSelectionnerRencontres", "cmdToutslectionnerlistecours",
                                                   "cmdToutSelectionnerCours",  "CmdPersonnalisationDesListes",
                                                   "TitreRencontreEditer",      "TitreSessionEditer",
                                                   "TitreConseilEditer",        "TitreParticipantEditer",
                                                   "TitreRessourcesEditer2",    "TitreEditerALignement"};
  struct Cas {
    const char* Nom;
    std::function<void(TEtatEditerFactice&)> Preparer;
    const char* ModifieSiModifiable;  // shown when the base may be modified
  } cas[] = {
      {"professeurs", [](TEtatEditerFactice&) {}, "CmdAffecterFamille"},
      {"cours", [](TEtatEditerFactice& e) { e = ListeCours(); }, "CmdDupliquerCours"},
      {"grille zoom", [](TEtatEditerFactice& e) { e.Oui = {"GrilleZoomOuverte"}; }, "CmdModifierCoursSelectionnes"},
      {"planning", [](TEtatEditerFactice& e) { e.Oui = {"FenetrePlanningOuverte"}; }, "CmdPreciserParProfesseur"},
      {"conseils",
       [](TEtatEditerFactice& e) {
         e.Type = 10, e.Genre = 10, e.Groupe = "CONS", e.Onglet = "CONS", e.Affichage = "PLANNING";
       },
       "CmdAjouterConseil"},
      {"rencontres des professeurs",
       [](TEtatEditerFactice& e) { e.Type = 11, e.Groupe = "RENC", e.Affichage = "DESI"; },
       "CmdCreerNouvelleRencontre"},
      {"rencontres", [](TEtatEditerFactice& e) { e.Type = 11, e.Genre = 12, e.Groupe = "RENC", e.Onglet = "RENC"; },
       "CmdSupprimerSelectionPourRencontre"},
      {"alignement", [](TEtatEditerFactice& e) { e.Genre = 3, e.Onglet = "CLA", e.Fiche = "TFicheAlignementClasse"; },
       "CmdSupprimerAlignement"},
      {"répartition", [](TEtatEditerFactice& e) { e.Fiche = "TFicheRepartitionParProfesseur"; },
       "CmdModifierProfesseurSouhaite"},
      {"poids des matières", [](TEtatEditerFactice& e) { e.Genre = 1, e.Onglet = "MAT", e.Affichage = "CONT"; },
       "CmdReinitialiserContraintesMatieres"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEtatEditerFactice etat;
    c.Preparer(etat);
    EXPECT_TRUE(Montre(Appliquer(etat), c.ModifieSiModifiable));
    // Set after Preparer, because a case may replace the whole state, as the one using ListeCours
    // does, and would wipe out a flag set earlier.
    etat.Consultation = true;
    const TModeleMenus m = Appliquer(etat);
    EXPECT_FALSE(Montre(m, c.ModifieSiModifiable));
    // Walks the whole Edit menu instead of a list of known commands, so commands added later are
    // covered too. Separators are skipped, since a line modifies nothing.
    for (const std::string& n : ItemsEditer(m))
      if (!m.Item(n).Separateur && !lecture.contains(n)) {
        EXPECT_FALSE(Montre(m, n)) << n;
      }
  }
}

TEST(MenusReglesEditer, LesLegendesDesCoursNommentLaPeriodeMontree) {
  TTraductionsEditer traductions;
  const auto legende = [](const TModeleMenus& m, const char* nom) { return m.Item(nom).Legende; };
  TEtatEditerFactice etat = ListeCours();
  // The captions name the period when the base has periods and the whole year is not the one
  // displayed. Both flags are needed; the end of the test turns each condition off in turn.
  etat.Periodes = true;
  etat.AnneeComplete = false;
  etat.Periode = "Trimestre 1";
  TModeleMenus m = Appliquer(etat);
  // The comparison is exact, spaces included: this caption ends with a space after the closing
  // parenthesis, while that of CmdModifierSite does not.
  EXPECT_EQ(legende(m, "CmdDupliquerCours"), TexteTraduit("FicMenusMenuDupliquer") + " ( Trimestre 1 ) ");
  EXPECT_EQ(legende(m, "cmdEnleverLesProfsDesCours"),
            TexteTraduit("FicMenusEnleverProfsCrsselectionnes") + " ( Trimestre 1 ) ");
  EXPECT_EQ(legende(m, "CmdModifierSite"), TexteTraduit("FicMenusModifierSite") + " ( Trimestre 1 )");
  EXPECT_EQ(legende(m, "CmdNouveauDiagnosticBase"),
            TexteTraduit("FicMenusMenuLancerAnalyseurContraintes") + " ( Trimestre 1 )");
  // The creation and the merge never name the period.
  EXPECT_EQ(legende(m, "CmdNouveauCours"), TexteTraduit("FicMenusMenuNouveauCours"));
  EXPECT_EQ(legende(m, "CmdFusionnerSelection"), TexteTraduit("FicMenusMenuFusionnerSelection"));

  // Outside the course list the duplication of the courses of a resource does not either.
  etat.Genre = 2;
  etat.Onglet = "PROF";
  // With the zoom grid open on the teachers, the same item takes another key,
  // FicMenusMenuDupliquerLesCours, and loses the period, whereas CmdPreciserParProfesseur keeps
  // it.
  etat.Oui = {"GrilleZoomOuverte"};
  m = Appliquer(etat);
  EXPECT_EQ(legende(m, "CmdDupliquerCours"), TexteTraduit("FicMenusMenuDupliquerLesCours"));
  EXPECT_EQ(legende(m, "CmdPreciserParProfesseur"),
            TexteTraduit("FicMenusMenuPreciserProfesseurLesCours") + " ( Trimestre 1 ) ");

  // The whole year, or a base without periods: no period in the captions.
  for (const bool anneeComplete : {true, false}) {
    // The first pass has periods but shows the whole year; the second has no periods and
    // AnneeComplete false. Periode stays filled in both, so a rule that looked only at the name
    // would still add it and fail.
    TEtatEditerFactice annee = ListeCours();
    annee.Periodes = anneeComplete;
    annee.AnneeComplete = anneeComplete;
    annee.Periode = "Trimestre 1";
    m = Appliquer(annee);
    EXPECT_EQ(legende(m, "CmdDupliquerCours"), TexteTraduit("FicMenusMenuDupliquer"));
    EXPECT_EQ(legende(m, "CmdModifierSite"), TexteTraduit("FicMenusModifierSite"));
  }
}

TEST(MenusReglesEditer, EnConseilLaSuppressionPorteSurLesConseilsSelectionnes) {
  TTraductionsEditer traductions;
  TEtatEditerFactice etat;
  etat.Type = 10, etat.Genre = 10, etat.Groupe = "CONS", etat.Onglet = "CONS", etat.Affichage = "PLANNING";
  // One session is selected under genre 10 and two councils under genre 13. The course deletion
  // item depends on the councils: further down genre 13 is dropped, genre 10 stays, and the item
  // is disabled.
  etat.Selections = {{10, 1}, {13, 2}};
  // A period is displayed here, yet the captions expected below carry no period: the council
  // wording replaces the course wording together with its suffix.
  etat.Periodes = true, etat.AnneeComplete = false, etat.Periode = "Trimestre 1";
  TModeleMenus m = Appliquer(etat);
  // This refers to an item inside m, so it must be read before m is assigned again further down.
  const TElementMenu& supprimer = m.Item("CmdSuprimerCours");
  EXPECT_TRUE(supprimer.Visible);
  EXPECT_TRUE(supprimer.Enabled);
  EXPECT_EQ(supprimer.Legende, TexteTraduit("FicMenusSupprimerConseilsSel"));
  // The deletion item is moved according to the display: here it directly follows the modification
  // of the councils, and on the course list, at the end of the test, that of the courses.
  EXPECT_EQ(Rang(m, "CmdSuprimerCours"), Rang(m, "CmdModifierConseilsSelectionnes") + 1);
  // Select all comes before the councils' modifications and names the councils; the deletion
  // of the selection follows the session's duplication and deletes the session.
  EXPECT_EQ(Rang(m, "CmdToutSelectionner") + 1, Rang(m, "CmdModifierConseilsSelectionnes"));
  EXPECT_EQ(m.Item("CmdToutSelectionner").Legende, TexteTraduit("FicMenusSelectionnerTousLesConseils"));
  EXPECT_EQ(Rang(m, "CmdSupprimerSelection"), Rang(m, "CmdDupliquerSession") + 1);
  EXPECT_EQ(m.Item("CmdSupprimerSelection").Legende, TexteTraduit("FicMenusSupprimerSession"));
  EXPECT_TRUE(m.Item("CmdModifierConseilsSelectionnes").Enabled);
  EXPECT_EQ(m.Item("CmdModifierDureeSession").Legende, TexteTraduit("FicMenusMenuModifierDuree"));

  // Without a council selected, neither the deletion nor the modifications are enabled.
  etat.Selections = {{10, 1}};
  m = Appliquer(etat);
  EXPECT_FALSE(m.Item("CmdSuprimerCours").Enabled);
  EXPECT_FALSE(m.Item("CmdModifierConseilsSelectionnes").Enabled);

  // Outside the councils the course deletion follows the course modifications.
  m = Appliquer(ListeCours());
  EXPECT_EQ(m.Item("CmdSuprimerCours").Legende, TexteTraduit("FicMenusSuprimerCoursSelectionnes"));
  EXPECT_EQ(Rang(m, "CmdSuprimerCours"), Rang(m, "CmdModifierCoursSelectionnes") + 1);
}

TEST(MenusReglesEditer, LesModificationsDesRessourcesSuiventLeursSousCommandes) {
  TEtatEditerFactice etat;  // the teachers of the timetable, with their logins
  // Both answers are given so that the login commands are shown. They remain disabled until a
  // teacher is selected, which separates the right to use them from having something to use them
  // on.
  etat.Oui = {"DroitGererLogins", "BaseAvecMotsDePasseInternet"};
  TModeleMenus m = Appliquer(etat);
  EXPECT_TRUE(m.Item("CmdMofierLogin").Visible);
  EXPECT_FALSE(m.Item("CmdAffecterLoginNom").Enabled);
  // Another reference into m, valid for these checks only, since m is replaced once teachers are
  // selected.
  const TElementMenu& ressources = m.Item("CmdModifierRessourcesSelectionnees");
  EXPECT_TRUE(ressources.Visible);
  EXPECT_FALSE(ressources.Enabled) << "no teacher selected: no sub-command enabled";
  EXPECT_TRUE(m.Item("CmdAffecterFamille").Visible);
  EXPECT_FALSE(m.Item("CmdAffecterFamille").Enabled);

  // Two teachers rather than one, so that a single run tells commands that accept several from
  // those that accept exactly one: CmdAffecterFamille is enabled and CmdAffecterAbreviation is
  // not.
  etat.Selections = {{2, 2}};
  m = Appliquer(etat);
  EXPECT_TRUE(m.Item("CmdModifierRessourcesSelectionnees").Enabled);
  EXPECT_TRUE(m.Item("CmdAffecterFamille").Enabled);
  EXPECT_FALSE(m.Item("CmdAffecterAbreviation").Enabled) << "the short name is given to one teacher at a time";
  EXPECT_TRUE(m.Item("CmdAffecterLoginNom").Enabled);

  // The guardians of the meetings: the item's own rule shows it, but none of its sub-items.
  etat.Type = 11, etat.Genre = 17, etat.Groupe = "RENC", etat.Onglet = "RESP";
  etat.Selections = {{17, 3}};
  m = Appliquer(etat);
  // Checked together with the flag below: a parent left without a shown sub-item is hidden as
  // well, even with three people selected, so that no empty submenu opens.
  EXPECT_FALSE(m.ADesSousMenusVisibles("CmdModifierRessourcesSelectionnees"));
  EXPECT_FALSE(m.Item("CmdModifierRessourcesSelectionnees").Visible);
}

TEST(MenusReglesEditer, OngletDesProfesseursDesRencontres) {
  TEtatEditerFactice etat;
  etat.Type = 11, etat.Groupe = "RENC", etat.Onglet = "PROF", etat.Affichage = "DESI";
  TModeleMenus m = Appliquer(etat);
  EXPECT_TRUE(m.Item("CmdModifierSalleProfRencontre").Visible);
  EXPECT_FALSE(m.Item("CmdModifierSalleProfRencontre").Enabled);
  EXPECT_TRUE(m.Item("CmdCreerNouvelleRencontre").Visible);
  EXPECT_TRUE(m.Item("CmdSelectionnerRencontres").Visible);
  EXPECT_TRUE(m.Item("CmdModifierRencontre").Visible);
  EXPECT_FALSE(m.Item("CmdModifierPrioriteRencontre").Visible) << "priorities belong to the meetings tab";
  // One selected teacher is the only change between the two runs, so it alone accounts for the
  // room command going from disabled to enabled.
  etat.Selections = {{2, 1}};
  m = Appliquer(etat);
  EXPECT_TRUE(m.Item("CmdModifierSalleProfRencontre").Enabled);
  EXPECT_TRUE(m.Item("CmdCreerNouvelleRencontre").Enabled);
}

TEST(MenusReglesEditer, PlacesDesCommandesDansLeMenu) {
  TTraductionsEditer traductions;
  TModeleMenus m = Appliquer(ListeCours());
  // On the course list: its select-all two places before the course line, the list's columns
  // last with the courses' caption.
  EXPECT_EQ(Rang(m, "cmdToutslectionnerlistecours") + 3, Rang(m, "TraitLibelleCours"));
  EXPECT_EQ(Rang(m, "cmdToutSelectionnerCours") + 1, Rang(m, "TraitLibelleCours"));
  EXPECT_EQ(m.Item("Editer1").Enfants.back(), "CmdPersonnalisationDesListes");
  EXPECT_EQ(m.Item("CmdPersonnalisationDesListes").Legende, TexteTraduit("WinMenusPersonnaliserListeCours"));

  // On the classes of the yearly timetable: deletion and default links after the resource
  // modifications, the list's columns after their line, select-all after the title.
  TEtatEditerFactice classes;
  classes.Type = 5, classes.Genre = 3, classes.Groupe = "ZOKANNUEL", classes.Onglet = "CLA";
  m = Appliquer(classes);
  // This check and the next fix a chain of three neighbours: resource modifications, default
  // links, deletion. Moving one of them without the others breaks at least one of the two
  // equalities.
  EXPECT_EQ(Rang(m, "CmdRetablirLiensParDefaut"), Rang(m, "CmdModifierRessourcesSelectionnees") + 1);
  EXPECT_EQ(Rang(m, "CmdSupprimerSelection"), Rang(m, "CmdRetablirLiensParDefaut") + 1);
  EXPECT_EQ(Rang(m, "CmdPersonnalisationDesListes"), Rang(m, "TraitPersonnaliserListes") + 1);
  EXPECT_EQ(m.Item("CmdPersonnalisationDesListes").Legende, TexteTraduit("WinMenusPersonnaliserListeClasses"));
  EXPECT_EQ(Rang(m, "CmdToutSelectionner"), Rang(m, "TitreRessourcesEditer") + 1);
  // The rules run at every idle pass: a second pass leaves the order as it is.
  const std::vector<std::string> ordre = m.Item("Editer1").Enfants;
  // Works on the model already arranged, where Appliquer would start again from a fresh one. A
  // rule that moved an item by a relative step would shift it again here and be caught.
  TContexteMiseAJourMenusVedaderir(classes, true).MettreAJour(m);
  EXPECT_EQ(m.Item("Editer1").Enfants, ordre);
}

TEST(MenusReglesEditer, ReglesDeFermeture) {
  TTraductionsEditer traductions;
  // The shortcut letter is the first character of the translated text. The test dictionary gives
  // "Texte de FicMenusSCCmdToutSelectionner", hence "Ctrl+T". The translator must already be
  // installed when this line runs.
  const std::string raccourci = "Ctrl+" + TexteTraduit("FicMenusSCCmdToutSelectionner").substr(0, 1);
  struct Cas {
    const char* Nom;
    std::function<void(TEtatEditerFactice&)> Preparer;
    const char* Raccourci;         // the select-all item with the shortcut
    const char* LegendeSupprimer;  // the caption of the deletion of the selection
    const char* LegendeToutSelectionner;
  } cas[] = {
      {"professeurs", [](TEtatEditerFactice&) {}, "CmdToutSelectionner", "FicMenusSupprimerProfesseurs",
       "FicMenusMenuToutSelectionner"},
      {"classes", [](TEtatEditerFactice& e) { e.Genre = 3, e.Onglet = "CLA"; }, "CmdToutSelectionner",
       "FicMenusSupprimerclassesetparties", "FicMenusMenuToutSelectionner"},
      {"MEF", [](TEtatEditerFactice& e) { e.Genre = 8, e.Onglet = "MEF"; }, "CmdToutSelectionner",
       "FicMenusSupprimerMEF", "FicMenusMenuToutSelectionner"},
      {"cours", [](TEtatEditerFactice& e) { e = ListeCours(); }, "cmdToutslectionnerlistecours", nullptr,
       "FicMenusMenuToutSelectionner"},
      {"grille zoom des salles",
       [](TEtatEditerFactice& e) { e.Genre = 6, e.Onglet = "SALLE", e.Oui = {"GrilleZoomOuverte"}; },
       "CmdToutSelectionner", "FicMenusSupprimerSalles", "FicMenusToutSelectionnerListe"},
      {"rencontres", [](TEtatEditerFactice& e) { e.Type = 11, e.Genre = 12, e.Groupe = "RENC", e.Onglet = "RENC"; },
       "CmdSelectionnerRencontres", nullptr, "FicMenusMenuToutSelectionner"},
      {"participants des conseils", [](TEtatEditerFactice& e) { e.Type = 10, e.Groupe = "CONS", e.Onglet = "PROF"; },
       "CmdToutSelectionner", "FicMenusSupprimerSession", "FicMenusSelectionnerTousLesParticipants"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEtatEditerFactice etat;
    c.Preparer(etat);
    const TModeleMenus m = Appliquer(etat);
    // Exactly one of the three select-all items may carry the shortcut; the other two must have an
    // empty one, otherwise the same keys would belong to two commands. Comparing through
    // string_view compares the texts, not the addresses of the literals.
    for (const char* n : {"CmdToutSelectionner", "cmdToutslectionnerlistecours", "CmdSelectionnerRencontres"})
      EXPECT_EQ(m.Item(n).Raccourci, std::string_view(n) == c.Raccourci ? raccourci : "") << n;
    // A null caption means that the case makes no statement about the deletion item, so its
    // caption is not compared.
    if (c.LegendeSupprimer) {
      EXPECT_EQ(m.Item("CmdSupprimerSelection").Legende, TexteTraduit(c.LegendeSupprimer));
    }
    EXPECT_EQ(m.Item("CmdToutSelectionner").Legende, TexteTraduit(c.LegendeToutSelectionner));
    EXPECT_TRUE(m.Item("Editer1").Enabled);
  }
  // The standard grid names classes on the class tabs, teachers elsewhere.
  TEtatEditerFactice etat;
  EXPECT_EQ(Appliquer(etat).Item("CmdGrilleStandard").Legende, TexteTraduit("FicMenusGrilleStandardProfesseurs"));
  // Only the genre and the tab change from the state above, and they are enough to switch the
  // caption from teachers to classes.
  etat.Genre = 3, etat.Onglet = "CLA";
  EXPECT_EQ(Appliquer(etat).Item("CmdGrilleStandard").Legende, TexteTraduit("FicMenusGrilleStandardClasses"));
  // The meetings deletion names the sessions on their tab.
  etat.Type = 11, etat.Genre = 11, etat.Groupe = "RENC", etat.Onglet = "SESS";
  EXPECT_EQ(Appliquer(etat).Item("CmdSupprimerSelectionPourRencontre").Legende,
            TexteTraduit("FicMenusSupprimerSession"));
  // The menu is disabled on the services of the yearly timetable and where nothing applies.
  TEtatEditerFactice services;
  services.Type = 5, services.Groupe = "ZOKANNUEL", services.Affichage = "SERV";
  // The display alone disables the menu here, as Consultation has not been set; the mail state
  // below does set it.
  EXPECT_FALSE(Appliquer(services).Item("Editer1").Enabled);
  TEtatEditerFactice courrier;
  courrier.Type = 12, courrier.Genre = 0, courrier.Groupe = "COUR", courrier.Onglet = "COUR";
  courrier.Consultation = true;
  EXPECT_FALSE(Appliquer(courrier).Item("Editer1").Enabled);
}

// The cases start from the course list with two extracted courses and change what they name. The
// item must stay visible in all of them, so a command that cannot run is greyed, not removed.
TEST(MenusReglesEditer, LesCommandesDesCoursSuiventLaSelectionEtLaPeriode) {
  struct Cas {
    const char* Nom;
    const char* Item;
    std::function<void(TEtatEditerFactice&)> Preparer;
    bool Actif;
  } cas[] = {
      {"duplication permise", "CmdDupliquerCours", [](TEtatEditerFactice& e) { e.Oui = {"DuplicationPermise"}; }, true},
      {"tous verrouillés", "CmdDupliquerCours",
       [](TEtatEditerFactice& e) {
         // Same permission as in the case before, plus the lock on all extracted courses: the lock
         // wins and the duplication is disabled.
         e.Oui = {"DuplicationPermise", "CoursExtraitsTousVerrouilles"};
       },
       false},
      {"sans extraction", "CmdDupliquerCours",
       [](TEtatEditerFactice& e) { e.Extraits = 0, e.Oui = {"DuplicationPermise"}; }, false},
      {"fusion", "CmdFusionnerSelection", [](TEtatEditerFactice& e) { e.Oui = {"CoursExtraitsFusionnables"}; }, true},
      {"fusion d'un seul cours", "CmdFusionnerSelection",
       [](TEtatEditerFactice& e) { e.Extraits = 1, e.Oui = {"CoursExtraitsFusionnables"}; }, false},
      {"fusion sur une période", "CmdFusionnerSelection",
       [](TEtatEditerFactice& e) { e.Periodes = true, e.AnneeComplete = false, e.Oui = {"CoursExtraitsFusionnables"}; },
       false},
      {"alternance sur une période", "CmdModifierAlternance",
       [](TEtatEditerFactice& e) { e.Periodes = true, e.AnneeComplete = false; }, false},
      {"alternance", "CmdModifierAlternance", [](TEtatEditerFactice&) {}, true},
      {"durée", "CmdModifierDuree", [](TEtatEditerFactice& e) { e.Oui = {"SuppressionPermise"}; }, true},
      {"durée sur une période close", "CmdModifierDuree",
       [](TEtatEditerFactice& e) {
         // The permission that enables the duration command in the case before is still given, but
         // the closed period overrides it.
         e.Oui = {"SuppressionPermise", "PeriodeCouranteCloturee"};
       },
       false},
      {"durée que la période ne permet pas", "CmdModifierDuree", [](TEtatEditerFactice&) {}, false},
      {"modification des cours", "CmdModifierCoursSelectionnes", [](TEtatEditerFactice&) {}, true},
      {"rien à modifier", "CmdModifierCoursSelectionnes", [](TEtatEditerFactice& e) { e.Extraits = 0; }, false},
      {"nouveau cours de deux classes liées", "CmdNouveauCours",
       [](TEtatEditerFactice& e) {
         // This case and the next have the same two classes selected and differ only in the
         // compatibility answer, so that answer decides whether a common course may be created.
         e.Genre = 3, e.Onglet = "CLA", e.Selections = {{3, 2}}, e.Oui = {"SelectionCompatiblePourCoursCommun"};
       },
       true},
      {"nouveau cours de deux classes sans lien", "CmdNouveauCours",
       [](TEtatEditerFactice& e) {
         e.Genre = 3, e.Onglet = "CLA", e.Selections = {{3, 2}};
       },
       false},
      {"nombre de salles", "CmdModifierNombreSalle",
       [](TEtatEditerFactice& e) {
         e.Genre = 6, e.Onglet = "SALLE", e.Selections = {{6, 1}}, e.Oui = {"SalleMultipleOuSansParent"};
       },
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Preparer runs on the filled course list, so a case that switches to classes or rooms still
    // has two extracted courses unless it sets Extraits itself.
    TEtatEditerFactice etat = ListeCours();
    c.Preparer(etat);
    const TModeleMenus m = Appliquer(etat);
    EXPECT_TRUE(m.Item(c.Item).Visible);
    EXPECT_EQ(m.Item(c.Item).Enabled, c.Actif);
  }
}

TEST(MenusReglesEditer, LesFenetresRepondentPourLeursCommandes) {
  struct Cas {
    const char* Nom;
    std::function<void(TEtatEditerFactice&)> Preparer;
    // An item listed here must be visible and have the stated enabled flag. For those in Caches
    // only invisibility is checked.
    std::vector<std::pair<const char*, bool>> Montres;  // item, enabled
    std::vector<const char*> Caches;
  } cas[] = {
      {"liste des professeurs d'un conseil sans sélection",
       [](TEtatEditerFactice& e) { e.Type = 10, e.Groupe = "CONS", e.Onglet = "PROF", e.Oui = {"Liste2"}; },
       {{"CmdSupprimerLesProfesseursConseils", false}},
       {"CmdRecupIndisposZoK", "CmdSupprimerLesElevesConseils"}},
      {"indisponibilités des professeurs d'un conseil",
       [](TEtatEditerFactice& e) {
         // "Liste2" alone, in the case before, shows the deletion of the teachers but leaves it
         // disabled. Adding "Selection2" and this window class enables it and brings in
         // CmdRecupIndisposZoK.
         e.Type = 10, e.Groupe = "CONS", e.Onglet = "PROF", e.Fiche = "TFicheAffichageIndispoProf";
         e.Oui = {"Liste2", "Selection2"};
       },
       {{"CmdRecupIndisposZoK", true}, {"CmdSupprimerLesProfesseursConseils", true}, {"TitreParticipantEditer", true}},
       {}},
      {"planning des rencontres",
       [](TEtatEditerFactice& e) {
         // Two meetings are counted as selected, but SelectionAffichageRencontres answers no, and
         // the commands are shown disabled. The next case gives that answer without setting a
         // count, and they are enabled.
         e.Type = 11, e.Genre = 12, e.Groupe = "RENC", e.Onglet = "RENC", e.Affichage = "PLANNING";
         e.Selections = {{12, 2}};
       },
       {{"CmdSupprimerSelectionPourRencontre", false}, {"CmdModifierPrioriteRencontre", false}},
       {"CmdCreerNouvelleRencontre"}},
      {"liste des rencontres",
       [](TEtatEditerFactice& e) {
         e.Type = 11, e.Genre = 12, e.Groupe = "RENC", e.Onglet = "RENC", e.Oui = {"SelectionAffichageRencontres"};
       },
       {{"CmdSupprimerSelectionPourRencontre", true},
        {"CmdModifierRencontre", true},
        {"CmdModifierPrioriteRencontre", true}},
       {}},
      {"alignement par service",
       [](TEtatEditerFactice& e) {
         e.Genre = 3, e.Onglet = "CLA", e.Fiche = "TFicheAlignementClasse";
         // The first name selects the alignment by service, the second activates one command.
         // CmdSupprimerAlignement is not named, so it is shown but disabled.
         e.Oui = {"AlignementParService", "CmdAlignerService"};
       },
       {{"CmdAlignerService", true}, {"CmdSupprimerAlignement", false}, {"TitreEditerALignement", true}},
       {"CmdAlignementAffecterProfesseur", "CmdToutSelectionner", "CmdModifierRessourcesSelectionnees"}},
      {"répartition par professeur",
       [](TEtatEditerFactice& e) { e.Fiche = "TFicheRepartitionParProfesseur", e.Oui = {"BtnLancerAffectation"}; },
       {{"CmdLancerSimulationRepartition", true},
        {"CmdRegrouperPourUnProf", false},
        {"CmdModifierProfesseurSouhaite", false}},
       {"CmdNouveauCours", "CmdModifierRessourcesSelectionnees"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TEtatEditerFactice etat;
    c.Preparer(etat);
    const TModeleMenus m = Appliquer(etat);
    for (const auto& [nom, actif] : c.Montres) {
      EXPECT_TRUE(m.Item(nom).Visible) << nom;
      EXPECT_EQ(m.Item(nom).Enabled, actif) << nom;
    }
    for (const char* nom : c.Caches) EXPECT_FALSE(m.Item(nom).Visible) << nom;
  }
}

// While the meeting table is shown, which shows no selection, the commands on the selected
// meetings are not offered; every other item keeps what its own rule gives.
TEST(MenusReglesEditer, LaTableDesRencontresNOffreAucuneCommandeSurLaSelection) {
  // Serves both as the list of commands that must be disabled on the table and as the list of
  // exceptions when the rest of the model is compared.
  const std::set<std::string, std::less<>> surLaSelection{
      "CmdSupprimerSelectionPourRencontre",   "CmdModifierRencontre",
      "CmdModifierMatiereRencontre",          "CmdModifierDureeRencontre",
      "CmdModifierPrioriteRencontre",         "CmdVerrouillerRencontreLaSelection",
      "CmdDeverrouillerRencontreLaSelection", "CmdDepositionnerRencontreLaSelection"};
  TEtatEditerFactice etat;
  etat.Type = 11, etat.Genre = 12, etat.Groupe = "RENC", etat.Onglet = "RENC", etat.Affichage = "TAB";
  etat.Selections = {{12, 1}};
  etat.Oui = {"AvecSelectionRencontres"};
  // The reference model, without the table. The commands have to be enabled here first, or finding
  // them disabled later would prove nothing.
  const TModeleMenus libre = Appliquer(etat);
  for (const std::string& nom : surLaSelection) {
    EXPECT_TRUE(libre.Item(nom).Visible) << nom;
    EXPECT_TRUE(libre.Item(nom).Enabled) << nom << " with the meetings selected";
  }
  // Added with insert so that AvecSelectionRencontres keeps its yes: the two states differ by this
  // single answer, and any difference between the two models comes from it.
  etat.Oui.insert("TableRencontreAffichee");
  const TModeleMenus table = Appliquer(etat);
  for (const std::string& nom : surLaSelection) EXPECT_FALSE(table.Item(nom).Enabled) << nom << " on the table";
  // The table display's own rule (the Locks menu closed on it, the extraction's unlocks without
  // rows) aside, nothing else moves.
  const std::set<std::string, std::less<>> regleDeLaTable{"Verrous"};
  // Looks up each visited item by name in the other model and compares visibility and enabling.
  // The early return skips one excepted item, not the rest of the walk.
  libre.PourChaque([&](const TElementMenu& e) {
    if (surLaSelection.contains(e.Nom) || regleDeLaTable.contains(e.Nom)) return;
    EXPECT_EQ(table.Item(e.Nom).Visible, e.Visible) << e.Nom;
    EXPECT_EQ(table.Item(e.Nom).Enabled, e.Enabled) << e.Nom;
  });
  EXPECT_FALSE(table.Item("Verrous").Enabled);
  // Read by the window's class as well, as the Locks menu reads it.
  etat.Oui.erase("TableRencontreAffichee");
  etat.Fiche = "TFicheTableRencontre";
  const TModeleMenus parFiche = Appliquer(etat);
  for (const std::string& nom : surLaSelection) EXPECT_FALSE(parFiche.Item(nom).Enabled) << nom;
}

}  // namespace
}  // namespace brevanor
