/*
 * Checks two controls built around a check box: a title followed by a horizontal rule, and a group
 * box whose caption is a check box. For the title, the expected rule is computed from the font and
 * compared with RectangleTrait and with the painted rows. For the group box, FenetreGroupe builds
 * the same window for each test and gives the point to click. Its clicks go to the inner check
 * box, while state and notifications are read from the group, which must stay in step with it.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {
namespace {

using CasesTitresKit = KitTest;

TColor pixelTitre(const QImage& i, int x, int y) { return DepuisQColor(i.pixelColor(x, y)); }

TEST_F(CasesTitresKit, TheTitleDrawsItsRuleRightOfTheCaption) {
  TZoKPanel panneau;
  panneau.SetColor(0xFFFFFF);
  panneau.resize(300, 60);
  auto* t = new TBVCustomCheckBoxTitre(&panneau);
  t->SetCaption("Options d'impression");
  t->setGeometry(0, 0, 250, 40);
  // TColor keeps red in its low byte, so this is pure red, easy to tell from the white panel.
  t->SetCouleurTrait(0x0000FF);
  panneau.show();
  const int hW = TBVRetaillageObjet::HauteurTexte(t->font(), "W");
  EXPECT_EQ(t->height(), std::max(TBVCustomCheckBox::HauteurCase, hW + 2) + 4);  // VertAutoSize
  EXPECT_FALSE(t->AutoSize());
  EXPECT_EQ(t->CouleurPolice(), 0u);
  const int texte = QFontMetrics(t->font()).horizontalAdvance("Options d'impression");
  // Row just past the rule. The rule is anchored by its bottom, so a greater thickness only adds
  // rows above.
  const int fin = (t->HauteurTexteLegende() + t->height()) / 2 - 3;
  // The rule starts after the 11 pixel box, the text and a gap of 10, so at 121 for a caption 100
  // wide, and runs to the control's right edge. Right and Bottom are exclusive.
  const TRect attendu{11 + texte + 10, fin - 1, 250, fin};
  EXPECT_EQ(t->RectangleTrait(), attendu);
  QImage i = KitTest::Rendu(*t, "case-titre");
  EXPECT_EQ(pixelTitre(i, attendu.Left, fin - 1), 0x0000FFu);
  EXPECT_EQ(pixelTitre(i, 249, fin - 1), 0x0000FFu);
  EXPECT_EQ(pixelTitre(i, attendu.Left - 1, fin - 1), 0xFFFFFFu);
  EXPECT_EQ(pixelTitre(i, 200, fin), 0xFFFFFFu);
  EXPECT_EQ(pixelTitre(i, 200, fin - 2), 0xFFFFFFu);
  // A thicker rule still ends at the same row; disabled, it takes the inactive colour.
  t->SetEpaisseurTrait(3);
  t->setEnabled(false);
  i = KitTest::Rendu(*t, "case-titre-inactive");
  // A thickness of 3 covers rows fin - 3 to fin - 1; fin - 4 must stay white.
  EXPECT_EQ(pixelTitre(i, 200, fin - 3), t->CouleurInactive());
  EXPECT_EQ(pixelTitre(i, 200, fin - 1), t->CouleurInactive());
  EXPECT_EQ(pixelTitre(i, 200, fin - 4), 0xFFFFFFu);
  // Right to left: the rule starts at the left edge.
  t->setEnabled(true);
  t->setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(t->RectangleTrait().Left, 0);
  i = KitTest::Rendu(*t, "case-titre-rtl");
  EXPECT_EQ(pixelTitre(i, 0, fin - 1), 0x0000FFu);
  // Narrower than its caption: no rule.
  t->setLayoutDirection(Qt::LeftToRight);
  // Exactly the column where the rule would start, so no width is left for it. The rectangle is
  // then wholly zero, not merely empty.
  t->resize(11 + texte + 10, t->height());
  EXPECT_EQ(t->RectangleTrait(), TRect{});
  i = KitTest::Rendu(*t, "case-titre-etroite");
  for (int x = 0; x < t->width(); ++x) EXPECT_NE(pixelTitre(i, x, fin - 1), 0x0000FFu) << x;
  // Without VertAutoSize the height stays as set.
  t->SetVertAutoSize(false);
  t->resize(250, 40);
  EXPECT_EQ(t->height(), 40);
}

TEST_F(CasesTitresKit, SkinsGiveTheRuleAndTheBoxTheirColours) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  const TJeuxCouleurs olive = JeuCouleursPredefini(3);
  TBVSkinCheckBoxTitre t;
  t.SetBVSkinData(&skin);
  EXPECT_EQ(t.CouleurTrait(), olive.Moyen1);
  EXPECT_EQ(t.CouleurCoche(), olive.Foncee);
  EXPECT_EQ(t.CouleurClick(), olive.Moyen1);
  TBVSkinCheckBoxGroupBox g;
  g.SetBVSkinData(&skin);
  EXPECT_EQ(g.CaseACocher()->CouleurCoche(), olive.Foncee);
  EXPECT_EQ(g.CaseACocher()->CouleurClick(), olive.Moyen1);
  // The group's outline takes the same colour of the set as its check box's click colour.
  EXPECT_EQ(g.GetCouleurBordure().CouleurActive, olive.Moyen1);
}

// The order of the members matters: Fenetre must exist before Groupe's initialiser takes its
// address. As the parent, Fenetre also deletes Groupe, so nothing is freed by hand.
struct FenetreGroupe {
  TZoKPanel Fenetre;
  TBVCustomCheckBoxGroupBox* Groupe = new TBVCustomCheckBoxGroupBox(&Fenetre);
  FenetreGroupe() {
    Fenetre.SetColor(0xFFFFFF);
    Fenetre.resize(260, 140);
    Groupe->setGeometry(10, 10, 220, 110);
    Groupe->SetCaption("Imprimer les absences");
    Fenetre.show();
  }
  // In the group's coordinates: the 11 pixel box starts at column 1, so its centre is column 6,
  // five rows under its top. Callers that click the check box itself subtract its position first.
  QPoint CentreBoite() const {
    const TRect r = Groupe->RectangleCase();
    return {r.Left + 6, r.Top + Groupe->CaseACocher()->HautBoite() + 5};
  }
};

TEST_F(CasesTitresKit, TheGroupBoxsCheckBoxTogglesOncePerClickOrDoubleClick) {
  FenetreGroupe f;
  TBVCustomCheckBoxGroupBox* g = f.Groupe;
  EXPECT_EQ(g->Caption(), "Imprimer les absences");
  EXPECT_EQ(g->CaseACocher()->Caption(), "Imprimer les absences");
  EXPECT_FALSE(g->CaseACocher()->TabStop());
  std::vector<QWidget*> clics;
  g->OnCBClick = [&](QWidget* s) { clics.push_back(s); };
  QWidget* c = g->CaseACocher();
  const QPoint p = f.CentreBoite() - c->pos();
  QTest::mouseClick(c, Qt::LeftButton, {}, p);
  EXPECT_TRUE(g->CBChecked());
  // The sender is the group, not the check box inside it that received the click.
  EXPECT_EQ(clics, std::vector<QWidget*>{g});
  // A double click as the system sends it: press, release, press, double click, release.
  QTest::mousePress(c, Qt::LeftButton, {}, p);
  QTest::mouseRelease(c, Qt::LeftButton, {}, p);
  QTest::mousePress(c, Qt::LeftButton, {}, p);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), c->mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  // Sent by hand to reproduce the full sequence, where this event follows a second press. Together
  // they must toggle once: the box goes from checked to unchecked and the count from 1 to 2.
  QApplication::sendEvent(c, &dbl);
  QTest::mouseRelease(c, Qt::LeftButton, {}, p);
  EXPECT_FALSE(g->CBChecked());
  EXPECT_EQ(clics.size(), 2u);
  QTest::mouseClick(c, Qt::LeftButton, {}, p);  // the next click counts again
  EXPECT_TRUE(g->CBChecked());
  // Grayed when allowed; the three-state value and the tag reach the check box.
  g->SetCBAllowGrayed(true);
  g->SetCBState(cbUnchecked);
  // From unchecked, the first click gives grayed once it is allowed, as for a check box on its
  // own.
  QTest::mouseClick(c, Qt::LeftButton, {}, p);
  EXPECT_EQ(g->CBState(), cbGrayed);
  g->SetTag(7);
  EXPECT_EQ(g->Tag(), 7);
  // The tag reaches the inner control as a Qt dynamic property, which is why it is read by name.
  EXPECT_EQ(c->property("Tag").toInt(), 7);
}

TEST_F(CasesTitresKit, TheCheckBoxSitsInTheFrameAboveTheContent) {
  FenetreGroupe f;
  TBVCustomCheckBoxGroupBox* g = f.Groupe;
  g->SetCBChecked(true);
  const int hW = TBVRetaillageObjet::HauteurTexte(g->font(), "W");
  const QWidget* c = g->CaseACocher();
  // Row of the frame's top outline, on which the check box is centred. A title band 14 high puts
  // it at 10.
  const int ligne = g->HauteurBandeTitre() / 2 + 3;
  EXPECT_EQ(g->RectangleCase().Left, 0);
  // Never above the group: a check box 21 high on row 10 starts at 10 - 10 = 0, and a taller one
  // is held at 0.
  EXPECT_EQ(g->RectangleCase().Top, std::max(0, ligne - c->height() / 2));
  // The content moves down by what the check box has over a text line, 6 pixels for 21 against 15,
  // so that it never starts under the check box.
  EXPECT_EQ(g->contentsRect().top(), g->BorderWidth() + g->HauteurBandeTitre() + std::max(0, c->height() - hW));
  EXPECT_GE(g->contentsRect().top(), g->RectangleCase().Bottom);
  const QImage i = KitTest::Rendu(*g, "case-groupe");
  const QPoint boite = f.CentreBoite();
  EXPECT_EQ(pixelTitre(i, boite.x(), boite.y()), g->CaseACocher()->CouleurCoche());  // the tick
  // Sampled 20 pixels past the check box, where the outline has resumed after the caption.
  EXPECT_EQ(pixelTitre(i, g->RectangleCase().Right + 20, ligne), 0xB3B3B3u);        // the outline
  EXPECT_EQ(pixelTitre(i, g->RectangleCase().Left + 1, boite.y()), g->CaseACocher()->CouleurCadre());  // the box's frame
  EXPECT_EQ(pixelTitre(i, 110, 60), 0xFFFFFFu);                                    // the parent's colour
}

}  // namespace
}  // namespace brevanor
