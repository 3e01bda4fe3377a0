// Whole gestures on the floating card of an offscreen grid, run with QTest events: the cursor
// over its edges, a move with the ghost on the grid's overlay (and on a linked grid of the
// zoomed window), the release and the double click that drops, a length change released at
// its initial length or not, and the occupation mode that takes no drag.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "engine/search/PermutationCours.h"
#include "ui/kit/Commun.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/FantomeGrille.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/OutilsGrille.h"

namespace brevanor::test {
namespace {

// A grid that records the changes a drag hands it.
class TGrilleDragEssai : public TGrilleZoomEssai {
 public:
  using TGrilleZoomEssai::TGrilleZoomEssai;
  int Depots = 0, Durees = 0, Frequences = 0;
  void DeposerCours() override { ++Depots; }
  void ChangerDureeCours() override { ++Durees; }
  void ChangerFrequenceCours() override { ++Frequences; }
};

class BlocShapeSourisTest : public BaseGrilleEssai {
 protected:
  std::vector<std::unique_ptr<TGrilleDragEssai>> grillesDrag;

  void TearDown() override {
    grillesDrag.clear();
    BaseGrilleEssai::TearDown();
  }
  // A grid laid out as when shown, its floating card on the course (picked) in strip 3.
  TGrilleDragEssai& GrilleAvecFlottant(std::uint32_t cours, int largeur = 520, int hauteur = 360) {
    grillesDrag.emplace_back(TCustomGrilleZoom::CreerGrilleZoom<TGrilleDragEssai>());
    TGrilleDragEssai& g = *grillesDrag.back();
    g.resize(largeur, hauteur);
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(1);
    g.SetRessourceJournees(professeur);
    QImage image(g.size(), QImage::Format_ARGB32);
    g.render(&image);
    if (grilles.FicheCours.Cours.GetNombreElements() == 0) {
      grilles.FicheCours.Cours.Inserer(cours);
      grilles.FicheCours.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    }
    TBloc* flottant = g.BlocFlottant();
    flottant->Journee = g.Journee(3);
    flottant->AjouterCours(cours);
    flottant->SetVisible(true);
    return g;
  }
  static TBlocShape& Carte(TGrilleDragEssai& g) { return *g.BlocFlottant()->Forme(); }
  // A pointer move without a button (an offscreen window gets no hover from QTest).
  static void Survoler(QWidget& w, const QPoint& p) {
    QMouseEvent survol(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&w, &survol);
  }
  // The pixel of the grid at a point of its drawing surface.
  static QColor PixelSurface(TGrilleDragEssai& g, const QImage& image, int x, int y) {
    return image.pixelColor(g.Surface()->mapTo(&g, QPoint(x, y)));
  }
};

TEST_F(BlocShapeSourisTest, UnDeplacementMontreLeFantomeSurLaGrilleEtUneGrilleLiee) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TGrilleDragEssai& liee = GrilleAvecFlottant(cours, 620, 460);
  affichages.Ouverte = true;
  affichages.Grilles = {&g, &liee};
  TBlocShape& carte = Carte(g);
  ASSERT_EQ(carte.Place, 34);
  ASSERT_EQ(carte.PlaceInitiale, 34);
  const int h = g.RowHeight();
  const QPoint prise(carte.width() / 2, carte.height() / 2);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, prise);
  ASSERT_EQ(carte.EnDeplacement(), 1);
  EXPECT_EQ(Carte(liee).EnDeplacement(), 1);
  QTest::mouseMove(&carte, prise + QPoint(0, 3 * h));
  // Three steps later: the ghost frame on the overlay at the cell of step 7, moved 1 pixel
  // right and down, the card's size.
  EXPECT_EQ(carte.Place, 37);
  const TRect cellule = g.RectangleCase({3, 7});
  const TRect attendu{cellule.Left + 1, cellule.Top + 1, cellule.Left + 1 + carte.width(),
                      cellule.Top + 1 + carte.height()};
  EXPECT_EQ(carte.Fantome, attendu);
  EXPECT_EQ(carte.FantomeAbsent, 0);
  TFantomeGrille* fantome = TFantomeGrille::DeSurface(g.Surface());
  ASSERT_FALSE(fantome->isHidden());
  EXPECT_EQ(fantome->geometry(), VersQRect(attendu));
  EXPECT_TRUE(fantome->testAttribute(Qt::WA_TransparentForMouseEvents));
  const QImage image = KitTest::Rendu(g, "DeplacementCarteFantome");
  const int d = carte.LargeurCadre / 2 + 1;
  const QColor cadre = VersQColor(CouleurCadreFantome());
  EXPECT_EQ(PixelSurface(g, image, attendu.Left + d, (attendu.Top + attendu.Bottom) / 2), cadre);
  EXPECT_EQ(PixelSurface(g, image, attendu.Left + d + carte.LargeurCadre, (attendu.Top + attendu.Bottom) / 2),
            QColor(Qt::white));
  // The linked grid shows the same ghost by the same fractions of its own cells.
  TBlocShape& autre = Carte(liee);
  EXPECT_EQ(autre.Place, 37);
  const TRect celluleLiee = liee.RectangleCase({3, 7});
  EXPECT_EQ(autre.Fantome.Left, celluleLiee.Left + 1);
  EXPECT_EQ(autre.Fantome.Top, celluleLiee.Top + 1);
  TFantomeGrille* fantomeLie = TFantomeGrille::DeSurface(liee.Surface());
  ASSERT_FALSE(fantomeLie->isHidden());
  const QImage imageLiee = KitTest::Rendu(liee, "DeplacementCarteFantomeLie");
  EXPECT_EQ(PixelSurface(liee, imageLiee, autre.Fantome.Left + d, (autre.Fantome.Top + autre.Fantome.Bottom) / 2),
            cadre);

  // The release shows the tentative place on the card and changes nothing in the base.
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, prise + QPoint(0, 3 * h));
  EXPECT_EQ(carte.EnDeplacement(), 0);
  EXPECT_EQ(Carte(liee).EnDeplacement(), 0);
  EXPECT_TRUE(fantome->isHidden());
  EXPECT_TRUE(fantomeLie->isHidden());
  EXPECT_EQ(g.BlocFlottant()->Place, 37u);
  EXPECT_EQ(g.Depots, 0);
  EXPECT_EQ(TCours::GetPlace(base, cours), 34u);
  // Moved away, the card shows no resize cursor; a double click drops it.
  carte.FinApres = carte.FinAvant = 1;
  Survoler(carte, QPoint(carte.width() / 2, carte.height() - 2));
  EXPECT_EQ(carte.Curseur, 0);
  QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(g.Depots, 1);
  EXPECT_EQ(carte.EnDeplacement(), 0);
}

TEST_F(BlocShapeSourisTest, UnChangementDeDureeRevenuALaDureeInitialeNeChangeRien) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TBlocShape& carte = Carte(g);
  const int h = g.RowHeight();
  carte.FinApres = 1;  // may grow, not shrink: cursor 3
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  EXPECT_EQ(carte.Curseur, 3);
  carte.FinAvant = 1;
  Survoler(carte, bas + QPoint(1, 0));
  EXPECT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(carte.Genre(), GenreBlocDuree);
  QTest::mouseMove(&carte, bas + QPoint(0, h));
  EXPECT_EQ(carte.Duree, 3);
  QTest::mouseMove(&carte, bas);
  EXPECT_EQ(carte.Duree, 2);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(g.Durees, 0);
  EXPECT_EQ(carte.Genre(), GenreBlocFlottant);
  // Released one step longer, the grid changes the course's length.
  Survoler(carte, bas + QPoint(2, 0));
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, h));
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas + QPoint(0, h));
  EXPECT_EQ(g.Durees, 1);
  EXPECT_EQ(g.BlocFlottant()->Duree, 3u);
}

// The council sessions: one length of session for every council.
struct TConseilsSessionEssai : IConseilsGrilles {
  std::uint32_t G = 0;
  std::uint32_t DureeSessionConseil(std::uint32_t) override { return G; }
};

// The edge permissions and the resize limits come from the lengths the course may reach: a
// course of the teacher at step 7 of the day stops the end of a card at steps 4-5, and the
// pulled end stops there; a card at the day's first step cannot start earlier; a class
// council keeps to the block of G places of its session that holds it.
TEST_F(BlocShapeSourisTest, LesPoigneesEtLesLimitesSuiventLesDureesDuCours) {
  const std::uint32_t cours = CoursDe(34, 2);
  (void)CoursDe(37, 1);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TBlocShape& carte = Carte(g);
  for (int poignee = 0; poignee < 4; ++poignee) EXPECT_TRUE(carte.CalculerPoignee(poignee, false)) << poignee;
  EXPECT_EQ(carte.DureeRedimension(+1, true), 3);
  EXPECT_EQ(carte.DureeRedimension(-1, true), 6);
  EXPECT_EQ(carte.DureeRedimension(-1, false), 1);
  carte.FinApres = carte.FinAvant = 1;
  const int h = g.RowHeight();
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, 3 * h));
  EXPECT_EQ(carte.Duree, 3);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas + QPoint(0, 3 * h));
  EXPECT_EQ(g.Durees, 1);

  TBloc* flottant = g.BlocFlottant();
  const auto poser = [&](std::uint32_t c, std::uint32_t place, std::uint32_t duree) {
    flottant->Vider();
    flottant->AjouterCours(c);
    flottant->SetPlace(place);
    flottant->SetDuree(duree);
  };
  poser(CoursDe(40, 1), 40, 1);
  EXPECT_FALSE(carte.CalculerPoignee(0, false));  // the day's first step
  EXPECT_TRUE(carte.CalculerPoignee(2, false));
  EXPECT_FALSE(carte.CalculerPoignee(1, false));  // one step: it cannot shrink
  EXPECT_FALSE(carte.CalculerPoignee(3, false));

  TConseilsSessionEssai conseils;
  grilles.Conseils = &conseils;
  TypeCours m = Modele(8, 2);
  m.StatutCours = SC_ConseilDeClasse;
  const std::uint32_t conseil = CreerCours(m);
  ASSERT_NE(conseil, 0u);
  struct {
    std::uint32_t G, Place, Duree;
    bool Debut, Fin;
  } const cas[] = {
      {4, 8, 2, false, true},   // at the start of a block
      {4, 9, 2, true, true},    //
      {4, 10, 2, true, false},  // ends at the block's end
      {4, 0, 1, false, true},   // place 0
      {0, 9, 1, false, false},  // no session
  };
  for (const auto& c : cas) {
    conseils.G = c.G;
    poser(conseil, c.Place, c.Duree);
    EXPECT_EQ(carte.CalculerPoignee(0, false), c.Debut) << c.G << " " << c.Place;
    EXPECT_EQ(carte.CalculerPoignee(2, false), c.Fin) << c.G << " " << c.Place;
  }
}

// A card of the absence grid takes a press only in its buttons; the grid's card menu opens on a
// card holding a course of the course sheet, the card's own otherwise.
TEST_F(BlocShapeSourisTest, LaSourisEtLeMenuDUneCarteDeCours) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  ASSERT_GE(g.Journee(3)->NombreBlocs(), 1);
  TBlocShape& carte = *g.Journee(3)->Bloc(1)->Forme();
  const QPoint corps((carte.RectangleCours.Left + carte.RectangleCours.Right) / 2,
                     (carte.RectangleCours.Top + carte.RectangleCours.Bottom) / 2);
  ASSERT_TRUE(carte.RectangleCours.Contient(corps.x(), corps.y()));
  carte.SetGenre(GenreBlocAbsences);
  EXPECT_FALSE(carte.PrendLaSouris(corps));
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, corps);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, corps);
  EXPECT_TRUE(g.Selectionnes.empty());
  carte.SetGenre(GenreBlocCours);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, corps);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, corps);
  EXPECT_EQ(g.Selectionnes, (std::vector<std::uint32_t>{cours}));

  QMenu menu;
  menu.addAction("Action");
  g.MenuCartes = &menu;
  const auto clicDroit = [&] {
    QContextMenuEvent e(QContextMenuEvent::Mouse, corps, carte.mapToGlobal(corps));
    QApplication::sendEvent(&carte, &e);
  };
  clicDroit();
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  grilles.FicheCours.Vider();
  EXPECT_EQ(carte.MenuContextuel(), souris::TMenuCarte::Propre);
  clicDroit();
  EXPECT_FALSE(menu.isVisible());
}

// While the permutation table exists the ghost is gold, unless the grid runs a permutation
// search.
TEST_F(BlocShapeSourisTest, LeFantomeEstDoreQuandLaTableDesPermutationsExiste) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TBlocShape& carte = Carte(g);
  (void)CreerTablePermutables(contexte, 0);
  const QPoint prise(carte.width() / 2, carte.height() / 2);
  const auto cadre = [&](const char* nom) {
    QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, prise);
    QTest::mouseMove(&carte, prise + QPoint(0, g.RowHeight()));
    const QImage image = KitTest::Rendu(g, nom);
    const int d = carte.LargeurCadre / 2 + 1;
    const QColor c =
        PixelSurface(g, image, carte.Fantome.Left + d, (carte.Fantome.Top + carte.Fantome.Bottom) / 2);
    QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, prise + QPoint(0, g.RowHeight()));
    return c;
  };
  EXPECT_EQ(cadre("DeplacementCarteFantomePermutation"), QColor(253, 209, 3));
  g.EnCours = true;
  EXPECT_EQ(cadre("DeplacementCarteFantomePendantRecherche"), VersQColor(CouleurCadreFantome()));
  g.EnCours = false;
  LibererTablePermutables(contexte, 0);
  EXPECT_EQ(cadre("DeplacementCarteFantomeSansTable"), VersQColor(CouleurCadreFantome()));
}

// The rooms planning display.
struct TShellPlanningSalles : TShellEssai {
  std::string AffichageCourant() override { return "PLANNING"; }
};

TEST_F(BlocShapeSourisTest, SurLePlanningDesSallesLaCarteChangeDeSalleSansChangerDHeure) {
  TShellPlanningSalles salles;
  salles.Groupe = "ZOK";
  salles.Onglet = "SALLE";
  grilles.Shell = &salles;
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  // The rooms planning shows one day for several rooms: strip 1 is another room on day 3.
  g.SetRessourceJournee(1, autreProfesseur);
  g.SetPremierePlaceJournee(1, 30);
  TBlocShape& carte = Carte(g);
  carte.PreparerRemplacement();
  ASSERT_NE(carte.Remplacement, nullptr);
  EXPECT_EQ(carte.Remplacement->SallePresente, professeur);
  const QPoint prise(carte.width() / 2, carte.height() / 2);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, prise);
  QTest::mouseMove(&carte, prise + QPoint(-2 * g.ColWidth(), 2 * g.RowHeight()));
  EXPECT_EQ(carte.Cellule, (TCoordonneeGrille{1, 4}));
  EXPECT_EQ(carte.Place, 34);
  EXPECT_EQ(carte.Remplacement->SalleCible, autreProfesseur);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, prise + QPoint(-2 * g.ColWidth(), 2 * g.RowHeight()));
  EXPECT_EQ(g.BlocFlottant()->Journee, g.Journee(1));
  // A room change is previewed: no resize cursor.
  carte.FinApres = carte.FinAvant = 1;
  Survoler(carte, QPoint(carte.width() / 2, carte.height() - 2));
  EXPECT_EQ(carte.Curseur, 0);
  // Another display: no preview.
  salles.Onglet = "PROFESSEUR";
  carte.PreparerRemplacement();
  EXPECT_EQ(carte.Remplacement, nullptr);
}

TEST_F(BlocShapeSourisTest, EnModeOccupationLaCarteNeSeDeplacePas) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  g.SetModeOccupation(true);
  TBlocShape& carte = Carte(g);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(carte.EnDeplacement(), 0);
  EXPECT_EQ(carte.Drag(), nullptr);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(g.Depots, 0);
}

}  // namespace
}  // namespace brevanor::test

// The interactive grid over a school: the preview of a length change runs on the tentative
// course and leaves the base as it was.
#include <cstring>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/OutilsContenu.h"

namespace brevanor::test {
namespace {

class TGrilleInteractiveDragEssai : public TGrilleZoom {
 public:
  using TGrilleZoom::TGrilleZoom;
  int Durees = 0, Evaluations = 0;
  void ChangerDureeCours() override { ++Durees; }
  void EvaluerPlaces(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override {
    ++Evaluations;
    TGrilleZoom::EvaluerPlaces(cours, semaines);
  }
};

class ApercuDragTest : public BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Kit = std::make_unique<TContexteKit>();
    grilles.Base = Base;
    professeur = Ecole.Professeurs[0];
    cours = CreerCoursContenu(Ecole.Matieres[0], {professeur}, {}, 2);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, cours, 2, 2, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 3)));
    grille.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleInteractiveDragEssai>());
    grille->FicheCours = &grilles.FicheCours;
    grille->SetGenreJournees(1);
    grille->SetRessourceJournees(professeur);
    grille->SetQuinzaineJournees(2);
    grille->SetSemainesAffichees(TypeDomaineHebdomadaire::AnneeEntiere());
    grille->resize(700, 520);
    grille->ActualiserJournees();
    QImage image(grille->size(), QImage::Format_ARGB32);
    grille->render(&image);
  }
  void TearDown() override {
    grille.reset();
    Kit.reset();
    LibererMoteurBase(Contexte, 0);
    BaseContenuEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  TContexteGrilles grilles;
  std::uint32_t professeur = 0, cours = 0;
  std::unique_ptr<TGrilleInteractiveDragEssai> grille;
};

TEST_F(ApercuDragTest, UnChangementDeDureeSansDepotLaisseLaBaseIntacte) {
  grilles.FicheCours.Cours.Inserer(cours);
  grilles.FicheCours.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  TBloc* flottant = grille->BlocFlottant();
  ASSERT_NE(flottant, nullptr);
  flottant->Journee = grille->Journee(0);
  flottant->AjouterCours(cours);
  flottant->SetVisible(true);
  TBlocShape& carte = *flottant->Forme();
  ASSERT_EQ(carte.Duree, 2);
  // Two steps at step 2 of a day: every edge may move.
  for (int poignee = 0; poignee < 4; ++poignee) EXPECT_TRUE(carte.CalculerPoignee(poignee, false)) << poignee;
  carte.FinApres = carte.FinAvant = 1;
  TypeCours avant;
  ASSERT_TRUE(TCours::Lire(Base, cours, avant));
  const bool modifiee = Base->GetModifiee();
  const int h = grille->RowHeight();
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  QMouseEvent survol(QEvent::MouseMove, QPointF(bas), carte.mapToGlobal(QPointF(bas)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(&carte, &survol);
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, h));
  EXPECT_EQ(carte.Duree, 3);
  // The preview evaluated the tentative course, then rolled it back.
  EXPECT_GE(grille->Evaluations, 1);
  TypeCours pendant;
  ASSERT_TRUE(TCours::Lire(Base, cours, pendant));
  EXPECT_EQ(pendant.Duree, avant.Duree);
  QTest::mouseMove(&carte, bas);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(grille->Durees, 0);
  TypeCours apres;
  ASSERT_TRUE(TCours::Lire(Base, cours, apres));
  EXPECT_EQ(std::memcmp(&avant, &apres, sizeof avant), 0);
  EXPECT_EQ(Base->GetModifiee(), modifiee);
}

}  // namespace
}  // namespace brevanor::test
