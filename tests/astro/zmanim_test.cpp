#include "astro/zmanim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "astro/rise_set.h"
#include "platform/texts.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

// ---- An independent reckoning of the sun: the NOAA solar calculator's formulas (after Meeus,
// "Astronomical Algorithms", chapters 25 and 28), written out here rather than taken from the
// code under test, which follows Montenbruck and Pfleger's series instead.

constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Both values are already converted from radians, so they can be added directly to the angles and
// minutes in NoaaCrossing.
struct SolarAngles {
  double declination;     // degrees
  double equationOfTime;  // minutes
};

// Takes a Julian day in universal time. Angles stay in degrees throughout and are multiplied by
// kDeg only inside the trigonometric calls, so the results of asin and of the series in eq must be
// divided by kDeg to become degrees again.
SolarAngles NoaaSun(double julianDay) {
  // Centuries of 36525 days since the epoch J2000: 0 at noon on 1 January 2000, about 0.24 in
  // 2024.
  const double t = (julianDay - 2451545.0) / 36525.0;
  // fmod keeps the sign, so dates before 2000 may give a negative longitude. The sines and cosines
  // below accept that, since they only need the angle up to whole turns.
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = std::sin(m * kDeg) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   std::sin(2 * m * kDeg) * (0.019993 - 0.000101 * t) +
                   std::sin(3 * m * kDeg) * 0.000289;
  const double omega = 125.04 - 1934.136 * t;
  // l0 + c is the sun's true longitude; the remaining terms shift it to the apparent longitude,
  // which the declination is computed from.
  const double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(omega * kDeg);
  // Degrees, minutes and seconds of arc nested into one number. At t = 0 it is 23 + (26 + 21.448 /
  // 60) / 60, about 23.4393 degrees.
  const double eps0 =
      23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double eps = eps0 + 0.00256 * std::cos(omega * kDeg);
  const double declination = std::asin(std::sin(eps * kDeg) * std::sin(lambda * kDeg)) / kDeg;
  // The equation of time is a series in the squared tangent of half the obliquity, y, and the
  // eccentricity, e. It comes out in radians.
  const double y = std::pow(std::tan(eps * kDeg / 2), 2);
  const double eq = y * std::sin(2 * l0 * kDeg) - 2 * e * std::sin(m * kDeg) +
                    4 * e * y * std::sin(m * kDeg) * std::cos(2 * l0 * kDeg) -
                    0.5 * y * y * std::sin(4 * l0 * kDeg) - 1.25 * e * e * std::sin(2 * m * kDeg);
  // Dividing by kDeg turns radians into degrees, and each degree of the earth's turn takes 4
  // minutes (1440 minutes for 360 degrees).
  return {declination, 4 * eq / kDeg};
}

// The Julian day of 0h universal time of a Gregorian date (Meeus, chapter 7).
double JulianDay(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year, where it cannot disturb the month term.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  // The Gregorian century correction. For 1 January 2000 the counted year is 1999, so a = 19 and b
  // = 2 - 19 + 4 = -13; the sum below is then 2452653 + 428 + 1 - 13 - 1524.5 = 2451544.5, half a
  // day before J2000.
  const int a = year / 100;
  const int b = 2 - a + a / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

// The minutes after local midnight (clock offset `offset` hours east) at which the sun's centre
// crosses the altitude -`depression` degrees, rising or setting; nothing when it does not.
std::optional<double> NoaaCrossing(double latitude, double longitude, CivilDateTime date,
                                   double offset, double depression, bool rising) {
  const double jd0 = JulianDay(date.Year(), date.Month(), date.Day());
  // The first guess is mean noon at the longitude, 4 minutes earlier for each degree east: about
  // 579 for Jerusalem (35.2137) and 1016 for New York (-74.0060).
  double utcMinutes = 720.0 - 4.0 * longitude;
  // Declination and equation of time drift during the day, so each pass takes the sun at the
  // crossing found by the pass before it. The first pass has only noon to go by.
  for (int pass = 0; pass < 3; ++pass) {
    const SolarAngles sun = NoaaSun(jd0 + utcMinutes / 1440.0);
    // The altitude formula solved for the hour angle. The cosine of 90 + depression is minus the
    // sine of the depression, so a larger depression lowers cosH and widens the hour angle: dawn
    // gets earlier and dusk later.
    const double cosH = std::cos((90.0 + depression) * kDeg) /
                            (std::cos(latitude * kDeg) * std::cos(sun.declination * kDeg)) -
                        std::tan(latitude * kDeg) * std::tan(sun.declination * kDeg);
    // Outside this range the sun stays on one side of the altitude all day and acos would give
    // NaN. In Reykjavik on 21 June, 16.1 degrees gives about -0.69 - 0.89 = -1.59, so there is no
    // crossing.
    if (cosH < -1.0 || cosH > 1.0) return std::nullopt;
    const double hourAngle = std::acos(cosH) / kDeg;
    // A rising lies before noon, so its hour angle counts like extra longitude to the east: 90
    // degrees moves the result 360 minutes earlier. A setting takes the opposite sign.
    utcMinutes = 720.0 - 4.0 * (longitude + (rising ? hourAngle : -hourAngle)) - sun.equationOfTime;
  }
  // The result is not wrapped into 0 to 1440. A sunset after midnight stays above 1440, just as
  // MinutesOf reports it, so the two remain comparable.
  return utcMinutes + offset * 60.0;
}

// Refraction at the horizon and the sun's semidiameter, as the almanacs take them.
constexpr double kSunriseDepression = 50.0 / 60.0;

// Latitude is positive to the north and longitude to the east. The offset is in hours east of
// universal time, without daylight time.
struct Place {
  const char* name;
  double latitude;
  double longitude;
  double standardOffset;
};

// The places cover both hemispheres, both signs of longitude, the neighbourhood of the equator and
// a latitude close to the polar circle, so that a wrong sign or a missing crossing shows up in
// some row.
constexpr Place kJerusalem = {"Jerusalem", 31.7683, 35.2137, 2};
constexpr Place kNewYork = {"New York", 40.7128, -74.0060, -5};
constexpr Place kLondon = {"London", 51.5074, -0.1278, 0};
constexpr Place kSydney = {"Sydney", -33.8688, 151.2093, 10};
constexpr Place kReykjavik = {"Reykjavik", 64.1466, -21.9426, 0};
constexpr Place kQuito = {"Quito", -0.1807, -78.4678, -5};

// Daylight time is kept apart from the standard offset because CurrentPlace takes the two
// separately, while the reference formulas want their sum from OffsetOf.
struct DayCase {
  Place place;
  CivilDateTime date;
  bool daylightTime;
};

// Solstices give the longest and shortest days, equinoxes the middle. The flag follows the local
// summer, so Sydney has it in December, and Reykjavik does not have it in June.
const DayCase kDays[] = {
    {kJerusalem, Day(2024, 3, 20), false},  {kJerusalem, Day(2024, 6, 21), true},
    {kJerusalem, Day(2024, 12, 21), false}, {kNewYork, Day(2024, 6, 21), true},
    {kNewYork, Day(2024, 12, 21), false},   {kLondon, Day(2024, 6, 21), true},
    {kLondon, Day(2024, 12, 21), false},    {kSydney, Day(2024, 6, 21), false},
    {kSydney, Day(2024, 12, 21), true},     {kReykjavik, Day(2024, 6, 21), false},
    {kReykjavik, Day(2024, 12, 21), false}, {kQuito, Day(2024, 3, 20), false},
    {kQuito, Day(2025, 9, 22), false},
};

// With the default elevation the horizon has no dip, so kSunriseDepression alone describes sunrise
// and sunset. A caller that passes a height must add HorizonDipDegrees to the depression it
// expects.
CurrentPlace PlaceOf(const DayCase& c, double elevation = 0.0) {
  CurrentPlace place{c.place.latitude, c.place.longitude, c.place.name, c.place.standardOffset,
                     c.daylightTime};
  place.elevationMetres = elevation;
  return place;
}

// The reference takes one total offset: New York in June is -5 + 1 = -4.
double OffsetOf(const DayCase& c) {
  return c.place.standardOffset + (c.daylightTime ? 1.0 : 0.0);
}

// Minutes after the case's local midnight.
std::optional<double> MinutesOf(const Zmanim& zmanim, Zman zman, CivilDateTime date) {
  // An absent time stays absent rather than turning into 0, which would read as midnight. A time
  // on the next date gives more than 1440; 1.05 days after midnight is 1512.
  const auto time = zmanim.Time(zman);
  if (!time) return std::nullopt;
  return (*time - date).Days() * 1440.0;
}

// The loops send many rows through the same assertion, so a failure message has to name the place,
// the date and the time.
std::string Describe(const DayCase& c, Zman zman) {
  return std::string(c.place.name) + " " + c.date.ShortDateText() + " " +
         std::string(NameOf(zman).name);
}

// Requires both sides to be present or both absent, and compares values only when they exist.
void ExpectWithinAMinute(const Zmanim& zmanim, Zman zman, const DayCase& c,
                         std::optional<double> expected) {
  const auto got = MinutesOf(zmanim, zman, c.date);
  // A fatal assertion returns from this helper only, before got is dereferenced; the caller's loop
  // goes on to its next row.
  ASSERT_EQ(got.has_value(), expected.has_value()) << Describe(c, zman);
  if (expected) {
    EXPECT_NEAR(*got, *expected, 1.0) << Describe(c, zman);
  }
}

// The times of the sun's depression: rising in the morning, setting in the evening.
TEST(Zmanim, DepressionTimesAgreeWithTheAlmanacFormulas) {
  struct Depression {
    Zman zman;
    double degrees;
    bool rising;
  };
  const Depression depressions[] = {{Zman::alot16_1, 16.1, true},
                                    {Zman::misheyakir11_5, 11.5, true},
                                    {Zman::tzeit7_083, 7.083, false},
                                    {Zman::tzeit8_5, 8.5, false}};
  for (const DayCase& c : kDays) {
    const Zmanim zmanim = ZmanimOn(PlaceOf(c), c.date);
    for (const Depression& d : depressions) {
      // For Reykjavik in June the expected value is empty for these depressions, so this row
      // checks absence instead of a time.
      ExpectWithinAMinute(zmanim, d.zman, c,
                          NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c),
                                       d.degrees, d.rising));
    }
  }
}

// The seasonal hours, worked by hand from the almanac's sunrise and sunset.
TEST(Zmanim, SeasonalHoursAreTwelfthsOfTheDayOfEachOpinion) {
  // The expected values start from the reference's sunrise and sunset, so an error in the tested
  // sunrise cannot cancel itself out in the hours derived from it.
  for (const DayCase& c : kDays) {
    const auto rise = NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c),
                                   kSunriseDepression, true);
    const auto set = NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c),
                                  kSunriseDepression, false);
    const Zmanim zmanim = ZmanimOn(PlaceOf(c), c.date);
    ASSERT_TRUE(rise && set) << c.place.name;
    // Twelve hours from sunrise to sunset. With sunrise at 360 and sunset at 1080 an hour is 60
    // minutes, so the third hour ends at 540.
    const double gra = (*set - *rise) / 12.0;
    const double alot = *rise - 72.0, tzeit = *set + 72.0;
    // Here the day runs from 72 minutes before sunrise to 72 after sunset. In the same example
    // that is 288 to 1152, an hour of 72 minutes, and the third hour ends at 504.
    const double mga = (tzeit - alot) / 12.0;
    const struct {
      Zman zman;
      double expected;
    } rows[] = {
        {Zman::alot72, alot},
        {Zman::sofZmanShmaGra, *rise + 3 * gra},
        {Zman::sofZmanTefilaGra, *rise + 4 * gra},
        {Zman::sofZmanShmaMga, alot + 3 * mga},
        {Zman::sofZmanTefilaMga, alot + 4 * mga},
        {Zman::chatzot, (*rise + *set) / 2},
        {Zman::minchaGedola, *rise + 6.5 * gra},
        {Zman::minchaKetana, *rise + 9.5 * gra},
        {Zman::plagHamincha, *rise + 10.75 * gra},
        {Zman::tzeit72, tzeit},
    };
    for (const auto& row : rows)
      ExpectWithinAMinute(zmanim, row.zman, c, row.expected);
  }
}

// One search of the sun serves the day times and the opinions: the day's sunrise is alot-72's
// and tzeit-72's to the second, chatzot the midpoint of sunrise and sunset, and the seasonal
// hours of the Gra the day times' Hebrew hours, at every place of the table and at the two
// days on which the two searches once disagreed by more than ten seconds.
TEST(Zmanim, TheDayTimesAndTheOpinionsShareOneSunToTheSecond) {
  std::vector<DayCase> days(std::begin(kDays), std::end(kDays));
  days.push_back({kJerusalem, Day(2027, 3, 15), false});
  days.push_back({kJerusalem, Day(2024, 6, 21), true});
  const auto seconds = [](CivilDateTime time) { return time.Days() * 86400.0; };
  for (const DayCase& c : days) {
    SCOPED_TRACE(Describe(c, Zman::chatzot));
    const Zmanim zmanim = ZmanimOn(PlaceOf(c), c.date);
    const DayTimes times(PlaceOf(c), c.date, kDawn72Dusk24, MoonTimes::skipped);
    ASSERT_TRUE(times.HasHebrewHours());
    ASSERT_TRUE(zmanim.Time(Zman::alot72) && zmanim.Time(Zman::tzeit72));
    EXPECT_NEAR(seconds(*zmanim.Time(Zman::alot72) + MinutesSpan(72)), seconds(times.sunrise), 0.5);
    EXPECT_NEAR(seconds(*zmanim.Time(Zman::tzeit72) - MinutesSpan(72)), seconds(times.sunset), 0.5);
    EXPECT_NEAR(seconds(*zmanim.Time(Zman::alot72)), seconds(times.dawn), 0.5);
    // The midpoint of the two rounded times lies within a second of the unrounded one's.
    EXPECT_NEAR(seconds(*zmanim.Time(Zman::chatzot)),
                (seconds(times.sunrise) + seconds(times.sunset)) / 2, 1.0);
    const struct {
      Zman zman;
      double hours;
    } hours[] = {{Zman::sofZmanShmaGra, 3}, {Zman::sofZmanTefilaGra, 4},
                 {Zman::chatzot, 6},        {Zman::minchaGedola, 6.5},
                 {Zman::minchaKetana, 9.5}, {Zman::plagHamincha, 10.75}};
    for (const auto& row : hours) {
      EXPECT_NEAR(seconds(times.TimeAtHebrewHour(row.hours)), seconds(*zmanim.Time(row.zman)), 0.5)
          << NameOf(row.zman).name;
    }
  }
}

TEST(Zmanim, ASunsetAfterMidnightBelongsToTheDayBefore) {
  // Reykjavik in late June: the sun sets a few minutes after midnight and never goes 7 degrees
  // below the horizon, so every time of depression is absent, never taken from the next night.
  const DayCase c{kReykjavik, Day(2024, 6, 21), false};
  const Zmanim zmanim = ZmanimOn(PlaceOf(c), c.date);
  const auto tzeit72 = MinutesOf(zmanim, Zman::tzeit72, c.date);
  ASSERT_TRUE(tzeit72);
  // The sunset wanted is the one that closes this date, past 1440. Taking the one shortly after
  // the date's own first midnight would give well under 100 minutes here.
  EXPECT_GT(*tzeit72, 1440.0 + 60.0);
  for (Zman zman : {Zman::alot16_1, Zman::misheyakir11_5, Zman::tzeit7_083, Zman::tzeit8_5})
    EXPECT_FALSE(zmanim.Time(zman)) << NameOf(zman).name;
}

TEST(Zmanim, APolarNightHasNoTimeCountedFromSunriseOrSunset) {
  // Tromsø at the December solstice: the sun stays below the horizon, but goes less than 7
  // degrees below it at noon, so the twilights of depression happen and nothing of the day does.
  const CurrentPlace tromso{69.6492, 18.9553, "Tromso", 1, false};
  const Zmanim zmanim = ZmanimOn(tromso, Day(2024, 12, 21));
  // Each of these is counted from sunrise, sunset or both, so none can exist when neither happens.
  for (Zman zman : {Zman::alot72, Zman::sofZmanShmaGra, Zman::chatzot, Zman::plagHamincha,
                    Zman::tzeit72, Zman::sofZmanShmaMga})
    EXPECT_FALSE(zmanim.Time(zman)) << NameOf(zman).name;
  // The noon altitude is about 90 - 69.65 - 23.44 = -3.1 degrees, so on its way down to midnight
  // the sun still passes both 8.5 and 16.1 degrees.
  EXPECT_TRUE(zmanim.Time(Zman::tzeit8_5));
  EXPECT_TRUE(zmanim.Time(Zman::alot16_1));
}

TEST(Zmanim, TimesFollowTheClockInForceAtTheirInstant) {
  // A clock that changes from -5 to -4 hours at 16:00 universal time: dawn comes before the
  // change and keeps the old offset, midday after it takes the new one.
  CurrentPlace place{40.7128, -74.0060, "New York", -5, false};
  const CivilDateTime date = Day(2024, 3, 10);
  // The change is an instant in universal time, written as a modified Julian date because that is
  // what the callback below compares with.
  const double change = ModifiedJulianDateOf(date) + 16.0 / 24.0;
  // The instant of the change itself already has the new offset. The place's fixed offset stays at
  // -5, so a result of -4 can only have come from this function.
  place.clockOffsetAt = [change](double mjd) { return mjd < change ? -5.0 : -4.0; };
  const Zmanim zmanim = ZmanimOn(place, date);
  EXPECT_EQ(zmanim.UtcOffsetHours(Zman::alot16_1), -5.0);
  EXPECT_EQ(zmanim.UtcOffsetHours(Zman::chatzot), -4.0);
  // Each row gives the reference the offset in force at that time. Using the other offset would
  // miss by 60 minutes, far beyond the one minute allowed.
  const struct {
    Zman zman;
    double offset;
    double depression;
    bool rising;
  } rows[] = {{Zman::alot16_1, -5.0, 16.1, true}, {Zman::tzeit8_5, -4.0, 8.5, false}};
  for (const auto& row : rows) {
    const auto got = MinutesOf(zmanim, row.zman, date);
    const auto expected =
        NoaaCrossing(40.7128, -74.0060, date, row.offset, row.depression, row.rising);
    ASSERT_TRUE(got && expected);
    EXPECT_NEAR(*got, *expected, 1.0) << NameOf(row.zman).name;
  }
}

// ---- Elevation.

TEST(Zmanim, TheDipOfTheHorizonIsTheAngleOfTheTangent) {
  constexpr double kRadius = 6371000.0;
  for (double height : {1.0, 10.0, 100.0, 800.0, 2000.0, 8848.0}) {
    // The line of sight touches the sphere at a right angle to its radius, so the cosine of the
    // dip is R / (R + h). At 800 m that is about 0.91 degrees, or 54.5 minutes of arc.
    const double expected = std::acos(kRadius / (kRadius + height)) / kDeg;
    EXPECT_NEAR(HorizonDipDegrees(height), expected, 1e-12) << height;
    // Within ten percent of the almanac's 1.76' sqrt(h), which adds terrestrial refraction.
    EXPECT_NEAR(HorizonDipDegrees(height) * 60.0 / (1.76 * std::sqrt(height)), 1.0, 0.1);
  }
  // Zero, negative and NaN heights must all give exactly 0, which leaves the sunrise depression as
  // it is at sea level.
  EXPECT_EQ(HorizonDipDegrees(0.0), 0.0);
  EXPECT_EQ(HorizonDipDegrees(-5.0), 0.0);
  EXPECT_EQ(HorizonDipDegrees(std::nan("")), 0.0);
}

TEST(Zmanim, ElevationMovesSunriseAndSunsetByTheDipAndNotTheDepressions) {
  const DayCase c{kJerusalem, Day(2024, 6, 21), true};
  const Zmanim seaLevel = ZmanimOn(PlaceOf(c), c.date);
  for (double height : {50.0, 754.0, 2000.0}) {
    const Zmanim high = ZmanimOn(PlaceOf(c, height), c.date);
    // The lowered horizon adds to the ordinary depression: at 754 m about 0.83 + 0.88 = 1.71
    // degrees, so sunrise is earlier and sunset later.
    const double depression = kSunriseDepression + HorizonDipDegrees(height);
    const auto rise =
        NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c), depression, true);
    const auto set =
        NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c), depression, false);
    // Sunrise and sunset are read back through the times fixed at 72 minutes from them. Midday,
    // their mean, checks that both ends moved.
    ExpectWithinAMinute(high, Zman::alot72, c, *rise - 72.0);
    ExpectWithinAMinute(high, Zman::tzeit72, c, *set + 72.0);
    ExpectWithinAMinute(high, Zman::chatzot, c, (*rise + *set) / 2);
    // Compared exactly, not within a tolerance: depressions are measured from the true horizontal,
    // so a height must not change them at all.
    for (Zman zman : {Zman::alot16_1, Zman::misheyakir11_5, Zman::tzeit7_083, Zman::tzeit8_5})
      EXPECT_EQ(high.Time(zman), seaLevel.Time(zman)) << NameOf(zman).name;
  }
}

TEST(Zmanim, DayTimesSunriseAndSunsetTakeTheElevationToo) {
  const DayCase c{kJerusalem, Day(2024, 12, 21), false};
  const double height = 754.0;
  // DayTimes exposes sunrise and sunset directly, so here they are compared without the 72 minutes
  // in between.
  const DayTimes times(PlaceOf(c, height), c.date, kDawn72Dusk24, MoonTimes::skipped);
  const double depression = kSunriseDepression + HorizonDipDegrees(height);
  const auto rise =
      NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c), depression, true);
  const auto set =
      NoaaCrossing(c.place.latitude, c.place.longitude, c.date, OffsetOf(c), depression, false);
  EXPECT_NEAR((times.sunrise - c.date).Days() * 1440.0, *rise, 1.0);
  EXPECT_NEAR((times.sunset - c.date).Days() * 1440.0, *set, 1.0);
}

// ---- Fasts and Erev Pesach.

// Which occasional times each day carries, over three years; 5781 and 5785 have Erev Pesach on
// Shabbat. The dates are those any Jewish calendar prints.
TEST(Zmanim, FastsAndErevPesachOnTheirDays) {
  // The list is complete: an occasional time that is not in it must be absent on that date.
  struct Case {
    const char* what;
    CivilDateTime date;
    std::vector<Zman> present;
  };
  using Z = Zman;
  // A fast that starts at dawn begins and ends on one date. One that starts at sunset has its
  // beginning on the date before its end, hence the rows with a single entry.
  const std::vector<Z> dawnFast = {Z::fastBegins, Z::fastEnds};
  const std::vector<Z> erevPesach = {Z::chametzEatGra, Z::chametzEatMga, Z::chametzBurnGra,
                                     Z::chametzBurnMga};
  // When 14 Nisan is Shabbat the two limits part: hametz is burnt on Friday, while the limit for
  // eating it stays on Shabbat itself.
  const std::vector<Z> eatOnly = {Z::chametzEatGra, Z::chametzEatMga};
  const std::vector<Z> burnOnly = {Z::chametzBurnGra, Z::chametzBurnMga};
  const Case cases[] = {
      {"Fast of Esther 5781, Thursday", Day(2021, 2, 25), dawnFast},
      {"Purim 5781", Day(2021, 2, 26), {}},
      {"the fast of the first born moved to Thursday 12 Nisan 5781", Day(2021, 3, 25), dawnFast},
      {"Friday 13 Nisan 5781: hametz burnt", Day(2021, 3, 26), burnOnly},
      {"Shabbat 14 Nisan 5781: hametz eaten until the fourth hour", Day(2021, 3, 27), eatOnly},
      {"17 Tammuz 5781, moved to Sunday", Day(2021, 6, 27), dawnFast},
      {"Shabbat 9 Av 5781: Tisha BeAv begins at its sunset", Day(2021, 7, 17), {Z::fastBegins}},
      {"Tisha BeAv 5781 on Sunday 10 Av", Day(2021, 7, 18), {Z::fastEnds}},
      {"Fast of Gedalia 5782", Day(2021, 9, 9), dawnFast},
      {"Erev Yom Kippur 5782", Day(2021, 9, 15), {Z::fastBegins}},
      {"Yom Kippur 5782", Day(2021, 9, 16), {Z::fastEnds}},
      {"10 Tevet 5782", Day(2021, 12, 14), dawnFast},
      {"Erev Pesach 5782, Friday", Day(2022, 4, 15),
       [&] {
         // An Erev Pesach on a weekday is also the fast of the first born, so it carries both
         // sets.
         std::vector<Z> both = dawnFast;
         both.insert(both.end(), erevPesach.begin(), erevPesach.end());
         return both;
       }()},
      {"Thursday 13 Nisan 5782", Day(2022, 4, 14), {}},
      {"Erev Pesach 5784, Monday", Day(2024, 4, 22),
       [&] {
         std::vector<Z> both = dawnFast;
         both.insert(both.end(), erevPesach.begin(), erevPesach.end());
         return both;
       }()},
      {"Tisha BeAv 5784, Tuesday", Day(2024, 8, 13), {Z::fastEnds}},
      {"Erev Tisha BeAv 5784", Day(2024, 8, 12), {Z::fastBegins}},
      {"Yom Kippur 5785 on Shabbat", Day(2024, 10, 12), {Z::fastEnds}},
      {"Friday, Erev Yom Kippur 5785", Day(2024, 10, 11), {Z::fastBegins}},
      {"a plain Wednesday", Day(2024, 10, 16), {}},
  };
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  const CurrentPlace jerusalem{31.7683, 35.2137, "Jerusalem", 2, false};
  for (const Case& c : cases) {
    const Zmanim zmanim = ZmanimOn(jerusalem, c.date, OccasionalZmanimOn(c.date, calendar));
    for (const ZmanName& row : kZmanNames) {
      // The ordinary times do not depend on the Hebrew date and are not in the lists, so they
      // would fail the comparison.
      if (!IsOccasionalZman(row.zman)) continue;
      const bool expected =
          std::find(c.present.begin(), c.present.end(), row.zman) != c.present.end();
      EXPECT_EQ(zmanim.Time(row.zman).has_value(), expected) << c.what << ": " << row.name;
    }
  }
}

// The calendar's last day has no next day: what only the next day begins (the evening of Tisha
// BeAv, the burning of Erev Pesach on Shabbat) is left out, and the day's own times stay.
TEST(Zmanim, WithoutANextDayOnlyTheDaysOwnTimesRemain) {
  struct Case {
    const char* what;
    CivilDateTime date;
    bool nextBeginsOne;
  };
  const Case cases[] = {
      {"17 Tammuz 5784", Day(2024, 7, 23), false},
      {"Erev Tisha BeAv 5784", Day(2024, 8, 12), true},
      {"Friday before Erev Pesach on Shabbat 5781", Day(2021, 3, 26), true},
      {"Yom Kippur 5785", Day(2024, 10, 12), false},
  };
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HebrewDate today = calendar.CivilToHebrew(c.date).value();
    const HebrewDate tomorrow = calendar.CivilToHebrew(c.date + TimeSpan(1)).value();
    const OccasionalZmanim both = OccasionalZmanimOn(today, tomorrow);
    const OccasionalZmanim alone = OccasionalZmanimOn(today, std::nullopt);
    EXPECT_EQ(both.eveningFastBegins || both.chametzBurn, c.nextBeginsOne);
    EXPECT_FALSE(alone.eveningFastBegins);
    EXPECT_FALSE(alone.chametzBurn);
    EXPECT_EQ(alone.dawnFast, both.dawnFast);
    EXPECT_EQ(alone.eveningFastEnds, both.eveningFastEnds);
    EXPECT_EQ(alone.endsAsYomTov, both.endsAsYomTov);
    EXPECT_EQ(alone.chametzEat, both.chametzEat);
  }
}

TEST(Zmanim, TheFastsAndHametzTimesAreTheirOpinionsTimes) {
  const HebrewCalendar calendar(CalendarSchedule::israel);
  const CurrentPlace jerusalem{31.7683, 35.2137, "Jerusalem", 2, true};
  // Passes the same date to the calendar and to the sun calculation; the two must agree, or the
  // occasional times would belong to another day.
  const auto on = [&](CivilDateTime date) {
    return ZmanimOn(jerusalem, date, OccasionalZmanimOn(date, calendar));
  };
  const Zmanim tammuz = on(Day(2024, 7, 23));
  // Exact equality, because the fast has to be the very time of that opinion and not a second
  // calculation close to it.
  EXPECT_EQ(tammuz.Time(Zman::fastBegins), tammuz.Time(Zman::alot16_1));
  EXPECT_EQ(tammuz.Time(Zman::fastEnds), tammuz.Time(Zman::tzeit7_083));

  // The evening before Tisha BeAv: the fast begins at sunset, 72 minutes before tzeit-72.
  const Zmanim eve = on(Day(2024, 8, 12));
  ASSERT_TRUE(eve.Time(Zman::fastBegins) && eve.Time(Zman::tzeit72));
  // The difference is taken in days and turned into minutes; the tolerance of 1/60 minute is one
  // second.
  EXPECT_NEAR((*eve.Time(Zman::tzeit72) - *eve.Time(Zman::fastBegins)).Days() * 1440, 72.0,
              1.0 / 60);
  const Zmanim av = on(Day(2024, 8, 13));
  EXPECT_EQ(av.Time(Zman::fastEnds), av.Time(Zman::tzeit7_083));

  const Zmanim pesach = on(Day(2024, 4, 22));
  // The limit for eating is the end of the fourth seasonal hour, the same as for the morning
  // prayer, each by its own opinion.
  EXPECT_EQ(pesach.Time(Zman::chametzEatGra), pesach.Time(Zman::sofZmanTefilaGra));
  EXPECT_EQ(pesach.Time(Zman::chametzEatMga), pesach.Time(Zman::sofZmanTefilaMga));
  // The fifth hour lies halfway between the fourth and midday (the sixth).
  const auto minutes = [&](Zman z) { return (*pesach.Time(z) - Day(2024, 4, 22)).Days() * 1440; };
  // With sunrise at 360 and hours of 60 minutes the fourth hour ends at 600 and midday is 720;
  // their mean, 660, is 360 + 5 * 60.
  EXPECT_NEAR(minutes(Zman::chametzBurnGra),
              (minutes(Zman::sofZmanTefilaGra) + minutes(Zman::chatzot)) / 2, 1.0 / 60);
  EXPECT_GT(minutes(Zman::chametzBurnGra), minutes(Zman::chametzBurnMga) - 60);
  // The longer day starts 72 minutes earlier but has hours 12 minutes longer, so after five hours
  // it is still 72 - 60 = 12 minutes ahead.
  EXPECT_LT(minutes(Zman::chametzBurnMga), minutes(Zman::chametzBurnGra));
}

TEST(Zmanim, NamesAreStableAndFoundByName) {
  // Looking up each name must lead back to its own row, which also fails if two rows share a name.
  for (const ZmanName& row : kZmanNames)
    EXPECT_EQ(ZmanNamed(row.name), row.zman);
  // A name that is merely close to a listed one must find nothing, not the nearest match.
  EXPECT_EQ(ZmanNamed("alot-16"), std::nullopt);
  EXPECT_EQ(ZmanNamed(""), std::nullopt);
  // The literal pins the spelling, which the loop above could not do: it would pass after any
  // consistent renaming.
  EXPECT_EQ(NameOf(Zman::tzeit7_083).name, "tzeit-7.083");
}

// The Times view and Advance Settings show each time by its label, in Hebrew from the one
// table of Hebrew texts.
TEST(ZmanimTest, EveryTimeHasAHebrewLabel) {
  for (const ZmanName& row : kZmanNames) {
    // An unchanged label is taken as a sign that the table has no Hebrew text for it.
    EXPECT_NE(Tr(Language::hebrew, row.label), row.label) << row.name;
  }
}

}  // namespace
}  // namespace orelin
