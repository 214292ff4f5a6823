#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/holiday_table.h"
#include "personal/personal_date_store.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

namespace fs = std::filesystem;

class AfterSunsetTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }

  const PersonalDate& Only() {
    store.EnsureLoaded();
    EXPECT_EQ(store.Dates().size(), 1u);
    return store.Dates().at(0);
  }

  TempFolder temp;
  RegistryStore registry{temp / "registry.sqlite3"};
  PersonalDateStore store{temp.Path(), &registry};
};

// The Hebrew day of an event after sunset is that of the next civil day, also where that day
// begins a month, and the kind then decides its anniversary in a year without that day.
TEST_F(AfterSunsetTest, TheMarkMovesTheHebrewDayAndTheKindKeepsItsRule) {
  struct Case {
    const char* what;
    CivilDateTime date;
    bool afterSunset;
    HebrewMonthDay hebrew;  // the date's own Hebrew day
    int hebrewYear;
    DateKind kind;
    int laterYear;
    HebrewMonthDay anniversary;  // in laterYear
  };
  const HebrewMonthDay heshvan29{2, 29}, heshvan30{2, 30}, kislev1{3, 1}, kislev30{3, 30},
      tevet1{4, 1}, shevat30{5, 30}, adar1{6, 1}, adar29{6, 29}, adar30{6, 30}, veAdar1{7, 1},
      veAdar29{7, 29}, nisan1{8, 1};
  const std::vector<Case> cases = {
      // 5781 is deficient: Heshvan ends on the 29th.
      {"29 Heshvan, before", Day(2020, 11, 16), false, heshvan29, 5781, DateKind::other, 5782,
       heshvan29},
      {"29 Heshvan, after", Day(2020, 11, 16), true, kislev1, 5781, DateKind::other, 5782, kislev1},
      // 5783 has 30 Heshvan, 5784 has not, so its first yahrzeit fell on the 29th, and every one.
      {"30 Heshvan yahrzeit", Day(2022, 11, 23), true, heshvan30, 5783, DateKind::yahrzeit, 5784,
       heshvan29},
      {"30 Heshvan birthday", Day(2022, 11, 23), true, heshvan30, 5783, DateKind::birthday, 5784,
       kislev1},
      {"30 Heshvan yahrzeit, complete year", Day(2022, 11, 23), true, heshvan30, 5783,
       DateKind::yahrzeit, 5785, heshvan30},
      {"29 Heshvan 5783, before", Day(2022, 11, 23), false, heshvan29, 5783, DateKind::yahrzeit,
       5784, heshvan29},
      // 30 Kislev 5782; 5783 has it, 5784 has not.
      {"30 Kislev yahrzeit", Day(2021, 12, 3), true, kislev30, 5782, DateKind::yahrzeit, 5784,
       tevet1},
      {"30 Kislev, after: Tevet", Day(2021, 12, 4), true, tevet1, 5782, DateKind::yahrzeit, 5784,
       tevet1},
      // Adar I 5782 has 30 days; 5783 is common.
      {"30 Adar I yahrzeit", Day(2022, 3, 2), true, adar30, 5782, DateKind::yahrzeit, 5783,
       shevat30},
      {"30 Adar I birthday", Day(2022, 3, 2), true, adar30, 5782, DateKind::birthday, 5783, nisan1},
      {"30 Adar I, after: Adar II", Day(2022, 3, 3), true, veAdar1, 5782, DateKind::yahrzeit, 5783,
       adar1},
      // 30 Shevat of common 5783, after sunset the common Adar; 5784 is leap.
      {"common Adar yahrzeit", Day(2023, 2, 21), true, adar1, 5783, DateKind::yahrzeit, 5784,
       adar1},
      {"common Adar birthday", Day(2023, 2, 21), true, adar1, 5783, DateKind::birthday, 5784,
       veAdar1},
      {"common Adar, before", Day(2023, 2, 21), false, shevat30, 5783, DateKind::birthday, 5784,
       shevat30},
      // The last day of Adar II 5784, after sunset Nisan.
      {"29 Adar II, before", Day(2024, 4, 8), false, veAdar29, 5784, DateKind::yahrzeit, 5785,
       adar29},
      {"29 Adar II, after", Day(2024, 4, 8), true, nisan1, 5784, DateKind::yahrzeit, 5785, nisan1},
      // The mark decides, not the time of day kept in the file.
      {"evening time, no mark", Day(2023, 2, 21, 21), false, shevat30, 5783, DateKind::other, 5784,
       shevat30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(store.SaveDate(c.date, "Date", ""));
    ASSERT_TRUE(store.SetKind("Date", c.kind));
    ASSERT_TRUE(store.SetAfterSunset("Date", c.afterSunset));
    const PersonalDate& date = Only();
    EXPECT_EQ(date.afterSunset, c.afterSunset);
    EXPECT_EQ((HebrewMonthDay{date.hebrewMonth, date.hebrewDay}), c.hebrew);
    EXPECT_EQ(date.hebrewYear, c.hebrewYear);
    const std::optional<HebrewDate> own = PersonalHebrewDate(c.date, c.afterSunset);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ((HebrewMonthDay{own->month, own->day}), c.hebrew);

    // The day views and the export find a date by its anniversary on a Hebrew day.
    std::size_t position = 0;
    const HebrewDate later =
        HebrewDate::FromParts(c.laterYear, c.anniversary.month, c.anniversary.day);
    EXPECT_NE(store.FindNextOnDay(later, position), nullptr);
    ASSERT_TRUE(store.DeleteDateFile(temp.Path() / "Date.hdate"));
  }
}

// The mark lives in the settings database beside the kind, by the file's exact name: the file
// keeps its bytes, a renamed date takes the mark along, a deleted one leaves none behind, and a
// file without one (as every file written before the mark) is before sunset.
TEST_F(AfterSunsetTest, TheMarkIsKeptBesideTheFile) {
  ASSERT_TRUE(store.SaveDate(Day(2020, 3, 1), "Grandfather", "notes"));
  const std::string bytes = FileBytes(temp.Path() / "Grandfather.hdate");
  EXPECT_FALSE(Only().afterSunset);
  EXPECT_EQ(Only().hebrewDay, 5);
  EXPECT_FALSE(store.IsAfterSunset("Grandfather"));

  ASSERT_TRUE(store.SetAfterSunset("Grandfather", true));
  EXPECT_TRUE(Only().afterSunset);
  EXPECT_EQ(Only().hebrewDay, 6);
  EXPECT_EQ(FileBytes(temp.Path() / "Grandfather.hdate"), bytes);
  EXPECT_TRUE(PersonalDateStore(temp.Path(), &registry).IsAfterSunset("Grandfather"));
  // Another name differing only in case has no mark of its own.
  EXPECT_FALSE(store.IsAfterSunset("grandfather"));
  // Without the database no mark can be read or set.
  PersonalDateStore plain(temp.Path());
  plain.LoadAll();
  EXPECT_FALSE(plain.Dates().at(0).afterSunset);
  EXPECT_FALSE(plain.SetAfterSunset("Grandfather", true));

  ASSERT_TRUE(store.SaveDate(Day(2020, 3, 1), "Grandpa", "notes"));
  ASSERT_TRUE(store.RenameKind("Grandfather", "Grandpa"));
  ASSERT_TRUE(store.DeleteDateFile(temp.Path() / "Grandfather.hdate"));
  EXPECT_TRUE(Only().afterSunset);
  EXPECT_EQ(Only().name, "Grandpa");
  EXPECT_FALSE(store.IsAfterSunset("Grandfather"));

  ASSERT_TRUE(store.DeleteDateFile(temp.Path() / "Grandpa.hdate"));
  const std::string key = SectionKeyPath(PersonalDateStore::kAfterSunsetSection);
  EXPECT_FALSE(registry.QueryValue(key, "Grandpa.hdate").has_value());
  EXPECT_FALSE(registry.QueryValue(key, "Grandfather.hdate").has_value());

  // Before sunset is kept as no value; a value other than 1 (from elsewhere) is no mark.
  ASSERT_TRUE(store.SetAfterSunset("Mom", false));
  EXPECT_FALSE(registry.QueryValue(key, "Mom.hdate").has_value());
  ASSERT_TRUE(registry.WriteInt(PersonalDateStore::kAfterSunsetSection, "Mom.hdate", 7));
  EXPECT_FALSE(store.IsAfterSunset("Mom"));
}

CivilDateTime LastStorableDay() {
  CivilDateTime last = Day(2020, 1, 1);
  while (IsStorableDate(last + TimeSpan(365)))
    last += TimeSpan(365);
  while (IsStorableDate(last + TimeSpan(1)))
    last += TimeSpan(1);
  return last;
}

// The last day the calendar covers cannot be kept after sunset: its Hebrew day is not there.
TEST_F(AfterSunsetTest, TheNextDayMustBeCoveredToo) {
  const CivilDateTime last = LastStorableDay();
  EXPECT_TRUE(IsStorableDate(last));
  EXPECT_FALSE(IsStorableDate(last, true));
  EXPECT_FALSE(PersonalHebrewDate(last, true).has_value());
}

// A mark set by another program on the calendar's last day leaves that date no Hebrew day:
// loading drops it, and the dates on either side keep their own Hebrew days.
TEST_F(AfterSunsetTest, ALoadedDateWithoutAHebrewDayIsDropped) {
  ASSERT_TRUE(store.SaveDate(Day(2024, 11, 6), "a", ""));
  ASSERT_TRUE(store.SaveDate(LastStorableDay(), "b", ""));
  ASSERT_TRUE(store.SaveDate(Day(2023, 10, 20), "c", ""));
  ASSERT_TRUE(registry.WriteInt(PersonalDateStore::kAfterSunsetSection, "b.hdate", 1));
  store.LoadAll();
  std::vector<std::string> loaded;
  for (const PersonalDate& date : store.Dates()) {
    loaded.push_back(date.name + "@" + std::to_string(date.hebrewDay) + "/" +
                     std::to_string(date.hebrewMonth) + "/" + std::to_string(date.hebrewYear));
  }
  EXPECT_EQ(loaded, (std::vector<std::string>{"a@5/2/5785", "c@5/2/5784"}));
}

}  // namespace
}  // namespace orelin
