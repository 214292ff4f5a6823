#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/shown_times.h"
#include "astro/time_texts.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/moon.h"
#include "calendar/moon_texts.h"
#include "calendar/prayers.h"
#include "export/export_plan.h"
#include "platform/language.h"
#include "settings/settings_records.h"

namespace orelin {

// What the clock of the views needs to write the moon's times.
struct MoonClock {
  const CurrentPlace& place;
  TimeStyle style;
};

// The rows of a day's moon and prayers, for its notes: only what a plain weekday does not have
// (a day without Tachanun, Hallel, what the Amidah adds or changes, the molad and its
// announcement, Kiddush Levana's first and last nights, Yom Kippur Katan, Selichot, Birkat
// HaChama). Empty for a day outside the calendar. Without `moon` (the moon's kind left out of
// the views) the prayers' rows alone.
std::vector<std::string> MoonAndPrayerRows(CivilDateTime day, const HebrewCalendar& calendar,
                                           Language language, const MoonClock& clock,
                                           KiddushLevanaCustoms levana, bool moon = true);

// The rows of the Kiddush Levana of the day's night alone: its first evening ("Kiddush Levana
// from 20:09") and its last moment ("Kiddush Levana until 03:12"); empty on other days.
std::vector<std::string> KiddushLevanaRows(CivilDateTime day, const HebrewCalendar& calendar,
                                           Language language, const MoonClock& clock,
                                           KiddushLevanaCustoms levana);

// The row of Hanukkah's candles on an evening ("Hanukkah: light 3 candles at 16:52"), or empty
// when the evening has none.
std::string HanukkahCandlesRow(int candles, std::optional<std::string> time, Language language);

// The same for the evening of a day at a place: the count of its candles and the time they are
// lit by the customs; empty on an evening that lights none.
std::string HanukkahCandlesRowOn(CivilDateTime day, const HebrewCalendar& calendar,
                                 const DayTimes& times, const CandleCustoms& customs,
                                 HanukkahLightingCustom custom, Language language, TimeStyle style);

// The mark of a month cell for a day with the molad, Shabbat Mevarchim or Kiddush Levana's first
// night: a moon; empty for other days.
std::string_view MoonMarkOf(const MoonDay& moon);

}  // namespace orelin
