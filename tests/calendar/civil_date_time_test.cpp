/*
 * Checks the civil date type, which holds a date and time as a count of days with a fraction,
 * together with the spans between such values. Known dates fix the origin and the weekdays, and a
 * walk over the whole calendar then shows that parts and day counts convert both ways. The
 * remaining tests cover rounding at midnight, impossible and damaged values, comparison, text and
 * the replaceable clock. That clock is shared by the whole program, so the test that installs one
 * has to put the default back.
 */
#include "calendar/civil_date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace orelin {
namespace {

TEST(CivilDateTime, KnownDaysAndWeekdays) {
  struct Case {
    int year, month, day;
    double days;
    int weekday;
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday. Dates before the origin have negative day
  // counts, and the first and last rows are the limits of the calendar.
  const Case cases[] = {
      {1899, 12, 30, 0, 7},                                 // day 0 is a Saturday
      {2000, 9, 30, 36799, 7},                              // 1 Tishri 5761
      {2000, 4, 20, 36636, 5},                              // a Thursday
      {1970, 1, 1, 25569, 5},     {100, 1, 1, -657434, 6},  // the first day that can be formed
      {9999, 12, 31, 2958465, 6},                           // the last
  };
  for (const Case& c : cases) {
    const CivilDateTime date = CivilDateTime::FromParts(c.year, c.month, c.day);
    EXPECT_TRUE(date.IsValid());
    // Exact comparison works because a midnight is a whole number, which a double holds without
    // error at this size.
    EXPECT_EQ(date.Days(), c.days) << c.year << '-' << c.month << '-' << c.day;
    EXPECT_EQ(date.DayOfWeek(), c.weekday) << c.year << '-' << c.month << '-' << c.day;
  }
  const CivilDateTime zero(0.0);
  EXPECT_EQ(zero.Year(), 1899);
  EXPECT_EQ(zero.Month(), 12);
  EXPECT_EQ(zero.Day(), 30);
}

TEST(CivilDateTime, EveryDayRoundTripsWithConsecutiveWeekdays) {
  const CivilDateTime first = CivilDateTime::FromParts(100, 1, 1);
  const CivilDateTime last = CivilDateTime::FromParts(9999, 12, 31);
  int weekday = first.DayOfWeek();
  // Adding 1 to a double stays exact over these three and a half million days, so the loop meets
  // each midnight and ends on the last one.
  for (double d = first.Days(); d <= last.Days(); ++d) {
    const CivilDateTime date(d);
    const CivilDateTime again = CivilDateTime::FromParts(date.Year(), date.Month(), date.Day());
    // A fatal assertion ends the walk at the first bad day; otherwise one error could repeat for
    // millions of days.
    ASSERT_EQ(again, date) << d;
    ASSERT_EQ(date.DayOfWeek(), weekday) << d;
    // Steps from 1 to 7 and back: 3 gives 4, and 7 gives 7 % 7 + 1 = 1.
    weekday = weekday % 7 + 1;
  }
}

TEST(CivilDateTime, DatesThatDoNotExistAreInvalid) {
  // Parts out of range must be refused, not carried over: 31 April does not become 1 May, nor
  // 24:00 the next day. 1900 is not a leap year, while 2000, checked below, is one.
  const int cases[][6] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
                          {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},
                          {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
                          {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {3430, 4, 31, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_FALSE(CivilDateTime::FromParts(c[0], c[1], c[2], c[3], c[4], c[5]).IsValid())
        << c[0] << '-' << c[1] << '-' << c[2];
  }
  EXPECT_TRUE(CivilDateTime::FromParts(2024, 2, 29).IsValid());
  EXPECT_TRUE(CivilDateTime::FromParts(2000, 2, 29).IsValid());
}

TEST(CivilDateTime, TimeOfDayReadsRoundedToTheSecond) {
  const CivilDateTime t = CivilDateTime::FromParts(2000, 6, 21, 5, 33, 56);
  EXPECT_EQ(t.Hour(), 5);
  EXPECT_EQ(t.Minute(), 33);
  EXPECT_EQ(t.Second(), 56);
  EXPECT_EQ(t.Date(), CivilDateTime::FromParts(2000, 6, 21));
  // Less than half a second before midnight reads as the next day's 00:00:00.
  const CivilDateTime late = CivilDateTime::FromParts(2000, 12, 31) + TimeSpan(1.0 - 0.4 / 86400);
  // At 0.4 seconds before midnight the rounding has to carry through every part at once, here into
  // a new day, month and year.
  EXPECT_EQ(late.Year(), 2001);
  EXPECT_EQ(late.Month(), 1);
  EXPECT_EQ(late.Day(), 1);
  EXPECT_EQ(late.Hour(), 0);
  EXPECT_EQ(late.Second(), 0);
}

TEST(CivilDateTime, TheDateOfAnInstantIsTheDayItHasReached) {
  const CivilDateTime day = CivilDateTime::FromParts(2024, 3, 1);
  // The last half second of the day reads 00:00:00 of the next, but is still this day.
  for (const double second : {0.0, 43200.0, 86399.4, 86399.6, 86399.999}) {
    // Date() does not follow the rounding of the parts: at 86399.6 seconds Hour() would read 0,
    // yet the date is still the old one.
    EXPECT_EQ((day + TimeSpan(second / 86400)).Date(), day) << second;
  }
  EXPECT_EQ((day + TimeSpan(1.0)).Date(), day + TimeSpan(1.0));
  // A sum that misses midnight in its last bits is midnight.
  const CivilDateTime sum = day + TimeSpan(0.1) + TimeSpan(0.2) + TimeSpan(0.7);
  // Near day 45352 neighbouring doubles lie less than a microsecond apart, so a sum can fall short
  // of midnight by about that much. Date() must forgive this, but not the whole millisecond
  // missing from 86399.999 above.
  EXPECT_EQ(sum.Date(), day + TimeSpan(1.0));
}

TEST(CivilDateTime, ValuesFarOutsideTheCalendarStillHaveDefinedParts) {
  // What a damaged file or setting may hold; the parts mean nothing but must not be undefined
  // behaviour (the sanitizer builds stop on it).
  for (const double days : {std::nan(""), 1e300, -1e300, 4e12, -4e12}) {
    const CivilDateTime value(days);
    EXPECT_GE(value.Hour(), 0) << days;
    EXPECT_LT(value.Hour(), 24) << days;
    EXPECT_GE(value.DayOfWeek(), 1);
    EXPECT_LE(value.DayOfWeek(), 7);
    // The results are dropped on purpose. Converting a double to an integer type that cannot hold
    // it is undefined in C++, so making these calls is itself the check.
    value.ShortDateText();
    TimeSpan(days).WholeDays();
    TimeSpan(days).Seconds();
  }
}

TEST(CivilDateTime, SpansBetweenValues) {
  const CivilDateTime midnight = CivilDateTime::FromParts(2024, 3, 1);
  const CivilDateTime morning = CivilDateTime::FromParts(2024, 3, 1, 10, 30, 0);
  const CivilDateTime next = CivilDateTime::FromParts(2024, 3, 2);
  EXPECT_EQ((morning - midnight).WholeDays(), 0);
  EXPECT_EQ((next - midnight).Days(), 1.0);
  EXPECT_EQ((next - midnight).WholeDays(), 1);
  EXPECT_EQ((midnight - morning).WholeDays(), 0);  // truncation toward zero
  EXPECT_EQ((midnight - next).WholeDays(), -1);
  // A span built from parts must land on the same double as a date built from the same parts,
  // since the comparison is exact.
  EXPECT_EQ(midnight + TimeSpan::FromParts(0, 10, 30, 0), morning);
  EXPECT_EQ(next - TimeSpan(1.0), midnight);
  // Across the whole range the span between two midnights is an exact number of days.
  EXPECT_EQ(
      (CivilDateTime::FromParts(9999, 12, 31) - CivilDateTime::FromParts(100, 1, 1)).WholeDays(),
      3615899);
}

TEST(CivilDateTime, ComparisonAndStatus) {
  const CivilDateTime a = CivilDateTime::FromParts(2024, 3, 1);
  const CivilDateTime b = a + TimeSpan::FromParts(0, 0, 0, 1);
  EXPECT_TRUE(a < b);
  EXPECT_TRUE(b > a);
  EXPECT_TRUE(b >= a);
  EXPECT_TRUE(a >= a);
  EXPECT_FALSE(a == b);
  // Equality covers the status too: the same day count marked invalid is a different value.
  EXPECT_FALSE(a == CivilDateTime(a.Days(), CivilDateTime::Status::invalid));
}

TEST(TimeSpan, PartsOfTheTimeOfDay) {
  const TimeSpan span = TimeSpan::FromParts(2, 13, 5, 59);
  EXPECT_EQ(span.WholeDays(), 2);
  EXPECT_EQ(span.Hours(), 13);
  EXPECT_EQ(span.Minutes(), 5);
  EXPECT_EQ(span.Seconds(), 59);
  // Each part of a negative span carries the sign, so the parts still add up to the span: -42
  // minutes and -10 seconds, not -43 and 50.
  const TimeSpan negative = -TimeSpan::FromParts(0, 0, 42, 10);
  EXPECT_EQ(negative.WholeDays(), 0);
  EXPECT_EQ(negative.Hours(), 0);
  EXPECT_EQ(negative.Minutes(), -42);
  EXPECT_EQ(negative.Seconds(), -10);
}

TEST(CivilDateTime, ShortDateTextIsNumeric) {
  EXPECT_EQ(CivilDateTime::FromParts(2000, 9, 30).ShortDateText(), "2000-09-30");
  EXPECT_EQ(CivilDateTime::FromParts(101, 1, 2).ShortDateText(), "0101-01-02");
}

TEST(CivilDateTime, ShortDateTextOutsideFourDigitYearsWritesWhatPrintfWould) {
  // Years before 1 and after 9999, as damaged values hold them: the sign, then zeros.
  for (const double days : {-700000.0, -693500.0, -2e9, 3e6, 4e12, 0.0}) {
    const CivilDateTime value(days);
    // Three ints of at most 11 characters, two hyphens and the terminator need 36 bytes, so even
    // the largest values fit.
    char expected[40];
    // The width of four counts the minus sign, so a year of -16 is written -016. The expected text
    // is built from the value's own parts, so only the formatting is tested here.
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", value.Year(), value.Month(),
                  value.Day());
    EXPECT_EQ(value.ShortDateText(), expected) << days;
  }
}

TEST(CivilDateTime, NowFollowsTheInstalledClock) {
  using namespace std::chrono;
  ManualClock clock(local_days{2000y / 9 / 30} + 12h + 30min);
  // Passed by reference, so that Advance below reaches the installed clock; a copy would stay at
  // 12:30 on the first day.
  SetClockSource(std::ref(clock));
  EXPECT_EQ(CivilDateTime::Now(), CivilDateTime::FromParts(2000, 9, 30, 12, 30, 0));
  clock.Advance(24h);
  EXPECT_EQ(CivilDateTime::Now(), CivilDateTime::FromParts(2000, 10, 1, 12, 30, 0));
  // The clock is a local object and must be removed before it goes out of scope. The checks above
  // are not fatal, so a failure cannot skip this step.
  SetClockSource({});
  // With an empty source Now() reads the real time again, so the year has to be later than the
  // 2000 of the manual clock.
  EXPECT_GT(CivilDateTime::Now().Year(), 2020);
}

}  // namespace
}  // namespace orelin
