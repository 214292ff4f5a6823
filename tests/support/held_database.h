#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace orelin {

// Another program holding a database locked: a child process that takes an exclusive lock on
// the file and keeps it until this object ends. While it lives, the settings database waits
// only a short time for it (ORELIN_SETTINGS_BUSY_TIMEOUT_MS), so that a test need not wait
// the usual ten seconds.
class HeldDatabase {
 public:
  explicit HeldDatabase(const std::filesystem::path& file, int busyTimeoutMs = 200) {
    ::setenv("ORELIN_SETTINGS_BUSY_TIMEOUT_MS", std::to_string(busyTimeoutMs).c_str(), 1);
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      sqlite3* db = nullptr;
      const bool held = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
      const char answer = held ? 'y' : 'n';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(1);
      char ignored;
      while (::read(release[0], &ignored, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char answer = 'n';
    held_ = child_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~HeldDatabase() {
    if (release_ >= 0) ::close(release_);
    if (child_ > 0) ::waitpid(child_, nullptr, 0);
    ::unsetenv("ORELIN_SETTINGS_BUSY_TIMEOUT_MS");
  }
  HeldDatabase(const HeldDatabase&) = delete;
  HeldDatabase& operator=(const HeldDatabase&) = delete;

  // Whether the child took the lock.
  bool Held() const { return held_; }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool held_ = false;
};

}  // namespace orelin
