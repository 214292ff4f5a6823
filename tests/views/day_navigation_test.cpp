/*
 * Checks how the day views move between dates: searching forward or backward for a day that a
 * predicate accepts, keeping dates within the calendar's range, and comparing or combining dates
 * and times of day. The search gets its rule as a callable, so some tests pass the real Hebrew
 * calendar and others a stub that shows when it is asked.
 */
#include "views/day_navigation.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "support/civil_days.h"
#include "views/day_views.h"

namespace orelin {
namespace {

constexpr SearchDirection kForward = SearchDirection::forward;
constexpr SearchDirection kBackward = SearchDirection::backward;

// Day counts built along different roads may differ in their last bits.
void ExpectSameInstant(CivilDateTime actual, CivilDateTime expected) {
  // The tolerance is in days: 1e-9 of a day is about 0.09 milliseconds, far below any clock time
  // compared here.
  EXPECT_NEAR(actual.Days(), expected.Days(), 1e-9) << actual.ShortDateText();
}

TEST(DayNavigationTest, HagSearchWithTheCalendarStopsOnRoshHodeshYomTovAndListedDays) {
  YearTable().Reset();
  // A day the calendar cannot convert has no Hebrew date and counts as no stop.
  const auto stops = [](CivilDateTime day) {
    const std::optional<HebrewDate> hebrew =
        HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(day);
    return hebrew && StopsHagSearch(*hebrew);
  };
  // The search starts beside the given day, never on it: 1 November is itself a stop, yet going
  // forward from it gives 2 November. The time of day is carried along, so 15:30 stays 15:30.
  struct Case {
    CivilDateTime from;
    SearchDirection direction;
    CivilDateTime expected;
  };
  // 1 Tishri 5785 fell on 3 October 2024; 30 Tishri, the first day of Rosh Hodesh Heshvan, on
  // 1 November, and 1 Heshvan on 2 November.
  const Case cases[] = {
      {Day(2024, 10, 31, 15, 30), kForward, Day(2024, 11, 1, 15, 30)},  // the day before
      {Day(2024, 11, 1), kForward, Day(2024, 11, 2)},                   // second day of Rosh Hodesh
      {Day(2024, 11, 2), kForward, Day(2024, 12, 1)},                   // 30 Heshvan
      {Day(2024, 11, 1), kBackward, Day(2024, 10, 25)},                 // back to Simcha Torah
      {Day(2024, 10, 4, 8, 0), kBackward, Day(2024, 10, 3, 8, 0)},
  };
  for (const Case& c : cases) {
    ExpectSameInstant(FindHagDay(c.from, c.direction, stops), c.expected);
  }
}

TEST(DayNavigationTest, HagSearchThatFindsNothingStaysOnTheShownDate) {
  const auto never = [](CivilDateTime) { return false; };
  const CivilDateTime from = Day(2024, 10, 31, 12);
  EXPECT_EQ(FindHagDay(from, kForward, never), from);
  EXPECT_EQ(FindHagDay(from, kBackward, never), from);
  // At the ends of the calendar the search does not step outside it.
  int asked = 0;
  // This predicate accepts every day, so a count of zero proves that the range is checked before
  // the predicate is asked.
  const auto counting = [&asked](CivilDateTime) {
    ++asked;
    return true;
  };
  EXPECT_EQ(FindHagDay(LastCoveredDay(), kForward, counting), LastCoveredDay());
  EXPECT_EQ(FindHagDay(FirstCoveredDay(), kBackward, counting), FirstCoveredDay());
  EXPECT_EQ(asked, 0);
}

TEST(DayNavigationTest, CoveredDaysAreThoseTheCalendarWorksOut) {
  YearTable().Reset();
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  EXPECT_EQ(FirstCoveredDay().ShortDateText(), "0101-01-01");
  EXPECT_EQ(LastCoveredDay().ShortDateText(), "3429-09-20");
  EXPECT_EQ(calendar.CivilToHebrew(FirstCoveredDay() - TimeSpan(1.0)), std::nullopt);
  EXPECT_EQ(calendar.CivilToHebrew(FirstCoveredDay()).value().year, CoveredDays().firstYear);
  EXPECT_EQ(calendar.CivilToHebrew(LastCoveredDay()).value().year, CoveredDays().lastYear);
  EXPECT_NE(calendar.CivilToHebrew(FirstCoveredDay()), std::nullopt);
  EXPECT_NE(calendar.CivilToHebrew(LastCoveredDay()), std::nullopt);
  EXPECT_EQ(calendar.CivilToHebrew(LastCoveredDay() + TimeSpan(1.0)), std::nullopt);
  // Clamping moves only the date and keeps the time of day: 1.25 days past the last day becomes
  // that day plus 0.25.
  ExpectSameInstant(ClampToCoveredDays(LastCoveredDay() + TimeSpan(1.25)),
                    LastCoveredDay() + TimeSpan(0.25));
  // Half a day before the first day is noon of the day before, so the result is noon of the first
  // day.
  ExpectSameInstant(ClampToCoveredDays(FirstCoveredDay() - TimeSpan(0.5)),
                    FirstCoveredDay() + TimeSpan(0.5));
  EXPECT_EQ(ClampToCoveredDays(Day(2024, 1, 1, 6)), Day(2024, 1, 1, 6));
}

TEST(DayNavigationTest, SameDayIgnoresTheTimeOfDay) {
  EXPECT_TRUE(IsSameDay(Day(2024, 10, 3, 0, 0), Day(2024, 10, 3, 23, 59)));
  EXPECT_FALSE(IsSameDay(Day(2024, 10, 3, 23, 59), Day(2024, 10, 4, 0, 0)));
  // Day counts are negative here, where dropping the fraction would round up instead of down to
  // the start of the day.
  EXPECT_TRUE(IsSameDay(Day(1800, 2, 1, 18), Day(1800, 2, 1, 3)));  // before day 0 too
  // The date comes from the first argument and the clock time from the second.
  ExpectSameInstant(WithTimeOf(Day(2024, 5, 6), Day(2000, 1, 1, 13, 45)), Day(2024, 5, 6, 13, 45));
}

}  // namespace
}  // namespace orelin
