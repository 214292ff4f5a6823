#pragma once

#include <cstdint>
#include <optional>

#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

// What the evening of a day begins, and so when candles are lit on it. It follows from what
// the next day is (Shabbat, or a day of Yom Tov in the calendar of the schedule) and what the
// day itself is, never from a holiday row, which a rule of the calendar may move.
enum class CandleLighting : std::uint8_t {
  none,                // the next day is neither Shabbat nor Yom Tov
  shabbatEve,          // Shabbat follows (also a Yom Tov on Friday): before sunset
  yomTovEve,           // a Yom Tov follows a weekday: before sunset
  secondDayOfYomTov,   // a second day of Yom Tov follows the first (also on Shabbat): once the
                       // first has ended
  yomTovAfterShabbat,  // a Yom Tov begins as a plain Shabbat ends: once Shabbat has ended
};

// Whether candles are lit only once the day has ended, from an existing flame: lighting before
// then would break the holiness of the day.
constexpr bool LitAfterNightfall(CandleLighting rule) {
  return rule == CandleLighting::secondDayOfYomTov || rule == CandleLighting::yomTovAfterShabbat;
}

// How Shabbat and Yom Tov end on their evening: a number of minutes after sunset, once the sun
// has sunk a number of degrees below the horizon (8.5 or 7.083 are common), or 72 minutes after
// sunset (Rabbeinu Tam). In the order of their stored values.
enum class HolyDayEndRule : std::uint8_t { minutes, degrees, seventyTwoMinutes };
inline constexpr int kHolyDayEndRuleCount = 3;

// The rule of a stored value; the minutes for a value out of range.
constexpr HolyDayEndRule HolyDayEndRuleOf(int stored) {
  return stored >= 0 && stored < kHolyDayEndRuleCount ? static_cast<HolyDayEndRule>(stored)
                                                      : HolyDayEndRule::minutes;
}

// The user's rule of the end of Shabbat and Yom Tov, with its minutes and its degrees; the
// minutes also hold where the sun does not sink to the degrees.
struct HolyDayEndCustom {
  HolyDayEndRule rule = HolyDayEndRule::minutes;
  double minutes = 45.0;  // after sunset (0-240)
  double degrees = 8.5;   // below the horizon
};

// The customs of candle lighting, in minutes (0-240), and of the end of Shabbat and Yom Tov.
struct CandleCustoms {
  double candleLightingMinutes = 18.0;  // before sunset
  HolyDayEndCustom end = {};
  bool cityCustom = false;  // the minutes are the city's own custom
};

// The customs of an evening: the candle-lighting minutes the user set, when they set them;
// else the city's own custom, when it has one; else the default minutes (`userMinutes` as the
// settings read without a value of the user's).
CandleCustoms ChooseCandleCustoms(double userMinutes, bool userSetMinutes,
                                  std::optional<int> cityMinutes, const HolyDayEndCustom& end);

// Whether a day is Shabbat or a day of Yom Tov in the calendar of `schedule`.
bool IsHolyDay(const HebrewDate& day, CalendarSchedule schedule);

// The case of the evening of `today`, given the Hebrew date of the day after it.
CandleLighting CandleLightingOf(const HebrewDate& today, const HebrewDate& tomorrow,
                                CalendarSchedule schedule);
// The same for a civil day in the calendar's own schedule; none for a day outside the years the
// calendar covers.
CandleLighting CandleLightingOn(CivilDateTime day, const HebrewCalendar& calendar);

// The sunset of a day's times, when the sun sets that day.
std::optional<CivilDateTime> SunsetOf(const DayTimes& times);

// The end of Shabbat or Yom Tov on an evening, and whether the minutes stood in for the rule.
struct HolyDayEnd {
  std::optional<CivilDateTime> time;  // nothing without a sunset
  // The rule is the degrees, but the sun does not sink so far that night (a summer night at a
  // high latitude): the time is the minutes after sunset instead.
  bool sunTooHigh = false;
};

// The end of Shabbat or Yom Tov on the evening of a day at a place (the times of that day
// there), by the user's rule: the minutes or 72 minutes after sunset, or the sun at the
// degrees below the horizon, else the minutes. The one rule of the end that the day views, the
// month, the panel icon, the export, the second night's candles and the end of Yom Kippur take.
HolyDayEnd HolyDayEndOn(const DayTimes& times, const CandleCustoms& customs);

// When candles are lit on an evening of the case `rule` at a day's times: sunset minus the
// "CandleLighting" minutes on an eve, the end of the day (HolyDayEndOn) after Shabbat or a first
// day of Yom Tov; nothing for CandleLighting::none or without a sunset.
std::optional<CivilDateTime> CandleLightingTime(CandleLighting rule, const DayTimes& times,
                                                const CandleCustoms& customs);

// When the Hebrew day after `today` begins on that evening: at candle lighting when candles
// are lit, when Shabbat or Yom Tov ends on a holy day without candles, else at sunset; nothing
// without a sunset.
std::optional<CivilDateTime> EveningStart(CandleLighting rule, bool todayIsHoly,
                                          const DayTimes& times, const CandleCustoms& customs);

// When Hanukkah's candles are lit on an evening, where no Shabbat changes it: at nightfall (the
// dusk of the day's times) or at sunset, as the user chose.
enum class HanukkahLightingCustom : std::uint8_t { nightfall, sunset };

// The time Hanukkah's candles are lit on an evening of Hanukkah, whose Shabbat and Yom Tov case
// is `rule`: on Friday just before the Shabbat candles, so at their time; once Shabbat has ended
// on its evening (`todayIsShabbat`); else at the custom's time. Nothing without the time it asks.
std::optional<CivilDateTime> HanukkahLightingTime(CandleLighting rule, bool todayIsShabbat,
                                                  const DayTimes& times,
                                                  const CandleCustoms& customs,
                                                  HanukkahLightingCustom custom);

}  // namespace orelin
