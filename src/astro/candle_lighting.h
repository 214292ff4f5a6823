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

// The customs of candle lighting and of the end of Shabbat and Yom Tov, in minutes (0-240).
struct CandleCustoms {
  double candleLightingMinutes = 18.0;  // before sunset
  double yomTovEndMinutes = 45.0;       // after sunset
  bool cityCustom = false;              // the minutes are the city's own custom
};

// The customs of an evening: the candle-lighting minutes the user set, when they set them;
// else the city's own custom, when it has one; else the default minutes (`userMinutes` as the
// settings read without a value of the user's).
CandleCustoms ChooseCandleCustoms(double userMinutes, bool userSetMinutes,
                                  std::optional<int> cityMinutes, double yomTovEndMinutes);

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

// The end of Shabbat or Yom Tov on an evening: sunset plus the "YomTovEnd" minutes; nothing
// without a sunset.
std::optional<CivilDateTime> HolyDayEnd(std::optional<CivilDateTime> sunset,
                                        const CandleCustoms& customs);

// When candles are lit on an evening of the case `rule` with that sunset: sunset minus the
// "CandleLighting" minutes on an eve, the end of the day (HolyDayEnd) after Shabbat or a first
// day of Yom Tov; nothing for CandleLighting::none or without a sunset.
std::optional<CivilDateTime> CandleLightingTime(CandleLighting rule,
                                                std::optional<CivilDateTime> sunset,
                                                const CandleCustoms& customs);

// When the Hebrew day after `today` begins on that evening: at candle lighting when candles
// are lit, when Shabbat or Yom Tov ends on a holy day without candles, else at sunset; nothing
// without a sunset.
std::optional<CivilDateTime> EveningStart(CandleLighting rule, bool todayIsHoly,
                                          std::optional<CivilDateTime> sunset,
                                          const CandleCustoms& customs);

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
