#include "app/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orelin {
namespace {

// What a later start sends; anything else on the socket is ignored.
constexpr char kShowRequest[] = "show\n";
// How long a later start waits for the first to take its request, in milliseconds.
constexpr int kAnswerWait = 2000;

}  // namespace

QString SingleInstance::DefaultSocketName() {
  // The runtime folder is the user's alone (mode 0700) and lives as long as the session.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return QDir(runtime).filePath(QStringLiteral("orelin.socket"));
  return QDir::temp().filePath(
      QStringLiteral("orelin-%1.socket").arg(static_cast<qulonglong>(getuid())));
}

SingleInstance::SingleInstance(QString socketName, QObject* parent)
    : QObject(parent), socketName_(std::move(socketName)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      const auto serve = [this, socket] {
        // A line longer than the request is none: the connection is dropped unread.
        if (!socket->canReadLine() && socket->bytesAvailable() < qint64{sizeof kShowRequest}) {
          return;
        }
        if (socket->readLine(sizeof kShowRequest) == kShowRequest) emit showRequested();
        socket->disconnectFromServer();
      };
      connect(socket, &QLocalSocket::readyRead, this, serve);
      // The request may have come in before the connection was taken.
      serve();
    }
  });
}

bool SingleInstance::AskFirstToShow() const {
  QLocalSocket socket;
  socket.connectToServer(socketName_);
  if (!socket.waitForConnected(kAnswerWait)) return false;
  socket.write(kShowRequest);
  // Once written, the request waits in the socket for the first start to read, even after
  // this one has ended.
  return socket.waitForBytesWritten(kAnswerWait);
}

void SingleInstance::Listen() {
  if (server_.listen(socketName_)) return;
  // A socket file left by a start that was killed answers no one: it is taken over.
  if (server_.serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(socketName_);
    server_.listen(socketName_);
  }
}

bool SingleInstance::BecomeFirst() {
  // Two starts at once must not both find no one and both listen: the check and the listening
  // happen under a lock beside the socket.
  QLockFile lock(socketName_ + QStringLiteral(".lock"));
  const bool locked = lock.tryLock(kAnswerWait);
  if (AskFirstToShow()) return false;
  Listen();
  if (locked) lock.unlock();
  return true;
}

}  // namespace orelin
