// Where the command line finds the password of a calendar server after the netrc file: the
// desktop's secret store, where the window's dialog keeps it, and else the terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "cli/cli_test_support.h"
#include "export/server_account.h"
#include "keyring/desktop_secret_store.h"
#include "settings/registry_store.h"
#include "support/caldav_servers.h"
#include "support/secret_service.h"
#include "support/temp_folder.h"
#include "views/calendar_server_dialog.h"

namespace orelin::cli {
namespace {

using namespace std::chrono_literals;

const std::string kPassword(CalDavServer::kPassword);

class ServerPasswordTest : public CliWithOwnFiles {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start()) << server.Log();
    ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  }
  // The settings database, with its journal should one be left beside it.
  std::string Settings() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().starts_with("registry"))
        bytes += FileBytes(entry.path());
    return bytes;
  }

  CalDavServer server{CalDavServerKind::radicale};
  // No netrc file: the password must come from elsewhere.
  std::filesystem::path netrc = folder / "netrc";
};

TEST_F(ServerPasswordTest, ThePasswordTheWindowKeepsInTheSecretStoreServesTheCommandLine) {
  PrivateSession session;
  ASSERT_TRUE(session.StartWithKeyring()) << session.Log();
  {
    RegistryStore settings(registry);
    DesktopSecretStore secrets;
    CalendarServerDialogModel dialog(settings, netrc, &secrets);
    dialog.url = server.CalendarUrl();
    dialog.user = std::string(CalDavServer::kUser);
    dialog.password = kPassword;
    const Reply reply = dialog.Save(settings);
    ASSERT_TRUE(reply.Closes()) << reply.message;
  }
  EXPECT_FALSE(std::filesystem::exists(netrc));

  // The user comes from the settings, the password from the secret store.
  const CliResult exported = Run({"export", "2024-11-01", "2024-11-30", "--caldav",
                                  server.CalendarUrl(), "--netrc-file", netrc.string()});
  ASSERT_EQ(exported.code, kExitOk) << exported.err;
  EXPECT_NE(exported.out.find("written\t19\n"), std::string::npos) << exported.out;
  // The user is found with the password when none is named or kept as a setting.
  const CliResult listed =
      RunCommand({"--registry", (folder / "registry-fresh.sqlite3").string(), "caldav", "calendars",
                  server.Root(), "--netrc-file", netrc.string()});
  ASSERT_EQ(listed.code, kExitOk) << listed.err;
  EXPECT_NE(listed.out.find(server.CalendarUrl()), std::string::npos) << listed.out;

  for (const CliResult& result : {exported, listed}) {
    EXPECT_EQ(result.out.find(kPassword), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find(kPassword), std::string::npos) << result.err;
  }
  EXPECT_EQ(Settings().find(kPassword), std::string::npos);

  // A netrc entry comes first, as it always has: the secret store is then not asked.
  WriteBytes(netrc, "machine 127.0.0.1 login alice password Wr0ng-in-netrc\n");
  ::chmod(netrc.c_str(), 0600);
  const CliResult netrcFirst =
      Run({"caldav", "calendars", server.Root(), "--netrc-file", netrc.string()});
  EXPECT_EQ(netrcFirst.code, kExitFailure);
  EXPECT_NE(netrcFirst.err.find("401"), std::string::npos) << netrcFirst.err;
}

// orelin-cli in a child process, its output read from a pipe or a pseudo-terminal; it is killed
// should the test end first.
class CliProcess {
 public:
  ~CliProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (const int fd : {output_, input_, terminal_})
      if (fd >= 0) ::close(fd);
  }

  // On a new pseudo-terminal as its standard input, output and error, as in a terminal window.
  void StartOnTerminal(const std::vector<std::string>& args) {
    pid_ = ::forkpty(&output_, nullptr, nullptr, nullptr);
    if (pid_ == 0) Exec(args);
    // Held open, so that the terminal's settings can still be read once the child has ended.
    terminal_ = ::open(::ptsname(output_), O_RDWR | O_NOCTTY);
  }

  // With a pipe as standard input that stays open and silent, and a pipe for both outputs.
  void StartWithoutTerminal(const std::vector<std::string>& args) {
    int in[2], out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(out[1], STDERR_FILENO);
      Exec(args);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
  }

  // Reads what the child writes until `text` has come, the child has ended, or `wait` is over.
  bool AwaitText(std::string_view text, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (seen_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() >= deadline || ReadSome(100ms) == Read::ended) {
        return false;
      }
    }
    return true;
  }

  void Type(std::string_view keys) {
    ASSERT_EQ(::write(output_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Waits for the child to end, reading what it writes, for at most `wait`; its wait status, or
  // nothing when it had not ended (it is then killed).
  std::optional<int> Finish(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      ReadSome(100ms);
    }
    pid_ = -1;
    while (ReadSome(0ms) == Read::some) {
    }
    return status;
  }

  const std::string& Seen() const { return seen_; }
  int Terminal() const { return terminal_; }

 private:
  [[noreturn]] static void Exec(const std::vector<std::string>& args) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> argv{const_cast<char*>(ORELIN_CLI)};
    for (const std::string& arg : args)
      argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }

  enum class Read { some, none, ended };
  Read ReadSome(std::chrono::milliseconds wait) {
    pollfd ready{output_, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return Read::none;
    char buffer[4096];
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got <= 0) return Read::ended;
    seen_.append(buffer, static_cast<std::size_t>(got));
    return Read::some;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  int input_ = -1;
  int terminal_ = -1;
  std::string seen_;
};

// The child finds no secret store: no session bus is named, and its runtime folder has none.
class TerminalPromptTest : public ServerPasswordTest {
 protected:
  std::vector<std::string> ExportArgs() const {
    return {"--registry", registry,       "--documents", documents.Path().string(), "export",
            "2024-11-01", "2024-11-30",   "--caldav",    server.CalendarUrl(),      "--user",
            "alice",      "--netrc-file", netrc.string()};
  }
  TempFolder runtime;
  ScopedEnvironment noBus{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
  ScopedEnvironment emptyRuntime{"XDG_RUNTIME_DIR", runtime.Path().string()};
};

TEST_F(TerminalPromptTest, ThePasswordTypedOnTheTerminalIsNotEchoedAndTheExportGoesOn) {
  CliProcess cli;
  cli.StartOnTerminal(ExportArgs());
  ASSERT_TRUE(cli.AwaitText("Password for alice at 127.0.0.1: ", 30s)) << cli.Seen();
  cli.Type(kPassword + "\n");
  const std::optional<int> status = cli.Finish(60s);
  ASSERT_TRUE(status) << cli.Seen();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == kExitOk) << cli.Seen();
  EXPECT_NE(cli.Seen().find("written\t19"), std::string::npos) << cli.Seen();
  EXPECT_EQ(cli.Seen().find(kPassword), std::string::npos) << cli.Seen();
  termios after{};
  ASSERT_EQ(::tcgetattr(cli.Terminal(), &after), 0);
  EXPECT_TRUE(after.c_lflag & ECHO) << "the echo is back on";
}

TEST_F(TerminalPromptTest, CtrlCAtThePromptLeavesTheTerminalEchoing) {
  CliProcess cli;
  cli.StartOnTerminal(ExportArgs());
  ASSERT_TRUE(cli.AwaitText("Password for alice at 127.0.0.1: ", 30s)) << cli.Seen();
  cli.Type("half-typed\x03");
  const std::optional<int> status = cli.Finish(30s);
  ASSERT_TRUE(status) << cli.Seen();
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << cli.Seen();
  EXPECT_EQ(cli.Seen().find("half-typed"), std::string::npos) << cli.Seen();
  termios after{};
  ASSERT_EQ(::tcgetattr(cli.Terminal(), &after), 0);
  EXPECT_TRUE(after.c_lflag & ECHO) << "the terminal was left silent";
}

TEST_F(TerminalPromptTest, WithoutATerminalTheCommandSaysWhereToPutThePasswordAtOnce) {
  CliProcess cli;
  // Standard input a pipe that is never written nor closed: reading it would wait for ever.
  cli.StartWithoutTerminal(ExportArgs());
  const std::optional<int> status = cli.Finish(30s);
  ASSERT_TRUE(status) << "the command waited on its standard input: " << cli.Seen();
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == kExitFailure) << cli.Seen();
  EXPECT_NE(cli.Seen().find("no password for alice at 127.0.0.1: put the line \"machine "
                            "127.0.0.1 login alice password ...\" into " +
                            netrc.string()),
            std::string::npos)
      << cli.Seen();
  EXPECT_EQ(cli.Seen().find("Password for"), std::string::npos) << cli.Seen();
}

}  // namespace
}  // namespace orelin::cli
