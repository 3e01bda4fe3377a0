// The kit's rounded menu on an X server without a compositing manager (Xvfb, started here):
// captured from the root window, as a screenshot of the screen sees it, its items show their
// texts on the menu's colour, not a black rectangle, and its rounded corner shows the window
// below, not black.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <vector>

namespace brevanor {
namespace {

class TServeurX {
 public:
  // False when Xvfb did not start or gave no display.
  bool Demarrer(const QString& programme) {
    Processus.start(programme, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
    if (!Processus.waitForStarted(30000)) return false;
    // Xvfb writes its display number once it accepts clients.
    while (!Processus.canReadLine())
      if (!Processus.waitForReadyRead(30000)) return false;
    Affichage = ":" + QString::fromLatin1(Processus.readLine()).trimmed();
    return Affichage.size() > 1;
  }
  ~TServeurX() {
    Processus.terminate();
    if (!Processus.waitForFinished(30000)) Processus.kill();
  }
  QString Affichage;

 private:
  QProcess Processus;
};

// The most frequent colour of a rectangle and how many of its pixels are black.
struct TCompte {
  QRgb Dominante = 0;
  int Noirs = 0, Autres = 0, Total = 0;
};
TCompte Compter(const QImage& image, const QRect& r) {
  std::map<QRgb, int> couleurs;
  TCompte c;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFFu;
      ++couleurs[p];
      ++c.Total;
      if (p == 0) ++c.Noirs;
    }
  int plus = 0;
  for (const auto& [couleur, n] : couleurs)
    if (n > plus) plus = n, c.Dominante = couleur;
  c.Autres = c.Total - plus;
  return c;
}

TEST(MenusSansCompositeur, LeMenuArrondiSeLitDansLaCaptureDeLEcran) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is absent (scripts/installer-dependances.sh installs it)";
  TServeurX serveur;
  ASSERT_TRUE(serveur.Demarrer(xvfb));
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString capture = dossier.filePath("ecran.png");

  QProcess programme;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert("DISPLAY", serveur.Affichage);
  environnement.insert("QT_QPA_PLATFORM", "xcb");
  environnement.remove("WAYLAND_DISPLAY");
  environnement.insert("ASAN_OPTIONS", "detect_leaks=0");
  programme.setProcessEnvironment(environnement);
  programme.start(BREVANOR_CAPTURE_X11, {capture});
  ASSERT_TRUE(programme.waitForFinished(120000));
  ASSERT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();

  std::vector<QRect> cadres;
  for (const QByteArray& ligne : programme.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> n = ligne.split(' ');
    if (n.size() == 4) cadres.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  }
  ASSERT_EQ(cadres.size(), 3u) << "the menu and its two items";
  const QImage ecran(capture);
  ASSERT_FALSE(ecran.isNull());
  const QRect menu = cadres[0];
  ASSERT_TRUE(ecran.rect().contains(menu));
  for (std::size_t i = 1; i < cadres.size(); ++i) {
    SCOPED_TRACE(i);
    const TCompte c = Compter(ecran, cadres[i].intersected(menu));
    EXPECT_NE(c.Dominante, 0u) << "the item is black";
    EXPECT_LT(c.Noirs * 2, c.Total);
    EXPECT_GT(c.Autres, 20) << "the item's text is drawn";
  }
  // The rounded bottom-right corner is cut away: the white window below shows there.
  EXPECT_EQ(ecran.pixel(menu.right(), menu.bottom()) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_NE(ecran.pixel(menu.center()) & 0xFFFFFFu, 0u);
}

}  // namespace
}  // namespace brevanor
