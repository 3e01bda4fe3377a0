// The interactive grid over a small school: the click rules on a card (Ctrl, Alt, a second
// click, closed weeks, a child course), the posted refresh and selection requests, and the
// linked grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/CoursGenants.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/OutilsGrille.h"
#include "ui/kit/windows/Patience.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// A grid that records the courses it evaluates and the selections it makes.
class TGrilleInteractiveEssai : public TGrilleZoom {
 public:
  using TGrilleZoom::TGrilleZoom;
  // Each override notes the course, then hands over to the real grid, so behaviour stays that of
  // TGrilleZoom. The lists are filled in call order and nothing empties them: a test reads totals
  // since its grid was opened, not since the last click.
  std::vector<std::uint32_t> Evalues, Diagnostiques, Selections;
  void EvaluerPlaces(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Evalues.push_back(cours);
    TGrilleZoom::EvaluerPlaces(cours, semaines);
  }
  void DiagnostiquerParSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    Diagnostiques.push_back(cours);
    TGrilleZoom::DiagnostiquerParSemaine(cours, semaines);
  }
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) override {
    Selections.push_back(cours);
    TGrilleZoom::SelectionnerCours(bloc, cours, options);
  }
};

// The calendars: every week of the year closed, or none.
struct TCalendriersClotures : ICalendriersEmploiDuTemps {
  // Read at each call of SemainesCloturees, so a test can flip it on a grid that is already open
  // and the next click sees the change.
  bool Clotures = false;
  std::int32_t GetRang(std::uint32_t) override { return 0; }
  TypeDomaineHebdomadaire DomaineDeRang(std::int32_t) override { return TypeDomaineHebdomadaire::AnneeEntiere(); }
  // The domain comes back untouched, which leaves the closed weeks as the one thing these
  // calendars can change in a test.
  TypeDomaineHebdomadaire DomaineDansPeriodes(std::uint32_t, const TypeDomaineHebdomadaire& d) override { return d; }
  TypeDomaineHebdomadaire SemainesCloturees(std::int32_t) override {
    return Clotures ? TypeDomaineHebdomadaire::AnneeEntiere() : TypeDomaineHebdomadaire{};
  }
};

TEtatSouris interactiveTouches(Qt::KeyboardModifiers touches) {
  TEtatSouris e;
  e.Touches = touches;
  return e;
}

// Puts its own calendars in the services of the shared context and opens grids that all write to
// one course sheet. Cliquer drives a grid and Fiche reads back what the sheet then holds.
class GrilleInteractiveTest : public BaseGrilleEssai {
 protected:
  void SetUp() override {
    BaseGrilleEssai::SetUp();
    // The pointer found here is kept because the services belong to the context, not to this
    // fixture; TearDown puts it back so that they do not go on pointing at a destroyed member.
    CalendriersAvant = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &Calendriers;
  }
  void TearDown() override {
    // The grids go first, while the calendars, the course sheet and the base they were opened over
    // still exist.
    Grilles.clear();
    ServicesEmploiDuTemps(contexte, 0).Calendriers = CalendriersAvant;
    BaseGrilleEssai::TearDown();
  }
  // Several grids can be open at once. The vector holds pointers, so a reference returned earlier
  // stays valid when another grid is added; it ends when its entry is popped.
  TGrilleInteractiveEssai& Ouvrir() {
    Grilles.emplace_back(TCustomGrilleZoom::CreerGrilleZoom<TGrilleInteractiveEssai>());
    TGrilleInteractiveEssai& g = *Grilles.back();
    g.resize(520, 360);
    // One sheet for all the grids: a selection made in one is the selection of the others too.
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(1);
    g.SetRessourceJournees(professeur);
    g.show();
    QApplication::processEvents();
    return g;
  }
  // Calls the selection directly, without a mouse event or hit test. The block is looked up again
  // for each click, so no pointer is held across a redraw. Each call also adds an entry to
  // Selections.
  void Cliquer(TGrilleInteractiveEssai& g, std::uint32_t cours, Qt::KeyboardModifiers touches = {}) {
    g.SelectionnerCours(g.BlocDuCours(cours), cours, interactiveTouches(touches));
  }
  // The sheet's list counts from 1, hence the loop's bounds; the order of the courses is kept, and
  // the tests compare it.
  std::vector<std::uint32_t> Fiche() const {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 1; i <= grilles.FicheCours.Cours.GetNombreElements(); ++i)
      v.push_back(grilles.FicheCours.Cours.Element(i));
    return v;
  }
  // A grid that has no floating block yet counts as not showing one.
  bool FlottantVisible(TGrilleZoom& g) const { return g.BlocFlottant() && g.BlocFlottant()->EstVisible(); }

  TCalendriersClotures Calendriers;
  ICalendriersEmploiDuTemps* CalendriersAvant = nullptr;
  std::vector<std::unique_ptr<TGrilleInteractiveEssai>> Grilles;
};

}  // namespace

TEST_F(GrilleInteractiveTest, CtrlAjouteOuRetireEtCtrlAltNeFaitRien) {
  const std::uint32_t a = CoursDe(2, 2), b = CoursDe(14, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  Cliquer(g, a, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(Fiche().empty());
  Cliquer(g, a);
  Cliquer(g, b, Qt::ControlModifier);
  EXPECT_EQ(Fiche(), (std::vector<std::uint32_t>{a, b}));
  // Here the course is already selected: with Alt held, Ctrl does not remove it either. Without
  // Alt, two lines below, it does, and {a, b} becomes {b}.
  Cliquer(g, a, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Fiche(), (std::vector<std::uint32_t>{a, b}));
  Cliquer(g, a, Qt::ControlModifier);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{b});
  // Course a was clicked three more times after other clicks, yet a click with Ctrl never counted
  // as the second click that evaluates.
  EXPECT_TRUE(g.Evalues.empty());
  EXPECT_FALSE(FlottantVisible(g));
  // In the week-by-week window Ctrl empties the selection before adding.
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  ASSERT_EQ(g.GenreContexte(), ContexteGrilleSemaine);
  // The sheet holds {b} at this point; a plain Ctrl addition would give {b, a}.
  Cliquer(g, a, Qt::ControlModifier);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
}

TEST_F(GrilleInteractiveTest, LeSecondClicEvalueEtMontreLaCarteFlottante) {
  const std::uint32_t a = CoursDe(2, 2), b = CoursDe(14, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  Cliquer(g, a);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
  EXPECT_TRUE(g.Evalues.empty());
  EXPECT_FALSE(FlottantVisible(g));
  // The same call as the first one; what differs is that the course is now the selected one.
  Cliquer(g, a);
  EXPECT_EQ(g.Evalues, std::vector<std::uint32_t>{a});
  ASSERT_TRUE(FlottantVisible(g));
  EXPECT_EQ(g.BlocFlottant()->CoursA(1), a);
  EXPECT_EQ(g.BlocFlottant()->Place, 2u);
  EXPECT_TRUE(g.SelectionActive());
  // Two steps at step 2 of a day of ten: it may start earlier or later, end later or earlier.
  const TBlocShape& forme = *g.BlocFlottant()->Forme();
  EXPECT_EQ(std::vector<int>({forme.DebutAvant, forme.DebutApres, forme.FinApres, forme.FinAvant}),
            std::vector<int>({1, 1, 1, 1}));
  // An every-week course may take either week of the fortnight: both halves open.
  EXPECT_EQ(std::vector<int>({forme.PoigneeGauche, forme.PoigneeDroite}), std::vector<int>({1, 1}));
  // A click on another course only selects it, the floating card hidden.
  Cliquer(g, b);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{b});
  // Still the one evaluation of a: the click on b added none.
  EXPECT_EQ(g.Evalues.size(), 1u);
  EXPECT_FALSE(FlottantVisible(g));
}

TEST_F(GrilleInteractiveTest, SemainesClotureesNeFontQuUneNouvelleSelection) {
  const std::uint32_t a = CoursDe(2, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  Calendriers.Clotures = true;
  Cliquer(g, a);
  // With every week closed the second click is handled like a first one, so nothing is evaluated
  // and no card floats.
  Cliquer(g, a);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
  EXPECT_TRUE(g.Evalues.empty());
  EXPECT_FALSE(FlottantVisible(g));
  Calendriers.Clotures = false;
  // One click is enough now, since a is still selected from the clicks above.
  Cliquer(g, a);
  EXPECT_EQ(g.Evalues, std::vector<std::uint32_t>{a});
}

TEST_F(GrilleInteractiveTest, LeFilsEvalueSonPereDansLaGrilleAnnuelle) {
  TypeCours p = Modele(20, 2);
  p.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(p);
  ASSERT_NE(pere, 0u);
  const std::uint32_t fils = CreerFils(pere, 20);
  ASSERT_NE(fils, 0u);
  // The teacher is tied to the child, not to the father, and the grid shows this teacher's
  // courses: the card to click is the child's.
  AjouterRelation(fils, 0, professeur);
  TGrilleInteractiveEssai& g = Ouvrir();
  ASSERT_NE(g.BlocDuCours(fils), nullptr);
  Cliquer(g, fils);
  Cliquer(g, fils);
  // The click names the child, but the yearly grid evaluates the father in its place.
  EXPECT_EQ(g.Evalues, std::vector<std::uint32_t>{pere});
  // In the week-by-week window the child itself is diagnosed week by week.
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  Cliquer(g, fils);
  EXPECT_EQ(g.Diagnostiques, std::vector<std::uint32_t>{fils});
  EXPECT_EQ(g.Evalues.size(), 1u);
}

// A father whose alternation the engine chooses is evaluated under the waiting window; a father
// of fixed alternation and a plain course without it.
TEST_F(GrilleInteractiveTest, UnPereEnAlternanceAutomatiqueSEvalueSousLAttente) {
  std::vector<std::string> attentes;
  // The hook is global. The guard saves it before the test replaces it and restores it on leaving,
  // even when an ASSERT returns early. Declared after attentes, it is destroyed first, so the hook
  // never outlives the list it writes to.
  struct TCrochetGarde {
    TCrochetExecuterAvecPatience Avant = CrochetExecuterAvecPatience;
    ~TCrochetGarde() { CrochetExecuterAvecPatience = Avant; }
  } garde;
  CrochetExecuterAvecPatience = [&](const QString& texte, const TTravail& travail) {
    attentes.push_back(texte.toStdString());
    // The hook has to run the work itself; otherwise the father's evaluation would be missing from
    // the three counted below.
    travail();
  };
  std::vector<std::uint32_t> fils;
  // First the automatic father at place 20, then the fixed one at place 10, so fils[0] is the
  // automatic father's child and the cards do not overlap.
  for (const std::uint8_t automatique : {1, 0}) {
    TypeCours p = Modele(automatique ? 20 : 10, 2);
    p.Parente = PC_CoursPere;
    const std::uint32_t pere = CreerCours(p);
    ASSERT_NE(pere, 0u);
    TypeCours e = Lire(pere);  // a working field, written straight
    e.AlternanceAutomatique = automatique;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &e));
    fils.push_back(CreerFils(pere, automatique ? 20 : 10));
    ASSERT_NE(fils.back(), 0u);
    AjouterRelation(fils.back(), 0, professeur);
  }
  const std::uint32_t simple = CreerCours(Modele(2, 2));
  AjouterRelation(simple, 0, professeur);
  TGrilleInteractiveEssai& g = Ouvrir();
  for (const std::uint32_t c : {fils[0], fils[1], simple}) {
    ASSERT_NE(g.BlocDuCours(c), nullptr);
    Cliquer(g, c);
    Cliquer(g, c);
  }
  // Three courses clicked twice give three evaluations, but a single waiting text: comparing the
  // whole list also proves that the two others did not wait.
  EXPECT_EQ(g.Evalues.size(), 3u);
  EXPECT_EQ(attentes, std::vector<std::string>{TraduireOuCle("WinGrillEvaluationEnCours")});
}

TEST_F(GrilleInteractiveTest, LesRequetesPosteesSontRegroupees) {
  const std::uint32_t a = CoursDe(2, 2), b = CoursDe(14, 2), c = CoursDe(24, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  g.DemanderActualisation();
  g.DemanderActualisation();
  EXPECT_TRUE(g.RequetesEnAttente().ActualisationEnAttente());
  g.DemanderSelection(a);
  g.DemanderSelection(b);
  // A later request replaces the one still waiting, so a is never selected; once the events run,
  // Selections holds b alone.
  EXPECT_EQ(g.RequetesEnAttente().SelectionEnAttente(), b);
  QApplication::processEvents();
  EXPECT_EQ(g.Selections, std::vector<std::uint32_t>{b});
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{b});
  EXPECT_FALSE(g.RequetesEnAttente().ActualisationEnAttente());
  // Outside the week-by-week windows the selection request does nothing.
  shell.Fenetre = TFenetreAffichage::Autre;
  g.DemanderSelection(a);
  QApplication::processEvents();
  EXPECT_EQ(g.Selections.size(), 1u);
  // A course deleted before its request runs, a grid gone before its own: nothing.
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  g.DemanderSelection(c);
  // The request is already posted when its course disappears, so the check has to happen when it
  // runs, not when it is made.
  ASSERT_TRUE(TCours::Supprimer(base, c));
  QApplication::processEvents();
  EXPECT_EQ(g.Selections.size(), 1u);
  TGrilleInteractiveEssai& partie = Ouvrir();
  partie.DemanderActualisationEtSelection(a);
  // Destroys the grid with its request still pending; partie must not be used after this. The
  // sheet keeps {b}, which shows that a was not selected.
  Grilles.pop_back();
  QApplication::processEvents();
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{b});
}

TEST_F(GrilleInteractiveTest, GrillesLieesEtRangDesSemaines) {
  const std::uint32_t a = CoursDe(2, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  TGrilleInteractiveEssai& h = Ouvrir();
  TGrilleInteractiveEssai& k = Ouvrir();
  g.AjouterGrilleLiee(&h);
  g.AjouterGrilleLiee(&k);
  g.AjouterGrilleLiee(&g);
  k.Liee = false;
  // Three grids were added, one counts: k is left out by its Liee flag and g is not linked to
  // itself. Indexes start at 0, and one past the end gives null.
  EXPECT_EQ(g.NombreGrillesLiees(), 1);
  EXPECT_EQ(g.GrilleLiee(0), &h);
  EXPECT_EQ(g.GrilleLiee(1), nullptr);
  g.Principale = false;
  h.Principale = false;
  // k is found although its Liee flag is off: that flag takes it out of the linked grids, not out
  // of the search for the main one.
  EXPECT_EQ(g.GrillePrincipale(), &k);
  // The linked grid's floating card follows the picked course.
  g.Principale = true;
  Cliquer(g, a);
  Cliquer(g, a);
  ASSERT_TRUE(FlottantVisible(h));
  EXPECT_EQ(h.BlocFlottant()->CoursA(1), a);
  EXPECT_EQ(h.BlocFlottant()->Place, 2u);
  g.BlocFlottant()->SetPlace(12);
  // SetPlace moves only g's own card; this call carries the new place, 12, over to the linked
  // grid.
  g.RefleterBlocFlottant();
  EXPECT_EQ(h.BlocFlottant()->Place, 12u);
  TypeDomaineHebdomadaire semaines;
  for (std::int32_t w : {3, 5, 9}) semaines.Inclure(w);
  g.SetSemainesAffichees(semaines);
  // The rank is the position among the displayed weeks, from 0: in {3, 5, 9} week 3 gives 0 and
  // week 9 gives 2, while week 4, not displayed, gives -1.
  EXPECT_EQ(g.RangSemaine(3), 0);
  EXPECT_EQ(g.RangSemaine(9), 2);
  EXPECT_EQ(g.RangSemaine(4), -1);
}

TEST(CoursGenants, NiLeCoursPrisNiSesFils) {
  // Courses 2 and 3 are children of the picked course 1; 5 is a child of 4.
  TTableCoursGenants table{{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 32}};
  // The function gives a course's father, or 0 for none. Course 1 goes as the picked one, 2 and 3
  // because their father is 1; 5 stays since its father is 4. The values of the remaining entries
  // are unchanged.
  RetirerCoursPrisEtFils(table, 1, [](std::uint32_t c) -> std::uint32_t { return c == 2 || c == 3 ? 1 : c == 5 ? 4 : 0; });
  EXPECT_EQ(table, (TTableCoursGenants{{4, 8}, {5, 16}, {6, 32}}));
}

TEST_F(GrilleInteractiveTest, EchapViderLaSelectionEtCacheLaCarte) {
  const std::uint32_t a = CoursDe(2, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  Cliquer(g, a);
  Cliquer(g, a);
  ASSERT_TRUE(FlottantVisible(g));
  // The clicks above may have hidden the sheet already, so only the difference made by Escape is
  // checked.
  const int masquages = fiche.Masquages;
  g.Echapper(es_Clavier);
  EXPECT_TRUE(Fiche().empty());
  EXPECT_FALSE(FlottantVisible(g));
  EXPECT_FALSE(g.SelectionActive());
  EXPECT_EQ(fiche.Masquages, masquages + 1);
  // In permutation mode Escape keeps the selection.
  Cliquer(g, a);
  g.SetModePermutation(true);
  g.Echapper(es_Clavier);
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
}

// A click on a card picks its course, a second shows its floating card; a click on the grid's
// empty surface gives the selection up.
TEST_F(GrilleInteractiveTest, LesClicsDeLaSourisSurUneCarteEtSurLaGrille) {
  const std::uint32_t a = CoursDe(2, 2);
  TGrilleInteractiveEssai& g = Ouvrir();
  // The card is looked up at each click, and the point is taken from its course rectangle, in the
  // card's own coordinates. An ASSERT failing in here leaves the lambda, not the test.
  const auto cliquerCarte = [&] {
    ASSERT_NE(g.BlocDuCours(a), nullptr);
    TBlocShape* carte = g.BlocDuCours(a)->Forme();
    QTest::mouseClick(carte, Qt::LeftButton, {}, VersQRect(carte->RectangleCours).center());
  };
  cliquerCarte();
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
  cliquerCarte();
  EXPECT_EQ(Fiche(), std::vector<std::uint32_t>{a});
  EXPECT_TRUE(FlottantVisible(g));
  // The last step of the fifth day, place 49 with days of ten steps, far from the card at place 2.
  const QRect vide = VersQRect(g.RectangleCase({4, PasJour - 1}));
  QTest::mouseClick(g.Surface(), Qt::LeftButton, {}, vide.center());
  EXPECT_TRUE(Fiche().empty());
  EXPECT_FALSE(FlottantVisible(g));
}

TEST_F(GrilleInteractiveTest, PlaceEtJourneeDUneCellule) {
  TGrilleInteractiveEssai& g = Ouvrir();
  // The calls below pass a day then a step, which holds only while the days are the columns.
  ASSERT_TRUE(g.JourneesEnColonnes());
  std::uint32_t place = 0;
  ASSERT_TRUE(g.PlaceCellule(2, 3, place));
  // Day 2, step 3, with ten steps a day: 2 * 10 + 3 = 23.
  EXPECT_EQ(place, 2 * PasJour + 3);
  EXPECT_EQ(g.JourneeCellule(2, 3), g.Journee(2));
  // Outside the grid the two calls answer differently: PlaceCellule returns false, JourneeCellule
  // a null pointer.
  EXPECT_FALSE(g.PlaceCellule(5, 0, place));
  EXPECT_EQ(g.JourneeCellule(-1, 0), nullptr);
}
