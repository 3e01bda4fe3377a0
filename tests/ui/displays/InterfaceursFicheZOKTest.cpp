// The display-window interfacers over a school built through the product's orders and placed
// by the engine, offscreen: windows registered in the main interfacer with their labelled grid
// panels, planning grid or meeting grid; the lookups check the interfacer's class; the zoomed
// window's range operations touch the grids of their range and skip a missing one, range 2
// touches nothing when the window's interface is missing; the class operations prefer the
// zoomed window, then the planning; the meeting operations prefer the meeting grid window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/displays/EtatFenetresMenus.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/OutilsEcolePlacee.h"
#include "ui/grid/models/GrilleAvecLabel.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

using grillelabel::GrilleProfesseur;

// A window answering its interface I and the base interface, without counting.
template <class I>
class TFenetreEssai : public QWidget, public I {
 public:
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override {
    if (iid == I::IID || iid == IInterface::IID) {
      *obj = static_cast<I*>(this);
      return S_OK;
    }
    *obj = nullptr;
    return E_NOINTERFACE;
  }
  // There is no counting, so releasing an interface pointer never destroys the window. Its
  // lifetime stays with the test: a unique_ptr of the fixture, or a local variable.
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }
};

class TFicheGrilleZoomEssai : public TFenetreEssai<IFicheAffGrilleZoom> {
 public:
  // Counted from 1, as the panels are: 3 means the panel held in Panneaux[2].
  int Selectionnee = 1;
  TGrilleZoomAvecLabel* PanneauSelectionne = nullptr;
  bool GetModeAffichageCoursPermutables() override { return false; }
  void SetModeAffichageCoursPermutables(bool) override {}
  std::uint32_t GetNumeroCoursSourcePermutation() override { return 0; }
  void SetNumeroCoursSourcePermutation(std::uint32_t) override {}
  bool GetChoixDomaineDansGrille() override { return false; }
  void SetChoixDomaineDansGrille(bool) override {}
  std::uint32_t GetNumeroCoursCiblePermutation() override { return 0; }
  void SetNumeroCoursCiblePermutation(std::uint32_t) override {}
  int GetNumGrilleSelectionnee() override { return Selectionnee; }
  bool ChangerDeRessourceSousCurseur(TZoKCustomList*) override { return false; }
  // Keeps the panel it received, so a test can prove that the interfacer's call reached the window
  // and was not answered on the way.
  bool SelectionnerGrille(TGrilleZoomAvecLabel* panneau) override {
    PanneauSelectionne = panneau;
    return panneau != nullptr;
  }
};

class TFichePlanningEssai : public TFenetreEssai<IFicheAffPlanning> {
 public:
  bool ParRessources = false;
  void SetPlanningParRessources(bool valeur) override { ParRessources = valeur; }
  bool GetPlanningParRessources() override { return ParRessources; }
  int GetJourPlanning() override { return 0; }
  void SetJourPlanning(int) override {}
  bool RetirerRessourcePlanning(std::uint8_t, std::uint32_t) override { return false; }
  bool PlanningConcerneFicheCours(const TypeFicheCours&) override { return false; }
};

// A meeting grid control that records what it was asked.
class TGrilleRencontreEssai : public QObject, public IGrilleRencontre {
 public:
  // Calls in the order they came, so comparing the whole vector checks the sequence as well as the
  // arguments.
  std::vector<std::string> Appels;
  void MasquerBlocFlottantRencontre() override { Appels.push_back("masquer"); }
  // Logs the first element only, elements being read from 1. The test's set holds just 12, which
  // gives "marquer 12"; further meetings in the set would not show in the log.
  void MarquerRencontres(const TTableauIndices& r) override {
    Appels.push_back("marquer " + std::to_string(r.Element(1)));
  }
  void ActiverCartesRencontre(std::uint32_t r, bool actives) override {
    Appels.push_back((actives ? "activer " : "desactiver ") + std::to_string(r));
  }
  void PlacerRencontreDansJournees(std::uint32_t r) override { Appels.push_back("placer " + std::to_string(r)); }
  void RetirerRencontreDesJournees(std::uint32_t r) override { Appels.push_back("retirer " + std::to_string(r)); }
};

// Fixture holding one placed course, its teacher and the windows a test chooses to open. SetUp
// opens no window: OuvrirZoom and OuvrirPlanning register theirs on demand, and the Marque and
// Flottante helpers then read the grids directly, so a check does not lean on the interfacer being
// tested.
class InterfaceursFicheZOKTest : public EcolePlaceeTest {
 protected:
  void SetUp() override {
    // Calls KitTest's SetUp by name, passing over any SetUp of EcolePlaceeTest, then prepares the
    // school from the description given here.
    KitTest::SetUp();
    PreparerEcole(essai::DescriptionEcoleSimple(24, 3, 3, 2, 3));
    // A fatal assertion inside a called function leaves that function alone. Without this test,
    // SetUp would go on to read a school that was not prepared.
    if (HasFatalFailure()) return;
    const TGrilleSemaine g = GrilleDeBase(base);
    // Searches teacher by teacher for a course the engine has placed. Cours stays 0 until one is
    // found, and that same zero test keeps the first match although the loops run on to their end.
    for (std::uint32_t p : ecole.Professeurs)
      for (std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, 0, p)) {
        const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
        // A place counts as inside the grid when it is below days times steps per day. With 5 days
        // of 10 steps, place 49 would qualify and place 50 would not.
        if (Cours == 0 && TCours::GetPlace(base, c) < g.NombreJours * g.PasParJour) {
          Professeur = p;
          Cours = c;
        }
      }
    // Zero here means that no teacher has a placed course. The helpers below need a card to look
    // for, so the test stops now.
    ASSERT_NE(Cours, 0u);
    (void)CoursMarques.Inserer(Cours);
    (void)Grilles->FicheCours.Cours.Inserer(Cours);
  }
  // The windows go first, while what the base class set up still exists; the base teardown comes
  // last.
  void TearDown() override {
    Zoom.reset();
    Planning.reset();
    EcolePlaceeTest::TearDown();
  }
  // A grid shown on the teacher, its floating card on the course.
  void MontrerProfesseur(TGrilleZoom& g, std::uint32_t professeur, std::uint32_t cours) {
    // The grid points at the fixture's shared course sheet, the one SetUp put the chosen course
    // in. This is why freshly opened grids can show that course as marked.
    g.FicheCours = &Grilles->FicheCours;
    g.SetQuinzaineJournees(2);
    g.SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    g.SetGenreJournees(GrilleProfesseur);
    g.SetRessourceJournees(professeur);
    // The course's card can be found because the grid now shows the teacher who gives it. A
    // failure here returns from this helper only, so the tests check HasFatalFailure after opening
    // a window.
    ASSERT_TRUE(g.PlacerBlocFlottant(g.BlocDuCours(cours)));
  }
  // The zoomed window registered with its four panels, each showing the teacher.
  TInterfaceurAffGrilleZoom& OuvrirZoom() {
    Zoom = std::make_unique<TFicheGrilleZoomEssai>();
    Zoom->resize(1000, 800);
    // The same object is passed twice, first as the widget and last as the interface the
    // interfacer will question. A test can later replace the interface while the widget stays
    // registered.
    InterfaceurZoom = InscrireFicheZOK<TInterfaceurAffGrilleZoom>(Zoom.get(), NomFicheAffGrilleZoom, Zoom.get());
    // A fatal ASSERT cannot be used in a function that returns a value, hence EXPECT here and the
    // HasFatalFailure check in the tests.
    EXPECT_NE(InterfaceurZoom, nullptr);
    // The window also plays the part of the panel that holds the grids, so PanelGrilleZoom is
    // expected to answer the window itself.
    InterfaceurZoom->EnregistrerControle(Zoom.get(), NomPanelGrilleZoom);
    // Panels are numbered from 1 but stored from 0. Panel 3 sits at y = 400, is registered under
    // the name for 3 and is kept in Panneaux[2].
    for (int n = 1; n <= NombreGrillesZoom; ++n) {
      auto* p = new TGrilleZoomAvecLabel(nullptr, Zoom.get());
      p->setGeometry(0, (n - 1) * 200, 900, 200);
      p->SetGenre(GrilleProfesseur);
      p->AfficherRessource(Professeur);
      MontrerProfesseur(*p->Grille, Professeur, Cours);
      InterfaceurZoom->EnregistrerControle(p, NomGrilleZoomAvecLabel(n));
      Panneaux[n - 1] = p;
    }
    Zoom->show();
    // Lets the events raised by showing the window run before the marks are cleared, so that the
    // clearing comes last.
    QApplication::processEvents();
    // The cards show the course sheet's courses marked: the tests start unmarked.
    EffacerMarques();
    return *InterfaceurZoom;
  }
  // The planning window registered with its grid on the teacher.
  TInterfaceurAffPlanning& OuvrirPlanning() {
    Planning = std::make_unique<TFichePlanningEssai>();
    Planning->resize(600, 300);
    InterfaceurPlanning =
        InscrireFicheZOK<TInterfaceurAffPlanning>(Planning.get(), NomFicheAffPlanning, Planning.get());
    // The planning has a bare grid, without the labelled panel used in the zoomed window, and it
    // is registered under the generic grid name.
    GrillePlanning = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(Planning.get());
    GrillePlanning->resize(600, 300);
    MontrerProfesseur(*GrillePlanning, Professeur, Cours);
    InterfaceurPlanning->EnregistrerControle(GrillePlanning, NomControleGrille);
    EffacerMarques();
    return *InterfaceurPlanning;
  }
  // The mark is kept on the card's buttons under the course's index within the card, not under its
  // number. A missing grid, card or shape also answers false, so a false result alone does not
  // prove that an unmarked card is there.
  bool Marque(TCustomGrilleZoom* g) const {
    TBloc* b = g != nullptr ? g->BlocDuCours(Cours) : nullptr;
    return b != nullptr && b->Forme() != nullptr &&
           b->Forme()->Boutons()->Marques.Contient(static_cast<std::uint32_t>(b->IndiceCours(Cours)));
  }
  // Needs a real grid: unlike Marque, it does not accept null.
  static bool Flottante(TCustomGrilleZoom* g) { return g->BlocFlottant()->EstVisible(); }
  // Which of the four panels' grids pass the test.
  template <class F>
  std::vector<int> Grilles1a4(F&& f) const {
    // Asks the panels kept by the fixture, not those registered, so a panel withdrawn from the
    // interfacer is still inspected. All four must exist, since none is tested for null; the
    // numbers come back in ascending order from 1.
    std::vector<int> numeros;
    for (int n = 1; n <= NombreGrillesZoom; ++n)
      if (f(Panneaux[n - 1]->Grille)) numeros.push_back(n);
    return numeros;
  }
  // Makes each floating card visible first, so that a later hiding can be seen. Windows not opened
  // and panels set to null are skipped.
  void MontrerFlottantes() {
    for (TGrilleZoomAvecLabel* p : Panneaux)
      if (p != nullptr) p->Grille->BlocFlottant()->SetVisible(true);
    if (GrillePlanning != nullptr) GrillePlanning->BlocFlottant()->SetVisible(true);
  }
  void EffacerMarques() {
    // Marking with an empty set leaves no course marked, which is how the marks are erased.
    TTableauIndices aucun;
    for (TGrilleZoomAvecLabel* p : Panneaux)
      if (p != nullptr) MarquerCoursGrille(*p->Grille, aucun);
    if (GrillePlanning != nullptr) MarquerCoursGrille(*GrillePlanning, aucun);
  }

  // Cours at 0 means that none has been chosen yet; SetUp relies on this starting value.
  std::uint32_t Professeur = 0, Cours = 0;
  TTableauIndices CoursMarques;
  TEtatAffichagesRessources Etat;
  // The fixture owns the two windows. The interfacer and grid pointers below are plain observers
  // and are not freed by TearDown.
  std::unique_ptr<TFicheGrilleZoomEssai> Zoom;
  std::unique_ptr<TFichePlanningEssai> Planning;
  TInterfaceurAffGrilleZoom* InterfaceurZoom = nullptr;
  TInterfaceurAffPlanning* InterfaceurPlanning = nullptr;
  // Starts with null pointers, which lets MontrerFlottantes and EffacerMarques run in a test that
  // never opened the zoomed window.
  std::array<TGrilleZoomAvecLabel*, NombreGrillesZoom> Panneaux{};
  TGrilleZoom* GrillePlanning = nullptr;
};

TEST_F(InterfaceursFicheZOKTest, RangeOneTouchesTheShownGridsAndRangeZeroAllFour) {
  TInterfaceurAffGrilleZoom& zoom = OuvrirZoom();
  ASSERT_FALSE(HasFatalFailure());
  const auto marquees = [this] { return Grilles1a4([this](TGrilleZoom* g) { return Marque(g); }); };
  ASSERT_EQ(marquees(), std::vector<int>{});
  // The index is one less than the number of grids shown: 1 gives bounds 1 to 2, and 0, used in a
  // later test, gives the first grid alone.
  Etat.IndiceZoomGrilles = 1;  // two grids shown
  EXPECT_EQ(zoom.BornesGrilles(Etat, PorteeGrillesAffichees), (TBornesGrilles{1, 2}));
  zoom.MarquerCours(Etat, PorteeGrillesAffichees, CoursMarques);
  EXPECT_EQ(marquees(), (std::vector<int>{1, 2}));
  // The range for all grids ignores the index, still 1 here: grids 3 and 4 join the two already
  // marked.
  zoom.MarquerCours(Etat, PorteeToutesGrilles, CoursMarques);
  EXPECT_EQ(marquees(), (std::vector<int>{1, 2, 3, 4}));
  MontrerFlottantes();
  const auto flottantes = [this] { return Grilles1a4([](TGrilleZoom* g) { return Flottante(g); }); };
  ASSERT_EQ(flottantes(), (std::vector<int>{1, 2, 3, 4}));
  // Cards 3 and 4 must stay visible, which shows that the hiding stops at the upper bound of 2.
  zoom.MasquerBlocsFlottants(Etat, PorteeGrillesAffichees);
  EXPECT_EQ(flottantes(), (std::vector<int>{3, 4}));
  zoom.MasquerBlocsFlottants(Etat, PorteeToutesGrilles);
  EXPECT_EQ(flottantes(), std::vector<int>{});
  // The strips refreshed keep the course's cards.
  zoom.ActualiserJournees(Etat, PorteeToutesGrilles);
  for (TGrilleZoomAvecLabel* p : Panneaux) EXPECT_NE(p->Grille->BlocDuCours(Cours), nullptr);
}

TEST_F(InterfaceursFicheZOKTest, RangeTwoActsOnTheSelectedGridAndOnNoneWithoutTheWindowsInterface) {
  TInterfaceurAffGrilleZoom& zoom = OuvrirZoom();
  ASSERT_FALSE(HasFatalFailure());
  Zoom->Selectionnee = 3;
  EXPECT_EQ(zoom.NumGrilleSelectionnee(), 3);
  EXPECT_EQ(zoom.GrilleSelectionnee(), Panneaux[2]->Grille);
  zoom.MarquerCours(Etat, PorteeGrilleSelectionnee, CoursMarques);
  EXPECT_EQ(Grilles1a4([this](TGrilleZoom* g) { return Marque(g); }), std::vector<int>{3});
  EXPECT_TRUE(zoom.SelectionnerGrille(Panneaux[1]));
  EXPECT_EQ(Zoom->PanneauSelectionne, Panneaux[1]);
  EXPECT_EQ(zoom.PanelGrilleZoom(), Zoom.get());
  // The window stored no interface: no selected grid, range 2 touches nothing.
  EffacerMarques();
  zoom.DefinirInterfaceFiche(nullptr);
  EXPECT_FALSE(zoom.Fiche());
  EXPECT_EQ(zoom.NumGrilleSelectionnee(), 0);
  EXPECT_EQ(zoom.GrilleSelectionnee(), nullptr);
  // With no selected grid the bounds are the default ones, and the operations that follow find no
  // grid to act on.
  EXPECT_EQ(zoom.BornesGrilles(Etat, PorteeGrilleSelectionnee), TBornesGrilles{});
  zoom.MarquerCours(Etat, PorteeGrilleSelectionnee, CoursMarques);
  MontrerFlottantes();
  zoom.MasquerBlocsFlottants(Etat, PorteeGrilleSelectionnee);
  // Picks a grid that was marked or whose card was hidden, so one empty list proves that neither
  // operation touched anything. It depends on all the cards having been shown just before.
  EXPECT_EQ(Grilles1a4([this](TGrilleZoom* g) { return Marque(g) || !Flottante(g); }), std::vector<int>{});
  EXPECT_FALSE(zoom.SelectionnerGrille(Panneaux[1]));
  // An interface that is not the zoomed window's counts as none.
  TFichePlanningEssai autre;
  // This window answers the planning's interface and the base one, so a request for the zoomed
  // window's interface gets E_NOINTERFACE.
  zoom.DefinirInterfaceFiche(&autre);
  EXPECT_FALSE(zoom.Fiche());
  EXPECT_EQ(zoom.NumGrilleSelectionnee(), 0);
}

TEST_F(InterfaceursFicheZOKTest, AMissingPanelIsSkipped) {
  TInterfaceurAffGrilleZoom& zoom = OuvrirZoom();
  ASSERT_FALSE(HasFatalFailure());
  // Withdraws the registration but leaves the panel alive, so the test can still look at its grid
  // and see that it was not marked.
  zoom.RetirerControle(Panneaux[1], NomGrilleZoomAvecLabel(2));
  EXPECT_EQ(zoom.GrilleZoomAvecLabel(2), nullptr);
  EXPECT_EQ(zoom.Grille(2), nullptr);
  // A number beyond the four panels answers null, as a missing panel does.
  EXPECT_EQ(zoom.Grille(5), nullptr);
  EXPECT_EQ(zoom.Grille(1), Panneaux[0]->Grille);
  zoom.MarquerCours(Etat, PorteeToutesGrilles, CoursMarques);
  EXPECT_EQ(Grilles1a4([this](TGrilleZoom* g) { return Marque(g); }), (std::vector<int>{1, 3, 4}));
  // A panel freed while registered is missing too.
  delete Panneaux[3];
  // Keeps the fixture's helpers that test for null from following a freed pointer. Grilles1a4 must
  // not be called from here on, as it follows all four.
  Panneaux[3] = nullptr;
  EXPECT_EQ(zoom.Grille(4), nullptr);
  // Nothing is compared after these two calls: the test is that they get past the withdrawn and
  // the freed panel.
  zoom.ActualiserJournees(Etat, PorteeToutesGrilles);
  zoom.MasquerBlocsFlottants(Etat, PorteeToutesGrilles);
}

TEST_F(InterfaceursFicheZOKTest, ClassOperationsPreferTheZoomedWindowThenThePlanning) {
  OuvrirZoom();
  OuvrirPlanning();
  ASSERT_FALSE(HasFatalFailure());
  Etat.IndiceZoomGrilles = 0;
  TInterfaceurDeFicheZOK::MarquerCoursDansGrilles(Etat, PorteeGrillesAffichees, CoursMarques);
  EXPECT_EQ(Grilles1a4([this](TGrilleZoom* g) { return Marque(g); }), std::vector<int>{1});
  EXPECT_FALSE(Marque(GrillePlanning));
  MontrerFlottantes();
  TInterfaceurDeFicheZOK::MasquerBlocsFlottants(Etat, PorteeToutesGrilles);
  // Even the range for all grids stays within the zoomed window; the planning's card is left
  // visible.
  EXPECT_TRUE(Flottante(GrillePlanning));
  // No zoomed window: the planning's grid.
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffGrilleZoom);
  EXPECT_FALSE(FicheAffGrilleZoomOuverte());
  // Removing the interfacer closes nothing: the panels live on and panel 1 still bears its mark,
  // which would spoil the empty list expected below.
  EffacerMarques();
  MontrerFlottantes();
  TInterfaceurDeFicheZOK::MarquerCoursDansGrilles(Etat, PorteeGrillesAffichees, CoursMarques);
  EXPECT_TRUE(Marque(GrillePlanning));
  EXPECT_EQ(Grilles1a4([this](TGrilleZoom* g) { return Marque(g); }), std::vector<int>{});
  TInterfaceurDeFicheZOK::MasquerBlocsFlottants(Etat, PorteeToutesGrilles);
  EXPECT_FALSE(Flottante(GrillePlanning));
  EXPECT_EQ(Grilles1a4([](TGrilleZoom* g) { return Flottante(g); }), (std::vector<int>{1, 2, 3, 4}));
  // Neither open: nothing.
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffPlanning);
  EffacerMarques();
  MontrerFlottantes();
  TInterfaceurDeFicheZOK::MarquerCoursDansGrilles(Etat, PorteeToutesGrilles, CoursMarques);
  TInterfaceurDeFicheZOK::MasquerBlocsFlottants(Etat, PorteeToutesGrilles);
  EXPECT_FALSE(Marque(GrillePlanning));
  EXPECT_TRUE(Flottante(GrillePlanning));
}

TEST_F(InterfaceursFicheZOKTest, LookupsAnswerOnlyAnInterfacerOfTheExpectedClass) {
  TInterfaceurPrincipal& principal = *InterfaceurPrincipal();
  QWidget fenetre;
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  EXPECT_FALSE(TrouverInterfaceurAffGrilleZoom(zoom));
  principal.AjouterInterfaceur(&fenetre, NomFicheAffGrilleZoom);  // a plain interfacer
  // Gives the lookup a non-null pointer to start from, so the test sees that a failed lookup
  // resets it to null.
  TInterfaceurAffGrilleZoom sentinelle;
  zoom = &sentinelle;
  EXPECT_FALSE(TrouverInterfaceurAffGrilleZoom(zoom));
  EXPECT_EQ(zoom, nullptr);
  EXPECT_FALSE(FicheAffGrilleZoomOuverte());
  // Any class will do for the courses of a resource.
  EXPECT_FALSE(FicheAffCoursDeRessourceOuverte());
  principal.AjouterInterfaceur(&fenetre, NomFicheAffCoursDeRessource);
  EXPECT_TRUE(FicheAffCoursDeRessourceOuverte());
  // The meeting planning registers with the meeting grid's class.
  TInterfaceurAffGrilleRencontre* rencontre = nullptr;
  // An interfacer of the planning's class under the meeting planning's name: the name is found but
  // the class is wrong, so the lookup fails. Registering the name again with the right class then
  // makes it succeed.
  InscrireFicheZOK<TInterfaceurAffPlanning>(&fenetre, NomFicheAffPlanningRencontre, nullptr);
  EXPECT_FALSE(TrouverInterfaceurAffPlanningRencontre(rencontre));
  auto* planningRencontre =
      InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(&fenetre, NomFicheAffPlanningRencontre, nullptr);
  EXPECT_TRUE(TrouverInterfaceurAffPlanningRencontre(rencontre));
  EXPECT_EQ(rencontre, planningRencontre);
  EXPECT_TRUE(FicheAffPlanningRencontreOuverte());
  EXPECT_FALSE(FicheAffGrilleRencontreOuverte());
  // The council planning: its interfacer, its grid and its interface.
  EXPECT_FALSE(FicheAffPlanningConseilOuverte());
  auto* conseil = InscrireFicheZOK<TInterfaceurAffPlanningConseil>(&fenetre, NomFicheAffPlanningConseil, nullptr);
  TInterfaceurAffPlanningConseil* trouve = nullptr;
  EXPECT_TRUE(TrouverInterfaceurAffPlanningConseil(trouve));
  EXPECT_EQ(trouve, conseil);
  EXPECT_EQ(conseil->Grille(), nullptr);
  EXPECT_FALSE(conseil->Fiche());
  // Outside the kit nothing is open.
  principal.AjouterInterfaceur(&fenetre, NomFicheAffPlanning);
  // The courses window was reported open a moment ago; without the kit the same lookup answers
  // false, and a new registration returns null.
  Kit.reset();
  EXPECT_FALSE(FicheAffCoursDeRessourceOuverte());
  EXPECT_EQ(InscrireFicheZOK<TInterfaceurAffPlanning>(&fenetre, NomFicheAffPlanning, nullptr), nullptr);
}

TEST_F(InterfaceursFicheZOKTest, ThePlanningShowsChosenResourcesOnlyWhenOpenAndItsWindowSaysSo) {
  EXPECT_FALSE(PlanningParRessourcesAffiche());
  TInterfaceurAffPlanning& planning = OuvrirPlanning();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(planning.Grille(), GrillePlanning);
  EXPECT_FALSE(PlanningParRessourcesAffiche());
  Planning->ParRessources = true;
  EXPECT_TRUE(PlanningParRessourcesAffiche());
  planning.DefinirInterfaceFiche(nullptr);
  EXPECT_FALSE(PlanningParRessourcesAffiche());
  // Gives the interface back before the window is removed, so the last false can come only from
  // the removal.
  planning.DefinirInterfaceFiche(Planning.get());
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffPlanning);
  EXPECT_FALSE(PlanningParRessourcesAffiche());
}

TEST_F(InterfaceursFicheZOKTest, MeetingOperationsPreferTheMeetingGridWindow) {
  QWidget fenetreGrille, fenetrePlanning;
  TGrilleRencontreEssai grille, planning;
  TTableauIndices rencontres;
  (void)rencontres.Inserer(12);
  MasquerBlocFlottantRencontre();  // nothing open
  auto* iPlanning =
      InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(&fenetrePlanning, NomFicheAffPlanningRencontre, nullptr);
  iPlanning->EnregistrerControle(&planning, NomControleGrille);
  auto* iGrille = InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(&fenetreGrille, NomFicheAffGrilleRencontre, nullptr);
  EXPECT_EQ(iGrille->Grille(), nullptr);
  // The meeting grid window has no grid yet: nothing, even on the planning.
  MasquerBlocFlottantRencontre();
  // An open meeting grid window is preferred even when it has no grid to act on; the call does not
  // fall back to the planning.
  EXPECT_TRUE(planning.Appels.empty());
  iGrille->EnregistrerControle(&grille, NomControleGrille);
  MasquerBlocFlottantRencontre();
  MarquerRencontres(rencontres);
  // The update turns the meeting's cards off, places it, then turns them on again. With false, as
  // further down, the middle step is a withdrawal instead.
  ActualiserRencontreDansGrille(12, true);
  EXPECT_EQ(grille.Appels,
            (std::vector<std::string>{"masquer", "marquer 12", "desactiver 12", "placer 12", "activer 12"}));
  EXPECT_TRUE(planning.Appels.empty());
  // The meeting grid window closed: its planning.
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffGrilleRencontre);
  ActualiserRencontreDansGrille(12, false);
  // Holds the last update alone, which confirms that no earlier call reached the planning while
  // the meeting grid window was open.
  EXPECT_EQ(planning.Appels, (std::vector<std::string>{"desactiver 12", "retirer 12", "activer 12"}));
}

// What the windows hand to the menus: a course taken in the zoomed window's selected grid, else
// in the planning's grid; a card of an extracted course in any of their grids.
TEST_F(InterfaceursFicheZOKTest, TheMenusReadTheCourseTakenAndTheExtractedCardsOfTheOpenGrids) {
  TFenetresMenusAffichages fenetres(&contexte);
  EXPECT_FALSE(fenetres.SelectionDansGrilleZoom());
  EXPECT_FALSE(fenetres.GrilleAvecCoursPris());
  EXPECT_FALSE(fenetres.CoursExtraitsDansGrille(base));
  OuvrirPlanning();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(fenetres.GrilleAvecCoursPris()) << "the card is hidden";
  // Visibility is what counts as a course taken: the card was already placed when the planning
  // opened, but hidden.
  GrillePlanning->BlocFlottant()->SetVisible(true);
  EXPECT_TRUE(fenetres.GrilleAvecCoursPris());
  EXPECT_FALSE(fenetres.SelectionDansGrilleZoom()) << "no zoomed window";
  // The zoomed window open: its selected grid is the one asked, before the planning's.
  OuvrirZoom();
  ASSERT_FALSE(HasFatalFailure());
  Zoom->Selectionnee = 2;
  EXPECT_FALSE(fenetres.SelectionDansGrilleZoom());
  // The planning's card is still visible, yet the answer is false: once the zoomed window is open
  // its selected grid decides alone.
  EXPECT_FALSE(fenetres.GrilleAvecCoursPris());
  Panneaux[0]->Grille->BlocFlottant()->SetVisible(true);
  EXPECT_FALSE(fenetres.SelectionDansGrilleZoom()) << "a grid that is not the selected one";
  Panneaux[1]->Grille->BlocFlottant()->SetVisible(true);
  EXPECT_TRUE(fenetres.SelectionDansGrilleZoom());
  EXPECT_TRUE(fenetres.GrilleAvecCoursPris());
  // The extracted course has its cards in every grid shown.
  ExtraireTousLesCours(base, false, false);
  EXPECT_FALSE(fenetres.CoursExtraitsDansGrille(base));
  MarquerExtractionCours(base, Cours, true, false);
  EXPECT_TRUE(fenetres.CoursExtraitsDansGrille(base));
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffGrilleZoom);
  EXPECT_TRUE(fenetres.CoursExtraitsDansGrille(base)) << "the planning's grid";
  InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffPlanning);
  EXPECT_FALSE(fenetres.CoursExtraitsDansGrille(base));
  EXPECT_FALSE(fenetres.GrilleAvecCoursPris());
}

// The course sheet's switch, turned by the menus, is the one the sheet reads.
TEST_F(InterfaceursFicheZOKTest, TheCourseSheetSwitchIsTheSheetsOwn) {
  TFenetresMenusAffichages fenetres(&contexte);
  EXPECT_TRUE(fenetres.FicheCoursActive());
  fenetres.DefinirFicheCoursActive(false);
  // Reads the switch through the dialogs' own context rather than through the menus' object, which
  // proves that both share one stored value.
  EXPECT_FALSE(ContexteDialoguesCours(contexte).FicheCoursActive);
  EXPECT_FALSE(fenetres.FicheCoursActive());
  fenetres.DefinirFicheCoursActive(true);
  EXPECT_TRUE(ContexteDialoguesCours(contexte).FicheCoursActive);
}

}  // namespace
}  // namespace brevanor
