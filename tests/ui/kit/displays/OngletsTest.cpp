// The tab strips: layout and captions, activation by click, the children menus opened by
// hovering, the display buttons of the lower strip and the drawing of the tabs.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/windows/PatienceSkin.h"

using namespace brevanor;

namespace {

// Queues f on the application object, so it runs when posted events are next delivered and not at
// the call. Tests use it to act on a menu that will only open later.
void plusTardOnglets(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }

// Counts the caption mode changes. The override does not call the base version, so a change has no
// other effect through this method here.
class TStripEssaiOnglets : public TBVControleCollectionAffichage {
 public:
  using TBVControleCollectionAffichage::TBVControleCollectionAffichage;
  void ModeLibelleChange() override { ++Changements; }
  int Changements = 0;
};

// Runs the strip tests on the manual clock, so hover delays and button placement advance only
// through AvancerHorloge and the results do not depend on the machine's speed.
class OngletsAffichages : public AffichagesTest {
 protected:
  void SetUp() override {
    AffichagesTest::SetUp();
    Kit->SetHorlogeManuelle(true);
  }
  void TearDown() override {
    // Delivers what the test body left in the queue before the base class takes its objects down,
    // so that no posted call reaches the next test.
    QCoreApplication::sendPostedEvents();
    AffichagesTest::TearDown();
  }
};

}  // namespace

TEST_F(OngletsAffichages, TabsAreLaidOutFromTheLeftAndNeverNarrowerThan40) {
  TStripEssaiOnglets strip;
  strip.resize(800, 23);
  EXPECT_EQ(strip.height(), 23);
  // An empty caption makes the minimum width visible: the tab still measures 40 pixels.
  G1->Libelle.clear();
  strip.AffecterCollection(Groupes.get());
  ASSERT_EQ(strip.Onglets.size(), 2u);
  TGraphicTab* t1 = strip.OngletDe(G1);
  TGraphicTab* t2 = strip.OngletDe(G2);
  EXPECT_EQ(strip.Onglets[0], t2);  // the last child first
  EXPECT_EQ(t1->width(), 40);
  EXPECT_EQ(t1->x(), 8);
  // Neighbouring tabs overlap by 5 pixels: the first covers 8 to 48, so the second starts at 43.
  EXPECT_EQ(t2->x(), 8 + 40 - 5);
  EXPECT_EQ(t1->y(), 3);
  EXPECT_EQ(strip.ModeLibelle, 0);
  // Right alignment: the last child ends 8 pixels from the right edge.
  strip.Alignement = TLeftRight::Droite;
  // Positions are read right after this call, which lays the tabs out again with the new
  // alignment.
  strip.Disposer();
  EXPECT_EQ(t2->x() + t2->width(), 800 - 8);
  EXPECT_EQ(t1->x() + t1->width(), t2->x() + 5);
}

// The caption mode belongs to the strip, not to one tab: when the full captions do not fit,
// ModeLibelle goes from 0 to 1 for both tabs at once.
TEST_F(OngletsAffichages, CaptionsThatDoNotFitSwitchEveryTabToItsShortCaption) {
  TStripEssaiOnglets strip;
  G1->Libelle = "Un libellé de groupe vraiment très long";
  G1->LibelleCourt = "Court";
  // G2 is given no short caption, so that the short mode has to fall back on its full one.
  G2->Libelle = "Un autre libellé de groupe bien long";
  strip.resize(1000, 23);
  strip.AffecterCollection(Groupes.get());
  EXPECT_EQ(strip.ModeLibelle, 0);
  strip.resize(200, 23);
  strip.Disposer();  // a hidden strip gets no resize event
  EXPECT_EQ(strip.ModeLibelle, 1);
  // The total is one, so the first layout, which stayed in mode 0, did not count as a change.
  EXPECT_EQ(strip.Changements, 1);
  EXPECT_EQ(strip.OngletDe(G1)->Texte, "Court");
  EXPECT_EQ(strip.OngletDe(G2)->Texte, G2->Libelle);  // no short caption
}

TEST_F(OngletsAffichages, AnInvisibleCurrentObjectGivesTheLastVisibleChild) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  G2->Visible = false;
  // G3 comes after G2 and is hidden too, so the search for the last visible child has to pass over
  // both before it reaches G1.
  auto* g3 = TGroupeDeTravailApp::Creer(Groupes.get(), "G3");
  g3->Visible = false;
  std::vector<TObjetAffichage*> actives;
  // Set before AffecterCollection, because the activation under test happens inside that call.
  strip.OnPageActivate = [&actives](QWidget*, TObjetAffichage* o) { actives.push_back(o); };
  strip.AffecterCollection(Groupes.get());
  EXPECT_EQ(Groupes->Courant(), G1);
  EXPECT_EQ(strip.Onglets.size(), 1u);
  EXPECT_EQ(actives, std::vector<TObjetAffichage*>{G1});
}

TEST_F(OngletsAffichages, ClickingActivatesAnotherTabButNeverTheCurrentOne) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  strip.AffecterCollection(Groupes.get());
  int questions = 0;
  std::vector<TObjetAffichage*> actives;
  // The handler leaves its bool untouched and the activation still goes through, so the answer is
  // yes unless a handler writes false.
  strip.OnQueryPageActivate = [&questions](QWidget*, TObjetAffichage*, bool&) { ++questions; };
  strip.OnPageActivate = [&actives](QWidget*, TObjetAffichage* o) { actives.push_back(o); };
  TGraphicTab* courant = strip.OngletDe(G2);
  QTest::mouseClick(courant, Qt::LeftButton, {}, QPoint(5, 5));
  // A click on the current tab stops before the question is asked, so neither handler runs.
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(actives.empty());
  TGraphicTab* autre = strip.OngletDe(G1);
  QTest::mouseClick(autre, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(Groupes->Courant(), G1);
  EXPECT_EQ(actives, std::vector<TObjetAffichage*>{G1});
  // A refusal of the strip's question activates nothing.
  strip.OnQueryPageActivate = [](QWidget*, TObjetAffichage*, bool& a) { a = false; };
  // G1 is current by now, so the tab held in courant is the one that a click could activate.
  QTest::mouseClick(courant, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Groupes->Courant(), G1);
  // So does a click while display buttons are being placed.
  strip.OnQueryPageActivate = nullptr;
  // With the question handler removed, this shared flag is the only thing left to block the click.
  // The lower strip raises the same flag while its buttons are waiting to appear.
  EtatAffichages().PlacementBoutonsEnCours = true;
  QTest::mouseClick(courant, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Groupes->Courant(), G1);
}

TEST_F(OngletsAffichages, TheCurrentTabIsFilledWithItsColourAndTheOthersWithTheUnselectedOne) {
  G2->InitialiserJeuxCouleurs(JeuCouleursPredefini(3));
  TBVControleCollectionAffichage strip;
  strip.resize(300, 23);
  strip.AffecterCollection(Groupes.get());
  const QImage image = KitTest::Rendu(strip, "onglets-groupes");
  TGraphicTab* courant = strip.OngletDe(G2);
  TGraphicTab* autre = strip.OngletDe(G1);
  // The point is in strip coordinates, hence the tab's own origin. 14 pixels from the right edge
  // keeps it out of the rounded corner.
  const QPoint dansCourant = courant->geometry().topLeft() + QPoint(courant->width() - 14, 2);
  // G1's tab is the leftmost, so its left edge is not covered by the 5 pixel overlap with its
  // neighbour.
  const QPoint dansAutre = autre->geometry().topLeft() + QPoint(2, 18);
  EXPECT_EQ(image.pixelColor(dansCourant), VersQColor(G2->CouleurCourant()));
  EXPECT_EQ(image.pixelColor(dansAutre), VersQColor(clSilver));
  // The rounded corner: outside the ellipse at the top right, the strip shows through.
  const QPoint coin = courant->geometry().topLeft() + QPoint(courant->width() - 1, 0);
  EXPECT_EQ(image.pixelColor(coin), VersQColor(strip.Couleur));
}

TEST_F(OngletsAffichages, HoveringOneAndAHalfSecondsOpensTheChildrenMenu) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  strip.show();
  // Without a caption, T2 must appear in the menu with the replacement text checked below.
  T2->Libelle.clear();
  strip.AffecterCollection(Groupes.get());
  TGraphicTab* t1 = strip.OngletDe(G1);
  // Called directly in place of a real mouse entry; the hover delay counts from here.
  t1->SourisEntree();
  TUTabTimer& minuterie = MinuterieOnglets();
  const QPoint centre = t1->mapToGlobal(QPoint(10, 10));
  // The timer asks this function where the cursor is, so the real pointer need not move. The point
  // is captured by value because the timer is shared and keeps the function after this test's
  // locals are gone.
  minuterie.PositionCurseur = [centre] { return centre; };
  QStringList textes;
  bool ouvert = false;
  // Queued before the clock moves, this runs during the step that opens the menu. It reads the
  // entries and closes the menu, so that the clock step can return.
  plusTardOnglets([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ouvert = menu != nullptr;
    if (!menu) return;
    for (QAction* a : menu->actions()) textes << a->text();
    menu->close();
  });
  // 1400 ms is still short of the delay; the 100 ms that follow bring it to exactly 1500.
  Kit->AvancerHorloge(1400);
  EXPECT_FALSE(ouvert);
  Kit->AvancerHorloge(100);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(textes, (QStringList{"T1", "T2 Oubli de la description !"}));
  // The closing time is noted on the kit's clock, which stood at 1500. The shorter delay for the
  // next tab is measured from it.
  EXPECT_EQ(minuterie.DerniereFermeture, 1500);
  EXPECT_FALSE(minuterie.GetEnabled());
  // Another tab within 1.5 s after the menu closed opens its menu at the next tick.
  ouvert = false;
  // The first queued call has already run, so the second menu needs its own.
  plusTardOnglets([&] {
    auto* menu = QApplication::activePopupWidget();
    ouvert = menu != nullptr;
    if (menu) menu->close();
  });
  TGraphicTab* t2 = strip.OngletDe(G2);
  t2->SourisEntree();
  const QPoint centre2 = t2->mapToGlobal(QPoint(10, 10));
  minuterie.PositionCurseur = [centre2] { return centre2; };
  // The clock reaches 1600, only 100 ms after the last closing, so one tick is enough where the
  // first menu needed 1500 ms.
  Kit->AvancerHorloge(100);
  EXPECT_TRUE(ouvert);
  QCoreApplication::sendPostedEvents();
}

TEST_F(OngletsAffichages, AChoiceInAChildrenMenuActivatesTheWholePath) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  strip.AffecterCollection(Groupes.get());
  QMenu menu;
  // Set before RemplirMenu, which builds the entries along with their check marks.
  strip.CocheSurMenuObjetCourant = true;
  // Filling a menu directly tests its entries without the hover delay or an open popup.
  strip.RemplirMenu(&menu, G1->Enfants.get());
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_NE(menu.actions()[0]->menu(), nullptr);  // T1 has visible displays
  QAction* d1 = menu.actions()[0]->menu()->actions()[0];
  EXPECT_TRUE(menu.actions()[1]->menu()->actions()[0]->isChecked());  // D3 is T2's current
  // One choice changes three levels: G1 among the groups, T1 among its tabs and D1 among the
  // displays of T1.
  d1->trigger();
  EXPECT_EQ(Groupes->Courant(), G1);
  EXPECT_EQ(G1->Onglets()->Courant(), T1);
  EXPECT_EQ(T1->Affichages()->Courant(), D1);
}

TEST_F(OngletsAffichages, ADisabledStripLeavesItsCollectionWithoutCurrentObject) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  strip.AffecterCollection(Groupes.get());
  strip.setEnabled(false);
  EXPECT_EQ(Groupes->Courant(), nullptr);
  for (TGraphicTab* t : strip.Onglets) EXPECT_FALSE(t->EstActif());
  strip.setEnabled(true);
  // EstActif tells whether a tab is usable, not whether it is current: G1 was not the current
  // group before the strip was disabled.
  EXPECT_TRUE(strip.OngletDe(G1)->EstActif());
}

// Compares two ways for a strip to become disabled: through its window, which keeps the current
// group, and by itself, which drops it.
TEST_F(OngletsAffichages, AWaitingWindowGivesTheCurrentWorkGroupAndTheActivationBack) {
  QWidget fenetre;
  auto* strip = new TBVControleCollectionAffichage(&fenetre);
  strip->resize(800, 23);
  auto* saisie = new QWidget(&fenetre);
  saisie->setFocusPolicy(Qt::StrongFocus);
  strip->AffecterCollection(Groupes.get());
  auto* courant = Groupes->Courant();
  ASSERT_NE(courant, nullptr);
  fenetre.show();
  fenetre.activateWindow();
  // The focus is put on a widget other than the strip, so that its return after the wait can be
  // checked.
  saisie->setFocus();
  QCoreApplication::processEvents();
  // Without the activation at this point, the later check that it came back would prove nothing.
  ASSERT_EQ(QApplication::activeWindow(), &fenetre);
  bool desactivee = false;
  ExecuterAvecPatienceSkin("Calcul", [&] {
    QCoreApplication::processEvents();  // the waiting window takes the activation
    desactivee = !fenetre.isEnabled();
  });
  QCoreApplication::processEvents();
  // Carries out the pending deferred deletions, so that the state checked below is the final one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(desactivee);
  EXPECT_EQ(Groupes->Courant(), courant);
  EXPECT_TRUE(strip->OngletDe(courant)->EstActif());
  EXPECT_EQ(QApplication::activeWindow(), &fenetre);
  EXPECT_EQ(QApplication::focusWidget(), saisie);
  // The strip disabled itself still drops it.
  strip->setEnabled(false);
  // Enabling the strip again does not bring back a current object that it dropped itself.
  strip->setEnabled(true);
  EXPECT_EQ(Groupes->Courant(), nullptr);
}

TEST_F(OngletsAffichages, TheLowerStripAnnouncesTheDisplayAndPlacesItsButtons) {
  TBVControleOngletsEtAffichages strip;
  strip.resize(800, 39);
  EXPECT_EQ(strip.height(), 21 + 3 + 15);
  G1->InitialiserJeuxCouleurs(JeuCouleursPredefini(3));
  std::vector<TObjetAffichage*> annonces;
  // Set before AffecterOnglets, which announces the current display as soon as the collection is
  // assigned.
  strip.OnAffichageActivate = [&annonces](QWidget*, TObjetAffichage* o) { annonces.push_back(o); };
  (void)T1->Activer(true, 0);
  strip.AffecterOnglets(G1->Onglets());
  EXPECT_EQ(strip.GroupeDeTravail, G1);
  // The unselected colour comes from the work group's colour set, where the plain strip uses
  // silver.
  EXPECT_EQ(strip.CouleurNonSelectionne, JeuCouleursPredefini(3).Moyen1);
  EXPECT_EQ(annonces, std::vector<TObjetAffichage*>{D2});
  ASSERT_EQ(strip.Boutons.size(), 2u);
  // Assigning the collection places the buttons at once, so the flag is already down again. A
  // click on another tab goes through the delayed placement tested further on.
  EXPECT_FALSE(EtatAffichages().PlacementBoutonsEnCours);
  TGraphicTab* t1 = strip.OngletDe(T1);
  const int x0 = t1->x() + t1->LargeurTexte(t1->Texte) + 10;
  EXPECT_EQ(strip.Boutons[0]->x(), x0);
  EXPECT_EQ(strip.Boutons[1]->x(), x0 + strip.Boutons[0]->width() + 10);
  EXPECT_TRUE(strip.Boutons[1]->Enfonce());
  EXPECT_FALSE(strip.BoutonsCaches);
  // The current tab makes room for its buttons: 18 + 10 per display and 10.
  EXPECT_EQ(t1->width(), t1->LargeurTexte(t1->Texte) + 2 * 18 + 2 * 10 + 10);
  // A button activates its display and announces it.
  strip.Boutons[0]->Click();
  EXPECT_EQ(T1->Affichages()->Courant(), D1);
  EXPECT_EQ(annonces.back(), D1);
  // Another tab, not at once: the buttons appear 10 ms apart on the kit's clock.
  QTest::mouseClick(strip.OngletDe(T2), Qt::LeftButton, {}, QPoint(3, 3));
  // The announcement does not wait for the buttons: it has been made before the clock moves.
  EXPECT_EQ(annonces.back(), D3);
  EXPECT_TRUE(EtatAffichages().PlacementBoutonsEnCours);
  // T2 has a single display, so one step of 10 ms finishes the placement.
  Kit->AvancerHorloge(10);
  EXPECT_FALSE(EtatAffichages().PlacementBoutonsEnCours);
  // The strip is never shown, so isVisible would be false here; isVisibleTo leaves the hidden
  // strip out of account.
  EXPECT_TRUE(strip.Boutons[0]->isVisibleTo(&strip));
}

TEST_F(OngletsAffichages, TheMessage1025FreesTheObjectItCarries) {
  TBVControleCollectionAffichage strip;
  // A QPointer becomes null when its object is destroyed, which makes the release visible to the
  // test.
  QPointer<QObject> objet = new QObject;
  // The event must come from new, because the Qt queue takes ownership of it. Posting alone frees
  // nothing, as the next check shows.
  QCoreApplication::postEvent(&strip, new TEvenementLiberation(objet));
  EXPECT_FALSE(objet.isNull());
  QCoreApplication::sendPostedEvents(&strip, EvenementMessage1025);
  EXPECT_TRUE(objet.isNull());
}

TEST_F(OngletsAffichages, TheLowerStripDrawsItsBandAndTheSquaresOfTheOtherTabs) {
  const TJeuxCouleurs olive = JeuCouleursPredefini(3);
  G1->InitialiserJeuxCouleurs(olive);
  (void)T1->Activer(true, 0);
  TBVControleOngletsEtAffichages strip;
  strip.resize(400, 39);
  strip.AffecterOnglets(G1->Onglets());
  const QImage image = KitTest::Rendu(strip, "onglets-affichages");
  const int h = strip.height();
  EXPECT_EQ(image.pixelColor(12, h - 13), VersQColor(olive.Foncee));
  EXPECT_EQ(image.pixelColor(12, h - 8), VersQColor(olive.Light));
  TGraphicTab* t2 = strip.OngletDe(T2);
  // One square for T2's display, at the text margin + 2, 7 pixels above the tab's bottom.
  EXPECT_EQ(image.pixelColor(t2->x() + 6 + 2 + 2, t2->y() + t2->height() - 5), VersQColor(olive.Foncee));
  // No bar on the tab that follows the active current tab.
  EXPECT_EQ(image.pixelColor(t2->x(), t2->y() + 3), VersQColor(olive.Moyen1));
}

// An update works on the existing tabs: it removes those of hidden children, adds the missing ones
// in their place and keeps the rest.
TEST_F(OngletsAffichages, UpdatingReconcilesTheTabsWithTheVisibleChildren) {
  TBVControleCollectionAffichage strip;
  strip.resize(800, 23);
  strip.AffecterCollection(Groupes.get());
  TGraphicTab* t2 = strip.OngletDe(G2);
  G1->Visible = false;
  strip.MettreAJour(false);
  EXPECT_EQ(strip.Onglets.size(), 1u);
  EXPECT_EQ(strip.OngletDe(G1), nullptr);
  G1->Visible = true;
  G1->Actif = false;
  strip.MettreAJour(false);
  ASSERT_EQ(strip.Onglets.size(), 2u);
  // The same pointer as before: G2's tab survived both updates and was not built again.
  EXPECT_EQ(strip.OngletDe(G2), t2);
  EXPECT_FALSE(strip.OngletDe(G1)->EstActif());
  // The tab that came back takes the first place, following the order of the children and not the
  // order of creation.
  EXPECT_EQ(strip.OngletDe(G1)->x(), 8);
}
