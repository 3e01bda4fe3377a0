#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

using LibellesKit = KitTest;

TColor pixelLibelle(const QImage& i, int x, int y) { return DepuisQColor(i.pixelColor(x, y)); }

TEST_F(LibellesKit, BulletTitleWithoutSkinElementShowsAGreyDiscAndItsRule) {
  TBVSkinPuceTitre t;
  t.resize(200, 40);
  t.SetCaption("Horaires");
  const int T = QFontMetrics(t.font()).height();
  EXPECT_EQ(t.LargeurPuce(), 8);
  EXPECT_EQ(t.HauteurAjustee(), T + 3);
  t.update();
  QImage i = KitTest::Rendu(t, "puce-sans-skin");  // the paint sets the height
  EXPECT_EQ(t.height(), T + 3);
  i = KitTest::Rendu(t, "puce-sans-skin");
  const auto z = t.Zones();
  EXPECT_EQ(z.Puce.Left, 0);
  EXPECT_EQ(z.Puce.Right, 14);
  EXPECT_EQ(pixelLibelle(i, 4, (z.Puce.Top + z.Puce.Top + 8) / 2), 0xB3B3B3u);
  // The rule: LargeurTrait thick, ending 3 pixels above the bottom, to the right edge.
  const int H = t.height();
  EXPECT_EQ(z.Trait, (TRect{z.Texte.Right + 2, H - 4, 200, H - 3}));
  EXPECT_EQ(pixelLibelle(i, 199, H - 4), t.CouleurTrait());
  EXPECT_NE(pixelLibelle(i, 199, H - 3), t.CouleurTrait());
  EXPECT_NE(pixelLibelle(i, 199, H - 5), t.CouleurTrait());
  // An empty caption still draws the rule, 2 pixels after the bullet area.
  t.SetCaption("");
  t.SetLargeurTrait(2);
  EXPECT_EQ(t.Zones().Trait, (TRect{16, H - 5, 200, H - 3}));
  // Right to left: the rule reaches the bottom and ends 5 pixels before the caption.
  t.SetCaption("Horaires");
  t.setLayoutDirection(Qt::RightToLeft);
  const auto d = t.Zones();
  EXPECT_EQ(d.Puce.Right, 199);
  EXPECT_EQ(d.Trait.Bottom, H);
  EXPECT_EQ(d.Trait.Right, d.Texte.Left - 5);
  // Without VertAutoSize the height stays.
  TBVPuceTitre fixe;
  fixe.SetVertAutoSize(false);
  fixe.resize(100, 50);
  KitTest::Rendu(fixe, "puce-fixe");
  EXPECT_EQ(fixe.height(), 50);
}

TEST_F(LibellesKit, SkinnedBulletTitleTakesTheSkinElementAndColours) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  QImage puce(12, 10, QImage::Format_ARGB32);
  puce.fill(QColor(10, 20, 30));
  puce.setPixelColor(0, 0, QColor(255, 0, 255));
  skin.ImagesSkin.emplace_back("puce", puce);
  TBVSkinPuceTitre t;
  t.resize(200, 30);
  t.SetBVSkinData(&skin);
  EXPECT_NE(t.IndexElement(), -1);
  EXPECT_EQ(t.LargeurPuce(), 12);
  EXPECT_EQ(t.HauteurPuce(), 10);
  EXPECT_EQ(t.Color(), JeuCouleursPredefini(3).Light);
  EXPECT_EQ(t.CouleurTrait(), JeuCouleursPredefini(3).Moyen1);
  const QImage* g = t.GraphiquePuce();
  ASSERT_TRUE(g);
  EXPECT_EQ(qAlpha(g->pixel(0, 0)), 0);  // the transparent colour
  EXPECT_EQ(g->pixelColor(5, 5), QColor(10, 20, 30));
  // Found once: a later skin without the element keeps it.
  TBVbsSkinData autre;
  t.SetBVSkinData(&autre);
  EXPECT_EQ(t.LargeurPuce(), 12);
}

TEST_F(LibellesKit, MarginLabelDrawsInsideItsMargins) {
  QWidget parent;
  TBVLabel l(&parent);
  l.SetCaption("MMMMMMMMMMMMMMMMMMMMMMMM");
  l.resize(120, 20);
  l.SetTransparent(false);
  l.SetColor(0xFFFFFF);
  const QSize naturelle = l.TailleNaturelle();
  l.Marges.SetLeft(30);
  l.Marges.SetRight(20);
  EXPECT_EQ(l.ZoneTexte(), (TRect{30, 0, 100, 20}));
  EXPECT_EQ(l.TailleNaturelle(), naturelle);
  QImage i = KitTest::Rendu(l, "label-marges");
  auto encre = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = x0; x < x1; ++x) n += pixelLibelle(i, x, y) != 0xFFFFFFu;
    return n;
  };
  EXPECT_EQ(encre(0, 30), 0);
  EXPECT_EQ(encre(100, 120), 0);
  EXPECT_GT(encre(30, 100), 0);
  // Margins beyond the size: nothing visible.
  l.Marges.SetTop(25);
  i = KitTest::Rendu(l, "label-marges-vides");
  EXPECT_TRUE(l.ZoneTexte().Vide());
  EXPECT_EQ(encre(0, 120), 0);
  EXPECT_EQ(l.Marges.GetOwner(), &l);
  // Plain text: markup is shown as typed.
  EXPECT_EQ(l.textFormat(), Qt::PlainText);
}

struct PanneauEtapes {
  TZoKPanel Panneau;
  TBVLabel* Libelles[3];
  QWidget* Autre;
  PanneauEtapes() {
    auto* titre = new TBVLabel(&Panneau);
    titre->setObjectName("Titre");
    titre->Tag = 2;  // the title is never a step
    for (int i = 0; i < 3; ++i) {
      Libelles[i] = new TBVLabel(&Panneau);
      Libelles[i]->setObjectName(QString("Etape%1").arg(i + 1));
      Libelles[i]->Tag = i + 1;
      Libelles[i]->setGeometry(10, 20 + 20 * i, 80, 16);
      if (i == 0) {
        Autre = new QPushButton(&Panneau);  // not a label: skipped
        Autre->setObjectName("Bouton");
      }
    }
    Panneau.resize(150, 100);
  }
};

TEST_F(LibellesKit, StepPanelHighlightsTheCurrentStep) {
  QWidget fiche;
  PanneauEtapes p;
  TEtape etape(&fiche);
  etape.SetNiveau(2);  // no panel: nothing
  etape.SetTableauGeneral(&p.Panneau);
  etape.SetCouleurSelection(0x00FFFF);
  etape.SetCouleurFond(0x808080);
  EXPECT_EQ(p.Panneau.Color, 0x808080u);
  etape.SetNiveau(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.Libelles[i]->Color(), i == 1 ? 0x00FFFFu : 0x808080u) << i;
    EXPECT_EQ(p.Libelles[i]->font().bold(), i == 1) << i;
  }
  ASSERT_EQ(etape.Fleches().size(), 3u);
  // The arrowhead right of step 2's label: left 10, top 40, width 80, height 16.
  EXPECT_EQ(etape.Fleches()[1].Points, QPolygon({QPoint(89, 39), QPoint(98, 48), QPoint(89, 56)}));
  p.Panneau.show();
  QImage i = KitTest::Rendu(p.Panneau, "etapes");
  EXPECT_EQ(pixelLibelle(i, 92, 48), 0x00FFFFu);
  // No label carries the step: every step in CouleurFond, regular.
  etape.SetNiveau(9);
  for (TBVLabel* l : p.Libelles) {
    EXPECT_EQ(l->Color(), 0x808080u);
    EXPECT_FALSE(l->font().bold());
  }
  etape.SetMajusculeMinuscule(false);
  etape.SetNiveau(1);
  EXPECT_FALSE(p.Libelles[0]->font().bold());
  EXPECT_EQ(p.Libelles[0]->Color(), 0x00FFFFu);
}

TEST_F(LibellesKit, StepPanelForgetsADestroyedPanelAndPlacesItsButton) {
  TEtape etape;
  {
    TZoKPanel vide;
    etape.SetTableauGeneral(&vide);
    etape.SetNiveau(1);  // no control at all: nothing
    EXPECT_TRUE(etape.Fleches().empty());
  }
  EXPECT_EQ(etape.TableauGeneral(), nullptr);
  etape.SetNiveau(2);
  etape.SetCouleurFond(0x123456);
  etape.resize(300, 200);
  etape.show();
  EXPECT_EQ(etape.Bouton()->geometry(), QRect(246, 180, 50, 25));
  EXPECT_TRUE(etape.Bouton()->text().isEmpty());
  // The button lists the panel's controls and colours red the labels of step 1.
  PanneauEtapes p;
  etape.SetTableauGeneral(&p.Panneau);
  TEnregistreurMessages messages;
  etape.Bouton()->click();
  ASSERT_EQ(messages.Messages.size(), 5u);
  EXPECT_EQ(messages.Messages[0].Texte, "Titre");
  EXPECT_EQ(messages.Messages[2].Texte, "Bouton");
  EXPECT_EQ(p.Libelles[0]->Color(), 0x0000FFu);
  EXPECT_NE(p.Libelles[1]->Color(), 0x0000FFu);
}

}  // namespace
}  // namespace brevanor
