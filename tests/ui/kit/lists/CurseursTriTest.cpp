/*
 * Drives the sort cursors of a skinned list through setters, strip clicks, simulated drags and the
 * level menu, and checks the column each level ends on and the events sent. The list is laid out
 * before its two events are connected to a common recorder, which appends strings such as "T12" or
 * "I1" in order of arrival. Several tests clear that record after preparing their starting state,
 * so that only the action under test is counted.
 */
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/BarresListe.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

using CurseursTriKit = KitTest;

// A skinned list with the columns A (60), B (80), C (100) and D (50), no fixed column, and a
// record of the sort events: "T" or "I" followed by the levels.
struct ListeTriee {
  QWidget fenetre;
  TBVSkinListe* s = new TBVSkinListe(&fenetre);
  std::vector<std::string> evenements;
  explicit ListeTriee(int largeur = 400, std::vector<std::pair<std::string, int>> colonnes = {{"A", 60}, {"B", 80}, {"C", 100}, {"D", 50}}) {
    fenetre.resize(largeur + 100, 300);
    for (const auto& [nom, l] : colonnes) s->AjouterColonne(nom, l);
    s->SetFixedCols(0);
    s->SetRowCount(6);
    s->setGeometry(0, 0, largeur, 200);
    fenetre.show();
    s->Disposer();
    // The handlers keep this, so a ListeTriee must not be copied or moved: they would go on
    // writing to the first object.
    auto noter = [this](const char* genre) {
      return [this, genre](QWidget* sender, TypeTrisChanges t) {
        EXPECT_EQ(sender, s);
        std::string e = genre;
        // Both levels are tested for one event, so a sort on two levels gives the single entry
        // "T12", not two entries.
        for (int n = 1; n <= 2; ++n)
          if (t & TriNiveau(n)) e += std::to_string(n);
        evenements.push_back(e);
      };
    };
    s->SurTrierColonnes = noter("T");
    s->SurInverserTri = noter("I");
  }
  // Drops the cursor with the centre of its picture over x of the strip.
  void Deposer(int niveau, int x) {
    TCurseurTri* c = s->CurseurTri(niveau);
    const int p = c->Image().width();
    // Gripping at half the picture's width makes its centre follow the pointer. Relacher takes a
    // position relative to the cursor: with the cursor at 90, a drop over 200 is Relacher(110).
    c->Presser(p / 2, false);
    c->Relacher(x - c->x());
  }
  int Milieu(const std::string& nom) const { return s->XColonneNommee(nom) + s->GetLargeurColonneNommee(nom) / 2; }
};

using Evts = std::vector<std::string>;

TEST_F(CurseursTriKit, NumberOfLevels) {
  ListeTriee d;
  d.s->SetNombreTris(3);
  EXPECT_EQ(d.s->NombreTris(), 2);
  EXPECT_FALSE(d.s->BandeTri()->isHidden());
  EXPECT_FALSE(d.s->CurseurTri(2)->isHidden());
  d.s->SetNombreTris(-1);
  EXPECT_EQ(d.s->NombreTris(), 0);
  EXPECT_TRUE(d.s->BandeTri()->isHidden());
  EXPECT_TRUE(d.s->CurseurTriExistant(1)->isHidden());
}

TEST_F(CurseursTriKit, OneLevelSortsOnTheChosenColumn) {
  ListeTriee d;
  d.s->SetNombreTris(1);
  d.s->SetColonneTri(1, "B");
  EXPECT_EQ(d.evenements, (Evts{"T1"}));
  // Choosing the column already held sends no second event.
  d.s->SetColonneTri(1, "B");
  EXPECT_EQ(d.evenements, (Evts{"T1"}));
  EXPECT_EQ(d.s->GetColonneTri(1), "B");
  EXPECT_EQ(d.s->GetColonneTri(2), "");
  TCurseurTri* c = d.s->CurseurTri(1);
  // The picture alone is centred on the 80 pixels of B; the 3 extra pixels and the caption extend
  // the cursor without counting in the centring.
  EXPECT_EQ(c->x(), d.s->XColonneNommee("B") + (80 - c->Image().width()) / 2);
  EXPECT_EQ(c->width(), c->Image().width() + 3);
  d.s->SetLibelleTri(1, "Nom");
  EXPECT_EQ(d.s->GetLibelleTri(1), "Nom");
  EXPECT_EQ(c->width(), c->Image().width() + 3 + c->LibelleCurseur()->width());
  // A strip click moves the only cursor at once.
  QTest::mouseClick(d.s->BandeTri(), Qt::LeftButton, {}, QPoint(d.Milieu("D"), 5));
  EXPECT_EQ(d.s->GetColonneTri(1), "D");
  EXPECT_EQ(d.evenements, (Evts{"T1", "T1"}));
  // Dropped back on its own column the cursor inverts its level; a double click sorts again.
  d.Deposer(1, d.Milieu("D"));
  d.s->CurseurTri(1)->DoubleCliquer();
  EXPECT_EQ(d.evenements, (Evts{"T1", "T1", "I1", "T1"}));
}

TEST_F(CurseursTriKit, TwoLevelsWaitForBothAndSwap) {
  ListeTriee d;
  d.s->SetNombreTris(2);
  d.s->SetColonneTri(1, "A");
  // Level 2 has no column yet, so nothing is sent; the next call completes the pair and sends one
  // event for both.
  EXPECT_TRUE(d.evenements.empty());
  d.s->SetColonneTri(2, "C");
  EXPECT_EQ(d.evenements, (Evts{"T12"}));
  // Level 2 dropped on level 1's column: the two swap, one event.
  d.evenements.clear();
  d.Deposer(2, d.Milieu("A"));
  EXPECT_EQ(d.s->GetColonneTri(1), "C");
  EXPECT_EQ(d.s->GetColonneTri(2), "A");
  EXPECT_EQ(d.evenements, (Evts{"T12"}));
  // After the swap level 2 is on A, so the same drop now lands on its own column and inverts the
  // level instead of swapping back.
  d.Deposer(2, d.Milieu("A"));
  EXPECT_EQ(d.evenements, (Evts{"T12", "I2"}));
  // The level menu: one item per level, "Trier" for a level without caption.
  d.s->SetLibelleTri(1, "Nom");
  TBVPopupMenu* m = d.s->MenuTri();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->actions().size(), 2);
  EXPECT_EQ(m->actions()[0]->text(), "Nom");
  EXPECT_EQ(m->actions()[1]->text(), "Trier");
  // The menu item moves its level to the column named in ColonneClicBande, which must therefore be
  // set before the trigger.
  d.s->ColonneClicBande = "D";
  m->actions()[1]->trigger();
  EXPECT_EQ(d.s->GetColonneTri(2), "D");
}

TEST_F(CurseursTriKit, HiddenColumnsMoveTheCursors) {
  ListeTriee d;
  d.s->SetNombreTris(1);
  d.s->AfficherColonne("C", false);
  d.s->SetColonneTri(1, "C");
  // C is hidden with B and D shown on either side: the shown column before it is chosen.
  EXPECT_EQ(d.s->GetColonneTri(1), "B");
  d.s->AfficherColonne("A", false);
  d.s->SetColonneTri(1, "A");
  // A has no shown column before it; the level ends on B, the first one shown after it.
  EXPECT_EQ(d.s->GetColonneTri(1), "B");
  d.evenements.clear();
  d.s->AfficherColonneParNumero(d.s->NumeroColonne("B"), false);
  // A, B and C are now hidden, so D is the only place left, and the forced move sends a sort
  // event.
  EXPECT_EQ(d.s->GetColonneTri(1), "D");
  EXPECT_EQ(d.evenements, (Evts{"T1"}));
}

TEST_F(CurseursTriKit, NoColumnLeftKeepsTheCursor) {
  ListeTriee d(400, {{"A", 60}, {"B", 80}});
  d.s->SetNombreTris(2);
  d.s->SetColonneTri(1, "A");
  d.s->SetColonneTri(2, "B");
  d.evenements.clear();
  // Hiding B leaves only A, already held by level 1. Level 2 has nowhere to go and stays on the
  // hidden column, without an event.
  d.s->AfficherColonneParNumero(d.s->NumeroColonne("B"), false);
  EXPECT_EQ(d.s->GetColonneTri(1), "A");
  EXPECT_EQ(d.s->GetColonneTri(2), "B");
  EXPECT_TRUE(d.evenements.empty());
}

TEST_F(CurseursTriKit, DraggingAgainstTheEdgeScrollsTheList) {
  for (bool barre : {true, false}) {
    // The columns total 290 pixels in a list 200 wide, so there is something to scroll to.
    ListeTriee d(200);
    d.s->SetScrollBars(barre ? ssBoth : ssVertical);
    d.s->SetNombreTris(1);
    d.s->SetColonneTri(1, "A");
    TCurseurTri* c = d.s->CurseurTri(1);
    const int p = c->Image().width();
    c->Presser(p / 2, false);
    EXPECT_TRUE(c->EnGlissement());
    for (int k = 0; k < 2; ++k) c->Deplacer(1000);
    EXPECT_EQ(c->x() + c->width(), d.s->BandeTri()->width() - 1);
    // Each of the two moves against the edge scrolls by one column when the horizontal bar is
    // present; without it the list stays at column 0.
    EXPECT_EQ(d.s->GetColonneGauche(), barre ? 2 : 0) << barre;
    c->Relacher(1000);
    EXPECT_FALSE(c->EnGlissement());
  }
}

}  // namespace
}  // namespace brevanor
