/*
 * Drives the step list control TBVSkinEtapes through its setters and reads back its labels, boxes,
 * geometry and rendered pixels. Each test builds its own control at a fixed size, and the expected
 * coordinates follow from that size. The highlighted steps can be set as a set of indexes or as
 * one index, and both ways act on the same state. Labels and boxes belong to the current steps, so
 * pointers to them are fetched again after the steps or the boxes change.
 */
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Etapes.h"
#include "ui/kit/controls/Libelles.h"

namespace brevanor {
namespace {

using EtapesKit = KitTest;

// The index checks rely on there being exactly four steps, numbered 0 to 3.
const std::vector<QString> quatreEtapes{"Lecture", "Contrôle des cours", "Contrôle des salles", "Écriture"};

TSelectionEtapes selectionDe(std::initializer_list<int> membres) {
  TSelectionEtapes s;
  for (int m : membres) s.Inclure(m);
  return s;
}

TEST_F(EtapesKit, HighlightedStepsAndTheSingleSelection) {
  TBVSkinEtapes e;
  e.resize(200, 150);
  EXPECT_EQ(e.SelectionSimple(), -1);
  e.SetSelection(selectionDe({1}));
  EXPECT_EQ(e.SelectionSimple(), -1);  // no steps yet
  e.SetEtapes(quatreEtapes);
  // The selection given before the steps existed was kept and takes effect once step 1 is there.
  EXPECT_EQ(e.SelectionSimple(), 1);
  EXPECT_TRUE(e.LibelleEtape(0)->font().bold());  // the control's font
  e.SetSelection(selectionDe({1, 3}));
  // -2 means several steps are highlighted, while -1 means none.
  EXPECT_EQ(e.SelectionSimple(), -2);
  for (int i = 0; i < 4; ++i) {
    const bool choisie = i == 1 || i == 3;
    // A highlighted label stops following its parent's colour. With {1, 3}, labels 0 and 2 still
    // follow it.
    EXPECT_EQ(e.LibelleEtape(i)->ParentColor(), !choisie) << i;
    if (choisie) {
      EXPECT_EQ(e.LibelleEtape(i)->Color(), e.CouleurSelection());
    }
  }
  e.SetSelectionSimple(2);
  EXPECT_EQ(e.SelectionSimple(), 2);
  EXPECT_EQ(e.Selection(), selectionDe({2}));
  // A negative index empties the selection and reads back as -1, not as the value given.
  e.SetSelectionSimple(-5);
  EXPECT_EQ(e.SelectionSimple(), -1);
  EXPECT_TRUE(e.Selection().EstVide());
  // The highlighted step is drawn in the selection colour, the others in the control's.
  e.SetSelectionSimple(0);
  e.show();
  const QImage i = KitTest::Rendu(e, "etapes-selection");
  const TBVLabel* l0 = e.LibelleEtape(0);
  const TBVLabel* l1 = e.LibelleEtape(1);
  // The sample is taken near the label's top right corner, beyond the short caption, so it shows
  // the background.
  EXPECT_EQ(DepuisQColor(i.pixelColor(l0->x() + l0->width() - 2, l0->y() + 1)), e.CouleurSelection());
  EXPECT_EQ(DepuisQColor(i.pixelColor(l1->x() + l1->width() - 2, l1->y() + 1)), e.Color);
}

TEST_F(EtapesKit, CheckMarksWithAndWithoutBoxes) {
  TBVSkinEtapes e;
  e.resize(200, 150);
  e.SetEtapes({"Un", "Deux", "Trois"});
  try {
    e.SetEtapeCochee(0, true);
    ADD_FAILURE() << "accepted";
  } catch (const EPropReadOnly& x) {
    EXPECT_STREQ(x.what(), "Checkboxes affectées sans avoir été activées");
  }
  // Without boxes an existing step counts as checked, but an index outside the steps never does.
  EXPECT_TRUE(e.EtapeCochee(2));
  EXPECT_FALSE(e.EtapeCochee(5));
  EXPECT_FALSE(e.EtapeCochee(-1));
  EXPECT_TRUE(e.ToutesCochees());

  // New boxes start checked, so turning them on does not change the answer of ToutesCochees.
  e.SetAvecCheckbox(true);
  ASSERT_NE(e.CaseEtape(2), nullptr);
  EXPECT_NE(dynamic_cast<TBVSkinCheckBox*>(e.CaseEtape(0)), nullptr);
  EXPECT_TRUE(e.ToutesCochees());
  EXPECT_TRUE(e.CaseEtape(1)->Caption().isEmpty());
  e.SetEtapeCochee(1, false);
  e.SetEtapeCochee(7, false);  // outside the steps: nothing
  EXPECT_FALSE(e.EtapeCochee(1));
  EXPECT_FALSE(e.EtapeCochee(7));
  EXPECT_FALSE(e.ToutesCochees());
  // The user's click on a box counts too.
  e.show();
  // Step 1 is the only unchecked one, so a single toggle makes the whole list checked again.
  QTest::mouseClick(e.CaseEtape(1), Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(e.ToutesCochees());
  // Each box sits before its step, centred on its label.
  for (int i = 0; i < 3; ++i) {
    const TBVCustomCheckBox* c = e.CaseEtape(i);
    const TBVLabel* l = e.LibelleEtape(i);
    EXPECT_EQ(c->x(), 3);
    EXPECT_EQ(l->x(), c->x() + c->width());
    // The label ends at x = 194 whatever the width of the box.
    EXPECT_EQ(l->width(), 200 - 6 - l->x());
    EXPECT_EQ(c->y(), l->y() + (l->height() - c->height()) / 2);
  }
  e.SetAvecCheckbox(false);
  EXPECT_EQ(e.CaseEtape(0), nullptr);
  EXPECT_EQ(e.LibelleEtape(0)->x(), 3);
  EXPECT_TRUE(EnfantsDe<TBVCustomCheckBox>(&e, false).empty());
}

TEST_F(EtapesKit, LayoutStacksOrSpreadsTheSteps) {
  TBVSkinEtapes e;
  e.resize(200, 100);
  e.SetCaption("Contrôle de la base");
  e.SetEtapes(quatreEtapes);
  const TBVLabel* titre = e.Titre();
  // The title is 200 - 6 = 194 wide. Its text wraps at 188, which is 194 less the two side margins
  // of 3.
  EXPECT_EQ(titre->geometry(), QRect(3, 3, 194, titre->HauteurNaturelle(188) + 6));
  EXPECT_EQ(titre->Marges.Left(), 3);
  EXPECT_EQ(titre->Marges.Right(), 3);
  int c = titre->y() + titre->height();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e.LibelleEtape(i)->y(), c) << i;
    c += e.LibelleEtape(i)->height();
  }
  // Proportional: client height 100, spacing 6: the pitch is 103 / 5 = 20.
  e.SetProportionnel(true);
  c = titre->y() + titre->height();
  for (int i = 0; i < 4; ++i) {
    const TBVLabel* l = e.LibelleEtape(i);
    // The wanted tops are 20, 40, 60 and 80, but a label never starts above the end of the
    // previous one. If the title ended at 25, step 0 would start at 25.
    EXPECT_EQ(l->y(), std::max(c, 20 * (i + 1))) << i;
    c = l->y() + l->height();
  }
  // A new spacing moves and narrows every label.
  e.SetEspacement(10);
  // Half the spacing goes to each side: 10 gives x = 5 and a width of 200 - 10 = 190.
  EXPECT_EQ(titre->x(), 5);
  EXPECT_EQ(titre->width(), 190);
  EXPECT_EQ(e.LibelleEtape(3)->Marges.Top(), 5);
  // A long step wraps onto more lines; fewer steps remove the labels of the others.
  e.SetProportionnel(false);
  // Taken before the caption changes, as the reference for both the wrapped and the unwrapped
  // height below.
  const int uneLigne = e.LibelleEtape(1)->height();
  e.SetEtapes({"Un", QString("Contrôle des cours et des salles de tous les groupes").repeated(2)});
  EXPECT_GT(e.LibelleEtape(1)->height(), uneLigne);
  EXPECT_EQ(e.LibelleEtape(2), nullptr);
  // The title's label is counted with those of the two steps.
  EXPECT_EQ(EnfantsDe<TBVLabel>(&e, false).size(), 3u);
  e.SetWordWrap(false);
  EXPECT_FALSE(e.LibelleEtape(1)->wordWrap());
  EXPECT_EQ(e.LibelleEtape(1)->height(), uneLigne);
  e.SetAlignment(taCenter);
  EXPECT_EQ(e.GetAlignment(), taCenter);
  EXPECT_TRUE(e.LibelleEtape(0)->alignment() & Qt::AlignHCenter);
}

TEST_F(EtapesKit, SkinGivesColourAndFont) {
  // Declared before the control, so it is destroyed after it and the pointer handed over stays
  // valid.
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  // A regular font, so that it can be told from the control's bold default.
  skin.Police(5) = PoliceKit("Arial", 12);
  TBVSkinEtapes e;
  EXPECT_EQ(e.Color, 0xB3B3B3u);
  EXPECT_EQ(e.CouleurSelection(), 0xF2F2F2u);
  EXPECT_TRUE(e.font().bold());
  EXPECT_FALSE(e.GetParentRayonCourbure());
  EXPECT_FALSE(e.GetParentCoinsArrondis());
  e.SetBVSkinData(&skin);
  EXPECT_EQ(e.Color, JeuCouleursPredefini(3).Moyen1);
  EXPECT_FALSE(e.font().bold());
  EXPECT_EQ(e.font().pixelSize(), PoliceKit("Arial", 12).pixelSize());
  EXPECT_EQ(e.Titre()->font(), e.font());
}

}  // namespace
}  // namespace brevanor
