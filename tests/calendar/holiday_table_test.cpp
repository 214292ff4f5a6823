#include "calendar/holiday_table.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/notifier.h"

namespace orelin {
namespace {

HebrewDate WithRow(std::int32_t row) {
  HebrewDate date;
  date.holidayRow = row;
  return date;
}

TEST(HolidayTable, AccessorsReadTheRowOfTheDay) {
  struct Case {
    std::int32_t row;
    std::string_view title;
    bool yomTov, candleLighting, listed;
  };
  const Case cases[] = {
      {0, "Rosh Hashana - day 1", true, true, true},
      {3, "Erev Yom Kippur", false, true, true},
      {4, "Yom Kippur", true, false, true},
      {34, "Fast of the first born", false, true, true},
      {54, "Yom HaZikaron - Omer 19", false, false, false},
      {91, "Erev Rosh Hashana", false, true, true},
      // Anything but a row number is no holiday.
      {kNoHoliday, "", false, false, false},
      {92, "", false, false, false},
      {-1, "", false, false, false},
      {1000, "", false, false, false},
  };
  for (const Case& c : cases) {
    const HebrewDate date = WithRow(c.row);
    EXPECT_EQ(HolidayTitle(date), c.title) << c.row;
    EXPECT_EQ(IsYomTov(date), c.yomTov) << c.row;
    EXPECT_EQ(IsCandleLightingDay(date), c.candleLighting) << c.row;
    EXPECT_EQ(IsListed(date), c.listed) << c.row;
    if (c.title.empty()) {
      EXPECT_EQ(HolidayDescription(date), "");
    }
  }
  EXPECT_EQ(HolidayReadings(14), (Readings{53, 0, 40, kNoReading}));
  EXPECT_EQ(HolidayReadings(kNoHoliday), kNoReadings);
  EXPECT_EQ(HolidayReadings(92), kNoReadings);
}

TEST(HolidayTable, TextsOfTheOmerAndOfTheBirthday) {
  struct Case {
    std::int32_t row;
    std::string_view title, description;
  };
  const Case cases[] = {
      {35, "Pessah - day 1", "Tonight count Omer 1"},
      {43, "Omer 8", "Tonight count Omer 9"},
      {47, "Yom HaShoah - Omer 12", "Tonight count Omer 13\nToday is Yom HaShoah"},
      {68, "Lag Ba-omer - Omer 33",
       "End of the dying of\nRebbe Akiva's students\nTonight count Omer 34"},
      {83, "Omer 48", "Tonight count Omer 49"},
      {84, "Erev Shavuot - Omer 49", "Get Ready for Shavuot!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HolidayTitle(WithRow(c.row)), c.title);
    EXPECT_EQ(HolidayDescription(WithRow(c.row)), c.description);
  }
  // The birthday has a second line of greeting.
  const std::string_view birthday = HolidayDescription(WithRow(25));
  const std::string_view firstLine = "Birthday of the author of this program.\n";
  ASSERT_TRUE(birthday.starts_with(firstLine));
  const std::string_view secondLine = birthday.substr(firstLine.size());
  EXPECT_FALSE(secondLine.empty());
  EXPECT_EQ(secondLine.find('\n'), std::string_view::npos);
}

// The days of a Hebrew year as the calendar converts them, from 1 Tishri on.
std::vector<HebrewDate> DaysOfYear(int year) {
  const HebrewCalendar calendar;
  const HebrewDate first{1, 1, 0, false, 0, static_cast<std::uint16_t>(year)};
  const CivilDateTime start = calendar.HebrewToCivil(first);
  std::vector<HebrewDate> days;
  for (int i = 0; i < calendar.YearLength(first); ++i)
    days.push_back(calendar.CivilToHebrew(start + TimeSpan(i)));
  return days;
}

int DayIndex(int year, int month, int day) {
  HebrewDateLocation location;
  EXPECT_TRUE(HebrewCalendar().LocateHebrewDate(
      {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month), 0, false, 0,
       static_cast<std::uint16_t>(year)},
      location));
  return location.dayIndex;
}

class PlaceHolidayTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }
  void TearDown() override {
    YearTable().SetPlaceHolidayHook(PlaceHoliday);
    YearTable().Reset();
  }
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

// Every year from 1900 to 2100: where each day that moves, or could, is found.
TEST_F(PlaceHolidayTest, EveryDayFallsWhereItsRulesPutIt) {
  constexpr int kAdar = 6, kVeAdar = 7;
  struct Rule {
    std::string_view title;
    int month;  // Adar of a common year; Adar II in a leap year
    int day;
    int offsetFromShabbat;  // where the day goes when its date is Shabbat
  };
  const Rule rules[] = {
      {"Rosh Hashana - day 1", 1, 1, 0},
      {"Fast of Gedalia", 1, 3, +1},
      {"Yom Kippur", 1, 10, 0},
      {"Fast of Tevet", 4, 10, +1},
      {"Ester's Fast", kAdar, 13, -2},
      {"Purim", kAdar, 14, 0},
      {"Purim Shushan", kAdar, 15, 0},
      {"Fast of the first born", 8, 14, -2},
      {"Yom HaShoah - Omer 12", 8, 27, 0},
      {"Yom HaZikaron - Omer 19", 9, 4, 0},
      {"Yom HaAtzmaut - Omer 20", 9, 5, 0},
      {"Fast Of Tammuz", 11, 17, +1},
      {"Fast Of Av - Tisha BeAv", 12, 9, +1},
      {"Erev Rosh Hashana", 13, 29, 0},
  };
  for (int year = 5660; year <= 5861; ++year) {
    const std::vector<HebrewDate> days = DaysOfYear(year);
    const bool leap = IsHebrewLeapYear(year);
    std::map<std::string, std::vector<int>, std::less<>> daysOfTitle;
    for (std::size_t i = 0; i < days.size(); ++i) {
      daysOfTitle[std::string(HolidayTitle(days[i]))].push_back(static_cast<int>(i));
      // No fast but Yom Kippur is kept on Shabbat.
      const HolidayEntry* entry = FindHolidayRow(days[i].holidayRow);
      if (days[i].weekday == 7 && entry && (entry->flags & HolidayFlag::fast)) {
        EXPECT_EQ(entry->title, "Yom Kippur") << year;
      }
    }
    EXPECT_EQ(days[0].holidayRow, 0);
    EXPECT_TRUE(days[0].isRoshHodesh);

    for (const Rule& rule : rules) {
      const int month = rule.month == kAdar && leap ? kVeAdar : rule.month;
      int expected = DayIndex(year, month, rule.day);
      if (days[expected].weekday == 7) expected += rule.offsetFromShabbat;
      EXPECT_EQ(daysOfTitle[std::string(rule.title)], std::vector<int>{expected})
          << rule.title << ' ' << year;
    }
    const std::vector<int> purimKatan =
        leap ? std::vector<int>{DayIndex(year, kAdar, 14)} : std::vector<int>{};
    EXPECT_EQ(daysOfTitle["Purim Katan"], purimKatan) << year;

    // Eight days of Hanukkah from 25 Kislev, ending on 2 or 3 Tevet.
    const int hanukkah = DayIndex(year, 3, 25);
    const bool longKislev = days[hanukkah + 5].month == 3;
    const std::vector<std::string_view> titles = {
        "Chanuka - day 1", "Chanuka - day 2",
        "Chanuka - day 3", "Chanuka - day 4",
        "Chanuka - day 5", longKislev ? "Chanuka - day 6" : "Chanuka",
        "Chanuka",         longKislev ? "Chanuka" : "Chanuka - day 8"};
    for (int d = 0; d < 8; ++d)
      EXPECT_EQ(HolidayTitle(days[hanukkah + d]), titles[d]) << year << " day " << d + 1;
    EXPECT_EQ(HolidayTitle(days[hanukkah + 8]), "") << year;

    // Each evening from Pessah to Erev Shavuot counts the next day of the Omer.
    const int pessah = DayIndex(year, 8, 15);
    for (int n = 1; n <= 49; ++n) {
      const std::string_view title = HolidayTitle(days[pessah + n]);
      EXPECT_TRUE(title == "Omer " + std::to_string(n) ||
                  title.ends_with(" - Omer " + std::to_string(n)))
          << year << ' ' << title;
      const std::string_view evening = HolidayDescription(days[pessah + n - 1]);
      EXPECT_NE(evening.find("Tonight count Omer " + std::to_string(n)), std::string_view::npos)
          << year << ' ' << n;
    }
  }
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(PlaceHolidayTest, TheProcessWideTablePlacesHolidaysThroughItsHook) {
  const CivilDateTime roshHashana = CivilDateTime::FromParts(2000, 9, 30);
  EXPECT_EQ(HebrewCalendar().CivilToHebrew(roshHashana).holidayRow, 0);
  YearTable().SetPlaceHolidayHook({});
  YearTable().Reset();
  EXPECT_EQ(HebrewCalendar().CivilToHebrew(roshHashana).holidayRow, kNoHoliday);
}

}  // namespace
}  // namespace orelin
