// The mouse on the cards of the council planning and of the other grids' windows: the council
// module takes the floating card's move, drop and length, and a blocking occupation's press;
// a course card's press refreshes the course sheet (the per-week form on the week-by-week
// grid) and the windows record the floating card they show.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/OutilsGrille.h"
#include "ui/kit/Commun.h"

namespace brevanor::test {
namespace {

class TGrilleSourisEssai : public TGrilleZoomEssai {
 public:
  using TGrilleZoomEssai::TGrilleZoomEssai;
  int Depots = 0, Durees = 0;
  void DeposerCours() override { ++Depots; }
  void ChangerDureeCours() override { ++Durees; }
};

struct TConseilsSourisEssai : IConseilsGrilles {
  const TBVCustomGrille* Planning = nullptr;
  std::vector<std::string> Appels;
  std::vector<std::uint32_t> Places, Durees;
  std::uint32_t DureeMaximale = 3;
  bool EstPlanningConseils(const TBVCustomGrille* grille) override { return grille == Planning; }
  void DefinirBlocFlottantPlanning(TBloc*) override { Appels.push_back("flottant"); }
  void DebutDeplacementConseil(TBloc*) override { Appels.push_back("debut"); }
  void FinDeplacementConseil(TBloc*) override { Appels.push_back("fin"); }
  void DeposerConseil(TBloc*) override { Appels.push_back("depot"); }
  void ChangerDureeConseil(TBloc*, std::uint32_t duree) override {
    Appels.push_back("duree");
    Durees.push_back(duree);
  }
  void ApercuConseil(std::uint32_t, std::uint32_t place, std::uint32_t, std::uint8_t) override { Places.push_back(place); }
  std::uint32_t DureeRedimensionConseil(std::uint32_t, int, bool plusGrande) override {
    return plusGrande ? DureeMaximale : 1;
  }
  void SelectionnerCoursPlanning(TBloc*, std::uint32_t cours, bool) override {
    Appels.push_back("selection " + std::to_string(cours));
  }
  void RafraichirFicheCoursPlanning() override { Appels.push_back("fiche cours"); }
};

struct TFicheSourisEssai : IFicheCoursGrilles {
  int Rafraichissements = 0, Maintiens = 0;
  TBloc* Flottant = nullptr;
  void Rafraichir() override { ++Rafraichissements; }
  void DefinirBlocFlottant(TBloc* bloc) override { Flottant = bloc; }
  void EffacerMaintienFicheSelection() override { ++Maintiens; }
};

struct TQuotidienSourisEssai : IQuotidienGrilles {
  int Fiches = 0;
  void AfficherFicheCoursParSemaine(const TTableauIndices&, const TypeDomaineHebdomadaire&) override { ++Fiches; }
};

class SourisPlanningsTest : public BaseGrilleEssai {
 protected:
  void SetUp() override {
    BaseGrilleEssai::SetUp();
    grilles.Conseils = &conseils;
    grilles.FenetreFicheCours = &ficheSouris;
    grilles.Quotidien = &quotidien;
  }
  void TearDown() override {
    grille.reset();
    BaseGrilleEssai::TearDown();
  }
  TGrilleSourisEssai& Grille(std::uint32_t cours) {
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleSourisEssai>());
    TGrilleSourisEssai& g = *grille;
    g.resize(520, 360);
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(1);
    g.SetRessourceJournees(professeur);
    QImage image(g.size(), QImage::Format_ARGB32);
    g.render(&image);
    grilles.FicheCours.Cours.Inserer(cours);
    grilles.FicheCours.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    TBloc* flottant = g.BlocFlottant();
    flottant->Journee = g.Journee(3);
    flottant->AjouterCours(cours);
    flottant->SetVisible(true);
    return g;
  }
  static void Survoler(QWidget& w, const QPoint& p) {
    QMouseEvent survol(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&w, &survol);
  }
  // The body of the strip's first course card.
  static QPoint Corps(const TBlocShape& carte) {
    return {(carte.RectangleCours.Left + carte.RectangleCours.Right) / 2,
            (carte.RectangleCours.Top + carte.RectangleCours.Bottom) / 2};
  }

  TConseilsSourisEssai conseils;
  TFicheSourisEssai ficheSouris;
  TQuotidienSourisEssai quotidien;
  std::unique_ptr<TGrilleSourisEssai> grille;
};

// The floating card of the council planning: its length follows the council length rule and is
// given to the council module at the release; a move tells the module its start, each
// tentative place and its end; a double click away from the initial place drops the council.
// The grid itself changes nothing.
TEST_F(SourisPlanningsTest, LePlanningDesConseilsPrendLeDeplacementDeSaCarte) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleSourisEssai& g = Grille(cours);
  conseils.Planning = &g;
  ASSERT_EQ(g.GenreContexte(), ContextePlanningConseils);
  TBlocShape& carte = *g.BlocFlottant()->Forme();
  const int h = g.RowHeight();
  carte.FinApres = carte.FinAvant = 1;
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, 3 * h));
  EXPECT_EQ(carte.Duree, 3);  // the council's greatest length
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas + QPoint(0, 3 * h));
  EXPECT_EQ(conseils.Appels, (std::vector<std::string>{"flottant", "duree"}));
  EXPECT_EQ(conseils.Durees, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(g.Durees, 0);

  conseils.Appels.clear();
  conseils.Places.clear();
  g.BlocFlottant()->SetDuree(2);
  carte.Duree = 2;
  const QPoint milieu(carte.width() / 2, carte.height() / 2);
  Survoler(carte, milieu);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  QTest::mouseMove(&carte, milieu + QPoint(0, 2 * h));
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, milieu + QPoint(0, 2 * h));
  EXPECT_EQ(conseils.Appels, (std::vector<std::string>{"flottant", "debut", "fin"}));
  ASSERT_FALSE(conseils.Places.empty());
  EXPECT_EQ(conseils.Places.back(), 36u);
  conseils.Appels.clear();
  QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(conseils.Appels.back(), "depot");
  EXPECT_EQ(g.Depots, 0);
}

// A blocking occupation card of the council planning selects its course there; on a timetable
// grid a course card's press refreshes the course sheet window, or the per-week form on the
// week-by-week grid, and with Ctrl clears the selection window's keep-shown flag.
TEST_F(SourisPlanningsTest, UnePressionSurUneCarteDeCoursInformeLesFenetres) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleSourisEssai& g = Grille(cours);
  ASSERT_GE(g.Journee(3)->NombreBlocs(), 1);
  TBlocShape& carte = *g.Journee(3)->Bloc(1)->Forme();
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, Corps(carte));
  EXPECT_EQ(g.Selectionnes, (std::vector<std::uint32_t>{cours}));
  EXPECT_EQ(ficheSouris.Rafraichissements, 1);
  EXPECT_EQ(ficheSouris.Maintiens, 0);
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::ControlModifier, Corps(carte));
  EXPECT_EQ(ficheSouris.Maintiens, 1);
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, Corps(carte));
  EXPECT_EQ(quotidien.Fiches, 1);
  EXPECT_EQ(ficheSouris.Rafraichissements, 2);
  shell.Fenetre = TFenetreAffichage::Autre;
  // In the grid's selection mode the pressed cell's line and column become the selected ones.
  g.SetGrilleOption(go_Selection);
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, Corps(carte));
  const QPoint surface = carte.mapToParent(Corps(carte));
  const TCoordonneeGrille cellule = g.CaseAuPixel(surface.x(), surface.y());
  EXPECT_EQ(g.LigneSelectionnee(), cellule.Y + 1);
  EXPECT_EQ(g.ColonneSelectionnee(), cellule.X + 1);
  EXPECT_EQ(g.ColonneSelectionnee(), 4);  // the strip of day 3

  conseils.Planning = &g;
  carte.SetGenre(GenreBlocOccupationConseil);
  g.Selectionnes.clear();
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, Corps(carte));
  EXPECT_TRUE(g.Selectionnes.empty());
  EXPECT_EQ(conseils.Appels, (std::vector<std::string>{"selection " + std::to_string(cours), "fiche cours"}));
}

// The zoomed window's grid and the planning window's grid: the course sheet window records the
// floating card pressed on them.
TEST_F(SourisPlanningsTest, LaFicheCoursRetientLaCarteFlottantePressee) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleSourisEssai& g = Grille(cours);
  TBlocShape& carte = *g.BlocFlottant()->Forme();
  ficheSouris.Flottant = nullptr;  // the card's showing told it first
  const QPoint milieu(carte.width() / 2, carte.height() / 2);
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(ficheSouris.Flottant, nullptr);
  affichages.Planning = &g;
  QTest::mouseClick(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(ficheSouris.Flottant, g.BlocFlottant());
  ficheSouris.Flottant = nullptr;
  affichages.Planning = nullptr;
  affichages.Ouverte = true;
  affichages.Grilles = {&g};
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(ficheSouris.Flottant, g.BlocFlottant());
  EXPECT_EQ(carte.IndiceGrilleLiee, 1);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, milieu);
  EXPECT_EQ(carte.IndiceGrilleLiee, 0);
}

}  // namespace
}  // namespace brevanor::test
