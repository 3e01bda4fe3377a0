// The endless gauge, the default waiting window, message pumping and the single-instance check.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/JaugeInfinie.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {
namespace {

class JaugeInfinieKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // With the manual clock, the gauge moves only when a test advances the time, which makes each
    // offset exact.
    Kit->SetHorlogeManuelle(true);
  }
};

TEST_F(JaugeInfinieKit, EmptyPictureGaugeSlidesThirteenPixelBlocksAndWrapsAtWidthLessTwo) {
  TBVGaugeInfinie jauge;
  // A null image leaves the gauge without a picture strip, and it paints the blocks itself.
  jauge.SetImage(QImage());
  ASSERT_EQ(jauge.size(), QSize(100, 17));
  EXPECT_TRUE(jauge.Bande().isNull());
  EXPECT_FALSE(jauge.Animee());
  jauge.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&jauge));
  ASSERT_TRUE(jauge.Animee());
  EXPECT_EQ(jauge.LargeurBloc(), 13);
  // Three blocks of 13 with gaps of 2 make 43 pixels, so the row starts just out of sight on the
  // left.
  EXPECT_EQ(jauge.Decalage(), -43);
  // One step is 10 ms and moves the row by 1 pixel.
  Kit->AvancerHorloge(10);
  EXPECT_EQ(jauge.Decalage(), -42);
  Kit->AvancerHorloge(1390);  // 140 steps: one short of the wrap
  EXPECT_EQ(jauge.Decalage(), 97);
  // The next step would reach 98, the width of 100 less two, so the offset returns to its start
  // instead.
  Kit->AvancerHorloge(10);
  EXPECT_EQ(jauge.Decalage(), -43);

  Kit->AvancerHorloge(500);  // 50 steps: the first block at 7 in the moving part
  ASSERT_EQ(jauge.Decalage(), 7);
  const QImage image = Rendu(jauge, "jauge-infinie-blocs");
  const QRgb rouge = qRgb(255, 0, 0), blanc = qRgb(255, 255, 255);
  const int y = 2 + 6;
  for (int k = 0; k < 3; ++k) {
    // The three blocks start at 9, 24 and 39. The last one ends before x = 62, which is checked as
    // white after the loop.
    const int debut = 2 + 7 + k * 15;  // moving part at (2, 2); blocks 15 apart
    EXPECT_EQ(image.pixel(debut + 7, y), rouge) << k;
    EXPECT_EQ(image.pixel(debut + 14, y), blanc) << k;  // the 1-pixel gap after 14 pixels
  }
  EXPECT_EQ(image.pixel(2 + 60, y), blanc);
  EXPECT_EQ(image.pixel(0, y), qRgb(0x99, 0x99, 0x99));  // the frame
  EXPECT_EQ(image.pixel(1, 1), qRgb(0x99, 0x99, 0x99));  // a softened corner
}

TEST_F(JaugeInfinieKit, StartsOnlyWhenShownWithStartAutoAndNeverPauses) {
  TBVGaugeInfinie jauge;
  jauge.SetStartAuto(false);
  jauge.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&jauge));
  Kit->AvancerHorloge(100);
  EXPECT_FALSE(jauge.Animee());
  EXPECT_EQ(jauge.Decalage(), jauge.DecalageInitial());
  jauge.SetStartAuto(true);
  Kit->AvancerHorloge(30);
  // The gauge is already on screen, so allowing the start is enough to set it moving: three steps
  // in 30 ms.
  EXPECT_EQ(jauge.Decalage(), jauge.DecalageInitial() + 3);
  jauge.SetStartAuto(false);  // no pause once started
  Kit->AvancerHorloge(10);
  EXPECT_EQ(jauge.Decalage(), jauge.DecalageInitial() + 4);
}

TEST_F(JaugeInfinieKit, BlockPictureMakesTheStripAndIsRecolouredOnlyWhenAsked) {
  TBVGaugeInfinie jauge;
  ASSERT_FALSE(jauge.Image().isNull());  // the program's block picture
  EXPECT_EQ(jauge.height(), jauge.Image().height() + 4);
  // Three pictures with a gap of 2 between neighbours: the last one has no gap after it, hence the
  // - 2.
  EXPECT_EQ(jauge.Bande().width(), 3 * (jauge.Image().width() + 2) - 2);
  jauge.SetNbImage(4);
  EXPECT_EQ(jauge.Bande().width(), 4 * (jauge.Image().width() + 2) - 2);
  // The pixel is noted before the colour changes, to show that SetCouleur alone leaves the picture
  // as it was.
  const QRgb milieu = jauge.Image().pixel(6, 8);
  jauge.SetCouleur(0x00FF00);
  EXPECT_EQ(jauge.Image().pixel(6, 8), milieu);
  // Allowing the recolouring applies the colour set earlier, without a second SetCouleur.
  jauge.SetChangeCouleurPicture(true);
  EXPECT_EQ(jauge.Image().pixel(6, 8), qRgb(0, 255, 0));
  EXPECT_EQ(jauge.Bande().pixel(6, 8), qRgb(0, 255, 0));
  EXPECT_EQ(qAlpha(jauge.Bande().pixel(0, 0)), 0);  // magenta corners are see-through
  jauge.SetCouleur(0xFF0000);
  // Colours are written with blue in the high byte, so 0xFF0000 is drawn as pure blue.
  EXPECT_EQ(jauge.Image().pixel(6, 8), qRgb(0, 0, 255));
}

// --- Waiting entry points and message pumping ------------------------------------------------

class PatienceKit : public KitTest {
 protected:
  // The hooks are global and some tests store lambdas that capture their local variables. Clearing
  // them keeps a later call from reaching variables that no longer exist.
  void TearDown() override {
    CrochetExecuterAvecPatience = nullptr;
    CrochetExecuterAvecPatienceParam = nullptr;
    CrochetAvantTraiterMessages = nullptr;
    CrochetApresTraiterMessages = nullptr;
    KitTest::TearDown();
  }
  static TPatienter* PatienterVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<TPatienter*>(w); p && p->isVisible()) return p;
    return nullptr;
  }
};

TEST_F(PatienceKit, DefaultWindowShowsTheTextAndKeepsOtherWindowsDisabledOnlyDuringTheWork) {
  QWidget principale;
  principale.show();
  QString texteVu;
  bool desactivee = false;
  ExecuterAvecPatience("Chargement de la base", [&] {
    TPatienter* p = PatienterVisible();
    ASSERT_NE(p, nullptr);
    // Text and state are copied during the work, since the waiting window is gone when
    // ExecuterAvecPatience returns.
    texteVu = p->Texte->Caption;
    desactivee = !principale.isEnabled();
  });
  EXPECT_EQ(texteVu, "Chargement de la base");
  EXPECT_TRUE(desactivee);
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_EQ(PatienterVisible(), nullptr);
  EXPECT_TRUE(CrochetExecuterAvecPatience);  // the default stays in the hook

  EXPECT_THROW(ExecuterAvecPatienceParam("Calcul", [] { throw std::runtime_error("échec"); }), std::runtime_error);
  // The other windows must be enabled again even when the work throws, or the program would stay
  // unusable after an error.
  EXPECT_TRUE(principale.isEnabled());
  EXPECT_EQ(PatienterVisible(), nullptr);

  int appels = 0;
  CrochetExecuterAvecPatience = [&](const QString&, const TTravail& t) {
    ++appels;
    // A procedure placed in the hook replaces the default entirely and has to run the work itself.
    t();
  };
  bool fait = false;
  ExecuterAvecPatience("x", [&] { fait = true; });
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(fait);
}

TEST_F(PatienceKit, DefaultWindowWidensToALongText) {
  TPatienter court(nullptr, "Un instant");
  EXPECT_EQ(court.size(), QSize(172, 203));
  // The label sits 2 pixels from the edges: its top is 203 - 2 - 31 = 170 and its width 172 - 4 =
  // 168.
  EXPECT_EQ(court.Texte->geometry(), QRect(2, 203 - 2 - 31, 168, 31));
  const QString longTexte = "Chargement des emplois du temps de toutes les classes";
  TPatienter large(nullptr, longTexte);
  // The expected width is measured with the same font settings as a bold Arial 10, so it follows
  // the font really installed.
  const int l = QFontMetrics(PoliceKit("Arial", 10, true)).horizontalAdvance(longTexte);
  EXPECT_EQ(large.width(), l + 16);
  EXPECT_EQ(large.Texte->width(), l + 16 - 4);
}

TEST_F(PatienceKit, MessagePumpingCallsTheAfterHookInEveryCase) {
  std::vector<std::string> ordre;
  CrochetAvantTraiterMessages = [&] { ordre.push_back("avant"); };
  CrochetApresTraiterMessages = [&] { ordre.push_back("après"); };
  // A queued call waits for the event loop, so it runs only during the pumping and falls between
  // the two hooks.
  QMetaObject::invokeMethod(qApp, [&] { ordre.push_back("message"); }, Qt::QueuedConnection);
  TraiterMessagesEnAttente();
  EXPECT_EQ(ordre, (std::vector<std::string>{"avant", "message", "après"}));

  ordre.clear();
  CrochetAvantTraiterMessages = nullptr;
  QMetaObject::invokeMethod(qApp, [] { throw std::runtime_error("échec"); }, Qt::QueuedConnection);
  // An empty hook before the pumping is skipped, and the one after it runs even though a message
  // threw.
  EXPECT_THROW(TraiterMessagesEnAttente(), std::runtime_error);
  EXPECT_EQ(ordre, (std::vector<std::string>{"après"}));
}

// --- Single instance ----------------------------------------------------------------------------

class InstanceUniqueKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    // The XDG rules want the runtime folder to be accessible to its owner alone.
    QFile::setPermissions(Dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Ancien = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Dossier.path().toUtf8());
  }
  void TearDown() override {
    // The instance is released while the folder still exists and the variable still points to it.
    // Dossier is removed later, when the fixture is destroyed.
    LibererInstanceUnique();
    qputenv("XDG_RUNTIME_DIR", Ancien);
    KitTest::TearDown();
  }
  QTemporaryDir Dossier;
  QByteArray Ancien;
};

TEST_F(InstanceUniqueKit, ASecondStartAnswersTrueAndRestoresTheFirstInstancesWindow) {
  QWidget principale;
  principale.setObjectName("TFenetrePrincipale");
  // The window starts minimised so that its restoration can be observed.
  principale.showMinimized();
  ASSERT_FALSE(VerifierInstanceUnique("Brevanor", "TFenetrePrincipale"));
  // Lock and socket sit in the user's folder, the socket for the user alone.
  const QStringList fichiers = QDir(Dossier.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
  // A lock file and a socket. The System filter is needed because a socket is not listed as an
  // ordinary file.
  ASSERT_EQ(fichiers.size(), 2);
  for (const QString& f : fichiers)
    if (!f.endsWith(".lock")) {
      EXPECT_EQ(QFile::permissions(Dossier.filePath(f)) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                                            QFile::WriteOther),
                QFile::Permissions());
    }

  ASSERT_TRUE(principale.isMinimized());
  // The second call in the same process plays the part of a second start: it finds the lock taken
  // and answers true.
  EXPECT_TRUE(VerifierInstanceUnique("Brevanor", "TFenetrePrincipale"));
  // The request reaches the first instance through its event loop, so events are processed until
  // the window is restored. The limit of 200 passes keeps a failure from looping forever.
  for (int i = 0; i < 200 && principale.isMinimized(); ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(principale.isMinimized());

  LibererInstanceUnique();
  EXPECT_FALSE(VerifierInstanceUnique("Brevanor", "TFenetrePrincipale"));  // the lock was given back
}

TEST_F(InstanceUniqueKit, NamesNeverLeaveTheUsersFolder) {
  ASSERT_FALSE(VerifierInstanceUnique("../../tmp/x y", "/etc/passwd"));
  // Each dot, slash and space of the name becomes an underscore: "../../" gives six, so the name
  // can no longer climb out of the folder.
  for (const QString& f : QDir(Dossier.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
    EXPECT_TRUE(f.startsWith("brevanor-______tmp_x_y-")) << f.toStdString();
  EXPECT_FALSE(QFile::exists("/tmp/x y.lock"));
}

}  // namespace
}  // namespace brevanor
