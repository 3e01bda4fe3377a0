/*
 * Checks how the panel shares its height among three lists and keeps them acting as one: a single
 * selection, common columns and a lookup from widget to list number. The fixture sets no row
 * counts, so the tests give their own where they need them.
 */
#include "ui/kit/lists/MultiListes.h"

#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class MultiListesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Panneau = std::make_unique<TBVMultiListes>();
    Panneau->SetDefaultRowHeight(15);
    Panneau->SetListCount(3);
    Panneau->resize(200, 12 * 16);
    Panneau->show();
  }
  std::unique_ptr<TBVMultiListes> Panneau;
};

TEST_F(MultiListesTest, PartageDeLaHauteurEtBarres) {
  Panneau->SetNombreLignes(1, 4);
  Panneau->SetNombreLignes(2, 2);
  Panneau->SetNombreLignes(3, 10);
  EXPECT_EQ(TBVMultiListes::NombreLignesVisibles(Panneau->Liste(1)), 4);
  EXPECT_EQ(TBVMultiListes::NombreLignesVisibles(Panneau->Liste(2)), 2);
  // The height holds 12 rows of 16 pixels and the lists want 4 + 2 + 10. The first lists are
  // served first, so the third gets 12 - 4 - 2 = 6 and scrolls.
  EXPECT_EQ(TBVMultiListes::NombreLignesVisibles(Panneau->Liste(3)), 6);
  EXPECT_EQ(Panneau->Liste(2)->ScrollBars(), ssNone);
  EXPECT_EQ(Panneau->Liste(3)->ScrollBars(), ssVertical);
  // Lists overlap by their one-pixel border; the one that does not get all its rows scrolls.
  EXPECT_EQ(Panneau->Liste(2)->y(), Panneau->Liste(1)->y() + Panneau->Liste(1)->height() - 1);
  EXPECT_EQ(Panneau->Liste(3)->height(), 6 * 16 + 1);
  // Lower than one row: no rows, height 1.
  Panneau->resize(200, 10);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(TBVMultiListes::NombreLignesVisibles(Panneau->Liste(i)), 0);
    EXPECT_EQ(Panneau->Liste(i)->height(), 1);
  }
}

TEST_F(MultiListesTest, SelectionPartageeEtColonnes) {
  for (int i = 1; i <= 3; ++i) Panneau->SetNombreLignes(i, 3);
  int appels = 0;
  QWidget* emetteur = nullptr;
  Panneau->SurSelection = [&](QWidget* s) {
    ++appels;
    emetteur = s;
  };
  Panneau->Liste(1)->SelectionnerLigne(1);
  Panneau->Liste(3)->SelectionnerLigne(2);
  Panneau->Liste(2)->CliquerLigne(1);
  // Only the click raises the event: neither the two selections made by code nor the emptying of
  // the other lists counts.
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(emetteur, Panneau->Liste(2));
  EXPECT_EQ(Panneau->Liste(1)->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Panneau->Liste(3)->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(Panneau->Liste(2)->NombreLignesSelectionnees(), 1);

  Panneau->SetColCount(3);
  for (int i = 1; i <= 3; ++i) {
    ASSERT_EQ(Panneau->Liste(i)->NombreColonnesNommees(), 3);
    // Columns are numbered from 1 and named after their number, so c = 0 reads column 1, named
    // "1".
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Panneau->Liste(i)->GetNomColonne(c + 1), std::to_string(c + 1));
  }
  EXPECT_EQ(Panneau->IndiceListe(Panneau->Liste(3)->ListeInterne()), 3);
  // List numbers start at 1, which leaves 0 to mean that the widget belongs to no list.
  EXPECT_EQ(Panneau->IndiceListe(Panneau.get()), 0);
  EXPECT_EQ(Panneau->Liste(1)->SurAccederInfoFantome(Panneau->Liste(1), 0, 1), QStringLiteral("Sélection"));
}

}  // namespace
}  // namespace brevanor
