#include "calendar/torah_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calendar/holiday_table.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

using namespace std::chrono;

constexpr std::uint8_t kBereshit = 0;
constexpr std::uint8_t kHaazinu = 52;
constexpr std::uint8_t kHaberaHa = 53;

// The reading numbers of a text written by ReadingsText: each name followed by one blank.
// Names may hold blanks themselves ("LeH LeHa"), so the longest name that fits is taken.
std::vector<int> ReadingNumbers(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    int best = -1;
    for (int n = 0; n < kReadingCount; ++n) {
      const std::string_view name = ReadingNames[n];
      if (text.starts_with(name) && text.size() > name.size() && text[name.size()] == ' ' &&
          (best < 0 || name.size() > ReadingNames[best].size()))
        best = n;
    }
    if (best < 0) {
      ADD_FAILURE() << "not a reading: '" << text << "'";
      return numbers;
    }
    numbers.push_back(best);
    text.remove_prefix(ReadingNames[best].size() + 1);
  }
  return numbers;
}

std::string TextOf(CivilDateTime date, CalendarSchedule schedule = CalendarSchedule::diaspora) {
  std::string text;
  const HebrewCalendar calendar(schedule);
  ReadingsText(calendar.CivilToHebrew(date).value(), text, calendar);
  return text;
}

class ReadingsTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }
  void TearDown() override {
    SetClockSource({});
    YearTable().Reset();
  }
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

TEST_F(ReadingsTest, NextReadingJoinsOnlyThePairsOfItsRow) {
  const ReadingScheduleRow& allPairs = ReadingSchedule[7];  // common year, seven pairs
  const ReadingScheduleRow& noPairs = ReadingSchedule[5];   // leap year, none
  struct Case {
    const ReadingScheduleRow* row;
    int counter;
    ReadingPair expected;
    int counterAfter;
  };
  const Case cases[] = {
      {&allPairs, 0, {0, kNoReading}, 0},    {&allPairs, 21, {21, 22}, 22},
      {&allPairs, 22, {22, kNoReading}, 22}, {&allPairs, 50, {50, 51}, 51},
      {&allPairs, 52, {52, kNoReading}, 52}, {&noPairs, 21, {21, kNoReading}, 21},
      {&noPairs, 41, {41, kNoReading}, 41},  {&ReadingSchedule[4], 50, {50, 51}, 51},
  };
  for (const Case& c : cases) {
    int counter = c.counter;
    const ReadingPair pair = NextReading(*c.row, counter);
    EXPECT_EQ(pair.first, c.expected.first) << c.counter;
    EXPECT_EQ(pair.second, c.expected.second) << c.counter;
    EXPECT_EQ(counter, c.counterAfter) << c.counter;
  }
}

TEST(ReadingPairNameInHebrew, JoinsAPairWithAHyphen) {
  struct Case {
    ReadingPair pair;
    std::string_view name;
  };
  const Case cases[] = {
      {{kVayaHel, kPekude}, "ויקהל-פקודי"},    {{kNitsavim, kVayeleH}, "נצבים-וילך"},
      {{kBereshit, kNoReading}, "בראשית"},     {{kLeHLeHa, kNoReading}, "לך לך"},
      {{kHaberaHa, kNoReading}, "וזאת הברכה"}, {{kNoReading, kNoReading}, ""},
      {{kReadingCount, kPekude}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadingPairName(Language::hebrew, c.pair), c.name) << int{c.pair.first};
}

TEST_F(ReadingsTest, EveryYearOfTheCalendarHasAScheduleRowAndEveryRowAYear) {
  std::set<const ReadingScheduleRow*> used;
  for (int year = 3861; year <= 7189; ++year) {
    const int slot = YearTable().EnsureYear(year, CalendarSchedule::diaspora);
    ASSERT_NE(slot, HebrewYearTable::kNoSlot) << year;
    const Outcome<const ReadingScheduleRow*> row = FindScheduleRow(YearTable().Record(slot));
    ASSERT_TRUE(row) << year;
    used.insert(*row);
  }
  EXPECT_EQ(used.size(), ReadingSchedule.size());
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ReadingsTest, AYearThatFitsNoRowSaysWhyAndHasNoReadings) {
  // No year begins on a Sunday.
  HebrewYearRecord year =
      YearTable().Record(YearTable().EnsureYear(5785, CalendarSchedule::diaspora));
  year.firstDay = year.firstDay - TimeSpan(4);
  HebrewYearRecord next =
      YearTable().Record(YearTable().EnsureYear(5786, CalendarSchedule::diaspora));
  const HebrewYearRecord nextBefore = next;
  ASSERT_EQ(year.firstDay.DayOfWeek(), 1);

  EXPECT_EQ(FindScheduleRow(year).Reason(), "Parasha Pair Not Found");
  EXPECT_FALSE(FillReadings(year, &next));
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_TRUE(year.state.ReadingsFilled());
  for (int i = 0; i < year.length; ++i) {
    if (!IsHolHaMoed(CalendarSchedule::diaspora, year.days[i].month, year.days[i].day)) {
      EXPECT_EQ(year.days[i].readings[0], kNoReading) << i;
    }
  }
  for (int i = 0; i < next.length; ++i)
    EXPECT_EQ(next.days[i].readings, nextBefore.days[i].readings) << i;
}

TEST_F(ReadingsTest, ADateThatDoesNotExistHasNoReadings) {
  std::string text = "Parasha ";
  EXPECT_FALSE(ReadingsText(HebrewDate::FromParts(5761, 2, 30), text,
                            HebrewCalendar(CalendarSchedule::diaspora)));
  EXPECT_EQ(text, "Parasha ");
  // The calendar tells no one; the date's place says why there is none.
  EXPECT_TRUE(notifier.messages.empty());
  EXPECT_EQ(HebrewCalendar(CalendarSchedule::diaspora)
                .LocateHebrewDate(HebrewDate::FromParts(5761, 2, 30))
                .Reason(),
            "Wrong Hebrew Date! Oy Ve! Error!!!");
}

TEST_F(ReadingsTest, TheFirstAndLastYearsOfTheCalendarHaveTheirReadings) {
  // Neither has the neighbour that the fill would use, and neither is an error.
  std::string text;
  EXPECT_TRUE(ReadingsText(HebrewDate::FromParts(3861, 1, 1), text,
                           HebrewCalendar(CalendarSchedule::diaspora)));
  EXPECT_EQ(text, "Vayera PinHas ");
  text.clear();
  EXPECT_TRUE(ReadingsText(HebrewDate::FromParts(7189, 1, 23), text,
                           HebrewCalendar(CalendarSchedule::diaspora)));
  EXPECT_EQ(text, "HaberaHa Bereshit PinHas ");
  text.clear();
  EXPECT_TRUE(
      ReadingsText(HebrewDate::FromParts(7189, 13, 28), text,
                   HebrewCalendar(CalendarSchedule::diaspora)));  // the calendar's last Shabbat
  EXPECT_EQ(text, "Nitsavim ");
  EXPECT_TRUE(notifier.messages.empty());
}

// Walks every day from Simcha Torah of `firstYear` to Simcha Torah of `lastYear` and checks the
// cycle: Shabbat portions run from Bereshit to Haazinu in order, each once, alone or joined;
// Yom Tov reads its own; Shabbat Hol HaMoed reads Ki-Tissa and PinHas; Rosh Hodesh adds PinHas.
void CheckTheCycle(CalendarSchedule schedule, int firstYear, int lastYear) {
  // Israel keeps Simcha Torah with Shemini Atseret, a day before the Diaspora.
  const int simchaTorah = schedule == CalendarSchedule::israel ? 22 : 23;
  const HebrewCalendar calendar(schedule);
  const CivilDateTime start =
      calendar.HebrewToCivil(HebrewDate::FromParts(firstYear, 1, simchaTorah)).value();
  const CivilDateTime end =
      calendar.HebrewToCivil(HebrewDate::FromParts(lastYear, 1, simchaTorah)).value();
  std::vector<int> portions;
  int cycles = 0;
  for (CivilDateTime date = start; date <= end; date += TimeSpan(1)) {
    const HebrewDate hebrew = calendar.CivilToHebrew(date).value();
    std::string text;
    const bool any = ReadingsText(hebrew, text, calendar);
    const std::vector<int> readings = ReadingNumbers(text);
    ASSERT_EQ(any, !readings.empty());
    const std::string where = date.ShortDateText() + " '" + text + "'";
    const Readings holiday = HolidayReadings(hebrew.holidayRow);

    if (IsYomTov(hebrew)) {
      std::vector<int> own;
      for (std::uint8_t r : holiday)
        if (r != kNoReading) own.push_back(r);
      ASSERT_EQ(readings, own) << where;
      if (hebrew.month == kTishri && hebrew.day == simchaTorah) {
        ASSERT_EQ(readings, (std::vector<int>{kHaberaHa, kBereshit, kPinHas})) << where;
        if (date > start) {
          std::vector<int> cycle(kHaazinu + 1);
          for (int n = 0; n <= kHaazinu; ++n)
            cycle[n] = n;
          ASSERT_EQ(portions, cycle) << "the year before " << where;
          ++cycles;
        }
        portions.clear();
      }
      continue;
    }
    if (hebrew.weekday != kShabbat) {
      ASSERT_EQ(readings, hebrew.isRoshHodesh ? std::vector<int>{kPinHas} : std::vector<int>{})
          << where;
      continue;
    }
    ASSERT_FALSE(readings.empty()) << "a Shabbat without a reading: " << where;
    std::size_t next = 0;
    if (IsHolHaMoed(schedule, hebrew.month, hebrew.day)) {
      ASSERT_EQ(readings, (std::vector<int>{kKiTissa, kPinHas})) << where;
      continue;
    } else {
      portions.push_back(readings[next++]);
      // A joined portion is the one that follows.
      if (next < readings.size() && readings[next] == readings[0] + 1)
        portions.push_back(readings[next++]);
    }
    const std::vector<int> rest(readings.begin() + static_cast<std::ptrdiff_t>(next),
                                readings.end());
    ASSERT_EQ(rest, hebrew.isRoshHodesh ? std::vector<int>{kPinHas} : std::vector<int>{}) << where;
  }
  EXPECT_EQ(cycles, lastYear - firstYear);
}

TEST_F(ReadingsTest, TheCycleRunsThroughEveryYearFrom1900To2100) {
  CheckTheCycle(CalendarSchedule::diaspora, 5660, 5861);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ReadingsTest, TheIsraelCycleRunsThroughEveryYearFrom1900To2100) {
  CheckTheCycle(CalendarSchedule::israel, 5660, 5861);
  EXPECT_TRUE(notifier.messages.empty());
}

// The Shabbatot from Pessah to the week in which the two cycles meet again, in the Diaspora
// and in Israel (the Israel calendars of the Ministry of Religious Services; Hebcal agrees).
TEST_F(ReadingsTest, IsraelRunsAWeekAheadUntilTheDiasporaJoinsAPair) {
  struct Case {
    int year, month, day;
    std::string_view diaspora, israel, why;
  };
  const Case cases[] = {
      {2018, 4, 7, "Re-eh PinHas ", "Shemini ", "22 Nisan 5778, the eighth day on Shabbat"},
      {2018, 4, 14, "Shemini ", "Tazria Metzora ", ""},
      {2018, 5, 5, "Emor ", "Behar ", ""},
      {2018, 5, 12, "Behar Be'hukotay ", "Be'hukotay ", "Israel reads them apart"},
      {2018, 5, 19, "Bemidbar ", "Bemidbar ", "together again"},
      {2022, 4, 23, "Re-eh PinHas ", "A'hare-Mot ", "a leap year: apart until Mattot"},
      {2022, 7, 23, "PinHas ", "Mattot ", ""},
      {2022, 7, 30, "Mattot Mass-he ", "Mass-he ", ""},
      {2022, 8, 6, "Devarim ", "Devarim ", ""},
      {2023, 5, 27, "Re-eh PinHas ", "Nasso ", "7 Sivan 5783, Shavuot's second day"},
      {2023, 6, 24, "KoraH ", "Hukat ", ""},
      {2023, 7, 1, "Hukat Balak ", "Balak ", ""},
      {2023, 7, 8, "PinHas ", "PinHas ", ""},
  };
  for (const CalendarSchedule schedule : {CalendarSchedule::diaspora, CalendarSchedule::israel}) {
    for (const Case& c : cases) {
      EXPECT_EQ(TextOf(CivilDateTime::FromParts(c.year, c.month, c.day), schedule),
                schedule == CalendarSchedule::israel ? c.israel : c.diaspora)
          << c.year << "-" << c.month << "-" << c.day << " " << c.why;
    }
  }
}

// Yom Tov readings by the festival's day (Shulchan Aruch, Orach Chayim 488-494).
TEST_F(ReadingsTest, FestivalReadings) {
  struct Case {
    CalendarSchedule schedule;
    int year, month, day;
    std::string_view readings;
  };
  constexpr auto D = CalendarSchedule::diaspora;
  constexpr auto I = CalendarSchedule::israel;
  const Case cases[] = {
      {D, 2024, 4, 29, "Beshalla'h PinHas "},          // Pessah day 7
      {D, 2024, 4, 30, "Re-eh PinHas "},               // Pessah day 8
      {D, 2024, 6, 12, "Yitro PinHas "},               // Shavuot day 1
      {D, 2024, 6, 13, "Re-eh PinHas "},               // Shavuot day 2
      {D, 2024, 4, 27, "Ki-Tissa PinHas "},            // Shabbat Hol HaMoed, 19 Nisan
      {D, 2024, 10, 19, "Ki-Tissa PinHas "},           // Shabbat Hol HaMoed, 17 Tishri
      {I, 2024, 4, 29, "Beshalla'h PinHas "},          // Pessah day 7, the last in Israel
      {I, 2024, 4, 30, ""},                            // 22 Nisan, a weekday
      {I, 2024, 6, 12, "Yitro PinHas "},               // Shavuot
      {I, 2024, 6, 13, ""},                            // 7 Sivan, a weekday
      {I, 2024, 10, 24, "HaberaHa Bereshit PinHas "},  // Shemini Atseret and Simcha Torah
      {I, 2024, 10, 25, ""},                           // 23 Tishri, a weekday
      {I, 2019, 10, 19, "Ki-Tissa PinHas "},           // 20 Tishri, Shabbat Hol HaMoed
      {I, 2023, 4, 8, "Ki-Tissa PinHas "},             // 17 Nisan 5783, Shabbat Hol HaMoed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextOf(CivilDateTime::FromParts(c.year, c.month, c.day), c.schedule), c.readings)
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(HolidayReadings(OmerRow(3)), (Readings{kMishpatim, kPinHas, kNoReading, kNoReading}));
}

// The readings of every day of a stretch of Hebrew years, looked up in the order given.
class ReadingsOrderTest : public ReadingsTest {
 protected:
  static constexpr int kFirstYear = 5730;
  static constexpr int kLastYear = 5800;

  void SetUp() override {
    ReadingsTest::SetUp();
    const HebrewCalendar calendar(CalendarSchedule::diaspora);
    first_ = calendar.HebrewToCivil(HebrewDate::FromParts(kFirstYear, 1, 1)).value();
    const CivilDateTime end =
        calendar.HebrewToCivil(HebrewDate::FromParts(kLastYear + 1, 1, 1)).value();
    dayCount_ = (end - first_).WholeDays();
    expected_ = LookUp(Forward());
    YearTable().Reset();
  }

  std::vector<int> Forward() const {
    std::vector<int> days(static_cast<std::size_t>(dayCount_));
    for (int i = 0; i < dayCount_; ++i)
      days[i] = i;
    return days;
  }
  CivilDateTime Day(int offset) const { return first_ + TimeSpan(offset); }
  int OffsetOf(int year, int month, int day) const {
    return (HebrewCalendar(CalendarSchedule::diaspora)
                .HebrewToCivil(HebrewDate::FromParts(year, month, day))
                .value() -
            first_)
        .WholeDays();
  }

  // The texts of the days, indexed by day, looked up in the order of `days`.
  std::vector<std::string> LookUp(const std::vector<int>& days) const {
    std::vector<std::string> texts(static_cast<std::size_t>(dayCount_));
    for (int day : days)
      texts[day] = TextOf(Day(day));
    return texts;
  }
  void ExpectSame(const std::vector<int>& days) const {
    const std::vector<std::string> texts = LookUp(days);
    for (int day : days)
      ASSERT_EQ(texts[day], expected_[day]) << Day(day).ShortDateText();
  }

  // The slot of a year in the table, or kNoSlot; looking does not count as a use.
  static int SlotOf(int year) { return YearTable().PeekYear(year, CalendarSchedule::diaspora); }

  ManualClock clock{local_days{2026y / 12 / 15} + 9h};
  CivilDateTime first_;
  int dayCount_ = 0;
  std::vector<std::string> expected_;
};

TEST_F(ReadingsOrderTest, BackwardsAndShuffled) {
  std::vector<int> days = Forward();
  std::reverse(days.begin(), days.end());
  ExpectSame(days);

  YearTable().Reset();
  std::shuffle(days.begin(), days.end(), std::mt19937(5784));
  ExpectSame(days);
}

TEST_F(ReadingsOrderTest, EachDayAsTheFirstOfAFreshTable) {
  // Simcha Torah and the days around the turn of a year are filled by two different years.
  for (int year : {5784, 5785}) {
    for (int day = 1; day <= 30; ++day) {
      YearTable().Reset();
      ExpectSame({OffsetOf(year, 1, day)});
    }
    YearTable().Reset();
    ExpectSame({OffsetOf(year - 1, 13, 29)});
  }
}

TEST_F(ReadingsOrderTest, AYearBuiltAgainAfterTheYearBeforeWasFilled) {
  // Filling 5784 writes the first days of 5785 too.
  TextOf(Day(OffsetOf(5784, 2, 1)));
  ASSERT_NE(SlotOf(5785), HebrewYearTable::kNoSlot);
  // 5785 is then used longest ago: the 49th year built after it takes its place.
  TextOf(Day(OffsetOf(5784, 3, 1)));
  for (int year = 5000; year < 5049; ++year)
    YearTable().EnsureYear(year, CalendarSchedule::diaspora);
  ASSERT_EQ(SlotOf(5785), HebrewYearTable::kNoSlot);
  ASSERT_TRUE(YearTable().Record(SlotOf(5784)).state.ReadingsFilled());

  std::vector<int> days;
  for (int offset = OffsetOf(5785, 1, 1); offset < OffsetOf(5786, 1, 1); ++offset)
    days.push_back(offset);
  ExpectSame(days);
}

TEST_F(ReadingsOrderTest, AFilledYearBuiltOverItsOwnRecord) {
  TextOf(Day(OffsetOf(5784, 2, 1)));
  YearTable().BuildYear(5784, CalendarSchedule::diaspora);
  YearTable().BuildYear(5785, CalendarSchedule::diaspora);
  ExpectSame(
      {OffsetOf(5784, 3, 1), OffsetOf(5784, 13, 25), OffsetOf(5785, 1, 3), OffsetOf(5785, 1, 17)});
}

TEST_F(ReadingsOrderTest, AClockThatStandsStill) {
  // The table counts its uses and never asks the clock, so no reading depends on it.
  SetClockSource(std::ref(clock));
  ExpectSame(Forward());
}

TEST_F(ReadingsOrderTest, AClockSetBackByDays) {
  // Nor does a clock set back after the table was filled change a reading.
  SetClockSource(std::ref(clock));
  for (int year = 5000; year < 5050; ++year)
    YearTable().EnsureYear(year, CalendarSchedule::diaspora);
  clock.Advance(-hours(72));
  ExpectSame(Forward());
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// Days of 5785 in the Diaspora, their portions as the English text names them.
TEST(ReadingsTextInHebrew, JoinsTheWeeklyPairsAndListsAHolidaysReadings) {
  struct Case {
    CivilDateTime date;
    std::string_view text;
  };
  const Case cases[] = {
      {CivilDateTime::FromParts(2024, 10, 26), "בראשית"},
      // Tazria and Metzora read together; a holiday's two readings are not one portion.
      {CivilDateTime::FromParts(2025, 5, 3), "תזריע-מצורע"},
      {CivilDateTime::FromParts(2025, 4, 13), "בא, פינחס"},
      {CivilDateTime::FromParts(2024, 10, 25), "וזאת הברכה, בראשית, פינחס"},
      // A weekday has none.
      {CivilDateTime::FromParts(2024, 10, 28), ""},
  };
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const Case& c : cases) {
    EXPECT_EQ(ReadingsText(Language::hebrew, calendar.CivilToHebrew(c.date).value(), calendar),
              c.text)
        << c.date.ShortDateText();
  }
}

}  // namespace
}  // namespace orelin
