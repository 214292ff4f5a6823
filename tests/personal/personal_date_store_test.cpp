/*
 * Runs a store of dated files against real temporary folders and checks three things after saves,
 * deletes and loads: the bytes on disk, the list in memory and the values kept in a settings
 * database. Files go in either through the store or as hand-made bytes written past it, and then a
 * load or a lookup by Hebrew day reads them back. Tests that deal with kinds build their own store
 * over a registry, because the fixture's store has none. The table of Hebrew years is shared by
 * the whole process, so it is reset before each test. A list is in the order of the file names,
 * and many expectations rely on that.
 */
#include "personal/personal_date_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "calendar/holiday_table.h"
#include "personal/coming_anniversaries.h"
#include "personal/hdate_codec.h"
#include "personal/hdate_fixtures.h"
#include "platform/notifier.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

// Keeps the order of the list, so a comparison with the result checks the sorting and any
// duplicates as well as which dates were loaded.
std::vector<std::string> Names(const std::vector<PersonalDate>& dates) {
  std::vector<std::string> names;
  for (const PersonalDate& date : dates)
    names.push_back(date.name);
  return names;
}

// The order of the members matters: the scoped notifier refers to the recording one and the store
// works in the temporary folder, so each is built after what it uses and destroyed before it.
class PersonalDateStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }

  // Adds the ending without checking the name, so it also gives paths for folders and for files
  // that were never made.
  fs::path File(const std::string& name) const { return temp.Path() / (name + ".hdate"); }

  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
  TempFolder temp;
  // Has no registry, so its dates have the default kind and no sunset mark.
  PersonalDateStore store{temp.Path()};
};

// The lookup comes before any explicit load: it loads the store itself, which is why IsLoaded is
// true afterwards. With nothing to walk past, the position stays at 0.
TEST_F(PersonalDateStoreTest, EmptyOrMissingFolderGivesNoDates) {
  std::size_t position = 0;
  EXPECT_EQ(store.FindNextOnDay(HebrewDate::FromParts(5784, 2, 5), position), nullptr);
  EXPECT_EQ(position, 0u);
  EXPECT_TRUE(store.IsLoaded());
  EXPECT_TRUE(store.Dates().empty());

  // A missing folder counts as one without dates, and a save into it fails instead of creating it.
  PersonalDateStore missing(temp.Path() / "missing");
  missing.LoadAll();
  EXPECT_TRUE(missing.Dates().empty());
  EXPECT_FALSE(missing.SaveDate(Day(2023, 10, 20), "Mom", ""));
  EXPECT_FALSE(fs::exists(temp.Path() / "missing"));
  EXPECT_TRUE(notifier.messages.empty());
}

// Compares with bytes written by hand, since a round trip through the codec would not notice a
// mistake made alike in writing and reading. The file is 26 bytes: 12 for the date, 10 for the
// name and 4 for the empty notes.
TEST_F(PersonalDateStoreTest, SavedFileHasTheHdateByteForm) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", ""));
  EXPECT_EQ(FileBytes(File("Mom")), kShortFile);
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"Mom.hdate"});
  // In order: the civil date, Hebrew day, month and year, the name, the notes and the file name.
  // The kind and the sunset mark are left at their defaults.
  const std::vector<PersonalDate> expected = {
      {Day(2023, 10, 20), 5, 2, 5784, "Mom", "", "Mom.hdate"}};
  EXPECT_EQ(store.Dates(), expected);
}

TEST_F(PersonalDateStoreTest, HdateFilesLoadUnderTheNameTheyHold) {
  // File names need not match the names inside; the list shows the names inside.
  WriteBytes(File("a-short"), kShortFile);
  // 300 does not fit the one-byte length, so 0xFF announces a two-byte one, low byte first: 0x2C,
  // 0x01 is 0x012C, or 300.
  const std::string longName(300, 'L');
  std::string longFile = kValidOctober20 + kMark + Bytes({0xFF, 0x2C, 0x01});
  // Each ASCII letter becomes one UTF-16 unit, low byte first, so a zero follows it.
  for (const char c : longName)
    longFile += Bytes({c, 0x00});
  WriteBytes(File("b-long"),
             longFile + kMark + Bytes({0x05, 'n', 0, 'o', 0, 't', 0, 'e', 0, 's', 0}));
  // Without the UTF-16 mark the length counts single bytes: three for "Dad", then a zero length
  // for the notes.
  WriteBytes(File("c-eight-bit"), kValidOctober20 + Bytes({0x03, 'D', 'a', 'd', 0x00}));
  store.LoadAll();
  // The order follows the file names a-, b-, c-; sorted by the names inside, "Dad" would come
  // first.
  EXPECT_EQ(Names(store.Dates()), (std::vector<std::string>{"Mom", longName, "Dad"}));
  EXPECT_EQ(store.Dates()[1].notes, "notes");
  for (const PersonalDate& date : store.Dates()) {
    EXPECT_EQ(date.hebrewDay, 5);
    EXPECT_EQ(date.hebrewMonth, 2);
    EXPECT_EQ(date.hebrewYear, 5784);
  }

  // Reads a single file without a loaded list, and gives what the file itself holds, with no
  // Hebrew date worked out.
  const std::optional<HdateContent> content = PersonalDateStore::ReadDateFile(File("b-long"));
  ASSERT_TRUE(content);
  EXPECT_EQ(content->date, Day(2023, 10, 20));
  EXPECT_EQ(content->name, longName);
}

// Each date is found once in every year, on its anniversary by its kind: never lost in a year
// without its day or month.
TEST_F(PersonalDateStoreTest, DatesRecurOnTheirAnniversaryEveryYear) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  // The database lies in the same folder as the dates. Its name does not end in .hdate, so loading
  // passes it over.
  RegistryStore registry(temp / "registry.sqlite3");
  PersonalDateStore kept(temp.Path(), &registry);
  struct Case {
    std::string name;
    CivilDateTime date;
    int day, month, year;
  };
  // Days that some years lack, and Adar in both forms of the year, with one plain day to compare.
  // For example, 30 Heshvan exists in 5785 but not in 5784.
  const Case cases[] = {
      {"5 Heshvan", Day(2023, 10, 20), 5, 2, 5784},
      {"30 Heshvan", Day(2024, 12, 1), 30, 2, 5785},
      {"30 Kislev", Day(2024, 12, 31), 30, 3, 5785},
      {"30 Adar I", Day(2024, 3, 10), 30, 6, 5784},
      {"14 Adar of a common year", Day(2025, 3, 14), 14, 6, 5785},
      {"14 Adar II", Day(2024, 3, 24), 14, 7, 5784},
  };
  // The names are the same in each round, so the saves replace the six files and SetKind replaces
  // their kinds; the list never grows beyond six.
  for (const DateKind kind : {DateKind::other, DateKind::birthday, DateKind::yahrzeit}) {
    for (const Case& c : cases) {
      ASSERT_TRUE(kept.SaveDate(c.date, c.name, "notes of " + c.name)) << c.name;
      ASSERT_TRUE(kept.SetKind(c.name, kind)) << c.name;
    }
    for (const Case& c : cases) {
      // Looked up by name because the list is sorted by file name, not in the order of the cases.
      const auto found = std::find_if(kept.Dates().begin(), kept.Dates().end(),
                                      [&](const PersonalDate& d) { return d.name == c.name; });
      ASSERT_NE(found, kept.Dates().end()) << c.name;
      EXPECT_EQ(found->hebrewDay, c.day) << c.name;
      EXPECT_EQ(found->hebrewMonth, c.month) << c.name;
      EXPECT_EQ(found->hebrewYear, c.year) << c.name;
      EXPECT_EQ(found->kind, kind) << c.name;
    }

    // Every day of Hebrew years 5784-5795 (both lengths of Heshvan and Kislev, common and leap
    // years): which dates fall on it, and in which years.
    std::map<std::string, std::vector<int>> yearsFound;
    // The range is half open: the end is the first day of the year after the last one checked, so
    // exactly twelve whole Hebrew years are walked.
    const CivilDateTime first = Day(2023, 9, 16);  // 1 Tishri 5784
    const CivilDateTime end = Day(2035, 9, 4);     // 1 Tishri 5796
    for (CivilDateTime day = first; day < end; day += TimeSpan(1.0)) {
      const HebrewDate hebrew = calendar.CivilToHebrew(day).value();
      std::size_t position = 0;
      // Each hit leaves the position behind the date found, so the loop ends once the list is used
      // up. The position must start at 0 again for each day, or later days would search an
      // exhausted list.
      while (const PersonalDate* found = kept.FindNextOnDay(hebrew, position)) {
        // Works the anniversary out again from the date's own Hebrew day, so a date returned on a
        // wrong day fails here even if its yearly count comes out right.
        EXPECT_EQ(AnniversaryIn(kind, {found->hebrewMonth, found->hebrewDay}, found->hebrewYear,
                                hebrew.year),
                  (HebrewMonthDay{hebrew.month, hebrew.day}))
            << found->name;
        EXPECT_EQ(found->notes, "notes of " + found->name);
        // Years are added in rising order, so a year missed or found twice makes the vector differ
        // from the twelve expected. The event's own year is no lower bound: dates of 5785 are
        // expected in 5784 too.
        yearsFound[found->name].push_back(hebrew.year);
      }
    }
    std::vector<int> everyYear;
    for (int year = 5784; year <= 5795; ++year)
      everyYear.push_back(year);
    for (const Case& c : cases)
      EXPECT_EQ(yearsFound[c.name], everyYear) << c.name << ' ' << DateKindName(kind);
  }
}

// Dates spread over many years load with each Hebrew year worked out about once, not once per
// date whenever the years come in turn (70 of them, more than the table keeps), and each date
// gets the Hebrew date a conversion of its own gives.
TEST_F(PersonalDateStoreTest, ManyDatesOverManyYearsWorkEachYearOutOnce) {
  int builds = 0;
  // The hook takes the place of the usual placing of holidays, so it must still call PlaceHoliday
  // or the years would be built without them. Day index 0 comes once in each build, which makes it
  // a counter of years built.
  YearTable().SetPlaceHolidayHook([&](HebrewYearRecord& record, const DayBeingBuilt& day) {
    if (day.dayIndex == 0) ++builds;
    PlaceHoliday(record, day);
  });
  // The day of the month stays at 28 or below, so it exists in every month. Sorted as text the
  // files run 0, 1, 10, 100 and so on, which mixes the civil years 1950 to 2019 instead of
  // grouping them.
  for (int i = 0; i < 1000; ++i) {
    const CivilDateTime date = Day(1950 + i % 70, 1 + i % 12, 1 + i % 28);
    // Written past the store, so that the builds counted are those of the single LoadAll below.
    WriteBytes(File("date " + std::to_string(i)), EncodeHdate({date, "date", ""}));
  }
  store.LoadAll();
  // Put back before the first assertion that can leave the test: the hook holds a reference to a
  // local counter, and the table outlives it.
  YearTable().SetPlaceHolidayHook(PlaceHoliday);
  ASSERT_EQ(store.Dates().size(), 1000u);
  // January 1950 lies in 5710 and October 2019 in 5780, which makes 71 Hebrew years; the limit
  // allows one more.
  EXPECT_LE(builds, 72);  // each civil year reaches into two Hebrew years

  // Emptied again so that the comparison builds its years anew instead of reading those the load
  // left behind.
  YearTable().Reset();
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const PersonalDate& date : store.Dates()) {
    const HebrewDate hebrew = calendar.CivilToHebrew(date.date).value();
    ASSERT_EQ((std::array{date.hebrewDay, date.hebrewMonth}),
              (std::array{hebrew.day, hebrew.month}))
        << date.fileName;
    ASSERT_EQ(date.hebrewYear, hebrew.year) << date.fileName;
  }
}

// The list reads every kind of the folder at once; it must give what each file's own lookup
// gives, also for names in another case and values that are no kind's.
TEST_F(PersonalDateStoreTest, TheListHasTheKindEachFileLooksUp) {
  RegistryStore registry(temp / "registry.sqlite3");
  PersonalDateStore kept(temp.Path(), &registry);
  // The name of the stored value is kept apart from the date's name so that the two can differ in
  // case, and an empty one means that nothing is stored. The value is raw bytes so that it can
  // have a size no int has.
  struct Case {
    std::string name;        // of the date and its file
    std::string storedName;  // of the value in the settings
    std::vector<std::byte> value;
    DateKind kind;
  };
  // An empty pair of braces is a zero byte, so 2, 0, 0, 0 is the int 2 with its low byte first,
  // the stored number of a yahrzeit; 1 is a birthday.
  const Case cases[] = {
      {"Mother", "Mother.hdate", {std::byte{2}, {}, {}, {}}, DateKind::yahrzeit},
      {"Father", "Father.hdate", {std::byte{1}, {}, {}, {}}, DateKind::birthday},
      // Another file's name, which the folder tells apart by case.
      {"Brother", "BROTHER.HDATE", {std::byte{1}, {}, {}, {}}, DateKind::other},
      {"Short", "Short.hdate", {std::byte{2}}, DateKind::yahrzeit},             // over 0: still 2
      {"Long", "Long.hdate", {std::byte{1}, {}, {}, {}, {}}, DateKind::other},  // over an int
      {"Seven", "Seven.hdate", {std::byte{7}, {}, {}, {}}, DateKind::other},
      {"Plain", "", {}, DateKind::other},
  };
  const std::string key = SectionKeyPath(PersonalDateStore::kKindSection);
  // The values are set raw under this key, because SetKind takes a DateKind and could not store
  // the odd sizes and numbers of the cases.
  ASSERT_TRUE(registry.CreateKey(key, kSettingsKeyClass));
  for (const Case& c : cases) {
    WriteBytes(File(c.name), EncodeHdate({Day(2023, 10, 20), c.name, ""}));
    if (!c.storedName.empty()) {
      ASSERT_TRUE(registry.SetValue(key, c.storedName, c.value, NameMatch::exact));
    }
  }
  kept.LoadAll();
  ASSERT_EQ(kept.Dates().size(), std::size(cases));
  for (const Case& c : cases) {
    const auto date = std::find_if(kept.Dates().begin(), kept.Dates().end(),
                                   [&](const PersonalDate& d) { return d.name == c.name; });
    ASSERT_NE(date, kept.Dates().end()) << c.name;
    // Both checks are needed: the first fixes the right answer, the second ties the list to the
    // lookup by file. Alone, the second would pass if both went wrong in the same way.
    EXPECT_EQ(date->kind, c.kind) << c.name;
    EXPECT_EQ(date->kind, kept.KindOfFile(date->fileName)) << c.name;
  }
}

// The kind lives in the settings database under the file's name: the .hdate file keeps its byte
// form, a renamed date takes its kind along and a deleted one leaves none behind.
TEST_F(PersonalDateStoreTest, KindsAreKeptBesideTheFiles) {
  // Declared before the store, which keeps a pointer to it, so that it is destroyed after the
  // store.
  RegistryStore registry(temp / "registry.sqlite3");
  PersonalDateStore kept(temp.Path(), &registry);
  ASSERT_TRUE(kept.SaveDate(Day(2023, 10, 20), "Grandfather", "notes"));
  const std::string bytes = FileBytes(File("Grandfather"));
  EXPECT_EQ(kept.KindOf("Grandfather"), DateKind::other);

  ASSERT_TRUE(kept.SetKind("Grandfather", DateKind::yahrzeit));
  EXPECT_EQ(kept.KindOf("Grandfather"), DateKind::yahrzeit);
  // Read without another load: SetKind must bring the list in memory up to date as well as the
  // database.
  EXPECT_EQ(kept.Dates().at(0).kind, DateKind::yahrzeit);
  EXPECT_EQ(FileBytes(File("Grandfather")), bytes);
  // A new store that has loaded nothing finds the kind, so it comes from the database and not from
  // the first store's list.
  EXPECT_EQ(PersonalDateStore(temp.Path(), &registry).KindOf("Grandfather"), DateKind::yahrzeit);
  // Without the database every date is "other".
  PersonalDateStore plain(temp.Path());
  plain.LoadAll();
  EXPECT_EQ(plain.Dates().at(0).kind, DateKind::other);
  EXPECT_FALSE(plain.SetKind("Grandfather", DateKind::birthday));

  // A rename as the wizard makes it: save under the new name, move the kind, delete the old.
  ASSERT_TRUE(kept.SaveDate(Day(2023, 10, 20), "Grandpa", "notes"));
  // Must come before the delete, which drops the kind stored for the old name; the other way round
  // there would be nothing left to move.
  ASSERT_TRUE(kept.RenameKind("Grandfather", "Grandpa"));
  ASSERT_TRUE(kept.DeleteDateFile(File("Grandfather")));
  ASSERT_EQ(Names(kept.Dates()), std::vector<std::string>{"Grandpa"});
  EXPECT_EQ(kept.Dates().at(0).kind, DateKind::yahrzeit);
  EXPECT_EQ(kept.KindOf("Grandfather"), DateKind::other);

  ASSERT_TRUE(kept.DeleteDateFile(File("Grandpa")));
  EXPECT_EQ(kept.KindOf("Grandpa"), DateKind::other);
  // The database is asked directly because KindOf answers "other" both for a missing value and for
  // one it does not know, and so could not show a value left behind.
  const std::string key = SectionKeyPath(PersonalDateStore::kKindSection);
  EXPECT_FALSE(registry.QueryValue(key, "Grandpa.hdate").has_value());
  EXPECT_FALSE(registry.QueryValue(key, "Grandfather.hdate").has_value());

  // Setting "other" stores nothing; a stored value that names no kind counts as "other".
  ASSERT_TRUE(kept.SetKind("Mom", DateKind::other));
  EXPECT_FALSE(registry.QueryValue(key, "Mom.hdate").has_value());
  ASSERT_TRUE(registry.WriteInt(PersonalDateStore::kKindSection, "Mom.hdate", 7));
  EXPECT_EQ(kept.KindOf("Mom"), DateKind::other);
  // A name that could not be a file of the folder is refused here too, so no value is stored for
  // it.
  EXPECT_FALSE(kept.SetKind("../Mom", DateKind::birthday));
}

// Two files whose names differ only in case are two dates, each with its own kind: setting or
// deleting one leaves the other's as it was.
TEST_F(PersonalDateStoreTest, NamesDifferingOnlyInCaseKeepTheirOwnKinds) {
  // Relies on a file system that tells names apart by case; elsewhere the second save would
  // replace the first file.
  RegistryStore registry(temp / "registry.sqlite3");
  PersonalDateStore kept(temp.Path(), &registry);
  ASSERT_TRUE(kept.SaveDate(Day(1990, 3, 1), "Mom", "her yahrzeit"));
  ASSERT_TRUE(kept.SetKind("Mom", DateKind::yahrzeit));
  ASSERT_TRUE(kept.SaveDate(Day(2020, 5, 5), "mom", "a birthday"));
  ASSERT_TRUE(kept.SetKind("mom", DateKind::birthday));

  const auto kinds = [](const PersonalDateStore& dates) {
    std::map<std::string, DateKind> byFile;
    for (const PersonalDate& date : dates.Dates())
      byFile[date.fileName] = date.kind;
    return byFile;
  };
  const std::map<std::string, DateKind> both = {{"Mom.hdate", DateKind::yahrzeit},
                                                {"mom.hdate", DateKind::birthday}};
  EXPECT_EQ(kinds(kept), both);
  // Starts from the disk and the database alone, so the two kinds cannot merely be right in the
  // first store's memory.
  PersonalDateStore reread(temp.Path(), &registry);
  reread.LoadAll();
  EXPECT_EQ(kinds(reread), both);
  EXPECT_EQ(reread.KindOf("Mom"), DateKind::yahrzeit);
  EXPECT_EQ(reread.KindOf("mom"), DateKind::birthday);

  // Setting "other" removes the stored value. A removal that ignored case would take the value of
  // "Mom" as well, which the next line would show.
  ASSERT_TRUE(kept.SetKind("mom", DateKind::other));
  EXPECT_EQ(kept.KindOf("Mom"), DateKind::yahrzeit);
  ASSERT_TRUE(kept.SetKind("mom", DateKind::birthday));
  ASSERT_TRUE(kept.DeleteDateFile(File("mom")));
  EXPECT_EQ(kept.KindOf("mom"), DateKind::other);
  EXPECT_EQ(kept.KindOf("Mom"), DateKind::yahrzeit);
  EXPECT_EQ(kinds(kept), (std::map<std::string, DateKind>{{"Mom.hdate", DateKind::yahrzeit}}));
}

// Saved as b, c, a but walked as a, b, c. The lookup in 5790 finds a and b, both on 5 Heshvan
// though of different years, and passes over c, whose day is another one. The position ends at 3,
// the size of the list.
TEST_F(PersonalDateStoreTest, FindNextOnDayWalksTheListInOrder) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "b", ""));
  ASSERT_TRUE(store.SaveDate(Day(2000, 1, 1), "c", ""));
  ASSERT_TRUE(store.SaveDate(Day(2024, 11, 6), "a", ""));  // 5 Heshvan 5785
  std::size_t position = 0;
  std::vector<std::string> found;
  while (const PersonalDate* date =
             store.FindNextOnDay(HebrewDate::FromParts(5790, 2, 5), position))
    found.push_back(date->name + "@" + std::to_string(date->hebrewYear));
  EXPECT_EQ(found, (std::vector<std::string>{"a@5785", "b@5784"}));
  EXPECT_EQ(position, 3u);
  // A position beyond the end gives no date instead of reading outside the list.
  std::size_t past = 7;
  EXPECT_EQ(store.FindNextOnDay(HebrewDate::FromParts(5790, 2, 5), past), nullptr);
}

// The calendar's answer for a day it cannot convert (the day after its last) is no Hebrew day:
// no date falls on it and none has anniversaries from it.
TEST_F(PersonalDateStoreTest, NoHebrewDayFindsNoDateAndNoAnniversary) {
  ASSERT_TRUE(store.SaveDate(Day(2024, 11, 6), "a", ""));
  std::size_t position = 0;
  EXPECT_EQ(store.FindNextOnDay(std::nullopt, position), nullptr);
  EXPECT_EQ(position, 0u);
  EXPECT_TRUE(ComingAnniversaries(DateKind::birthday, std::nullopt, Day(2025, 1, 1), 3).empty());
  // The same request with a real Hebrew day gives the three anniversaries asked for, so the empty
  // result above comes from the missing day and not from the other arguments.
  EXPECT_EQ(
      ComingAnniversaries(DateKind::birthday, HebrewDate::FromParts(5785, 2, 5), Day(2025, 1, 1), 3)
          .size(),
      3u);
}

// The name decides the file, so the second save replaces the first, and the Hebrew date is worked
// out afresh: 24 March 2024 is 14 Adar II, month 7 of a leap year.
TEST_F(PersonalDateStoreTest, SameNameTwiceKeepsTheLastOne) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", "first"));
  ASSERT_TRUE(store.SaveDate(Day(2024, 3, 24), "Mom", "second"));
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"Mom.hdate"});
  const std::vector<PersonalDate> expected = {
      {Day(2024, 3, 24), 14, 7, 5784, "Mom", "second", "Mom.hdate"}};
  EXPECT_EQ(store.Dates(), expected);
}

// A save knows nothing of an earlier name. Whoever renames a date has to delete the old file, or
// both stay in the list.
TEST_F(PersonalDateStoreTest, SavingUnderANewNameLeavesTheOldFile) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Old", ""));
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "New", ""));
  EXPECT_EQ(FolderContents(temp.Path()), (std::set<std::string>{"New.hdate", "Old.hdate"}));
  EXPECT_EQ(Names(store.Dates()), (std::vector<std::string>{"New", "Old"}));
}

// At 23:30 it is already the next Hebrew day by sunset, yet the result stays 5 Heshvan and not 6:
// the hour is stored but takes no part in the conversion.
TEST_F(PersonalDateStoreTest, TimeOfDayIsKeptAndTheCivilDayDecides) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20, 23, 30), "Late", ""));
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].date, Day(2023, 10, 20, 23, 30));
  EXPECT_EQ(store.Dates()[0].hebrewDay, 5);
}

// The store works one level down, so a name that climbs out with ".." would leave a file in the
// outer folder, where the check of its contents sees it. The string with a NUL is given its
// length, since otherwise it would end at the NUL and become plain "a". The last two names are not
// valid UTF-8.
TEST_F(PersonalDateStoreTest, RefusedNamesWriteNothingAnywhere) {
  const fs::path documents = temp.Path() / "documents";
  fs::create_directory(documents);
  PersonalDateStore inner(documents);
  const std::string refused[] = {
      "",          ".",      "..",   "/",          "a/b",
      "../escape", "/tmp/x", "a\\b", "..\\escape", std::string("a\0b", 3),
      "\xFF",      "caf\xE9"};
  for (const std::string& name : refused) {
    EXPECT_FALSE(IsAcceptableDateName(name)) << name;
    EXPECT_FALSE(inner.SaveDate(Day(2023, 10, 20), name, "")) << name;
    EXPECT_FALSE(inner.PathOfName(name)) << name;
  }
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"documents"});
  // Dots are refused only where the whole name is "." or ".."; a longer run, a leading dot or one
  // inside is an ordinary name.
  for (const std::string name : {"...", ".hidden", "a.b", "Mom's yahrzeit", "שלום", "a:b*c?"}) {
    EXPECT_TRUE(inner.SaveDate(Day(2023, 10, 20), name, "")) << name;
    EXPECT_TRUE(fs::exists(documents / (name + ".hdate"))) << name;
  }
}

// The first date has an ordinary day number and is refused for its status alone. The last is
// finite but beyond any integer type, and C++ leaves a cast of it undefined, so it has to be
// turned away before one.
TEST_F(PersonalDateStoreTest, DatesTheCalendarCannotHoldAreNotSaved) {
  const CivilDateTime refused[] = {
      CivilDateTime(0.0, CivilDateTime::Status::invalid),
      Day(100, 6, 1),   // before the calendar's first year
      Day(3430, 6, 1),  // after its last
      CivilDateTime(1e300),
  };
  for (const CivilDateTime date : refused)
    EXPECT_FALSE(store.SaveDate(date, "Out", "")) << date.Days();
  EXPECT_TRUE(FolderContents(temp.Path()).empty());
}

TEST_F(PersonalDateStoreTest, FilesThatCannotBeReadAreSkipped) {
  const std::string strings = kEmptyString + kEmptyString;
  // Drops the four status bytes and keeps the eight of the day number, so that the files below can
  // put another status before the same date.
  const std::string dateBytes = kValidOctober20.substr(4);
  WriteBytes(File("good"), kShortFile);
  WriteBytes(File("empty"), "");
  WriteBytes(File("cut short"), kShortFile.substr(0, kShortFile.size() - 1));
  WriteBytes(File("trailing"), kShortFile + Bytes({0x00}));
  WriteBytes(File("status 7"), Bytes({0x07, 0, 0, 0}) + dateBytes + strings);
  WriteBytes(File("invalid date"), Bytes({0x01, 0, 0, 0}) + dateBytes + strings);
  // The length grows in steps: 0xFF leads to two bytes, and 0xFFFF there leads to four, which give
  // 0x7FFFFFFF characters. None follow, so the length has to be checked against the bytes left.
  WriteBytes(File("length past end"),
             kValidOctober20 + kMark + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}));
  // 1 June 3430 (558974.0): a date, but past the calendar's years.
  WriteBytes(File("year 3430"),
             Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0xFC, 0x0E, 0x21, 0x41}) + strings);
  // A good file followed by 17 MiB of zeros. The zeros alone would make it bad, as the single
  // trailing byte does above.
  WriteBytes(File("too large"), kShortFile + std::string(17 << 20, '\0'));
  fs::create_directory(File("a folder"));
  // Both of these hold a good record but do not end in .hdate, so a listing that took them would
  // show "Mom" more than once.
  WriteBytes(temp.Path() / "good.hdate.txt", kShortFile);
  WriteBytes(temp.Path() / ".orelin-save-Ab12Cd", kShortFile);

  store.LoadAll();
  EXPECT_EQ(Names(store.Dates()), std::vector<std::string>{"Mom"});
  EXPECT_TRUE(notifier.messages.empty());

  // Reading one file directly refuses what the load skips, including a date outside the calendar's
  // years, a folder and a path with nothing there.
  for (const char* bad :
       {"empty", "trailing", "invalid date", "year 3430", "a folder", "no such file"}) {
    EXPECT_FALSE(PersonalDateStore::ReadDateFile(File(bad))) << bad;
  }
}

TEST_F(PersonalDateStoreTest, AFailedSaveLeavesThePreviousFileIntact) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", "before"));
  const std::string before = FileBytes(File("Mom"));

  // A disk that fills up while the file is written: writes past 200 bytes fail.
  struct sigaction ignore = {}, previousAction = {};
  // By default this signal ends the process when a write passes the limit; ignored, it lets the
  // write fail with an error that the store can report.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previousAction), 0);
  rlimit previousLimit = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
  // Just the soft limit is lowered. The hard limit stays as it was, so the old value can be
  // restored without special rights.
  rlimit small = previousLimit;
  small.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The notes alone take 2000 bytes as UTF-16, well past the limit. The result is kept and checked
  // later: an assertion here could leave the test with the limit still in force.
  const bool saved = store.SaveDate(Day(2024, 1, 1), "Mom", std::string(1000, 'x'));
  setrlimit(RLIMIT_FSIZE, &previousLimit);
  sigaction(SIGXFSZ, &previousAction, nullptr);

  EXPECT_FALSE(saved);
  EXPECT_EQ(FileBytes(File("Mom")), before);
  // The unfinished temporary file must be gone as well, not just the old file kept.
  EXPECT_EQ(FolderContents(temp.Path()), std::set<std::string>{"Mom.hdate"});
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].notes, "before");

  // A name whose file cannot be made: too long for a file name, or a folder in the way.
  EXPECT_FALSE(store.SaveDate(Day(2024, 1, 1), std::string(300, 'n'), ""));
  // The folder has something in it, so it can be neither removed nor replaced as an empty one
  // could.
  fs::create_directories(File("Folder") / "inside");
  EXPECT_FALSE(store.SaveDate(Day(2024, 1, 1), "Folder", ""));
  EXPECT_EQ(FolderContents(temp.Path()),
            (std::set<std::string>{"Mom.hdate", "Folder.hdate", "Folder.hdate/inside"}));
}

TEST_F(PersonalDateStoreTest, DeleteRemovesTheFileAndReloads) {
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", ""));
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 21), "Dad", ""));
  EXPECT_TRUE(store.DeleteDateFile(File("Mom")));
  EXPECT_EQ(Names(store.Dates()), std::vector<std::string>{"Dad"});
  // Deleting a file that is already gone reports failure, and the list stays loaded.
  EXPECT_FALSE(store.DeleteDateFile(File("Mom")));
  EXPECT_TRUE(store.IsLoaded());

  // This folder is empty, and std::filesystem::remove would delete it, so the store has to make
  // sure that the path is a file first.
  fs::create_directory(File("Folder"));
  EXPECT_FALSE(store.DeleteDateFile(File("Folder")));
  EXPECT_TRUE(fs::is_directory(File("Folder")));
}

TEST_F(PersonalDateStoreTest, ConversionsLoadTheStoreWhileTheHookIsRegistered) {
  WriteBytes(File("Mom"), kShortFile);
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  {
    const ScopedEnsureLoadedHook hook(store);
    EXPECT_FALSE(store.IsLoaded());
    // The result is not used: the conversion itself calls the registered hook, and that loads the
    // store.
    calendar.CivilToHebrew(Day(2000, 1, 1));
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_EQ(Names(store.Dates()), std::vector<std::string>{"Mom"});
  }
  // A new store, since the first one is already loaded and could not show whether a conversion
  // outside the scope loads anything.
  PersonalDateStore other(temp.Path());
  calendar.CivilToHebrew(Day(2000, 1, 1));
  EXPECT_FALSE(other.IsLoaded());
}

TEST_F(PersonalDateStoreTest, NewFilesTakeTheUsualPermissionsAndReplacedOnesKeepTheirs) {
  // The mask is fixed so that the result does not depend on who runs the test: 0666 without 022 is
  // 0644. It belongs to the whole process and is put back right after the save.
  const mode_t previous = ::umask(022);
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", ""));
  ::umask(previous);
  const auto permissions = [&](const std::string& name) {
    return fs::status(File(name)).permissions() & fs::perms::all;
  };
  using enum fs::perms;
  EXPECT_EQ(permissions("Mom"), owner_read | owner_write | group_read | others_read);
  // Now 0640, which differs from what a new file would get, so a replacement that did not take
  // over the old permissions would show.
  fs::permissions(File("Mom"), owner_read | owner_write | group_read);
  ASSERT_TRUE(store.SaveDate(Day(2024, 1, 1), "Mom", "again"));
  EXPECT_EQ(permissions("Mom"), owner_read | owner_write | group_read);
}

// A leftover goes if it is old enough and has exactly six characters after the prefix. "Old123"
// meets both; "New123" is too recent, "notours" has seven characters, and notes.txt lacks the
// prefix.
TEST_F(PersonalDateStoreTest, StaleTemporaryFilesOfAKilledSaveGoWhenTheFolderIsWritten) {
  const auto write = [&](const std::string& name, std::chrono::minutes age) {
    WriteBytes(temp / name, "half a file");
    // Set after the bytes are written, because writing makes the time current again.
    fs::last_write_time(temp / name, fs::file_time_type::clock::now() - age);
  };
  write(".orelin-save-Old123", std::chrono::minutes(60));
  write(".orelin-save-New123", std::chrono::minutes(0));  // a save that may still be running
  write(".orelin-save-notours", std::chrono::minutes(60));
  write("notes.txt", std::chrono::minutes(60));
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "Mom", ""));
  EXPECT_EQ(FolderContents(temp.Path()),
            (std::set<std::string>{".orelin-save-New123", ".orelin-save-notours", "Mom.hdate",
                                   "notes.txt"}));
  // A delete clears leftovers just as a save does, so this needs a new one.
  write(".orelin-save-Old456", std::chrono::minutes(60));
  ASSERT_TRUE(store.DeleteDateFile(File("Mom")));
  EXPECT_FALSE(fs::exists(temp / ".orelin-save-Old456"));
}

// Tells apart three results that all give an empty list: an empty folder and a missing one are no
// error, while a path that cannot be listed is. A file in the folder's place fails even for root,
// whom permissions would not stop.
TEST_F(PersonalDateStoreTest, AFolderThatCannotBeListedIsReportedNotEmpty) {
  store.LoadAll();
  EXPECT_FALSE(store.FolderError());
  PersonalDateStore missing(temp / "missing");
  missing.LoadAll();
  EXPECT_FALSE(missing.FolderError());
  // A file where the folder should be: the listing fails, as for a folder without permission.
  WriteBytes(temp / "file", "x");
  PersonalDateStore unreadable(temp / "file");
  unreadable.LoadAll();
  EXPECT_EQ(unreadable.FolderError(), std::errc::not_a_directory);
  EXPECT_TRUE(unreadable.Dates().empty());
}

// A copied file keeps the name inside it, so the name shown does not lead back to the file: here
// "Mom" lives in copied.hdate. Paths therefore come from fileName, and PathOfFileName wants it
// whole, with its ending and without a folder.
TEST_F(PersonalDateStoreTest, DatesKnowTheirFilesAndNamesFitAFileName) {
  WriteBytes(File("copied"), kShortFile);
  store.LoadAll();
  ASSERT_EQ(store.Dates().size(), 1u);
  EXPECT_EQ(store.Dates()[0].name, "Mom");
  EXPECT_EQ(store.Dates()[0].fileName, "copied.hdate");
  EXPECT_EQ(store.PathOfFileName("copied.hdate"), File("copied"));
  for (const char* bad : {"copied", "../copied.hdate", "a/b.hdate"}) {
    EXPECT_FALSE(store.PathOfFileName(bad)) << bad;
  }
  // Asks about the file, not the name inside: "copied" is taken, while "Mom" is free although the
  // list shows a date called that.
  EXPECT_TRUE(store.HasFileOfName("copied"));
  EXPECT_FALSE(store.HasFileOfName("Mom"));

  // 255 bytes with ".hdate"; 200 Hebrew letters are 400 bytes.
  EXPECT_TRUE(IsAcceptableDateName(std::string(249, 'n')));
  // 250 and the six of the ending make 256, one byte too many.
  EXPECT_FALSE(IsAcceptableDateName(std::string(250, 'n')));
  std::string hebrew;
  for (int i = 0; i < 200; ++i)
    hebrew += "\xD7\x90";
  // The limit counts bytes, not letters: at two bytes each, 200 letters are too long although 249
  // ASCII ones fit. This function names the length as the reason, where IsAcceptableDateName just
  // refuses.
  EXPECT_TRUE(IsDateNameTooLong(hebrew));
  EXPECT_FALSE(IsAcceptableDateName(hebrew));
}

}  // namespace
}  // namespace orelin
