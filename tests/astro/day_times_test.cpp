#include "astro/day_times.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/numerics.h"
#include "astro/rise_set.h"
#include "astro/sun_day.h"
#include "astro/time_scales.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

constexpr double kJerusalemLatitude = 31.7683, kJerusalemLongitude = 35.2137;

double SecondsBetween(CivilDateTime later, CivilDateTime earlier) {
  return (later - earlier).Days() * 86400;
}

double Seconds(TimeSpan span) {
  return span.Days() * 86400;
}

// Times built from parts and times reached by adding spans differ in their last bits.
constexpr double kBits = 1e-4;  // seconds

// Jerusalem on 21 June 2000 in daylight saving time with the default customs: dawn 72 minutes
// before sunrise, dusk 24 minutes after sunset, the Hebrew hour from sunrise to sunset.
DayTimes JerusalemSolstice(bool hebrewHourFromDawn = false, std::optional<int> dawnMinutes = 72,
                           std::optional<int> duskMinutes = 24) {
  return DayTimes(CurrentPlace{.latitude = kJerusalemLatitude,
                               .longitude = kJerusalemLongitude,
                               .utcOffsetHours = 2.0,
                               .isDaylightTime = true},
                  Day(2000, 6, 21),
                  {.dawnMinutesBeforeSunrise = dawnMinutes,
                   .duskMinutesAfterSunset = duskMinutes,
                   .hebrewHourFromDawn = hebrewHourFromDawn});
}

// The crossings are those of the sun's series itself, to the second (a bisection of its
// altitude finds 5:34:10.2 and 19:47:46.6); the parabolas alone were off by up to 15 seconds.
TEST(DayTimes, JerusalemAtTheJuneSolstice) {
  const DayTimes times = JerusalemSolstice();
  EXPECT_NEAR(SecondsBetween(times.sunrise, Day(2000, 6, 21, 5, 34, 11)), 0, kBits);
  EXPECT_NEAR(SecondsBetween(times.sunset, Day(2000, 6, 21, 19, 47, 47)), 0, kBits);
  EXPECT_NEAR(Seconds(times.dayLength), 51216, kBits);  // 14:13:36
  EXPECT_EQ(times.hebrewHour, TimeSpan::FromParts(0, 0, 0, 4268));
  EXPECT_NEAR(SecondsBetween(times.TimeAtHebrewHour(6.0), times.sunrise), 25608, kBits);
  EXPECT_EQ(times.TimeAtHebrewHour(12.0), times.sunset);
  EXPECT_NEAR(SecondsBetween(times.dawn, Day(2000, 6, 21, 4, 22, 11)), 0, kBits);
  EXPECT_NEAR(SecondsBetween(times.dusk, Day(2000, 6, 21, 20, 11, 47)), 0, kBits);
  EXPECT_EQ(times.twilightEvent, AltitudeEvent::civilTwilight);
  EXPECT_NEAR(times.latitudeRadians, kRadiansPerDegree * kJerusalemLatitude, 0);
  EXPECT_EQ(times.zoneOffsetDays, 2.0 * (1.0 / 24.0));
  EXPECT_EQ(times.midnightMjd, 51716.0 - 2.0 / 24);
}

TEST(DayTimes, DaylightSavingMovesEverySixTimesByOneHourAndNoSpan) {
  const DayTimes summer = JerusalemSolstice();
  const DayTimes standard(CurrentPlace{.latitude = kJerusalemLatitude,
                                       .longitude = kJerusalemLongitude,
                                       .utcOffsetHours = 2.0,
                                       .isDaylightTime = false},
                          Day(2000, 6, 21), kDawn72Dusk24);
  const CivilDateTime DayTimes::*times[] = {&DayTimes::sunrise,  &DayTimes::sunset,
                                            &DayTimes::dawn,     &DayTimes::dusk,
                                            &DayTimes::moonrise, &DayTimes::moonset};
  for (const auto time : times) {
    EXPECT_NEAR(SecondsBetween(summer.*time, standard.*time), 3600, kBits);
  }
  EXPECT_EQ(summer.dayLength, standard.dayLength);
  EXPECT_EQ(summer.hebrewHour, standard.hebrewHour);
}

TEST(DayTimes, TheTimeOfDayOfTheDateIsIgnored) {
  const DayTimes evening(CurrentPlace{.latitude = kJerusalemLatitude,
                                      .longitude = kJerusalemLongitude,
                                      .utcOffsetHours = 2.0,
                                      .isDaylightTime = true},
                         Day(2000, 6, 21, 22, 15), kDawn72Dusk24);
  const DayTimes midnight = JerusalemSolstice();
  EXPECT_EQ(evening.sunrise, midnight.sunrise);
  EXPECT_EQ(evening.moonset, midnight.moonset);
}

TEST(DayTimes, DawnAndDuskAreMinutesFromTheSunOrTheCivilTwilight) {
  const DayTimes byMinutes = JerusalemSolstice(false, 72, 24);
  EXPECT_NEAR(SecondsBetween(byMinutes.sunrise, byMinutes.dawn), 72 * 60, kBits);
  EXPECT_NEAR(SecondsBetween(byMinutes.dusk, byMinutes.sunset), 24 * 60, kBits);

  const DayTimes civil = JerusalemSolstice(false, std::nullopt, std::nullopt);
  // The civil twilight of the sun's day, with the daylight-saving hour.
  SunDay sun(civil.midnightMjd, civil.longitudeRadians, civil.latitudeRadians, 2.0);
  const SunDay::Crossing twilight = sun.Cross(SineOfThreshold(AltitudeEvent::civilTwilight));
  ASSERT_TRUE(twilight.rise && twilight.set);
  EXPECT_NEAR(SecondsBetween(civil.dawn, ClockTimeOnDate(Day(2000, 6, 21), *twilight.rise)), 3600,
              kBits);
  EXPECT_NEAR(SecondsBetween(civil.dusk, ClockTimeOnDate(Day(2000, 6, 21), *twilight.set)), 3600,
              kBits);
  // About half an hour around sunrise and sunset at this latitude in June.
  EXPECT_NEAR(SecondsBetween(civil.sunrise, civil.dawn), 28 * 60, 180);
  EXPECT_NEAR(SecondsBetween(civil.dusk, civil.sunset), 28 * 60, 180);
  EXPECT_EQ(civil.sunrise, byMinutes.sunrise);
}

TEST(DayTimes, HebrewHourFromDawnStillCountsFromSunriseAndEndsAtSunset) {
  const DayTimes times = JerusalemSolstice(true);
  // Dawn to dusk: 14:13:36 + 72 + 24 minutes.
  EXPECT_NEAR(Seconds(times.dayLength), 56976, kBits);
  EXPECT_EQ(times.hebrewHour, TimeSpan::FromParts(0, 0, 0, 4748));  // 56976 / 12
  EXPECT_EQ(times.TimeAtHebrewHour(12.0), times.sunset);
  EXPECT_GT(SecondsBetween(times.TimeAtHebrewHour(11.999), times.sunset), 90 * 60);
  EXPECT_EQ(times.TimeAtHebrewHour(0.0), times.sunrise);
  EXPECT_NEAR(SecondsBetween(times.TimeAtHebrewHour(1.5), times.sunrise), 7122, kBits);
}

TEST(DayTimes, TimeBeforeSunsetIsExactlyThatManyMinutes) {
  const DayTimes times = JerusalemSolstice();
  EXPECT_NEAR(SecondsBetween(times.TimeBeforeSunset(18), Day(2000, 6, 21, 19, 29, 47)), 0, kBits);
  EXPECT_NEAR(SecondsBetween(times.sunset, times.TimeBeforeSunset(40.5)), 40 * 60 + 30, kBits);
}

TEST(DayTimes, PolarNightAndMidnightSunGiveMidnightAndZeroSpans) {
  struct Case {
    const char* what;
    CivilDateTime date;
    bool daylightSaving;
  };
  const Case cases[] = {
      {"polar night", Day(2000, 12, 21), false},
      {"midnight sun", Day(2000, 6, 21), false},
      {"midnight sun in daylight saving time", Day(2000, 6, 21), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DayTimes times(CurrentPlace{.latitude = 69.65,
                                      .longitude = 18.96,
                                      .utcOffsetHours = 1.0,
                                      .isDaylightTime = c.daylightSaving},
                         c.date, kDawn72Dusk24);
    const CivilDateTime midnight = c.date + TimeSpan::FromParts(0, c.daylightSaving ? 1 : 0, 0, 0);
    EXPECT_EQ(times.sunrise, midnight);
    EXPECT_EQ(times.sunset, midnight);
    // None of the placeholders happens, nor anything taken from them.
    for (const DayEvent event :
         {DayEvent::sunrise, DayEvent::sunset, DayEvent::dawn, DayEvent::dusk}) {
      EXPECT_FALSE(times.Happens(event)) << static_cast<int>(event);
    }
    EXPECT_FALSE(times.HasHebrewHours());
    EXPECT_EQ(times.dayLength, TimeSpan());
    EXPECT_EQ(times.hebrewHour, TimeSpan());
    EXPECT_EQ(times.TimeAtHebrewHour(5.0), times.sunrise);
    // A dawn and dusk counted from them read the same placeholder.
    EXPECT_EQ(times.dawn, midnight);
    EXPECT_EQ(times.dusk, midnight);
  }
  // Without a civil twilight either, civil dawn and dusk are midnight too.
  const DayTimes white(
      CurrentPlace{
          .latitude = 69.65, .longitude = 18.96, .utcOffsetHours = 1.0, .isDaylightTime = false},
      Day(2000, 6, 21), kCivilTwilightHourFromDawn);
  EXPECT_EQ(white.dawn, Day(2000, 6, 21));
  EXPECT_EQ(white.dusk, Day(2000, 6, 21));
  EXPECT_FALSE(white.Happens(DayEvent::dawn));
  EXPECT_FALSE(white.Happens(DayEvent::dusk));
  EXPECT_EQ(white.dayLength, TimeSpan());
}

TEST(DayTimes, AMoonThatOnlyRisesOrOnlySetsShowsTheEventItHas) {
  // In Jerusalem the moon does not set on 8 June 2000 and does not rise on 25 June 2000.
  struct Case {
    int day;
    DayEvent missing;
    DayEvent present;
  };
  for (const Case c : {Case{8, DayEvent::moonset, DayEvent::moonrise},
                       Case{25, DayEvent::moonrise, DayEvent::moonset}}) {
    SCOPED_TRACE(c.day);
    const DayTimes times(CurrentPlace{.latitude = kJerusalemLatitude,
                                      .longitude = kJerusalemLongitude,
                                      .utcOffsetHours = 2.0,
                                      .isDaylightTime = true},
                         Day(2000, 6, c.day), kDawn72Dusk24);
    EXPECT_FALSE(times.Happens(c.missing));
    EXPECT_FALSE(times.Time(c.missing).has_value());
    ASSERT_TRUE(times.Time(c.present).has_value());
    EXPECT_NE(*times.Time(c.present), Day(2000, 6, c.day, 1, 0, 0));
    EXPECT_EQ(times.Time(c.present)->Day(), c.day);
    // The sun's day is untouched by the moon's.
    EXPECT_TRUE(times.HasHebrewHours());
  }
}

TEST(DayTimes, EachTimeTakesTheClockOfItsOwnInstant) {
  // Jerusalem on 28 March 2025, with the clocks moved from +2 to +3 half an hour before
  // sunrise: dawn (72 minutes before sunrise) is on the old clock, every later time on the new.
  const CivilDateTime date = Day(2025, 3, 28);
  const DayTimes fixed(CurrentPlace{.latitude = kJerusalemLatitude,
                                    .longitude = kJerusalemLongitude,
                                    .utcOffsetHours = 2.0,
                                    .isDaylightTime = false},
                       date, kDawn72Dusk24);
  const double sunriseInstant = fixed.midnightMjd + (fixed.sunrise - date).Days();
  const double change = sunriseInstant - 30.0 / 1440;
  const ClockOffsetAt clock = [change](double mjd) { return mjd < change ? 2.0 : 3.0; };
  const DayTimes moved(CurrentPlace{.latitude = kJerusalemLatitude,
                                    .longitude = kJerusalemLongitude,
                                    .utcOffsetHours = 2.0,
                                    .isDaylightTime = false,
                                    .clockOffsetAt = clock},
                       date, kDawn72Dusk24);

  EXPECT_EQ(moved.dawn, fixed.dawn);
  EXPECT_EQ(moved.UtcOffsetHours(DayEvent::dawn), 2.0);
  EXPECT_NEAR(SecondsBetween(moved.sunrise, fixed.sunrise), 3600, kBits);
  EXPECT_NEAR(SecondsBetween(moved.sunset, fixed.sunset), 3600, kBits);
  EXPECT_EQ(moved.UtcOffsetHours(DayEvent::sunrise), 3.0);
  EXPECT_EQ(moved.UtcOffsetHours(DayEvent::sunset), 3.0);
  // The day is as long as it was; only the clock moved.
  EXPECT_EQ(moved.dayLength, fixed.dayLength);
  EXPECT_EQ(moved.hebrewHour, fixed.hebrewHour);
}

TEST(DayTimes, AConstantClockIsTheDaylightSavingFlag) {
  for (const bool daylightSaving : {false, true}) {
    const DayTimes flagged = DayTimes(CurrentPlace{.latitude = kJerusalemLatitude,
                                                   .longitude = kJerusalemLongitude,
                                                   .utcOffsetHours = 2.0,
                                                   .isDaylightTime = daylightSaving},
                                      Day(2000, 6, 21), kDawn72Dusk24);
    const double offset = daylightSaving ? 3.0 : 2.0;
    const DayTimes clocked(CurrentPlace{.latitude = kJerusalemLatitude,
                                        .longitude = kJerusalemLongitude,
                                        .utcOffsetHours = 2.0,
                                        .isDaylightTime = false,
                                        .clockOffsetAt = [offset](double) { return offset; }},
                           Day(2000, 6, 21), kDawn72Dusk24);
    for (std::size_t i = 0; i < kDayEventCount; ++i) {
      const auto event = static_cast<DayEvent>(i);
      EXPECT_EQ(clocked.Time(event), flagged.Time(event)) << i;
      EXPECT_EQ(flagged.UtcOffsetHours(event), offset) << i;
    }
  }
}

TEST(DayTimes, SkippingTheMoonLeavesTheSunAsItIs) {
  const CurrentPlace jerusalem = CurrentPlace{.latitude = kJerusalemLatitude,
                                              .longitude = kJerusalemLongitude,
                                              .utcOffsetHours = 2.0,
                                              .isDaylightTime = true};
  for (const DayCustoms customs :
       {DayCustoms{.dawnMinutesBeforeSunrise = 72, .duskMinutesAfterSunset = 24},
        DayCustoms{.hebrewHourFromDawn = true}}) {
    const DayTimes full(jerusalem, Day(2000, 6, 21), customs);
    const DayTimes sunOnly(jerusalem, Day(2000, 6, 21), customs, MoonTimes::skipped);
    for (const DayEvent event :
         {DayEvent::sunrise, DayEvent::sunset, DayEvent::dawn, DayEvent::dusk}) {
      EXPECT_EQ(sunOnly.Time(event), full.Time(event)) << static_cast<int>(event);
    }
    EXPECT_EQ(sunOnly.dayLength, full.dayLength);
    EXPECT_EQ(sunOnly.hebrewHour, full.hebrewHour);
    EXPECT_TRUE(full.Happens(DayEvent::moonrise));
    EXPECT_FALSE(sunOnly.Happens(DayEvent::moonrise));
    EXPECT_FALSE(sunOnly.Happens(DayEvent::moonset));
  }
}

// In Reykjavik around midsummer the evening's sunset comes after midnight: it is the day's,
// on the next date, and the day is as long as the sun is up.
TEST(DayTimes, ASunsetAfterMidnightBelongsToTheDayBefore) {
  const DayTimes times(
      CurrentPlace{
          .latitude = 64.13, .longitude = -21.9, .utcOffsetHours = 0.0, .isDaylightTime = false},
      Day(2000, 6, 21), kDawn72Dusk24);
  EXPECT_EQ(times.sunrise.Day(), 21);
  EXPECT_EQ(times.sunrise.Hour(), 2);
  EXPECT_NEAR(times.sunrise.Minute(), 55, 1);
  EXPECT_EQ(times.sunset.Day(), 22);
  EXPECT_EQ(times.sunset.Hour(), 0);
  EXPECT_NEAR(times.sunset.Minute(), 3, 2);
  EXPECT_EQ(times.dusk.Day(), 22);
  EXPECT_NEAR(Seconds(times.dayLength), SecondsBetween(times.sunset, times.sunrise), kBits);
  EXPECT_GT(times.dayLength, TimeSpan::FromParts(0, 21, 0, 0));
  EXPECT_EQ(std::lround(times.hebrewHour.Days() * 86400),
            std::lround(times.dayLength.Days() * 86400) / 12);
  EXPECT_GT(times.TimeAtHebrewHour(1.0), times.sunrise);
  EXPECT_EQ(times.TimeAtHebrewHour(12.0), times.sunset);
}

// The civil dates before the Gregorian reform are proleptic Gregorian dates like all others,
// so consecutive days are neighbours in the sky across the reform too (4 October 1582 is the
// last date a Julian reading would shift by ten days).
TEST(DayTimes, DaysBeforeTheGregorianReformFollowOnSmoothly) {
  const auto sunrise = [](int year, int month, int day) {
    return DayTimes(CurrentPlace{.latitude = kJerusalemLatitude,
                                 .longitude = kJerusalemLongitude,
                                 .utcOffsetHours = 2.0,
                                 .isDaylightTime = false},
                    Day(year, month, day), kDawn72Dusk24)
        .sunrise;
  };
  // In October the sunrise in Jerusalem comes about a minute later every day.
  for (const int day : {4, 14}) {
    const CivilDateTime before = sunrise(1582, 10, day);
    const CivilDateTime after = sunrise(1582, 10, day + 1);
    EXPECT_NEAR(SecondsBetween(after, before), 86400 + 60, 30) << day;
  }
  // A thousand years earlier the Gregorian calendar keeps its seasons within about a third of
  // a day, so the spring sunrise falls within a minute or two of the same day's in 2000.
  const auto timeOfDay = [](CivilDateTime time) { return time.Days() - std::floor(time.Days()); };
  EXPECT_NEAR(timeOfDay(sunrise(1000, 3, 21)) * 86400, timeOfDay(sunrise(2000, 3, 21)) * 86400,
              150);
}

// The nudges added before spans are cut to whole seconds and minutes only make up for rounding:
// over a century at three latitudes no day length lies between the rounding of a day count's
// difference (about 1.3e-6 seconds) and the nudge below a whole second, and no Hebrew hour lies
// within a nudge below a whole minute but a whole minute itself. So no nudge between the
// rounding and these changes a time shown.
TEST(DayTimes, TheWholeSecondAndMinuteNudgesMakeUpForRoundingOnly) {
  constexpr double kRounding = 2e-6;  // seconds
  const double places[][3] = {
      {kJerusalemLatitude, kJerusalemLongitude, 2.0}, {51.4779, -0.0015, 0.0}, {64.13, -21.9, 0.0}};
  int days = 0;
  for (const auto& place : places) {
    const CurrentPlace at{.latitude = place[0], .longitude = place[1], .utcOffsetHours = place[2]};
    for (CivilDateTime date = Day(1950, 1, 1); date < Day(2050, 1, 1); date += TimeSpan(1.0)) {
      const DayTimes times(at, date, kDawn72Dusk24, MoonTimes::skipped);
      if (!times.HasHebrewHours()) continue;
      ++days;
      const double seconds = times.dayLength.Days() * 86400;
      const double belowWhole = std::ceil(seconds) - seconds;
      ASSERT_TRUE(belowWhole < kRounding || belowWhole > kWholeSecondNudgeSeconds)
          << date.ShortDateText() << ' ' << seconds;
      const double minutes = times.hebrewHour.Days() * 1440;
      const double belowMinute = std::ceil(minutes) - minutes;
      ASSERT_TRUE(belowMinute < kRounding / 60 || belowMinute > kWholeMinuteNudgeMinutes)
          << date.ShortDateText() << ' ' << minutes;
    }
  }
  EXPECT_GT(days, 100000);
}

TEST(ClockTimeOnDate, RoundsToTheNearestSecond) {
  struct Case {
    double hour;
    int day, hourOfDay, minute, second;
  };
  const Case cases[] = {
      {0.0, 21, 0, 0, 0},
      {4.5655371352494356, 21, 4, 33, 56},
      {12.0, 21, 12, 0, 0},
      {6.0 - 0.4 / 3600, 21, 6, 0, 0},  // 0.4 s before six rounds up to it
      {100.5 / 3600, 21, 0, 1, 41},     // half a second rounds up
      {100.49 / 3600, 21, 0, 1, 40},
      {23.0 + 59.0 / 60 + 59.4 / 3600, 21, 23, 59, 59},
      {24.0 - 0.4 / 3600, 22, 0, 0, 0},  // 24:00:00 is midnight of the next day
      {24.0, 22, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClockTimeOnDate(Day(2000, 6, 21, 13, 0), c.hour),
              Day(2000, 6, c.day, c.hourOfDay, c.minute, c.second))
        << c.hour;
  }
}

TEST(MinutesSpan, WholeMinutesAndTruncatedSeconds) {
  struct Case {
    double minutes;
    int wholeMinutes, seconds;
  };
  const Case cases[] = {
      {18, 18, 0},    {40.5, 40, 30}, {0, 0, 0},         {0.1, 0, 6},
      {2.999, 2, 59}, {-18, -18, 0},  {-40.5, -40, -30}, {240, 240, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MinutesSpan(c.minutes), TimeSpan::FromParts(0, 0, c.wholeMinutes, c.seconds))
        << c.minutes;
  }
}

// A clock reading whose every part lies in its range, whatever the value read.
void ExpectClockParts(CivilDateTime time) {
  const int parts[] = {time.Hour(), time.Minute(), time.Second()};
  EXPECT_TRUE(parts[0] >= 0 && parts[0] <= 23) << parts[0];
  EXPECT_TRUE(parts[1] >= 0 && parts[1] <= 59) << parts[1];
  EXPECT_TRUE(parts[2] >= 0 && parts[2] <= 59) << parts[2];
}

TEST(DayTimes, AnyInputGivesDefinedTimes) {
  // Places and customs as a damaged settings database may hold them: no conversion of these to
  // an integer may be undefined behaviour (the sanitizer builds stop on it), and every time
  // still reads as a clock.
  const double nan = std::nan(""), huge = 1e308;
  const double places[][3] = {{nan, 35.0, 2.0},
                              {1000.0, 35.0, 2.0},
                              {31.0, huge, 2.0},
                              {31.0, 35.0, nan},
                              {31.0, 35.0, -huge}};
  for (const auto& place : places) {
    SCOPED_TRACE(testing::Message() << place[0] << ", " << place[1] << ", " << place[2]);
    const DayTimes times(CurrentPlace{.latitude = place[0],
                                      .longitude = place[1],
                                      .utcOffsetHours = place[2],
                                      .isDaylightTime = false},
                         Day(2024, 6, 21), kDawn72Dusk24);
    ExpectClockParts(times.TimeAtHebrewHour(3.0));
    ExpectClockParts(times.dawn);
  }
  const DayTimes jerusalem = JerusalemSolstice(true, 240, 240);
  for (const double hours : {nan, huge, -huge, 1e18}) {
    SCOPED_TRACE(hours);
    ExpectClockParts(jerusalem.TimeAtHebrewHour(hours));
    ExpectClockParts(jerusalem.TimeBeforeSunset(hours));
    ExpectClockParts(ClockTimeOnDate(Day(2024, 6, 21), hours));
    const int seconds = MinutesSpan(hours).Seconds();
    EXPECT_TRUE(seconds >= -59 && seconds <= 59) << seconds;
  }
}

}  // namespace
}  // namespace orelin
