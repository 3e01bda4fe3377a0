#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/BarresListe.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

using BarresListeKit = KitTest;

// A skinned list of 100 data rows of height 19 under one fixed row, lines of 1 pixel, whose
// inner list shows 190 pixels of data rows.
struct ListeCentLignes {
  QWidget fenetre;
  TBVSkinListe* s = new TBVSkinListe(&fenetre);
  TZoKStringList* l = s->ListeInterne();
  ListeCentLignes() {
    fenetre.resize(500, 400);
    s->AjouterColonne("Nom", 100);
    s->AjouterColonne("Prénom", 100);
    s->SetFixedCols(0);
    l->SetDefaultRowHeight(19);
    s->SetRowCount(101);
    // Inner list height H - 1 - 17 = 20 + 190.
    s->setGeometry(0, 0, 300, 228);
    fenetre.show();
    s->Disposer();
  }
  TBVbsSkinScrollBar* barreV() const { return dynamic_cast<TBVAscenseurListe*>(s->AscenseurV())->Barre(); }
};

TEST(BarresListeCalculs, RangeAndScaledPosition) {
  int max = 0, page = 0;
  PlageBarre({1999, 190}, max, page);
  EXPECT_EQ(max, 1999);
  EXPECT_EQ(page, 190);
  PlageBarre({100, 300}, max, page);
  EXPECT_EQ(page, max);
  PlageBarre({0, 0}, max, page);
  EXPECT_EQ(max, 1);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(PositionMiseAEchelle(1810, 1999, 190), 32767);
  EXPECT_EQ(PositionMiseAEchelle(905, 1999, 190), 16393);
  EXPECT_EQ(PositionMiseAEchelle(5, 10, 10), 0);
}

TEST_F(BarresListeKit, VerticalBarFollowsAndDrivesTheList) {
  ListeCentLignes d;
  ASSERT_EQ(EtendueLignes(d.l).Visible, 190);
  TBVbsSkinScrollBar* b = d.barreV();
  EXPECT_EQ(b->Max(), 1999);
  EXPECT_EQ(b->PageSize(), 190);
  EXPECT_TRUE(b->isEnabled());
  d.s->SetLigneHaut(11);
  EXPECT_EQ(b->Position(), 201);
  // Dragging the thumb to the end puts the top row one past the row holding the position.
  b->OnMouseDown(b);
  b->SetPosition(1810);
  EXPECT_EQ(d.l->LigneHaut(), 92);
  b->SetPosition(401);
  EXPECT_EQ(d.l->LigneHaut(), 20);
  // While the thumb is held, the list's own scrolling does not move the bar.
  d.s->SetLigneHaut(30);
  EXPECT_EQ(b->Position(), 401);
  b->OnMouseUp(b);
  EXPECT_EQ(b->Position(), 1 + 29 * 20);
  // At the end, down requests send nothing; up requests scroll towards the start.
  d.s->SetLigneHaut(92);
  EXPECT_EQ(b->Position(), 1810);
  b->OnPageDown(b);
  b->OnUpButtonClick(b);
  EXPECT_EQ(d.l->LigneHaut(), 92);
  b->OnDownButtonClick(b);
  EXPECT_EQ(d.l->LigneHaut(), 91);
  b->OnPageUp(b);
  EXPECT_LT(d.l->LigneHaut(), 91);
  // Rows that all fit: page = maximum, the bar disabled, no request sent.
  d.s->SetRowCount(5);
  d.s->Disposer();
  EXPECT_EQ(b->PageSize(), b->Max());
  EXPECT_FALSE(b->isEnabled());
  const int haut = d.l->LigneHaut();
  b->OnUpButtonClick(b);
  b->OnPageDown(b);
  EXPECT_EQ(d.l->LigneHaut(), haut);
}

TEST_F(BarresListeKit, LevelButtons) {
  ListeCentLignes d;
  auto* v = dynamic_cast<TBVAscenseurVListe*>(d.s->AscenseurV());
  int clics = 0;
  d.s->OnBoutonNiveauClick = [&](QWidget* sender) {
    EXPECT_EQ(sender, d.s);
    ++clics;
  };
  for (int refuse : {6, -1}) {
    d.s->SetNombreNiveaux(refuse);
    EXPECT_EQ(d.s->NombreNiveaux, 0);
  }
  d.s->SetNombreNiveaux(3);
  EXPECT_EQ(d.s->NiveauCourant, 1);
  ASSERT_TRUE(v->Niveaux[0] && v->Niveaux[1] && v->Niveaux[2]);
  EXPECT_EQ(v->Niveaux[3], nullptr);
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(v->Niveaux[slot]->Caption(), QString::number(3 - slot));
  // From the top: 1, 2, 3.
  EXPECT_LT(v->Niveaux[2]->y(), v->Niveaux[1]->y());
  EXPECT_LT(v->Niveaux[1]->y(), v->Niveaux[0]->y());
  EXPECT_EQ(v->Niveaux[2]->geometry(), QRect(1, 1, 15, 15));
  EXPECT_EQ(v->Niveaux[1]->y(), 17);
  EXPECT_EQ(v->Barre()->y(), 1 + 3 * 16 + 3 - 1);
  QTest::mouseClick(v->Niveaux[1], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(d.s->NiveauCourant, 2);
  EXPECT_EQ(clics, 1);
  // Level 0 needs the no-total button.
  d.s->SetNiveauCourant(0);
  EXPECT_EQ(d.s->NiveauCourant, 2);
  d.s->SetAvecBoutonSansCumul(true);
  ASSERT_TRUE(d.s->AvecBoutonSansCumul());
  EXPECT_EQ(v->Niveaux[5]->y(), 1);
  EXPECT_EQ(v->Niveaux[2]->y(), 17);
  QTest::mouseClick(v->Niveaux[5], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(d.s->NiveauCourant, 0);
  EXPECT_EQ(clics, 2);
  d.s->SetAideNiveau(2, "Deuxième");
  EXPECT_EQ(v->Niveaux[1]->toolTip(), "Deuxième");
  // No levels: the buttons go, and the vertical panel hides when nothing else is on it.
  d.s->SetScrollBars(ssHorizontal);
  EXPECT_FALSE(v->isHidden());
  d.s->SetNombreNiveaux(0);
  EXPECT_EQ(d.s->NiveauCourant, 0);
  for (TBVFlatBoutonImage* b : v->Niveaux) EXPECT_EQ(b, nullptr);
  EXPECT_TRUE(v->isHidden());
  d.s->SetAvecBoutonSansCumul(true);
  EXPECT_FALSE(d.s->AvecBoutonSansCumul());
}

TEST_F(BarresListeKit, KeyDeploymentAndStatisticsButtons) {
  ListeCentLignes d;
  auto* v = dynamic_cast<TBVAscenseurVListe*>(d.s->AscenseurV());
  std::vector<std::string> e;
  d.s->OnBoutonCleClick = [&](QWidget* w) { e.push_back(w == d.s ? "cle" : "?"); };
  d.s->OnBoutonDeploiementClick = [&](QWidget*) { e.push_back(d.s->EstDeployee() ? "deploye" : "replie"); };
  d.s->SetAvecBoutonCle(true);
  TBVFlatBoutonImage* cle = v->BoutonCle;
  d.s->SetAvecBoutonCle(true);
  EXPECT_EQ(v->BoutonCle, cle);
  EXPECT_EQ(EnfantsDe<TBVFlatBoutonImage>(v, true).size(), 1u);
  d.s->SetAvecBoutonDeploiement(true);
  d.s->SetAvecBoutonStat(true);
  EXPECT_EQ(v->BoutonStat->Caption(), "%");
  EXPECT_EQ(cle->geometry(), QRect(1, 1, 15, 15));
  EXPECT_EQ(v->BoutonDeploiement->y(), 20);
  EXPECT_EQ(v->BoutonStat->y(), 39);
  QTest::mouseClick(cle, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(v->BoutonDeploiement, Qt::LeftButton, {}, QPoint(5, 5));
  v->BoutonDeploiement->Click();  // a second mouse click this soon would be a double click
  EXPECT_EQ(e, (std::vector<std::string>{"cle", "deploye", "replie"}));
  d.s->SetEstStatistique(true);
  EXPECT_TRUE(d.s->EstStatistique());
  d.s->SetAvecBoutonCle(false);
  EXPECT_FALSE(d.s->AvecBoutonCle());
  EXPECT_EQ(v->BoutonCle, nullptr);
  EXPECT_EQ(v->BoutonDeploiement->y(), 1);
}

TEST_F(BarresListeKit, HorizontalPanelLabelsAndExtraButtons) {
  ListeCentLignes d;
  auto* h = dynamic_cast<TBVAscenseurHListe*>(d.s->AscenseurH());
  TInfosLibelle& ex = d.s->LibelleExtraction;
  EXPECT_EQ(d.s->LibelleSelection.Libelle->geometry(), QRect(1, 1, 20, 15));
  EXPECT_EQ(ex.Libelle->geometry(), QRect(22, 1, 50, 15));
  TBVFlatBoutonImage* b1 = d.s->AjouterBouton(false, -1);
  TBVFlatBoutonImage* b0 = d.s->AjouterBouton(false, 0);
  EXPECT_EQ(h->BoutonsSupplementaires(), (std::vector<TBVFlatBoutonImage*>{b0, b1}));
  EXPECT_EQ(b0->geometry(), QRect(73, 1, 15, 15));
  EXPECT_EQ(b1->x(), 89);
  EXPECT_EQ(h->Barre()->geometry(), QRect(104, 0, h->width() - 105, 16));
  d.s->RetirerBouton(false, b0);
  EXPECT_EQ(h->BoutonsSupplementaires(), (std::vector<TBVFlatBoutonImage*>{b1}));
  EXPECT_EQ(b1->x(), 73);
  ex.SetAutosize(true);
  ex.SetCaption("1234");
  const int attendue = TBVRetaillageObjet::LargeurTexte(ex.Libelle->font(), "1234") + 10;
  EXPECT_EQ(ex.Libelle->width(), attendue);
  ex.SetWidth(3);
  EXPECT_EQ(ex.Libelle->width(), attendue);
  // Both labels and the bar hidden: the panel hides and the list reaches 1 pixel from the bottom.
  ex.SetVisible(false);
  d.s->LibelleSelection.SetVisible(false);
  d.s->SetScrollBars(ssVertical);
  EXPECT_TRUE(h->isHidden());
  EXPECT_EQ(d.l->geometry().bottom() + 1, d.s->height() - 1);
  EXPECT_EQ(d.s->GetCoinsArrondis(), 0);
}

}  // namespace
}  // namespace brevanor
