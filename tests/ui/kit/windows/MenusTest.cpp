#include <QApplication>
#include <QPainter>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

using MenusKit = KitTest;


QImage Item(TBVPopupMenu& m, QAction* a, bool selectionne, int largeur = 120) {
  QImage i(largeur, 21, QImage::Format_ARGB32);
  i.fill(Qt::magenta);
  QPainter p(&i);
  m.DessinerItem(p, a, {0, 0, largeur, 21}, selectionne);
  return i;
}

TEST_F(MenusKit, TitlesItemsAndSeparators) {
  TBVPopupMenu m;
  m.Degrade = false;
  QAction* premier = m.AjouterItem("Copier", [] {});
  QAction* titre = m.AjouterTitre("&Options");
  QAction* separateur = m.AjouterItem("-", nullptr);
  QAction* sous = m.addMenu("Trier")->menuAction();
  EXPECT_FALSE(TBVPopupMenu::EstTitre(premier));
  EXPECT_TRUE(TBVPopupMenu::EstTitre(titre));
  EXPECT_FALSE(TBVPopupMenu::EstTitre(separateur));
  EXPECT_FALSE(TBVPopupMenu::EstTitre(sous));
  EXPECT_EQ(m.MesurerItem(premier).height(), 25);  // the first item is 4 pixels higher
  EXPECT_EQ(m.MesurerItem(titre).height(), 21);
  m.SeparatorHeight = 9;
  EXPECT_EQ(m.MesurerItem(separateur).height(), 9);
  // A selected item is filled and framed; a selected title never shows the selection.
  QImage i = Item(m, titre, true);
  KitTest::Enregistrer(i, "menu-titre");
  EXPECT_EQ(DepuisQColor(i.pixelColor(1, 1)), CouleurRVB(m.BarColor));
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 1)), m.Color);
  int gauche = 120, droite = 0;
  for (int x = 0; x < 120; ++x)
    if (DepuisQColor(i.pixelColor(x, 10)) == m.FontColor) {
      gauche = std::min(gauche, x);
      droite = std::max(droite, x);
    }
  EXPECT_LE(std::abs((gauche + droite) - 119), 4);  // centred
  i = Item(m, m.actions()[3], true);
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, 0)), m.SelectedBorderColor);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 2)), m.SelectedColor);
  i = Item(m, separateur, false);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 10)), m.SeparatorColor);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 5)), m.Color);
}

TEST_F(MenusKit, CheckMarksAndGradient) {
  TBVPopupMenu m;
  m.Degrade = false;
  m.AjouterItem("Premier", [] {});
  QAction* coche = m.AjouterItem("Coché", [] {});
  coche->setCheckable(true);
  coche->setChecked(true);
  QImage i = Item(m, coche, false);
  KitTest::Enregistrer(i, "menu-coche");
  bool noir = false;
  for (int y = 3; y < 16; ++y)
    for (int x = 4; x < 17; ++x) noir |= i.pixelColor(x, y) == QColor(Qt::black);
  EXPECT_TRUE(noir);  // the check mark picture
  QPixmap image(16, 16);
  image.fill(Qt::yellow);
  coche->setIcon(QIcon(image));
  m.CheckedColor = 0x00FF00;
  i = Item(m, coche, false);
  EXPECT_EQ(i.pixelColor(2, 1), QColor(Qt::black));   // frame of the box
  EXPECT_EQ(i.pixelColor(3, 2), QColor(Qt::green));   // the box behind the picture
  EXPECT_EQ(i.pixelColor(8, 8), QColor(Qt::yellow));  // the picture
  m.Degrade = true;
  m.Color = 0x0000FF;
  m.EndGradientColor = 0xFF0000;
  i = Item(m, coche, false, 101);
  EXPECT_GT(i.pixelColor(100, 18).blue(), 200);
  EXPECT_GT(i.pixelColor(0, 18).red(), 200);
}

TEST_F(MenusKit, FlatWindowAndPopping) {
  TBVPopupMenu m;
  m.AjouterItem("Copier", [] {});
  m.AjouterItem("Coller", [] {});
  m.SetMenuAnimation(2);
  EXPECT_EQ(m.MenuAnimation(), 0);
  const QRegion r = m.RegionFenetre(100, 50);
  EXPECT_TRUE(r.contains(QPoint(0, 0)));
  EXPECT_FALSE(r.contains(QPoint(99, 0)));
  EXPECT_FALSE(r.contains(QPoint(0, 49)));
  EXPECT_TRUE(r.contains(QPoint(50, 25)));
  const bool general = QApplication::isEffectEnabled(Qt::UI_General), anime = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  const bool avant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  bool animationPendant = true, init = false, ferme = false;
  QRect premier;
  m.OnInitBeforePopup = [&](TBVPopupMenu*) { init = true; };
  m.OnPopupClosed = [&](TBVPopupMenu*) { ferme = true; };
  Ensuite([&] {
    animationPendant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    premier = m.actionGeometry(m.actions()[0]);
    m.close();
  });
  m.Popup(100, 100);
  EXPECT_TRUE(init);
  EXPECT_TRUE(ferme);
  EXPECT_FALSE(animationPendant);
  EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), avant);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, anime);
  QApplication::setEffectEnabled(Qt::UI_General, general);
  EXPECT_EQ(premier.top(), 4);
  EXPECT_EQ(premier.height(), 21);
}

// Two monitors side by side: [0, 400) and [400, 1000), the second one taller.
TEST(PlacementMenuDeBarre, KeepsTheMenuOnTheMonitorNearestToThePoint) {
  const std::vector<TMoniteur> ecrans{{{0, 0, 400, 300}, {0, 0, 400, 280}}, {{400, 0, 1000, 700}, {400, 0, 1000, 680}}};
  struct Cas {
    QPoint point, position;
    bool droiteAGauche;
    QPoint attendu;
  } cas[] = {
      // Left to right: only the right edge of the point's monitor counts.
      {{350, 50}, {350, 60}, false, {280, 50}},    // passes x 400 by 70
      {{250, 50}, {250, 60}, false, {250, 50}},    // ends at 370: stays
      {{280, 50}, {280, 60}, false, {280, 50}},    // ends exactly on the edge
      {{950, 50}, {950, 60}, false, {880, 50}},
      // Right to left: the menu shown left of the point; only the left edge counts.
      {{420, 100}, {300, 110}, true, {400, 100}},  // would start on the first monitor
      {{130, 100}, {10, 110}, true, {10, 100}},    // inside: x kept
      {{90, 100}, {-30, 110}, true, {0, 100}},
      {{900, 100}, {1000, 110}, true, {1000, 100}},  // the right edge is not checked
      // A point below the short monitor belongs to the nearest one (the tall monitor here).
      {{390, 650}, {900, 655}, false, {880, 650}},
      {{390, 650}, {270, 655}, true, {400, 650}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlacerCommeMenuDeBarre(ecrans, c.point, c.position, 120, c.droiteAGauche), c.attendu)
        << c.point.x() << "," << c.point.y() << (c.droiteAGauche ? " rtl" : " ltr");
  EXPECT_EQ(PlacerCommeMenuDeBarre({}, {5, 5}, {7, 9}, 120, true), QPoint(7, 9));
}

TEST_F(MenusKit, RightToLeftMenuPoppedBesideAMonitorStartsOnIt) {
  // A gap between the monitors: a point at x 490 is nearest to the second one.
  Kit->Moniteurs = {{{0, 0, 400, 600}, {0, 0, 400, 600}}, {{500, 0, 900, 600}, {500, 0, 900, 600}}};
  TBVPopupMenu m;
  m.setLayoutDirection(Qt::RightToLeft);
  m.PositionnementLikeBarMenu = true;
  m.AjouterItem("Copier", [] {});
  m.AjouterItem("Coller", [] {});
  QPoint position;
  auto lire = [&] {
    Ensuite([&] {
      position = m.pos();
      m.close();
    });
    m.Popup(490, 100);
  };
  lire();
  EXPECT_EQ(position, QPoint(500, 100));
  m.PositionnementLikeBarMenu = false;
  lire();
  EXPECT_EQ(position.x(), 490);  // where the menu put itself
}

TEST_F(MenusKit, SkinnedMenuTakesTheSkinColours) {
  QWidget sansSkin;
  TBVSkinPopupMenu m(&sansSkin);
  const TColor avant = m.SelectedColor;
  m.AppliquerCouleursSkin();
  EXPECT_EQ(m.SelectedColor, avant);
  EXPECT_EQ(m.BarWidth, 20);
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TControleSkinnable controle;
  controle.SetBVSkinData(&donnees);
  m.PopupComponent = &controle;
  m.Degrade = false;
  m.AppliquerCouleursSkin();
  EXPECT_EQ(m.BarWidth, 10);
  EXPECT_EQ(m.SelectedColor, JeuCouleursPredefini(3).Foncee);
  EXPECT_EQ(m.Color, JeuCouleursPredefini(3).Moyen1);
}

}  // namespace
}  // namespace brevanor
