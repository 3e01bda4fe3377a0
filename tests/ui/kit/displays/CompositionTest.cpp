// The composition of displays: levels, layout, lists by genre, refresh and titles.
#include <QCoreApplication>
#include <QTest>

#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/grid/Grille.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"

using namespace brevanor;

namespace {

// A display window whose main control is one child; counts its refreshes.
class TFicheEssaiComposition : public TFormAffichageZOK {
 public:
  // The control begins as a child of the window. While the display is current it sits in the
  // composition's host panel, so its parent tells the tests which of the two holds it.
  TFicheEssaiComposition() { Controle = new QWidget(this); }
  void Actualiser(std::uint8_t option) override { Options.push_back(option); }
  void Entrer() override { ++Entrees; }
  void Sortir() override { ++Sorties; }
  QWidget* Controle;
  std::vector<int> Options;
  int Entrees = 0, Sorties = 0;
};

// A list window that keeps 200 pixels; its list control has three rows under a creation row.
class TListeEssaiComposition : public QWidget, public TAffichageListeParDefaut {
 public:
  TListeEssaiComposition() : ListeControle(new TBVSkinListe(this)) {
    // The count is static and the fixture does not reset it, so a list window left alive by one
    // test would also show up in the counts of later tests.
    ++Vivantes;
    ListeControle->SetRowCount(4);
    ListeControle->SetFixedRows(1);
    ListeControle->SetZoKOptions(AvecCreation | AvecModification | AvecSuppression | AvecMultiSelec);
  }
  TBVSkinListe* Liste() override { return ListeControle; }
  TBVSkinListe* ListeControle;
  ~TListeEssaiComposition() override { --Vivantes; }
  void Installer(QWidget* parent, std::uint16_t options) override {
    Parent = parent;
    OptionsRecues = options;
  }
  // Moving the right edge alone keeps the list at the left of the free rectangle. With a margin of
  // 5 pixels before and after it, the main control starts at 5 + 200 + 5 = 210.
  void Placer(const TInfosDisposition&, TRect& r) override { r.Right = r.Left + 200; }
  void Actualiser(std::uint8_t option) override {
    Actualisations.push_back(option);
    // The flag is read during the call because ActualiserAffichages puts the former value back
    // before it returns; a test looking afterwards would miss the value that the list refreshed
    // under.
    Synchronisations.push_back(EtatAffichages().MarquageSelection);
  }
  void Detacher() override { ++Detachements; }
  QWidget* Parent = nullptr;
  // OptionsRecues starts at -1, a value no std::uint16_t converts to, so an Installer call with
  // options 0 can be told from no call.
  int OptionsRecues = -1, Detachements = 0;
  std::vector<int> Actualisations;
  std::vector<bool> Synchronisations;
  static inline int Vivantes = 0;
};

// These point at the window made last by each factory and own nothing. A new creation overwrites
// them, and they dangle once the window is freed.
TFicheEssaiComposition* derniereFicheComposition = nullptr;
TListeEssaiComposition* derniereListeComposition = nullptr;

class CompositionAffichages : public AffichagesTest {
 protected:
  void SetUp() override {
    AffichagesTest::SetUp();
    // The assignment is also the returned value, so the composition receives the window that the
    // test can then inspect.
    EnregistrerClasseFiche("TFicheEssaiComposition", [] { return derniereFicheComposition = new TFicheEssaiComposition; });
    EnregistrerClasseFiche("TListeEssaiComposition", [] { return derniereListeComposition = new TListeEssaiComposition; });
    // The return type must be written out, since a body that just throws would be deduced as void.
    // An int is thrown because a handler for std::exception does not catch it.
    EnregistrerClasseFiche("TFicheQuiLeve", []() -> QWidget* { throw 42; });
    Hote.resize(1000, 600);
    D1->ClasseFiche = "TFicheEssaiComposition";
    D2->ClasseFiche = "TFicheEssaiComposition";
    D2->ClasseListe = "TListeEssaiComposition";
    D2->Genre = 2;
    D2->OptionsListe = 2;
  }
  void TearDown() override {
    // Order matters: the work groups go first, while the host and the base fixture still exist,
    // and then the deletions they posted are delivered. No event loop runs here, so without the
    // explicit call those windows would outlive the test.
    Groupes.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AffichagesTest::TearDown();
  }
  TCompositionAffichage& Composition() { return *Groupes->Composition(); }
  QWidget Hote;
};

}  // namespace

TEST(NiveauxDisposition, ThresholdsAndTables) {
  struct Cas {
    int largeur, hauteur;
    bool grandes;
    int nl, nh, ligne, police;
  };
  // The pair 579 x 384 and 580 x 385 straddles the first threshold of both axes. Sizes of zero or
  // less fall in level 1 and huge ones stop at level 7. Large fonts add 2 to the font size (7
  // becomes 9 at 1000 x 600) and leave the row height at 19.
  for (const Cas& c : {Cas{1000, 600, true, 4, 5, 19, 9}, Cas{1000, 600, false, 4, 5, 19, 7},
                       Cas{579, 384, false, 1, 1, 16, 6}, Cas{580, 385, false, 2, 2, 17, 7},
                       Cas{0, -3, true, 1, 1, 16, 8}, Cas{5000, 5000, true, 7, 7, 20, 10}}) {
    const TInfosDisposition d = CalculerDisposition(c.largeur, c.hauteur, c.grandes);
    EXPECT_EQ(d.NiveauLargeur, c.nl) << c.largeur;
    EXPECT_EQ(d.NiveauHauteur, c.nh) << c.hauteur;
    // The index counts from zero and follows the width level alone: at 1000 x 600 it is 4 - 1 = 3,
    // although the height level is 5.
    EXPECT_EQ(d.IndexNiveau, c.nl - 1);
    EXPECT_EQ(d.HauteurLigne, c.ligne);
    EXPECT_EQ(d.TaillePolice, c.police);
  }
}

TEST(GenresAffichage, ResourceAndDisplayGenres) {
  // The position in the array is the resource genre. Genres 2 and 3 both give display genre 3, so
  // the way back has to settle on one of them, grClasse.
  const int deRessource[] = {2, 5, 3, 3, 6, 0};
  for (int g = 0; g < 6; ++g) EXPECT_EQ(GenreAffichageDeRessource(static_cast<std::uint8_t>(g)), deRessource[g]);
  EXPECT_EQ(GenreRessourceDAffichage(3), grClasse);
  EXPECT_EQ(GenreRessourceDAffichage(5), grGroupe);
  EXPECT_EQ(GenreRessourceDAffichage(6), grSalle);
  EXPECT_EQ(GenreRessourceDAffichage(2), 0);
}

TEST_F(CompositionAffichages, TheDefaultListLeavesTheWholeWidthToTheWindow) {
  Composition().ChangerAffichage(D1, &Hote);
  ASSERT_NE(Composition().FicheCourante(), nullptr);
  auto* fiche = derniereFicheComposition;
  EXPECT_EQ(fiche->Affichage, D1);
  EXPECT_EQ(fiche->Entrees, 1);
  EXPECT_EQ(fiche->Controle->parentWidget(), Composition().PanneauHote());
  // The host is 1000 x 600 and a margin of 5 stays free on each side, hence 1000 - 10 = 990 and
  // 600 - 10 = 590.
  EXPECT_EQ(fiche->Controle->geometry(), QRect(5, 5, 990, 590));
  EXPECT_EQ(fiche->Disposition.NiveauLargeur, 4);
  const TDispositionCourante& dc = EtatAffichages().DispositionCourante;
  EXPECT_EQ(dc.NiveauHauteur, 5);
  EXPECT_EQ(dc.IndexNiveau, 3);
  EXPECT_EQ(dc.LargeurHote, 1000);
  QString titre;
  // A count of 1 adds nothing to the title. A given text goes before the display's name, and a
  // larger count is written with the plural word, as in "3 salles - D1".
  fiche->Titre("", 1, "", titre);
  EXPECT_EQ(titre, "D1");
  fiche->Titre("X", 1, "", titre);
  EXPECT_EQ(titre, "X - D1");
  fiche->Titre("", 3, "salles", titre);
  EXPECT_EQ(titre, "3 salles - D1");
}

TEST_F(CompositionAffichages, AListOfTheGenreIsInstalledPlacedAndDetachedOnLeaving) {
  Application.Grandes = true;
  Composition().ChangerAffichage(D2, &Hote);
  auto* liste = derniereListeComposition;
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Parent, Composition().PanneauHote());
  EXPECT_EQ(liste->OptionsRecues, 2);
  // The change of display refreshes the new list once by itself, with option 0.
  EXPECT_EQ(liste->Actualisations, std::vector<int>{0});
  // The window has two base classes, so the cast takes the address of its list interface, which is
  // what the shared pointer holds.
  EXPECT_EQ(SelectionsParGenre()[2].ListeCourante.get(), static_cast<IAffichageListe*>(liste));
  EXPECT_EQ(GenreAffichageCourant(), 2);
  EXPECT_EQ(derniereFicheComposition->Controle->geometry().left(), 210);
  EXPECT_EQ(derniereFicheComposition->Disposition.TaillePolice, 9);
  // Refresh with the list: the list refreshes under the synchronisation asked for, and the
  // synchronised selection (on from the start) comes back.
  EXPECT_TRUE(EtatAffichages().MarquageSelection);
  // The second argument is the value MarquageSelection takes during the refresh, and the third is
  // the option handed to the list.
  ActualiserAffichages(true, false, 7, 0);
  EXPECT_EQ(liste->Actualisations, (std::vector<int>{0, 7}));
  EXPECT_EQ(liste->Synchronisations.back(), false);
  EXPECT_TRUE(EtatAffichages().MarquageSelection);
  // Leaving: the list is detached and freed with its last reference.
  Composition().ChangerAffichage(D1, &Hote);
  // No posted events are delivered by the test, so the destructor must have run by the time
  // ChangerAffichage returns. From here on liste dangles.
  EXPECT_EQ(TListeEssaiComposition::Vivantes, 0);
  EXPECT_EQ(SelectionsParGenre()[2].ListeCourante, SelectionsParGenre()[2].ListeParDefaut);
}

TEST_F(CompositionAffichages, TheConsultationModeTakesCreationAndChangesFromTheList) {
  Application.Consultation = true;
  Composition().ChangerAffichage(D2, &Hote);
  TBVSkinListe* l = derniereListeComposition->ListeControle;
  // The list was built with one fixed row for creation; consultation takes that row away, which
  // makes all four rows data rows.
  EXPECT_EQ(l->FixedRows(), 0);
  EXPECT_EQ(l->ZoKOptions(), AvecMultiSelec);
  // Deletion stays when the display asks for it.
  D2->OptionsListe = 256;
  // The test list sets its options in its constructor alone, so deletion comes back through a
  // newly built list. The control has to be read again from the last window, as l belongs to the
  // former one.
  Composition().ChangerAffichage(D2, &Hote);
  EXPECT_EQ(derniereListeComposition->ListeControle->ZoKOptions(), AvecMultiSelec | AvecSuppression);
  // Every data row selected.
  l = derniereListeComposition->ListeControle;
  EXPECT_FALSE(ToutSelectionne());
  // With the creation row gone the data rows are 1 to 4, so three selected rows are not enough and
  // the fourth completes the set.
  for (int ligne = 1; ligne <= 3; ++ligne) l->SelectionnerLigne(ligne);
  EXPECT_FALSE(ToutSelectionne());
  l->SelectionnerLigne(4);
  EXPECT_TRUE(ToutSelectionne());
  // Emptying the selection of a genre must also reach the rows of the list on screen.
  ViderSelectionGenre(2);
  EXPECT_EQ(l->NombreLignesSelectionnees(), 0);
}

TEST_F(CompositionAffichages, GridsUnderTheMainControlAreRefreshedAndOneWindowIsKeptPerClass) {
  Composition().ChangerAffichage(D1, &Hote);
  auto* fiche = derniereFicheComposition;
  // The grid is put one level below a plain frame, so the refresh has to search all descendants of
  // the control and not just its direct children.
  auto* cadre = new QWidget(fiche->Controle);
  auto* grille = TCustomGrille::Creer(cadre);
  grille->SetColCount(2);
  grille->SetRowCount(2);
  int cellulesDessinees = 0;
  grille->OnDrawCell = [&](QWidget*, QPainter&, int, int, const TRect&) { ++cellulesDessinees; };
  // While shown, the main control sits in the host.
  Hote.resize(400, 300);
  Hote.show();
  fiche->Controle->setGeometry(0, 0, 400, 300);
  fiche->Controle->show();
  cadre->setGeometry(0, 0, 300, 200);
  grille->setGeometry(0, 0, 300, 200);
  cadre->show();
  grille->show();
  // Nothing is painted before the window is exposed, so the wait comes first. The counter is then
  // reset to leave out the cells of that first painting.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Hote));
  cellulesDessinees = 0;
  fiche->RafraichirGrilles();
  // No events are processed after the refresh, so the repaint has to happen inside
  // RafraichirGrilles; an update left in the queue would give 0.
  EXPECT_GT(cellulesDessinees, 0);
  QPointer<TFormAffichageZOK> variable;
  QPointer<TFormAffichageZOK> premiere = new TFicheEssaiComposition;
  // The variable keeps one window per class: registering a second one frees the first at once,
  // which the QPointer premiere shows by becoming null.
  TFormAffichageZOK::Enregistrer(variable, premiere);
  auto* seconde = new TFicheEssaiComposition;
  TFormAffichageZOK::Enregistrer(variable, seconde);
  EXPECT_TRUE(premiere.isNull());
  EXPECT_EQ(variable, seconde);
  // Neither window was given a parent, so the test frees the remaining one itself; the variable, a
  // QPointer, clears on its own.
  delete seconde;
  // Leaving the display gives the main control back to its window.
  QPointer<QWidget> controle = fiche->Controle;
  Composition().ChangerAffichage(D3, &Hote);
  // The window outlives its display, so its counters can still be read here.
  EXPECT_EQ(fiche->Sorties, 1);
  EXPECT_EQ(controle->parentWidget(), fiche);
}

TEST_F(CompositionAffichages, RefreshRunsOnlyInTheMainBase) {
  Composition().ChangerAffichage(D1, &Hote);
  (void)D1->Activer(true, 0);
  int tests = 0;
  // The handler answers that no entry is in progress, which lets the refresh go on, and its
  // counter shows whether the refresh got as far as asking.
  Kit->TesterSaisieEnCours = [&tests] {
    ++tests;
    return false;
  };
  Application.Base = 2;
  ActualiserAffichages(true, false, 1, 5);
  // Outside base 0 the refresh stops before it even asks about an entry in progress.
  EXPECT_EQ(tests, 0);
  EXPECT_TRUE(derniereFicheComposition->Options.empty());
  Application.Base = 0;
  ActualiserAffichages(true, false, 1, 0);  // genre 0: the window only
  EXPECT_EQ(tests, 1);
  // The single 0 comes from the second call; the 5 of the first one did not reach the window.
  EXPECT_EQ(derniereFicheComposition->Options, std::vector<int>{0});
}

TEST_F(CompositionAffichages, AnExceptionWhileChangingIsShownAndStopsThere) {
  TEnregistreurMessages messages;
  D3->ClasseFiche = "TFicheInconnue";
  Composition().ChangerAffichage(D3, &Hote);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Titre, "Exception lors du changement de l'affichage");
  EXPECT_EQ(messages.Messages[0].Genre, 3);
  EXPECT_NE(messages.Messages[0].Texte.find("TFicheInconnue"), std::string::npos);
  // The display becomes current although its window could not be created; the failure does not
  // bring back the former one.
  EXPECT_EQ(Composition().AffichageCourant(), D3);
  // Not an exception of the standard kind: shown too, never passed on.
  D4->ClasseFiche = "TFicheQuiLeve";
  Composition().ChangerAffichage(D4, &Hote);
  EXPECT_EQ(messages.Messages.size(), 2u);
}

TEST_F(CompositionAffichages, LeavingForNoDisplayDeactivatesTheWorkGroup) {
  Composition().ChangerAffichage(D1, &Hote);
  Journal.clear();
  Composition().ChangerAffichage(nullptr, &Hote);
  EXPECT_EQ(Composition().FicheCourante(), nullptr);
  // The journal was cleared after the first change, so it holds just the leaving: the group goes
  // first, then the tab, then the display.
  EXPECT_EQ(Journal, (std::vector<std::string>{"-G2", "-T3", "-D4"}));
}

TEST_F(CompositionAffichages, FlagsOfAChangeByKeys) {
  Composition().ChangerAffichage(D1, &Hote);
  EXPECT_EQ(Composition().DrapeauxChangement("ZZ", "", "", false), 0);
  EXPECT_EQ(Composition().DrapeauxChangement("ZZ", "", "", true), 4);
  // 1 stands for a change of group, 2 of tab and 4 of display. The group stays G1 here, so 1 is
  // absent.
  EXPECT_EQ(Composition().DrapeauxChangement("G1", "T2", "D3", false), 2 | 4);
  EXPECT_EQ(Groupes->Courant(), G1);
  EXPECT_EQ(G1->Onglets()->Courant(), T2);
  // Empty tab and display keys add neither 2 nor 4.
  EXPECT_EQ(Composition().DrapeauxChangement("G2", "", "", false), 1);
  D4->Actif = false;
  D4->SurMiseAJour = [](TContexteMAJArborescence&, TObjetAffichage*, bool&) {};
  // The inactive D4 with its update handler adds 8 to the three change flags.
  EXPECT_EQ(Composition().DrapeauxChangement("G2", "T3", "D4", false), 1 | 2 | 4 | 8);
  EXPECT_FALSE(Composition().EstDisponible("G2", "T3", "D4"));
  // Without a display key, the state of D4 does not count and the tab is available.
  EXPECT_TRUE(Composition().EstDisponible("G2", "T3", ""));
  D1->SurAutorisationActivation = [](TObjetAffichage*, std::uint8_t, bool& a) { a = false; };
  EXPECT_EQ(Composition().DrapeauxChangement("G1", "T1", "D1", false), 0);
}

TEST_F(CompositionAffichages, SelectionTitles) {
  Composition().ChangerAffichage(D1, &Hote);
  auto* fiche = derniereFicheComposition;
  QString titre;
  // The last number, 2, gives the groups, and 1 + 0 gives the single composante. In the next call
  // 1 + 1 makes two, and a group count of 0 drops out of the title.
  fiche->TitreSelection(5, grGroupe, 3, 1, 0, 2, titre);
  EXPECT_EQ(titre, "2 groupes, 1 composante - D1");
  fiche->TitreSelection(5, grGroupe, 3, 1, 1, 0, titre);
  EXPECT_EQ(titre, "2 composantes - D1");
  fiche->TitreSelection(6, grSalle, 4, 0, 0, 0, titre);
  EXPECT_EQ(titre, "4 salles - D1");
  fiche->TitreSelection(3, grClasse, 3, 1, 2, 0, titre);
  EXPECT_EQ(titre, "1 classe, 2 parties - D1");
  // One selected resource is not counted in the title, which falls back to the display's name.
  fiche->TitreSelection(3, grClasse, 1, 1, 0, 0, titre);
  EXPECT_EQ(titre, "D1");
}

TEST_F(CompositionAffichages, SelectedResourcesNeedTheGenresConversion) {
  TypeTableauIndices r;
  SelectionsParGenre()[6].Selection.Ajouter(4);
  // Without a conversion function the call fails and leaves the result empty.
  EXPECT_FALSE(RessourcesSelectionnees(6, r));
  EXPECT_EQ(r.Nombre(), 0u);
  SelectionsParGenre()[6].Selection.Ajouter(9);
  SelectionsParGenre()[6].RessourceDElement = [](std::uint32_t e, std::uint32_t& n, std::uint8_t&, std::uint32_t&,
                                                  std::uint8_t&) {
    // Element 9 fills in 90 and still answers false, so the written number must be ignored when
    // the conversion fails.
    n = e * 10;
    return e != 9;
  };
  // One failed element makes the whole call return false, yet the converted 40 stays in the
  // result. Callers that see false may therefore hold a partial array.
  EXPECT_FALSE(RessourcesSelectionnees(6, r));
  ASSERT_EQ(r.Nombre(), 1u);
  EXPECT_EQ(r.Element(1), 40u);
  EXPECT_FALSE(SelectionValide(6));  // the default list converts nothing
  ViderSelectionGenre(6);
  EXPECT_EQ(SelectionsParGenre()[6].Selection.Nombre(), 0u);
  EXPECT_FALSE(ToutSelectionne());
}

TEST_F(CompositionAffichages, AGenreBeyondTheTableActsAsNoGenre) {
  D2->Genre = 40;
  Composition().ChangerAffichage(D2, &Hote);
  // The list is shown and placed, but not as a genre's list.
  EXPECT_EQ(derniereFicheComposition->Controle->geometry().left(), 210);
  EXPECT_EQ(TListeEssaiComposition::Vivantes, 1);
  // The fourth argument is the one that reaches the window, here 3.
  ActualiserAffichages(true, false, 1, 3);
  EXPECT_EQ(derniereFicheComposition->Options, std::vector<int>{3});
  // The genre is returned as it was set, so it must be checked against the table's size before it
  // serves as an index.
  EXPECT_EQ(GenreAffichageCourant(), 40);
  Composition().ChangerAffichage(D1, &Hote);
  // The list is released on leaving even though no entry of the genre table refers to it.
  EXPECT_EQ(TListeEssaiComposition::Vivantes, 0);
}
