#include "astro/candle_lighting.h"

#include <gtest/gtest.h>

#include "support/civil_days.h"

namespace orelin {
namespace {

using C = CandleLighting;
constexpr CalendarSchedule kDiaspora = CalendarSchedule::diaspora;
constexpr CalendarSchedule kIsrael = CalendarSchedule::israel;

// The evenings of days whose holidays are known from published calendars (the dates of the
// festivals of 5784-5786 as any Jewish calendar prints them).
TEST(CandleLightingTest, TheEveningFollowsWhatTheNextDayIs) {
  struct Case {
    const char* name;
    CivilDateTime day;
    CandleLighting diaspora;
    CandleLighting israel;
  };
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
    EXPECT_EQ(CandleLightingOn(c.day + TimeSpan::FromParts(0, 15, 0, 0), HebrewCalendar(kIsrael)),
              c.israel);
  }
}

TEST(CandleLightingTest, DaysAtTheEdgesOfTheCalendarLightNothing) {
  EXPECT_EQ(CandleLightingOn(Day(100, 12, 31), HebrewCalendar(kDiaspora)), C::none);
  EXPECT_EQ(CandleLightingOn(CoveredDays().last, HebrewCalendar(kDiaspora)), C::none);
}

TEST(CandleLightingTest, TheTimeIsBeforeSunsetOnAnEveAndAfterTheDayEndsOtherwise) {
  const CandleCustoms customs{.candleLightingMinutes = 18, .yomTovEndMinutes = 45};
  const CivilDateTime sunset = Day(2024, 10, 3, 17, 40);
  const CivilDateTime before = Day(2024, 10, 3, 17, 22);
  const CivilDateTime after = Day(2024, 10, 3, 18, 25);
  struct Case {
    CandleLighting rule;
    std::optional<CivilDateTime> lit;
  };
  const Case cases[] = {{C::none, std::nullopt},
                        {C::shabbatEve, before},
                        {C::yomTovEve, before},
                        {C::secondDayOfYomTov, after},
                        {C::yomTovAfterShabbat, after}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rule));
    const auto lit = CandleLightingTime(c.rule, sunset, customs);
    ASSERT_EQ(lit.has_value(), c.lit.has_value());
    if (lit) {
      EXPECT_NEAR((*lit - *c.lit).Days() * 86400, 0, 0.01);
    }
    // Without a sunset no case has a time.
    EXPECT_FALSE(CandleLightingTime(c.rule, std::nullopt, customs));
  }
  ASSERT_TRUE(HolyDayEnd(sunset, customs));
  EXPECT_NEAR((*HolyDayEnd(sunset, customs) - after).Days() * 86400, 0, 0.01);
  EXPECT_FALSE(HolyDayEnd(std::nullopt, customs));
}

TEST(CandleLightingTest, TheHebrewDayBeginsAtCandlesAtTheEndOfAHolyDayOrAtSunset) {
  const CandleCustoms customs{.candleLightingMinutes = 30, .yomTovEndMinutes = 72};
  const CivilDateTime sunset = Day(2025, 1, 10, 16, 0);
  const auto minutes = [&](std::optional<CivilDateTime> t) {
    return t ? std::lround((*t - sunset).Days() * 1440) : 9999;
  };
  EXPECT_EQ(minutes(EveningStart(C::none, false, sunset, customs)), 0);
  EXPECT_EQ(minutes(EveningStart(C::none, true, sunset, customs)), 72);
  EXPECT_EQ(minutes(EveningStart(C::shabbatEve, false, sunset, customs)), -30);
  EXPECT_EQ(minutes(EveningStart(C::yomTovAfterShabbat, true, sunset, customs)), 72);
  EXPECT_EQ(minutes(EveningStart(C::none, false, std::nullopt, customs)), 9999);
}

// Hanukkah 5786 (14-21 December 2025) in Jerusalem: its Friday lights before the Shabbat
// candles, its Saturday night once Shabbat has ended, its weekdays at dusk or at sunset.
TEST(CandleLightingTest, HanukkahCandlesOnFridayAndSaturdayNights) {
  const HebrewCalendar calendar(kIsrael);
  const CandleCustoms customs{.candleLightingMinutes = 40, .yomTovEndMinutes = 45};
  const CurrentPlace jerusalem{.latitude = 31.7683, .longitude = 35.2137, .utcOffsetHours = 2.0};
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
