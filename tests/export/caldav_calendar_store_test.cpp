#include "export/caldav_calendar_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "export/export_run.h"
#include "export/ics_calendar_store.h"
#include "export/ics_items.h"
#include "support/caldav_servers.h"
#include "support/civil_days.h"
#include "support/delay_proxy.h"
#include "support/temp_folder.h"
#include "views/export_dialog.h"

namespace orelin {
namespace {

using namespace std::chrono_literals;

// The city and its zone are fixed and only the customs vary, so two exports of the same dates can
// differ through the customs alone.
ExportSource Jerusalem(MinhagSettings minhag = {}) {
  return ExportSourceOfCity(CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
                            ZoneRules::database, minhag);
}

// An item of the user's own, tagged "Orelin" by hand as a user might, and written the way a
// calendar program writes (its own line order and folding).
constexpr std::string_view kForeignItem =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Example Corp.//Calendar 9.1//EN\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:study-group-1@example.com\r\n"
    "DTSTAMP:20240101T120000Z\r\n"
    "SUMMARY:Study group\\, with a description long enough to be folded over more t\r\n"
    " han one line\r\n"
    "CATEGORIES:Orelin\r\n"
    "DTSTART;VALUE=DATE:20270112\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Orelin's items of the calendar by UID, with their ETags.
std::map<std::string, std::string> OurEtags(DavClient& client) {
  std::map<std::string, std::string> etags;
  const DavItemsRead read = ReadCalendarItems(client);
  // An ASSERT cannot be used in a function that returns a value, so a failed reading is recorded
  // here and the early return gives the caller an empty map.
  EXPECT_TRUE(read.items) << read.error;
  if (!read.items) return etags;
  for (const DavItem& item : *read.items) {
    // Items that FindOrelinItem does not recognise are left out, so a foreign item in the calendar
    // never shows up in a comparison of two such maps.
    if (const auto found = FindOrelinItem(item.data)) etags[found->uid] = item.etag;
  }
  return etags;
}

class CalDavStoreTest : public ::testing::TestWithParam<CalDavServerKind> {
 protected:
  // ASSERT in SetUp keeps the test body from running when the server does not come up.
  void SetUp() override { ASSERT_TRUE(server.Start()) << server.Log(); }

  // Reads from, to and dates at the call, so a test may change the range first and may export
  // again through the same or another store.
  ExportSummary Export(CalendarStore& store, MinhagSettings minhag = {},
                       const ProgressStep& step = {}) {
    const ExportRequest request{from, to, {}, Jerusalem(minhag).times, "Asia/Jerusalem"};
    return RunExport(request, dates, store, step);
  }

  // Members are built in this order: the store takes server.Account() before SetUp starts the
  // server, so the account must already be complete by then. In the same way dates needs the path
  // of documents.
  CalDavServer server{GetParam()};
  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
  // Two months; a year where the test is about a whole export. A server takes some tens of
  // milliseconds for each item.
  CivilDateTime from = Day(2027, 1, 1);
  CivilDateTime to = Day(2027, 2, 28);
  // A fixed time, 15 December 2026 at 10:00 UTC, which the calendar file of the year test shares,
  // so both exports are made at the same moment.
  std::chrono::system_clock::time_point stamp =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + 10h;
  // The clock reads stamp through this at each call, so the store must not outlive the fixture.
  CalDavCalendarStore store{server.Account(), Language::english, [this] { return stamp; }};
};

TEST_P(CalDavStoreTest, AYearReadsBackAsTheFileHasItAndAgainSendsNothing) {
  to = Day(2027, 12, 31);
  const StoreOutcome outcome = Export(store).store;
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_GT(outcome.written, 150);
  // A few requests at once, each over a connection already open where the server keeps it
  // open between them.
  if (server.KeepsConnectionsOpen()) {
    EXPECT_LE(store.ConnectionsOpened(), DavClient::kParallelRequests);
  } else {
    EXPECT_EQ(store.ConnectionsOpened(), store.RequestsSent());
  }

  // The same export into a calendar file gives the same items.
  TempFolder folder;
  IcsCalendarStore file(folder / "Orelin.ics", Language::english, [this] { return stamp; });
  ASSERT_TRUE(Export(file).store.ok);
  const std::string fileText = FileBytes(folder / "Orelin.ics");

  DavClient client(server.Account());
  const DavItemsRead read = ReadCalendarItems(client);
  ASSERT_TRUE(read.items) << read.error;
  ASSERT_EQ(static_cast<int>(read.items->size()), outcome.written);
  std::set<std::string> uids;
  for (const DavItem& item : *read.items) {
    const auto found = FindOrelinItem(item.data);
    ASSERT_TRUE(found) << item.data;
    EXPECT_FALSE(found->changedByUser) << item.data;
    // A server may give the @ of the name back as %40.
    std::string url = item.url;
    if (const std::size_t at = url.rfind("%40"); at != std::string::npos) url.replace(at, 3, "@");
    EXPECT_TRUE(url.ends_with("/" + found->uid + ".ics")) << item.url;
    EXPECT_NE(fileText.find("UID:" + found->uid + "\r\n"), std::string::npos) << found->uid;
    uids.insert(found->uid);
    // One event, with the zone its times name.
    std::size_t events = 0;
    for (std::size_t at = item.data.find("BEGIN:VEVENT"); at != std::string::npos;
         at = item.data.find("BEGIN:VEVENT", at + 1))
      ++events;
    EXPECT_EQ(events, 1u);
    if (item.data.find("TZID=Asia/Jerusalem") != std::string::npos) {
      EXPECT_NE(item.data.find("TZID:Asia/Jerusalem"), std::string::npos) << item.data;
    }
  }
  EXPECT_EQ(static_cast<int>(uids.size()), outcome.written);

  // Again: nothing is sent but the reading, and every item stays as it was.
  const auto before = OurEtags(client);
  CalDavCalendarStore again(server.Account());
  const StoreOutcome second = Export(again).store;
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.written, 0);
  EXPECT_EQ(second.removed, 0);
  EXPECT_EQ(second.unchanged, outcome.written);
  EXPECT_EQ(again.RequestsSent(), 1);
  EXPECT_EQ(again.ConnectionsOpened(), 1);
  EXPECT_EQ(OurEtags(client), before);
}

// Seen on the wire, through a proxy that delays every byte as a server far away would: the
// requests of an export, a few at once, share the few connections they open where the server
// keeps them open, and an unchanged export again is one request on one connection, a handshake
// and a round trip.
TEST_P(CalDavStoreTest, ThroughAProxyTheRequestsShareAFewConnections) {
  DelayProxy proxy(server.Port(), 2ms);
  DavAccount account = server.Account();
  account.url = proxy.Root() + account.url.substr(server.Root().size());
  CalDavCalendarStore far(account);
  const StoreOutcome outcome = Export(far).store;
  ASSERT_TRUE(outcome.ok) << outcome.error;
  EXPECT_GT(outcome.written, 20);
  if (server.KeepsConnectionsOpen()) {
    EXPECT_LE(proxy.Connections(), DavClient::kParallelRequests);
  } else {
    EXPECT_EQ(proxy.Connections(), far.RequestsSent());
  }
  EXPECT_EQ(far.ConnectionsOpened(), proxy.Connections());

  CalDavCalendarStore again(account);
  const int before = proxy.Connections();
  const StoreOutcome second = Export(again).store;
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.unchanged, outcome.written);
  EXPECT_EQ(again.RequestsSent(), 1);
  EXPECT_EQ(proxy.Connections() - before, 1);
}

TEST_P(CalDavStoreTest, AChangedSettingRewritesOnlyTheItemsItChanges) {
  ASSERT_TRUE(Export(store).store.ok);
  DavClient client(server.Account());
  const auto before = OurEtags(client);

  MinhagSettings earlierCandles;
  earlierCandles.candleLightingMinutes = 40;
  CalDavCalendarStore again(server.Account());
  const StoreOutcome outcome = Export(again, earlierCandles).store;
  ASSERT_TRUE(outcome.ok) << outcome.error;
  const auto after = OurEtags(client);
  ASSERT_EQ(after.size(), before.size());
  int rewritten = 0;
  for (const auto& [uid, etag] : after) {
    rewritten += before.at(uid) != etag ? 1 : 0;
    // Only the evenings that begin with candle lighting change.
    if (before.at(uid) != etag) {
      EXPECT_NE(uid.find("eve-"), std::string::npos) << uid;
    }
  }
  EXPECT_GE(rewritten, 8);  // every Friday at least
  EXPECT_EQ(outcome.written, rewritten);
  EXPECT_EQ(outcome.unchanged + outcome.written, static_cast<int>(before.size()));
  // The reading, the items, and the listing that counts them.
  EXPECT_EQ(again.RequestsSent(), 2 + rewritten);
}

// Exported with chosen kinds, then with the commemorations added and Rosh Hodesh and the moon
// left out: the server loses the items of the kinds left out and gains the commemorations'
// (Gimel Tammuz); every other item keeps its ETag.
TEST_P(CalDavStoreTest, AChangeOfKindsChangesOnlyTheItemsOfThoseKinds) {
  from = Day(2027, 6, 20);
  to = Day(2027, 7, 20);
  ExportOptions before;
  before.kinds &= ~KindBit(ItemKind::personal);
  ExportOptions after = before;
  after.kinds = (after.kinds | KindBit(ItemKind::commemoration)) &
                ~(KindBit(ItemKind::roshHodesh) | KindBit(ItemKind::moon));
  const auto exportWith = [&](CalendarStore& into, const ExportOptions& options) {
    return RunExport({from, to, options, Jerusalem().times, "Asia/Jerusalem"}, dates, into).store;
  };
  ASSERT_TRUE(exportWith(store, before).ok);
  DavClient client(server.Account());
  const auto kindsOf = [&] {
    std::map<std::string, std::pair<std::string, std::string>> items;  // uid: etag, category
    const DavItemsRead read = ReadCalendarItems(client);
    EXPECT_TRUE(read.items) << read.error;
    if (!read.items) return items;
    for (const DavItem& item : *read.items) {
      const auto found = FindOrelinItem(item.data);
      if (!found) continue;
      const std::size_t at = item.data.find("CATEGORIES:Orelin,");
      const std::string kind =
          at == std::string::npos
              ? ""
              : item.data.substr(at + 18, item.data.find_first_of("\r\n", at) - at - 18);
      items[found->uid] = {item.etag, kind};
    }
    return items;
  };
  const auto first = kindsOf();
  CalDavCalendarStore again(server.Account());
  const StoreOutcome outcome = exportWith(again, after);
  ASSERT_TRUE(outcome.ok) << outcome.error;
  const auto second = kindsOf();

  std::set<std::string> gone;
  std::set<std::string> added;
  for (const auto& [uid, item] : first) {
    const auto now = second.find(uid);
    if (now == second.end()) {
      gone.insert(item.second);
    } else {
      EXPECT_EQ(now->second.first, item.first) << uid << " was rewritten";
    }
  }
  for (const auto& [uid, item] : second)
    if (!first.contains(uid)) added.insert(item.second);
  EXPECT_EQ(gone, (std::set<std::string>{"moon", "rosh-hodesh"}));
  EXPECT_EQ(added, (std::set<std::string>{"commemoration"}));
  EXPECT_EQ(outcome.removed, static_cast<int>(first.size() + outcome.written - second.size()));
  EXPECT_EQ(outcome.written, static_cast<int>(second.size() - outcome.unchanged));
}

TEST_P(CalDavStoreTest, UndoRemovesOrelinsItemsAndLeavesTheUsersByteForByte) {
  DavClient client(server.Account());
  const std::string foreignUrl = server.CalendarUrl() + "study-group-1.ics";
  const DavResponse put = client.Send({"PUT",
                                       foreignUrl,
                                       {"Content-Type: text/calendar; charset=utf-8"},
                                       std::string(kForeignItem)});
  ASSERT_EQ(put.status / 100, 2) << put.body;
  // The server's own copy is the measure, not kForeignItem, since a server may store the text in
  // another form than it was sent.
  const DavResponse original = client.Send({"GET", foreignUrl, {}, ""});
  ASSERT_EQ(original.status, 200);

  const StoreOutcome written = Export(store).store;
  ASSERT_TRUE(written.ok) << written.error;
  const StoreOutcome undone = store.RemoveAll(false);
  ASSERT_TRUE(undone.ok) << undone.error;
  EXPECT_EQ(undone.removed, written.written);

  const DavResponse after = client.Send({"GET", foreignUrl, {}, ""});
  EXPECT_EQ(after.status, 200);
  EXPECT_EQ(after.body, original.body);
  // The ETag shows that the item was not even rewritten with the same content.
  EXPECT_EQ(after.etag, original.etag);
  const DavItemsRead left = ReadCalendarItems(client);
  ASSERT_TRUE(left.items);
  // The foreign item carries the category "Orelin" and must still be the one left, so the category
  // alone does not make an item Orelin's.
  ASSERT_EQ(left.items->size(), 1u);
  EXPECT_EQ(left.items->front().url, foreignUrl);
}

TEST_P(CalDavStoreTest, AnItemTheUserChangedIsKeptUntilUndoAll) {
  ASSERT_TRUE(Export(store).store.ok);
  DavClient client(server.Account());
  const DavItemsRead read = ReadCalendarItems(client);
  ASSERT_TRUE(read.items && !read.items->empty());
  const DavItem& chosen = read.items->front();
  std::string changed = chosen.data;
  const std::size_t summary = changed.find("SUMMARY:");
  ASSERT_NE(summary, std::string::npos);
  changed.insert(summary + 8, "My own ");
  // If-Match lets the write through only while the item is as it was read. Dividing by 100 accepts
  // any success: 201 and 204 both give 2.
  ASSERT_EQ(client.Send({"PUT",
                         chosen.url,
                         {"Content-Type: text/calendar; charset=utf-8", "If-Match: " + chosen.etag},
                         changed})
                    .status /
                100,
            2);
  // Read back after the change, so that the later comparisons are with the server's form of the
  // user's text.
  const DavResponse mine = client.Send({"GET", chosen.url, {}, ""});

  MinhagSettings other;
  // Another candle lighting gives the second export items to rewrite, so the changed one is kept
  // during real work and not because nothing was sent.
  other.candleLightingMinutes = 30;
  const StoreOutcome again = Export(store, other).store;
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.keptChanged, 1);
  EXPECT_EQ(client.Send({"GET", chosen.url, {}, ""}).body, mine.body);

  const StoreOutcome undo = store.RemoveAll(false);
  EXPECT_EQ(undo.keptChanged, 1);
  EXPECT_EQ(client.Send({"GET", chosen.url, {}, ""}).body, mine.body);
  // The undo before this one took the unchanged items away, so exactly the kept one is left to
  // remove.
  const StoreOutcome undoAll = store.RemoveAll(true);
  EXPECT_EQ(undoAll.removed, 1);
  EXPECT_EQ(client.Send({"GET", chosen.url, {}, ""}).status, 404);
}

TEST_P(CalDavStoreTest, AWrongPasswordIsRefusedAndNeverShown) {
  if (!server.ChecksPasswords()) {
    GTEST_SKIP() << ServerName(server.Kind()) << " has no authentication of its own";
  }
  const std::string wrong = "not-the-Pa55word";
  CalDavCalendarStore refused(server.Account(wrong));
  // Both outcomes are made, the export first, before the loop body runs. The message must name the
  // status and the account but never contain the password.
  for (const StoreOutcome& outcome : {Export(refused).store, refused.RemoveAll(true)}) {
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("401"), std::string::npos) << outcome.error;
    EXPECT_NE(outcome.error.find("alice"), std::string::npos) << outcome.error;
    EXPECT_EQ(outcome.error.find(wrong), std::string::npos) << outcome.error;
    EXPECT_EQ(outcome.written + outcome.removed, 0);
  }
  EXPECT_EQ(refused.RequestsSent(), 2);  // the first request of each ends it
}

TEST_P(CalDavStoreTest, AServerThatStopsMidExportIsFinishedByTheNextExport) {
  int steps = 0;
  // The kill comes once, at the 30th step, and the step returns true each time, so the export ends
  // through the lost server and not through a request to stop.
  const StoreOutcome cut = Export(store, {}, [&] {
                             if (++steps == 30) server.Kill();
                             return true;
                           }).store;
  ASSERT_FALSE(cut.ok);
  EXPECT_GT(cut.written, 0);
  EXPECT_NE(cut.error.find("Could not reach"), std::string::npos) << cut.error;
  EXPECT_NE(cut.error.find(std::to_string(cut.written) + " written"), std::string::npos)
      << cut.error;
  EXPECT_NE(cut.error.find("Run the same export again"), std::string::npos) << cut.error;

  ASSERT_TRUE(server.Start()) << server.Log();
  const StoreOutcome finished = Export(store).store;
  ASSERT_TRUE(finished.ok) << finished.error;
  // The restarted server still has its items, and the same store must recognise each one it had
  // counted as written, no more and no fewer.
  EXPECT_EQ(finished.unchanged, cut.written);
  EXPECT_GT(finished.written, 0);

  // The calendar is as one whole export leaves it.
  CalDavCalendarStore check(server.Account());
  const StoreOutcome again = Export(check).store;
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.unchanged, cut.written + finished.written);
}

TEST_P(CalDavStoreTest, NoSuchCalendarIsSaidSo) {
  DavAccount account = server.Account();
  // The server runs and the account is right; only the last part of the path names nothing.
  account.url = server.Root() + "alice/no-such-calendar/";
  CalDavCalendarStore missing(account);
  const StoreOutcome outcome = Export(missing).store;
  EXPECT_FALSE(outcome.ok);
  EXPECT_NE(outcome.error.find("no-such-calendar"), std::string::npos) << outcome.error;
  EXPECT_NE(outcome.error.find("Nothing was changed"), std::string::npos) << outcome.error;
}

// The window's Cancel stops between items; what was sent stays, and the message says so.
TEST_P(CalDavStoreTest, ACancelledExportSaysWhatWasSentAndHowToFinish) {
  class StopAtStep : public ProgressSink {
   public:
    void Begin(int) override {}
    void Step() override { ++steps_; }
    void End() override {}
    // Stays true once 20 steps are reached, so it does not matter how often or when it is asked.
    bool StopRequested() const override { return steps_ >= 20; }

   private:
    int steps_ = 0;
  } progress;
  ExportDialogModel model(from);
  model.SetEndDate(to);
  const ExportReply cancelled = RunExportCommand(model, Jerusalem(), dates, store, &progress);
  EXPECT_EQ(cancelled.kind, Reply::Kind::stopped);
  // Taken from the reply rather than assumed to be 20, since the sink counts steps and not items
  // written.
  const int sent = cancelled.payload.store.written;
  EXPECT_GT(sent, 0);
  EXPECT_NE(cancelled.message.find("Cancelled after " + std::to_string(sent) + " items written"),
            std::string::npos)
      << cancelled.message;
  EXPECT_NE(cancelled.message.find("run the same export again"), std::string::npos);

  CalDavCalendarStore again(server.Account());
  const ExportReply finished = RunExportCommand(model, Jerusalem(), dates, again);
  ASSERT_TRUE(finished.IsDone()) << finished.message;
  EXPECT_EQ(finished.payload.store.unchanged, sent);
}

// The server's name becomes the end of each test's name. GoogleTest accepts only letters, digits
// and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Servers, CalDavStoreTest,
                         ::testing::Values(CalDavServerKind::radicale, CalDavServerKind::xandikos),
                         [](const auto& info) { return ServerName(info.param); });

// A server of the tests' own (tests/export/fake_caldav.py) that misbehaves as it is told: it
// names another host in its answers, keeps only some of what it answers it took, or drips.
class HostileServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Start({ORELIN_PYTHON, ORELIN_FAKE_CALDAV, std::to_string(port),
                              std::to_string(otherPort), folder.Path().string(), "400"},
                             (folder / "server.log").string()));
    ASSERT_TRUE(server.AwaitListening(port, 20s)) << FileBytes(folder / "server.log");
  }
  void Behave(std::string_view mode) { WriteBytes(folder / "mode", mode); }
  DavAccount Account() const {
    return {"http://127.0.0.1:" + std::to_string(port) + "/cal/", "alice", "s3cret", false};
  }
  StoreOutcome Export(CalDavCalendarStore& store) {
    const ExportRequest request{
        Day(2027, 1, 1), Day(2027, 2, 28), {}, Jerusalem().times, "Asia/Jerusalem"};
    return RunExport(request, dates, store, {}).store;
  }
  int StoredItems() {
    DavClient client(Account());
    const DavItemsRead read = ReadCalendarItems(client);
    EXPECT_TRUE(read.items) << read.error;
    return read.items ? static_cast<int>(read.items->size()) : -1;
  }
  // The requests that reached a port of the server, as its log has them.
  std::vector<std::string> RequestsTo(int to) const {
    std::vector<std::string> lines;
    std::istringstream log(FileBytes(folder / "log"));
    for (std::string line; std::getline(log, line);) {
      if (line.starts_with(std::to_string(to) + " ")) lines.push_back(line);
    }
    return lines;
  }

  TempFolder folder;
  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
  int port = FreeLocalPort();
  int otherPort = FreeLocalPort();
  ChildProgram server;
};

// Every address of an answer (an item of the listing, the user's principal) that is not on the
// account's server is refused, and nothing is sent there: neither the removals nor the password.
TEST_F(HostileServerTest, AnAnswerNamingAnotherHostGetsNothingSentThere) {
  CalDavCalendarStore store(Account());
  const StoreOutcome first = Export(store);
  ASSERT_TRUE(first.ok) << first.error;
  ASSERT_GT(first.written, 10);

  Behave("elsewhere");
  const std::string named = "http://localhost:" + std::to_string(otherPort) + "/cal/";
  CalDavCalendarStore removing(Account());
  const StoreOutcome removed = removing.RemoveAll(true);
  CalDavCalendarStore exporting(Account());
  const StoreOutcome exported = Export(exporting);
  DavClient lister({"http://127.0.0.1:" + std::to_string(port) + "/", "alice", "s3cret", false});
  const DavCalendarListing listing = ListCalendars(lister);
  for (const std::string& error : {removed.error, exported.error}) {
    EXPECT_NE(error.find("named " + named), std::string::npos) << error;
    EXPECT_NE(error.find("Orelin sent nothing there"), std::string::npos) << error;
    EXPECT_NE(error.find("Nothing was changed on the server"), std::string::npos) << error;
  }
  EXPECT_EQ(listing.Reason(),
            "The calendar server 127.0.0.1 named http://localhost:" + std::to_string(otherPort) +
                "/principal/ in its answer, which is not on that server; Orelin "
                "sent nothing there.");
  EXPECT_FALSE(removed.ok);
  EXPECT_EQ(removed.removed, 0);
  EXPECT_FALSE(exported.ok);
  EXPECT_FALSE(listing);
  EXPECT_EQ(removing.RequestsSent() + exporting.RequestsSent() + lister.RequestsSent(), 3);
  EXPECT_EQ(RequestsTo(otherPort), std::vector<std::string>{});

  Behave("honest");
  EXPECT_EQ(StoredItems(), first.written);
}

// What the server answered it did is counted only where its listing shows it; where it does
// not, running the export again does not help, and the message says what the server did.
TEST_F(HostileServerTest, WritesAndRemovalsCountOnlyWhatTheListingShows) {
  Behave("forgetful");  // keeps every other item it answers 201 for
  CalDavCalendarStore store(Account());
  const StoreOutcome written = Export(store);
  const int stored = StoredItems();
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.written, stored);
  const std::vector<std::string> requests = RequestsTo(port);
  const int sent = static_cast<int>(std::count_if(requests.begin(), requests.end(), [](auto& line) {
    return line.find(" PUT ") != std::string::npos;
  }));
  EXPECT_EQ(stored, (sent + 1) / 2);
  EXPECT_NE(written.error.find("answered that it took " + std::to_string(sent) +
                               " items and removed 0, but its listing then lacked " +
                               std::to_string(sent - stored)),
            std::string::npos)
      << written.error;
  EXPECT_NE(written.error.find("On the server: " + std::to_string(stored) + " written"),
            std::string::npos)
      << written.error;
  EXPECT_EQ(written.error.find("Run the same export again"), std::string::npos) << written.error;

  // Every other removal is answered 404 and the item kept: not gone, though "already gone".
  CalDavCalendarStore removing(Account());
  const StoreOutcome removed = removing.RemoveAll(true);
  const int left = StoredItems();
  EXPECT_FALSE(removed.ok);
  EXPECT_EQ(left, stored / 2);
  EXPECT_EQ(removed.removed, stored - left);
  EXPECT_NE(removed.error.find("still had " + std::to_string(left)), std::string::npos)
      << removed.error;

  // A server that keeps what it takes gives a run that counts as it did.
  Behave("honest");
  CalDavCalendarStore again(Account());
  const StoreOutcome finished = Export(again);
  ASSERT_TRUE(finished.ok) << finished.error;
  EXPECT_EQ(finished.written + finished.unchanged, StoredItems());
}

// A server that drips its answer, or sends one that never ends, is given up at the limit it met,
// which the message names.
TEST_F(HostileServerTest, ASlowOrEndlessAnswerEndsAtTheLimitItMeets) {
  const struct {
    std::string_view mode;
    std::chrono::seconds request;
    std::string message;
  } cases[] = {
      {"drip", 60s, "sent its answer slower than 100 bytes a second for 2 seconds"},
      {"endless", 3s, "did not finish its answer within 3 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Behave(c.mode);
    DavLimits limits;
    limits.lowSpeedWindow = 2s;
    limits.request = c.request;
    DavClient client(Account(), Language::english, limits);
    const DavItemsRead read = ReadCalendarItems(client);
    EXPECT_FALSE(read.items);
    EXPECT_NE(read.error.find("The calendar server 127.0.0.1 " + c.message), std::string::npos)
        << read.error;
    EXPECT_EQ(client.RequestsSent(), 1);
  }
}

}  // namespace
}  // namespace orelin
