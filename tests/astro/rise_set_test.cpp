/*
 * Checks the search that finds when the sun or moon crosses an altitude threshold in the 24 hours
 * after a local midnight. A place and date become the modified Julian date of local 0h and two
 * angles in radians; the search hands back a flag for rise and for set, with hours counted from
 * that midnight. The hours are held against tabled values, against the altitude function evaluated
 * around each crossing, against a second way of calling the search, and against the hours of other
 * thresholds on the same day. An hour means a crossing only when its flag is set.
 */
#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/numerics.h"
#include "astro/time_scales.h"
#include "support/modified_julian_date.h"

namespace orelin {
namespace {

// A place and the day whose local 0h a search starts from.
struct Day {
  // The zone is a fixed standard offset: Jerusalem has 2 in June as in December, so hours are not
  // in daylight time.
  double latitude, longitude, zone;  // degrees north and east, hours east
  int year, month, day;

  // Local 0h east of Greenwich falls earlier in universal time, so the zone is subtracted as a
  // fraction of a day. For 2000 June 21 in zone 2 this gives 51716 - 2/24 = 51715.9167, which is
  // 22:00 on June 20.
  double MjdMidnight() const { return ModifiedJulianDate(year, month, day, 0, 0, 0.0) - zone / 24; }
  // The search takes longitude before latitude, the reverse of the field order above, and both in
  // radians.
  RiseSetResult Search(AltitudeEvent event) const {
    return SearchRiseAndSet(event, MjdMidnight(), kRadiansPerDegree * longitude,
                            kRadiansPerDegree * latitude);
  }
};

constexpr double kJerusalemLatitude = 31.7683, kJerusalemLongitude = 35.2137;
constexpr double kMinute = 1.0 / 60;

TEST(SearchRiseAndSet, WorkedExamples) {
  // Lies outside the 0 to 24 hours a crossing can have, so it cannot be mistaken for a real time.
  constexpr double kAbsent = -1.0;
  struct Case {
    const char* what;
    Day day;
    AltitudeEvent event;
    double rise, set, tolerance;  // hours of local standard time, kAbsent when not found
  };
  const Case cases[] = {
      {"Jerusalem at the June solstice",
       {kJerusalemLatitude, kJerusalemLongitude, 2, 2000, 6, 21},
       AltitudeEvent::sunRiseSet,
       4.566,
       18.794,
       0.001},
      {"Jerusalem at the December solstice",
       {kJerusalemLatitude, kJerusalemLongitude, 2, 2000, 12, 21},
       AltitudeEvent::sunRiseSet,
       6 + 35 * kMinute,
       16 + 39 * kMinute,
       kMinute},
      {"Tromso, midnight sun",
       {69.65, 18.96, 1, 2000, 6, 21},
       AltitudeEvent::sunRiseSet,
       kAbsent,
       kAbsent,
       0},
      {"Tromso, polar night",
       {69.65, 18.96, 1, 2000, 12, 21},
       AltitudeEvent::sunRiseSet,
       kAbsent,
       kAbsent,
       0},
      // The set is that of the evening before, just after midnight.
      {"Reykjavik at the June solstice",
       {64.13, -21.9, 0, 2000, 6, 21},
       AltitudeEvent::sunRiseSet,
       2 + 55 * kMinute,
       0 + 3 * kMinute,
       kMinute},
      {"Jerusalem, a moon that rises but does not set",
       {kJerusalemLatitude, kJerusalemLongitude, 2, 2000, 6, 8},
       AltitudeEvent::moonRiseSet,
       10 + 46 * kMinute,
       kAbsent,
       kMinute},
      {"Jerusalem, a moon that sets but does not rise",
       {kJerusalemLatitude, kJerusalemLongitude, 2, 2000, 6, 25},
       AltitudeEvent::moonRiseSet,
       kAbsent,
       12.0,
       kMinute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RiseSetResult result = c.day.Search(c.event);
    EXPECT_EQ(result.rises, c.rise != kAbsent);
    EXPECT_EQ(result.sets, c.set != kAbsent);
    if (result.rises) {
      EXPECT_NEAR(result.riseHour, c.rise, c.tolerance);
    }
    if (result.sets) {
      EXPECT_NEAR(result.setHour, c.set, c.tolerance);
    }
  }
}

// Every crossing found over a year, at places from the equator to beyond the polar circle, lies
// within two minutes of where the altitude passes its threshold, in the right direction.
TEST(SearchRiseAndSet, CrossingsLieOnTheThresholdInTheRightDirection) {
  const Day places[] = {{kJerusalemLatitude, kJerusalemLongitude, 2, 2024, 1, 1},
                        {0.0, -78.5, -5, 2024, 1, 1},
                        {-33.9, 151.2, 10, 2024, 1, 1},
                        {64.13, -21.9, 0, 2024, 1, 1},
                        {69.65, 18.96, 1, 2024, 1, 1}};
  const AltitudeEvent events[] = {AltitudeEvent::moonRiseSet, AltitudeEvent::sunRiseSet,
                                  AltitudeEvent::civilTwilight, AltitudeEvent::nauticalTwilight,
                                  AltitudeEvent::astronomicalTwilight};
  // In hours, like the results: 2/60 = 0.0333.
  constexpr double kStep = 2 * kMinute;
  for (const Day& place : places) {
    const double longitude = kRadiansPerDegree * place.longitude;
    const double latitude = kRadiansPerDegree * place.latitude;
    // 2024 is a leap year, hence 366 days.
    for (int dayOfYear = 0; dayOfYear < 366; ++dayOfYear) {
      const double mjdMidnight = place.MjdMidnight() + dayOfYear;
      for (const AltitudeEvent event : events) {
        SCOPED_TRACE(testing::Message() << place.latitude << " day " << dayOfYear << " event "
                                        << static_cast<int>(event));
        // Positive while the body is above the threshold. Comparing sines gives the same sign as
        // comparing altitudes, because the sine increases all the way from -90 to 90 degrees.
        const auto above = [&](double hour) {
          return SineOfAltitude(event, mjdMidnight, hour, longitude, std::cos(latitude),
                                std::sin(latitude)) -
                 SineOfThreshold(event);
        };
        const RiseSetResult result = SearchRiseAndSet(event, mjdMidnight, longitude, latitude);
        if (result.rises) {
          ASSERT_GE(result.riseHour, 0.0);
          ASSERT_LE(result.riseHour, 24.0);
          // The probe may leave the day: a rise at hour 0.01 is tested at -0.0233, shortly before
          // midnight. The altitude therefore has to be defined a little outside 0 to 24.
          EXPECT_LT(above(result.riseHour - kStep), 0.0);
          EXPECT_GT(above(result.riseHour + kStep), 0.0);
        }
        if (result.sets) {
          ASSERT_GE(result.setHour, 0.0);
          ASSERT_LE(result.setHour, 24.0);
          EXPECT_GT(above(result.setHour - kStep), 0.0);
          EXPECT_LT(above(result.setHour + kStep), 0.0);
        }
      }
    }
  }
}

// The sun's thresholds searched one after another over shared samples find exactly what each
// search finds alone, in any order.
TEST(SearchRiseAndSet, SharedSamplesOfTheSunGiveTheSameCrossings) {
  // Deliberately not sorted by depth: 18 degrees, then sunrise, then 12 and 6.
  const AltitudeEvent sunEvents[] = {AltitudeEvent::astronomicalTwilight, AltitudeEvent::sunRiseSet,
                                     AltitudeEvent::nauticalTwilight, AltitudeEvent::civilTwilight};
  const double longitude = kRadiansPerDegree * -21.9, latitude = kRadiansPerDegree * 64.13;
  const double first = ModifiedJulianDate(2024, 1, 1, 0, 0, 0.0);
  for (int dayOfYear = 0; dayOfYear < 366; dayOfYear += 3) {
    // Made for one midnight and place, so each day needs its own. The samples hold the sun's
    // altitude, which is the same for all four events; only the threshold changes with the event
    // given to the search.
    HourlyAltitudes sun(AltitudeEvent::sunRiseSet, first + dayOfYear, longitude, latitude);
    for (const AltitudeEvent event : sunEvents) {
      const RiseSetResult shared = SearchRiseAndSet(event, sun);
      const RiseSetResult alone = SearchRiseAndSet(event, first + dayOfYear, longitude, latitude);
      ASSERT_EQ(shared.rises, alone.rises) << dayOfYear;
      ASSERT_EQ(shared.sets, alone.sets) << dayOfYear;
      // Equality is exact, and the hours are compared even when nothing was found, so an absent
      // crossing must also leave the same definite value in both results.
      ASSERT_EQ(shared.riseHour, alone.riseHour) << dayOfYear;
      ASSERT_EQ(shared.setHour, alone.setHour) << dayOfYear;
    }
  }
}

TEST(SearchRiseAndSet, DeeperTwilightsComeEarlierAndEndLater) {
  const Day day{kJerusalemLatitude, kJerusalemLongitude, 2, 2000, 3, 20};
  const AltitudeEvent deeper[] = {AltitudeEvent::sunRiseSet, AltitudeEvent::civilTwilight,
                                  AltitudeEvent::nauticalTwilight,
                                  AltitudeEvent::astronomicalTwilight};
  RiseSetResult previous = day.Search(deeper[0]);
  for (std::size_t i = 1; i < std::size(deeper); ++i) {
    const RiseSetResult next = day.Search(deeper[i]);
    // Stops before the subtraction below, which would mean nothing for a crossing that was not
    // found.
    ASSERT_TRUE(next.rises && next.sets);
    // Near the equinox each 6 degrees take about 28 minutes at this latitude.
    EXPECT_NEAR(previous.riseHour - next.riseHour, 0.46, 0.1) << i;
    // The order is reversed from the morning, since deeper thresholds are reached later in the
    // evening. The tolerance of 0.1 hours also covers the shorter first step: sunset is taken at
    // about 0.83 degrees below the horizon, leaving some 5.2 degrees to civil twilight, or about
    // 0.41 hours.
    EXPECT_NEAR(next.setHour - previous.setHour, 0.46, 0.1) << i;
    previous = next;
  }
  // Around the June solstice the sun does not sink 18 degrees below the horizon at 64 N.
  const RiseSetResult white =
      Day{64.13, -21.9, 0, 2000, 6, 21}.Search(AltitudeEvent::astronomicalTwilight);
  // At midnight the sun is lowest, about 23.44 - (90 - 64.13) = -2.4 degrees, so it stays above
  // -18 all day and crosses in neither direction.
  EXPECT_FALSE(white.rises);
  EXPECT_FALSE(white.sets);
}

}  // namespace
}  // namespace orelin
