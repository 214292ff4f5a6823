#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "export/dav_client.h"
#include "support/child_processes.h"
#include "support/temp_folder.h"

namespace orelin {

enum class CalDavServerKind { radicale, xandikos };

inline std::string ServerName(CalDavServerKind kind) {
  return kind == CalDavServerKind::radicale ? "Radicale" : "Xandikos";
}

// A CalDAV server from Debian on 127.0.0.1, on a free port, with its storage in a temporary
// folder, and one empty calendar. Radicale checks the password (an htpasswd file); Xandikos has
// no authentication of its own and takes any.
class CalDavServer {
 public:
  static constexpr std::string_view kUser = "alice";
  static constexpr std::string_view kPassword = "s3cret-Pa55";

  explicit CalDavServer(CalDavServerKind kind) : kind_(kind), port_(FreeLocalPort()) {}

  CalDavServerKind Kind() const { return kind_; }
  bool ChecksPasswords() const { return kind_ == CalDavServerKind::radicale; }

  // Starts the server (again, on the same port and storage, after Kill) and makes the calendar
  // the first time; false when it does not come up.
  bool Start() {
    const std::string storage = (folder_ / "storage").string();
    const std::string log = (folder_ / "server.log").string();
    bool started = false;
    if (kind_ == CalDavServerKind::radicale) {
      WriteBytes(folder_ / "users", std::string(kUser) + ":" + std::string(kPassword) + "\n");
      WriteBytes(
          folder_ / "config",
          "[server]\nhosts = 127.0.0.1:" + std::to_string(port_) +
              "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + (folder_ / "users").string() +
              "\nhtpasswd_encryption = plain\ndelay = 0\n[storage]\nfilesystem_folder = " +
              storage + "\n[logging]\nlevel = warning\n");
      started = program_.Start({"radicale", "--config", (folder_ / "config").string()}, log);
    } else {
      started = program_.Start(
          {"xandikos", "-d", storage, "--defaults", "-l", "127.0.0.1", "-p", std::to_string(port_)},
          log);
    }
    if (!started || !program_.AwaitListening(port_, std::chrono::seconds(30))) return false;
    if (made_) return true;
    if (kind_ == CalDavServerKind::radicale) {
      DavClient client(Account());
      const DavResponse made = client.Send({"MKCALENDAR", CalendarUrl(), {}, ""});
      if (made.status != 201) return false;
    }
    made_ = true;
    return true;
  }

  // Ends the server as a crash would.
  void Kill() { program_.Stop(SIGKILL); }

  int Port() const { return port_; }
  // Whether the server keeps a connection open for the next request: Radicale's own server
  // closes each after its answer.
  bool KeepsConnectionsOpen() const { return kind_ == CalDavServerKind::xandikos; }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::string CalendarUrl() const {
    return Root() +
           (kind_ == CalDavServerKind::radicale ? "alice/orelin/" : "user/calendars/calendar/");
  }
  DavAccount Account(std::string password = std::string(kPassword)) const {
    return {CalendarUrl(), std::string(kUser), std::move(password), false};
  }
  std::string Log() const { return FileBytes(folder_ / "server.log"); }

 private:
  CalDavServerKind kind_;
  TempFolder folder_;
  ChildProgram program_;
  int port_;
  bool made_ = false;
};

}  // namespace orelin
