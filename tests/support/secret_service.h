#pragma once

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "keyring/desktop_secret_store.h"
#include "support/child_processes.h"
#include "support/temp_folder.h"

namespace orelin {

// Sets an environment variable (or takes it away) for a scope, and puts back what it was.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = ::getenv(name)) saved_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(saved_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> saved_;
};

// A desktop session of a test's own, with its files in a temporary folder: a private session bus
// (dbus-daemon with a configuration that starts no service on demand) and, when asked for, GNOME
// Keyring's daemon on it with its login keyring made and unlocked, as a login would leave it.
// While it lives, DBUS_SESSION_BUS_ADDRESS names its bus and XDG_RUNTIME_DIR its empty runtime
// folder; the bus and the daemon are stopped at its end.
class PrivateSession {
 public:
  PrivateSession()
      : address_("unix:path=" + (folder_ / "bus").string()),
        bus_variable_("DBUS_SESSION_BUS_ADDRESS", address_),
        runtime_variable_("XDG_RUNTIME_DIR", (folder_ / "run").string()) {
    std::filesystem::create_directories(folder_ / "run");
    std::filesystem::permissions(folder_ / "run", std::filesystem::perms::owner_all);
  }

  // Starts the bus; false when it does not come up.
  bool StartBus() {
    WriteBytes(folder_ / "bus.conf",
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>" +
                   address_ +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n");
    if (!bus_.Start({"dbus-daemon", "--config-file=" + (folder_ / "bus.conf").string(), "--nofork"},
                    (folder_ / "bus.log").string())) {
      return false;
    }
    return Await([this] { return Connectable(folder_ / "bus"); });
  }

  // Starts the bus and the keyring on it; false when either does not come up.
  bool StartWithKeyring() {
    if (!StartBus()) return false;
    const std::string home = (folder_ / "home").string();
    std::filesystem::create_directories(home);
    // The daemon reads the login password from standard input; any will do for a test. The
    // shell gives way to the daemon (exec), so that stopping the child stops the daemon.
    WriteBytes(folder_ / "login-password", "login");
    if (!keyring_.Start({"sh", "-c",
                         "exec env HOME='" + home + "' XDG_DATA_HOME='" + home +
                             "/data' gnome-keyring-daemon --unlock --components=secrets "
                             "--foreground < '" +
                             (folder_ / "login-password").string() + "'"},
                        (folder_ / "keyring.log").string())) {
      return false;
    }
    return Await([] { return DesktopSecretStore(std::chrono::milliseconds(500)).Available(); });
  }

  // Ends the keyring's daemon, leaving the bus without a secret store.
  void StopKeyring() { keyring_.Stop(SIGTERM); }

  std::string Log() const {
    return FileBytes(folder_ / "bus.log") + FileBytes(folder_ / "keyring.log");
  }

 private:
  template <typename Ready>
  static bool Await(Ready ready) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (ready()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  static bool Connectable(const std::filesystem::path& socketPath) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool open = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return open;
  }

  TempFolder folder_;
  std::string address_;
  ScopedEnvironment bus_variable_;
  ScopedEnvironment runtime_variable_;
  // Declared after the variables, so that they stop before the session's address goes.
  ChildProgram bus_;
  ChildProgram keyring_;
};

}  // namespace orelin
