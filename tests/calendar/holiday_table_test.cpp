/*
 * Tests the holiday rows from two sides. The first tests make dates that carry nothing but a row
 * number and read titles, flags, descriptions and readings through the accessors, so no calendar
 * takes part. The PlaceHolidayTest cases then let a calendar convert real dates and check which
 * row each day receives, over 5660 to 5861 and on single civil dates, in the Diaspora and Israel
 * schedules. Those cases share the process-wide YearTable() and its place-holiday hook, so the
 * fixture restores both around each test. A recording notifier shows whether the work reported
 * anything to the user.
 */
#include "calendar/holiday_table.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "platform/notifier.h"
#include "support/hebrew_letters.h"
#include "support/hebrew_year_days.h"

namespace orelin {
namespace {

// Sets the row and leaves the other fields at their defaults, so a test can reach rows without
// finding a day on which they fall.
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
  // Row numbers run on from the first table into the second. kHolidayCount is therefore still a
  // valid row, the first of the placed ones, and kHolidayCount + kPlacedRowCount is the first
  // number past both tables.
  const Case cases[] = {
      {kRoshHashanaDay1Row, "Rosh Hashana - day 1", true, true, true},
      {kErevYomKippurRow, "Erev Yom Kippur", false, true, true},
      {kYomKippurRow, "Yom Kippur", true, false, true},
      {kFastOfTheFirstBornRow, "Fast of the first born", false, true, true},
      {OmerRow(19), "Yom HaZikaron - Omer 19", false, false, false},
      {kErevRoshHashanaRow, "Erev Rosh Hashana", false, true, true},
      // Anything but a row number is no holiday.
      {kNoHoliday, "", false, false, false},
      {kHolidayCount, "Chanuka - day 6", false, false, true},
      {kHolidayCount + kPlacedRowCount, "", false, false, false},
      {-1, "", false, false, false},
      {1000, "", false, false, false},
  };
  for (const Case& c : cases) {
    const HebrewDate date = WithRow(c.row);
    EXPECT_EQ(HolidayTitle(date), c.title) << c.row;
    EXPECT_EQ(IsYomTov(date), c.yomTov) << c.row;
    EXPECT_EQ(IsCandleLightingDay(date), c.candleLighting) << c.row;
    EXPECT_EQ(IsListed(date), c.listed) << c.row;
    // A number that names no row must give an empty description as well as an empty title.
    // Descriptions of real rows are compared in the Omer test below.
    if (c.title.empty()) {
      EXPECT_EQ(HolidayDescription(date), "");
    }
  }
  // Readings are looked up by row number, not by date. Simcha Torah has three, and kNoReading
  // fills the fourth place.
  EXPECT_EQ(HolidayReadings(kSimchaTorahRow),
            (Readings{kHaberaHa, kBereshit, kPinHas, kNoReading}));
  EXPECT_EQ(HolidayReadings(kNoHoliday), kNoReadings);
  EXPECT_EQ(HolidayReadings(kHolidayCount + kPlacedRowCount), kNoReadings);
}

// The number after `word` in an English title ("day 3", "Omer 12"), or 0.
int NumberAfterWord(std::string_view title, std::string_view word) {
  // The digits must follow `word` directly, so callers pass it with its trailing space. In "Pessah
  // - day 7 - Omer 6", "day " gives 7 and "Omer " gives 6. Only the first occurrence is looked at,
  // and one with no digit after it gives 0, which callers take as no number.
  const std::size_t at = title.find(word);
  if (at == std::string_view::npos) return 0;
  int number = 0;
  for (std::size_t i = at + word.size(); i < title.size() && title[i] >= '0' && title[i] <= '9';
       ++i)
    number = number * 10 + (title[i] - '0');
  return number;
}

// Every row of both tables has a Hebrew title in Hebrew letters that carries the same festival
// day and Omer day as its English one, so a row shifted or a number mistyped shows.
TEST(HolidayTable, EveryRowHasAHebrewTitleOfTheSameDay) {
  for (std::int32_t row = 0; row < kHolidayCount + kPlacedRowCount; ++row) {
    const std::string_view english = FindHolidayRow(row)->title;
    const std::string_view hebrew = HolidayRowTitle(Language::hebrew, row);
    // Besides letters a title may use a space, hyphen, slash, geresh or gershayim. The last two
    // are the marks that HebrewNumeral writes.
    EXPECT_TRUE(IsHebrewText(hebrew, U" -/\u05F3\u05F4")) << english;
    // The numeral is sought together with its mark. Day 10 is yod with a geresh, which can't match
    // the start of 11, where gershayim follow the yod.
    if (const int day = NumberAfterWord(english, "day "); day > 0) {
      EXPECT_NE(hebrew.find("יום " + HebrewNumeral(day)), std::string_view::npos) << english;
    }
    // The Omer count has to close the Hebrew title. A row whose English title has no count must
    // not mention one in Hebrew either, which holds for the first day of Pessah too, although its
    // description announces Omer 1.
    if (const int omer = NumberAfterWord(english, "Omer "); omer > 0) {
      EXPECT_TRUE(hebrew.ends_with(HebrewNumeral(omer) + " לעומר")) << english;
    } else {
      EXPECT_EQ(hebrew.find("לעומר"), std::string_view::npos) << english;
    }
  }
  EXPECT_EQ(HolidayRowTitle(Language::hebrew, kNoHoliday), "");
  EXPECT_EQ(HolidayRowTitle(Language::hebrew, -1), "");
  EXPECT_EQ(HolidayRowTitle(Language::hebrew, kHolidayCount + kPlacedRowCount), "");
}

TEST(HolidayTable, TextsOfTheOmerAndOfTheBirthday) {
  struct Case {
    std::int32_t row;
    std::string_view title, description;
  };
  // The title has the count of the day itself and the description the one said that evening, so
  // Omer 8 announces 9. Day 49 is the last, so its text announces no further count.
  const Case cases[] = {
      {kFirstOmerRow, "Pessah - day 1", "Tonight count Omer 1"},
      {OmerRow(8), "Omer 8", "Tonight count Omer 9"},
      {OmerRow(12), "Yom HaShoah - Omer 12", "Tonight count Omer 13\nToday is Yom HaShoah"},
      {OmerRow(33), "Lag Ba-omer - Omer 33",
       "End of the dying of\nRebbe Akiva's students\nTonight count Omer 34"},
      {OmerRow(48), "Omer 48", "Tonight count Omer 49"},
      {OmerRow(49), "Erev Shavuot - Omer 49", "Get Ready for Shavuot!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HolidayTitle(WithRow(c.row)), c.title);
    EXPECT_EQ(HolidayDescription(WithRow(c.row)), c.description);
  }
  // The birthday has a second line of greeting.
  const std::string_view birthday = HolidayDescription(WithRow(kBirthdayRow));
  const std::string_view firstLine = "Birthday of the author of this program.\n";
  // This has to stop the test on a mismatch: substr below throws if the text is shorter than the
  // first line. As firstLine includes its newline, the remainder must be one non-empty line
  // without another.
  ASSERT_TRUE(birthday.starts_with(firstLine));
  const std::string_view secondLine = birthday.substr(firstLine.size());
  EXPECT_FALSE(secondLine.empty());
  EXPECT_EQ(secondLine.find('\n'), std::string_view::npos);
}

// Gives the place of a date in the list from DaysOfHebrewYear, where 1 Tishri is 0. A date that
// can't be located fails the test and yields 0, which is still a usable index.
int DayIndex(int year, int month, int day) {
  const Outcome<HebrewDateLocation> location =
      HebrewCalendar(CalendarSchedule::diaspora)
          .LocateHebrewDate(HebrewDate::FromParts(year, month, day));
  EXPECT_TRUE(location);
  return location ? location->dayIndex : 0;
}

class PlaceHolidayTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }
  void TearDown() override {
    // The last test removes the hook, so it is put back here, before the reset, and years built
    // afterwards have their holidays again.
    YearTable().SetPlaceHolidayHook(PlaceHoliday);
    YearTable().Reset();
  }
  // Members are built in this order and destroyed in reverse, so the recorder must stand before
  // the ScopedNotifier that is constructed from it.
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

// Every year from 1900 to 2100: where each day that moves, or could, is found.
TEST_F(PlaceHolidayTest, EveryDayFallsWhereItsRulesPutIt) {
  struct Rule {
    std::string_view title;
    int month;  // Adar of a common year; Adar II in a leap year
    int day;
    int offsetFromShabbat;  // where the day goes when its date is Shabbat
  };
  // Most fasts that meet Shabbat wait until Sunday: 17 Tammuz is then kept on the 18th. Ester's
  // Fast and that of the first born can't pass the festival they precede, so they go back to
  // Thursday: 13 Adar becomes 11 Adar. An offset of 0 leaves the day on its date whatever the
  // weekday.
  const Rule rules[] = {
      {"Rosh Hashana - day 1", kTishri, 1, 0}, {"Fast of Gedalia", kTishri, 3, +1},
      {"Yom Kippur", kTishri, 10, 0},          {"Fast of Tevet", kTevet, 10, +1},
      {"Ester's Fast", kAdar, 13, -2},         {"Purim", kAdar, 14, 0},
      {"Purim Shushan", kAdar, 15, 0},         {"Fast of the first born", kNisan, 14, -2},
      {"Fast Of Tammuz", kTammuz, 17, +1},     {"Fast Of Av - Tisha BeAv", kAv, 9, +1},
      {"Erev Rosh Hashana", kElul, 29, 0},
  };
  for (int year = 5660; year <= 5861; ++year) {
    const std::vector<HebrewDate> days = DaysOfHebrewYear(year);
    const bool leap = IsHebrewLeapYear(year);
    // Collects every index at which a title occurs. Comparing with a one-element list below thus
    // proves both the place and that the day occurs once. A title that never occurs gives an empty
    // list, which is also what Purim Katan needs in a common year.
    std::map<std::string, std::vector<int>, std::less<>> daysOfTitle;
    for (std::size_t i = 0; i < days.size(); ++i) {
      daysOfTitle[std::string(HolidayTitle(days[i]))].push_back(static_cast<int>(i));
      // No fast but Yom Kippur is kept on Shabbat.
      const HolidayEntry* entry = FindHolidayRow(days[i].holidayRow);
      if (days[i].weekday == kShabbat && entry && (entry->flags & HolidayFlag::fast)) {
        EXPECT_EQ(entry->title, "Yom Kippur") << year;
      }
    }
    EXPECT_EQ(days[0].holidayRow, kRoshHashanaDay1Row);
    EXPECT_TRUE(days[0].isRoshHodesh);

    for (const Rule& rule : rules) {
      // In a leap year kAdar is the first Adar and these days belong to the second, kVeAdar. Purim
      // Katan below stays in the first.
      const int month = rule.month == kAdar && leap ? kVeAdar : rule.month;
      int expected = DayIndex(year, month, rule.day);
      if (days[expected].weekday == kShabbat) expected += rule.offsetFromShabbat;
      EXPECT_EQ(daysOfTitle[std::string(rule.title)], std::vector<int>{expected})
          << rule.title << ' ' << year;
    }
    const std::vector<int> purimKatan =
        leap ? std::vector<int>{DayIndex(year, kAdar, 14)} : std::vector<int>{};
    EXPECT_EQ(daysOfTitle["Purim Katan"], purimKatan) << year;

    // Eight days of Hanukkah from 25 Kislev, ending on 2 or 3 Tevet.
    const int hanukkah = DayIndex(year, kKislev, 25);
    // 25 Kislev plus 5 is 30 Kislev in a long month and 1 Tevet in a short one, so the eighth day
    // is 2 or 3 Tevet. The flag serves the failure message; the loop itself just takes consecutive
    // days.
    const bool longKislev = days[hanukkah + 5].month == kKislev;
    for (int d = 0; d < 8; ++d) {
      EXPECT_EQ(HolidayTitle(days[hanukkah + d]), "Chanuka - day " + std::to_string(d + 1))
          << year << (longKislev ? " after a long Kislev" : "");
    }
    EXPECT_EQ(HolidayTitle(days[hanukkah + 8]), "") << year;

    // The national days by Israeli law, by the weekday of their dates.
    std::map<std::string, std::vector<int>, std::less<>> nationalDays;
    // These titles end with an Omer number that changes when the day moves, so the days are
    // grouped by the part before it.
    for (std::size_t i = 0; i < days.size(); ++i) {
      const std::string_view title = HolidayTitle(days[i]);
      for (std::string_view name :
           {"Yom HaShoah - ", "Yom HaZikaron - ", "Yom HaAtzmaut - ", "Yom Yerushalayim - "}) {
        if (title.starts_with(name)) nationalDays[std::string(name)].push_back(int(i));
      }
    }
    const int shoah = DayIndex(year, kNisan, 27);
    // Indexed by weekday with Sunday as 1, so slot 0 is never meant to be read. A 27 Nisan on
    // Sunday is kept on Monday the 28th, one on Friday on Thursday the 26th.
    const int shoahMoves[8] = {0, +1, 0, 0, 0, 0, -1, 0};  // from Sunday, from Friday
    EXPECT_EQ(nationalDays["Yom HaShoah - "],
              year >= 5711 ? std::vector<int>{shoah + shoahMoves[days[shoah].weekday]}
                           : std::vector<int>{})
        << year;
    const int zikaron = DayIndex(year, kIyar, 4);
    // Yom HaAtzmaut is checked as the day after Yom HaZikaron, so one move serves both. With 4
    // Iyar on Friday or Thursday, the pair falls on Wednesday and Thursday, clear of Friday and
    // Shabbat. With 4 Iyar on Sunday, it goes to Monday and Tuesday, but from 5764 on.
    int zikaronMove = 0;
    if (days[zikaron].weekday == kFriday) zikaronMove = -2;
    if (days[zikaron].weekday == kThursday) zikaronMove = -1;
    if (days[zikaron].weekday == kSunday && year >= 5764) zikaronMove = +1;
    EXPECT_EQ(nationalDays["Yom HaZikaron - "],
              year >= 5708 ? std::vector<int>{zikaron + zikaronMove} : std::vector<int>{})
        << year;
    EXPECT_EQ(nationalDays["Yom HaAtzmaut - "],
              year >= 5708 ? std::vector<int>{zikaron + zikaronMove + 1} : std::vector<int>{})
        << year;
    EXPECT_EQ(nationalDays["Yom Yerushalayim - "],
              year >= 5727 ? std::vector<int>{DayIndex(year, kIyar, 28)} : std::vector<int>{})
        << year;
    // Earlier years may keep Yom HaZikaron on a Sunday, so the Monday to Thursday range is
    // required from 5764.
    if (year >= 5764) {
      for (const char* name : {"Yom HaShoah - ", "Yom HaZikaron - ", "Yom HaAtzmaut - "}) {
        const int weekday = days[nationalDays[name].at(0)].weekday;
        EXPECT_TRUE(weekday >= kMonday && weekday <= kThursday) << name << year;
      }
    }

    // Each evening from Pessah to Erev Shavuot counts the next day of the Omer.
    const int pessah = DayIndex(year, kNisan, 15);
    // Index pessah is 15 Nisan, so pessah + n is day n of the Omer and the day before it announces
    // n: 15 Nisan announces 1, and day 48 announces 49.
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

// Dates published by the Knesset and the Israel Ministry of Religious Services.
TEST_F(PlaceHolidayTest, NationalDaysOfKnownYears) {
  struct Case {
    int year, month, day;
    std::string_view title;
  };
  // Civil dates written out by hand check the rules without the index arithmetic above. The bare
  // Omer titles cover dates a day has moved away from, such as 4 Iyar on 2 May 2025, and years
  // before a day was introduced.
  const Case cases[] = {
      {2025, 4, 24, "Yom HaShoah - Omer 11"},  // 27 Nisan is a Friday
      {2025, 4, 25, "Omer 12"},
      {2025, 4, 30, "Yom HaZikaron - Omer 17"},
      {2025, 5, 1, "Yom HaAtzmaut - Omer 18"},
      {2025, 5, 2, "Omer 19"},
      {2025, 5, 26, "Yom Yerushalayim - Omer 43"},
      {2024, 5, 6, "Yom HaShoah - Omer 13"},  // 27 Nisan is a Sunday
      {2024, 5, 13, "Yom HaZikaron - Omer 20"},
      {2024, 5, 14, "Yom HaAtzmaut - Omer 21"},
      {2004, 4, 26, "Yom HaZikaron - Omer 20"},  // the first Monday
      {2004, 4, 27, "Yom HaAtzmaut - Omer 21"},
      {2001, 4, 25, "Yom HaZikaron - Omer 17"},
      {2001, 4, 26, "Yom HaAtzmaut - Omer 18"},
      {2018, 4, 18, "Yom HaZikaron - Omer 18"},  // Pessah began on Shabbat
      {2018, 4, 19, "Yom HaAtzmaut - Omer 19"},
      {1949, 5, 4, "Yom HaAtzmaut - Omer 20"},  // 5 Iyar 5709, the first kept
      {1947, 4, 25, "Omer 20"},                 // 5 Iyar 5707, before the state
      {1950, 4, 14, "Omer 12"},                 // 27 Nisan 5710, before Yom HaShoah
      {1967, 6, 7, "Yom Yerushalayim - Omer 43"},
      {1966, 5, 18, "Omer 43"},
  };
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const Case& c : cases) {
    EXPECT_EQ(HolidayTitle(
                  calendar.CivilToHebrew(CivilDateTime::FromParts(c.year, c.month, c.day)).value()),
              c.title)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(PlaceHolidayTest, HebrewTitlesOfKnownDays) {
  struct Case {
    CalendarSchedule schedule;
    int year, month, day;
    std::string_view title;
  };
  // 14 April 2025 appears under both schedules: the second day of Pessah in the Diaspora is the
  // first of Hol Hamoed in Israel, with the same Omer count. On 3 August 2025 the fast is a day
  // late, as 9 Av was Shabbat.
  const Case cases[] = {
      {CalendarSchedule::diaspora, 2024, 10, 3, "ראש השנה - יום א׳"},
      {CalendarSchedule::diaspora, 2025, 4, 13, "פסח - יום א׳"},
      {CalendarSchedule::diaspora, 2025, 4, 14, "פסח - יום ב׳ - א׳ לעומר"},
      {CalendarSchedule::israel, 2025, 4, 14, "פסח - חול המועד - יום א׳ - א׳ לעומר"},
      {CalendarSchedule::israel, 2025, 5, 1, "יום העצמאות - י״ח לעומר"},
      {CalendarSchedule::diaspora, 2025, 5, 16, "ל״ג בעומר - ל״ג לעומר"},
      {CalendarSchedule::diaspora, 2024, 3, 24, "פורים"},  // 14 Adar II
      {CalendarSchedule::diaspora, 2024, 2, 23, "פורים קטן"},
      {CalendarSchedule::diaspora, 2025, 8, 3, "תשעה באב"},
      {CalendarSchedule::diaspora, 2025, 6, 20, ""},
  };
  for (const Case& c : cases) {
    const HebrewCalendar calendar(c.schedule);
    EXPECT_EQ(HolidayTitle(
                  Language::hebrew,
                  calendar.CivilToHebrew(CivilDateTime::FromParts(c.year, c.month, c.day)).value()),
              c.title)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// In Israel Yom Tov has one day: Rosh Hashana's two, Yom Kippur, and the first and last day of
// each festival, with Simcha Torah on Shemini Atseret.
TEST_F(PlaceHolidayTest, IsraelKeepsOneDayOfYomTov) {
  const HebrewCalendar israel(CalendarSchedule::israel);
  // Listed in the order of the year from Tishri, because the titles are collected day by day and
  // compared as a whole: an extra, missing or misplaced Yom Tov fails.
  const std::vector<std::string> yomTov = {"Rosh Hashana - day 1",
                                           "Rosh Hashana - day 2",
                                           "Yom Kippur",
                                           "Sukkot - day 1",
                                           "Shemini Atseret / Simcha Torah",
                                           "Pessah - day 1",
                                           "Pessah - day 7 - Omer 6",
                                           "Shavuot - day 1"};
  for (int year = 5660; year <= 5861; ++year) {
    const std::vector<HebrewDate> days = DaysOfHebrewYear(year, israel);
    std::vector<std::string> titles;
    int sukkotHolHamoed = 0;
    int pessahHolHamoed = 0;
    for (const HebrewDate& day : days) {
      const std::string_view title = HolidayTitle(day);
      if (IsYomTov(day)) titles.emplace_back(title);
      // The comparison adds 1 or 0. Pessah has five such days, 16 to 20 Nisan. Sukkot has six days
      // between its first day and 22 Tishri, of which five bear this title.
      sukkotHolHamoed += title.starts_with("Sukkot Hol Hamoed - day ");
      pessahHolHamoed += title.starts_with("Pessah - Hol Hamoed - day ");
      // Candles are lit for Yom Tov or Shabbat only: never on the evening of a last day.
      if (IsYomTov(day) && IsCandleLightingDay(day)) {
        EXPECT_TRUE(title.starts_with("Rosh Hashana - day 1")) << year << ' ' << title;
      }
    }
    EXPECT_EQ(titles, yomTov) << year;
    EXPECT_EQ(sukkotHolHamoed, 5) << year;
    EXPECT_EQ(pessahHolHamoed, 5) << year;
    // DayIndex asks the Diaspora calendar, which is fine here because the schedule changes
    // holidays, not the lengths of months. 23 Tishri, 22 Nisan and 7 Sivan are second days kept in
    // the Diaspora; here they have no festival title, though 22 Nisan keeps its Omer count.
    EXPECT_EQ(HolidayTitle(days[DayIndex(year, kTishri, 16)]), "Sukkot Hol Hamoed - day 1");
    EXPECT_EQ(HolidayTitle(days[DayIndex(year, kTishri, 23)]), "");
    EXPECT_EQ(HolidayTitle(days[DayIndex(year, kNisan, 16)]),
              "Pessah - Hol Hamoed - day 1 - Omer 1");
    EXPECT_EQ(HolidayTitle(days[DayIndex(year, kNisan, 22)]), "Omer 7");
    EXPECT_EQ(HolidayTitle(days[DayIndex(year, kSivan, 7)]), "");
  }
  // The same table keeps the Diaspora's years beside Israel's: neither displaces the other.
  const CivilDateTime day23 = CivilDateTime::FromParts(2024, 10, 25);
  EXPECT_EQ(HolidayTitle(HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(day23).value()),
            "Simcha Torah");
  EXPECT_EQ(HolidayTitle(israel.CivilToHebrew(day23).value()), "");
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(PlaceHolidayTest, TheProcessWideTablePlacesHolidaysThroughItsHook) {
  const CivilDateTime roshHashana = CivilDateTime::FromParts(2000, 9, 30);
  EXPECT_EQ(
      HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(roshHashana).value().holidayRow,
      kRoshHashanaDay1Row);
  // With an empty hook, dates still convert but carry kNoHoliday. The reset makes the year be
  // built again, since the conversion above has already built it with its holidays.
  YearTable().SetPlaceHolidayHook({});
  YearTable().Reset();
  EXPECT_EQ(
      HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(roshHashana).value().holidayRow,
      kNoHoliday);
}

}  // namespace
}  // namespace orelin
