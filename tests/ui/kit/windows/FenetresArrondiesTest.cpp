// The rounded window base: frame and title as margins, hit codes, moving, resizing, Escape.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {
namespace {

// Records the moves and resizes asked of the window system.
class TFenetreEssai : public TBVCustomFormArrondie {
 public:
  using TBVCustomFormArrondie::TBVCustomFormArrondie;
  int Deplacements = 0;
  // The edges of each resize request, in the order of the presses.
  std::vector<Qt::Edges> Retaillements;

 protected:
  void DemarrerDeplacement() override { ++Deplacements; }
  void DemarrerRetaillement(Qt::Edges b) override { Retaillements.push_back(b); }
};

class FenetresArrondiesTest : public KitTest {
 protected:
  std::unique_ptr<TFenetreEssai> Creer() { return std::unique_ptr<TFenetreEssai>(CreerFenetreArrondie<TFenetreEssai>()); }
};

TEST_F(FenetresArrondiesTest, DefaultsAndTheClientAreaInsideFrameAndTitle) {
  auto f = Creer();
  EXPECT_EQ(f->size(), QSize(424, 211));
  EXPECT_EQ(f->BorderWidth(), 4);
  EXPECT_TRUE(f->AvecTitre());
  EXPECT_TRUE(f->Fermer());
  EXPECT_FALSE(f->Aide());
  TBVCustomPanelTitre* t = f->PanneauTitre();
  // The bar lies inside the frame of 4, so its width is 424 - 2 * 4 = 416. The client area loses
  // the frame on both sides, plus the bar and a gap of 4 below it: with a bar of 22 its height
  // would be 211 - 8 - 26 = 177.
  EXPECT_EQ(t->geometry(), QRect(4, 4, 416, t->height()));
  EXPECT_EQ(f->ClientWidth(), 424 - 8);
  EXPECT_EQ(f->ClientHeight(), 211 - 8 - (t->height() + 4));
  EXPECT_EQ(f->contentsRect().top(), 4 + t->height() + 4);
  EXPECT_EQ(f->Color, 0xF2F2F2u);
  EXPECT_EQ(f->Arrondi->CouleurBordure.CouleurActive, 0x737373u);
}

TEST_F(FenetresArrondiesTest, BorderWidthHasAMinimumFromTheOutline) {
  auto f = Creer();
  // A width below the floor is raised to it. The floor follows the outline's radius: 4 with the
  // default one, 8 with a radius of 20. The 12 asked for last is above it and is kept.
  f->SetBorderWidth(0);
  EXPECT_EQ(f->BorderWidth(), 4);
  f->Arrondi->RayonCourbure = 20;
  f->SetBorderWidth(0);
  EXPECT_EQ(f->BorderWidth(), 8);
  f->SetBorderWidth(12);
  EXPECT_EQ(f->BorderWidth(), 12);
  EXPECT_EQ(f->contentsMargins().left(), 12);
}

TEST_F(FenetresArrondiesTest, SwitchingTheTitleKeepsTheClientHeight) {
  auto f = Creer();
  const int client = f->ClientHeight(), hauteur = f->height(), titre = f->PanneauTitre()->height();
  f->SetAvecTitre(false);
  EXPECT_EQ(f->ClientHeight(), client);
  // The window gives up the bar and its gap, not the client area: with a bar of 22 it goes from
  // 211 to 185, and 185 - 8 still leaves 177.
  EXPECT_EQ(f->height(), hauteur - titre - 4);
  EXPECT_EQ(f->PanneauTitre()->width(), 0);
  EXPECT_EQ(f->contentsRect().top(), 4);
  // CodeHit takes coordinates relative to the client area, so a negative y lies above it, where
  // the title would be.
  EXPECT_EQ(f->CodeHit(100, -10), htNulle);  // no title codes without the title
  f->SetAvecTitre(true);
  EXPECT_EQ(f->ClientHeight(), client);
  EXPECT_EQ(f->height(), hauteur);
}

TEST_F(FenetresArrondiesTest, ATallerTitleGrowsTheWindowNotTheClientArea) {
  // The caption wraps and the bar gets higher; the window has to grow by the same amount, or the
  // controls below would lose room.
  auto f = Creer();
  const int client = f->ClientHeight();
  f->SetCaption("Une légende très longue qui ne tient pas sur une ligne de la barre de titre et doit passer à la ligne");
  EXPECT_GT(f->PanneauTitre()->height(), 22);
  EXPECT_EQ(f->ClientHeight(), client);
}

TEST_F(FenetresArrondiesTest, HitCodesFollowTheTitleAndTheEdgesOnlyWhenResizeable) {
  // The hit code is computed from this record alone, so the cases need no window. The title lies
  // at negative Y, above the client area.
  TEntreeHitFenetre e;
  e.Largeur = 400;
  e.Hauteur = 300;
  e.Grip = {380, 250, 396, 266};
  e.TitreVisible = true;
  e.HauteurTitre = 22;
  struct Cas {
    int x, y;
    bool resizeable, dansTitre, surBouton;
    int code;
  };
  // The same point answers differently once the window is resizeable: (385, 255) is inside the
  // grip, which spans 380 to 396 and 250 to 266, and goes from htClient to htBasDroite. In the
  // title, y = -20 stays htObjet, while y = -28 is close enough to the top edge to give htHaut. A
  // title button answers htBordure, which keeps it apart from the part that moves the window.
  const Cas cas[] = {
      {100, 100, false, false, false, htClient},  {100, -20, false, true, false, htObjet},
      {300, -20, false, true, true, htBordure},   {385, 255, false, false, false, htClient},
      {398, 100, false, false, false, htClient},  {385, 255, true, false, false, htBasDroite},
      {100, 270, true, false, false, htBas},      {398, 100, true, false, false, htDroite},
      {100, -28, true, true, false, htHaut},      {3, 100, true, false, false, htGauche},
      {100, -20, true, true, false, htObjet},
  };
  for (const Cas& c : cas) {
    e.X = c.x;
    e.Y = c.y;
    e.Resizeable = c.resizeable;
    e.DansTitre = c.dansTitre;
    e.SurBoutonTitre = c.surBouton;
    EXPECT_EQ(CodeHitFenetreArrondie(e), c.code) << c.x << "," << c.y << " " << c.resizeable;
  }
}

TEST_F(FenetresArrondiesTest, APressOnTheCaptionMovesAndOneOnAButtonReachesTheButton) {
  auto f = Creer();
  f->SetCaption("Titre");
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  TBVCustomPanelTitre* t = f->PanneauTitre();
  // The label is a child of the bar, yet a press on it still has to start the window's move.
  QTest::mousePress(t->Libelle(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(t->Libelle(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(f->Deplacements, 1);
  // This press goes to the bar itself and not to the label, and moves the window as well.
  QTest::mousePress(t, Qt::LeftButton, {}, QPoint(t->Libelle()->x() + t->Libelle()->width() / 2, 1));
  EXPECT_EQ(f->Deplacements, 2);
  int fermetures = 0;
  f->OnBoutonFermerTitreClick = [&] { ++fermetures; };
  QWidget* croix = t->BoutonFermerControle();
  // mapTo gives a position in the whole window; the margins are taken off below to get the client
  // coordinates CodeHit expects.
  const QPoint p = croix->mapTo(f.get(), QPoint(5, 5));
  const QMargins m = f->contentsMargins();
  EXPECT_EQ(f->CodeHit(p.x() - m.left(), p.y() - m.top()), htBordure);
  QTest::mouseClick(croix, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(f->Deplacements, 2);
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FenetresArrondiesTest, EdgesResizeOnlyAResizeableWindow) {
  auto f = Creer();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  const QPoint grip(f->width() - 6, f->height() - 6), droite(f->width() - 2, 100);
  QTest::mousePress(f.get(), Qt::LeftButton, {}, grip);
  QTest::mousePress(f.get(), Qt::LeftButton, {}, droite);
  // While Resizeable is false both presses are ignored. The same two presses afterwards give one
  // request each: the corner as two edges combined, then the right edge alone.
  EXPECT_TRUE(f->Retaillements.empty());
  f->Resizeable = true;
  QTest::mousePress(f.get(), Qt::LeftButton, {}, grip);
  QTest::mousePress(f.get(), Qt::LeftButton, {}, droite);
  // Fatal on purpose of the indexing below, which needs both entries to exist.
  ASSERT_EQ(f->Retaillements.size(), 2u);
  EXPECT_EQ(f->Retaillements[0], Qt::BottomEdge | Qt::RightEdge);
  EXPECT_EQ(f->Retaillements[1], Qt::RightEdge);
}

TEST_F(FenetresArrondiesTest, EscapeClosesFromAnyControlAndExecuterAnswersCancel) {
  auto f = Creer();
  auto* saisie = new QLineEdit(f.get());
  saisie->move(10, 40);
  // Registered first, because Executer blocks until the window closes. Escape is sent to the line
  // edit, not to the window, which must close all the same.
  AgirSurProchaineFenetreModale([saisie](QWidget*) {
    saisie->setFocus();
    QTest::keyClick(saisie, Qt::Key_Escape);
  });
  EXPECT_EQ(f->Executer(), 2);
  EXPECT_FALSE(f->isVisible());
  // A window that replaces the key-down handler keeps Escape for itself.
  int touches = 0;
  // With this handler in place Escape only raises the counter. The action therefore has to close
  // the window itself, or Executer would not return.
  f->OnKeyDown = [&](int&, Qt::KeyboardModifiers) { ++touches; };
  AgirSurProchaineFenetreModale([f = f.get(), saisie](QWidget*) {
    QTest::keyClick(saisie, Qt::Key_Escape);
    // Set before closing, so that Executer answers 1 and not the 2 of a cancel.
    f->ModalResult = 1;
    f->close();
  });
  EXPECT_EQ(f->Executer(), 1);
  EXPECT_EQ(touches, 1);
}

TEST_F(FenetresArrondiesTest, AWindowFreedWhileItShowsEndsItsLoopWithoutAnswer) {
  // A raw pointer, since the action deletes the window during Executer and a second owner would
  // free it again. The answer is the same 2 as for Escape.
  TFenetreEssai* f = CreerFenetreArrondie<TFenetreEssai>();
  AgirSurProchaineFenetreModale([](QWidget* w) { delete w; });
  EXPECT_EQ(f->Executer(), 2);
}

TEST_F(FenetresArrondiesTest, MaximiseTogglesTheTitleButtonAndTheRefreshIsPosted) {
  auto f = Creer();
  f->SetMaximiser(true);
  f->SetDblClickTitreMaximiser(true);
  EXPECT_TRUE(f->DblClickTitreMaximiser());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QTest::mouseDClick(f->PanneauTitre()->Libelle(), Qt::LeftButton);
  EXPECT_TRUE(f->isMaximized());
  // isHidden reads the button's own state, whereas isVisible would also depend on its parents
  // being shown.
  EXPECT_TRUE(f->PanneauTitre()->BoutonMaximiserControle()->isHidden());
  f->PanneauTitre()->BoutonRestaurerControle()->Click();
  EXPECT_FALSE(f->isMaximized());
  EXPECT_FALSE(f->PanneauTitre()->BoutonMaximiserControle()->isHidden());
  // The refresh shows the button that matches the window's state once the queue is processed.
  f->PanneauTitre()->AfficherBoutonMaximiser(false);
  // Changing the caption only posts the refresh, so the mismatched state set just above survives
  // the call. Delivering the posted events of this type to this window then puts the maximise
  // button back, without running an event loop.
  f->SetCaption("Nouveau titre");
  EXPECT_TRUE(f->PanneauTitre()->BoutonMaximiserControle()->isHidden());
  QCoreApplication::sendPostedEvents(f.get(), EvenementRafraichirTitre);
  EXPECT_FALSE(f->PanneauTitre()->BoutonMaximiserControle()->isHidden());
}

TEST_F(FenetresArrondiesTest, HelpButtonShowsThePageOrFiresTheEvent) {
  auto f = Creer();
  f->SetAide(true);
  int evenements = 0;
  std::vector<std::string> pages;
  // Records the pages asked for. Without an identifier the button fires the event; once "Calcul"
  // is set it shows that page instead, and the event count stays at 1.
  ServicesAide.AfficherAide = [&](const std::string& p) { pages.push_back(p); };
  f->OnBoutonAideTitreClick = [&] { ++evenements; };
  f->PanneauTitre()->BoutonAideControle()->Click();
  EXPECT_EQ(evenements, 1);
  f->SetIdentifiantAide("Calcul");
  f->PanneauTitre()->BoutonAideControle()->Click();
  EXPECT_EQ(pages, std::vector<std::string>{"Calcul"});
  EXPECT_EQ(evenements, 1);
  // The callback captures a local of this test, so it must not stay in the shared services.
  ServicesAide = {};
}

// No design is registered under this name, so creating the window throws.
class TFenetreSansDessin : public TBVCustomFormArrondie {
 public:
  using TBVCustomFormArrondie::TBVCustomFormArrondie;
  std::string NomClasse() const override { return "TFenetreSansDessin"; }
};
// The test registers a design under the string NomClasse returns; the two must match.
class TFenetreDessinee : public TBVCustomFormArrondie {
 public:
  using TBVCustomFormArrondie::TBVCustomFormArrondie;
  std::string NomClasse() const override { return "TFenetreDessinee"; }
};

TEST_F(FenetresArrondiesTest, ADerivedWindowNeedsItsDesignAndFindsByName) {
  try {
    CreerFenetreArrondie<TFenetreSansDessin>();
    FAIL();
  } catch (const ERessourceNonTrouvee& e) {
    EXPECT_STREQ(e.what(), "Ressource TFenetreSansDessin non trouvée");
  }
  // The design runs during creation and has the last word: the key handler it clears is still
  // empty once the window is returned.
  EnregistrerConstructeurFenetreArrondie("TFenetreDessinee", [](TBVCustomFormArrondie* f) {
    f->setObjectName("FenetreDessinee");
    f->SetClientHeight(120);
    f->OnKeyDown = nullptr;
  });
  std::unique_ptr<TBVCustomFormArrondie> f(CreerFenetreArrondie<TFenetreDessinee>());
  EXPECT_EQ(f->ClientHeight(), 120);
  EXPECT_FALSE(f->OnKeyDown);
  // The lookup goes by object name and ignores case; it finds the window even though it was never
  // shown.
  EXPECT_EQ(TrouverFenetreParNom("fenetredessinee"), f.get());
  EXPECT_EQ(TrouverFenetreParNom("Autre"), nullptr);
}

TEST_F(FenetresArrondiesTest, TheSkinnedWindowTakesItsColoursAndTheInactiveTitle) {
  // Declared before the window, so it is destroyed after it, and the window never holds a skin
  // that is gone.
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TBVbsSkinData* recue = nullptr;
  const QImage image(18, 18, QImage::Format_ARGB32);
  std::unique_ptr<TBVSkinFormArrondie> f(TBVSkinFormArrondie::Creer(nullptr, &image, nullptr, "Fenêtre"));
  // Installed before the skin is set, since that call is what fires it.
  f->OnPostInitSkinData = [&](TBVbsSkinData* d) { recue = d; };
  f->SetBVSkinData(&skin);
  EXPECT_EQ(recue, &skin);
  EXPECT_EQ(f->Caption(), "Fenêtre");
  EXPECT_NE(f->PanneauTitre()->ControleImage(), nullptr);
  const TJeuxCouleurs j = JeuCouleursPredefini(3);
  EXPECT_EQ(f->Color, j.Light);
  EXPECT_EQ(f->Arrondi->CouleurBordure.CouleurActive, j.Foncee);
  // The skinned window has its own kind of title bar; the cast checks this and gives access to its
  // active state.
  auto* titre = dynamic_cast<TBVSkinPanelTitreDlg*>(f->PanneauTitre());
  ASSERT_NE(titre, nullptr);
  // The window was never shown, so it is not active. Sending the event by hand makes it pass that
  // state to its title, which then takes the colour Moyen1.
  QEvent desactivation(QEvent::ActivationChange);
  QCoreApplication::sendEvent(f.get(), &desactivation);
  EXPECT_FALSE(titre->Active());
  EXPECT_EQ(titre->Color, j.Moyen1);
}

}  // namespace
}  // namespace brevanor
