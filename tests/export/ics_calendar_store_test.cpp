#include "export/ics_calendar_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "export/export_run.h"
#include "support/child_processes.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/day_navigation.h"
#include "views/export_dialog.h"

namespace orelin {
namespace {

using namespace std::chrono_literals;

// A calendar as a calendar program leaves it: its own time zone, events with folded lines, an
// event the user tagged "Orelin" by hand, a to-do and blank lines between components.
constexpr std::string_view kForeignCalendar =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Example Corp.//Calendar 9.1//EN\r\n"
    "BEGIN:VTIMEZONE\r\n"
    "TZID:America/New_York\r\n"
    "BEGIN:STANDARD\r\n"
    "DTSTART:19701101T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "TZOFFSETFROM:-0400\r\n"
    "TZOFFSETTO:-0500\r\n"
    "END:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\n"
    "DTSTART:19700308T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
    "TZOFFSETFROM:-0500\r\n"
    "TZOFFSETTO:-0400\r\n"
    "END:DAYLIGHT\r\n"
    "END:VTIMEZONE\r\n"
    "BEGIN:VEVENT\r\n"
    "DTSTAMP:20240101T120000Z\r\n"
    "UID:dentist-1@example.com\r\n"
    "SUMMARY:Dentist\\, with a description long enough to be folded over more than o\r\n"
    " ne line of the file\r\n"
    "DTSTART;TZID=America/New_York:20241108T090000\r\n"
    "DURATION:PT1H\r\n"
    "END:VEVENT\r\n"
    "\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:hand-tagged@example.com\r\n"
    "DTSTAMP:20240101T120000Z\r\n"
    "SUMMARY:Study group\r\n"
    "CATEGORIES:Orelin\r\n"
    "DTSTART;VALUE=DATE:20241109\r\n"
    "END:VEVENT\r\n"
    "BEGIN:VTODO\r\n"
    "UID:todo-7@example.com\r\n"
    "DTSTAMP:20240101T120000Z\r\n"
    "SUMMARY:Buy candles\r\n"
    "END:VTODO\r\n"
    "END:VCALENDAR\r\n";

// Dropping each CR turns CR LF into LF and leaves the rest alone, including the leading space that
// marks a folded line, so the result is the same calendar with the other kind of line end.
std::string WithLineFeeds(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (c != '\r') converted += c;
  }
  return converted;
}

// The search resumes one character after each hit, so overlapping hits would be counted too. The
// markers counted here, such as BEGIN:VEVENT, cannot overlap themselves, so each one counts once.
int Count(const std::string& text, std::string_view what) {
  int count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

// Output of a command, with its exit status.
std::pair<int, std::string> Capture(const std::string& command) {
  // Only standard output is collected; what the command writes to standard error goes wherever the
  // test's own does.
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {-1, output};
  char buffer[4096];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, count);
  // pclose gives the wait status, not the bare exit code: an exit code of 1 comes back as 256 on
  // Linux. Zero still means a normal exit with code 0, which is the one value the caller compares
  // with.
  return {::pclose(pipe), output};
}

// Members are initialised in the order they are declared, and the order matters: dates needs the
// documents folder, file needs folder, and store needs file. Personal dates live in a second
// folder so that tests can compare the full contents of the first one.
class IcsStoreTest : public ::testing::Test {
 protected:
  // Without a zone the request carries nullopt, which makes the store write floating times. The
  // ends of the range are passed on as given, even when from is later than to; one test relies on
  // that.
  ExportSummary Export(CivilDateTime from, CivilDateTime to, ExportOptions options = {},
                       std::optional<std::string> zone = std::nullopt) {
    ExportRequest request{from, to, options, Jerusalem().times, std::move(zone)};
    return RunExport(request, dates, store);
  }
  std::string File() const { return FileBytes(file); }

  static ExportSource Jerusalem() {
    return ExportSourceOfCity(
        CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"}, ZoneRules::database,
        MinhagSettings{});
  }
  TempFolder folder;
  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
  std::filesystem::path file = folder / "Orelin.ics";
  // A fixed moment, 10:00 UTC, keeps DTSTAMP predictable: after a test adds an hour, rewritten
  // items must carry 20261215T110000Z.
  std::chrono::system_clock::time_point stamp =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + 10h;
  // The clock captures the fixture and not a copy of the moment, so a change to stamp is seen the
  // next time the store asks for the time.
  IcsCalendarStore store{file, Language::english, [this] { return stamp; }};
};

// Undo has to restore the user's bytes exactly, so the final comparison is of whole files. The
// cases vary the two things that change what is inserted: the line end in use and whether a zone
// definition has to be added.
TEST_F(IcsStoreTest, ExportThenUndoGivesBackTheUsersFileByteForByte) {
  struct Case {
    const char* name;
    std::string calendar;
    std::optional<std::string> zone;
  };
  const Case cases[] = {
      {"line ends CR LF, floating times", std::string(kForeignCalendar), std::nullopt},
      {"line ends CR LF, the city's zone", std::string(kForeignCalendar), "Asia/Jerusalem"},
      {"line feeds alone, the city's zone", WithLineFeeds(kForeignCalendar), "Asia/Jerusalem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file, c.calendar);
    const ExportSummary summary = Export(Day(2024, 11, 1), Day(2024, 11, 30), {}, c.zone);
    ASSERT_TRUE(summary.store.ok) << summary.store.error;
    EXPECT_GT(summary.store.written, 8);
    const std::string exported = File();
    // The foreign calendar brings two events of its own, the dentist and the hand-tagged study
    // group, so anything above two must be what this export reports as written.
    EXPECT_EQ(Count(exported, "BEGIN:VEVENT"), 2 + summary.store.written);
    // The file already defines New York. A zoned export adds a definition for Jerusalem and makes
    // two; a floating export needs none and leaves one.
    EXPECT_EQ(Count(exported, "BEGIN:VTIMEZONE"), c.zone ? 2 : 1);
    // Our lines follow the file's own line ends.
    EXPECT_EQ(Count(exported, "\r\n") > 0, c.calendar.find('\r') != std::string::npos);

    // With false, items the user has edited would be kept. None was edited here, so the number
    // removed must equal the number written.
    const StoreOutcome undone = store.RemoveAll(false);
    ASSERT_TRUE(undone.ok) << undone.error;
    EXPECT_EQ(undone.removed, summary.store.written);
    // This also shows that the hand-tagged study group survives: its category alone does not make
    // it one of the store's own items.
    EXPECT_EQ(File(), c.calendar);
  }
}

TEST_F(IcsStoreTest, ExportingTheSameRangeTwiceGivesTheSameFile) {
  WriteBytes(file, kForeignCalendar);
  const ExportSummary first = Export(Day(2024, 9, 1), Day(2024, 10, 31), {}, "Asia/Jerusalem");
  ASSERT_TRUE(first.store.ok);
  const std::string once = File();
  stamp += 24h;  // a day later: the unchanged items keep their DTSTAMP
  // The ends are swapped on purpose: a range given backwards must cover the same days, or the
  // counts below would differ from the first export.
  const ExportSummary second = Export(Day(2024, 10, 31), Day(2024, 9, 1), {}, "Asia/Jerusalem");
  ASSERT_TRUE(second.store.ok);
  EXPECT_EQ(second.store.written, 0);
  EXPECT_EQ(second.store.removed, 0);
  // An item that comes out the same counts as unchanged and not as written. That is what lets the
  // file stay identical although the clock has moved on a day.
  EXPECT_EQ(second.store.unchanged, first.store.written);
  EXPECT_EQ(File(), once);
}

TEST_F(IcsStoreTest, ExportingAgainReplacesChangedItemsOfItsDaysOnly) {
  ASSERT_TRUE(Export(Day(2024, 11, 1), Day(2024, 11, 30)).store.ok);
  const std::string before = File();
  const int events = Count(before, "BEGIN:VEVENT");
  stamp += 1h;

  // Reminders change the Fridays of the middle of the month and nothing else.
  ExportOptions reminders;
  reminders.setReminder = true;
  const StoreOutcome again = Export(Day(2024, 11, 10), Day(2024, 11, 20), reminders).store;
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.written, 1);  // Friday 15 November
  EXPECT_EQ(again.removed, 0);
  const std::string after = File();
  EXPECT_EQ(Count(after, "BEGIN:VEVENT"), events);
  EXPECT_EQ(Count(after, "BEGIN:VALARM"), 1);
  EXPECT_EQ(Count(after, "DTSTAMP:20261215T110000Z"), 1);

  // Turning Shabbat off takes the Shabbat items of those days out.
  ExportOptions noShabbat;
  noShabbat.exportShabbats = false;
  const StoreOutcome without = Export(Day(2024, 11, 10), Day(2024, 11, 20), noShabbat).store;
  // Candle lighting on Friday 15, Shabbat 16 and its end.
  EXPECT_EQ(without.removed, 3);
  EXPECT_EQ(Count(File(), "BEGIN:VEVENT"), events - without.removed);
}

TEST_F(IcsStoreTest, UndoRemovesOnlyWhatOrelinWroteInAndOutOfTheRange) {
  // An event with a UID that looks like ours but no category of ours is the user's.
  const std::string lookalike =
      "BEGIN:VEVENT\r\nUID:20241108-shabbat-eve-0@orelin.quenvale.com\r\n"
      "DTSTAMP:20240101T120000Z\r\nSUMMARY:Copied\r\nDTSTART;VALUE=DATE:20241108\r\n"
      "END:VEVENT\r\n";
  std::string calendar(kForeignCalendar);
  // Inserting before END:VCALENDAR keeps the calendar well formed, so the lookalike is judged as
  // an event and the file is not refused as unreadable.
  calendar.insert(calendar.find("END:VCALENDAR"), lookalike);
  WriteBytes(file, calendar);
  // Two exports with a gap of months between them leave items in separate ranges. RemoveAll takes
  // no range, so a single call has to find both groups.
  ASSERT_TRUE(Export(Day(2024, 1, 1), Day(2024, 3, 31)).store.ok);
  ASSERT_TRUE(Export(Day(2024, 11, 1), Day(2024, 11, 30)).store.ok);
  const StoreOutcome undone = store.RemoveAll(false);
  ASSERT_TRUE(undone.ok);
  EXPECT_GT(undone.removed, 30);
  // The comparison is with the calendar that includes the lookalike: its UID has the store's form,
  // yet without the category it must survive the undo.
  EXPECT_EQ(File(), calendar);
  // Nothing of ours is left to remove, and nothing is written.
  EXPECT_EQ(store.RemoveAll(false).removed, 0);
}

TEST_F(IcsStoreTest, AFileThatIsNoCalendarIsLeftAsItWas) {
  const std::string foreign(kForeignCalendar);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case fails differently: the first has no calendar at all, the second ends with the to-do
  // and the calendar still open, and the third closes an event with the end line of a to-do.
  const Case cases[] = {
      {"plain text", "Shopping list\nmilk\n"},
      {"cut off", foreign.substr(0, foreign.find("END:VTODO"))},
      {"components crossed", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file, c.bytes);
    const StoreOutcome exported = Export(Day(2024, 11, 1), Day(2024, 11, 30)).store;
    EXPECT_FALSE(exported.ok);
    EXPECT_EQ(exported.error, "The calendar file " + file.string() +
                                  " cannot be read as a calendar, so Orelin left it as it is.");
    EXPECT_FALSE(store.RemoveAll(false).ok);
    EXPECT_EQ(File(), c.bytes);
    // The lock file stays behind after a refusal, but no temporary file may. The exact set of
    // names would reveal one.
    EXPECT_EQ(FolderContents(folder.Path()),
              (std::set<std::string>{"Orelin.ics", "Orelin.ics.lock"}));
  }
}

TEST_F(IcsStoreTest, FailuresToReadOrWriteAreReported) {
  IcsCalendarStore missingFolder(folder / "no such folder" / "Orelin.ics");
  ExportRequest request{Day(2024, 11, 8), Day(2024, 11, 9), {}, Jerusalem().times, std::nullopt};
  const StoreOutcome written = RunExport(request, dates, missingFolder).store;
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.error, "Could not write the calendar file " +
                               (folder / "no such folder" / "Orelin.ics").string() +
                               ": no such file or directory");

  // A folder now stands where the calendar should be. The store has to recognise it from its type
  // and report that, and the folder must still be there afterwards.
  std::filesystem::create_directory(file);
  const StoreOutcome read = Export(Day(2024, 11, 8), Day(2024, 11, 9)).store;
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.error, "The calendar file " + file.string() +
                            " is not a regular file, so Orelin left it as it is.");
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

// The home folder is pointed at the temporary one for the length of one call, so that the path of
// the failing file lies under it and the message can shorten it to a tilde.
TEST_F(IcsStoreTest, MessagesNameAFileUnderTheHomeFolderFromTilde) {
  const char* home = std::getenv("HOME");
  // The value is copied because a later setenv may invalidate the pointer getenv returned. If HOME
  // was not set at all, the pointer is null and the restoring line unsets it again.
  const std::string saved = home ? home : "";
  ::setenv("HOME", folder.Path().c_str(), 1);
  // The Documents folder is never created, so the write must fail and produce the message under
  // test.
  IcsCalendarStore missingFolder(folder / "Documents" / "Orelin.ics");
  const StoreOutcome written =
      missingFolder.ReplaceDays(Day(2024, 11, 8), Day(2024, 11, 8), {}, std::nullopt);
  // HOME is put back before the check, so the rest of the process sees its own value again
  // whatever the check finds.
  home ? ::setenv("HOME", saved.c_str(), 1) : ::unsetenv("HOME");
  EXPECT_EQ(written.error,
            "Could not write the calendar file ~/Documents/Orelin.ics: no such file or directory");
}

TEST_F(IcsStoreTest, AnAbsentFileIsCreatedByExportAndNotByUndo) {
  // With no file there is nothing to undo. That counts as success, and the undo must not create an
  // empty calendar on the way.
  const StoreOutcome undone = store.RemoveAll(false);
  EXPECT_TRUE(undone.ok);
  EXPECT_FALSE(std::filesystem::exists(file));
  ASSERT_TRUE(Export(Day(2024, 11, 8), Day(2024, 11, 9)).store.ok);
  EXPECT_TRUE(File().starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
  EXPECT_EQ(FolderContents(folder.Path()),
            (std::set<std::string>{"Orelin.ics", "Orelin.ics.lock"}));
}

TEST_F(IcsStoreTest, ItemsCarryTheirZoneOrFloat) {
  ASSERT_TRUE(Export(Day(2024, 11, 8), Day(2024, 11, 8), {}, "Asia/Jerusalem").store.ok);
  // Only the hour is matched, so the test pins the zone and the form of the time without depending
  // on the exact minute.
  EXPECT_NE(File().find("DTSTART;TZID=Asia/Jerusalem:20241108T16"), std::string::npos);
  EXPECT_NE(File().find("BEGIN:VTIMEZONE\r\nTZID:Asia/Jerusalem\r\n"), std::string::npos);

  // The same day in floating time replaces the item and takes the zone out with it.
  const StoreOutcome floating = Export(Day(2024, 11, 8), Day(2024, 11, 8)).store;
  // The floating form takes the place of the zoned one as a single replacement. A store that did
  // not match the two would leave both, or would count a removal.
  EXPECT_EQ(floating.written, 1);
  EXPECT_EQ(floating.removed, 0);
  EXPECT_NE(File().find("DTSTART:20241108T16"), std::string::npos);
  // The file was created by this store and holds no foreign zone, so once the last item that used
  // Asia/Jerusalem is gone, no zone definition may remain.
  EXPECT_EQ(File().find("VTIMEZONE"), std::string::npos);
}

TEST_F(IcsStoreTest, ABlockOverAChangeOfTheClocksLastsItsRealTime) {
  // Israel moved its clocks forward at 02:00 on 29 March 2024.
  const Appointment block{Day(2024, 3, 29),
                          AppointmentKind::yomTov,
                          "Test",
                          Day(2024, 3, 29),
                          Day(2024, 3, 29, 20),
                          false,
                          false,
                          {},
                          {},
                          {},
                          {},
                          {}};
  ASSERT_TRUE(store.ReplaceDays(Day(2024, 3, 29), Day(2024, 3, 29), {block}, "Asia/Jerusalem").ok);
  EXPECT_NE(File().find("DURATION:PT19H\r\n"), std::string::npos);
  ASSERT_TRUE(store.ReplaceDays(Day(2024, 3, 29), Day(2024, 3, 29), {block}, std::nullopt).ok);
  EXPECT_NE(File().find("DURATION:PT20H\r\n"), std::string::npos);
}

TEST_F(IcsStoreTest, AnAllDayReminderComesAtItsHourNotBeforeMidnight) {
  struct Case {
    const char* name;
    std::optional<CivilDateTime> alarm;
    const char* trigger;
  };
  // The trigger counts from the midnight that begins the item's day. Eight in the morning is 8
  // hours after it, giving PT8H; 16:40 the day before is 7 hours 20 minutes before it, giving
  // -PT7H20M.
  const Case cases[] = {
      {"at the item's own time of day", std::nullopt, "TRIGGER:PT8H\r\n"},
      {"at the time it asks for, the evening before", Day(2024, 11, 10, 16, 40),
       "TRIGGER:-PT7H20M\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Appointment item;
    item.day = Day(2024, 11, 11);
    item.kind = AppointmentKind::personal;
    item.subject = "Avi";
    item.start = Day(2024, 11, 11, 8);
    item.reminder = true;
    item.alarm = c.alarm;
    ASSERT_TRUE(store.ReplaceDays(item.day, item.day, {item}, std::nullopt).ok);
    EXPECT_NE(File().find(c.trigger), std::string::npos) << File();
    // A quarter of an hour before the start suits a timed item, but for an all-day one it would
    // ring at 23:45 the night before.
    EXPECT_EQ(File().find("TRIGGER:-PT15M"), std::string::npos);
  }
}

TEST_F(IcsStoreTest, IndependentReadersAcceptTheFile) {
  // Texts that need escaping on the way in and folding on the way out.
  ASSERT_TRUE(dates.SaveDate(Day(2020, 11, 12), "Avi; Sarah, and Dana",
                             "first line\nsecond line, with a \\ backslash, that makes the "
                             "summary longer than one line of the file"));
  WriteBytes(file, kForeignCalendar);
  ExportOptions options;
  options.setReminder = true;
  options.exportAllDays = true;
  const ExportSummary summary =
      Export(Day(2024, 11, 1), Day(2024, 11, 30), options, "Asia/Jerusalem");
  ASSERT_TRUE(summary.store.ok);

  // libical: the whole file parses, keeps the rules of RFC 5545 and has no error marks.
  const std::string text = File();
  std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> calendar(
      icalparser_parse_string(text.c_str()), icalcomponent_free);
  ASSERT_TRUE(calendar);
  EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);

  // Python's icalendar package.
  const auto [status, output] =
      Capture(std::string(ORELIN_PYTHON) + " " + ORELIN_ICS_READER + " '" + file.string() + "'");
  ASSERT_EQ(status, 0) << output;
  std::vector<std::string> ours;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("@orelin.quenvale.com\t") != std::string::npos) ours.push_back(line);
  }
  EXPECT_EQ(static_cast<int>(ours.size()), summary.store.written);
  const auto line = [&](std::string_view part) {
    for (const std::string& l : ours) {
      if (l.find(part) != std::string::npos) return l;
    }
    return std::string();
  };
  const std::string friday = line("\tCandle lighting\t2024-11-08T16:");
  EXPECT_NE(friday.find("+02:00\tAsia/Jerusalem\t"), std::string::npos) << friday;
  EXPECT_NE(friday.find("\tOrelin,candles\t-900\t"), std::string::npos) << friday;
  // The notes are the description; the reminder comes at 18:00 of the evening before, not a
  // quarter of an hour before midnight.
  const std::string personal = line("\tAvi; Sarah, and Dana (4 years ago, in 5781)\t2024-11-26\t");
  ASSERT_NE(personal, "");
  EXPECT_NE(personal.find("\tfirst line\\nsecond line, with a \\\\ backslash,"), std::string::npos)
      << personal;
  const std::size_t trigger = personal.find("\tOrelin,personal\t-") + 17;
  ASSERT_NE(trigger, std::string::npos + 17) << personal;
  const int seconds = std::stoi(personal.substr(trigger));
  EXPECT_EQ(seconds, -6 * 3600) << personal;
}

// The text of the first event of ours whose SUMMARY begins so.
std::string OurEvent(const std::string& text, std::string_view summary) {
  const std::size_t at = text.find("SUMMARY:" + std::string(summary));
  if (at == std::string::npos) return "";
  // The title lies inside the event, so the start is searched backwards from it and the end
  // forwards. The 12 is the length of END:VEVENT with its CR LF, which puts the whole last line
  // into the result.
  const std::size_t begin = text.rfind("BEGIN:VEVENT", at);
  const std::size_t end = text.find("END:VEVENT\r\n", at) + 12;
  return text.substr(begin, end - begin);
}

TEST_F(IcsStoreTest, ItemsTheUserChangedAreKeptUntilUndoAll) {
  ASSERT_TRUE(Export(Day(2024, 11, 1), Day(2024, 11, 30)).store.ok);
  const std::string exported = File();
  // The user retitles one Shabbat and a calendar program writes every category in upper case.
  const std::string friday = OurEvent(exported, "Shabbat");
  ASSERT_FALSE(friday.empty());
  std::string edited = friday;
  // Replacing the eight characters of the property name with the name plus a prefix changes the
  // title and leaves the rest of the event, including its UID, as exported.
  edited.replace(edited.find("SUMMARY:"), 8, "SUMMARY:at grandma's - ");
  std::string text = exported;
  text.replace(text.find(friday), friday.size(), edited);
  // The search is case-sensitive, so a replaced line no longer matches and the loop comes to an
  // end. The 17 is the length of CATEGORIES:Orelin, and the new text is just as long.
  for (std::size_t at = text.find("CATEGORIES:Orelin"); at != std::string::npos;
       at = text.find("CATEGORIES:Orelin", at))
    text.replace(at, 17, "CATEGORIES:ORELIN");
  WriteBytes(file, text);

  stamp += 1h;
  const StoreOutcome again = Export(Day(2024, 11, 1), Day(2024, 11, 30)).store;
  ASSERT_TRUE(again.ok) << again.error;
  // Just the retitled event counts as changed. The upper-case categories touch every event and
  // must neither mark an item as edited nor stop the store from recognising it.
  EXPECT_EQ(again.keptChanged, 1);
  EXPECT_EQ(again.written, 0);
  EXPECT_EQ(again.removed, 0);
  // The edited item is neither overwritten nor duplicated by a fresh copy, and the upper-case
  // categories are not turned back.
  EXPECT_EQ(File(), text);

  const StoreOutcome undone = store.RemoveAll(false);
  EXPECT_EQ(undone.keptChanged, 1);
  EXPECT_EQ(Count(File(), "BEGIN:VEVENT"), 1);
  EXPECT_NE(File().find("SUMMARY:at grandma's - Shabbat"), std::string::npos);
  // Passing true extends the removal to items the user has edited, which takes out the one event
  // the first undo spared.
  const StoreOutcome all = store.RemoveAll(true);
  EXPECT_EQ(all.removed, 1);
  EXPECT_EQ(all.keptChanged, 0);
  EXPECT_EQ(Count(File(), "BEGIN:VEVENT"), 0);
}

TEST_F(IcsStoreTest, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
  const std::filesystem::path fifo = folder / "pipe.ics";
  // Opening a pipe for reading blocks until a writer appears, so a store that opened it in the
  // ordinary way would hang here and not merely fail.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "folder.ics");
  std::filesystem::create_symlink("/dev/null", folder / "null.ics");
  // The links check that the type is taken from what a link leads to, a device and a pipe here,
  // and not from the link itself.
  std::filesystem::create_symlink(fifo, folder / "link-to-pipe.ics");
  for (const char* name : {"pipe.ics", "folder.ics", "null.ics", "link-to-pipe.ics"}) {
    SCOPED_TRACE(name);
    IcsCalendarStore odd(folder / name);
    const StoreOutcome exported =
        odd.ReplaceDays(Day(2024, 11, 8), Day(2024, 11, 8), {}, std::nullopt);
    EXPECT_FALSE(exported.ok);
    EXPECT_EQ(exported.error, "The calendar file " + (folder / name).string() +
                                  " is not a regular file, so Orelin left it as it is.");
    EXPECT_FALSE(odd.RemoveAll(true).ok);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  EXPECT_FALSE(std::filesystem::exists("/dev/null.lock"));
  // No lock file and no temporary file may appear: the refusal has to come before the store
  // creates anything beside the odd path.
  EXPECT_EQ(FolderContents(folder.Path()),
            (std::set<std::string>{"pipe.ics", "folder.ics", "null.ics", "link-to-pipe.ics"}));
}

TEST_F(IcsStoreTest, AFileTooLargeForACalendarIsRefusedBeforeItIsRead) {
  // Sparse: as large as that on paper, and nothing on the disk.
  WriteBytes(file, kForeignCalendar);
  // One byte over the limit is the smallest size that must be refused.
  std::filesystem::resize_file(file, kMaxCalendarFileBytes + 1);
  const StoreOutcome exported = Export(Day(2024, 11, 1), Day(2024, 11, 2)).store;
  EXPECT_FALSE(exported.ok);
  EXPECT_EQ(exported.error, "The calendar file " + file.string() +
                                " is larger than 40 MB, too large to be a calendar of yours, so "
                                "Orelin left it as it is.");
  EXPECT_FALSE(store.RemoveAll(true).ok);
  EXPECT_EQ(std::filesystem::file_size(file), kMaxCalendarFileBytes + 1);
}

TEST_F(IcsStoreTest, AByteOrderMarkIsReadPastAndKept) {
  const std::string marked = "\xEF\xBB\xBF" + std::string(kForeignCalendar);
  WriteBytes(file, marked);
  const StoreOutcome exported = Export(Day(2024, 11, 1), Day(2024, 11, 30)).store;
  ASSERT_TRUE(exported.ok) << exported.error;
  // The three bytes of the mark and the calendar's own header must still open the file after an
  // export; new lines may only come after them.
  EXPECT_TRUE(File().starts_with(marked.substr(0, marked.find("BEGIN:VTIMEZONE"))));
  ASSERT_TRUE(store.RemoveAll(false).ok);
  EXPECT_EQ(File(), marked);
}

TEST_F(IcsStoreTest, ControlCharactersNeverReachTheFile) {
  static constexpr char kHostile[] = "Mom\x1b[31m\x07 and\0 Dad\r\nnotes\x7f";
  const std::string hostile(kHostile, sizeof kHostile - 1);
  const Appointment item{.day = Day(2024, 11, 8),
                         .kind = AppointmentKind::personal,
                         .subject = hostile,
                         .start = Day(2024, 11, 8),
                         .end = Day(2024, 11, 8),
                         .allDay = true,
                         .reminder = true,
                         .description = hostile,
                         .location = {},
                         .alarm = std::nullopt,
                         .englishSubject = {},
                         .category = std::nullopt};
  ASSERT_TRUE(store.ReplaceDays(Day(2024, 11, 8), Day(2024, 11, 8), {item}, std::nullopt).ok);
  const std::string text = File();
  EXPECT_NE(text.find("SUMMARY:Mom[31m and Dad\\nnotes\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("DESCRIPTION:Mom[31m and Dad\\nnotes\r\n"), std::string::npos);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || c == '\r' || c == '\n') << int{byte};
  }
}

TEST_F(IcsStoreTest, StaleTemporaryFilesOfAKilledWriteGo) {
  const auto write = [&](const std::string& name, std::chrono::minutes age) {
    WriteBytes(folder / name, kForeignCalendar);
    std::filesystem::last_write_time(folder / name,
                                     std::filesystem::file_time_type::clock::now() - age);
  };
  // This is the one file that must go: it is named after this calendar, has a six-character suffix
  // and is an hour old. Each of the next three differs in one respect: it is recent, its suffix
  // has seven characters, or it belongs to another calendar.
  write(".Orelin.ics.Old123", std::chrono::minutes(60));
  write(".Orelin.ics.New123", std::chrono::minutes(0));  // a write that may still be running
  write(".Orelin.ics.notours", std::chrono::minutes(60));
  write(".Other.ics.Old123", std::chrono::minutes(60));
  ASSERT_TRUE(Export(Day(2024, 11, 8), Day(2024, 11, 8)).store.ok);
  EXPECT_EQ(FolderContents(folder.Path()),
            (std::set<std::string>{".Orelin.ics.New123", ".Orelin.ics.notours", ".Other.ics.Old123",
                                   "Orelin.ics", "Orelin.ics.lock"}));
}

TEST_F(IcsStoreTest, AWriterWaitsForTheLockABoundedTime) {
  WriteBytes(file, kForeignCalendar);
  // A flock belongs to the open file description, not to the process, so a lock taken through this
  // descriptor blocks the store although both are in the same process.
  const int held = ::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The last argument limits the wait to 200 ms, so the busy answer comes quickly.
  IcsCalendarStore waiting(file, Language::english, {}, std::chrono::milliseconds(200));
  const StoreOutcome busy =
      waiting.ReplaceDays(Day(2024, 11, 8), Day(2024, 11, 8), {}, std::nullopt);
  EXPECT_FALSE(busy.ok);
  EXPECT_EQ(busy.error, "The calendar file " + file.string() +
                            " is busy: another export or undo of Orelin is writing it. Nothing "
                            "was written; try again when it has finished.");
  EXPECT_EQ(File(), kForeignCalendar);
  ::close(held);
  // Closing the only descriptor released the lock, so the same store object must now succeed: a
  // timeout leaves nothing behind that blocks a later call.
  EXPECT_TRUE(waiting.RemoveAll(false).ok);
}

TEST_F(IcsStoreTest, WhatACalendarProgramWritesMeanwhileIsKept) {
  // A calendar program takes no lock of ours: it adds an event while the export composes.
  WriteBytes(file, kForeignCalendar);
  std::string added(kForeignCalendar);
  added.insert(added.find("END:VCALENDAR"),
               "BEGIN:VEVENT\r\nUID:added-meanwhile@example.com\r\nDTSTAMP:20240101T120000Z\r\n"
               "DTSTART;VALUE=DATE:20241110\r\nEND:VEVENT\r\n");
  int stamps = 0;
  // The clock doubles as a hook: its first call rewrites the file, at a moment when the store is
  // already composing from what it read before. Later calls only give the time.
  IcsCalendarStore racing(file, Language::english, [&] {
    if (stamps++ == 0) WriteBytes(file, added);
    return stamp;
  });
  ExportRequest request{Day(2024, 11, 1), Day(2024, 11, 30), {}, Jerusalem().times, std::nullopt};
  const StoreOutcome outcome = RunExport(request, dates, racing).store;
  ASSERT_TRUE(outcome.ok) << outcome.error;
  // One call per attempt: the store notices that the file changed beneath it, drops the first
  // result and composes again from the new contents.
  EXPECT_EQ(stamps, 2);
  EXPECT_NE(File().find("UID:added-meanwhile@example.com"), std::string::npos);
  // Two events of the foreign calendar and the one added meanwhile make three; the rest are the
  // export's.
  EXPECT_EQ(Count(File(), "BEGIN:VEVENT"), 3 + outcome.written);
}

TEST_F(IcsStoreTest, ExportsOfDifferentRangesAtOnceKeepBothSides) {
  WriteBytes(file, kForeignCalendar);
  constexpr int kRounds = 4;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(RunInChildProcesses(3, [&](int child) {
      IcsCalendarStore own(file);
      // Each child has three months to itself: child 0 takes 1 to 3, child 1 takes 4 to 6 and
      // child 2 takes 7 to 9. The fourth round repeats the months of the first, so exporting again
      // is mixed in as well.
      const int month = 1 + 3 * child + round % 3;
      ExportRequest request{
          Day(2024, month, 1), Day(2024, month, 28), {}, Jerusalem().times, "Asia/Jerusalem"};
      // The result goes back as a plain value, because a failed expectation inside a child process
      // would not be recorded in the parent.
      return RunExport(request, dates, own).store.ok;
    }));
  }
  // Every month any child exported is there: nothing one wrote was lost to another.
  const std::string text = File();
  for (int child = 0; child < 3; ++child) {
    for (int round = 0; round < 3; ++round) {
      const int month = 1 + 3 * child + round;
      char friday[32];
      // The store's UIDs begin with the day, so "UID:202404" finds any item of April.
      std::snprintf(friday, sizeof friday, "UID:2024%02d", month);
      EXPECT_NE(text.find(friday), std::string::npos) << month;
    }
  }
  EXPECT_NE(text.find("UID:dentist-1@example.com"), std::string::npos);
  // New York from the user's file and Jerusalem from the exports: the zone all children share must
  // be defined once, not once per child.
  EXPECT_EQ(Count(text, "BEGIN:VTIMEZONE"), 2);
}

// Runs `work` in a process of its own, so that its peak of memory is its own; answers whether
// it succeeded and that peak in kB.
std::pair<bool, long> InOwnProcess(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  // _exit skips destructors and exit handlers, so the child does not delete the temporary folders
  // the parent still uses or flush copies of its buffered output.
  if (child == 0) ::_exit(work() ? 0 : 1);
  int status = 0;
  struct rusage usage {};
  // A failed fork is caught before wait4, which would otherwise be asked to wait for any child.
  // wait4 reports the usage of this one child, with its peak in kB on Linux.
  if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return {false, 0};
  // A child ended by a signal, for example for lack of memory, has not exited normally and so
  // counts as a failure.
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

TEST_F(IcsStoreTest, ExportsOfAnyRangeStayUnderAHundredMegabytes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine inflate every peak";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  // The check is nested because a preprocessor that lacks __has_feature could not parse the call
  // if it stood in the same condition as the test for its name.
  GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine inflate every peak";
#endif
#endif
  ExportOptions everyDay;
  everyDay.exportAllDays = true;
  const auto [reExported, reExportPeak] = InOwnProcess([&] {
    const ExportRequest request{Day(2000, 1, 1), Day(2099, 12, 31), everyDay, Jerusalem().times,
                                "Asia/Jerusalem"};
    if (!RunExport(request, dates, store).store.ok) return false;
    // This moves the clock in the child's copy of the fixture only; the parent's stamp stays as it
    // was, while the exported file remains on disk.
    stamp += 1h;
    // The range has 36525 days, with an item wanted for every one, so more than 36000 unchanged
    // shows that practically the whole century was recognised and not written again.
    return RunExport(request, dates, store).store.unchanged > 36000;
  });
  EXPECT_TRUE(reExported);
  EXPECT_LT(reExportPeak, 100 * 1024) << "kB at the peak of a hundred years exported again";

  // A calendar program's file of a million tiny items, just under the limit; written in parts
  // and known by its digest, so that no copy of it in this process counts in the children.
  {
    // The inner block closes the stream before the size is measured, so no buffered tail is
    // missing. Truncating also clears away the century written by the first child.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n";
    // An event takes at most 38 bytes: 14 for its first line, up to 12 for the UID line and 12 for
    // its last. A million of them come to nearly 38 MB, just below the limit.
    for (int i = 0; i < 1'000'000; ++i)
      out << "BEGIN:VEVENT\r\nUID:" << i << "\r\nEND:VEVENT\r\n";
    out << "END:VCALENDAR\r\n";
  }
  ASSERT_LT(std::filesystem::file_size(file), kMaxCalendarFileBytes);
  const std::size_t tiny = std::hash<std::string>()(File());
  const auto [tinyDone, tinyPeak] = InOwnProcess([&] {
    const ExportRequest request{
        Day(2024, 11, 1), Day(2024, 11, 30), {}, Jerusalem().times, "Asia/Jerusalem"};
    return RunExport(request, dates, store).store.written > 0 && store.RemoveAll(false).ok;
  });
  EXPECT_TRUE(tinyDone);
  EXPECT_LT(tinyPeak, 100 * 1024) << "kB at the peak of a million items of the user's";
  // The digest matches only if the export and the undo in the child gave back the user's million
  // items byte for byte.
  EXPECT_EQ(std::hash<std::string>()(File()), tiny);

  // The whole calendar with every day's item would make a file past the limit: refused, early.
  const auto [refused, wholePeak] = InOwnProcess([&] {
    // The file of a million items is still in place, so this export starts close to the limit. The
    // store has to notice that the result would be too large while composing, before its memory
    // grows with the whole calendar.
    const ExportRequest request{FirstCoveredDay(), LastCoveredDay(), everyDay, Jerusalem().times,
                                "Asia/Jerusalem"};
    const StoreOutcome outcome = RunExport(request, dates, store).store;
    return !outcome.ok && outcome.error.find("would grow past 40 MB") != std::string::npos;
  });
  EXPECT_TRUE(refused);
  EXPECT_LT(wholePeak, 100 * 1024) << "kB at the peak of the whole calendar";
  EXPECT_EQ(std::hash<std::string>()(File()), tiny);
}

// A change of the kinds exported again takes out the items of the kinds left out and adds those
// of the kinds added; every other item stays as it was written.
TEST_F(IcsStoreTest, AChangeOfKindsRewritesOnlyTheirItems) {
  WriteBytes(file, kForeignCalendar);
  const CivilDateTime from = Day(2025, 4, 1);
  const CivilDateTime to = Day(2025, 6, 10);
  ExportOptions before;
  ExportOptions after;
  after.kinds = (before.kinds | KindBit(ItemKind::omer)) & ~KindBit(ItemKind::roshHodesh);
  ASSERT_TRUE(Export(from, to, before, "Asia/Jerusalem").store.ok);
  const std::string first = File();
  // The items as the planner gives them, named as their UIDs name them.
  const auto planned = [&](const ExportOptions& options) {
    ExportPlanner planner(Jerusalem().times, options, dates);
    std::set<std::string> names;
    for (int i = 0; i < WholeDays(from, to).Count(); ++i) {
      for (const Appointment& item : planner.PlanDay(from + TimeSpan(i))) {
        names.insert(item.day.ShortDateText() + std::string(KindName(item.kind)) +
                     (item.englishSubject.empty() ? item.subject : item.englishSubject));
      }
    }
    return names;
  };
  const std::set<std::string> old = planned(before);
  const std::set<std::string> now = planned(after);
  std::vector<std::string> kept;
  std::set_intersection(old.begin(), old.end(), now.begin(), now.end(), std::back_inserter(kept));
  ASSERT_FALSE(kept.empty());

  const ExportSummary again = Export(from, to, after, "Asia/Jerusalem");
  ASSERT_TRUE(again.store.ok) << again.store.error;
  EXPECT_EQ(again.store.unchanged, static_cast<int>(kept.size()));
  EXPECT_EQ(again.store.removed, static_cast<int>(old.size() - kept.size()));
  EXPECT_EQ(again.store.written, static_cast<int>(now.size() - kept.size()));
  const std::string text = File();
  EXPECT_EQ(text.find("CATEGORIES:Orelin,rosh-hodesh"), std::string::npos);
  EXPECT_NE(first.find("CATEGORIES:Orelin,rosh-hodesh\r\n"), std::string::npos);
  EXPECT_NE(text.find("SUMMARY:Omer 1\r\n"), std::string::npos);
  EXPECT_NE(text.find("CATEGORIES:Orelin,omer\r\n"), std::string::npos);
  // The user's own items are as they were; undo still finds every item by its mark.
  EXPECT_NE(text.find("UID:dentist-1@example.com"), std::string::npos);
  EXPECT_EQ(store.RemoveAll(true).removed, static_cast<int>(now.size()));
}

}  // namespace
}  // namespace orelin
