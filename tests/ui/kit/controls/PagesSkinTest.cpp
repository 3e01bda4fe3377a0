#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {
namespace {

using PagesSkinKit = KitTest;

QPoint CentreOnglet(const TBVbsSkinPageControl& pages, int i) {
  const TRect r = pages.RectangleOnglet(i);
  return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) - pages.Barre()->pos();
}

// A page control counting the tabs it draws.
class PagesComptees : public TBVbsSkinPageControl {
 public:
  using TBVbsSkinPageControl::TBVbsSkinPageControl;
  int Dessines = 0;
  void DessinerOnglet(QPainter& p, int index, const TRect& r, bool chaud, bool selectionne) override {
    ++Dessines;
    TBVbsSkinPageControl::DessinerOnglet(p, index, r, chaud, selectionne);
  }
};

TEST_F(PagesSkinKit, TabsLieAlongTheStripAndTheSheetsInThePageArea) {
  QWidget fenetre;
  auto* pages = new TBVbsSkinPageControl(&fenetre);
  auto* a = new TBVbsSkinTabSheet(pages, "Classes");
  auto* b = new TBVbsSkinTabSheet(pages, "Salles");
  fenetre.show();
  EXPECT_EQ(pages->BVRayonCourbure(), 7);
  EXPECT_TRUE(pages->BVMode());
  EXPECT_EQ(pages->HauteurOnglet(), 20);
  EXPECT_EQ(a->BorderWidth(), 5);
  a->SetBorderWidth(1);
  EXPECT_EQ(a->BorderWidth(), 4);  // the frame's 2 + 7 x 0.3
  EXPECT_FALSE(pages->Arrondi().GetControle() == nullptr);
  EXPECT_EQ(pages->Arrondi().CoinsArrondis, CoinsArrondisDefaut);
  EXPECT_TRUE(pages->Arrondi().Bordure);
  EXPECT_EQ(pages->Arrondi().LargeurBordure, 2u);
  // The tabs from the strip's start, each its bold text + 16 + the radius wide.
  QFont gras = PoliceKit("Arial", -12);
  gras.setBold(true);
  const int l0 = pagesskin::LargeurOnglet(QFontMetrics(gras).horizontalAdvance("Classes"), 7);
  EXPECT_EQ(pages->RectangleOnglet(0), (TRect{0, 0, l0, 20}));
  EXPECT_EQ(pages->RectangleOnglet(1).Left, l0);
  EXPECT_EQ(pages->RectangleAffichage(), (TRect{0, 22, 300, 200}));
  EXPECT_EQ(a->geometry(), QRect(0, 22, 300, 178));
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  // A click on a tab selects its page; a hidden tab is skipped by OngletVisible.
  int changements = 0;
  pages->OnChange = [&](QWidget* s) { changements += s == pages; };
  QTest::mouseClick(pages->Barre(), Qt::LeftButton, Qt::NoModifier, CentreOnglet(*pages, 1));
  EXPECT_EQ(pages->ActivePage(), b);
  EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(pages->OngletVisible(1), b);
  a->SetTabVisible(false);
  EXPECT_EQ(pages->OngletVisible(0), b);
  EXPECT_EQ(pages->OngletVisible(1), nullptr);
  delete b;
  EXPECT_EQ(pages->PageCount(), 1);
}

TEST_F(PagesSkinKit, SettingTheTabByCodeClearsTheHotTab) {
  QWidget fenetre;
  auto* pages = new TBVbsSkinPageControl(&fenetre);
  new TBVbsSkinTabSheet(pages, "Un");
  new TBVbsSkinTabSheet(pages, "Deux");
  fenetre.show();
  QTest::mouseMove(pages->Barre(), CentreOnglet(*pages, 1));
  EXPECT_EQ(pages->OngletChaud(), 1);
  pages->SetTabIndex(1);
  EXPECT_EQ(pages->OngletChaud(), -1);
  EXPECT_EQ(pages->TabIndex(), 1);
}

TEST_F(PagesSkinKit, TabsOutOfViewScrollWithTheSkinnedArrows) {
  QWidget fenetre;
  auto* pages = new TBVbsSkinPageControl(&fenetre);
  pages->resize(150, 100);
  for (const char* t : {"Premier", "Deuxième", "Troisième", "Quatrième"}) new TBVbsSkinTabSheet(pages, t);
  fenetre.show();
  ASSERT_NE(pages->FlechesDefilement(), nullptr);
  const int caches = pages->FlechesDefilement()->Max;
  EXPECT_GE(caches, 2);
  const QWidget* support = pages->SupportFleches();
  EXPECT_EQ(support->x() + support->width(), 150);
  EXPECT_EQ(support->width(), pages->FlechesDefilement()->width() + 2);
  pages->SetPremierOnglet(1);
  EXPECT_TRUE(pages->RectangleOnglet(0).Vide());
  EXPECT_EQ(pages->RectangleOnglet(1).Left, 0);
  EXPECT_EQ(pages->TabIndex(), 0);  // scrolling changes no page
  // Everything fits again: no arrows, from the first tab.
  pages->resize(900, 100);
  EXPECT_EQ(pages->FlechesDefilement(), nullptr);
  EXPECT_EQ(pages->PremierOnglet(), 0);
  pages->SetMultiLine(true);
  pages->resize(150, 100);
  EXPECT_EQ(pages->FlechesDefilement(), nullptr);
}

TEST_F(PagesSkinKit, PaintedInTheSkinsColoursWithTheSelectedTabOverTheFrame) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  QWidget fenetre;
  auto* pages = new PagesComptees(&fenetre);
  pages->resize(320, 160);
  auto* a = new TBVbsSkinTabSheet(pages, "Emploi du temps");
  new TBVbsSkinTabSheet(pages, "Absences");
  (new QLabel("Contenu de la page", a))->move(10, 10);
  pages->SetBVSkinData(&skin);
  fenetre.show();
  EXPECT_EQ(pages->HauteurOnglet(), 6 + 11);  // the skin's 11-pixel tab font
  const QImage i = KitTest::Rendu(*pages, "pages-skin");
  EXPECT_GT(pages->Dessines, 0);
  auto couleur = [&](int x, int y) { return DepuisQColor(i.pixelColor(x, y)) & 0xFFFFFF; };
  const TRect r0 = pages->RectangleOnglet(0), r1 = pages->RectangleOnglet(1);
  EXPECT_EQ(couleur(r0.Left + 1, r0.Bottom - 2), jeu.Foncee);   // selected: colour 6
  EXPECT_EQ(couleur(r0.Left + 1, r0.Bottom + 1), jeu.Foncee);   // 2 pixels deeper, over the frame
  EXPECT_EQ(couleur(r1.Left + 2, r1.Bottom - 2), jeu.Moyen1);   // not selected: colour 4
  EXPECT_EQ(couleur(r1.Right - 1, r1.Top), jeu.Light);          // its rounded corner shows colour 1
  EXPECT_EQ(couleur(r1.Left + 2, r1.Bottom + 1), jeu.Light);    // the strip under it
  const TRect zone = pages->RectangleAffichage();
  const int milieu = (zone.Top + zone.Bottom) / 2;
  EXPECT_EQ(couleur(zone.Left, milieu), jeu.Foncee);      // the frame, 2 pixels wide
  EXPECT_EQ(couleur(zone.Left + 1, milieu), jeu.Foncee);
  EXPECT_EQ(couleur(zone.Left + 4, milieu), jeu.Light);   // the page
  EXPECT_EQ(couleur(zone.Right - 1, milieu), jeu.Foncee);
  // The mask keeps the strip and the rounded frame: the page's top-left corner is square.
  EXPECT_TRUE(pages->RegionCadre.contains(QPoint(zone.Left, zone.Top)));
  EXPECT_FALSE(pages->RegionCadre.contains(QPoint(zone.Right - 1, zone.Bottom - 1)));
  // The selected tab's text in its bold, light ink.
  int encre = 0;
  for (int y = r0.Top; y < r0.Bottom; ++y)
    for (int x = r0.Left; x < r0.Right; ++x) encre += qGray(i.pixel(x, y)) > 200;
  EXPECT_GT(encre, 20);
}

TEST_F(PagesSkinKit, FocusRectangleAndDisabledSheetText) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  QWidget fenetre;
  auto* pages = new TBVbsSkinPageControl(&fenetre);
  new TBVbsSkinTabSheet(pages, "Cours");
  auto* b = new TBVbsSkinTabSheet(pages, "Absences");
  pages->SetBVSkinData(&skin);
  fenetre.show();
  fenetre.activateWindow();
  QApplication::setActiveWindow(&fenetre);
  pages->Barre()->setFocus();
  ASSERT_TRUE(pages->Barre()->hasFocus());
  b->setEnabled(false);
  const QImage i = KitTest::Rendu(*pages, "pages-focus");
  auto couleur = [&](int x, int y) { return DepuisQColor(i.pixelColor(x, y)) & 0xFFFFFF; };
  const TRect r0 = pages->RectangleOnglet(0), r1 = pages->RectangleOnglet(1);
  // The focused selected tab: colour 6 under a black dotted rectangle from (2, 2).
  EXPECT_EQ(couleur(r0.Left + 2, r0.Top + 2), 0u);
  EXPECT_EQ(couleur(r0.Left + 3, r0.Top + 2), jeu.Foncee);
  EXPECT_EQ(couleur(r0.Left + 1, r0.Top + 2), jeu.Foncee);
  // The disabled sheet's tab is written in colour 6 on colour 4.
  int texte = 0;
  for (int y = r1.Top; y < r1.Bottom; ++y)
    for (int x = r1.Left; x < r1.Right; ++x) texte += couleur(x, y) == jeu.Foncee;
  EXPECT_GT(texte, 5);
}

TEST_F(PagesSkinKit, TabsBelowAndOnTheLeft) {
  QWidget fenetre;
  auto* pages = new TBVbsSkinPageControl(&fenetre);
  auto* a = new TBVbsSkinTabSheet(pages, "Un");
  fenetre.show();
  const int longueur = pages->RectangleOnglet(0).Largeur();
  pages->SetTabPosition(pagesskin::TPositionOnglets::Bas);
  EXPECT_EQ(pages->RectangleAffichage(), (TRect{0, 0, 300, 178}));
  EXPECT_EQ(pages->RectangleOnglet(0), (TRect{0, 180, longueur, 200}));
  EXPECT_EQ(a->geometry(), QRect(0, 0, 300, 178));
  pages->SetTabPosition(pagesskin::TPositionOnglets::Gauche);
  EXPECT_EQ(pages->RectangleAffichage(), (TRect{22, 0, 300, 200}));
  EXPECT_EQ(pages->RectangleOnglet(0), (TRect{0, 0, 20, longueur}));
  const QImage i = KitTest::Rendu(*pages, "pages-gauche");
  // The rotated tab: its rounded corner is now at the top-left.
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, 0)) & 0xFFFFFF, CouleurRVB(clBtnFace) & 0xFFFFFF);
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, longueur - 1)) & 0xFFFFFF, 0xD2BDB6u);  // selected, unfocused, no skin
}

TEST_F(PagesSkinKit, WithoutTheKitsModeTheTabsAreQtsOwn) {
  QWidget fenetre;
  auto* pages = new PagesComptees(&fenetre);
  new TBVbsSkinTabSheet(pages, "Un");
  pages->SetBVMode(false);
  fenetre.show();
  KitTest::Rendu(*pages, "pages-qt");
  EXPECT_EQ(pages->Dessines, 0);
  EXPECT_FALSE(pages->Barre()->tabRect(0).isEmpty());
}

TEST_F(PagesSkinKit, FoldingPageControlStartsFoldedAndUnfoldsOnItsSelectedTab) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  QWidget fenetre;
  fenetre.resize(340, 240);
  auto* pages = new TBVbsSkinPageControlPopup(&fenetre);
  pages->SetUseSkinFont(false);
  pages->SetTabHeight(20);
  auto* a = new TBVbsSkinTabSheet(pages, "Cours");
  auto* b = new TBVbsSkinTabSheet(pages, "Salles");
  auto* contenu = new QLabel("Contenu", a);
  pages->SetBVSkinData(&skin);
  int deploiements = 0;
  pages->SurDeploiement = [&](QWidget* s) { deploiements += s == pages; };
  pages->FinChargement();
  fenetre.show();
  EXPECT_FALSE(pages->Deploye());
  EXPECT_EQ(pages->HauteurNecessaire(), 39);
  EXPECT_TRUE(contenu->isHidden());
  EXPECT_EQ(pages->FlechesDefilement(), nullptr);
  EXPECT_EQ(pages->Bouton()->geometry(), QRect(300 - 16, 1, 15, 15));
  EXPECT_FALSE(pages->Bouton()->Bande().isNull());
  pages->resize(300, pages->HauteurNecessaire());
  KitTest::Rendu(*pages, "pages-pliees");
  // A click on the selected tab unfolds, once.
  QTest::mouseClick(pages->Barre(), Qt::LeftButton, Qt::NoModifier, CentreOnglet(*pages, 0));
  EXPECT_TRUE(pages->Deploye());
  EXPECT_EQ(deploiements, 1);
  EXPECT_FALSE(contenu->isHidden());
  EXPECT_TRUE(pages->Bouton()->Enfonce());
  EXPECT_EQ(pages->HauteurNecessaire(), 200);
  // Unfolded, a change of page keeps it so; the button folds it.
  QTest::mouseClick(pages->Barre(), Qt::LeftButton, Qt::NoModifier, CentreOnglet(*pages, 1));
  EXPECT_TRUE(pages->Deploye());
  EXPECT_EQ(deploiements, 1);
  pages->Bouton()->Click();
  EXPECT_FALSE(pages->Deploye());
  EXPECT_EQ(deploiements, 2);
  // Folded, a change of page unfolds it once (its release on the new tab does nothing more).
  QTest::mouseClick(pages->Barre(), Qt::LeftButton, Qt::NoModifier, CentreOnglet(*pages, 0));
  EXPECT_TRUE(pages->Deploye());
  EXPECT_EQ(deploiements, 3);
  // Unfolded, a press on its (down) button folds it.
  QTest::mouseClick(pages->Bouton(), Qt::LeftButton);
  EXPECT_FALSE(pages->Deploye());
  EXPECT_EQ(deploiements, 4);
  EXPECT_FALSE(pages->Bouton()->Enfonce());
  // The unfolded height asked for, never below the folded one.
  pages->SetHauteurDeployee(120);
  EXPECT_EQ(pages->HauteurDeployee(), 120);
  pages->SetHauteurDeployee(5);
  EXPECT_EQ(pages->HauteurDeployee(), 39);
  // The button follows the active page's enabled state.
  a->setEnabled(false);
  EXPECT_FALSE(pages->Bouton()->isEnabled());
  pages->SetActivePage(b);
  EXPECT_TRUE(pages->Bouton()->isEnabled());
}

}  // namespace
}  // namespace brevanor
