// The kit's main menu: its bar items and its drop-downs drawn like the popup menus.
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

class MenuPrincipalTest : public KitTest {};

TEST_F(MenuPrincipalTest, LesValeursALaCreationEtLeMenuDeLaFenetre) {
  QWidget fenetre;
  auto* m = new TBVMainMenu(&fenetre);
  EXPECT_EQ(m->MenuItemHeight, 21);
  EXPECT_EQ(m->SeparatorHeight, 10);
  EXPECT_EQ(m->BarWidth, 26);
  EXPECT_EQ(m->Color, 0xFFFFFFu);
  EXPECT_EQ(m->FontColor, 0xFFFFFFu);
  EXPECT_TRUE(m->Degrade);
  EXPECT_FALSE(m->FlatMenu);
  EXPECT_FALSE(m->isNativeMenuBar());
  TBVPopupMenu* fichier = m->AjouterMenu(QStringLiteral("&Fichier"));
  EXPECT_TRUE(fichier->DeroulantPrincipal);
  EXPECT_EQ(fichier->SeparatorHeight, 10);
  EXPECT_EQ(fichier->BarWidth, 26);
  TBVPopupMenu* sous = m->AjouterSousMenu(fichier, QStringLiteral("Rouvrir"));
  m->BarWidth = 30;
  m->Loaded();  // every drop-down and its sub-menus take the menu's look again
  EXPECT_EQ(sous->BarWidth, 30);
  EXPECT_TRUE(sous->DeroulantPrincipal);
}

TEST_F(MenuPrincipalTest, UnItemDeLaBarreEstRempliDeLaCouleurSansBarreNiDegrade) {
  TBVMainMenu m;
  m.Color = 0x00C0FF;  // orange: no gradient colour, no bar colour
  m.FontColor = 0;
  TBVPopupMenu* d = m.AjouterMenu(QStringLiteral("&Edition"));
  const QSize t = m.MesurerItemBarre(d->menuAction());
  EXPECT_EQ(t.width(), QFontMetrics(TMenuUtilitaires::PoliceSysteme()).horizontalAdvance(QStringLiteral("Edition")));
  EXPECT_EQ(t.height(), 21);
  QImage image(80, 21, QImage::Format_ARGB32);
  image.fill(Qt::magenta);
  {
    QPainter p(&image);
    m.DessinerItemBarre(p, d->menuAction(), {0, 0, 80, 21}, false);
  }
  Enregistrer(image, "MenuPrincipal_ItemBarre");
  for (const QPoint pt : {QPoint(1, 1), QPoint(1, 19), QPoint(78, 1), QPoint(78, 19)})
    EXPECT_EQ(image.pixelColor(pt), VersQColor(0x00C0FF)) << pt.x() << "," << pt.y();
  // Selected: filled and framed in the selected colours.
  m.SelectedColor = 0x0000FF;
  m.SelectedBorderColor = 0x00FF00;
  {
    QPainter p(&image);
    m.DessinerItemBarre(p, d->menuAction(), {0, 0, 80, 21}, true);
  }
  EXPECT_EQ(image.pixelColor(0, 0), VersQColor(0x00FF00));
  EXPECT_EQ(image.pixelColor(2, 2), VersQColor(0x0000FF));
}

TEST_F(MenuPrincipalTest, LePremierItemVisibleDUnDeroulantPrendLeDegrade) {
  TBVMainMenu m;
  TBVPopupMenu* d = m.AjouterMenu(QStringLiteral("Fichier"));
  QAction* cache = d->AjouterItem(QStringLiteral("Caché"), [] {});
  cache->setVisible(false);
  QAction* premier = d->AjouterItem(QStringLiteral("Ouvrir"), [] {});
  QAction* second = d->AjouterItem(QStringLiteral("Fermer"), [] {});
  // Items 40 pixels wider than their texts.
  const QFontMetrics fm(TMenuUtilitaires::PoliceSysteme());
  EXPECT_EQ(d->MesurerItem(second).width(), fm.horizontalAdvance(QStringLiteral("Fermer")) + 26 + 40);
  EXPECT_EQ(d->MesurerItem(cache).height(), 25);  // measuring still gives index 0 the 4 pixels
  auto rendu = [&](QAction* a) {
    QImage image(120, 25, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    d->DessinerItem(p, a, {0, 0, 120, 25}, false);
    return image;
  };
  // The first visible item has the 4-pixel band on top (its text lower) even with a hidden item
  // before it; the popup menus give it to the item of index 0 only.
  const QImage a = rendu(premier);
  Enregistrer(a, "MenuPrincipal_PremierVisible");
  EXPECT_EQ(a.pixelColor(0, 0), QColor(Qt::white));  // the gradient starts from Color
  cache->setVisible(true);
  const QImage pasPremier = rendu(premier);
  EXPECT_NE(a, pasPremier);
  cache->setVisible(false);
  d->DeroulantPrincipal = false;
  EXPECT_EQ(rendu(premier), pasPremier);
}

TEST_F(MenuPrincipalTest, LAnimationDesMenusEstCoupeeLeTempsDuMenu) {
  TBVMainMenu m;
  const bool general = QApplication::isEffectEnabled(Qt::UI_General);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  m.BasculerAnimation(true);
  EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  m.BasculerAnimation(false);
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  // Off before entering: stays off after.
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  m.BasculerAnimation(true);
  m.BasculerAnimation(false);
  EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  // The window's handler replaces it; a drop-down shown and hidden is one loop.
  std::vector<bool> boucles;
  m.NotifyEnterLoop = [&](bool entree) { boucles.push_back(entree); };
  TBVPopupMenu* d = m.AjouterMenu(QStringLiteral("Fichier"));
  emit d->aboutToShow();
  emit d->aboutToHide();
  EXPECT_EQ(boucles, (std::vector<bool>{true, false}));
  QApplication::setEffectEnabled(Qt::UI_General, general);
}

}  // namespace
}  // namespace brevanor
