// The skinned waiting window driven through IProgression, the countdown window and the skinned
// waiting procedures in the hooks.
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "ui/kit/Images.h"
#include "ui/kit/controls/JaugeInfinie.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/OutilsPatience.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {
namespace {

class PatienceSkinKit : public PatienceKitTest {
 protected:
  // Reaches the window behind the interface without taking a reference. The pointer is good only
  // while some TRef still holds the window.
  static TBVCustomPatience* Fenetre(const TRef<IProgression>& p) { return dynamic_cast<TBVCustomPatience*>(p.Get()); }
  template <class T>
  static T* Visible() {
    // The waiting procedures hand no window to the work they run, so the window is searched for
    // among the application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = dynamic_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
  }
};

TEST_F(PatienceSkinKit, OptionsChooseTheGaugeTheSecondLineAndTheButton) {
  // Without an options argument the window gets the endless gauge. The version taking options,
  // called below with 0, gets the gauge with values.
  TRef<IProgression> infinie = CreerPatience(nullptr, nullptr, "Calcul");
  TBVCustomPatience* f = Fenetre(infinie);
  EXPECT_FALSE(f->JaugeInfinie->isHidden());
  EXPECT_TRUE(f->JaugeInfinie->GetStartAuto());
  EXPECT_TRUE(f->Jauge->isHidden());
  EXPECT_TRUE(f->BoutonInterrompre->isHidden());
  EXPECT_TRUE(f->LibelleInfo->isHidden());
  EXPECT_EQ(f->LibelleTitre->text(), "Veuillez patienter");
  EXPECT_EQ(f->Caption(), "Calcul");

  TRef<IProgression> simple = CreerPatience(nullptr, nullptr, 0, "Calcul");
  f = Fenetre(simple);
  EXPECT_TRUE(f->JaugeInfinie->isHidden());
  EXPECT_FALSE(f->JaugeInfinie->GetStartAuto());
  EXPECT_FALSE(f->Jauge->isHidden());
  simple->SetValeur(30);
  EXPECT_EQ(f->Jauge->Value(), 30);
  EXPECT_EQ(f->Jauge->ProgressText, "");  // neither number nor percentage

  // Options can be changed on a window that already has a value, and its parts and text follow.
  // With 30 out of 100 the number comes first, then the percentage.
  f->SetOptions(Option(BVPOAvecInterruption) | Option(BVPOInfoSecondaire) | Option(BVPOChiffreProgression) |
                Option(BVPOPourcentageProgression));
  EXPECT_FALSE(f->BoutonInterrompre->isHidden());
  EXPECT_FALSE(f->LibelleInfo->isHidden());
  EXPECT_EQ(f->Jauge->ProgressText, "30 30 %");
  EXPECT_EQ(f->BoutonInterrompre->Caption(), "&Interrompre");
  EXPECT_FALSE(simple->EstInterrompu());
  // The button only records the request. The work has to read EstInterrompu to learn of it.
  f->BoutonInterrompre->Cliquer();
  EXPECT_TRUE(simple->EstInterrompu());
}

TEST_F(PatienceSkinKit, ValuesCountDownAndShowTheRemainder) {
  TRef<IProgression> p = CreerPatience(nullptr, nullptr, Option(BVPODecroissant), "Calcul");
  TBVCustomPatience* f = Fenetre(p);
  // Counting down starts from the maximum, so setting it also sets the value to 10. Advancing by 4
  // then leaves 6.
  p->SetValeurMax(10);
  EXPECT_EQ(f->Valeur(), 10u);
  p->Avancer(4);
  EXPECT_EQ(f->Valeur(), 6u);
  // Advancing by 8 from 6 stops at 0. The value is compared as unsigned, where a plain subtraction
  // would wrap to a huge number.
  p->Avancer(8);
  EXPECT_EQ(f->Valeur(), 0u);  // never below 0
  EXPECT_EQ(f->Jauge->Value(), 0);
  p->SetValeurMin(3);
  EXPECT_EQ(f->Valeur(), 0u);  // counting down, the minimum leaves the value

  TRef<IProgression> r = CreerPatience(nullptr, nullptr, Option(BVPOAfficherRestant) | Option(BVPOChiffreProgression), "x");
  f = Fenetre(r);
  r->SetValeur(30);
  // The remainder is shown in place of the value: 100 - 30 = 70.
  EXPECT_EQ(f->TexteProgression(), "70");
  EXPECT_EQ(f->Jauge->ProgressText, "70");
  r->Avancer(200);
  EXPECT_EQ(f->Valeur(), 100u);  // kept within the bounds
  // When counting up, a new minimum takes the value back to it: from 100 to 20.
  r->SetValeurMin(20);
  EXPECT_EQ(f->Valeur(), 20u);
}

TEST_F(PatienceSkinKit, WithTheTimerOptionTheGaugeIsRefreshedAtMostEveryHalfSecond) {
  TRef<IProgression> p = CreerPatience(nullptr, nullptr, Option(BVPOActualisationSurTimer), "Calcul");
  TBVCustomPatience* f = Fenetre(p);
  // With 1000 ms gone on the manual clock, the first value is drawn at once.
  Kit->AvancerHorloge(1000);
  p->SetValeur(10);
  EXPECT_EQ(f->Jauge->Value(), 10);
  Kit->AvancerHorloge(100);
  p->SetValeur(20);
  p->Avancer(5);
  // Only 100 ms after the last drawing, the gauge still shows 10 while the stored value has
  // already reached 20 + 5. The option delays the drawing and loses no progress.
  EXPECT_EQ(f->Jauge->Value(), 10);
  EXPECT_EQ(f->Valeur(), 25u);
  p->SetValeurMax(200);  // the bounds always refresh
  EXPECT_EQ(f->Jauge->Value(), 25);
  // The bounds refreshed the gauge at 1100 ms, which restarted the delay. At 1599 ms the new value
  // is still held back, and at 1600 ms, exactly 500 later, it is drawn.
  Kit->AvancerHorloge(499);
  p->SetValeur(40);
  EXPECT_EQ(f->Jauge->Value(), 25);
  Kit->AvancerHorloge(1);
  p->SetValeur(50);
  EXPECT_EQ(f->Jauge->Value(), 50);
}

TEST_F(PatienceSkinKit, SizeFollowsThePartsAndLongMessagesWrapAt316) {
  TRef<IProgression> p = CreerPatience(nullptr, nullptr, Option(BVPOAvecInterruption), "Court");
  TBVCustomPatience* f = Fenetre(p);
  // The line height is measured with the window's own font, so the expected sizes hold whatever
  // fonts the machine has.
  const int ligne = QFontMetrics(f->font()).height();
  EXPECT_EQ(f->LibelleMessage->width(), 316);
  const int h = ligne + f->Jauge->height() + 4;
  const int b = std::max(ligne, 25);
  const int w = std::max(316, f->LibelleTitre->width() + f->BoutonInterrompre->width() + 4);
  // With a 15-pixel line, h is 15 + 16 + 4 = 35 and b is 25, so the content needs 64 and is raised
  // to the minimum of 80. In the same case the width needs 25 + 35 + 8 + 316 = 384 and is raised
  // to 400.
  EXPECT_EQ(f->ClientHeight(), std::max(b + h + 4, 80));
  EXPECT_EQ(f->ClientWidth(), std::max(b + h + 4 + 4 + w, 400));
  // The logo is a square as high as the content, so the left edge of the text column moves with
  // the window's height.
  const int x = f->ClientHeight() + 4 + TBVCustomPatience::BordInterieur;
  EXPECT_EQ(f->Logo->geometry(), QRect(8, 8, f->ClientHeight(), f->ClientHeight()));
  EXPECT_EQ(f->LibelleMessage->pos(), QPoint(x, 8));
  EXPECT_EQ(f->Jauge->geometry(), QRect(x, 8 + ligne + 4, f->width() - 8 - x, 16));
  EXPECT_EQ(f->LibelleTitre->pos(), QPoint(x, 8 + ligne + 4 + 16 + 4));
  EXPECT_EQ(f->BoutonInterrompre->pos(), QPoint(x + f->LibelleTitre->width() + 4, f->LibelleTitre->y()));

  p->SetMessage(QString("Un message assez long pour ne pas tenir sur une seule ligne de trois cents pixels, "
                        "il passe donc à la ligne"));
  EXPECT_EQ(f->LibelleMessage->width(), 316);
  EXPECT_GE(f->LibelleMessage->height(), 2 * ligne);
  // The same formula as before, with the wrapped message's real height in place of one line.
  EXPECT_EQ(f->ClientHeight(), std::max(b + f->LibelleMessage->height() + f->Jauge->height() + 4 + 4, 80));
}

TEST_F(PatienceSkinKit, TheLastReferenceHidesAndFreesTheWindowAndOtherWindowsComeBack) {
  QWidget principale;
  principale.show();
  TRef<IProgression> p = CreerPatience(nullptr, nullptr, "Calcul");
  // A QPointer becomes null when its widget is deleted, so it can tell later whether the window
  // was freed. It does not count as a reference.
  QPointer<TBVCustomPatience> f = Fenetre(p);
  EXPECT_EQ(f->Compteur(), 1);
  TRef<IProgression> copie = p;
  // Asking the window for its interface adds a reference as copying does, hence three with p and
  // copie.
  TRef<IProgression> demandee = Supports<IProgression>(f.data());
  EXPECT_EQ(f->Compteur(), 3);
  p->Afficher();
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(principale.isEnabled());
  p.Reinitialiser();
  copie.Reinitialiser();
  // Running the deferred deletions here proves that none is pending while one reference remains.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(f.isNull());
  demandee.Reinitialiser();
  // Releasing the last reference enables the other windows immediately. The window itself is
  // deleted only when the deferred deletions run, which is why they are forced below.
  EXPECT_TRUE(principale.isEnabled());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());

  // The owner only places it: freeing the owner leaves a referenced window alive.
  auto proprietaire = std::make_unique<QWidget>();
  TRef<IProgression> q = CreerPatience(proprietaire.get(), nullptr, "Calcul");
  proprietaire.reset();
  q->SetMessage("Encore");
  EXPECT_EQ(Fenetre(q)->Caption(), "Encore");
}

TEST_F(PatienceSkinKit, SkinnedWindowTakesTheSetsColoursAndEscapeClosesIt) {
  TBVbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TRef<IProgression> p = CreerPatience(nullptr, &donnees, Option(BVPOInfinie), "Calcul");
  TBVCustomPatience* f = Fenetre(p);
  EXPECT_EQ(f->GetCouleurFond(), JeuCouleursPredefini(3).Light);
  EXPECT_EQ(f->GetCouleurBordure().CouleurActive, JeuCouleursPredefini(3).Foncee);
  TBVbsSkinData autres;
  autres.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  // Changing the skin recolours the existing window, with no need to create another.
  f->SetBVSkinData(&autres);
  EXPECT_EQ(f->GetCouleurFond(), JeuCouleursPredefini(5).Light);

  TRef<IProgression> grise = CreerPatience(nullptr);
  TBVCustomPatience* g = Fenetre(grise);
  EXPECT_EQ(g->Caption(), "Traitement en cours ...");
  EXPECT_EQ(g->GetCouleurFond(), 0xCCCCCCu);
  grise->Afficher();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
  const QImage image = Rendu(*g, "patience-grise");
  EXPECT_EQ(image.pixel(g->width() / 2, 1), qRgb(0x73, 0x73, 0x73));  // the outline
  // The gauge ends 8 pixels before the right edge, so a pixel 4 from that edge shows the plain
  // background.
  EXPECT_EQ(image.pixel(g->width() - 4, g->height() / 2), qRgb(0xCC, 0xCC, 0xCC));
  QTest::keyClick(g, Qt::Key_Escape);
  EXPECT_FALSE(g->isVisible());
  EXPECT_FALSE(grise->EstInterrompu());  // closing does not stop the work
}

TEST_F(PatienceSkinKit, CountdownCallsTheWorkCountTimesShowingWhatIsLeft) {
  std::vector<QString> vus;
  // The text is read during each call: the first sees 12 and the last sees 1, so the number counts
  // the call in progress among those left.
  ExecuterAvecCompteur("Cours à reclasser", [&] { vus.push_back(Visible<TPatienceCompteur>()->Compteur->text()); }, 12);
  ASSERT_EQ(vus.size(), 12u);
  EXPECT_EQ(vus.front(), "12");
  EXPECT_EQ(vus.back(), "1");
  EXPECT_EQ(Visible<TPatienceCompteur>(), nullptr);
  int appels = 0;
  // A count of zero runs no work and leaves no window behind.
  ExecuterAvecCompteur("Rien", [&] { ++appels; }, 0);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(Visible<TPatienceCompteur>(), nullptr);
  TPatienceCompteur compteur(nullptr, "Cours à reclasser");
  EXPECT_EQ(compteur.size(), QSize(268, 49));
  EXPECT_EQ(compteur.Texte->width(), 150);
}

TEST_F(PatienceSkinKit, SkinnedProcedureInTheHooksShowsItsWindowDuringTheWork) {
  InstallerPatienceSkin();
  QString vu;
  int parametre = 0;
  // The caption is read inside the work because the window exists only for that time.
  ExecuterAvecPatience("Enregistrement", [&] { vu = Visible<TBVSkinPatience>()->Caption(); });
  EXPECT_EQ(vu, "Enregistrement");
  ExecuterAvecPatience2Parametre("Calcul", [](void* p) { *static_cast<int*>(p) = 7; }, &parametre);
  EXPECT_EQ(parametre, 7);
  // The exception passes through the skinned procedure to the caller, and the window must still be
  // removed on the way.
  EXPECT_THROW(ExecuterAvecPatienceParam("Calcul", [] { throw std::runtime_error("échec"); }), std::runtime_error);
  EXPECT_EQ(Visible<TBVSkinPatience>(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // This looks at hidden windows too, unlike Visible, so a window that was hidden but never freed
  // would be found. The deferred deletions have to run first.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TBVSkinPatience*>(w), nullptr);
}

}  // namespace
}  // namespace brevanor
