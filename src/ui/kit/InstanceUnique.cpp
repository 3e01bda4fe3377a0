// The single-instance check: a lock file and a local socket, both in the user's own runtime
// folder (mode 0700, the socket 0600), named from the given texts.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <memory>

#include <unistd.h>

#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

constexpr char instanceDemande[] = "activer\n";

struct TInstanceCourante {
  std::unique_ptr<QLockFile> Verrou;
  QPointer<QLocalServer> Serveur;  // a child of the application, so gone with it at the latest
  QString NomClasse;
};
TInstanceCourante& instanceCourante() {
  static TInstanceCourante instance;
  return instance;
}

// The user's runtime folder: $XDG_RUNTIME_DIR when it is the user's own (mode 0700), else the
// folder Qt makes for the user.
QString instanceDossier() {
  const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty()) {
    const QFileInfo info(xdg);
    if (info.isDir() && info.ownerId() == ::getuid() &&
        !(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                QFile::WriteOther | QFile::ExeOther)))
      return xdg;
  }
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// A name made only of safe characters, whatever the texts hold.
QString instanceNom(const QString& semaphore, const QString& classe) {
  const QByteArray empreinte =
      QCryptographicHash::hash((semaphore + QChar(0) + classe).toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
  QString lisible;
  for (QChar c : semaphore.left(32))
    lisible += (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '_' ? c : QChar('_');
  return QStringLiteral("brevanor-%1-%2").arg(lisible, QString::fromLatin1(empreinte));
}

void instanceActiver(const QString& nomClasse) {
  QWidget* w = FenetrePrincipaleInstance ? FenetrePrincipaleInstance(nomClasse) : nullptr;
  if (!w) return;
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

}  // namespace

std::function<QWidget*(const QString&)> FenetrePrincipaleInstance = [](const QString& nomClasse) -> QWidget* {
  const QWidgetList fenetres = QApplication::topLevelWidgets();
  if (!nomClasse.isEmpty() && nomClasse != QLatin1String("TApplication"))
    for (QWidget* w : fenetres)
      if (w->isWindow() && w->objectName() == nomClasse) return w;
  for (QWidget* w : fenetres)
    if (w->isWindow() && w->isVisible() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) return w;
  return nullptr;
};

bool VerifierInstanceUnique(const QString& nomSemaphore, const QString& nomClasse) {
  const QString semaphore =
      nomSemaphore.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : nomSemaphore;
  const QString classe = nomClasse.isEmpty() ? QStringLiteral("TApplication") : nomClasse;
  const QString dossier = instanceDossier();
  if (dossier.isEmpty()) return false;
  const QString nom = instanceNom(semaphore, classe);
  const QString chemin = QDir(dossier).filePath(nom);
  auto verrou = std::make_unique<QLockFile>(chemin + QStringLiteral(".lock"));
  verrou->setStaleLockTime(0);  // stale only when its process is gone
  if (!verrou->tryLock(0)) {
    if (verrou->error() != QLockFile::LockFailedError) return false;  // no lock to be had: run
    QLocalSocket socket;
    socket.connectToServer(chemin);
    if (socket.waitForConnected(1000)) {
      socket.write(instanceDemande);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
    }
    return true;
  }
  TInstanceCourante& courante = instanceCourante();
  delete courante.Serveur.data();
  courante.Verrou = std::move(verrou);
  courante.NomClasse = classe;
  QLocalServer::removeServer(chemin);  // a socket left by a process that is gone
  auto serveur = std::make_unique<QLocalServer>();
  serveur->setSocketOptions(QLocalServer::UserAccessOption);
  if (serveur->listen(chemin)) {
    QLocalServer* s = serveur.get();
    s->setParent(QCoreApplication::instance());
    QObject::connect(s, &QLocalServer::newConnection, s, [s] {
      while (QLocalSocket* client = s->nextPendingConnection()) {
        QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
          // Any line is a request to come forward; nothing it holds is acted on.
          if (client->readAll().contains('\n')) instanceActiver(instanceCourante().NomClasse);
        });
      }
    });
    courante.Serveur = serveur.release();
  }
  return false;
}

void LibererInstanceUnique() {
  TInstanceCourante& courante = instanceCourante();
  delete courante.Serveur.data();
  courante.Verrou.reset();
}

}  // namespace brevanor
