// The kit's rounded menu on an X server (Xvfb, started here), captured from the root window as
// a screenshot of the screen sees it: without a compositing manager the menu is opaque and cut
// by a window mask; with one (xcompmgr, started here) it is translucent, its outside cleared.
// Either way its items show their texts on the menu's colour, not a black rectangle, and its
// rounded corner shows the window below, not black.
#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "ui/kit/Commun.h"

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

// The compositing manager on the display, running once its selection "_NET_WM_CM_S0" has an
// owner: the server tells each change of owner (XFixes), which is waited for, for at most
// thirty seconds, never for a fixed time. A manager that ends before owning it is started once
// more; `Raison` then says how it ended.
class TCompositeur {
 public:
  bool Demarrer(const QString& programme, const QString& affichage) {
    for (int essai = 0; essai < 2; ++essai)
      if (Essayer(programme, affichage)) return true;
    return false;
  }
  ~TCompositeur() { Arreter(); }
  QString Raison;

 private:
  void Arreter() {
    if (Processus.state() == QProcess::NotRunning) return;
    Processus.terminate();
    if (!Processus.waitForFinished(30000)) Processus.kill();
  }
  bool Essayer(const QString& programme, const QString& affichage) {
    Arreter();
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert("DISPLAY", affichage);
    Processus.setProcessEnvironment(environnement);
    Processus.start(programme, {});
    if (!Processus.waitForStarted(30000)) {
      Raison = "xcompmgr did not start: " + Processus.errorString();
      return false;
    }
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(xcb_connect(affichage.toLocal8Bit().constData(), nullptr),
                                                                     xcb_disconnect);
    if (xcb_connection_has_error(c.get())) {
      Raison = "no connection to " + affichage;
      return false;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c.get())).data->root;
    const char nom[] = "_NET_WM_CM_S0";
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> atome(
        xcb_intern_atom_reply(c.get(), xcb_intern_atom(c.get(), 0, sizeof nom - 1, nom), nullptr), std::free);
    std::unique_ptr<xcb_xfixes_query_version_reply_t, void (*)(void*)> version(
        xcb_xfixes_query_version_reply(c.get(), xcb_xfixes_query_version(c.get(), 5, 0), nullptr), std::free);
    if (!atome || !version) {
      Raison = "the server has no XFixes";
      return false;
    }
    xcb_xfixes_select_selection_input(c.get(), racine, atome->atom, XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    const auto possedee = [&] {
      xcb_get_selection_owner_reply_t* r =
          xcb_get_selection_owner_reply(c.get(), xcb_get_selection_owner(c.get(), atome->atom), nullptr);
      const bool oui = r && r->owner != XCB_WINDOW_NONE;
      std::free(r);
      return oui;
    };
    // The wait is cut into slices so that a manager which ended is seen at once.
    const QDeadlineTimer limite(30000);
    while (!possedee()) {
      if (Processus.state() == QProcess::NotRunning || Processus.waitForFinished(0)) {
        Raison = QString("xcompmgr ended (status %1): %2")
                     .arg(Processus.exitCode())
                     .arg(QString::fromLocal8Bit(Processus.readAllStandardError()).trimmed());
        return false;
      }
      if (limite.hasExpired()) {
        Raison = "xcompmgr took no selection in 30 s: " + QString::fromLocal8Bit(Processus.readAllStandardError()).trimmed();
        return false;
      }
      pollfd attente{xcb_get_file_descriptor(c.get()), POLLIN, 0};
      poll(&attente, 1, static_cast<int>(std::min<qint64>(limite.remainingTime(), 250)));
      while (xcb_generic_event_t* e = xcb_poll_for_event(c.get())) std::free(e);
      if (xcb_connection_has_error(c.get())) {
        Raison = "the connection to " + affichage + " broke";
        return false;
      }
    }
    return true;
  }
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

// What the capture program tells and the screen it wrote.
struct TCapture {
  QByteArray Decision;  // "compose C translucide T masque M"
  QRect Menu;
  std::vector<QRect> Items;
  QImage Ecran;
};

// Runs the capture program on the display; fails the test when it fails.
void Capturer(const QString& affichage, TCapture& capture) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString fichier = dossier.filePath("ecran.png");
  QProcess programme;
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert("DISPLAY", affichage);
  environnement.insert("QT_QPA_PLATFORM", "xcb");
  environnement.remove("WAYLAND_DISPLAY");
  environnement.insert("ASAN_OPTIONS", "detect_leaks=0");
  programme.setProcessEnvironment(environnement);
  programme.start(BREVANOR_CAPTURE_X11, {fichier});
  ASSERT_TRUE(programme.waitForFinished(120000));
  const std::string erreurs = programme.readAllStandardError().toStdString();
  ASSERT_EQ(programme.exitCode(), 0) << erreurs;
  // The capture program says so when the screen never showed the menu.
  EXPECT_EQ(erreurs.find("menu absent from the screen"), std::string::npos) << erreurs;
  const QList<QByteArray> lignes = programme.readAllStandardOutput().split('\n');
  ASSERT_FALSE(lignes.isEmpty());
  capture.Decision = lignes.front().trimmed();
  std::vector<QRect> cadres;
  for (const QByteArray& ligne : lignes.mid(1)) {
    const QList<QByteArray> n = ligne.split(' ');
    if (n.size() == 4) cadres.emplace_back(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  }
  ASSERT_EQ(cadres.size(), 3u) << "the menu and its two items";
  capture.Menu = cadres[0];
  capture.Items.assign(cadres.begin() + 1, cadres.end());
  capture.Ecran = QImage(fichier);
  ASSERT_FALSE(capture.Ecran.isNull());
  ASSERT_TRUE(capture.Ecran.rect().contains(capture.Menu));
  KitTest::Enregistrer(capture.Ecran, capture.Decision.startsWith("compose 1") ? "MenuX11Compositeur" : "MenuX11SansCompositeur");
}

// The items read on the menu's colour; the rounded bottom-right corner shows the white window below.
void VerifierMenuLisible(const TCapture& capture) {
  for (std::size_t i = 0; i < capture.Items.size(); ++i) {
    SCOPED_TRACE(i);
    const TCompte c = Compter(capture.Ecran, capture.Items[i].intersected(capture.Menu));
    EXPECT_NE(c.Dominante, 0u) << "the item is black";
    EXPECT_NE(c.Dominante, 0xFFFFFFu) << "the menu is not shown";
    EXPECT_LT(c.Noirs * 2, c.Total);
    EXPECT_GT(c.Autres, 20) << "the item's text is drawn";
  }
  const QRect& m = capture.Menu;
  EXPECT_EQ(capture.Ecran.pixel(m.right(), m.bottom()) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_NE(capture.Ecran.pixel(m.center()) & 0xFFFFFFu, 0u);
}

TEST(MenusSansCompositeur, LeMenuOpaqueEtMasqueSeLitDansLaCaptureDeLEcran) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is absent (scripts/installer-dependances.sh installs it)";
  TServeurX serveur;
  ASSERT_TRUE(serveur.Demarrer(xvfb));
  TCapture capture;
  ASSERT_NO_FATAL_FAILURE(Capturer(serveur.Affichage, capture));
  EXPECT_EQ(capture.Decision, "compose 0 translucide 0 masque 1");
  VerifierMenuLisible(capture);
}

TEST(MenusAvecCompositeur, LeMenuTranslucideSeLitDansLaCaptureDeLEcran) {
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is absent (scripts/installer-dependances.sh installs it)";
  const QString xcompmgr = QStandardPaths::findExecutable("xcompmgr");
  if (xcompmgr.isEmpty()) GTEST_SKIP() << "xcompmgr is absent (scripts/installer-dependances.sh installs it)";
  TServeurX serveur;
  ASSERT_TRUE(serveur.Demarrer(xvfb));
  TCompositeur compositeur;
  // A manager that cannot run on this server is the machine's matter, not the menu's.
  if (!compositeur.Demarrer(xcompmgr, serveur.Affichage)) GTEST_SKIP() << compositeur.Raison.toStdString();
  TCapture capture;
  ASSERT_NO_FATAL_FAILURE(Capturer(serveur.Affichage, capture));
  EXPECT_EQ(capture.Decision, "compose 1 translucide 1 masque 0");
  VerifierMenuLisible(capture);
  // The rounded edge is blended with the window below: a mask's edge has no such pixel.
  const QRect& m = capture.Menu;
  const QRgb menu = Compter(capture.Ecran, capture.Items.back().intersected(m)).Dominante;
  int melanges = 0;
  for (int x = m.right() - 10; x <= m.right(); ++x) {
    const QRgb p = capture.Ecran.pixel(x, m.bottom() - (m.right() - x)) & 0xFFFFFFu;
    melanges += p != menu && p != 0xFFFFFFu;
  }
  EXPECT_GT(melanges, 0) << "the rounded corner is not anti-aliased";
}

}  // namespace
}  // namespace brevanor
