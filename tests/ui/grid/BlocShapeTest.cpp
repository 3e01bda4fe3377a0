// The card control on a real week grid: its frames and their colours, the permutation marks,
// the lock and course pictures, the halves of a card of two fortnights, the council planning's
// columns, the card with no room for text, and the card buttons with their scrolling, their
// clicks and the absence grid's replacement course. Pixels are read at points computed from
// the card's rules.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "model/reference/Matieres.h"
#include "model/reference/TypesDispo.h"
#include "model/orders/Genres.h"
#include "model/reference/ProceduresMatiere.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilleZok.h"
#include "ui/grid/OutilsGrille.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/Commun.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The kit fixture's picture writer.
struct RenduCarte : KitTest {
  using KitTest::Rendu;
};

QRgb Rgb(TColor c) { return VersQColor(c).rgb() & 0xFFFFFF; }
QRgb Pixel(const QImage& i, int x, int y) { return i.pixel(x, y) & 0xFFFFFF; }
constexpr TColor Gris225 = 0xE1E1E1;

// The council planning: the grid is the planning, every course of rank 2 among 3, each
// course with a colour of its own.
struct TConseilsEssai : IConseilsGrilles {
  bool EstPlanningConseils(const TBVCustomGrille*) override { return Planning; }
  int RangCoursPlanning(const TBloc*, std::uint32_t cours) override { return Rangs.count(cours) ? Rangs[cours] : 0; }
  std::uint32_t CouleurConseilCours(std::uint32_t cours) override { return Couleurs.count(cours) ? Couleurs[cours] : 0; }
  bool Planning = false;
  std::map<std::uint32_t, int> Rangs;
  std::map<std::uint32_t, std::uint32_t> Couleurs;
};

// The absence grid is the current display; every course is covered by nobody.
struct TShellAbsencesEssai : TShellEssai {
  TFenetreAffichage FenetreAffichageCourante() override { return TFenetreAffichage::GrilleAbsences; }
};

class CarteTest : public BaseGrilleEssai {
 protected:
  void TearDown() override {
    LibererTablePermutables(contexte, 0);
    BaseGrilleEssai::TearDown();
  }
  TypeCours ModeleDe(std::uint32_t place, std::uint32_t duree) { return Modele(place, duree); }
  // A course of the teacher made from a model.
  std::uint32_t CoursModele(TypeCours c) {
    const std::uint32_t cours = CreerCours(c);
    EXPECT_NE(cours, 0u);
    AjouterRelation(cours, 0, professeur);
    return cours;
  }
  // The painting of a card's control on a picture filled with magenta.
  static QImage Peinture(TBlocShape& forme) {
    QImage image(forme.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    forme.Peindre(p);
    return image;
  }
  // The card of the grid's strips that holds the course (a missing one ends the test).
  static TBloc& CarteDe(TGrilleZoomEssai& g, std::uint32_t cours) {
    for (int j = 0; j < g.NombreJournees(); ++j)
      for (std::int32_t i = 1; i <= g.Journee(j)->NombreBlocs(); ++i)
        if (g.Journee(j)->Bloc(i)->ContientCours(cours)) return *g.Journee(j)->Bloc(i);
    throw std::runtime_error("no card holds course " + std::to_string(cours));
  }
  // A grid laid out as when first shown (its cells sized, its strips filled).
  TGrilleZoomEssai& Grille(int largeur = 520, int hauteur = 360) {
    TGrilleZoomEssai& g = NouvelleGrille(largeur, hauteur);
    QImage image(g.size(), QImage::Format_ARGB32);
    g.render(&image);
    return g;
  }
  void Selectionner(std::uint32_t cours) {
    grilles.FicheCours.Cours.Inserer(cours);
    grilles.FicheCours.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  }
};

// The frame of a marked course: the raised border f thick, then the frame of LargeurCadre in
// its colour; inside the margin, the background.
TEST_F(CarteTest, UnCoursSelectionneFiltreGardeSonCadreEpaisSurFondGris) {
  const std::uint32_t cours = CoursDe(2, 2), autre = CoursDe(12, 2);
  TGrilleZoomEssai& g = Grille();
  // The grid's filter keeps only another subject: both courses are filtered out.
  auto* zok = dynamic_cast<TZokContexteGrille*>(g.Contexte());
  ASSERT_NE(zok, nullptr);
  zok->Filtrage = std::make_unique<TFiltrageCours>();
  zok->Filtrage->Ajouter(matiere + 1000);
  Selectionner(cours);
  TBlocShape& forme = *CarteDe(g, cours).Forme();
  const int lc = forme.LargeurCadre;
  ASSERT_GE(lc, 2);
  const QImage image = Peinture(forme);
  const int f = lc / 2 + 1, marge = f + lc + f;
  const int y = image.height() / 2;
  EXPECT_EQ(Pixel(image, f + lc / 2, y), Rgb(CouleurCadreSelection()));
  EXPECT_EQ(Pixel(image, image.width() - 1 - f - lc / 2, y), Rgb(CouleurCadreSelection()));
  EXPECT_EQ(Pixel(image, marge + 2, y), Rgb(Gris225));
  // The course that is not selected is greyed: its background only, no border.
  const QImage grise = Peinture(*CarteDe(g, autre).Forme());
  EXPECT_EQ(Pixel(grise, 0, grise.height() / 2), Rgb(Gris225));
  EXPECT_EQ(Pixel(grise, grise.width() / 2, grise.height() / 2), Rgb(Gris225));
  // Without the filter the selected course is on its subject's colour.
  zok->Filtrage.reset();
  EXPECT_EQ(Pixel(Peinture(forme), marge + 2, y), Rgb(TMatiere::GetCouleur(base, matiere)));
}

TEST_F(CarteTest, LesCausesDUnCoursPermutableSontMarqueesDansSaBande) {
  const std::uint32_t gauche = CoursDe(2, 4), droite = CoursDe(12, 4), carres = CoursDe(22, 4);
  TGrilleZoomEssai& g = Grille();
  TTablePermutables& table = CreerTablePermutables(contexte, 0);
  TCandidatPermutation c;
  c.Cours = gauche;
  c.CausesDeSource = TypeDiagnostics::De({5, 54});
  table.Ajouter(c);
  c = {};
  c.Cours = droite;
  c.CausesVersSource = TypeDiagnostics::De({54});
  table.Ajouter(c);
  c = {};
  c.Cours = carres;
  c.CausesDeSource = TypeDiagnostics::De({1});
  c.CausesVersSource = TypeDiagnostics::De({43});
  table.Ajouter(c);

  const QImage jaune = ImageParNom("DiagFicheCoursJaune"), orange = ImageParNom("DiagFicheCoursOrange");
  const QImage demiPension = ImageParNom("DiagFicheCoursMarronDemiPension");
  ASSERT_FALSE(jaune.isNull());
  TBlocShape& fg = *CarteDe(g, gauche).Forme();
  const int lc = fg.LargeurCadre;
  // The course's rectangle inside the raised border (f) and the frame (lc); the band at its
  // bottom (the picture's height less lc, the rectangle being tall enough).
  const int f = lc / 2;
  const QImage ig = Peinture(fg);
  RenduCarte::Rendu(g, "carte-permutable");
  const int gaucheBande = f + lc, basRect = ig.height() - f - lc;
  const int hauteurBande = basRect < 2 * demiPension.height() ? 2 * lc : demiPension.height() - lc;
  const int hautBande = basRect - hauteurBande;
  // Causes 5 then 54 from the left: the yellow then the orange picture, 2 pixels apart.
  const int xJaune = gaucheBande + 2, xOrange = xJaune + jaune.width() + 2;
  EXPECT_EQ(Pixel(ig, xJaune + jaune.width() / 2, hautBande + jaune.height() / 2),
            jaune.pixel(jaune.width() / 2, jaune.height() / 2) & 0xFFFFFF);
  EXPECT_EQ(Pixel(ig, xOrange + orange.width() / 2, hautBande + orange.height() / 2),
            orange.pixel(orange.width() / 2, orange.height() / 2) & 0xFFFFFF);
  // The band is in the frame colour of a permutable course with causes.
  EXPECT_EQ(Pixel(ig, ig.width() - f - lc - 2, hautBande + 1), Rgb(0xFFFF80));

  // Cause 54 of the second set at the right end of the band.
  const QImage id = Peinture(*CarteDe(g, droite).Forme());
  const int droiteBande = id.width() - f - lc;
  EXPECT_EQ(Pixel(id, droiteBande - 2 - orange.width() / 2 - 1, hautBande + orange.height() / 2),
            orange.pixel(orange.width() - orange.width() / 2 - 1, orange.height() / 2) & 0xFFFFFF);
  EXPECT_EQ(Pixel(id, gaucheBande + 2, hautBande + 1), Rgb(0xFFFF80));

  // Squares: green from the left, red from the right, each the band's height less 2 a side.
  const QImage ic = Peinture(*CarteDe(g, carres).Forme());
  const int cote = hauteurBande - 4;
  EXPECT_EQ(Pixel(ic, gaucheBande + 2 + cote / 2, hautBande + 2 + cote / 2), Rgb(CouleurTypeDispoVert(contexte)));
  EXPECT_EQ(Pixel(ic, droiteBande - 2 - cote / 2 - 1, hautBande + 2 + cote / 2), Rgb(CouleurTypeDispoRouge(contexte)));
  EXPECT_EQ(Pixel(ic, gaucheBande + cote + 3, hautBande + 2 + cote / 2), Rgb(0xFFFF80));
}

TEST_F(CarteTest, UnPereMontreSonVerrouSansCadreEtUnFilsSaMarque) {
  TypeCours modele = ModeleDe(2, 2);
  modele.Parente = PC_CoursPere;
  modele.Etat = EC_Impose;
  const std::uint32_t pere = CoursModele(modele);
  TypeCours modeleFils = ModeleDe(0, 2);
  modeleFils.Parente = PC_CoursFils;
  modeleFils.CoursPere = pere;
  const std::uint32_t fils = CoursModele(modeleFils);
  TGrilleZoomEssai& g = Grille();
  Selectionner(pere);  // the father marked: a frame would show
  // A father never enters the strips: a card holding it alone.
  TBloc carte(&g, g.Journee(1));
  carte.AjouterCours(pere);
  TBlocShape& forme = *carte.Forme();
  forme.resize(80, 60);
  QImage image = Peinture(forme);
  const QImage verrou = ImageParNom("VerrouRougePetit");
  const int lc = forme.LargeurCadre, f = lc / 2 + 1, marge = f + lc + f;
  const int xv = image.width() - marge - 2 - verrou.width(), yv = marge + 2;
  EXPECT_EQ(Pixel(image, xv + 4, yv + 8), verrou.pixel(4, 8) & 0xFFFFFF);
  const QRgb fond = Rgb(TMatiere::GetCouleur(base, matiere));
  EXPECT_EQ(Pixel(image, f + lc / 2, image.height() / 2), fond);  // no frame
  // The child, on the grid's strips, shows its mark at the top left (the father's
  // precision being complete); the grid's card is its own.
  TBloc& cf = CarteDe(g, fils);
  const QImage marque = ImageParNom("CoursPersoFils");
  ASSERT_FALSE(marque.isNull());
  image = Peinture(*cf.Forme());
  const int mf = cf.Forme()->LargeurCadre / 2 + 1 + cf.Forme()->LargeurCadre + cf.Forme()->LargeurCadre / 2 + 1;
  EXPECT_EQ(Pixel(image, mf + 2 + 8, mf + 2 + 8), marque.pixel(8, 8) & 0xFFFFFF);
}

TEST_F(CarteTest, SurLaGrilleComplexeUnFilsMontreLAncreQuandSonPereGardeSesFils) {
  TypeCours modele = ModeleDe(2, 2);
  modele.Parente = PC_CoursPere;
  modele.CoursFilsVolatiles = 0;
  const std::uint32_t pere = CoursModele(modele);
  const std::uint32_t fils = CreerFils(pere, 0);
  struct TGrilleComplexeEssai : TCustomGrilleComplexe {
    using TCustomGrilleComplexe::TCustomGrilleComplexe;
    bool OperationComplexe() override { return false; }
    void DessinerCellule(QWidget*, QPainter&, int, int, const TRect&) override {}
  };
  std::unique_ptr<TGrilleComplexeEssai> g(TCustomGrilleZoom::CreerGrilleZoom<TGrilleComplexeEssai>());
  g->resize(520, 360);
  ASSERT_EQ(g->GenreContexte(), ContexteGrilleComplexe);
  g->AncrePourGrille = QImage(6, 6, QImage::Format_ARGB32);
  g->AncrePourGrille.fill(QColor(10, 200, 30));
  TBloc carte(g.get(), g->Journee(0));
  carte.AjouterCours(fils);
  TBlocShape& forme = *carte.Forme();
  forme.resize(80, 60);
  const QImage image = Peinture(forme);
  const int lc = forme.LargeurCadre, marge = lc / 2;
  EXPECT_EQ(Pixel(image, image.width() - marge - 2 - 3, marge + 2 + 3), qRgb(10, 200, 30) & 0xFFFFFF);
  // No child mark at the top left on the complex grid.
  EXPECT_NE(Pixel(image, marge + 2 + 8, marge + 2 + 8), ImageParNom("CoursPersoFils").pixel(8, 8) & 0xFFFFFF);
}

TEST_F(CarteTest, DeuxCoursDeQuinzainesDifferentesPrennentChacunSaMoitie) {
  const std::uint32_t a = CoursDe(2, 2, PS_SemaineA), b = CoursDe(2, 2, PS_SemaineB);
  TGrilleZoomEssai& g = Grille();
  g.SetQuinzaineJournees(2);
  ASSERT_EQ(g.QuinzaineGrille(), 2);
  TBloc carte(&g, g.Journee(0));
  carte.AjouterCours(a);
  carte.AjouterCours(b);
  TBlocShape& forme = *carte.Forme();
  forme.QuinzaineInitiale = 2;
  forme.resize(g.ColWidth() - 2, 2 * g.RowHeight());
  forme.Boutons()->Selection.Inserer(2);  // both courses drawn
  Selectionner(a);                        // only the first fortnight's course is framed
  const QImage image = Peinture(forme);
  const int lc = forme.LargeurCadre, f = lc / 2 + 1;
  // The buttons area takes the left side: the courses share what remains of the width.
  const int zone = forme.Boutons()->Zone.Right;
  const int milieu = zone - 1 + (image.width() - (zone - 1)) / 2;
  const int y = image.height() / 2;
  EXPECT_EQ(Pixel(image, zone - 1 + f + lc / 2, y), Rgb(CouleurCadreSelection()));
  EXPECT_EQ(Pixel(image, milieu - f - lc / 2 - 1, y), Rgb(CouleurCadreSelection()));
  EXPECT_NE(Pixel(image, milieu + f + lc / 2, y), Rgb(CouleurCadreSelection()));
  EXPECT_EQ(Pixel(image, milieu + 8, y), Rgb(TMatiere::GetCouleur(base, matiere)));
}

TEST_F(CarteTest, UneCarteDuPlanningDesConseilsMetLeRangDeuxAuTiersDuMilieu) {
  TConseilsEssai conseils;
  conseils.Planning = true;
  grilles.Conseils = &conseils;
  const std::uint32_t c1 = CoursDe(2, 1), c2 = CoursDe(2, 1), c3 = CoursDe(2, 1);
  conseils.Rangs = {{c1, 1}, {c2, 2}, {c3, 3}};
  conseils.Couleurs = {{c1, 0x0000C0}, {c2, 0x00C000}, {c3, 0xC00000}};
  TGrilleZoomEssai& g = Grille();
  ASSERT_EQ(g.GenreContexte(), ContextePlanningConseils);
  TBloc carte(&g, g.Journee(0), 0, 1);
  for (std::uint32_t c : {c1, c2, c3}) carte.AjouterCours(c);
  carte.CoursSimultanes = 3;
  TBlocShape& forme = *carte.Forme();
  forme.resize(92, 40);
  const QImage image = Peinture(forme);
  // Family 1 on the planning: the buttons area first, then three columns in what remains.
  TRect reste{0, 0, 92, 40};
  reste.Left = forme.Boutons()->Zone.Right - 1;
  const int w = reste.Largeur(), q = w / 3, r = w % 3;
  const int gauche2 = reste.Left + q + std::min(r, 2) - 1, droite2 = gauche2 + q + (r > 2 ? 1 : 0);
  const int y = std::max(2, (g.RowHeight() - 2) / 2);
  EXPECT_EQ(Pixel(image, gauche2 + 2, y), Rgb(0x00C000));
  EXPECT_EQ(Pixel(image, droite2 - 3, y), Rgb(0x00C000));
  EXPECT_EQ(Pixel(image, gauche2 - 3, y), Rgb(0x0000C0));
  EXPECT_EQ(Pixel(image, droite2 + 2, y), Rgb(0xC00000));
  // The course under a point takes the same columns.
  EXPECT_EQ(forme.CoursSousPoint(QPoint(gauche2 + 3, y)), c2);
  EXPECT_EQ(forme.CoursSousPoint(QPoint(droite2 + 3, y)), c3);
  EXPECT_EQ(forme.CoursSousPoint(QPoint(gauche2 + 3, g.RowHeight() + 1)), 0u);
}

TEST_F(CarteTest, SansPlacePourLeTexteSeuleLaZoneDesBoutonsEstPeinte) {
  const std::uint32_t a = CoursDe(0, 8), b = CoursDe(0, 8);
  // Two steps an hour and rows of 2 or 3 pixels: (5 - 2 x 2) div 3 or (5 - 2 x 3) div 3 is 0,
  // no text height.
  TGrilleZoomEssai& g = Grille();
  g.SetVisibleRow(120);
  ASSERT_EQ(cartes::HauteurPoliceTexte(2, g.RowHeight()), 0) << g.RowHeight();
  TBloc carte(&g, g.Journee(0));
  carte.AjouterCours(a);
  carte.AjouterCours(b);
  TBlocShape& forme = *carte.Forme();
  forme.resize(60, 30);
  const QImage image = Peinture(forme);
  // Black under the button-face hatching, and the buttons: no course background, no border.
  const int zone = forme.Boutons()->Zone.Right;
  ASSERT_GT(zone, 0);
  int hachures = 0;
  for (int x = zone + 1; x < image.width() - 1; ++x)
    for (int y = 1; y < image.height() - 1; ++y) {
      const QRgb p = Pixel(image, x, y);
      ASSERT_TRUE(p == 0 || p == Rgb(clBtnFace)) << x << "," << y;
      hachures += p == Rgb(clBtnFace);
    }
  EXPECT_GT(hachures, 0);
  // With rows of 40 the selected course is drawn over its background.
  TGrilleZoomEssai& haute = Grille();
  TBloc autre(&haute, haute.Journee(0));
  autre.AjouterCours(a);
  autre.AjouterCours(b);
  autre.Forme()->resize(60, 30);
  EXPECT_EQ(Pixel(Peinture(*autre.Forme()), 40, 15), Rgb(TMatiere::GetCouleur(base, matiere)));
}

// --- Buttons ------------------------------------------------------------------------------

class BoutonsTest : public CarteTest {
 protected:
  // A card of n courses at one place, b-pixel buttons, room for 4.
  std::unique_ptr<TBloc> CarteDeCours(TGrilleZoomEssai& g, int n, std::vector<std::uint32_t>& cours) {
    for (int i = 0; i < n; ++i) cours.push_back(CoursDe(2, 1));
    auto carte = std::make_unique<TBloc>(&g, g.Journee(0));
    for (std::uint32_t c : cours) carte->AjouterCours(c);
    return carte;
  }
};

TEST_F(BoutonsTest, LesMarquesSuiventLaFicheCours) {
  TypeCours modele = ModeleDe(2, 1);
  modele.Parente = PC_CoursPere;
  const std::uint32_t pere = CoursModele(modele);
  const auto fils = [&] {
    TypeCours f = ModeleDe(0, 1);
    f.Parente = PC_CoursFils;
    f.CoursPere = pere;
    return CoursModele(f);
  };
  const std::uint32_t f1 = fils(), f2 = fils(), autre = CoursDe(2, 1);
  TGrilleZoomEssai& g = Grille();
  TBloc carte(&g, g.Journee(0));
  for (std::uint32_t c : {f1, f2, autre}) carte.AjouterCours(c);
  TBlocShape& forme = *carte.Forme();
  TBlocBoutons& boutons = *forme.Boutons();
  const auto valeurs = [](const TTableauIndices& t) {
    std::vector<std::uint32_t> v;
    t.VersTableauCardinal(v);
    return v;
  };
  // A father in the sheet marks each of its children.
  TTableauIndices fiche;
  fiche.Inserer(pere);
  forme.MarquerSelectionFiche(fiche);
  EXPECT_EQ(valeurs(boutons.Marques), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(valeurs(boutons.Selection), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_TRUE(boutons.MemeCoursSelectionne());  // two children of one father
  // From the grid's sheet record: the other course alone.
  Selectionner(autre);
  EXPECT_TRUE(forme.ContientCoursSelectionne());
  forme.ActualiserMarques();
  EXPECT_EQ(valeurs(boutons.Marques), (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(valeurs(boutons.Selection), (std::vector<std::uint32_t>{3}));
  boutons.Selection.Inserer(1);
  EXPECT_FALSE(boutons.MemeCoursSelectionne());
  // Nothing selected any more: the single selected position is kept.
  grilles.FicheCours.Vider();
  forme.SelectionnerCoursBloc(f2);
  forme.ActualiserMarques();
  EXPECT_TRUE(valeurs(boutons.Marques).empty());
  EXPECT_EQ(valeurs(boutons.Selection), (std::vector<std::uint32_t>{2}));
  // A sheet on other weeks marks nothing.
  grilles.FicheCours.Cours.Inserer(autre);
  EXPECT_FALSE(forme.EstCoursSelectionne(autre));
}

TEST_F(BoutonsTest, SeptCoursPourQuatreBoutonsDefilentJusquAuDernier) {
  TGrilleZoomEssai& g = Grille();
  std::vector<std::uint32_t> cours;
  auto carte = CarteDeCours(g, 7, cours);
  TBlocShape& forme = *carte->Forme();
  const int b = cartes::TailleBouton({true, g.ColWidth(), g.RowHeight()}, 1);
  ASSERT_GE(b, 6);
  forme.resize(g.ColWidth(), 4 * b + 2);  // shrunk by 1: bottom 4b + 1, room for 4
  QImage image = Peinture(forme);
  TBlocBoutons& boutons = *forme.Boutons();
  ASSERT_EQ(boutons.NombreVisibles, 4);
  ASSERT_EQ(boutons.AvecFleches, 1);
  EXPECT_EQ(boutons.PositionDuBouton(2), 1);
  EXPECT_EQ(boutons.PositionDuBouton(3), 2);
  // The arrows on the button face, a black triangle in their middle; position 1 selected:
  // white, position 2 on the button face.
  const auto centre = [&](int i) {
    const cartes::TRectCarte r = boutons.RectangleBouton(i);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  const auto coin = [&](int i) {
    const cartes::TRectCarte r = boutons.RectangleBouton(i);
    return QPoint(r.Left + 1, r.Top + 1);
  };
  EXPECT_EQ(Pixel(image, centre(1).x(), centre(1).y()), 0u);
  EXPECT_EQ(Pixel(image, centre(4).x(), centre(4).y()), 0u);
  EXPECT_EQ(Pixel(image, coin(1).x() + 1, coin(1).y() + 1), Rgb(clBtnFace));
  EXPECT_EQ(Pixel(image, coin(2).x() + 1, coin(2).y() + 1), Rgb(0xFFFFFF));
  EXPECT_EQ(Pixel(image, coin(3).x() + 1, coin(3).y() + 1), Rgb(clBtnFace));
  // The down arrow: courses 2 and 3, then up to 6 and 7, where it stops.
  const TEtatSouris gaucheSeul{Qt::LeftButton, Qt::NoModifier, false};
  boutons.Clic(gaucheSeul, centre(4).x(), centre(4).y());
  EXPECT_EQ(boutons.Premier, 2);
  EXPECT_EQ(boutons.PositionDuBouton(2), 2);
  EXPECT_EQ(boutons.PositionDuBouton(3), 3);
  for (int k = 0; k < 10; ++k) boutons.Clic(gaucheSeul, centre(4).x(), centre(4).y());
  EXPECT_EQ(boutons.PositionDuBouton(3), 7);
  // The up arrow back.
  boutons.Clic(gaucheSeul, centre(1).x(), centre(1).y());
  EXPECT_EQ(boutons.Premier, 5);
  image = Peinture(forme);
  RenduCarte::Rendu(forme, "carte-boutons");
}

TEST_F(BoutonsTest, CtrlClicSurLeSeulBoutonMarqueLaisseLaPositionUn) {
  TGrilleZoomEssai& g = Grille();
  std::vector<std::uint32_t> cours;
  auto carte = CarteDeCours(g, 3, cours);
  TBlocShape& forme = *carte->Forme();
  forme.resize(g.ColWidth(), 60);
  (void)Peinture(forme);
  TBlocBoutons& boutons = *forme.Boutons();
  ASSERT_EQ(boutons.AvecFleches, 0);
  const auto centre = [&](int i) {
    const cartes::TRectCarte r = boutons.RectangleBouton(i);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  boutons.Clic({Qt::LeftButton, Qt::NoModifier, false}, centre(2).x(), centre(2).y());
  EXPECT_TRUE(boutons.Marques.Contient(2));
  EXPECT_EQ(g.Selectionnes, (std::vector<std::uint32_t>{cours[1]}));
  boutons.Clic({Qt::LeftButton, Qt::ControlModifier, false}, centre(2).x(), centre(2).y());
  EXPECT_EQ(boutons.Marques.GetNombreElements(), 0);
  ASSERT_EQ(boutons.NombreSelectionnes(), 1);
  EXPECT_EQ(boutons.PositionSelectionnee(1), 1);
  // A right press, or one off the buttons, changes nothing.
  boutons.Clic({Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false}, centre(3).x(), centre(3).y());
  boutons.Clic({Qt::LeftButton, Qt::NoModifier, false}, 40, centre(3).y());
  EXPECT_EQ(boutons.Marques.GetNombreElements(), 0);
}

TEST_F(BoutonsTest, SurLaGrilleDesAbsencesUnRemplacementABoutonBlancEtNumeroBleu) {
  TShellAbsencesEssai absences;
  grilles.Shell = &absences;
  TGrilleZoomEssai& g = Grille();
  ASSERT_EQ(g.GenreContexte(), ContexteGrilleAbsences);
  const std::uint32_t normal = CoursDe(2, 1);
  TypeCours modele = ModeleDe(2, 1);
  modele.StatutCours = 2;
  const std::uint32_t remplacement = CoursModele(modele);
  TBloc carte(&g, g.Journee(0), GenreBlocAbsences);
  carte.AjouterCours(normal);
  carte.AjouterCours(remplacement);
  TBlocShape& forme = *carte.Forme();
  ASSERT_EQ(forme.Genre(), GenreBlocAbsences);
  forme.resize(g.ColWidth(), 60);
  const QImage image = Peinture(forme);
  TBlocBoutons& boutons = *forme.Boutons();
  ASSERT_LT(normal, remplacement);  // position 2, not selected
  const cartes::TRectCarte r = boutons.RectangleBouton(2);
  EXPECT_EQ(Pixel(image, r.Left + 2, r.Top + 2), 0xFFFFFFu);
  int bleus = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) bleus += Pixel(image, x, y) == 0x0000FFu;
  EXPECT_GT(bleus, 0);
}

}  // namespace

namespace {

// A teacher's week: a course selected in the course sheet, a permutable course with causes
// on both sides, a card of two courses with its buttons, a child course under a locked father,
// a locked course; every card painted by the grid, one screenshot.
TEST_F(CarteTest, LaSemaineDUnProfesseurMontreSesCartes) {
  const auto matiereDe = [&](const char* libelle, TColor couleur) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Libelle, LongueurLibelleMatiere, libelle);
    m.CouleurMatiere = couleur;
    return Ajouter(GenreMatiere, &m);
  };
  const std::uint32_t maths = matiereDe("Maths", 0xF0C8A0), francais = matiereDe("Francais", 0xA0E0F0);
  const auto cours = [&](std::uint32_t place, std::uint32_t duree, std::uint32_t m, std::uint8_t etat = EC_Pose) {
    TypeCours c = ModeleDe(place, duree);
    c.Matiere = m;
    c.Etat = etat;
    return CoursModele(c);
  };
  const std::uint32_t selectionne = cours(1, 3, maths), permutable = cours(11, 3, francais);
  const std::uint32_t premier = cours(21, 2, maths), second = cours(21, 2, francais);
  TypeCours modelePere = ModeleDe(31, 2);
  modelePere.Parente = PC_CoursPere;
  modelePere.Matiere = francais;
  modelePere.Etat = EC_Impose;
  const std::uint32_t pere = CoursModele(modelePere);
  TypeCours modeleFils = ModeleDe(0, 2);
  modeleFils.Parente = PC_CoursFils;
  modeleFils.CoursPere = pere;
  modeleFils.Matiere = francais;
  const std::uint32_t fils = CoursModele(modeleFils);
  const std::uint32_t verrouille = cours(42, 2, maths, EC_Impose);
  Selectionner(selectionne);
  TCandidatPermutation candidat;
  candidat.Cours = permutable;
  candidat.CausesDeSource = TypeDiagnostics::De({5, 54});
  candidat.CausesVersSource = TypeDiagnostics::De({43});
  CreerTablePermutables(contexte, 0).Ajouter(candidat);

  TGrilleZoomEssai& g = Grille(560, 620);
  for (std::uint32_t c : {selectionne, permutable, premier, fils, verrouille}) CarteDe(g, c).Forme()->MarquerSelectionFiche(grilles.FicheCours.Cours);
  EXPECT_EQ(&CarteDe(g, premier), &CarteDe(g, second));
  const QImage image = RenduCarte::Rendu(g, "grille-cartes");
  // Each point is computed in its card's control and read on the grid's picture.
  const auto point = [&](std::uint32_t c, int x, int y) {
    TBlocShape& f = *CarteDe(g, c).Forme();
    const int xx = x < 0 ? f.width() + x : x, yy = y < 0 ? f.height() + y : y;
    const QPoint p = f.mapTo(&g, QPoint(xx, yy));
    return Pixel(image, p.x(), p.y());
  };
  TBlocShape& fs = *CarteDe(g, selectionne).Forme();
  const int lc = fs.LargeurCadre, marque = lc / 2 + 1;
  EXPECT_EQ(point(selectionne, marque + lc / 2, fs.height() / 2), Rgb(CouleurCadreSelection()));
  EXPECT_EQ(point(permutable, lc / 2 + lc / 2, CarteDe(g, permutable).Forme()->height() / 3), Rgb(0xFFFF80));
  const QImage jaune = ImageParNom("DiagFicheCoursJaune");
  const int basPermutable = CarteDe(g, permutable).Forme()->height() - lc / 2 - lc;
  const int hautBande = basPermutable - (ImageParNom("DiagFicheCoursMarronDemiPension").height() - lc);
  EXPECT_EQ(point(permutable, lc / 2 + lc + 2 + jaune.width() / 2, hautBande + jaune.height() / 2),
            jaune.pixel(jaune.width() / 2, jaune.height() / 2) & 0xFFFFFF);
  // The card of two courses: its buttons, position 1 selected on white.
  TBlocBoutons& boutons = *CarteDe(g, premier).Forme()->Boutons();
  ASSERT_EQ(boutons.NombreCours, 2);
  const cartes::TRectCarte b1 = boutons.RectangleBouton(1);
  EXPECT_EQ(point(premier, b1.Left + 2, b1.Top + 2), Rgb(0xFFFFFF));
  // The locked course: its red lock at the top right, inside the 1-pixel border.
  const QImage verrou = ImageParNom("VerrouRougePetit");
  const int mv = CarteDe(g, verrouille).Forme()->LargeurCadre / 2 + 2;
  EXPECT_EQ(point(verrouille, -mv - verrou.width() + 4, mv + 8), verrou.pixel(4, 8) & 0xFFFFFF);
  // The child under its locked father: the father's lock at the top right, its own mark at
  // the top left.
  const QImage fleche = ImageParNom("CoursPersoFils");
  EXPECT_EQ(point(fils, -mv - verrou.width() + 4, mv + 8), verrou.pixel(4, 8) & 0xFFFFFF);
  EXPECT_EQ(point(fils, mv + 8, mv + 8), fleche.pixel(8, 8) & 0xFFFFFF);
}

}  // namespace

namespace {

// The absence grid: every place of the card has an absence; the cover value is the test's.
struct TAbsencesEssai : IAbsencesGrilles {
  std::uint32_t CouleurVide(const TCustomGrilleZoom*) override { return 0xFFFFFF; }
  bool CouleurAbsence(const TCustomGrilleZoom*, std::uint32_t, std::uint32_t& couleur) override {
    couleur = Couleur;
    return true;
  }
  std::int32_t ValeurAbsence(const TCustomGrilleZoom*, std::uint32_t) override { return 1; }
  std::int32_t ValeurCouverture(const TCustomGrilleZoom*, std::uint32_t, std::uint32_t) override { return Couverture; }
  std::uint32_t Couleur = 0xC0E0FF;
  std::int32_t Couverture = -2;
};

// The columns of the row holding pixels of that colour: first and last (-1 when none).
std::pair<int, int> EtendueCouleur(const QImage& image, int haut, int bas, QRgb couleur) {
  int premier = -1, dernier = -1;
  for (int x = 0; x < image.width(); ++x)
    for (int y = haut; y < bas; ++y)
      if (Pixel(image, x, y) == couleur) {
        if (premier < 0) premier = x;
        dernier = x;
      }
  return {premier, dernier};
}

TEST_F(CarteTest, SurLaGrilleDesAbsencesUnePermanenceSEcritDansChaqueRangeeCouverte) {
  TShellAbsencesEssai shellAbsences;
  TAbsencesEssai absences;
  grilles.Shell = &shellAbsences;
  grilles.Absences = &absences;
  const std::uint32_t cours = CoursDe(2, 2);
  TGrilleZoomEssai& g = Grille();
  ASSERT_EQ(g.GenreContexte(), ContexteGrilleAbsences);
  TBloc carte(&g, g.Journee(0), GenreBlocAbsences);
  carte.AjouterCours(cours);
  TBlocShape& forme = *carte.Forme();
  forme.resize(g.ColWidth() - 2, 2 * g.RowHeight());
  const QRgb texte = Rgb(CouleurTexteContrastee(absences.Couleur));
  const auto largeurs = [&] {
    const QImage image = Peinture(forme);
    std::vector<int> l;
    for (int r = 0; r < 2; ++r) {
      // Each row takes the absence's colour, the cover text in its middle.
      EXPECT_EQ(Pixel(image, 4, r * g.RowHeight() + 4), Rgb(absences.Couleur)) << r;
      const auto [a, b] = EtendueCouleur(image, r * g.RowHeight() + 3, (r + 1) * g.RowHeight() - 3, texte);
      EXPECT_GT(a, 2) << r;
      l.push_back(b - a);
    }
    return l;
  };
  const std::vector<int> permanence = largeurs();
  absences.Couverture = -3;  // "Maintenu", a shorter text
  const std::vector<int> maintenu = largeurs();
  EXPECT_EQ(permanence[0], permanence[1]);
  EXPECT_GT(permanence[0], maintenu[0]);
}

TEST_F(CarteTest, LeCadreCibleEtLeFantome) {
  const std::uint32_t cours = CoursDe(2, 2);
  TGrilleZoomEssai& g = Grille();
  TBlocShape& forme = *CarteDe(g, cours).Forme();
  const int lc = forme.LargeurCadre;
  ASSERT_GE(lc, 2);
  // The target: aqua lines along the sides short of the corners, blue hatching inside.
  forme.SetGenre(GenreBlocCadreCible);
  QImage image = Peinture(forme);
  RenduCarte::Rendu(forme, "carte-cible");
  const int d = 2 * (lc / 2) + 1;
  EXPECT_EQ(Pixel(image, image.width() / 2, d), Rgb(0xFFFF00));
  EXPECT_EQ(Pixel(image, d, image.height() / 2), Rgb(0xFFFF00));
  EXPECT_EQ(Pixel(image, image.width() - 1 - d, image.height() / 2), Rgb(0xFFFF00));
  // A blue dot at each corner, the lines stopping short of it.
  EXPECT_EQ(Pixel(image, d + lc / 2, d + lc / 2), Rgb(0xFF0000));
  EXPECT_EQ(Pixel(image, image.width() - 1 - d - lc / 2, image.height() - 1 - d - lc / 2), Rgb(0xFF0000));
  EXPECT_NE(Pixel(image, d + lc + 1, d), Rgb(0xFFFF00));
  int bleus = 0;
  for (int y = d + lc; y < image.height() - d - lc; ++y) bleus += Pixel(image, image.width() / 2, y) == Rgb(0xFF0000);
  EXPECT_GT(bleus, 2);
  // The ghost: a frame of the frame width in the ghost colour, a white line inside; the
  // alternative colour mode changes the colour; the permutation table makes it gold.
  forme.SetGenre(GenreBlocFlottant);
  const int f = lc / 2 + 1;
  image = Peinture(forme);
  EXPECT_EQ(Pixel(image, f, image.height() / 2), Rgb(0x00BF00));
  EXPECT_EQ(Pixel(image, f + lc, image.height() / 2), Rgb(0xFFFFFF));
  Kit->ModeDaltonien = true;
  EXPECT_EQ(Pixel(Peinture(forme), f, image.height() / 2), Rgb(0x00CC00));
  EXPECT_EQ(Rgb(CouleurCadreSelection()), Rgb(0x000099));
  Kit->ModeDaltonien = false;
  CreerTablePermutables(contexte, 0);
  EXPECT_EQ(Pixel(Peinture(forme), f, image.height() / 2), Rgb(0x03D1FD));
}

}  // namespace
