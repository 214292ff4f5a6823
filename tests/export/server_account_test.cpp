#include "export/server_account.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "export/dav_client.h"
#include "support/child_processes.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

constexpr std::string_view kNetrc =
    "# servers\n"
    "machine dav.example.org login bob password first\n"
    "machine dav.example.org\n"
    "  login alice\n"
    "  password \"with space \\\" and quote\"\n"
    "macdef init\n"
    "machine not.a.machine login x password inside-a-macro\n"
    "\n"
    "machine other.example.org login carol password third\n"
    "default login guest password anyone\n";

TEST(NetrcTest, TheEntryOfTheHostAndUserGivesThePassword) {
  TempFolder folder;
  const std::filesystem::path file = folder / "netrc";
  WriteBytes(file, kNetrc);
  ::chmod(file.c_str(), 0600);
  const struct {
    std::string_view host, user;
    std::optional<std::string> login, password;
  } cases[] = {
      {"dav.example.org", "", "bob", "first"},  // the first entry of the host
      {"dav.example.org", "alice", "alice", "with space \" and quote"},
      {"other.example.org", "", "carol", "third"},
      {"not.a.machine", "", "guest", "anyone"},  // a macro's text is no entry
      {"unknown.example.org", "", "guest", "anyone"},
      // No entry of that user, and the default is another's.
      {"other.example.org", "dave", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const NetrcLookup found = LookUpNetrc(file, c.host, c.user, Language::english);
    EXPECT_TRUE(found.refusal.empty()) << found.refusal;
    EXPECT_EQ(found.login, c.login) << c.host << " " << c.user;
    EXPECT_EQ(found.password, c.password) << c.host << " " << c.user;
  }
}

TEST(NetrcTest, AFileOthersMayReadIsRefusedAndAMissingOneFindsNothing) {
  TempFolder folder;
  const std::filesystem::path file = folder / "netrc";
  WriteBytes(file, kNetrc);
  for (const mode_t mode : {0644, 0640, 0604, 0620, 0602}) {
    ::chmod(file.c_str(), mode);
    // In Hebrew too the message names the file and the command that mends it.
    for (const Language language : {Language::english, Language::hebrew}) {
      const NetrcLookup found = LookUpNetrc(file, "dav.example.org", "", language);
      EXPECT_FALSE(found.password) << std::oct << mode;
      EXPECT_NE(found.refusal.find("\"chmod 600 " + file.string() + "\""), std::string::npos)
          << found.refusal;
      EXPECT_EQ(found.refusal.find("first"), std::string::npos) << found.refusal;
      EXPECT_EQ(found.refusal.find("The netrc file"),
                language == Language::english ? 0 : std::string::npos)
          << found.refusal;
    }
  }
  const NetrcLookup missing =
      LookUpNetrc(folder / "none", "dav.example.org", "", Language::english);
  EXPECT_TRUE(missing.refusal.empty());
  EXPECT_FALSE(missing.password);
  const NetrcLookup folderItself =
      LookUpNetrc(folder.Path(), "dav.example.org", "", Language::english);
  EXPECT_FALSE(folderItself.password);
  EXPECT_FALSE(folderItself.refusal.empty());
}

// Once the secret store keeps a server's password, the netrc line Orelin wrote for it goes;
// everything else stays byte for byte, and a file with nothing to take out is not touched.
TEST(NetrcTest, TakingAnEntryOutLeavesTheRestAsItWas) {
  TempFolder folder;
  const std::filesystem::path file = folder / "netrc";
  ASSERT_TRUE(StoreInNetrc(file, "other.example.org", "alice", "theirs", Language::english));
  const std::string theRest = FileBytes(file) + std::string(kNetrc);
  ASSERT_TRUE(
      StoreInNetrc(file, "dav.example.org", "alice", "kept elsewhere now", Language::english));
  WriteBytes(file, FileBytes(file) + std::string(kNetrc));
  ::chmod(file.c_str(), 0600);

  ASSERT_TRUE(RemoveFromNetrc(file, "dav.example.org", "alice", Language::english));
  EXPECT_EQ(FileBytes(file), theRest);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // The entry written by hand over several lines is the user's own, and stays.
  EXPECT_EQ(LookUpNetrc(file, "dav.example.org", "alice", Language::english).password,
            "with space \" and quote");

  // Nothing to take out: the file stays as it is, and a missing one is not made.
  const auto before = std::filesystem::last_write_time(file);
  ASSERT_TRUE(RemoveFromNetrc(file, "dav.example.org", "alice", Language::english));
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
  ASSERT_TRUE(RemoveFromNetrc(folder / "none", "dav.example.org", "alice", Language::english));
  EXPECT_FALSE(std::filesystem::exists(folder / "none"));
}

TEST(DavUrlTest, APasswordGoesOnlyOverTlsOrToThisMachine) {
  const struct {
    std::string_view url;
    bool insecureHttp;
    bool refused;
  } cases[] = {
      {"https://dav.example.org/cal/", false, false},
      {"http://localhost:5232/alice/", false, false},
      {"http://127.0.0.1:5232/alice/", false, false},
      {"http://dav.example.org/cal/", false, true},
      {"http://dav.example.org/cal/", true, false},
      {"https://alice:secret@dav.example.org/", false, true},
      {"ftp://dav.example.org/", false, true},
      {"dav.example.org/cal/", false, true},
      {"", false, true},
  };
  for (const auto& c : cases) {
    const Outcome<> accepted = UrlAccepted(c.url, c.insecureHttp, Language::english);
    EXPECT_EQ(!accepted, c.refused) << c.url;
    if (!accepted) {
      EXPECT_EQ(accepted.Reason().find("secret"), std::string::npos) << accepted.Reason();
    }
  }
}

TEST(DavXmlTest, OnlyAMultistatusIsReadAndNoEntityIsExpanded) {
  const auto read = ParseMultistatus(
      "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\" "
      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:response><d:href>/a/b.ics</d:href>"
      "<d:propstat><d:prop><d:getetag>\"e1\"</d:getetag><c:calendar-data>BEGIN:VCALENDAR"
      "</c:calendar-data></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
      "<d:propstat><d:prop><d:displayname/></d:prop><d:status>HTTP/1.1 404 Not Found"
      "</d:status></d:propstat></d:response></d:multistatus>");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ(read->front().href, "/a/b.ics");
  EXPECT_EQ(read->front().properties.at("{DAV:}getetag").text, "\"e1\"");
  EXPECT_EQ(read->front().properties.count("{DAV:}displayname"), 0u);

  const std::string_view refused[] = {
      "",
      "not xml",
      "<html><body>Login</body></html>",
      // A file of this machine named by an external entity is never read into the answer.
      "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<m>&x;</m>",
  };
  for (const std::string_view body : refused)
    EXPECT_FALSE(ParseMultistatus(body)) << body;
  const auto entity = ParseMultistatus(
      "<?xml version=\"1.0\"?><!DOCTYPE d:multistatus [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<d:multistatus xmlns:d=\"DAV:\"><d:response><d:href>/a</d:href><d:propstat><d:prop>"
      "<d:displayname>&x;</d:displayname></d:prop><d:status>HTTP/1.1 200 OK</d:status>"
      "</d:propstat></d:response></d:multistatus>");
  ASSERT_TRUE(entity);
  EXPECT_EQ(entity->front().properties.at("{DAV:}displayname").text.find("root:"),
            std::string::npos);
}

// A server that sends every request on to another host: Orelin does not follow it there, so
// the password is not sent on.
TEST(DavClientTest, ARedirectToAnotherHostIsNotFollowed) {
  TempFolder folder;
  const int port = FreeLocalPort();
  WriteBytes(folder / "redirect.py",
             "import http.server, sys\n"
             "class H(http.server.BaseHTTPRequestHandler):\n"
             "    def do_PROPFIND(self):\n"
             "        self.send_response(307)\n"
             "        self.send_header('Location', 'http://localhost:9/elsewhere/')\n"
             "        self.send_header('Content-Length', '0')\n"
             "        self.end_headers()\n"
             "http.server.HTTPServer(('127.0.0.1', int(sys.argv[1])), H).serve_forever()\n");
  ChildProgram server;
  ASSERT_TRUE(server.Start({"python3", (folder / "redirect.py").string(), std::to_string(port)},
                           (folder / "log").string()));
  ASSERT_TRUE(server.AwaitListening(port, std::chrono::seconds(20)));
  DavClient client({"http://127.0.0.1:" + std::to_string(port) + "/", "alice", "secret", false});
  const DavCalendarListing listing = ListCalendars(client);
  EXPECT_FALSE(listing);
  EXPECT_NE(listing.Reason().find("another host"), std::string::npos) << listing.Reason();
  EXPECT_EQ(client.RequestsSent(), 1);
}

// What the user reads when a request fails, by the server's answer; a success that is not the
// answer asked for (a web page where a listing was asked) is no "error" of the server's.
TEST(DavFailureTextTest, SaysWhatTheServerAnswered) {
  const DavAccount account{"https://dav.example.org/alice/", "alice", "secret", false};
  const DavClient english(account);
  const struct {
    long status;
    std::string_view expected;
  } cases[] = {
      {401,
       "The calendar server dav.example.org did not accept the user name \"alice\" with its "
       "password (HTTP 401)."},
      {404, "There is no calendar X on the server (HTTP 404)."},
      {412,
       "The calendar server dav.example.org refused calendar X: it was changed on the server "
       "meanwhile (HTTP 412)."},
      {200,
       "The calendar server dav.example.org answered calendar X, but not as a CalDAV server does "
       "(HTTP 200)."},
      {500, "The calendar server dav.example.org answered calendar X with an error (HTTP 500)."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DavFailureText({c.status, "", "", ""}, english, "calendar X"), c.expected);
  // No answer at all: the client's own words stand.
  EXPECT_EQ(DavFailureText({0, "Could not reach it.", "", ""}, english, "calendar X"),
            "Could not reach it.");
  const DavClient hebrew(account, Language::hebrew);
  EXPECT_EQ(DavFailureText({404, "", "", ""}, hebrew, "לוח השנה X"),
            "אין לוח השנה X בשרת (HTTP 404).");
}

}  // namespace
}  // namespace orelin
