// The rounded waiting window of imports, exports and the trace display.
#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/FichePatience.h"

namespace brevanor {

namespace {

using FichePatienceKit = KitTest;

// Checks the waiting window through its public parts: the panels and size chosen at creation, the
// percentage computed from a position, the order of trace lines and the wait that ends a job. The
// tests get their windows from this helper, without a parent, so the unique_ptr destroys them.
// Where Terminer is called, the action that ends its wait is queued with Ensuite first, because
// the call returns only after that.
std::unique_ptr<TFichePatience> fichePatience(bool jauge, bool interruptible, bool trace, bool enTete = false) {
  return std::unique_ptr<TFichePatience>(
      CreerFichePatience(nullptr, "Import", "Lecture du fichier", jauge, interruptible, trace, enTete));
}

TEST_F(FichePatienceKit, PartsFollowTheChoicesAndTheSizeFollowsTheParts) {
  struct Cas {
    bool jauge, interruptible, trace;
    bool bouton, boutonActif;
    int hauteur, largeurMin;
    const char* legende;
  };
  // Heights are sums: 51 for the text alone, 300 more for a trace, 45 + 44 more for an
  // interruptible window with a gauge, so 440 with everything. A trace alone shows the button
  // disabled, and the expected 351 counts no height for it.
  const Cas cas[] = {
      {false, false, false, false, false, 51, 250, "&Fermer"},
      {false, false, true, true, false, 300 + 51, 590, "&Fermer"},
      {true, true, false, true, true, 45 + 44 + 51, 250, "&Interrompre"},
      {true, true, true, true, true, 45 + 44 + 300 + 51, 590, "&Interrompre"},
  };
  for (const Cas& c : cas) {
    auto f = fichePatience(c.jauge, c.interruptible, c.trace);
    SCOPED_TRACE(c.hauteur);
    EXPECT_EQ(f->Caption(), "Import");
    EXPECT_EQ(f->PanelTexte->Caption, "Lecture du fichier");
    EXPECT_EQ(!f->PanelBouton->isHidden(), c.bouton);
    EXPECT_EQ(f->BtnInterrompre->isEnabled(), c.boutonActif);
    EXPECT_EQ(f->BtnInterrompre->Caption(), c.legende);
    EXPECT_EQ(f->ModeFermeture, !c.interruptible);
    EXPECT_EQ(f->Maximum, 100);
    f->show();
    EXPECT_EQ(f->ClientHeight(), c.hauteur);
    // The width is the text plus 30, unless the minimum is larger: 250 without a trace, 590 with
    // one.
    const int texte = QFontMetrics(f->PanelTexte->font()).horizontalAdvance("Lecture du fichier") + 30;
    EXPECT_EQ(f->ClientWidth(), std::max(texte, c.largeurMin));
  }
  auto f = fichePatience(true, true, false);
  f->show();
  // Long enough to pass the 250 minimum, so the text alone decides the width after SetMessage.
  const QString longue(120, QChar('m'));
  f->SetMessage(longue);
  EXPECT_EQ(f->ClientWidth(), QFontMetrics(f->PanelTexte->font()).horizontalAdvance(longue) + 30);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1 to get the edge: the
  // button ends 10 pixels above the bottom and the gauge touches it.
  EXPECT_EQ(f->PanelBouton->geometry().bottom() + 1, f->PanelPere->height() - 10);
  EXPECT_EQ(f->PanelGauge->geometry().bottom() + 1, f->PanelBouton->y());
}

TEST_F(FichePatienceKit, PositionsBecomeClampedPercentagesComputedWithoutOverflow) {
  auto f = fichePatience(true, true, false);
  f->SetPosition(50);
  EXPECT_EQ(f->ProgressBar->Value(), 50);
  EXPECT_EQ(f->PanelPourcent->Caption, "50%");
  f->SetPosition(250);  // beyond the maximum
  EXPECT_EQ(f->Position, 100);
  EXPECT_EQ(f->PanelPourcent->Caption, "100%");
  f->SetPosition(-3);
  EXPECT_EQ(f->Position, 0);
  EXPECT_EQ(f->PanelPourcent->Caption, "0%");
  f->Maximum = 40'000'000;
  // 30,000,000 times 100 is 3,000,000,000, beyond a 32-bit int, so getting 75 needs a wider
  // computation.
  f->SetPosition(30'000'000);
  EXPECT_EQ(f->ProgressBar->Value(), 75);
  // A zero maximum allows no percentage; the call must leave the former position in place.
  f->Maximum = 0;
  f->SetPosition(10);
  EXPECT_EQ(f->Position, 30'000'000);  // ignored
  // The same percentage twice processes messages once.
  const int avant = f->Traitements;
  // The percentage was 75: the first 20 counts, the second does not, and 130 counts as 100, hence
  // two.
  f->SetPourcentage(20);
  f->SetPourcentage(20);
  f->SetPourcentage(130);
  EXPECT_EQ(f->PanelPourcent->Caption, "100%");
  EXPECT_EQ(f->Traitements, avant + 2);
}

TEST_F(FichePatienceKit, TraceGoesAtTheBottomOrAtTheTop) {
  auto bas = fichePatience(false, false, true);
  auto haut = fichePatience(false, false, true, true);
  // Each added line ends with \r\n, but the trace is read back with \n alone.
  for (const char* l : {"un\r\n", "deux\r\n", "trois\r\n"}) {
    bas->AjouterTrace(l);
    haut->AjouterTrace(l);
  }
  EXPECT_EQ(bas->TexteTrace(), "un\ndeux\ntrois\n");
  EXPECT_EQ(haut->TexteTrace(), "trois\ndeux\nun\n");
  // A long trace shows the skinned bar beside the memo.
  bas->show();
  EXPECT_TRUE(bas->BVbsSkinScrollBar1->isHidden());
  // Three lines left the bar hidden; sixty more overflow the memo.
  for (int i = 0; i < 60; ++i) bas->AjouterTrace("ligne\r\n");
  EXPECT_FALSE(bas->BVbsSkinScrollBar1->isHidden());
  EXPECT_EQ(bas->BVbsSkinScrollBar1->x() + 19, bas->PanelTrace->width() - 4);
}

TEST_F(FichePatienceKit, TerminerWaitsForTheCloseButtonWithOtherWindowsDisabled) {
  QWidget principale;
  principale.show();
  auto f = fichePatience(false, false, true);
  f->show();
  EXPECT_FALSE(principale.isEnabled());
  EXPECT_FALSE(f->BtnInterrompre->isEnabled());
  bool actifPendant = false;
  // Must be queued before Terminer: it runs during the wait, sees the button enabled, then clicks
  // it to let Terminer return.
  Ensuite([&] {
    actifPendant = f->BtnInterrompre->isEnabled();
    f->BtnInterrompre->Cliquer();
  });
  f->Terminer();
  EXPECT_TRUE(actifPendant);
  EXPECT_TRUE(f->Interrompu);
  EXPECT_EQ(f->BtnInterrompre->Caption(), "&Fermer");
  EXPECT_TRUE(f->TexteTrace().endsWith("Fin de traitement\n"));
  f->hide();
  EXPECT_TRUE(principale.isEnabled());

  // Closing the window (Escape) while it waits also ends the wait.
  auto g = fichePatience(false, true, true);
  g->show();
  // No hide() follows here: the key itself must end the wait, hide the window and enable the
  // others again.
  Ensuite([&] { QTest::keyClick(g.get(), Qt::Key_Escape); });
  g->Terminer();
  EXPECT_TRUE(g->Interrompu);
  EXPECT_FALSE(g->isVisible());
  EXPECT_TRUE(principale.isEnabled());
}

TEST_F(FichePatienceKit, InterruptButtonOnlyRaisesTheFlag) {
  auto f = fichePatience(true, true, false);
  f->show();
  QTest::mouseClick(f->BtnInterrompre, Qt::LeftButton);
  EXPECT_TRUE(f->Interrompu);
  EXPECT_TRUE(f->isVisible());
}

}  // namespace
}  // namespace brevanor
