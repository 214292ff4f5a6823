#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/texts.h"

namespace orelin {

// The day times of the common opinions, in the order the lists show them.
enum class Zman : std::uint8_t {
  alot16_1,          // dawn: the sun 16.1 degrees below the horizon, morning
  alot72,            // dawn: 72 minutes before sunrise
  misheyakir11_5,    // earliest tallit and tefillin: the sun 11.5 degrees below, morning
  sofZmanShmaGra,    // 3 seasonal hours of sunrise to sunset
  sofZmanTefilaGra,  // 4 of them
  sofZmanShmaMga,    // 3 seasonal hours of alot72 to tzeit72, counted from alot72
  sofZmanTefilaMga,  // 4 of them
  chatzot,           // halfway between sunrise and sunset
  minchaGedola,      // 6.5 seasonal hours (sunrise to sunset)
  minchaKetana,      // 9.5
  plagHamincha,      // 10.75
  tzeit7_083,        // nightfall: the sun 7.083 degrees below, evening
  tzeit8_5,          // the sun 8.5 degrees below, evening
  tzeit72,           // 72 minutes after sunset (Rabbeinu Tam)
  fastBegins,        // on a fast (see ZmanimOn)
  fastEnds,
  chametzEatGra,   // on Erev Pesach: 4 seasonal hours (sunrise to sunset)
  chametzEatMga,   // 4 seasonal hours from alot72 (alot72 to tzeit72)
  chametzBurnGra,  // 5 seasonal hours, as above
  chametzBurnMga,
};
inline constexpr std::size_t kZmanCount = 20;

// A time's stable name (for the command line and the stored choice) and its English label;
// the labels are the one place the window's texts of these times come from.
struct ZmanName {
  Zman zman;
  std::string_view name;
  std::string_view label;
};

inline constexpr std::array<ZmanName, kZmanCount> kZmanNames = {{
    {Zman::alot16_1, "alot-16.1", N_("Dawn (16.1\u00b0)")},
    {Zman::alot72, "alot-72", N_("Dawn (72 min)")},
    {Zman::misheyakir11_5, "misheyakir-11.5", N_("Tallit and tefillin (11.5\u00b0)")},
    {Zman::sofZmanShmaGra, "sof-zman-shma-gra", N_("Latest Shema (Gra)")},
    {Zman::sofZmanTefilaGra, "sof-zman-tefila-gra", N_("Latest Shaharit (Gra)")},
    {Zman::sofZmanShmaMga, "sof-zman-shma-mga", N_("Latest Shema (Magen Avraham)")},
    {Zman::sofZmanTefilaMga, "sof-zman-tefila-mga", N_("Latest Shaharit (Magen Avraham)")},
    {Zman::chatzot, "chatzot", N_("Midday (Chatzot)")},
    {Zman::minchaGedola, "mincha-gedola", N_("Mincha Gedola")},
    {Zman::minchaKetana, "mincha-ketana", N_("Mincha Ketana")},
    {Zman::plagHamincha, "plag-hamincha", N_("Plag HaMincha")},
    {Zman::tzeit7_083, "tzeit-7.083", N_("Nightfall (7.083\u00b0)")},
    {Zman::tzeit8_5, "tzeit-8.5", N_("Nightfall (8.5\u00b0)")},
    {Zman::tzeit72, "tzeit-72", N_("Nightfall (72 min, Rabbeinu Tam)")},
    {Zman::fastBegins, "fast-begins", N_("Fast begins")},
    {Zman::fastEnds, "fast-ends", N_("Fast ends")},
    {Zman::chametzEatGra, "chametz-eat-gra", N_("Latest eating of hametz (Gra)")},
    {Zman::chametzEatMga, "chametz-eat-mga", N_("Latest eating of hametz (Magen Avraham)")},
    {Zman::chametzBurnGra, "chametz-burn-gra", N_("Latest burning of hametz (Gra)")},
    {Zman::chametzBurnMga, "chametz-burn-mga", N_("Latest burning of hametz (Magen Avraham)")},
}};
static_assert([] {
  for (std::size_t i = 0; i < kZmanCount; ++i) {
    if (static_cast<std::size_t>(kZmanNames[i].zman) != i) return false;
  }
  return true;
}());

constexpr const ZmanName& NameOf(Zman zman) {
  return kZmanNames[static_cast<std::size_t>(zman)];
}
// The time of a stable name; nothing for an unknown name.
std::optional<Zman> ZmanNamed(std::string_view name);

// Whether a time is kept only on some days (a fast, Erev Pesach), and left out on the others.
constexpr bool IsOccasionalZman(Zman zman) {
  return zman >= Zman::fastBegins;
}

// The times of the common opinions on one civil date at one place, as local clock times, each
// on the clock in force at its own instant. A time that does not apply to the date (the fast's
// on other days) or that the sun does not reach (16.1 degrees below the horizon on a northern
// summer night, sunrise in a polar night, and the times counted from it) is absent. An evening
// time may fall after midnight, on the next date (sunset on a June night in Reykjavik).
struct Zmanim {
  std::array<std::optional<CivilDateTime>, kZmanCount> times{};
  std::array<double, kZmanCount> utcOffsetHours{};  // of the clock each time is written on

  std::optional<CivilDateTime> Time(Zman zman) const {
    return times[static_cast<std::size_t>(zman)];
  }
  double UtcOffsetHours(Zman zman) const { return utcOffsetHours[static_cast<std::size_t>(zman)]; }
};

// Which of the occasional times a civil date carries, from its Hebrew date and the next day's:
// - a fast from dawn (the Fast of Gedalia, of Tevet, of Esther, of Tammuz, of the first born, on
//   the days the calendar keeps them): fast-begins at alot-16.1 and fast-ends at tzeit-7.083;
// - the fasts from the evening before (Yom Kippur, Tisha BeAv): fast-begins at sunset on the
//   eve, fast-ends at tzeit-7.083 on the day; each row on the civil date it falls on. Yom
//   Kippur is a Yom Tov and ends as one, by the user's rule (HolyDayEndOn);
// - 14 Nisan: chametz-eat and chametz-burn; when 14 Nisan is Shabbat the hametz is burnt on
//   Friday by custom, so the burning rows are Friday's (its own fifth seasonal hour) and
//   Shabbat keeps only the eating rows.
struct OccasionalZmanim {
  bool dawnFast = false;
  bool eveningFastBegins = false;  // the fast of the next day begins this evening
  bool eveningFastEnds = false;
  bool endsAsYomTov = false;  // the fast that ends is Yom Kippur
  bool chametzEat = false;
  bool chametzBurn = false;
};
// No next day (the calendar's last) begins no fast and no Passover.
OccasionalZmanim OccasionalZmanimOn(const HebrewDate& today,
                                    const std::optional<HebrewDate>& tomorrow);
// The same for a civil date; none outside the years the calendar covers.
OccasionalZmanim OccasionalZmanimOn(CivilDateTime date, const HebrewCalendar& calendar);

// The times of a date at a place (its elevation moves sunrise and sunset, and the times counted
// from them, but not the times of the sun's depression), with the occasional ones of `kinds`;
// Yom Kippur ends by the rule of the end of Yom Tov in `customs`.
Zmanim ZmanimOn(const CurrentPlace& place, CivilDateTime date, const OccasionalZmanim& kinds = {},
                const CandleCustoms& customs = {});

}  // namespace orelin
