/*
 * Runs the CalDAV commands against a server that the fixture starts for each test, and checks exit
 * codes, printed counts and what stays in the settings. The password reaches a command only
 * through a netrc file written beside the settings database, so every run can be searched for
 * leaks in its output and in the database. An export has to come before its undo, as the undo
 * removes what the export wrote. The last two tests start no server, since the command has to stop
 * before it needs one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/cli_test_support.h"
#include "export/server_account.h"
#include "settings/registry_store.h"
#include "support/caldav_servers.h"
#include "support/temp_folder.h"

namespace orelin::cli {
namespace {

// The password as UTF-16LE too, as a settings text might hold it.
std::string Utf16(std::string_view text) {
  // Putting a zero byte after each byte gives UTF-16LE for ASCII text only: "ab" becomes 61 00 62
  // 00. A test password beyond ASCII would need a real conversion, or the search for it would find
  // nothing.
  std::string wide;
  for (const char c : text) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

class CalDavCommandTest : public CliWithOwnFiles,
                          public ::testing::WithParamInterface<CalDavServerKind> {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test goes on without its server.
  // City 191 is Jerusalem, on which the number of exported events depends.
  void SetUp() override {
    ASSERT_TRUE(server.Start()) << server.Log();
    ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
    WriteNetrc(std::string(CalDavServer::kPassword), 0600);
  }
  void WriteNetrc(const std::string& password, mode_t mode) {
    // The first entry is for another host with another login, so the command has to pick by
    // machine name. The password goes between the quotes as it is and must not hold a quote
    // itself.
    WriteBytes(netrc,
               "# calendar servers\nmachine example.org login bob password other\n"
               "machine 127.0.0.1\n  login alice\n  password \"" +
                   password + "\"\n");
    ::chmod(netrc.c_str(), mode);
  }
  // The command's output and the settings database say nothing of `password`.
  void ExpectNowhere(const CliResult& result, const std::string& password) {
    EXPECT_EQ(result.out.find(password), std::string::npos) << result.out;
    EXPECT_EQ(result.err.find(password), std::string::npos) << result.err;
    // The database with its journal, should one be left beside it.
    std::string settings;
    // The netrc lies in the same folder and does hold the password, so only files whose names
    // start with "registry" are read.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      settings +=
          entry.path().filename().string().starts_with("registry") ? FileBytes(entry.path()) : "";
    EXPECT_EQ(settings.find(password), std::string::npos);
    EXPECT_EQ(settings.find(Utf16(password)), std::string::npos);
  }
  // The caller gives only what differs, dates or --undo; the command name goes in front and the
  // server and netrc options behind.
  CliResult Export(std::vector<std::string> args) {
    args.insert(args.begin(), "export");
    args.insert(args.end(), {"--caldav", server.CalendarUrl(), "--netrc-file", netrc.string()});
    return Run(args);
  }

  CalDavServer server{GetParam()};
  // The folder belongs to the base class and is therefore ready before this path is formed.
  std::filesystem::path netrc = folder / "netrc";
};

TEST_P(CalDavCommandTest, ExportsListsAndUndoesWithoutThePasswordShowing) {
  const CliResult listed =
      Run({"caldav", "calendars", server.Root(), "--netrc-file", netrc.string()});
  ASSERT_EQ(listed.code, kExitOk) << listed.err;
  // The tab before and the newline after make sure that the whole address is the last column of
  // its line.
  EXPECT_NE(listed.out.find("\t" + server.CalendarUrl() + "\n"), std::string::npos) << listed.out;
  ExpectNowhere(listed, std::string(CalDavServer::kPassword));

  // November 2024 in Jerusalem: five Fridays, five Shabbatot, the two days of Rosh Hodesh
  // Heshvan and the molad of Kislev announced on 30 November.
  const CliResult exported = Export({"2024-11-01", "2024-11-30"});
  ASSERT_EQ(exported.code, kExitOk) << exported.err;
  EXPECT_NE(exported.out.find("written\t19\nunchanged\t0\n"), std::string::npos) << exported.out;
  ExpectNowhere(exported, std::string(CalDavServer::kPassword));
  // The same range a second time finds its 19 events on the server and writes none of them again.
  const CliResult again = Export({"2024-11-01", "2024-11-30"});
  EXPECT_NE(again.out.find("written\t0\nunchanged\t19\n"), std::string::npos) << again.out;

  const CliResult undone = Export({"--undo"});
  ASSERT_EQ(undone.code, kExitOk) << undone.err;
  // Nothing touched the events in between, so all 19 go and none is kept as changed.
  EXPECT_EQ(undone.out, "removed\t19\nkept-changed\t0\n");
  ExpectNowhere(undone, std::string(CalDavServer::kPassword));

  // The server and the user are kept for the next time.
  const CalendarServerSetting kept = LoadCalendarServerSetting(RegistryStore(registry));
  EXPECT_EQ(kept.url, server.CalendarUrl());
  EXPECT_EQ(kept.user, CalDavServer::kUser);
}

TEST_P(CalDavCommandTest, AWrongPasswordFailsWithoutShowingIt) {
  if (!server.ChecksPasswords()) {
    GTEST_SKIP() << ServerName(server.Kind()) << " has no authentication of its own";
  }
  const std::string wrong = "Wr0ng-and-secret";
  WriteNetrc(wrong, 0600);
  // All three commands run before the first check. The undo is expected to meet the 401 as well,
  // although nothing was exported.
  for (const CliResult& result :
       {Export({"2024-11-01", "2024-11-30"}), Export({"--undo"}),
        Run({"caldav", "calendars", server.Root(), "--netrc-file", netrc.string()})}) {
    EXPECT_EQ(result.code, kExitFailure);
    EXPECT_NE(result.err.find("401"), std::string::npos) << result.err;
    ExpectNowhere(result, wrong);
  }
}

TEST_P(CalDavCommandTest, ANetrcOthersMayReadIsRefused) {
  // The password is the right one, so only the group's read permission in 0640 can make the
  // command fail.
  WriteNetrc(std::string(CalDavServer::kPassword), 0640);
  const CliResult result = Export({"2024-11-01", "2024-11-30"});
  EXPECT_EQ(result.code, kExitFailure);
  EXPECT_NE(result.err.find("chmod 600"), std::string::npos) << result.err;
  ExpectNowhere(result, std::string(CalDavServer::kPassword));
}

// The lambda names each instance after its server; GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, CalDavCommandTest,
                         ::testing::Values(CalDavServerKind::radicale, CalDavServerKind::xandikos),
                         [](const auto& info) { return ServerName(info.param); });

// No server is needed to refuse these.
TEST_F(CliWithOwnFiles, ServerAddressesOrelinWillNotSendAPasswordToAreBadArguments) {
  // Each message is only a fragment of the error. Every argument list has at least three entries,
  // as args[2] labels a failure.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"caldav", "calendars", "http://dav.example.org/"}, "plain http"},
      {{"caldav", "calendars", "https://alice:pw@dav.example.org/"}, "holds a password"},
      {{"caldav", "calendars", "ftp://dav.example.org/"}, "http:// or https://"},
      {{"caldav", "lists", "https://dav.example.org/"}, "unknown caldav action"},
      {{"export", "2024-11-01", "2024-11-30", "--caldav", "http://dav.example.org/"}, "plain http"},
      {{"export", "--undo", "--ics", "a.ics", "--caldav", "https://dav.example.org/"},
       "exclude each other"},
  };
  for (const auto& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.args[2];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // The colon and the at sign belong to the search, so that a chance "pw" elsewhere in the
    // message does not count.
    EXPECT_EQ(result.err.find(":pw@"), std::string::npos) << result.err;
  }
}

TEST_F(CliWithOwnFiles, WithoutAPasswordAndNoTerminalTheCommandSaysWhereToPutIt) {
  if (::isatty(STDIN_FILENO)) GTEST_SKIP() << "standard input is a terminal, which would be asked";
  const std::string empty = (folder / "netrc").string();
  // An empty file with mode 0600 passes the permission check but has no entry for the host, which
  // leaves the command without a password.
  WriteBytes(empty, "");
  ::chmod(empty.c_str(), 0600);
  const CliResult result =
      Run({"caldav", "calendars", "http://127.0.0.1:9/", "--user", "alice", "--netrc-file", empty});
  EXPECT_EQ(result.code, kExitFailure);
  // The message gives the netrc line to add, with the host and user of this call filled in.
  EXPECT_NE(result.err.find("machine 127.0.0.1 login alice password"), std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace orelin::cli
