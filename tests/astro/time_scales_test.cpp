#include "astro/time_scales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/numerics.h"
#include "calendar/civil_date_time.h"
#include "support/modified_julian_date.h"

namespace orelin {
namespace {

TEST(ModifiedJulianDate, KnownDates) {
  struct Case {
    int year, month, day, hour, minute;
    double second, mjd;
  };
  const Case cases[] = {
      {2000, 1, 1, 0, 0, 0.0, 51544.0},      // the day of the epoch J2000
      {2000, 1, 1, 12, 0, 0.0, 51544.5},     // the epoch itself
      {1858, 11, 17, 0, 0, 0.0, 0.0},        // day 0 of the scale
      {1899, 12, 30, 0, 0, 0.0, 15018.0},    // day 0 of the civil date values
      {1582, 10, 15, 0, 0, 0.0, -100840.0},  // the first Gregorian day
      {1582, 10, 4, 0, 0, 0.0, -100841.0},   // the last Julian day, just before it
      {2000, 6, 21, 18, 30, 36.0, 51716.771250000001},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ModifiedJulianDate(c.year, c.month, c.day, c.hour, c.minute, c.second), c.mjd)
        << c.year << '-' << c.month << '-' << c.day;
  }
}

TEST(ModifiedJulianDate, LeapDaysFollowTheCalendarOfTheirTime) {
  struct Case {
    int year;
    double daysFromFebruary28ToMarch1;
  };
  const Case cases[] = {{2000, 2.0}, {1900, 1.0}, {2024, 2.0},
                        {2023, 1.0}, {1500, 2.0},  // a Julian leap year
                        {1700, 1.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(
        ModifiedJulianDate(c.year, 3, 1, 0, 0, 0.0) - ModifiedJulianDate(c.year, 2, 28, 0, 0, 0.0),
        c.daysFromFebruary28ToMarch1)
        << c.year;
  }
}

TEST(ModifiedJulianDate, CountsEveryGregorianDayOnceAsTheCivilDayNumberDoes) {
  const CivilDateTime first = CivilDateTime::FromParts(1582, 10, 15);
  const CivilDateTime last = CivilDateTime::FromParts(9999, 12, 31);
  for (double day = first.Days(); day <= last.Days(); ++day) {
    const CivilDateTime date(day);
    ASSERT_EQ(ModifiedJulianDate(date.Year(), date.Month(), date.Day(), 0, 0, 0.0), day + 15018.0)
        << date.ShortDateText();
  }
}

TEST(GreenwichSiderealAngle, AtTheEpochAndOverADay) {
  EXPECT_NEAR(GreenwichSiderealAngle(51544.5), 4.894961, 1e-6);  // 280.46 degrees
  // A solar day turns the sky by one turn and about 3 min 56 s of sidereal time more.
  const double gain = GreenwichSiderealAngle(51545.5) - GreenwichSiderealAngle(51544.5);
  EXPECT_NEAR(gain, kTwoPi * 236.555 / 86400, 1e-5);
}

TEST(GreenwichSiderealAngle, StaysBelowOneTurn) {
  for (double mjd = -100000.0; mjd < 100000.0; mjd += 0.0137) {
    const double angle = GreenwichSiderealAngle(mjd);
    ASSERT_GE(angle, 0.0) << mjd;
    ASSERT_LT(angle, kTwoPi) << mjd;
  }
}

}  // namespace
}  // namespace orelin
