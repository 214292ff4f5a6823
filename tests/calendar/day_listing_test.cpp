#include "calendar/day_listing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

std::int32_t DayOf(CivilDateTime date) {
  return static_cast<std::int32_t>(date.Days());
}

// A listing tells each day what the day-by-day questions tell it, asked of a table of their own:
// across the start of a Hebrew year (whose first days come from the fill of the year before), at
// both ends of the calendar, and over a stretch long enough to replace every record of the table.
TEST(DayListing, TellsEachDayWhatTheDayByDayQuestionsTell) {
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const CoveredDayRange covered = CoveredDays();
  struct Range {
    CivilDateTime first;
    CivilDateTime last;
  };
  const std::vector<Range> ranges = {
      // 1 Tishri 5785 first, in a table that has not worked 5784 out.
      {CivilDateTime::FromParts(2024, 10, 3), CivilDateTime::FromParts(2024, 10, 20)},
      {CivilDateTime::FromParts(2024, 9, 20), CivilDateTime::FromParts(2024, 11, 2)},
      {CivilDateTime::FromParts(2000, 10, 1), CivilDateTime::FromParts(2000, 10, 1)},
      {covered.first, covered.first + TimeSpan(800.0)},
      {covered.last - TimeSpan(800.0), covered.last},
      {CivilDateTime::FromParts(1900, 1, 1), CivilDateTime::FromParts(1960, 12, 31)},
  };
  for (const CalendarSchedule schedule : {CalendarSchedule::diaspora, CalendarSchedule::israel}) {
    YearTable().Reset();
    const HebrewCalendar listed(schedule);
    HebrewYearTable ownTable{PlaceHoliday};
    const HebrewCalendar asked(ownTable, schedule);
    for (const Range& range : ranges) {
      std::int32_t expectedDay = DayOf(range.first);
      const bool whole = ForEachListedDay(
          listed, DayOf(range.first), DayOf(range.last), [&](const ListedDay& day) {
            ASSERT_EQ(day.civilDay, expectedDay);
            const CivilDateTime date(static_cast<double>(expectedDay++));
            const HebrewDate hebrew = asked.CivilToHebrew(date).value();
            EXPECT_EQ(day.date, hebrew) << date.ShortDateText();
            EXPECT_EQ(day.readings, ReadingsOfDay(hebrew, asked)) << date.ShortDateText();
            EXPECT_EQ(day.specialShabbat, SpecialShabbatIndex(hebrew, asked))
                << date.ShortDateText();
          });
      EXPECT_TRUE(whole);
      EXPECT_EQ(expectedDay, DayOf(range.last) + 1);
    }
  }
  EXPECT_TRUE(notifier.messages.empty());
  YearTable().Reset();
}

// A day the calendar cannot convert ends the listing there, after the days before it.
TEST(DayListing, StopsAtTheFirstDayItCannotConvert) {
  const CoveredDayRange covered = CoveredDays();
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  std::int32_t visited = 0;
  EXPECT_FALSE(ForEachListedDay(calendar, DayOf(covered.last) - 2, DayOf(covered.last) + 5,
                                [&](const ListedDay&) { ++visited; }));
  EXPECT_EQ(visited, 3);
  visited = 0;
  EXPECT_FALSE(ForEachListedDay(calendar, DayOf(covered.first) - 1, DayOf(covered.first) + 5,
                                [&](const ListedDay&) { ++visited; }));
  EXPECT_EQ(visited, 0);
}

}  // namespace
}  // namespace orelin
