/*
 * Checks the conversion between civil and Hebrew dates, and the year and month lengths it rests
 * on, against known dates. Years follow from the civil date of Passover, so the tests begin with
 * that formula, go on to first days and lengths of years, then to single days in both directions.
 * The last tests pin the edges, where a missing Passover makes a year impossible to work out.
 * Failures must come back as an empty result, a zero or a reason, while the recorded notifier
 * stays silent.
 */
#include "calendar/hebrew_calendar.h"

#include <gtest/gtest.h>

#include "calendar/holiday_table.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

// Each test gets a new fixture, so no year worked out by one test is left for the next. Members
// are built in the order declared: table must stay above calendar, and notifier above scoped,
// since the later one is built from the earlier.
class HebrewCalendarTest : public ::testing::Test {
 protected:
  HebrewYearTable table{PlaceHoliday};
  HebrewCalendar calendar{table, CalendarSchedule::diaspora};
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

TEST_F(HebrewCalendarTest, PassoverInCivilYear) {
  const int cases[][3] = {{2000, 4, 20}, {1999, 4, 1},  {2010, 3, 30}, {2019, 4, 20},
                          {2024, 4, 23}, {2025, 4, 13}, {1900, 4, 14}};
  for (const auto& c : cases) {
    EXPECT_EQ(PassoverInCivilYear(c[0]), CivilDateTime::FromParts(c[0], c[1], c[2])) << c[0];
  }
  // From 3430 on the formula names a day after 30 April, which is no date.
  EXPECT_FALSE(PassoverInCivilYear(3430).IsValid());
  // Together with the line above, this fixes the exact border: 3429 is the last civil year with a
  // Passover.
  EXPECT_TRUE(PassoverInCivilYear(3429).IsValid());
}

TEST_F(HebrewCalendarTest, FirstDaysAndLengthsOfYears) {
  struct Case {
    int year;
    CivilDateTime firstDay;
    int length;
    bool isLeap;
  };
  // Neighbouring rows confirm each other: 16 September 2023 plus 383 days is 3 October 2024, the
  // first day of 5785, and 355 days more is 23 September 2025, the first day of 5786.
  const Case cases[] = {
      {5760, CivilDateTime::FromParts(1999, 9, 11), 385, true},
      {5761, CivilDateTime::FromParts(2000, 9, 30), 353, false},
      {5784, CivilDateTime::FromParts(2023, 9, 16), 383, true},
      {5785, CivilDateTime::FromParts(2024, 10, 3), 355, false},
      {5786, CivilDateTime::FromParts(2025, 9, 23), 354, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(calendar.HebrewToCivil(HebrewDate::FromParts(c.year, 1, 1)).value(), c.firstDay)
        << c.year;
    EXPECT_EQ(calendar.YearLength(HebrewDate::FromParts(c.year, 1, 1)).value(), c.length) << c.year;
    EXPECT_EQ(IsHebrewLeapYear(c.year), c.isLeap) << c.year;
  }
  // Passover falls in the civil year that is 3760 less than the Hebrew one, so 5760 gives the date
  // of 2000 tested above.
  EXPECT_EQ(calendar.PassoverOfYear(HebrewDate::FromParts(5760, 1, 1)).value(),
            CivilDateTime::FromParts(2000, 4, 20));
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(HebrewCalendarTest, CivilToHebrew) {
  struct Case {
    CivilDateTime date;
    int day, month, year, weekday;
    bool isRoshHodesh;
    std::int32_t holidayRow;
  };
  // The rows with a clock time show that the day changes at civil midnight and not in the evening:
  // one second before midnight on 10 September 1999 is still Friday, 29 Elul 5759. Rosh Hodesh is
  // expected on day 30 of a month as well as on day 1.
  const Case cases[] = {
      {CivilDateTime::FromParts(2000, 9, 30), 1, kTishri, 5761, kShabbat, true,
       kRoshHashanaDay1Row},
      {CivilDateTime::FromParts(1999, 9, 12, 23, 59, 0), 2, kTishri, 5760, kSunday, false,
       kRoshHashanaDay2Row},
      {CivilDateTime::FromParts(1999, 9, 10, 23, 59, 59), 29, kElul, 5759, kFriday, false,
       kErevRoshHashanaRow},
      {CivilDateTime::FromParts(2024, 2, 29), 20, kAdar, 5784, kThursday, false, kNoHoliday},
      {CivilDateTime::FromParts(2024, 3, 24), 14, kVeAdar, 5784, kSunday, false, kPurimOfAdarIIRow},
      {CivilDateTime::FromParts(2019, 12, 28), 30, kKislev, 5780, kShabbat, true,
       kChanukaDay6InKislevRow},
      {CivilDateTime::FromParts(2024, 1, 1), 20, kTevet, 5784, kMonday, false, kNoHoliday},
      {CivilDateTime::FromParts(2024, 12, 31, 12, 0, 0), 30, kKislev, 5785, kTuesday, true,
       kChanukaDay6InKislevRow},
  };
  for (const Case& c : cases) {
    // Each date also converts with a table that does not yet hold its year.
    for (bool fresh : {true, false}) {
      // Only the first pass empties the table; the second finds the year already worked out and
      // must give the same fields.
      if (fresh) table.Reset();
      const HebrewDate h = calendar.CivilToHebrew(c.date).value();
      EXPECT_EQ(h.day, c.day) << c.date.ShortDateText();
      EXPECT_EQ(h.month, c.month) << c.date.ShortDateText();
      EXPECT_EQ(h.year, c.year) << c.date.ShortDateText();
      EXPECT_EQ(h.weekday, c.weekday) << c.date.ShortDateText();
      EXPECT_EQ(h.isRoshHodesh, c.isRoshHodesh) << c.date.ShortDateText();
      EXPECT_EQ(h.holidayRow, c.holidayRow) << c.date.ShortDateText();
    }
  }
}

TEST_F(HebrewCalendarTest, EveryDayOfAYearRoundTrips) {
  for (int year : {5760, 5761, 5784, 5785, 5786}) {
    const int length = calendar.YearLength(HebrewDate::FromParts(year, 1, 1)).value();
    const CivilDateTime first = calendar.HebrewToCivil(HebrewDate::FromParts(year, 1, 1)).value();
    // Day length - 1 is the last of the year. A length that is too long would run into the next
    // year and fail the year check below.
    for (int i = 0; i < length; ++i) {
      const CivilDateTime date = first + TimeSpan(i);
      const HebrewDate hebrew = calendar.CivilToHebrew(date).value();
      ASSERT_EQ(hebrew.year, year);
      ASSERT_EQ(calendar.HebrewToCivil(hebrew).value(), date) << year << ' ' << i;
    }
  }
  EXPECT_TRUE(notifier.messages.empty());
}

// The calendar says why and tells no one: the entry points tell the user.
TEST_F(HebrewCalendarTest, DatesThatDoNotExistAreRejected) {
  // Months are numbered 1 to 13 in every year and a common year leaves 7 unused, so 0 and 14 are
  // outside the range. Elul, month 13, has 29 days.
  const HebrewDate cases[] = {
      HebrewDate::FromParts(5761, 2, 30),  // Heshvan of 29 days
      HebrewDate::FromParts(5785, 7, 1),   // VeAdar in a common year
      HebrewDate::FromParts(5785, 1, 0),   // day 0
      HebrewDate::FromParts(5785, 1, 31), HebrewDate::FromParts(5785, 0, 1),
      HebrewDate::FromParts(5785, 14, 1), HebrewDate::FromParts(5785, 13, 30),
  };
  for (const HebrewDate& date : cases) {
    const Outcome<HebrewDateLocation> location = calendar.LocateHebrewDate(date);
    EXPECT_FALSE(location);
    EXPECT_EQ(location.Reason(), "Wrong Hebrew Date! Oy Ve! Error!!!");
  }
  EXPECT_TRUE(notifier.messages.empty());
  const Outcome<HebrewDateLocation> location =
      calendar.LocateHebrewDate(HebrewDate::FromParts(5785, 2, 30));
  ASSERT_TRUE(location);
  // The index counts from 0 at 1 Tishri: 30 days of Tishri and 30 of Heshvan make this the 60th
  // day, index 59. The date exists because 5785 has 355 days, which gives Heshvan its 30th.
  EXPECT_EQ(location->dayIndex, 59);
  EXPECT_TRUE(calendar.LocateHebrewDate(HebrewDate::FromParts(5784, 7, 29)));
}

TEST_F(HebrewCalendarTest, ADateThatDoesNotExistConvertsToNothing) {
  EXPECT_EQ(calendar.HebrewToCivil(HebrewDate::FromParts(5761, 2, 30)), std::nullopt);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(HebrewCalendarTest, MonthLengths) {
  // Zero means that the year has no such month, as with month 14 below.
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5785, 7, 1)), 0);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5785, 6, 1)), 29);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5784, 6, 1)), 30);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5784, 7, 1)), 29);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5785, 2, 1)), 30);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5786, 3, 1)), 30);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5786, 2, 1)), 29);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(5786, 14, 1)), 0);
}

TEST_F(HebrewCalendarTest, YearsOutsideTheCalendar) {
  // 7189 is the last year: the Passover of civil year 3430 is no date.
  EXPECT_EQ(calendar.YearLength(HebrewDate::FromParts(7189, 1, 1)).value(), 354);
  // A year needs two Passovers: the one before it, which fixes its first day, and its own. For
  // 7190 those are civil years 3429 and 3430, and the second is missing.
  EXPECT_EQ(calendar.YearLength(HebrewDate::FromParts(7190, 1, 1)), std::nullopt);
  EXPECT_EQ(calendar.MonthLength(HebrewDate::FromParts(7190, 1, 1)), 0);
  EXPECT_EQ(calendar.PassoverOfYear(HebrewDate::FromParts(7190, 1, 1)), std::nullopt);
  // 3860 needs the Passover of civil year 99.
  EXPECT_EQ(calendar.YearLength(HebrewDate::FromParts(3860, 1, 1)), std::nullopt);
  EXPECT_EQ(calendar.YearLength(HebrewDate::FromParts(3861, 1, 1)).value(), 354);
  EXPECT_TRUE(notifier.messages.empty());

  const Outcome<HebrewDateLocation> beyond =
      calendar.LocateHebrewDate(HebrewDate::FromParts(7190, 1, 1));
  EXPECT_FALSE(beyond);
  // The reason differs from that of a wrong date: here the year itself cannot be worked out.
  EXPECT_EQ(beyond.Reason(), "Internal Error");
  EXPECT_TRUE(notifier.messages.empty());

  EXPECT_EQ(calendar.CivilToHebrew(CivilDateTime::FromParts(3429, 12, 1)), std::nullopt);
  // This day belongs to 3861, which can be worked out, but a date is looked up through its civil
  // year and 100 is too early. The first day within reach is 1 January 101, tested next.
  EXPECT_EQ(calendar.CivilToHebrew(CivilDateTime::FromParts(100, 12, 1)), std::nullopt);
  EXPECT_EQ(calendar.CivilToHebrew(CivilDateTime::FromParts(101, 1, 1)).value().year, 3861);
}

TEST_F(HebrewCalendarTest, YearsThatCanBeWorkedOutAndCoveredDays) {
  const CoveredDayRange covered = CoveredDays();
  for (int year = covered.firstYear; year <= covered.lastYear; year += 97)
    EXPECT_TRUE(CanWorkOutYear(year)) << year;
  // The steps of 97 above can pass over the last year, so it is asked for by itself.
  EXPECT_TRUE(CanWorkOutYear(covered.lastYear));
  EXPECT_FALSE(CanWorkOutYear(covered.firstYear - 1));
  EXPECT_FALSE(CanWorkOutYear(covered.lastYear + 1));

  EXPECT_TRUE(IsCoveredDay(covered.first));
  EXPECT_FALSE(IsCoveredDay(covered.first - TimeSpan(0.5)));
  // The last day counts up to its midnight: 0.75 of a day later is still inside, a whole day later
  // is not.
  EXPECT_TRUE(IsCoveredDay(covered.last + TimeSpan(0.75)));
  EXPECT_FALSE(IsCoveredDay(covered.last + TimeSpan(1.0)));
  // Day number 45000 lies in 2023, well inside the range, so it is the invalid status alone that
  // must rule it out.
  EXPECT_FALSE(IsCoveredDay(CivilDateTime(45000.0, CivilDateTime::Status::invalid)));
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace orelin
