/*
 * Checks how the menu rules turn an application state into visible, enabled, ticked and captioned
 * items, with their shortcuts, pictures and order. The tests change fields of a fake state, run
 * the update over a menu model, and read the items back by name. While a test runs, a fake
 * translator is installed, so expected captions are made of translation keys instead of real
 * wording. Some tests build a new model for a case, while others update one model several times,
 * to prove that nothing set for an earlier state survives in it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The state the rules read, set field by field.
struct TEtatPlacementFactice : TEtatMenusEssai {
  // These members are inherited, so they are assigned in the body. Together they make the starting
  // point of the tests, the list of courses in the timetable; a test that changes nothing else
  // runs on Type 4, Genre 7.
  TEtatPlacementFactice() {
    Type = 4, Genre = 7;
    Groupe = "ZOK", Onglet = "COURS", Affichage = "LISTE";
  }
  bool SessionConseil = false;
  bool Cours = true, DisponiblesAuCalcul = true, CoursPlace = true, ExtraitsDansGrille = false;
  // Indexed directly by family number. The families test names slots 1 to 7 and leaves slot 0
  // empty.
  std::array<std::string, 8> Familles;
  bool MEFSource = false;
  std::string Source;
  TPageParametresAffichee Page;
  bool Collection = false;
  // The transparent comparator std::less<> lets contains() take a string_view without building a
  // std::string first.
  std::set<std::string, std::less<>> PagesDisponibles;
  bool BaseUtilisateurs = true, Gestionnaire = true, Protegee = false;
  std::set<std::string, std::less<>> OptionsDebug;
  bool SelectionRencontres = false;
  bool SansRaccourci = false;

  bool AvecSelectionRencontres() const override { return SelectionRencontres; }
  bool ListeSansRaccourci() const override { return SansRaccourci; }
  bool BaseAvecCours() const override { return Cours; }
  bool SessionConseilCourante() const override { return SessionConseil; }

  bool CoursExtraitsDansGrille() const override { return ExtraitsDansGrille; }
  bool CoursDisponiblesAuCalcul() const override { return DisponiblesAuCalcul; }
  bool AvecCoursPlace() const override { return CoursPlace; }
  // at() throws std::out_of_range for a family number above 7 instead of reading past the array.
  std::string NomFamilleCours(std::uint8_t famille) const override { return Familles.at(famille); }
  bool MEFDepuisSourceAdministrative() const override { return MEFSource; }
  std::string NomSourceAdministrative() const override { return Source; }
  TPageParametresAffichee PageParametresAffichee() const override { return Page; }
  bool CollectionParametresActive() const override { return Collection; }
  // The group is ignored and the tab alone decides, so two groups with a tab of the same name get
  // the same answer here.
  bool PageParametresDisponible(std::string_view, std::string_view onglet) const override {
    return PagesDisponibles.contains(onglet);
  }
  bool AvecBaseUtilisateurs() const override { return BaseUtilisateurs; }
  bool GereLesUtilisateurs() const override { return Gestionnaire; }
  bool BaseProtegee() const override { return Protegee; }
  bool OptionDebugActive(std::string_view nom) const override { return OptionsDebug.contains(nom); }
};

// A dictionary that reads every key as "#" and the key, and the lock shortcut keys as their
// letter; installed for the life of the object.
class TTraductionsPlacement {
 public:
  // The translator in place is saved in the initialiser, before the body replaces it; the other
  // way round, the destructor would put this fake back instead of the earlier one. Objects of this
  // class must therefore end in the reverse order of their creation.
  TTraductionsPlacement() : Avant(TraducteurInstalle()) { InstallerTraducteur(&Traducteur); }
  ~TTraductionsPlacement() { InstallerTraducteur(Avant); }

 private:
  // The shortcut keys give a bare letter because the rules build a key combination from it: the
  // tests expect "Ctrl+M" or "Ctrl+Shift+J". An ordinary key stays recognisable, for example
  // "FicMenusMenulaSelection" becomes "#FicMenusMenulaSelection".
  static std::string Cle(std::string_view cle) {
    if (cle.starts_with("WinMenusSCCmd") || cle.starts_with("WinMenusCmd"))
      return cle.find("TjPlace") != std::string_view::npos ? "J" : "M";
    // This key needs a text with a %s, so that a test can see the source name being inserted; the
    // plain "#" form would have no place for it.
    if (cle == "FicMenusExtraireCoursMEFsNonConformesGEP") return "MEF de %s";
    return "#" + std::string(cle);
  }
  // Reports that no resource was found and leaves the output string untouched.
  static bool Ressource(std::string_view, std::string&) { return false; }
  // Static storage keeps the installed pointer valid for as long as the program may use it.
  static constexpr TTraducteur Traducteur{&Cle, &Ressource};
  const TTraducteur* Avant;
};

// GoogleTest builds a new fixture for each test, so a changed state does not reach the next test.
// Within one test it does persist from one loop turn to the next, which is why the case tables set
// again the fields they vary.
class MenusReglesPlacement : public ::testing::Test {
 protected:
  // Starts from a newly created model at every call, so the result depends on the current state
  // alone. To check what a second update does to items already changed, a test keeps its own model
  // and calls MettreAJour on it directly.
  TModeleMenus Appliquer() const {
    TModeleMenus m = CreerModeleMenus();
    TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
    return m;
  }
  // Declared before the state, so the fake dictionary is installed before the test body runs and
  // is removed last.
  TTraductionsPlacement Traductions;
  TEtatPlacementFactice Etat;
};

TEST_F(MenusReglesPlacement, EnConsultationLesVerrousEtLeCalculSontCaches) {
  Etat.Extraits = 1;
  Etat.ExtraitsDansGrille = true;
  const std::vector<std::string> caches{"Verrous", "TitreVerrousCours", "TraitVerrousCours", "Placement", "Resoluteur",
                                        "Optimiser", "CmdModeConsult", "TraitModeConsult", "CmdProtectionDeLaBase"};
  // Without this option the protection command is hidden even when the base can be modified, and
  // the visibility check below would fail.
  Etat.OptionsDebug = {std::string(OptionDebugAvecBaseProtegee)};
  TModeleMenus modifiable = Appliquer();
  // Proves that these items are visible before consultation, so that their absence afterwards can
  // be put down to it. TitreVerrousCours is left out because the timetable hides it in any case,
  // as the council test shows.
  for (const char* n : {"Verrous", "Placement", "Resoluteur", "Optimiser", "CmdModeConsult", "CmdProtectionDeLaBase"})
    EXPECT_TRUE(modifiable.Item(n).Visible) << n;
  EXPECT_TRUE(modifiable.Accessible("CmdVerrouillerSelection"));

  // The only field changed between the two models.
  Etat.Consultation = true;
  const TModeleMenus m = Appliquer();
  for (const std::string& n : caches) EXPECT_FALSE(m.Item(n).Visible) << n;
  EXPECT_FALSE(m.Item("Verrous").Enabled);
  // Nothing under them runs by name or shortcut.
  for (const char* n : {"CmdVerrouillerSelection", "CmdTjsPlaceExtraits", "Lanceruncalcul1", "CmdOptimiserZoK1"})
    EXPECT_FALSE(m.Accessible(n)) << n;
}

TEST_F(MenusReglesPlacement, LaPeriodeCourantePiloteLeCalculEtSesLegendes) {
  // Launching and captions vary separately: a closed period disables the calculation but keeps its
  // name in the caption. The suffix includes its outer spaces, so the third row expects
  // "#FicMenusMenuLancerCalcul ( Trimestre 1 ) " with a trailing space.
  struct Cas {
    bool Periodes, AnneeComplete, Cloturee;
    std::uint8_t Type;
    bool Lancer;
    const char* Suffixe;         // of the calculation commands
    const char* SuffixeOptimiser;
  } cas[] = {
      {false, false, false, 4, true, "", ""},  // without periods: the whole year
      {true, true, false, 4, true, "", ""},
      {true, false, false, 4, true, " ( Trimestre 1 ) ", " ( Trimestre 1 ) "},
      {true, false, true, 4, false, " ( Trimestre 1 ) ", " ( Trimestre 1 ) "},
      {true, false, false, 10, false, "", " ( Trimestre 1 ) "},  // council commands keep their caption
  };
  for (const Cas& c : cas) {
    Etat.Periodes = c.Periodes;
    Etat.AnneeComplete = c.AnneeComplete;
    Etat.Cloturee = c.Cloturee;
    Etat.Type = c.Type;
    // Set for all the rows, so an empty suffix comes from the rules and not from a period without
    // a name.
    Etat.Periode = "Trimestre 1";
    const TModeleMenus m = Appliquer();
    SCOPED_TRACE(testing::Message() << "cas " << (&c - cas));
    EXPECT_TRUE(m.Item("Placement").Visible);
    EXPECT_EQ(m.Item("Lanceruncalcul1").Enabled, c.Lancer);
    if (c.Type != 10) {
      EXPECT_EQ(m.Item("CmdLancermultcalcul").Enabled, c.Lancer);
    }
    EXPECT_EQ(m.Item("Lanceruncalcul1").Legende, std::string("#FicMenusMenuLancerCalcul") + c.Suffixe);
    EXPECT_EQ(m.Item("CmdResoudreCoursEnEchec").Legende, std::string("#FicMenusMenuResoudreEchecs") + c.Suffixe);
    // Has its own column because with Type 10 the optimising command still names the period while
    // the calculation commands do not.
    EXPECT_EQ(m.Item("CmdOptimiserZoK2").Legende, std::string("#FicMenusMenuOptimiserZoKClasses") + c.SuffixeOptimiser);
  }
}

TEST_F(MenusReglesPlacement, LancerUnCalculSePlaceSelonLeGroupeDeTravail) {
  // Gives the position of an item among the direct children of Placement, or the number of
  // children when the name is not there.
  const auto rang = [](const TModeleMenus& m, const char* nom) {
    const std::vector<std::string>& e = m.Item("Placement").Enfants;
    return std::find(e.begin(), e.end(), nom) - e.begin();
  };
  TModeleMenus m = Appliquer();
  // A rank plus one equal to the next rank means that the items are neighbours, in that order; a
  // test of "before" alone would accept others between them.
  EXPECT_EQ(rang(m, "Lanceruncalcul1") + 1, rang(m, "TraitLancerCalcul"));
  Etat.Type = 10;
  // Updates the existing model, so the command has to move from its first place to the other
  // separator.
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(rang(m, "TraitPlacerAmenager") + 1, rang(m, "Lanceruncalcul1"));
  EXPECT_FALSE(m.Item("TraitPlacerAmenager").Visible);
  // Back in the timetable, on the same model.
  Etat.Type = 4;
  // Going back must undo the move; an update that only handled Type 10 would leave the command
  // where the councils put it.
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(rang(m, "Lanceruncalcul1") + 1, rang(m, "TraitLancerCalcul"));
}

TEST_F(MenusReglesPlacement, CtrlUExtraitToutSurUneListeDeRessourcesEtLaSelectionSurUneListeDeCours) {
  // Ctrl+U changes owner with the list: on resources it extracts everything and the selection gets
  // Ctrl+X, while on courses (Genre 7) it extracts the selection and the other command loses its
  // key. SansRaccourci takes away Ctrl+X but not Ctrl+U.
  struct Cas {
    std::uint8_t Genre;
    const char* Onglet;
    bool SansRaccourci;
    const char* Tout;
    const char* Selection;
  } cas[] = {
      {2, "PROF", false, "Ctrl+U", "Ctrl+X"},
      {2, "PROF", true, "Ctrl+U", ""},  // the list asks for no shortcut
      {6, "SALLE", false, "Ctrl+U", "Ctrl+X"},
      {1, "MAT", false, "Ctrl+U", "Ctrl+X"},
      {7, "COURS", false, "", "Ctrl+U"},
  };
  for (const Cas& c : cas) {
    Etat.Genre = c.Genre;
    Etat.Onglet = c.Onglet;
    Etat.SansRaccourci = c.SansRaccourci;
    const TModeleMenus m = Appliquer();
    SCOPED_TRACE(c.Onglet);
    EXPECT_EQ(m.Item("CmdToutExtraire").Raccourci, c.Tout);
    EXPECT_EQ(m.Item("CmdExtraireSelection").Raccourci, c.Selection);
    // One shown item holds the key, or it would do nothing.
    std::vector<std::string> ctrlU;
    // Walks the model instead of the two known commands, so a third visible item with the same key
    // fails the comparison too. Hidden holders are left out.
    m.PourChaque([&](const TElementMenu& e) {
      if (e.Raccourci == "Ctrl+U" && e.Visible) ctrlU.push_back(e.Nom);
    });
    EXPECT_EQ(ctrlU, std::vector<std::string>{c.Genre == 7 ? "CmdExtraireSelection" : "CmdToutExtraire"});
  }
}

TEST_F(MenusReglesPlacement, LeMenuExtraireSeFermeSurLesAffichagesSansExtraction) {
  // No single field decides. With QUOTI and CLA, going from LISTE to PLANNING opens the menu, and
  // with QUOTI and LISTE, going from CLA to MAT opens it as well.
  struct Cas {
    std::uint8_t Type;
    const char* Groupe;
    const char* Onglet;
    const char* Affichage;
    bool Actif;
  } cas[] = {
      {4, "ZOK", "COURS", "LISTE", true},
      {4, "ZOK", "PROF", "POLE", false},
      {5, "ZOKANNUEL", "REPAR", "LISTE", false},
      {8, "ABS", "PROF", "ETATDEBUTCOURS", false},
      {9, "QUOTI", "CLA", "LISTE", false},
      {9, "QUOTI", "CLA", "PLANNING", true},  // the class planning
      {9, "QUOTI", "MAT", "LISTE", true},
  };
  // Genre is not part of the table and stays at 7 throughout, so the differences come from the
  // four fields set here.
  for (const Cas& c : cas) {
    Etat.Type = c.Type;
    Etat.Groupe = c.Groupe;
    Etat.Onglet = c.Onglet;
    Etat.Affichage = c.Affichage;
    EXPECT_EQ(Appliquer().Item("Extraire1").Enabled, c.Actif) << c.Groupe << "/" << c.Onglet << "/" << c.Affichage;
  }
}

TEST_F(MenusReglesPlacement, LesCommandesDesConseilsLeDisent) {
  Etat.Type = 10;
  Etat.Genre = 10;
  Etat.Groupe = "CONS";
  Etat.Onglet = "CONS";
  Etat.Selections = {{13, 2}};
  TModeleMenus m = Appliquer();
  EXPECT_EQ(m.Item("CmdExtraireSelection").Legende, "#FicMenusMenuExtraireConseilSelectionne");
  EXPECT_EQ(m.Item("CmdEnleverSelection").Legende, "#FicMenusMenuEnleverConseilSelectionne");
  EXPECT_TRUE(m.Accessible("CmdExtraireSelection"));
  EXPECT_TRUE(m.Item("ExtraireTousLesConseils").Visible);
  for (const char* n : {"CmdVerrouillerExtraits", "CmdDeverrouillerExtraitsMemePlace", "CmdDepositionnerExtraits"})
    EXPECT_EQ(m.Item(n).Legende, "#FicMenusMenuConseilsExtraits") << n;
  EXPECT_EQ(m.Item("CmdVerrouillerSelection").Legende, "#FicMenusMenulaSelection");
  // The Tag depends on the working group, not on the item alone: 4 and 5 for councils, then 2 and
  // 3 for the same two commands once the model is back on courses.
  EXPECT_EQ(m.Item("CmdVerrouillerSelection").Tag, 4);
  EXPECT_EQ(m.Item("CmdVerrouillerExtraits").Tag, 5);
  EXPECT_TRUE(m.Item("CmdVerrouillerSelection").Enabled);  // the council selection
  EXPECT_FALSE(m.Item("CmdVerrouillerExtraits").Enabled);  // no session
  // The always-placed locks are not for councils; the priority of the blocking courses is.
  for (const char* n : {"CmdVerrouillerTjPlace", "CmdDeverrouillerTjPlace", "CmdVerrouillerTjPlaceSelection",
                        "CmdDeverrouillerTjPlaceSelection", "TitreVerrouillageTjPlace", "TraitVerrouillageToujoursPlace"})
    EXPECT_FALSE(m.Item(n).Visible) << n;
  for (const char* n : {"CmdVerrouillerMemePlace", "TitreVerrousCours", "CmdRendreSelectionCoursPrioritaires"})
    EXPECT_TRUE(m.Item(n).Visible) << n;
  // Pictures are reassigned as well. Picture 6 is on the MemePlace unlock command here; back in
  // the timetable that command takes 2 and the TjPlace one has 6.
  EXPECT_EQ(m.Item("CmdVerrouillerMemePlace").Image, 1);
  EXPECT_EQ(m.Item("CmdDeverrouillerMemePlace").Image, 6);

  // The same model back on the courses of the timetable: Tags, captions and pictures return.
  Etat = TEtatPlacementFactice{};
  // Set after the whole state has been replaced, which also cleared the council selection, group
  // and type; setting it earlier would lose it.
  Etat.Extraits = 2;
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(m.Item("CmdExtraireSelection").Legende, "#FicMenusMenuExtraireSelection");
  EXPECT_EQ(m.Item("CmdVerrouillerExtraits").Legende, "#FicMenusMenulesCoursExtraits");
  EXPECT_EQ(m.Item("CmdVerrouillerSelection").Tag, 2);
  EXPECT_EQ(m.Item("CmdVerrouillerExtraits").Tag, 3);
  EXPECT_EQ(m.Item("CmdVerrouillerMemePlace").Image, 0);
  EXPECT_EQ(m.Item("CmdDeverrouillerMemePlace").Image, 2);
  EXPECT_EQ(m.Item("CmdDeverrouillerTjPlace").Image, 6);
  EXPECT_TRUE(m.Item("CmdVerrouillerTjPlace").Visible);
  EXPECT_FALSE(m.Item("TitreVerrousCours").Visible);
  // On the teachers' tab the extracted courses are those of the teachers.
  Etat.Genre = 2;
  Etat.Onglet = "PROF";
  // With this set on the teachers' tab, the captions for extracted courses name the teachers'
  // courses. The item is the one that read "#FicMenusMenulesCoursExtraits" just before.
  Etat.CoursDeRessource = true;
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(m.Item("CmdVerrouillerExtraits").Legende, "#FicMenusCoursProfesseursSelec");
  EXPECT_EQ(m.Item("CmdActiverICSelection").Legende, "#FicMenusActiverICSelectionCoursProf");
}

TEST_F(MenusReglesPlacement, LesFamillesPortentLeurNom) {
  Etat.Familles = {"", "Sciences", "Sciences", "Sciences", "Sciences", "Langues", "", ""};
  Etat.Familles[7] = "Activités périscolaires du mercredi après-midi";  // 46 characters
  const TModeleMenus m = Appliquer();
  // Families 1 to 4 use another key and separator than 5 to 7: "#FicMenusMenuFamille1 : Sciences"
  // against "#FicMenusFamille5 Langues". The four commands of a family share one caption.
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i), attendu = "#FicMenusMenuFamille" + n + " : Sciences";
    for (const char* commande : {"CmdNommerFamille", "CmdChoisirFamille", "CmdAjouterFamille", "CmdEnleverFamille"})
      EXPECT_EQ(m.Item(commande + n).Legende, attendu) << commande << n;
  }
  EXPECT_EQ(m.Item("CmdChoisirFamille5").Legende, "#FicMenusFamille5 Langues");
  // An empty name adds nothing, not even the separating space.
  EXPECT_EQ(m.Item("CmdEnleverFamille6").Legende, "#FicMenusFamille6");  // a family without a name
  // The name is cut to its first 30 characters, "Activités périscolaires du mer". Accented letters
  // count as one: in UTF-8 the same text takes 32 bytes, so a cut at 30 bytes would end earlier
  // and could split a letter.
  EXPECT_EQ(m.Item("CmdNommerFamille7").Legende, "#FicMenusFamille7 Activités périscolaires du mer");
}

TEST_F(MenusReglesPlacement, LesRecherchesToutesFaitesDisentLAnneeEtLaSourceDesMEF) {
  // With an incomplete year, the searches that cover the whole year say so by adding a second
  // translated text after a space. The STS export search, checked below, keeps its plain caption.
  Etat.AnneeComplete = false;
  Etat.Fonctions = {"ImportGEP", "PrevisionServices", "GestionMorvane"};
  Etat.MEFSource = true;
  Etat.Source = "STS";
  TModeleMenus m = Appliquer();
  EXPECT_EQ(m.Item("CmdExtraireCoursNonPlacables").Legende,
            "#FicMenusMenuExtraireCoursNonPlacables #FicMenusMenuAnneeComplete");
  EXPECT_EQ(m.Item("CmdExtraireCoursMalImprimables").Legende,
            "#FicMenusMenuExtraireCoursMalImprimables #FicMenusMenuAnneeComplete");
  EXPECT_EQ(m.Item("CmdExtraireCoursNonExportablesVersSTS").Legende, "#FicMenusMenuExtraireCoursNonExportablesVersSTS");
  // The source name replaces the %s of the fake text: "MEF de %s" with "STS" gives "MEF de STS".
  EXPECT_EQ(m.Item("CmdExtraireCoursMEFsNonConformes").Legende, "MEF de STS");
  EXPECT_TRUE(m.Item("CmdExtraireCoursMEFsNonConformes").Visible);
  EXPECT_TRUE(m.Accessible("CmdExtraireCoursNonExportables"));
  EXPECT_FALSE(m.Item("CmdExtraireCoursNonExportablesProeco").Visible);

  // Three effects are checked in one update: the caption returns to the one without a source, the
  // year mention goes, and consultation hides the searches. Captions are compared on items that
  // are now hidden, so the rules must refresh them whatever their visibility.
  Etat.MEFSource = false;
  Etat.AnneeComplete = true;
  Etat.Consultation = true;
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(m.Item("CmdExtraireCoursMEFsNonConformes").Legende, "#FicMenusExtraireCoursMEFsNonConformesZoK");
  EXPECT_EQ(m.Item("CmdExtraireCoursNonPlacables").Legende, "#FicMenusMenuExtraireCoursNonPlacables");
  for (const char* n : {"CmdExtraireCoursNonPlacables", "CmdExtraireCoursMEFsNonConformes", "CmdChoisirCrsDepositionner"})
    EXPECT_FALSE(m.Item(n).Visible) << n;
  EXPECT_TRUE(m.Item("CmdExtraireCoursMauvaisePlace").Visible);  // reading a base is no change
}

TEST_F(MenusReglesPlacement, LesOptionsCochentLaPageAffichee) {
  // Collects all the ticked items in menu order, so comparing the whole list also catches a tick
  // too many. Only direct children of Options1 are looked at.
  const auto coches = [](const TModeleMenus& m) {
    std::vector<std::string> r;
    for (const std::string& n : m.Item("Options1").Enfants)
      if (m.Item(n).Checked) r.push_back(n);
    return r;
  };
  // The group and tab are not enough to choose an item: HORAIRES has two, and the third member of
  // the page selects between CmdHoraires and CmdHorairesImpression. Rows that omit it use its
  // default.
  struct Cas {
    TPageParametresAffichee Page;
    std::vector<std::string> Coches;
  } cas[] = {
      {{"ETAB", "IDENT"}, {"CmdIdentiteEtablissement"}},
      {{"ETAB", "HORAIRES", false}, {"CmdHoraires"}},
      {{"ETAB", "HORAIRES", true}, {"CmdHorairesImpression"}},
      {{"FAM", "FAMPROF"}, {"Professeurs1"}},
      {{"ETAB", ""}, {}},  // the group's own page ticks nothing
      {{}, {}},
  };
  // One model serves all the rows, so the tick of the previous page has to be removed:
  // CmdIdentiteEtablissement, ticked by the first row, must be clear in the second.
  TModeleMenus m = CreerModeleMenus();
  for (const Cas& c : cas) {
    Etat.Page = c.Page;
    TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
    EXPECT_EQ(coches(m), c.Coches) << c.Page.Groupe << "/" << c.Page.Onglet;
  }
  // With the parameter collection the pages of the base's features show, and tick only when shown.
  Etat.Collection = true;
  // NIV is the only tab the fake state reports as available, so the items for the other optional
  // pages stay hidden.
  Etat.PagesDisponibles = {"NIV"};
  // The displayed page is one whose item is hidden, so nothing may be ticked, although the page
  // does have a command.
  Etat.Page = {"GEN", "MODALITE"};
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_TRUE(m.Item("CmdNiveaux").Visible);
  EXPECT_FALSE(m.Item("CmdModalites").Visible);
  EXPECT_FALSE(m.Item("CmdPlacementRencontre").Visible);
  EXPECT_EQ(coches(m), std::vector<std::string>{});
  Etat.Page = {"GEN", "NIV"};
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  EXPECT_EQ(coches(m), std::vector<std::string>{"CmdNiveaux"});
}

TEST_F(MenusReglesPlacement, LaProtectionDeLaBaseDemandeLOptionDeDebogageEtLeDroit) {
  // The first two rows meet all the conditions and differ only by the caption, which depends on
  // whether the base is already protected. The other four each break one condition: option, user
  // base, right to manage users, or modification mode. A null caption means that the text of the
  // hidden command is not compared.
  struct Cas {
    bool Option, Utilisateurs, Gestionnaire, Consultation, Protegee;
    bool Visible;
    const char* Legende;
  } cas[] = {
      {true, true, true, false, false, true, "#FicMenusCmdProtectionProteger"},
      {true, true, true, false, true, true, "#FicMenusCmdProtectionProtegerModifier"},
      {false, true, true, false, false, false, nullptr},  // off by default
      {true, false, true, false, false, false, nullptr},
      {true, true, false, false, false, false, nullptr},
      {true, true, true, true, false, false, nullptr},
  };
  for (const Cas& c : cas) {
    // The state outlives the loop turn, so an option added for one row would still be active in
    // the third, which needs it absent.
    Etat.OptionsDebug.clear();
    if (c.Option) Etat.OptionsDebug.insert(std::string(OptionDebugAvecBaseProtegee));
    Etat.BaseUtilisateurs = c.Utilisateurs;
    Etat.Gestionnaire = c.Gestionnaire;
    Etat.Consultation = c.Consultation;
    Etat.Protegee = c.Protegee;
    const TModeleMenus m = Appliquer();
    SCOPED_TRACE(testing::Message() << "cas " << (&c - cas));
    EXPECT_EQ(m.Item("CmdProtectionDeLaBase").Visible, c.Visible);
    EXPECT_EQ(m.Item("N11").Visible, c.Visible);
    if (c.Legende) {
      EXPECT_EQ(m.Item("CmdProtectionDeLaBase").Legende, c.Legende);
    }
  }
}

TEST_F(MenusReglesPlacement, LePlacementManuelDemandeUnSeulCoursExtraitDansUnePeriodeOuverte) {
  // Exactly one extracted course is needed: 0 and 2 both disable the command, and so does a closed
  // period with 1. It stays visible in all four rows, so the user sees it greyed.
  struct Cas {
    std::uint32_t Extraits;
    bool Cloturee;
    bool Actif;
  } cas[] = {{1, false, true}, {1, true, false}, {2, false, false}, {0, false, false}};
  for (const Cas& c : cas) {
    Etat.Extraits = c.Extraits;
    Etat.Periodes = true;
    Etat.Cloturee = c.Cloturee;
    const TModeleMenus m = Appliquer();
    EXPECT_TRUE(m.Item("CmdPlacementManuel").Visible);
    EXPECT_EQ(m.Item("CmdPlacementManuel").Enabled, c.Actif) << c.Extraits << " " << c.Cloturee;
  }
  // Type 10 hides the command instead of disabling it. The last row left no course extracted, but
  // that row also showed that this alone does not hide it.
  Etat.Type = 10;
  EXPECT_FALSE(Appliquer().Item("CmdPlacementManuel").Visible);
}

TEST_F(MenusReglesPlacement, LesRaccourcisDesVerrousSuiventLaFenetreDesCours) {
  // The three lists go together by index: touches[0], "Ctrl+M", belongs to either liste[0] or
  // grille[0], depending on where the courses are shown. A change of order in one must be made in
  // the others.
  const char* const liste[] = {"CmdVerrouillerSelection", "CmdDeverrouillerSelectionMemePlace", "CmdTjsPlaceSelection",
                               "CmdDeverrouillerSelectionTjPlace"};
  const char* const grille[] = {"CmdVerrouillerMemePlaceSelection", "CmdDeverrouillerMemePlaceSelection",
                                "CmdVerrouillerTjPlaceSelection", "CmdDeverrouillerTjPlaceSelection"};
  // The letters M and J come from the fake dictionary, the modifiers from the rules.
  const std::vector<std::string> touches{"Ctrl+M", "Ctrl+Shift+M", "Ctrl+J", "Ctrl+Shift+J"};
  struct Cas {
    bool CoursDeRessource, Zoom;
    // The zoom matters only when the courses of the resource are not shown: with both set, the
    // list commands keep the keys.
    bool SurListe;
  } cas[] = {{true, false, true}, {true, true, true}, {false, true, false}};
  for (const Cas& c : cas) {
    Etat.Genre = 2;
    Etat.Onglet = "PROF";
    Etat.CoursDeRessource = c.CoursDeRessource;
    Etat.ZoomOuvert = c.Zoom;
    const TModeleMenus m = Appliquer();
    for (std::size_t i = 0; i < 4; ++i) {
      // Both groups are checked because the one that loses the keys must be emptied; otherwise two
      // commands would claim the same combination.
      EXPECT_EQ(m.Item(liste[i]).Raccourci, c.SurListe ? touches[i] : "") << liste[i];
      EXPECT_EQ(m.Item(grille[i]).Raccourci, c.SurListe ? "" : touches[i]) << grille[i];
    }
  }
}

TEST_F(MenusReglesPlacement, LesProprietesDePlacementSuiventLeContexteDesCours) {
  Etat.Extraits = 1;
  TModeleMenus m = Appliquer();
  for (const char* n : {"TitreProprietesPlacementCours", "TraitProprietesPlacementCours", "CmdRendreCoursFixes",
                        "CmdRendreFixeExtraits", "CmdRendreVariableSelection"})
    EXPECT_TRUE(m.Item(n).Visible) << n;
  EXPECT_FALSE(m.Item("CmdRendreFixesCoursSelectionnes").Visible);
  EXPECT_EQ(m.Item("CmdRendreFixeExtraits").Legende, "#FicMenusMenulesCoursExtraits");
  // A base without courses has no placement properties to change.
  Etat.Cours = false;
  // Runs on the model where these items have just been shown, so the update must hide them
  // actively.
  TContexteMiseAJourMenusVedaderir(Etat, true).MettreAJour(m);
  for (const char* n : {"TitreProprietesPlacementCours", "TraitProprietesPlacementCours", "CmdRendreCoursFixes"})
    EXPECT_FALSE(m.Item(n).Visible) << n;
}

TEST_F(MenusReglesPlacement, LesVerrousDesRencontresSuiventLOngletEtLaGrille) {
  struct Cas {
    const char* Onglet;
    const char* Affichage;
    const char* Fiche;
    // Must follow the order of the rencontres array below, since the visible names are gathered in
    // that order and vectors compare element by element.
    std::vector<std::string> Visibles;
  } cas[] = {
      {"PROF", "DESI", "TFicheAffichageListeRencontre",
       {"CmdVerrouillerRencontre", "CmdVerrouillerRencontreRessourceSelec", "CmdDepositionnerRencontreRessourceSelec"}},
      {"RENC", "LISTE", "", {"CmdVerrouillerRencontre", "CmdVerouillerRencontreExtraction", "CmdDepositionnerRencontreLExtraction"}},
      {"RENC", "PLANNING", "", {"CmdVerrouillerRencontreSelection", "CmdDepositionnerRencontresSelectionnees"}},
  };
  const char* const rencontres[] = {"CmdVerrouillerRencontre", "CmdVerrouillerRencontreRessourceSelec",
                                    "CmdDepositionnerRencontreRessourceSelec", "CmdVerouillerRencontreExtraction",
                                    "CmdDepositionnerRencontreLExtraction", "CmdVerrouillerRencontreSelection",
                                    "CmdDepositionnerRencontresSelectionnees"};
  // All the fields that vary are set on every turn, including an empty Fiche, so the sheet of the
  // first row does not carry over to the next two.
  for (const Cas& c : cas) {
    Etat.Type = 11;
    Etat.Genre = 12;
    Etat.Groupe = "RENC";
    Etat.Onglet = c.Onglet;
    Etat.Affichage = c.Affichage;
    Etat.Fiche = c.Fiche;
    Etat.SelectionRencontres = true;
    const TModeleMenus m = Appliquer();
    // Gathers what is really visible among the seven commands, so one that should have been hidden
    // fails the test as much as one that is missing.
    std::vector<std::string> visibles;
    for (const char* n : rencontres)
      if (m.Item(n).Visible) visibles.push_back(n);
    EXPECT_EQ(visibles, c.Visibles) << c.Onglet << "/" << c.Affichage;
    EXPECT_TRUE(m.Item("Verrous").Enabled);
    // The string_view makes this a comparison of text; comparing the two const char* would compare
    // addresses.
    if (std::string_view(c.Onglet) == "PROF") {
      EXPECT_EQ(m.Item("CmdVerrouillerRencontreRessourceSelec").Legende, "#FicMenusRencontresProfsSelec");
      EXPECT_TRUE(m.Item("CmdVerrouillerRencontreLaSelection").Enabled);  // meetings selected
    }
  }
}

}  // namespace
}  // namespace brevanor
