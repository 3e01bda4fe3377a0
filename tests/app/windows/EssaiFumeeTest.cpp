// The smoke test of the program itself: started headless (offscreen, on a screen of 1280 x
// 1024) with a base made by its own "nouvelle" command on its command line and the smoke
// switch set, it opens its main window on the base, writes the window's picture into the
// build folder's images-tests/, quits through "CmdQuitter" and leaves the base as it was.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "app/application/LigneCommande.h"

namespace brevanor::test {
namespace {

QByteArray fumeeLire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EssaiFumee, LeProgrammeOuvreLaBaseDeSaLigneDeCommandeSaFenetreEtQuitte) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString base = dossier.filePath("Lycee.ZOK");
  {
    QProcess nouvelle;
    nouvelle.start(BREVANOR_PROGRAMME, {"nouvelle", base});
    ASSERT_TRUE(nouvelle.waitForFinished(-1));
    ASSERT_EQ(nouvelle.exitCode(), 0) << nouvelle.readAllStandardError().toStdString();
  }
  const QByteArray avant = fumeeLire(base);
  ASSERT_FALSE(avant.isEmpty());

  // A screen large enough for the program, the user's folders of the test's own.
  const QString ecran = dossier.filePath("ecran.json");
  {
    QFile f(ecran);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens":[{"name":"essai","x":0,"y":0,"width":1280,"height":1024,"logicalDpi":96,)"
            R"("logicalBaseDpi":96,"dpr":1}]})");
  }
  for (const char* sous : {"reglages", "donnees", "execution"}) ASSERT_TRUE(QDir(dossier.path()).mkpath(sous));
  QFile::setPermissions(dossier.filePath("execution"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
  const QString images = QString(BREVANOR_DOSSIER_IMAGES);
  const QString image = QDir(images).filePath("fenetre-principale.png");
  QFile::remove(image);
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.remove("DISPLAY");
  environnement.remove("WAYLAND_DISPLAY");
  environnement.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + ecran);
  environnement.insert("XDG_CONFIG_HOME", dossier.filePath("reglages"));
  environnement.insert("XDG_DATA_HOME", dossier.filePath("donnees"));
  environnement.insert("XDG_RUNTIME_DIR", dossier.filePath("execution"));
  environnement.insert("HOME", dossier.path());
  environnement.insert("BREVANOR_ESSAI_FUMEE", images);

  QProcess programme;
  programme.setProcessEnvironment(environnement);
  programme.start(BREVANOR_PROGRAMME, {base});
  ASSERT_TRUE(programme.waitForFinished(-1));
  const std::string erreurs = programme.readAllStandardError().toStdString();
  EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << erreurs;
  EXPECT_EQ(programme.exitCode(), 0) << erreurs;
  for (const char* rapport : {"Sanitizer", "runtime error:", "LeakSanitizer"})
    EXPECT_EQ(erreurs.find(rapport), std::string::npos) << erreurs;

  // The window's picture: 80 % of the screen each way, not of one flat colour.
  QImage lue(image);
  ASSERT_FALSE(lue.isNull()) << erreurs;
  EXPECT_EQ(lue.size(), QSize(1024, 819));
  const QRgb premier = lue.pixel(0, 0);
  bool plat = true;
  for (int y = 0; y < lue.height() && plat; y += 3)
    for (int x = 0; x < lue.width() && plat; x += 3) plat = lue.pixel(x, y) == premier;
  EXPECT_FALSE(plat);
  // The base file as it was.
  EXPECT_EQ(fumeeLire(base), avant);
}

// A machine-wide settings path that is a folder holds no values: the program says so on its
// standard error once and carries on (here checking a base made by its own command).
TEST(EssaiFumee, DesReglagesMachineIllisiblesSontSignalesEtLeProgrammeContinue) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString base = dossier.filePath("Lycee.ZOK");
  const QString machine = dossier.filePath("registre.ini");
  ASSERT_TRUE(QDir(dossier.path()).mkpath("reglages"));
  ASSERT_TRUE(QDir(dossier.path()).mkpath("registre.ini"));
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  environnement.insert("XDG_CONFIG_HOME", dossier.filePath("reglages"));
  environnement.insert("XDG_DATA_HOME", dossier.filePath("reglages"));
  environnement.insert("HOME", dossier.path());
  environnement.insert("BREVANOR_REGLAGES_MACHINE", machine);
  for (const QStringList& arguments : {QStringList{"nouvelle", base}, QStringList{"verifier", base}}) {
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.start(BREVANOR_PROGRAMME, arguments);
    ASSERT_TRUE(programme.waitForFinished(-1));
    const std::string erreurs = programme.readAllStandardError().toStdString();
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << erreurs;
    EXPECT_EQ(programme.exitCode(), 0) << arguments.join(' ').toStdString() << "\n" << erreurs;
    EXPECT_NE(erreurs.find("« " + machine.toStdString() + " » ne peut être lu"), std::string::npos) << erreurs;
  }
}

// Without a headless form and with no display, the program says so and lists those forms.
TEST(EssaiFumee, SansAffichageLeProgrammeLeDitEtSortAvec1) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environnement.remove(variable);
  environnement.insert("XDG_CONFIG_HOME", dossier.path());
  environnement.insert("XDG_DATA_HOME", dossier.path());
  QProcess programme;
  programme.setProcessEnvironment(environnement);
  programme.start(BREVANOR_PROGRAMME, {dossier.filePath("Lycee.ZOK")});
  ASSERT_TRUE(programme.waitForFinished(-1));
  EXPECT_EQ(programme.exitCode(), 1);
  EXPECT_EQ(programme.readAllStandardError().toStdString(), TexteSansAffichage());
  EXPECT_FALSE(QFile::exists(dossier.filePath("Lycee.ZOK")));
}

}  // namespace
}  // namespace brevanor::test
