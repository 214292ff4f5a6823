#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "support/temp_folder.h"

namespace orelin {
namespace {

// Sets an environment variable for one scope, or unsets it with nothing.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = ::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

std::filesystem::path Folder(const QString& socketName) {
  return std::filesystem::path(socketName.toStdString()).parent_path();
}

bool IsPrivateFolderOfThisUser(const std::filesystem::path& folder) {
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::getuid() && (status.st_mode & 0777) == 0700;
}

// The user "nobody", where this test may become it (as root); nothing otherwise.
std::optional<uid_t> Nobody() {
  const passwd* nobody = ::getpwnam("nobody");
  if (::getuid() != 0 || !nobody || nobody->pw_uid == 0) return std::nullopt;
  return nobody->pw_uid;
}

// The socket's folder is one that only this user may enter: the runtime folder when it is so,
// else one of the user's own in the temporary folder, never one that someone else made first.
TEST(SingleInstanceTest, TheSocketLivesInAFolderOfTheUsersAlone) {
  TempFolder temp;
  const ScopedVariable tmpdir("TMPDIR", temp.Path().string());
  const std::string prefix = "orelin-" + std::to_string(::getuid()) + "-";
  // Folders of the user's name that are no folder of the user's alone.
  std::filesystem::create_directory(temp / (prefix + "aaopen"));
  std::filesystem::permissions(temp / (prefix + "aaopen"), std::filesystem::perms::all);
  if (const auto nobody = Nobody()) {
    std::filesystem::create_directory(temp / (prefix + "aaothers"));
    ::chmod((temp / (prefix + "aaothers")).c_str(), 0700);
    ASSERT_EQ(::chown((temp / (prefix + "aaothers")).c_str(), *nobody, *nobody), 0);
  }
  TempFolder own;
  const std::filesystem::path open = own / "open";
  std::filesystem::create_directory(open);
  std::filesystem::permissions(open, std::filesystem::perms::all);
  for (const std::optional<std::string>& runtime :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>(open.string()), std::optional<std::string>("relative/run")}) {
    SCOPED_TRACE(runtime.value_or("(unset)"));
    const ScopedVariable variable("XDG_RUNTIME_DIR", runtime);
    const QString name = SingleInstance::DefaultSocketName();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(Folder(name).parent_path(), temp.Path());
    EXPECT_TRUE(Folder(name).filename().string().starts_with(prefix)) << name.toStdString();
    EXPECT_TRUE(IsPrivateFolderOfThisUser(Folder(name))) << name.toStdString();
    // A later start finds the same.
    EXPECT_EQ(SingleInstance::DefaultSocketName(), name);
  }
  const ScopedVariable variable("XDG_RUNTIME_DIR", own.Path().string());
  EXPECT_EQ(SingleInstance::DefaultSocketName(),
            QString::fromStdString((own / "orelin.socket").string()));
}

// Runs `work` in a child process as the user "nobody"; its exit code, -1 when it died.
int AsNobody(uid_t nobody, const std::function<int()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(100);
    ::_exit(work());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

sockaddr_un Address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  return address;
}

// Where both users may make sockets, another user's socket of the name is not taken for a first
// start (it is sent nothing), nor may another user's process ask for the window.
TEST(SingleInstanceTest, AnotherUsersProcessIsNeitherAskedNorHeard) {
  const std::optional<uid_t> nobody = Nobody();
  if (!nobody) GTEST_SKIP() << "needs root and a user \"nobody\" to become another user";
  TempFolder folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  const std::string theirs = (folder / "theirs.socket").string();

  // Another user listens where the socket would be, and reports what it was sent.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    if (::setgid(*nobody) != 0 || ::setuid(*nobody) != 0) ::_exit(100);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = Address(theirs);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 4) != 0) {
      ::_exit(101);
    }
    ::chmod(theirs.c_str(), 0777);
    ::write(ready[1], "r", 1);
    const int connection = ::accept(server, nullptr, nullptr);
    char received[16];
    timeval wait{3, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::_exit(::read(connection, received, sizeof received) > 0 ? 1 : 0);
  }
  ::close(ready[1]);
  char signal = 0;
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  ::close(ready[0]);
  SingleInstance first(QString::fromStdString(theirs));
  EXPECT_TRUE(first.BecomeFirst());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's socket was sent the request";

  // Another user's process that reaches the window's socket is not heard.
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
  EXPECT_EQ(AsNobody(*nobody,
                     [&] {
                       const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
                       const sockaddr_un address = Address(theirs);
                       if (::connect(socket, reinterpret_cast<const sockaddr*>(&address),
                                     sizeof address) != 0) {
                         return 2;
                       }
                       return ::write(socket, "show\n", 5) == 5 ? 0 : 3;
                     }),
            0);
  EXPECT_FALSE(shown.wait(500));
  // A start of this user's still is.
  EXPECT_FALSE(SingleInstance(QString::fromStdString(theirs)).BecomeFirst());
  EXPECT_TRUE(shown.wait(5000));
}

// Connections that send nothing are closed after a second, and only a few are served at once,
// so that they hold no descriptors or memory; a later start is heard once they are gone.
TEST(SingleInstanceTest, IdleConnectionsAreClosedAndFewAreServedAtOnce) {
  TempFolder folder;
  const QString name = QString::fromStdString((folder / "orelin.socket").string());
  SingleInstance first(name);
  QSignalSpy shown(&first, &SingleInstance::showRequested);
  ASSERT_TRUE(first.BecomeFirst());
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int i = 0; i < 50; ++i) {
    idle.push_back(std::make_unique<QLocalSocket>());
    idle.back()->connectToServer(name);
    ASSERT_TRUE(idle.back()->waitForConnected(2000));
  }
  // While the first few wait, a request beyond them is not served.
  QLocalSocket beyond;
  beyond.connectToServer(name);
  ASSERT_TRUE(beyond.waitForConnected(2000));
  beyond.write("show\n");
  beyond.waitForBytesWritten(2000);
  EXPECT_FALSE(shown.wait(300));
  const auto connected = [&] {
    return std::count_if(idle.begin(), idle.end(), [](const auto& socket) {
      return socket->state() == QLocalSocket::ConnectedState;
    });
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return connected() == 0; }, 10000)) << connected();
  EXPECT_FALSE(SingleInstance(name).BecomeFirst());
  EXPECT_TRUE(shown.wait(5000));
}

}  // namespace
}  // namespace orelin
