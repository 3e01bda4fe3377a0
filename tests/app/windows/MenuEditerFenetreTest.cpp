// The Edit menu of `MenuCharge`, popped from the main window's menu bar over the base made by
// the program's own command, with the timetable's course list current (K 4, G 7) and extracted
// courses: painted, each row shows its caption, its tick and its disabled state as the model
// gives them, the sub-menus their arrow.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>

#include "app/windows/OutilsFicheMenus.h"

namespace brevanor::test {
namespace {

class MenuEditerFenetreTest : public FicheMenusFenetreTest {};

TEST_F(MenuEditerFenetreTest, LeMenuEditerSePeintAvecLEtatDuModele) {
  Creer(4, 7, 3);
  auto* editer = dynamic_cast<TBVPopupMenu*>(Fiche->SousMenu("Editer1"));
  ASSERT_NE(editer, nullptr);
  ASSERT_EQ(Fenetre->menuWidget(), Fiche->MenuCharge());
  EXPECT_TRUE(Fiche->MenuCharge()->actions().contains(editer->menuAction()));
  // Whatever the rules give, one command ticked and one disabled at least.
  TModeleMenus& m = Fiche->Modele();
  std::vector<const TElementMenu*> commandes;
  for (const std::string& n : m.Item("Editer1").Enfants)
    if (const TElementMenu& e = m.Item(n); e.Visible && !e.Separateur && e.Enfants.empty()) commandes.push_back(&e);
  ASSERT_GE(commandes.size(), 2u);
  m.Item(commandes[0]->Nom).Checked = true;
  m.Item(commandes[1]->Nom).Enabled = false;
  Fiche->CopierEtatSurActions();

  const QImage image = Peindre(*editer, "menu-editer");
  const QFontMetrics mesure(TMenuUtilitaires::PoliceSysteme());
  int lignes = 0, coches = 0, inactives = 0, sousMenus = 0;
  for (const std::string& n : m.Item("Editer1").Enfants) {
    const TElementMenu& e = m.Item(n);
    QAction* a = Fiche->Action(n);
    ASSERT_NE(a, nullptr) << n;
    const QRect r = editer->actionGeometry(a);
    if (!e.Visible) {
      EXPECT_FALSE(a->isVisible()) << n;
      continue;
    }
    if (e.Separateur || r.isEmpty()) continue;
    SCOPED_TRACE(n);
    ++lignes;
    const QString texte = QString::fromStdString(LegendeSansAccelerateur(e.Legende));
    const QRect legende(r.left() + editer->LargeurBarre() + 4, r.top() + 3,
                        std::min(mesure.horizontalAdvance(texte), 60), r.height() - 6);
    if (e.Enabled) {
      EXPECT_GT(PixelsSombres(image, legende), 5);
    } else {
      EXPECT_EQ(PixelsSombres(image, legende), 0);
      EXPECT_GT(PixelsGris(image, legende), 5);
      ++inactives;
    }
    const QRect coche(r.left() + 4, r.top() + 4, 14, 13);
    if (e.Checked) {
      EXPECT_GT(PixelsSombres(image, coche), 3);
      ++coches;
    } else if (a->icon().isNull()) {
      EXPECT_EQ(PixelsSombres(image, coche), 0);
    }
    // A sub-menu's arrow at the row's end, where a command draws nothing.
    const QRect bout(r.right() - 11, r.top() + 2, 8, r.height() - 4);
    if (!e.Enfants.empty()) {
      EXPECT_GT(PixelsSombres(image, bout) + PixelsGris(image, bout), 3);
      ++sousMenus;
    } else if (a->shortcut().isEmpty()) {
      EXPECT_EQ(PixelsSombres(image, bout) + PixelsGris(image, bout), 0);
    }
  }
  EXPECT_GE(lignes, 10);
  EXPECT_GE(coches, 1);
  EXPECT_GE(inactives, 1);
  EXPECT_GE(sousMenus, 1);
}

}  // namespace
}  // namespace brevanor::test
