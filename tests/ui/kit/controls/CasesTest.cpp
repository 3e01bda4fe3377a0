/*
 * Drives the check boxes and radio buttons with simulated mouse and keyboard input, then checks
 * their state, their notifications and their painted pixels. A check box cycles through its states
 * by itself, while a radio button acts on the siblings that share its parent and GroupeIndex. Two
 * kinds of setters are told apart throughout: SetState and SetChecked fire OnClick, while SetCoche
 * and SetEtat change only what is shown. The drawing tests take HautBoite as the top row of the
 * box and place their samples relative to it. The remaining tests cover automatic sizing and what
 * a skin passes on to a control, directly or through its parent.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {
namespace {

using CasesKit = KitTest;

TColor pixelCase(const QImage& i, int x, int y) { return DepuisQColor(i.pixelColor(x, y)); }

TEST_F(CasesKit, CheckBoxClicksCycleThroughTheStates) {
  for (bool gris : {true, false}) {
    QWidget fenetre;
    TBVCheckBox c(&fenetre);
    c.SetCaption("Cours");
    c.AllowGrayed = gris;
    int clics = 0;
    QWidget* emetteur = nullptr;
    // Records the sender too: it must be the control itself.
    c.OnClick = [&](QWidget* s) {
      ++clics;
      emetteur = s;
    };
    fenetre.show();
    std::vector<TCheckBoxState> vus;
    for (int i = 0; i < 3; ++i) {
      QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 8));
      vus.push_back(c.State());
    }
    // Grayed comes between unchecked and checked when it is allowed; otherwise the box just
    // alternates. Three clicks close the full cycle in the first case and end on checked in the
    // second.
    if (gris) EXPECT_EQ(vus, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    else EXPECT_EQ(vus, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));
    EXPECT_EQ(clics, 3);
    EXPECT_EQ(emetteur, &c);
    EXPECT_EQ(c.Checked(), c.State() == cbChecked);
  }
  // A double click arrives as two clicks.
  QWidget fenetre;
  TBVCheckBox c(&fenetre);
  fenetre.show();
  // Unchecked to checked and back: the two clicks cancel out, so the single click that follows
  // checks the box.
  QTest::mouseDClick(&c, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(c.State(), cbUnchecked);
  QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(c.State(), cbChecked);
}

TEST_F(CasesKit, StateCheckedAndTheQuietSetters) {
  TBVCheckBox c;
  int clics = 0;
  c.OnClick = [&](QWidget*) { ++clics; };
  c.SetState(cbChecked);
  c.SetState(cbChecked);  // written again: reacts again
  EXPECT_EQ(clics, 2);
  c.SetChecked(true);  // equal: nothing
  EXPECT_EQ(clics, 2);
  // Fires for the third time. Grayed does not count as checked, so the SetChecked(true) below is a
  // real change and brings the count to 4.
  c.SetState(cbGrayed);
  EXPECT_FALSE(c.Checked());
  c.SetChecked(true);  // from grayed: once, checked
  EXPECT_EQ(clics, 4);
  EXPECT_EQ(c.State(), cbChecked);
  // Neither quiet setter reaches OnClick, so the count stays at 4.
  c.SetCoche(false);
  c.SetEtat(cbGrayed);
  EXPECT_EQ(c.State(), cbGrayed);
  EXPECT_EQ(clics, 4);
  // A form being read sets State then Checked without OnClick; Loaded re-sizes once.
  TBVCheckBox lu;
  lu.OnClick = [&](QWidget*) { ++clics; };
  lu.DebutChargement();
  lu.SetCaption("Cours de la classe");
  // Still the initial width: while loading, a new caption does not resize the control. The width
  // changes only once Loaded has run.
  EXPECT_EQ(lu.width(), 93);
  lu.SetState(cbUnchecked);
  lu.SetChecked(true);
  lu.Loaded();
  EXPECT_EQ(clics, 4);
  EXPECT_TRUE(lu.Checked());
  EXPECT_NE(lu.width(), 93);
}

TEST_F(CasesKit, RadioButtonsUncheckTheirGroupOnly) {
  QWidget panneau;
  TBVRadioButton* r[4];
  for (int i = 0; i < 4; ++i) r[i] = new TBVRadioButton(&panneau);
  // Same parent but another group, so this button must keep its check when the first three change.
  r[3]->GroupeIndex = 1;
  TBVRadioButton seul;  // without a parent: no group
  std::vector<int> clics;
  // The index is captured by value because the loop variable changes; the list is shared by
  // reference.
  for (int i = 0; i < 4; ++i) r[i]->OnClick = [&clics, i](QWidget*) { clics.push_back(i); };
  r[1]->SetChecked(true);
  r[3]->SetChecked(true);
  // Forgets the clicks of the setup, so that only those of the next check are recorded.
  clics.clear();
  r[0]->SetChecked(true);
  EXPECT_TRUE(r[0]->Checked());
  EXPECT_FALSE(r[1]->Checked());
  EXPECT_FALSE(r[2]->Checked());
  EXPECT_TRUE(r[3]->Checked());
  // Only the newly checked button fires: r[1] loses its check without a notification.
  EXPECT_EQ(clics, std::vector<int>{0});
  // The tab stop follows the check, so the Tab key enters the group at its checked button.
  EXPECT_TRUE(r[0]->TabStop());
  EXPECT_FALSE(r[1]->TabStop());
  EXPECT_FALSE(r[2]->TabStop());
  // Shown without reaction: the group is left alone, nothing fires.
  r[2]->SetCoche(true);
  EXPECT_TRUE(r[0]->Checked());
  EXPECT_EQ(clics, std::vector<int>{0});
  // Clicking a checked button does nothing; clicking another checks it.
  panneau.show();
  QTest::mouseClick(r[0], Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_EQ(clics, std::vector<int>{0});
  // r[0] and r[2] are both shown checked at this point, since SetCoche left the group alone. A
  // real click clears every other button of the group, not just one.
  QTest::mouseClick(r[1], Qt::LeftButton, {}, QPoint(5, 8));
  EXPECT_TRUE(r[1]->Checked());
  EXPECT_FALSE(r[0]->Checked());
  EXPECT_FALSE(r[2]->Checked());
  // Without a parent there are no siblings to go through; the button must still check itself.
  seul.SetChecked(true);
  EXPECT_TRUE(seul.Checked());
}

TEST_F(CasesKit, SpaceClicksACheckBoxNotARadioButtonAndFocusChecksNothing) {
  QWidget fenetre;
  TBVCheckBox c(&fenetre);
  TBVRadioButton r(&fenetre), r2(&fenetre);
  r.move(0, 30);
  r2.move(0, 60);
  fenetre.show();
  // hasFocus() is true only in the active window, so the window is activated before the focus is
  // set.
  QApplication::setActiveWindow(&fenetre);
  c.setFocus();
  ASSERT_TRUE(c.hasFocus());
  QTest::keyClick(&c, Qt::Key_Space);
  EXPECT_TRUE(c.Checked());
  // Return toggles the check box as Space does, here back to unchecked.
  QTest::keyClick(&c, Qt::Key_Return);
  EXPECT_FALSE(c.Checked());
  r.setFocus();
  QTest::keyClick(&r, Qt::Key_Space);
  EXPECT_FALSE(r.Checked());
  // The focus moving from one radio button to another of its group checks neither.
  r2.setFocus();
  ASSERT_TRUE(r2.hasFocus());
  EXPECT_FALSE(r.Checked());
  EXPECT_FALSE(r2.Checked());
  // A mnemonic of the caption focuses and clicks.
  TBVCheckBox m(&fenetre);
  m.move(0, 90);
  m.SetCaption("&Salles");
  // A child added to a window already visible stays hidden until it is shown, and a hidden control
  // would not answer its mnemonic.
  m.show();
  // The key goes to the window, not to the box: the caption's mnemonic has to find its control.
  QTest::keyClick(&fenetre, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(m.Checked());
  EXPECT_TRUE(m.hasFocus());
}

TEST_F(CasesKit, CheckBoxDrawsItsBoxAndMark) {
  TBVCheckBox c;
  c.SetCaption("Cours");
  c.SetState(cbChecked);
  const int top = c.HautBoite();
  QImage i = KitTest::Rendu(c, "case-cochee");
  EXPECT_EQ(pixelCase(i, 1, top), c.CouleurCadre());
  // Opposite corner of the frame: the box covers columns 1 to 11 and rows top to top + 10, 11
  // pixels each way.
  EXPECT_EQ(pixelCase(i, 11, top + 10), c.CouleurCadre());
  EXPECT_EQ(pixelCase(i, 2, top + 1), c.CouleurFondcadre());
  // The mark: the 7 x 7 square at (3, top + 2).
  for (int y = top + 2; y < top + 9; ++y)
    for (int x = 3; x < 10; ++x) EXPECT_EQ(pixelCase(i, x, y), c.CouleurCoche()) << x << "," << y;
  // First column past the mark, then the first row under it: both already show the fill, which
  // proves the mark is no larger than 7 x 7.
  EXPECT_EQ(pixelCase(i, 10, top + 2), c.CouleurFondcadre());
  EXPECT_EQ(pixelCase(i, 3, top + 9), c.CouleurFondcadre());
  EXPECT_EQ(pixelCase(i, 0, 0), c.Color());

  c.SetState(cbGrayed);
  i = KitTest::Rendu(c, "case-grisee");
  int marques = 0;
  for (int y = top + 2; y < top + 9; ++y)
    for (int x = 3; x < 10; ++x) marques += pixelCase(i, x, y) == c.CouleurCoche();
  // The grayed mark is a partial pattern: some of the 49 pixels carry the mark's colour, but not
  // all of them.
  EXPECT_GT(marques, 0);
  EXPECT_LT(marques, 49);

  // Disabled: frame and mark in the inactive colour, the inside not filled.
  c.SetState(cbChecked);
  // A colour of its own makes the unfilled inside recognisable once the box is disabled.
  c.SetColor(0x00FF00);
  c.setEnabled(false);
  i = KitTest::Rendu(c, "case-inactive");
  EXPECT_EQ(pixelCase(i, 1, top), c.CouleurInactive());
  EXPECT_EQ(pixelCase(i, 5, top + 4), c.CouleurInactive());
  EXPECT_EQ(pixelCase(i, 2, top + 1), 0x00FF00u);
  // Right to left: the box at the right edge.
  c.setEnabled(true);
  c.setLayoutDirection(Qt::RightToLeft);
  i = KitTest::Rendu(c, "case-droite");
  // Mirrored columns: x becomes width - 1 - x, so the frame's column 11 lands on width - 12, and
  // width - 9 mirrors column 8, inside the mark.
  EXPECT_EQ(pixelCase(i, c.width() - 12, top), c.CouleurCadre());
  EXPECT_EQ(pixelCase(i, c.width() - 9, top + 2), c.CouleurCoche());
}

TEST_F(CasesKit, TransparentBoxShowsItsParent) {
  TZoKPanel panneau;
  panneau.resize(200, 40);
  panneau.SetColor(0x00FF00);
  TBVSkinCheckBox* c = new TBVSkinCheckBox(&panneau);
  c->move(10, 10);
  c->SetCaption("Salle");
  panneau.show();
  // Close to the right edge, away from the box, to read the background.
  const int x = c->width() - 2;
  QImage i = KitTest::Rendu(*c, "case-opaque");
  EXPECT_EQ(pixelCase(i, x, 0), 0x00FF00u);  // ParentColor: the panel's colour
  c->SetParentColor(false);
  i = KitTest::Rendu(*c, "case-opaque-couleur");
  EXPECT_EQ(pixelCase(i, x, 0), c->Color());
  // Transparency wins over the control's own colour: the panel's green shows again although
  // ParentColor is off.
  c->SetTransparent(true);
  i = KitTest::Rendu(*c, "case-transparente");
  EXPECT_EQ(pixelCase(i, x, 0), 0x00FF00u);
}

TEST_F(CasesKit, RadioButtonDrawsItsDiscAndGrayedShowsNone) {
  TBVRadioButton r;
  r.SetCaption("Salle");
  const int top = r.HautBoite();
  QImage i = KitTest::Rendu(r, "radio-vide");
  // Centre of the 11 x 11 box, where the disc is drawn when the button is checked.
  EXPECT_EQ(pixelCase(i, 6, top + 5), r.CouleurFondcadre());
  r.SetChecked(true);
  i = KitTest::Rendu(r, "radio-coche");
  EXPECT_EQ(pixelCase(i, 6, top + 5), r.CouleurCoche());
  EXPECT_EQ(pixelCase(i, 1, top + 5), r.CouleurCadre());
  // A radio button has no grayed look: its centre goes back to the fill, as when unchecked.
  r.SetEtat(cbGrayed);
  i = KitTest::Rendu(r, "radio-grise");
  EXPECT_EQ(pixelCase(i, 6, top + 5), r.CouleurFondcadre());
}

TEST_F(CasesKit, AutoSizeFollowsTheCaption) {
  TBVCheckBox c;
  EXPECT_EQ(c.width(), 93);
  EXPECT_EQ(c.height(), 17);
  const QString texte("Cours de la classe");
  c.SetCaption(texte);
  const int hW = TBVRetaillageObjet::HauteurTexte(c.font(), "W");
  // Text width plus the 11 pixel box and 14 of spacing: a caption 100 wide gives 125. The radio
  // button below takes 12 of spacing instead, so 123.
  EXPECT_EQ(c.width(), TBVRetaillageObjet::LargeurTexte(c.font(), texte) + 11 + 14);
  EXPECT_EQ(c.height(), std::max(11, hW + 2) + 4);
  c.SetCaption("");
  // With no caption the spacing for the text goes too: the 11 pixel box and 2 more.
  EXPECT_EQ(c.width(), 13);
  TBVRadioButton r;
  r.SetCaption(texte);
  EXPECT_EQ(r.width(), TBVRetaillageObjet::LargeurTexte(r.font(), texte) + 11 + 12);
  // With WordWrap the width stays and the height follows the caption.
  c.SetCaption(texte);
  c.resize(80, c.height());
  c.SetWordWrap(true);
  const int hauteur = c.height();
  c.SetCaption(texte + " et des groupes de la classe entière");
  EXPECT_EQ(c.width(), 80);
  EXPECT_GT(c.height(), hauteur);
  c.SetAutoSize(false);
  c.SetCaption("x");
  EXPECT_EQ(c.width(), 80);
}

TEST_F(CasesKit, SkinGivesColoursAndFont) {
  // Declared before the controls, hence destroyed after them: they are handed its address.
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  QFont f = PoliceKit("Arial", 10, true);
  skin.Police(1) = f;
  TBVSkinCheckBox c;
  TBVSkinRadioButton r;
  const TColor avant = c.Color();
  c.SetBVSkinData(&skin);
  r.SetBVSkinData(&skin);
  const TJeuxCouleurs olive = JeuCouleursPredefini(3);
  EXPECT_EQ(c.CouleurCoche(), olive.Foncee);
  EXPECT_EQ(c.CouleurClick(), olive.Moyen1);
  // The radio button keeps the click colour of set 0 under the skin, and its font stays plain,
  // whereas the check box takes both from the skin.
  EXPECT_EQ(r.CouleurClick(), JeuCouleursPredefini(0).Moyen1);
  EXPECT_EQ(c.Color(), avant);  // ParentColor: kept
  EXPECT_TRUE(c.font().bold());
  EXPECT_FALSE(r.font().bold());
  // Without ParentColor the colour becomes the set's Light; a child finds its parent's skin.
  TBVSkinCheckBox d;
  d.SetParentColor(false);
  d.SetBVSkinData(&skin);
  EXPECT_EQ(d.Color(), olive.Light);
  TBVSkinCheckBox parent;
  parent.SetBVSkinData(&skin);
  auto* enfant = new TBVSkinRadioButton(&parent);
  KitTest::Rendu(*enfant, "radio-skin");  // the first paint finds the parent's skin
  EXPECT_EQ(enfant->GetBVSkinData(), &skin);
}

}  // namespace
}  // namespace brevanor
