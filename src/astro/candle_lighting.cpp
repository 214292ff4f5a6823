#include "astro/candle_lighting.h"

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
  if (IsYomTovOn(schedule, today.month, today.day)) return CandleLighting::secondDayOfYomTov;
  if (today.weekday == kShabbat) return CandleLighting::yomTovAfterShabbat;
  return CandleLighting::yomTovEve;
}

CandleLighting CandleLightingOn(CivilDateTime day, const HebrewCalendar& calendar) {
  day = day.Date();
  const std::optional<HebrewDate> today = calendar.CivilToHebrew(day);
  const std::optional<HebrewDate> tomorrow = calendar.CivilToHebrew(day + TimeSpan(1.0));
  if (!today || !tomorrow) return CandleLighting::none;
  return CandleLightingOf(*today, *tomorrow, calendar.Schedule());
}

CandleCustoms ChooseCandleCustoms(double userMinutes, bool userSetMinutes,
                                  std::optional<int> cityMinutes, double yomTovEndMinutes) {
  if (!userSetMinutes && cityMinutes) {
    return {.candleLightingMinutes = double(*cityMinutes),
            .yomTovEndMinutes = yomTovEndMinutes,
            .cityCustom = true};
  }
  return {.candleLightingMinutes = userMinutes, .yomTovEndMinutes = yomTovEndMinutes};
}

std::optional<CivilDateTime> SunsetOf(const DayTimes& times) {
  return times.Time(DayEvent::sunset);
}

std::optional<CivilDateTime> HolyDayEnd(std::optional<CivilDateTime> sunset,
                                        const CandleCustoms& customs) {
  if (!sunset) return std::nullopt;
  return *sunset + MinutesSpan(customs.yomTovEndMinutes);
}

std::optional<CivilDateTime> CandleLightingTime(CandleLighting rule,
                                                std::optional<CivilDateTime> sunset,
                                                const CandleCustoms& customs) {
  if (rule == CandleLighting::none || !sunset) return std::nullopt;
  if (LitAfterNightfall(rule)) return HolyDayEnd(sunset, customs);
  return *sunset - MinutesSpan(customs.candleLightingMinutes);
}

std::optional<CivilDateTime> EveningStart(CandleLighting rule, bool todayIsHoly,
                                          std::optional<CivilDateTime> sunset,
                                          const CandleCustoms& customs) {
  if (rule != CandleLighting::none) return CandleLightingTime(rule, sunset, customs);
  return todayIsHoly ? HolyDayEnd(sunset, customs) : sunset;
}

std::optional<CivilDateTime> HanukkahLightingTime(CandleLighting rule, bool todayIsShabbat,
                                                  const DayTimes& times,
                                                  const CandleCustoms& customs,
                                                  HanukkahLightingCustom custom) {
  if (todayIsShabbat) return HolyDayEnd(SunsetOf(times), customs);
  if (rule == CandleLighting::shabbatEve) return CandleLightingTime(rule, SunsetOf(times), customs);
  return custom == HanukkahLightingCustom::nightfall ? times.Time(DayEvent::dusk) : SunsetOf(times);
}

}  // namespace orelin
