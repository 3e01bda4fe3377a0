// The ghost colours of a list whose rows are dragged: over the list itself, over the zoomed
// grid window's labelled panels and elsewhere, read through the running grid context.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FantomeListes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {
namespace {

// The zoomed window open with a zoom choice, its panels given as screen rectangles from 1.
class TAffichagesZoomEssai : public IAffichagesGrilles {
 public:
  bool GrilleZoomOuverte() override { return Ouverte; }
  int NiveauZoomGrilleZoom() override { return Zoom; }
  bool PointSurPanneauGrilleZoom(int numero, int x, int y) override {
    return numero >= 1 && numero <= static_cast<int>(Panneaux.size()) && Panneaux[numero - 1].contains(x, y);
  }
  bool Ouverte = true;
  int Zoom = 1;
  std::vector<QRect> Panneaux;
};

class FantomeListesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Grilles = std::make_unique<TContexteGrilles>();
    Grilles->Affichages = &Affichages;
    Liste = std::make_unique<TZoKDrawList>();
    Liste->SetColCount(2);
    Liste->SetRowCount(6);
    Liste->SetZoKOptions(static_cast<TZoKOptions>(AvecMultiSelec | AvecDeplacement));
    Liste->resize(200, 160);
    Liste->move(0, 0);
    Liste->show();
    // Three panels to the right of the list: 1 (the resource's own), 2 and 3.
    const QPoint origine = Liste->mapToGlobal(QPoint(0, 0));
    for (int k = 0; k < 3; ++k) Affichages.Panneaux.emplace_back(origine.x() + 300 + 100 * k, origine.y(), 90, 90);
  }
  void TearDown() override {
    Liste.reset();
    Grilles.reset();
    KitTest::TearDown();
  }
  // A press with Control and Alt on a row: the list drags its rows.
  void Glisser() {
    const QPoint p(100, 40);
    QMouseEvent e(QEvent::MouseButtonPress, p, Liste->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(Liste.get(), &e);
    ASSERT_EQ(Liste->Activite(), TActiviteListe::GlisserDeplacer);
  }
  QPoint Centre(int panneau) const { return Affichages.Panneaux[panneau - 1].center(); }
  TColor Fond(QPoint ecran) const { return CouleursFantomeListeAuPoint(*Liste, ecran).Fond; }

  TAffichagesZoomEssai Affichages;
  std::unique_ptr<TContexteGrilles> Grilles;
  std::unique_ptr<TZoKDrawList> Liste;
};

TEST_F(FantomeListesTest, DraggedRowsShowWhereTheyCanBeDropped) {
  const QPoint dans = Liste->mapToGlobal(QPoint(50, 50));
  const QPoint ailleurs = Liste->mapToGlobal(QPoint(50, 400));
  // Not dragging yet: green.
  EXPECT_EQ(Fond(dans), CouleurFantomeVert);
  Glisser();
  EXPECT_EQ(Fond(dans), Liste->CouleurSelection());
  EXPECT_EQ(CouleursFantomeListeAuPoint(*Liste, dans).Texte, CouleurFantomeTexte);
  // Zoom choice 1: panel 2 takes the rows, panels 1 and 3 do not.
  EXPECT_EQ(Fond(Centre(2)), CouleurFantomeVert);
  EXPECT_EQ(Fond(Centre(1)), CouleurFantomeRouge);
  EXPECT_EQ(Fond(Centre(3)), CouleurFantomeRouge);
  EXPECT_EQ(Fond(ailleurs), CouleurFantomeRouge);
  // Zoom choice 2: panel 3 as well.
  Affichages.Zoom = 2;
  EXPECT_EQ(Fond(Centre(3)), CouleurFantomeVert);
  // The window closed: its panels count no more.
  Affichages.Ouverte = false;
  EXPECT_EQ(Fond(Centre(2)), CouleurFantomeRouge);
}

TEST_F(FantomeListesTest, HandlerAnswersTheListsEventAndTheMouseUpSetsTheCursorFree) {
  InstallerCouleursFantomeListe(*Liste);
  ASSERT_TRUE(static_cast<bool>(Liste->SurAccederCouleursFantome));
  TColor fond = 1, texte = 2;
  Liste->SurAccederCouleursFantome(Liste.get(), fond, texte);
  EXPECT_EQ(texte, CouleurFantomeTexte);
  // Another widget is no list: the colours stay.
  QWidget autre;
  fond = 1;
  texte = 2;
  CouleursFantomeListe(&autre, fond, texte);
  EXPECT_EQ(fond, 1u);
  EXPECT_EQ(texte, 2u);
  EXPECT_FALSE(Grilles->CurseurLibere);
  LibererCurseur();
  EXPECT_TRUE(Grilles->CurseurLibere);
}

}  // namespace
}  // namespace brevanor
