/*
 * Checks the kit's popup menu: item kinds and heights, drawn colours, window shape, opening and
 * closing, and colours taken from a skin. Most tests paint a single item into an image through
 * DessinerItem and compare chosen pixels with the menu's colour fields, so no window is needed.
 * The popping test opens the menu for real, with a callback queued beforehand to inspect and close
 * it. Gradients are switched off wherever an exact flat colour is compared.
 */
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "Commun.h"
#include "ui/kit/MenusSurgissants.h"
#include "ui/kit/Skin.h"

namespace brevanor {
namespace {

using MenusKit = KitTest;

// The call is queued, so f runs only once an event loop turns, such as the one that runs while a
// menu is open.
void Ensuite(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }

// Draws one item at the ordinary height of 21 on magenta, so that a pixel the menu leaves
// unpainted matches none of the expected colours.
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
  // In 120 columns the two edges of a centred text add up to 119; a sum off by 4 is a shift of two
  // pixels.
  EXPECT_LE(std::abs((gauche + droite) - 119), 4);  // centred
  // Action 3 is the submenu entry, an ordinary item and so able to show the selection.
  i = Item(m, m.actions()[3], true);
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, 0)), m.SelectedBorderColor);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 2)), m.SelectedColor);
  i = Item(m, separateur, false);
  // The line runs through the middle of the rectangle, row 10 of 21, with the menu's own colour
  // around it.
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 10)), m.SeparatorColor);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 5)), m.Color);
}

TEST_F(MenusKit, CheckMarksAndGradient) {
  TBVPopupMenu m;
  m.Degrade = false;
  // Takes the first place, so that the checked item does not get the 4 extra pixels of a first
  // item and its coordinates stay plain.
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
  // With an icon, the checked state shows as a framed box behind the picture, filled with
  // CheckedColor.
  coche->setIcon(QIcon(image));
  m.CheckedColor = 0x00FF00;
  i = Item(m, coche, false);
  EXPECT_EQ(i.pixelColor(2, 1), QColor(Qt::black));   // frame of the box
  EXPECT_EQ(i.pixelColor(3, 2), QColor(Qt::green));   // the box behind the picture
  EXPECT_EQ(i.pixelColor(8, 8), QColor(Qt::yellow));  // the picture
  m.Degrade = true;
  // A TColor keeps red in its low byte, so the gradient runs from red on the left to blue on the
  // right.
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
  // The value 2 is not kept: the property reads back 0.
  EXPECT_EQ(m.MenuAnimation(), 0);
  const QRegion r = m.RegionFenetre(100, 50);
  EXPECT_TRUE(r.contains(QPoint(0, 0)));
  // Only the top right and bottom left corners are cut out; the top left one stays.
  EXPECT_FALSE(r.contains(QPoint(99, 0)));
  EXPECT_FALSE(r.contains(QPoint(0, 49)));
  EXPECT_TRUE(r.contains(QPoint(50, 25)));
  // These effects belong to the whole application, so both are saved here and put back below for
  // the tests that follow.
  const bool general = QApplication::isEffectEnabled(Qt::UI_General), anime = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  // Read back instead of assumed true, since Qt may still answer false, for instance at a low
  // colour depth.
  const bool avant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  // Starts as true so that the check below fails if the queued callback never runs.
  bool animationPendant = true, init = false, ferme = false;
  QRect premier;
  m.OnInitBeforePopup = [&](TBVPopupMenu*) { init = true; };
  m.OnPopupClosed = [&](TBVPopupMenu*) { ferme = true; };
  // Must be queued before Popup, which returns only after the menu closes; the callback is what
  // closes it.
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
  // The first item's 4 extra pixels lie above it: it measures 25 but its action occupies 21 from
  // row 4.
  EXPECT_EQ(premier.top(), 4);
  EXPECT_EQ(premier.height(), 21);
}

TEST_F(MenusKit, SkinnedMenuTakesTheSkinColours) {
  QWidget sansSkin;
  // Declared after its parent, so it is destroyed first and leaves the parent's child list; in the
  // other order the parent would delete a local object.
  TBVSkinPopupMenu m(&sansSkin);
  const TColor avant = m.SelectedColor;
  m.AppliquerCouleursSkin();
  // With no skin to be found the colours stay as they were, though the bar width is still set, to
  // 20 against 10 with a skin.
  EXPECT_EQ(m.SelectedColor, avant);
  EXPECT_EQ(m.BarWidth, 20);
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TControleSkinnable controle;
  controle.SetBVSkinData(&donnees);
  // The skin is found through the component the menu pops up for, even though the parent widget
  // has none.
  m.PopupComponent = &controle;
  m.Degrade = false;
  m.AppliquerCouleursSkin();
  EXPECT_EQ(m.BarWidth, 10);
  EXPECT_EQ(m.SelectedColor, JeuCouleursPredefini(3).Foncee);
  EXPECT_EQ(m.Color, JeuCouleursPredefini(3).Moyen1);
}

}  // namespace
}  // namespace brevanor
