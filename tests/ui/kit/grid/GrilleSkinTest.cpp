// The skinned grid: scrolling by whole cells on the skinned bars, layout of its scroll area,
// skin colours and the context.
#include <QScrollBar>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"

using namespace brevanor;

namespace {

struct TDeplacementVu {
  TGrilleCoord Ancienne, Nouvelle;
};

class GrilleSkin : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Kit->SetHorlogeManuelle(true);
    Grille.reset(TCustomGrille::Creer<TBVCustomGrille>());
    Grille->SetColCount(20);
    Grille->SetRowCount(30);
    Grille->SetVisibleCol(5);
    Grille->SetVisibleRow(5);
    Grille->resize(400, 300);
    Grille->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Grille.get()));
    Grille->OnTopLeftMoved = [this](QWidget*, const TGrilleCoord& a, const TGrilleCoord& n) {
      Deplacements.push_back({a, n});
    };
  }
  void TearDown() override {
    Grille.reset();
    KitTest::TearDown();
  }
  TBVbsSkinScrollBar* Barre(bool horizontal) const { return Grille->Conteneur()->Barre(horizontal); }
  int Contenu(bool horizontal) const {
    QScrollArea* z = Grille->ZoneDefilement();
    return (horizontal ? z->horizontalScrollBar() : z->verticalScrollBar())->value();
  }
  std::unique_ptr<TBVCustomGrille> Grille;
  std::vector<TDeplacementVu> Deplacements;
};

TEST_F(GrilleSkin, LesReglagesDeCreationEtLaZoneDeDefilement) {
  EXPECT_FALSE(Grille->ForceLinesColor);
  EXPECT_EQ(Grille->GrilleBevelWidth(), 0);
  EXPECT_FALSE(Grille->Cell3D());
  EXPECT_EQ(Grille->font().pixelSize(), 11);
  EXPECT_EQ(Grille->Evaluer(3, true), 0);
  // The scroll box sits at the container's origin, the visible bars beside and under it.
  TBVGrilleScrollBox* c = Grille->Conteneur();
  ASSERT_TRUE(Grille->AscenseurVisible(true));
  ASSERT_TRUE(Grille->AscenseurVisible(false));
  const int W = c->width() - Barre(false)->width(), H = c->height() - Barre(true)->height();
  EXPECT_EQ(c->Boite()->geometry(), QRect(0, 0, W, H));
  EXPECT_EQ(Barre(false)->geometry(), QRect(W, 0, 17, H));
  EXPECT_EQ(Barre(true)->geometry(), QRect(0, H, W, 17));
  EXPECT_EQ(Grille->ZoneDefilement()->widget(), Grille->Surface());
  EXPECT_EQ(Grille->PasDefilement(true), Grille->ColWidth());
  EXPECT_EQ(Barre(true)->LargeChange, (Grille->VisibleCol() - 1) * Grille->ColWidth());
  EXPECT_EQ(Barre(false)->LargeChange, (Grille->VisibleRow() - 1) * Grille->RowHeight());
}

TEST_F(GrilleSkin, LaBarreDeplaceLesCellulesParCasesEntieres) {
  const int cw = Grille->ColWidth();
  ASSERT_GT(cw, 4);
  // Less than one column: no cell moves.
  Barre(true)->SetPosition(cw / 2);
  EXPECT_EQ(Contenu(true), 0);
  EXPECT_TRUE(Deplacements.empty());
  // Crossing a boundary: the bar and the cells go to the column's start, once notified.
  Barre(true)->SetPosition(cw + cw / 2);
  EXPECT_EQ(Barre(true)->Position(), cw);
  EXPECT_EQ(Contenu(true), cw);
  ASSERT_EQ(Deplacements.size(), 1u);
  EXPECT_EQ(Deplacements[0].Ancienne.X, 0);
  EXPECT_EQ(Deplacements[0].Nouvelle.X, 1);
  EXPECT_EQ(Grille->PremiereCaseVisible().X, 1);

  // A partial move inside the cell, then the end of the movement: the bar snaps back.
  Barre(true)->SetPosition(cw + 3);
  EXPECT_EQ(Contenu(true), cw);
  QTest::mouseRelease(Barre(true), Qt::LeftButton, {}, QPoint(40, 5));
  EXPECT_EQ(Barre(true)->Position(), cw);
  EXPECT_EQ(Contenu(true), cw);
  EXPECT_EQ(Deplacements.size(), 2u);
  EXPECT_EQ(Deplacements.back().Ancienne.X, Deplacements.back().Nouvelle.X);
}

TEST_F(GrilleSkin, LaMoletteDeplaceAussiParCasesEntieres) {
  const int rh = Grille->RowHeight();
  QScrollBar* interne = Grille->ZoneDefilement()->verticalScrollBar();
  interne->setValue(rh / 2);  // inside the first row: nothing moves
  EXPECT_EQ(interne->value(), 0);
  EXPECT_EQ(Barre(false)->Position(), rh / 2);
  EXPECT_TRUE(Deplacements.empty());
  interne->setValue(2 * rh + 1);
  EXPECT_EQ(Barre(false)->Position(), 2 * rh);
  EXPECT_EQ(interne->value(), 2 * rh);
  ASSERT_EQ(Deplacements.size(), 1u);
  EXPECT_EQ(Deplacements[0].Nouvelle.Y, 2);
}

TEST_F(GrilleSkin, DefilerVersCasePlaceLesDeuxBarres) {
  Grille->DefilerVersCase(2, 4);
  EXPECT_EQ(Barre(true)->Position(), 2 * Grille->ColWidth());
  EXPECT_EQ(Barre(false)->Position(), 4 * Grille->RowHeight());
  EXPECT_EQ(Contenu(false), 4 * Grille->RowHeight());
  EXPECT_EQ(Grille->PremiereCaseVisible(), (TGrilleCoord{2, 4}));
  // An arrow click moves by one cell.
  const TRect fleche = Barre(true)->FlecheFin();
  QTest::mouseClick(Barre(true), Qt::LeftButton, {}, QPoint(fleche.Left + 2, fleche.Top + 2));
  EXPECT_EQ(Grille->PremiereCaseVisible().X, 3);
}

TEST_F(GrilleSkin, LesCouleursViennentDuSkinSaufLesLignesForcees) {
  EXPECT_EQ(Grille->CouleurSeparateursTitres(), 0u);
  EXPECT_EQ(Grille->CouleurLignes(), 0u);
  TBVbsSkinData skin;
  TJeuxCouleurs jeu = JeuCouleursPredefini(3);
  skin.SetSkinJeuxCouleurs(jeu);
  Grille->SetBVSkinData(&skin);
  EXPECT_EQ(Grille->Color, jeu.Light);
  EXPECT_EQ(Grille->LinesColor(), jeu.Light);
  EXPECT_EQ(Grille->LinesColorCadre(), jeu.Light);
  EXPECT_EQ(Grille->CouleurSeparateursTitres(), jeu.Claire);

  Grille->ForceLinesColor = true;
  Grille->OublierSkin(true);
  Grille->SetBVSkinData(&skin);
  EXPECT_EQ(Grille->LinesColor(), 0u);
  EXPECT_EQ(Grille->LinesColorCadre(), 0u);
  EXPECT_EQ(Grille->Color, jeu.Light);
}

TEST_F(GrilleSkin, UneGrillePoseeSansSkinPrendCeluiDeSonParent) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TBVSkinPanel fiche;
  fiche.SetBVSkinData(&skin);
  Grille->setParent(&fiche);
  EXPECT_EQ(Grille->GetBVSkinData(), &skin);
  EXPECT_EQ(Grille->Color, JeuCouleursPredefini(3).Light);
  Grille->setParent(nullptr);
}

class TContexteEssai : public TContexteGrille {
 public:
  using TContexteGrille::TContexteGrille;
  int Genre() const override { return 7; }
};

class TGrilleAvecContexte : public TBVCustomGrille {
 public:
  using TBVCustomGrille::TBVCustomGrille;
  TClasseContexteGrille ClasseContexte() const override {
    return [](TBVCustomGrille* g) -> std::unique_ptr<TContexteGrille> { return std::make_unique<TContexteEssai>(g); };
  }
};

TEST_F(GrilleSkin, LeContexteEstCreeALaPremiereDemande) {
  EXPECT_EQ(Grille->Contexte(), nullptr);
  EXPECT_EQ(Grille->GenreContexte(), -1);
  std::unique_ptr<TBVCustomGrille> g(TCustomGrille::Creer<TGrilleAvecContexte>());
  TContexteGrille* c = g->Contexte();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetGrille(), g.get());
  EXPECT_EQ(g->Contexte(), c);
  EXPECT_EQ(g->GenreContexte(), 7);
}

}  // namespace
