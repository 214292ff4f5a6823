#include "keyring/desktop_secret_store.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <future>

#include "support/secret_service.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

using std::chrono::milliseconds;

// Runs `work` and answers whether it came back within a bound far above any answer's time: a
// call that waits on a silent bus without end fails the test instead of stalling the suite.
bool ComesBack(const std::function<void()>& work) {
  auto running = std::async(std::launch::async, work);
  if (running.wait_for(std::chrono::seconds(30)) == std::future_status::ready) return true;
  // The thread cannot be stopped; leave it to the end of the program.
  new auto(std::move(running));
  return false;
}

TEST(DesktopSecretStoreTest, KeepsAPasswordPerServerAndUserAndFindsItAgainLater) {
  PrivateSession session;
  ASSERT_TRUE(session.StartWithKeyring()) << session.Log();
  const std::string awkward = "p\xC3\xA4ss \"word\" \\ with\ttabs";
  {
    DesktopSecretStore store;
    ASSERT_TRUE(store.Available());
    for (const auto& [host, user, password] : {std::tuple{"dav.example.org", "alice", "old"},
                                               {"dav.example.org", "bob", "bobs"},
                                               {"cloud.example.net", "carol", "carols"},
                                               {"dav.example.org", "alice", awkward.c_str()}}) {
      const Outcome<> stored = store.Store(host, user, password, Language::english);
      EXPECT_TRUE(stored) << stored.Reason();
    }
  }
  // Another store, as another program would open it: the connection is made afresh.
  DesktopSecretStore store;
  const struct {
    const char* host;
    const char* user;
    std::optional<std::string> login, password;
  } cases[] = {
      {"dav.example.org", "alice", "alice", awkward},  // the second keeping replaced the first
      {"dav.example.org", "bob", "bob", "bobs"},
      {"cloud.example.net", "", "carol", "carols"},  // no user given: the host's one
      {"cloud.example.net", "alice", std::nullopt, std::nullopt},
      {"example.org", "alice", std::nullopt, std::nullopt},  // a host matches whole
  };
  for (const auto& c : cases) {
    const std::optional<KeptPassword> found = store.Find(c.host, c.user);
    EXPECT_EQ(found ? std::optional(found->login) : std::nullopt, c.login) << c.host << c.user;
    EXPECT_EQ(found ? std::optional(found->password) : std::nullopt, c.password) << c.host;
  }

  // A store that has gone is seen to be gone, and the program goes on.
  session.StopKeyring();
  DesktopSecretStore after(milliseconds(500));
  EXPECT_FALSE(after.Available());
  EXPECT_FALSE(after.Find("dav.example.org", "alice"));
}

// A socket that takes connections and never says a word, as a hung bus would.
class SilentSocket {
 public:
  explicit SilentSocket(std::filesystem::path path) : path_(std::move(path)) {
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 8);
  }
  ~SilentSocket() { ::close(socket_); }
  std::string Address() const { return "unix:path=" + path_.string(); }

 private:
  std::filesystem::path path_;
  int socket_;
};

TEST(DesktopSecretStoreTest, WithoutASecretStoreEveryCallSaysSoInsteadOfWaiting) {
  TempFolder folder;
  const SilentSocket silent(folder / "silent");
  PrivateSession withoutKeyring;
  ASSERT_TRUE(withoutKeyring.StartBus()) << withoutKeyring.Log();
  const struct {
    const char* name;
    std::optional<std::string> bus;
  } sessions[] = {
      {"a bus on which nothing keeps secrets", std::string(::getenv("DBUS_SESSION_BUS_ADDRESS"))},
      {"no session bus at all", std::nullopt},
      {"a bus address where nothing listens", "unix:path=" + (folder / "gone").string()},
      {"a bus that never answers", silent.Address()},
  };
  for (const auto& s : sessions) {
    // No bus named, and none in the runtime folder either.
    const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", s.bus);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.Path().string());
    DesktopSecretStore store(milliseconds(300), milliseconds(300));
    bool available = true;
    std::optional<KeptPassword> found;
    Outcome<> stored;
    ASSERT_TRUE(ComesBack([&] {
      available = store.Available();
      found = store.Find("dav.example.org", "alice");
      stored = store.Store("dav.example.org", "alice", "s3cret", Language::english);
    })) << s.name;
    const std::string& error = stored.Reason();
    EXPECT_FALSE(available) << s.name;
    EXPECT_FALSE(found) << s.name;
    EXPECT_FALSE(stored) << s.name;
    EXPECT_NE(error.find("no secret store runs"), std::string::npos) << error;
    EXPECT_EQ(error.find("s3cret"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace orelin
