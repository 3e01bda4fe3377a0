// The message panel: texts, the column of boxes, the row of buttons and the height limits.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/windows/PanneauMessage.h"

namespace brevanor {
namespace {

TEntreesCases Cases(int n) {
  TEntreesCases e;
  // Boxes at even indexes are ticked, so with n = 2 "Choix 1" is checked and "Choix 2" is not.
  for (int i = 0; i < n; ++i) e[static_cast<std::size_t>(i)] = {QString("Choix %1").arg(i + 1), {}, i % 2 == 0};
  return e;
}

using PanneauMessageTest = KitTest;

TEST_F(PanneauMessageTest, WithoutTextsTheListStartsAtTheTop) {
  TFichePanelZOKMessage f;
  QWidget* p = f.CreerPanelZOKMessageAvecCheckBox({}, {}, 300, 0, 1000, false, false, 2, Cases(2));
  EXPECT_EQ(p, f.ConteneurPanel);
  EXPECT_EQ(f.PanelTexte->height(), 0);
  EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->y(), 0);
  EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->x(), 30);
  ASSERT_NE(f.CasesACocher[0], nullptr);
  EXPECT_EQ(f.CasesACocher[0]->geometry(), QRect(4, 4, 16, 16));
  EXPECT_TRUE(f.CasesACocher[0]->isChecked());
  EXPECT_FALSE(f.CasesACocher[1]->isChecked());
  EXPECT_EQ(p->height(), f.PanelCheckBoxEtRadioBouton->height() + 24);
  // Boxes are looked up by a number starting at 1, from any box of the same list: number 2 is
  // index 1. A number beyond the list gives a null pointer.
  EXPECT_EQ(TFichePanelZOKMessage::RetournerCheckBox(f.CasesACocher[0], 2), f.CasesACocher[1]);
  EXPECT_EQ(TFichePanelZOKMessage::RetournerCheckBox(f.CasesACocher[0], 7), nullptr);
}

TEST_F(PanneauMessageTest, AboveTheMaximumOnlyTheTextsScroll) {
  TFichePanelZOKMessage f;
  const QString long_(QString("Une ligne de message assez longue pour passer à la ligne. ").repeated(12));
  QWidget* p = f.CreerPanelZOKMessageAvecCheckBox("Titre", long_, 300, 0, 150, false, false, 6, Cases(6));
  // The height the panel would need without a limit. The checks below compare the limited panel
  // with it.
  const int contenu = f.PanelCheckBoxEtRadioBouton->height() + f.PanelTexte->height() + 24;
  // If the content fitted in 150, no scroll bar would be needed and the checks below would mean
  // nothing.
  ASSERT_GT(contenu, 150);
  EXPECT_EQ(p->height(), 150);
  // The panel is 15 wider than the 300 asked for, now that the scroll bar shows.
  EXPECT_EQ(p->width(), 315);
  EXPECT_FALSE(f.ScrollBarPanel->isHidden());
  // The bar's range is exactly the part that does not fit: a content of 400 would give 250.
  EXPECT_EQ(f.ScrollBarPanel->maximum(), contenu - 150);
  // The boxes stay below the texts, inside the panel.
  EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->y(), f.PanelTexteEtScrollBar->height());
  EXPECT_LE(f.PanelCheckBoxEtRadioBouton->y() + f.PanelCheckBoxEtRadioBouton->height(), 150);
  f.ScrollBarPanel->setValue(10);
  EXPECT_EQ(f.PanelTexte->y(), -10);
}

TEST_F(PanneauMessageTest, TheButtonPanelMakesRoomForTheTextsAndClicksReachTheHandler) {
  TFichePanelZOKMessage f;
  QWidget* clique = nullptr;
  TEntreesBoutons b;
  // The handler receives the clicked button as its argument. The second entry has a caption and an
  // empty handler.
  b[0] = {"Oui", [&](QWidget* s) { clique = s; }};
  b[1] = {"Non", {}};
  QWidget* p = f.CreerPanelZOKMessageAvecBouton("Titre", "Un message", 300, 0, 1000, 2, b);
  ASSERT_GT(f.PanelTexte->height(), 0);
  // The height is that of the texts plus 33 for the row of buttons.
  EXPECT_EQ(p->height(), f.PanelTexte->height() + 29 + 4);
  EXPECT_EQ(f.PanelCheckBoxEtRadioBouton->y(), f.PanelTexte->height());
  auto boutons = f.PanelCheckBoxEtRadioBouton->findChildren<QPushButton*>();
  ASSERT_EQ(boutons.size(), 2);
  EXPECT_EQ(boutons[0]->geometry().topLeft(), QPoint(4, 4));
  // The second button starts 8 pixels after the end of the first, whose width is read from the
  // widget since it can vary with the font.
  EXPECT_EQ(boutons[1]->x(), 4 + boutons[0]->width() + 8);
  boutons[0]->click();
  EXPECT_EQ(clique, boutons[0]);
  // Below the minimum the panel takes the minimum.
  TFichePanelZOKMessage g;
  EXPECT_EQ(g.CreerPanelZOKMessageAvecBouton({}, {}, 300, 80, 1000, 1, b)->height(), 80);
}

}  // namespace
}  // namespace brevanor
