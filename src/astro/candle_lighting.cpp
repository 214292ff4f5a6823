/*
 * Sorts an evening into a CandleLighting case from the Hebrew dates of the day and the next, then
 * turns that case into a time. CandleLightingOf makes the case; the time functions take it as
 * `rule` beside the times of a day, so both must belong to the same day. The ends of holy days
 * come from HolyDayEndOn. Nothing here keeps state, and a time that cannot be had comes back
 * empty.
 */
#include "astro/candle_lighting.h"

#include <algorithm>

#include "calendar/holiday_table.h"

namespace orelin {

bool IsHolyDay(const HebrewDate& day, CalendarSchedule schedule) {
  return day.weekday == kShabbat || IsYomTovOn(schedule, day.month, day.day);
}

CandleLighting CandleLightingOf(const HebrewDate& today, const HebrewDate& tomorrow,
                                CalendarSchedule schedule) {
  // Shabbat first: a Yom Tov on Friday lights for Shabbat before sunset, as any Friday does.
  if (tomorrow.weekday == kShabbat) return CandleLighting::shabbatEve;
  if (!IsYomTovOn(schedule, tomorrow.month, tomorrow.day)) return CandleLighting::none;
  // Tested before Shabbat, so that a Shabbat that is itself Yom Tov counts as a first day and not
  // as a plain Shabbat.
  if (IsYomTovOn(schedule, today.month, today.day)) return CandleLighting::secondDayOfYomTov;
  if (today.weekday == kShabbat) return CandleLighting::yomTovAfterShabbat;
  return CandleLighting::yomTovEve;
}

CandleLighting CandleLightingOn(CivilDateTime day, const HebrewCalendar& calendar) {
  day = day.Date();
  const std::optional<HebrewDate> today = calendar.CivilToHebrew(day);
  const std::optional<HebrewDate> tomorrow = calendar.CivilToHebrew(day + TimeSpan(1.0));
  // Both dates are needed, so the last day the calendar covers gives none as well.
  if (!today || !tomorrow) return CandleLighting::none;
  return CandleLightingOf(*today, *tomorrow, calendar.Schedule());
}

CandleCustoms ChooseCandleCustoms(double userMinutes, bool userSetMinutes,
                                  std::optional<int> cityMinutes, const HolyDayEndCustom& end) {
  // The flag decides, not the value: 18 minutes set by the user win over a city's 40, though 18 is
  // also the default.
  if (!userSetMinutes && cityMinutes)
    return {.candleLightingMinutes = double(*cityMinutes), .end = end, .cityCustom = true};
  return {.candleLightingMinutes = userMinutes, .end = end};
}

std::optional<CivilDateTime> SunsetOf(const DayTimes& times) {
  return times.Time(DayEvent::sunset);
}

HolyDayEnd HolyDayEndOn(const DayTimes& times, const CandleCustoms& customs) {
  const std::optional<CivilDateTime> sunset = SunsetOf(times);
  if (!sunset) return {};
  const HolyDayEndCustom& end = customs.end;
  switch (end.rule) {
    case HolyDayEndRule::minutes:
      break;
    case HolyDayEndRule::seventyTwoMinutes:
      return {*sunset + MinutesSpan(72)};
    case HolyDayEndRule::degrees:
      // A shallow depression seen from a height can come before the sunset there, which the
      // day cannot end before.
      if (const auto reached = times.EveningAtDepression(end.degrees))
        return {std::max(*reached, *sunset)};
      // Reached only when the sun does not sink to the degrees: a sunset at 21:30 with 45 minutes
      // gives 22:15 and sets sunTooHigh.
      return {*sunset + MinutesSpan(end.minutes), true};
  }
  return {*sunset + MinutesSpan(end.minutes)};
}

std::optional<CivilDateTime> CandleLightingTime(CandleLighting rule, const DayTimes& times,
                                                const CandleCustoms& customs) {
  const std::optional<CivilDateTime> sunset = SunsetOf(times);
  if (rule == CandleLighting::none || !sunset) return std::nullopt;
  if (LitAfterNightfall(rule)) return HolyDayEndOn(times, customs).time;
  // With sunset at 18:00 and 18 minutes an eve gives 17:42, while the cases above, with an end 45
  // minutes after sunset, give 18:45.
  return *sunset - MinutesSpan(customs.candleLightingMinutes);
}

std::optional<CivilDateTime> EveningStart(CandleLighting rule, bool todayIsHoly,
                                          const DayTimes& times, const CandleCustoms& customs) {
  // The case goes before todayIsHoly: on a Yom Tov that falls on Friday the evening starts at
  // candle lighting, before sunset.
  if (rule != CandleLighting::none) return CandleLightingTime(rule, times, customs);
  return todayIsHoly ? HolyDayEndOn(times, customs).time : SunsetOf(times);
}

std::optional<CivilDateTime> HanukkahLightingTime(CandleLighting rule, bool todayIsShabbat,
                                                  const DayTimes& times,
                                                  const CandleCustoms& customs,
                                                  HanukkahLightingCustom custom) {
  if (todayIsShabbat) return HolyDayEndOn(times, customs).time;
  if (rule == CandleLighting::shabbatEve) return CandleLightingTime(rule, times, customs);
  // A missing dusk gives nothing, even when there is a sunset.
  return custom == HanukkahLightingCustom::nightfall ? times.Time(DayEvent::dusk) : SunsetOf(times);
}

}  // namespace orelin
