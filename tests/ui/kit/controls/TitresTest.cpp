// Title bars: the button row, the caption's room and height, the toggles, help and pictures.
#include <QLabel>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Hints.h"
#include "ui/kit/controls/Titres.h"

namespace brevanor {
namespace {

class TitresTest : public KitTest {};

// Buttons are 18 wide with 8 between them, placed from the right: 300 - 8 - 18 = 274 for close,
// then 274 - 8 - 18 = 248 for help. The button area starts 8 before that, at 240, which is also
// the caption's width.
TEST_F(TitresTest, CloseAndHelpStandFromTheRightAndLeaveTheCaptionItsRoom) {
  TBVPanelTitre barre;
  barre.resize(300, 22);
  barre.SetBoutonFermer(true);
  barre.SetBoutonAide(true);
  EXPECT_EQ(barre.BoutonFermerControle()->x(), 274);
  EXPECT_EQ(barre.BoutonAideControle()->x(), 248);
  EXPECT_EQ(barre.BoutonFermerControle()->size(), QSize(18, 18));
  EXPECT_EQ(barre.Libelle()->width(), 240);
  EXPECT_EQ(barre.Libelle()->x(), 8);
  EXPECT_EQ(barre.DebutBoutons(), 240);
  QImage image(18, 18, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  barre.SetImage(image);
  ASSERT_NE(barre.ControleImage(), nullptr);
  EXPECT_EQ(barre.ControleImage()->x(), 8);
  // The picture takes 18 + 8 = 26 pixels from the caption: its width falls from 240 to 214 and its
  // start moves from 8 to 34.
  EXPECT_EQ(barre.Libelle()->width(), 214);
  EXPECT_EQ(barre.Libelle()->x(), 34);
  barre.SetImage(QImage());
  EXPECT_EQ(barre.ControleImage(), nullptr);
  barre.SetBoutonFermer(false);
  EXPECT_EQ(barre.BoutonFermerControle(), nullptr);
  EXPECT_EQ(barre.BoutonAideControle()->x(), 274);
}

TEST_F(TitresTest, ATwoLineCaptionMakesTheBarItsHeightAndTellsOnce) {
  TBVPanelTitre barre;
  barre.SetPolice(PoliceKit("Arial", 9, true));
  barre.resize(300, 22);
  const int ligne = barre.Libelle()->fontMetrics().height();
  // The heights below rest on this line height, so the test stops here if the font gives another
  // one.
  ASSERT_EQ(ligne, 14);
  std::vector<std::pair<int, int>> changements;
  barre.SurHauteurChange = [&](QWidget*, int a, int n) { changements.emplace_back(a, n); };
  // At 300 pixels the text wraps to two lines, and the bar grows by one line, 22 + 14 = 36. The
  // handler must hear of it once, with the old height first.
  barre.SetCaption("Une légende assez longue pour tenir sur deux lignes dans la barre");
  EXPECT_EQ(barre.height(), 36);
  ASSERT_EQ(changements.size(), 1u);
  EXPECT_EQ(changements[0], std::make_pair(22, 36));
  barre.SetCaption("Court");
  EXPECT_EQ(barre.height(), 22);
  barre.SetVerticalAlignment(tvaCentre);
  // Centring puts the single line at (22 - 14) / 2 = 4.
  EXPECT_EQ(barre.Libelle()->y(), (22 - ligne) / 2);
}

TEST_F(TitresTest, MaximiseRestoreAndTheCourseToggle) {
  TBVPanelTitre barre;
  barre.resize(300, 22);
  barre.SetBoutonMaximiser(true);
  EXPECT_TRUE(barre.BoutonMaximiser());
  // The bar has not been shown, so isVisible() would be false for both buttons; isHidden() reads
  // the explicit state of each. The two share one place, and AfficherBoutonMaximiser picks which
  // one appears.
  EXPECT_FALSE(barre.BoutonMaximiserControle()->isHidden());
  EXPECT_TRUE(barre.BoutonRestaurerControle()->isHidden());
  barre.AfficherBoutonMaximiser(false);
  EXPECT_TRUE(barre.BoutonMaximiserControle()->isHidden());
  EXPECT_FALSE(barre.BoutonRestaurerControle()->isHidden());
  EXPECT_EQ(barre.BoutonRestaurerControle()->pos(), barre.BoutonMaximiserControle()->pos());

  int bascules = 0;
  barre.OnBasculeCoursClick = [&] { ++bascules; };
  barre.SetBasculeCours(true);
  EXPECT_FALSE(barre.BoutonBasculeSelection()->isHidden());
  EXPECT_TRUE(barre.BoutonBasculeTous()->isHidden());
  // The click first flips the selection flag and swaps the two toggles; the handler is told once.
  barre.BoutonBasculeSelection()->Click();
  EXPECT_FALSE(barre.AfficherCoursSelection());
  EXPECT_TRUE(barre.BoutonBasculeSelection()->isHidden());
  EXPECT_FALSE(barre.BoutonBasculeTous()->isHidden());
  EXPECT_EQ(bascules, 1);
}

TEST_F(TitresTest, HelpOpensTheTopicOrFiresTheEvent) {
  TBVPanelTitre barre;
  barre.resize(300, 22);
  barre.SetBoutonAide(true);
  std::vector<std::string> pages;
  ServicesAide.AfficherAide = [&](const std::string& p) { pages.push_back(p); };
  ServicesAide.TitreAide = [](const std::string& p) { return p == "Page" ? std::string("Titre de la page") : std::string(); };
  int evenements = 0;
  barre.OnAideClick = [&] { ++evenements; };
  // With no identifier set, the click fires OnAideClick. Once there is one, the page opens instead
  // and evenements stays at 1.
  barre.BoutonAideControle()->Click();
  EXPECT_EQ(evenements, 1);
  barre.SetIdentifiantAide("Page");
  EXPECT_EQ(HintBoutonTitre(barre.BoutonAideControle()), "Titre de la page");
  barre.BoutonAideControle()->Click();
  EXPECT_EQ(pages, std::vector<std::string>{"Page"});
  EXPECT_EQ(evenements, 1);
  barre.SetIdentifiantAide("Inconnue");
  EXPECT_EQ(HintBoutonTitre(barre.BoutonAideControle()), "");
  // ServicesAide outlives the test and its AfficherAide holds a reference to the local pages, so
  // it has to be emptied before returning.
  ServicesAide = {};
}

TEST_F(TitresTest, ExtraButtonsByNameFromTheRightInListOrder) {
  TBVPanelTitre barre;
  barre.resize(300, 22);
  barre.SetBoutonFermer(true);
  // Index -1 appends and 0 inserts at the head. The head stands nearest the close button, so
  // "Second" gets 248 and "Premier" 222; removing "Second" lets "Premier" move up to 248.
  auto* a = barre.AjouterBouton(-1, "Premier");
  auto* b = barre.AjouterBouton(0, "Second");
  EXPECT_EQ(b->x(), 248);
  EXPECT_EQ(a->x(), 222);
  EXPECT_EQ(barre.BoutonSupplementaire("SECOND"), b);
  barre.RetirerBouton("second");
  EXPECT_EQ(barre.BoutonSupplementaire("Second"), nullptr);
  EXPECT_EQ(a->x(), 248);
}

TEST_F(TitresTest, HoverShowsTheButtonsBubbleAndForgetsARemovedButton) {
  // With the clock driven by hand, the bubble's delay passes through AvancerHorloge instead of
  // real waiting.
  Kit->SetHorlogeManuelle(true);
  TBVPanelTitre barre;
  barre.resize(300, 22);
  barre.SetBoutonAide(true);
  barre.SetHintBoutonAide("Aide de la fenêtre");
  QWidget* aide = barre.BoutonAideControle();
  // True means the control under the mouse has changed; a second move inside the same button gives
  // false.
  EXPECT_TRUE(barre.SuivreSouris(aide->x() + 2, aide->y() + 2));
  EXPECT_FALSE(barre.SuivreSouris(aide->x() + 3, aide->y() + 3));
  EXPECT_EQ(barre.ControleSuivi(), aide);
  Kit->AvancerHorloge(500);
  ASSERT_NE(barre.BulleAffichee(), nullptr);
  EXPECT_EQ(barre.BulleAffichee()->Texte, "Aide de la fenêtre");
  // Removing the button must also drop the tracked pointer and the bubble, or the bar would keep
  // referring to a control it no longer has. aide is not used after this.
  barre.SetBoutonAide(false);
  EXPECT_EQ(barre.ControleSuivi(), nullptr);
  EXPECT_EQ(barre.BulleAffichee(), nullptr);
}

TEST_F(TitresTest, GradientOrPlainColour) {
  TBVPanelTitre barre;
  barre.resize(200, 22);
  barre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&barre));
  QImage i = Rendu(barre, "titre-degrade");
  // From red at the left to green (0, 128, 0) at the right.
  EXPECT_EQ(i.pixelColor(0, 11).red(), 255);
  // The bounds leave some slack because x = 198 is just short of the end: about 128 * 198 / 200 =
  // 126 of green is expected there, and nearly no red.
  EXPECT_LT(i.pixelColor(0, 11).green(), 8);
  EXPECT_LT(i.pixelColor(198, 11).red(), 8);
  EXPECT_GT(i.pixelColor(198, 11).green(), 120);
  barre.SetDegrade(false);
  i = Rendu(barre, "titre-uni");
  EXPECT_EQ(i.pixelColor(100, 11), QColor(115, 115, 115));
}

TEST_F(TitresTest, SkinnedDialogTitleFollowsTheSkinAndItsActiveState) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TBVSkinPanelTitreDlg barre;
  EXPECT_FALSE(barre.Degrade());
  barre.SetBVSkinData(&skin);
  const TJeuxCouleurs j = JeuCouleursPredefini(3);
  EXPECT_EQ(barre.Color, j.Foncee);
  // Losing the active state moves the bar from the set's Foncee to Moyen1, with the caption in
  // Light.
  barre.SetActive(false);
  EXPECT_EQ(barre.Color, j.Moyen1);
  EXPECT_EQ(DepuisQColor(barre.Libelle()->palette().color(QPalette::WindowText)), j.Light);
  TBVSkinPanelTitre principal;
  principal.SetBVSkinData(&skin);
  EXPECT_EQ(principal.CouleurFinDegrade(), j.Moyen1);
  // The secondary type starts the gradient at Moyen1, the colour read as its end just before.
  principal.SetTypeTitre(TT_Secondaire);
  EXPECT_EQ(principal.Color, j.Moyen1);
  EXPECT_EQ(principal.CouleurDebutDegrade(), j.Moyen1);
}

}  // namespace
}  // namespace brevanor
