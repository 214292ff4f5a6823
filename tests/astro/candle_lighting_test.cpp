#include "astro/candle_lighting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/zmanim.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

using C = CandleLighting;
constexpr CalendarSchedule kDiaspora = CalendarSchedule::diaspora;
constexpr CalendarSchedule kIsrael = CalendarSchedule::israel;

// The evenings of days whose holidays are known from published calendars (the dates of the
// festivals of 5784-5786 as any Jewish calendar prints them).
TEST(CandleLightingTest, TheEveningFollowsWhatTheNextDayIs) {
  // The day is the civil date whose evening is asked about, so an eve carries the rule for the day
  // that follows it. The two schedules differ only where the Diaspora keeps a second day: 13 April
  // 2025 gives secondDayOfYomTov there and none in Israel.
  struct Case {
    const char* name;
    CivilDateTime day;
    CandleLighting diaspora;
    CandleLighting israel;
  };
  // Friday gives shabbatEve even when a festival begins or continues that evening, as on 15
  // September 2023 and 4 October 2024. On Shabbat, a festival that starts that night gives
  // yomTovAfterShabbat, but a Shabbat that is itself the first of two festival days gives
  // secondDayOfYomTov.
  const Case cases[] = {
      {"a plain Friday", Day(2024, 11, 8), C::shabbatEve, C::shabbatEve},
      {"a plain Thursday", Day(2024, 11, 7), C::none, C::none},
      {"a plain Shabbat", Day(2024, 11, 9), C::none, C::none},
      // 5785: 14 Nisan is Shabbat, so the Fast of the First-born moves to Thursday.
      {"the moved Fast of the First-born, Thursday 12 Nisan", Day(2025, 4, 10), C::none, C::none},
      {"Friday 13 Nisan, before Shabbat HaGadol", Day(2025, 4, 11), C::shabbatEve, C::shabbatEve},
      {"Shabbat 14 Nisan: the Seder night after it", Day(2025, 4, 12), C::yomTovAfterShabbat,
       C::yomTovAfterShabbat},
      {"the first day of Pessah", Day(2025, 4, 13), C::secondDayOfYomTov, C::none},
      {"Friday 20 Nisan, before the seventh day on Shabbat", Day(2025, 4, 18), C::shabbatEve,
       C::shabbatEve},
      {"the seventh day of Pessah on Shabbat", Day(2025, 4, 19), C::secondDayOfYomTov, C::none},
      // 5782: Pessah began on Shabbat, so Shavuot fell on Sunday.
      {"Shabbat 5 Sivan, before Shavuot on Sunday", Day(2022, 6, 4), C::yomTovAfterShabbat,
       C::yomTovAfterShabbat},
      {"Shavuot 5785 on a Monday", Day(2025, 6, 2), C::secondDayOfYomTov, C::none},
      {"Erev Shavuot 5785 on a Sunday", Day(2025, 6, 1), C::yomTovEve, C::yomTovEve},
      // 5785: Rosh Hashana on Thursday and Friday.
      {"Erev Rosh Hashana on a Wednesday", Day(2024, 10, 2), C::yomTovEve, C::yomTovEve},
      {"the second evening of Rosh Hashana", Day(2024, 10, 3), C::secondDayOfYomTov,
       C::secondDayOfYomTov},
      {"Rosh Hashana's second day on Friday", Day(2024, 10, 4), C::shabbatEve, C::shabbatEve},
      // 5784: Rosh Hashana on Shabbat and Sunday.
      {"Erev Rosh Hashana on Friday", Day(2023, 9, 15), C::shabbatEve, C::shabbatEve},
      {"Rosh Hashana on Shabbat", Day(2023, 9, 16), C::secondDayOfYomTov, C::secondDayOfYomTov},
      // 5786: Yom Kippur on Thursday, Sukkot on Tuesday.
      {"Erev Yom Kippur", Day(2025, 10, 1), C::yomTovEve, C::yomTovEve},
      {"Yom Kippur", Day(2025, 10, 2), C::none, C::none},
      {"the first day of Sukkot", Day(2025, 10, 7), C::secondDayOfYomTov, C::none},
      {"Hoshana Rabba", Day(2025, 10, 13), C::yomTovEve, C::yomTovEve},
      {"Shemini Atseret", Day(2025, 10, 14), C::secondDayOfYomTov, C::none},
      {"Simcha Torah in the Diaspora", Day(2025, 10, 15), C::none, C::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CandleLightingOn(c.day, HebrewCalendar(kDiaspora)), c.diaspora);
    // Asked at 15:00 instead of midnight, so the time of day must not change the rule.
    EXPECT_EQ(CandleLightingOn(c.day + TimeSpan::FromParts(0, 15, 0, 0), HebrewCalendar(kIsrael)),
              c.israel);
  }
}

TEST(CandleLightingTest, DaysAtTheEdgesOfTheCalendarLightNothing) {
  EXPECT_EQ(CandleLightingOn(Day(100, 12, 31), HebrewCalendar(kDiaspora)), C::none);
  // The rule depends on the next day, and the last covered day has none within the range; the
  // answer is none.
  EXPECT_EQ(CandleLightingOn(CoveredDays().last, HebrewCalendar(kDiaspora)), C::none);
}

const CurrentPlace kJerusalem{.latitude = 31.7683, .longitude = 35.2137, .utcOffsetHours = 2};
// Longyearbyen (Svalbard) in June: the midnight sun, a day without a sunset.
constexpr double kLongyearbyenLatitude = 78.2232;

CurrentPlace Place(double latitude, double longitude, double zone, bool daylight = false) {
  return {.latitude = latitude,
          .longitude = longitude,
          .utcOffsetHours = zone,
          .isDaylightTime = daylight};
}

CandleCustoms ByMinutes(double candles, double end) {
  return {.candleLightingMinutes = candles, .end = {.minutes = end}};
}

// Minutes from the sunset of `times` to a time; 9999 for no time.
double MinutesAfterSunset(const DayTimes& times, std::optional<CivilDateTime> time) {
  return time ? (*time - *SunsetOf(times)).Days() * 1440 : 9999;
}

TEST(CandleLightingTest, TheTimeIsBeforeSunsetOnAnEveAndAfterTheDayEndsOtherwise) {
  const CandleCustoms customs = ByMinutes(18, 45);
  const DayTimes times(kJerusalem, Day(2024, 10, 3), kDawn72Dusk24, MoonTimes::skipped);
  const DayTimes midnightSun(Place(kLongyearbyenLatitude, 15.6, 1), Day(2024, 6, 21), kDawn72Dusk24,
                             MoonTimes::skipped);
  ASSERT_FALSE(SunsetOf(midnightSun));
  struct Case {
    CandleLighting rule;
    std::optional<double> minutes;  // after sunset
  };
  const Case cases[] = {{C::none, std::nullopt},
                        {C::shabbatEve, -18},
                        {C::yomTovEve, -18},
                        {C::secondDayOfYomTov, 45},
                        {C::yomTovAfterShabbat, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    EXPECT_NEAR(MinutesAfterSunset(times, CandleLightingTime(c.rule, times, customs)),
                c.minutes.value_or(9999), 1e-6);
    // Without a sunset no case has a time.
    EXPECT_FALSE(CandleLightingTime(c.rule, midnightSun, customs));
  }
  EXPECT_NEAR(MinutesAfterSunset(times, HolyDayEndOn(times, customs).time), 45, 1e-6);
  EXPECT_FALSE(HolyDayEndOn(midnightSun, customs).time);
}

TEST(CandleLightingTest, TheHebrewDayBeginsAtCandlesAtTheEndOfAHolyDayOrAtSunset) {
  const CandleCustoms customs = ByMinutes(30, 72);
  const DayTimes times(kJerusalem, Day(2025, 1, 10), kDawn72Dusk24, MoonTimes::skipped);
  const auto minutes = [&](std::optional<CivilDateTime> t) {
    return std::lround(MinutesAfterSunset(times, t));
  };
  EXPECT_EQ(minutes(EveningStart(C::none, false, times, customs)), 0);
  EXPECT_EQ(minutes(EveningStart(C::none, true, times, customs)), 72);
  EXPECT_EQ(minutes(EveningStart(C::shabbatEve, false, times, customs)), -30);
  EXPECT_EQ(minutes(EveningStart(C::yomTovAfterShabbat, true, times, customs)), 72);
}

// The end of Shabbat by each rule, in cities north and south, summer and winter. The degrees
// are the depressions the times of the opinions use (their own tests check them against an
// independent reckoning), so the end by degrees is the opinion's nightfall to the second.
TEST(CandleLightingTest, TheEndFollowsTheRuleOfMinutesDegreesOrSeventyTwoMinutes) {
  struct Case {
    const char* name;
    CurrentPlace place;
    CivilDateTime shabbat;
    double minutesTo8_5[2];  // the range of the sun at 8.5 degrees, minutes after sunset
  };
  const Case cases[] = {
      {"Jerusalem in winter", kJerusalem, Day(2025, 1, 11), {30, 40}},
      {"Jerusalem in summer", Place(31.7683, 35.2137, 2, true), Day(2025, 6, 21), {34, 44}},
      {"New York in winter", Place(40.7128, -74.0060, -5), Day(2024, 12, 21), {38, 48}},
      {"New York in summer", Place(40.7128, -74.0060, -5, true), Day(2025, 6, 21), {45, 58}},
      {"London in winter", Place(51.5074, -0.1278, 0), Day(2024, 12, 21), {48, 60}},
      {"London in summer", Place(51.5074, -0.1278, 0, true), Day(2025, 6, 21), {70, 100}},
      {"Reykjavik in winter", Place(64.1466, -21.9426, 0), Day(2024, 12, 21), {95, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayTimes times(c.place, c.shabbat, kDawn72Dusk24, MoonTimes::skipped);
    const Zmanim opinions = ZmanimOn(c.place, c.shabbat);
    const auto end = [&](HolyDayEndRule rule, double degrees) {
      const HolyDayEnd found =
          HolyDayEndOn(times, {.end = {.rule = rule, .minutes = 50, .degrees = degrees}});
      EXPECT_FALSE(found.sunTooHigh);
      return found.time;
    };
    EXPECT_NEAR(MinutesAfterSunset(times, end(HolyDayEndRule::minutes, 8.5)), 50, 1e-6);
    EXPECT_NEAR(MinutesAfterSunset(times, end(HolyDayEndRule::seventyTwoMinutes, 8.5)), 72, 1e-6);
    const auto deep = end(HolyDayEndRule::degrees, 8.5);
    EXPECT_EQ(deep, opinions.Time(Zman::tzeit8_5));
    EXPECT_GE(MinutesAfterSunset(times, deep), c.minutesTo8_5[0]);
    EXPECT_LE(MinutesAfterSunset(times, deep), c.minutesTo8_5[1]);
    const auto geonim = end(HolyDayEndRule::degrees, 7.083);
    EXPECT_EQ(geonim, opinions.Time(Zman::tzeit7_083));
    EXPECT_LT(*geonim, *deep);
    // A value of the user's: 6 degrees is the civil dusk.
    const DayTimes civil(c.place, c.shabbat, {}, MoonTimes::skipped);
    EXPECT_EQ(end(HolyDayEndRule::degrees, 6), civil.Time(DayEvent::dusk));
  }
}

// Where the sun does not sink to the degrees that night, the minutes stand in and say so; where
// it does not set at all, there is no end to give.
TEST(CandleLightingTest, ASunThatStaysTooHighFallsBackToTheMinutes) {
  struct Case {
    const char* name;
    CurrentPlace place;
    CivilDateTime shabbat;
    double degrees;
    bool sunTooHigh;
    bool sets;
  };
  const Case cases[] = {
      {"Reykjavik in June, 8.5", Place(64.1466, -21.9426, 0), Day(2025, 6, 21), 8.5, true, true},
      {"Reykjavik in June, 7.083", Place(64.1466, -21.9426, 0), Day(2025, 6, 21), 7.083, true,
       true},
      // Sunset 23:30 on a clock of Alaska's daylight time; the sun stays 2 degrees under.
      {"Fairbanks in June", Place(64.8378, -147.7164, -9, true), Day(2025, 6, 14), 8.5, true, true},
      {"Murmansk in early May", Place(68.9585, 33.0827, 3), Day(2025, 5, 10), 8.5, true, true},
      // The midnight sun: no sunset, so neither the degrees nor the minutes.
      {"Murmansk in June", Place(68.9585, 33.0827, 3), Day(2025, 6, 21), 8.5, false, false},
      // A little further south the sun does reach a shallow depression.
      {"London in June, 8.5", Place(51.5074, -0.1278, 0, true), Day(2025, 6, 21), 8.5, false, true},
      {"Reykjavik in March", Place(64.1466, -21.9426, 0), Day(2025, 3, 22), 8.5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayTimes times(c.place, c.shabbat, kDawn72Dusk24, MoonTimes::skipped);
    const CandleCustoms customs{
        .end = {.rule = HolyDayEndRule::degrees, .minutes = 45, .degrees = c.degrees}};
    const HolyDayEnd end = HolyDayEndOn(times, customs);
    EXPECT_EQ(end.sunTooHigh, c.sunTooHigh);
    ASSERT_EQ(end.time.has_value(), c.sets);
    if (c.sunTooHigh) {
      EXPECT_NEAR(MinutesAfterSunset(times, end.time), 45, 1e-6);
    } else if (c.sets) {
      EXPECT_GT(MinutesAfterSunset(times, end.time), 30);
    }
  }
}

// Seen from 2500 metres the sun sets with its centre more than 2 degrees below the horizon, so a
// depression of 1 degree comes before that sunset: the day ends at the sunset, not before it.
TEST(CandleLightingTest, TheEndByDegreesIsNeverBeforeSunset) {
  CurrentPlace high = kJerusalem;
  high.elevationMetres = 2500;
  const DayTimes times(high, Day(2025, 1, 11), kDawn72Dusk24, MoonTimes::skipped);
  const auto end = [&](double degrees) {
    return HolyDayEndOn(times, {.end = {.rule = HolyDayEndRule::degrees, .degrees = degrees}});
  };
  ASSERT_LT(*times.EveningAtDepression(1), *SunsetOf(times));
  EXPECT_EQ(end(1).time, SunsetOf(times));
  EXPECT_FALSE(end(1).sunTooHigh);
  EXPECT_GT(*end(8.5).time, *SunsetOf(times));
}

TEST(CandleLightingTest, AStoredRuleOutOfRangeIsTheMinutes) {
  EXPECT_EQ(HolyDayEndRuleOf(0), HolyDayEndRule::minutes);
  EXPECT_EQ(HolyDayEndRuleOf(1), HolyDayEndRule::degrees);
  EXPECT_EQ(HolyDayEndRuleOf(2), HolyDayEndRule::seventyTwoMinutes);
  EXPECT_EQ(HolyDayEndRuleOf(3), HolyDayEndRule::minutes);
  EXPECT_EQ(HolyDayEndRuleOf(-1), HolyDayEndRule::minutes);
}

// Hanukkah 5786 (14-21 December 2025) in Jerusalem: its Friday lights before the Shabbat
// candles, its Saturday night once Shabbat has ended, its weekdays at dusk or at sunset.
TEST(CandleLightingTest, HanukkahCandlesOnFridayAndSaturdayNights) {
  const HebrewCalendar calendar(kIsrael);
  const CandleCustoms customs = ByMinutes(40, 45);
  const CurrentPlace jerusalem = kJerusalem;
  struct Case {
    CivilDateTime evening;
    HanukkahLightingCustom custom;
    double minutesFromSunset;
  };
  const Case cases[] = {
      {Day(2025, 12, 15), HanukkahLightingCustom::nightfall, 24},  // a Monday: dusk
      {Day(2025, 12, 15), HanukkahLightingCustom::sunset, 0},
      {Day(2025, 12, 19), HanukkahLightingCustom::nightfall, -40},  // Friday: before Shabbat's
      {Day(2025, 12, 20), HanukkahLightingCustom::sunset, 45},      // Saturday night
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.evening.ShortDateText());
    const DayTimes times(jerusalem, c.evening, kDawn72Dusk24);
    const auto lit =
        HanukkahLightingTime(CandleLightingOn(c.evening, calendar),
                             c.evening.DayOfWeek() == kShabbat, times, customs, c.custom);
    ASSERT_TRUE(lit);
    EXPECT_NEAR((*lit - *SunsetOf(times)).Days() * 1440, c.minutesFromSunset, 1e-6);
  }
}

}  // namespace
}  // namespace orelin
