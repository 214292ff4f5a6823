#include "app/single_instance.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

namespace orelin {
namespace {

// What a later start sends; anything else on the socket is ignored.
constexpr char kShowRequest[] = "show\n";
// How long a later start waits for the first to take its request, in milliseconds.
constexpr int kAnswerWait = 2000;
// A connection that has sent no request within this time is closed, in milliseconds: a later
// start sends it at once.
constexpr int kRequestWait = 1000;
// Connections served at once; more are closed unread, so that idle ones cannot pile up.
constexpr int kMostConnections = 4;

// Whether the folder is this user's alone: a folder (not a link), owned by the user, that no
// one else may enter.
bool IsOwnPrivateFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// The user's own folder for the socket in the temporary folder: "orelin-UID-" and random
// characters, so that no one can make it first; the first one of the user's found, else a new
// one. Empty when none can be made.
std::string PrivateTemporaryFolder() {
  const std::string temp = QDir::tempPath().toStdString();
  const std::string prefix = "orelin-" + std::to_string(::getuid()) + "-";
  const auto owned = [&] {
    std::vector<std::string> folders;
    if (DIR* dir = ::opendir(temp.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        const std::string path = temp + "/" + entry->d_name;
        if (std::string_view(entry->d_name).starts_with(prefix) && IsOwnPrivateFolder(path))
          folders.push_back(path);
      }
      ::closedir(dir);
    }
    // Two starts at once that each made one agree on the same.
    std::sort(folders.begin(), folders.end());
    return folders;
  };
  std::vector<std::string> folders = owned();
  if (folders.empty()) {
    std::string pattern = temp + "/" + prefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    folders = owned();
  }
  return folders.empty() ? std::string() : folders.front();
}

// The user id of the process at the other end of a local socket; nothing when it cannot be
// told.
std::optional<uid_t> PeerUser(qintptr descriptor) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (descriptor < 0 || ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED,
                                     &credentials, &length) != 0) {
    return std::nullopt;
  }
  return credentials.uid;
}

bool IsThisUser(const QLocalSocket& socket) {
  return PeerUser(socket.socketDescriptor()) == ::getuid();
}

}  // namespace

QString SingleInstance::DefaultSocketName() {
  // The runtime folder is the user's alone (mode 0700) and lives as long as the session; one
  // that is not (another user's, or open to others) is not used.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) &&
      IsOwnPrivateFolder(runtime.toStdString())) {
    return QDir(runtime).filePath(QStringLiteral("orelin.socket"));
  }
  const std::string folder = PrivateTemporaryFolder();
  if (folder.empty()) return {};
  return QDir(QString::fromStdString(folder)).filePath(QStringLiteral("orelin.socket"));
}

SingleInstance::SingleInstance(QString socketName, QObject* parent)
    : QObject(parent), socketName_(std::move(socketName)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // Only a start of this user's may ask for the window, and only a few at once.
      if (connections_ >= kMostConnections || !IsThisUser(*socket)) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      ++connections_;
      connect(socket, &QObject::destroyed, this, [this] { --connections_; });
      QTimer::singleShot(kRequestWait, socket, [socket] { socket->abort(); });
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
  // A socket of another user's, where ours should be, is no first start of ours.
  if (!IsThisUser(socket)) return false;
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
  // Without a folder of the user's own the program runs alone.
  if (socketName_.isEmpty()) return true;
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
