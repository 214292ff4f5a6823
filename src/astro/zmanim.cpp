#include "astro/zmanim.h"

#include <algorithm>
#include <cmath>

#include "astro/numerics.h"
#include "astro/rise_set.h"
#include "astro/sun_day.h"
#include "astro/sun_moon.h"
#include "astro/time_scales.h"
#include "calendar/holiday_table.h"

namespace orelin {
namespace {

// The depressions of the sun below the horizon that the opinions name, in degrees. Each was
// fixed by a time or a sight in Jerusalem and is carried to other places and seasons as an angle,
// as the published tables of zmanim do.
// Dawn (alot hashachar): four mil before sunrise (Pesachim 93b), 72 minutes, which at the
// equinox in Jerusalem puts the sun 16.1 degrees down.
constexpr double kAlotDegrees = 16.1;
// Misheyakir, when one can tell an acquaintance at four cubits (Berakhot 9b): the sun 52
// minutes before sunrise in Jerusalem at the equinox, 11.5 degrees down.
constexpr double kMisheyakirDegrees = 11.5;
// Nightfall of the Geonim, when three medium stars are out (Shabbat 35b): 7 degrees 5 minutes,
// the angle of Dr. Baruch Cohn's tables of the beginning of night (Strasbourg, 1899).
constexpr double kTzeitGeonimDegrees = 7.083;
// Three small stars, later than the medium ones (Rabbi Meir Posen, Ohr Meir): the sun 36 minutes
// after sunset in Jerusalem at the equinox, 8.5 degrees down.
constexpr double kTzeitDegrees = 8.5;
// 72 minutes, in hours: the walk of four mil at 18 minutes each (Shulchan Aruch, Orach Chayim
// 459:2, where the mil is 18 minutes).
constexpr double kSeventyTwoMinutes = 1.2;

double SineBelowHorizon(double degrees) {
  return std::sin(-kRadiansPerDegree * degrees);
}

bool IsEveningFast(const HebrewDate& day) {
  return (day.month == kTishri && day.day == 10) || day.month == kAv;
}

bool IsFast(const HebrewDate& day) {
  const HolidayEntry* entry = FindHolidayRow(day.holidayRow);
  return entry && (entry->flags & HolidayFlag::fast) != 0;
}

bool IsErevPesach(const HebrewDate& day) {
  return day.month == kNisan && day.day == 14;
}

}  // namespace

std::optional<Zman> ZmanNamed(std::string_view name) {
  const auto found = std::find_if(kZmanNames.begin(), kZmanNames.end(),
                                  [&](const ZmanName& row) { return row.name == name; });
  if (found == kZmanNames.end()) return std::nullopt;
  return found->zman;
}

OccasionalZmanim OccasionalZmanimOn(const HebrewDate& today,
                                    const std::optional<HebrewDate>& tomorrow) {
  OccasionalZmanim kinds;
  const bool fastToday = IsFast(today);
  kinds.dawnFast = fastToday && !IsEveningFast(today);
  kinds.eveningFastEnds = fastToday && IsEveningFast(today);
  kinds.endsAsYomTov = kinds.eveningFastEnds && today.month == kTishri;
  kinds.eveningFastBegins = tomorrow && IsFast(*tomorrow) && IsEveningFast(*tomorrow);
  kinds.chametzEat = IsErevPesach(today);
  kinds.chametzBurn = (IsErevPesach(today) && today.weekday != kShabbat) ||
                      (tomorrow && IsErevPesach(*tomorrow) && tomorrow->weekday == kShabbat);
  return kinds;
}

OccasionalZmanim OccasionalZmanimOn(CivilDateTime date, const HebrewCalendar& calendar) {
  const CivilDateTime day = date.Date();
  const std::optional<HebrewDate> today = calendar.CivilToHebrew(day);
  const std::optional<HebrewDate> tomorrow = calendar.CivilToHebrew(day + TimeSpan(1.0));
  if (!today || !tomorrow) return {};
  return OccasionalZmanimOn(*today, *tomorrow);
}

Zmanim ZmanimOn(const CurrentPlace& place, CivilDateTime date, const OccasionalZmanim& kinds,
                const CandleCustoms& customs) {
  const CivilDateTime day = date.Date();
  const double zone = place.utcOffsetHours;
  const double longitude = kRadiansPerDegree * place.longitude;
  const double midnightMjd = ModifiedJulianDateOf(day) - zone / 24.0;
  SunDay sun(midnightMjd, longitude, kRadiansPerDegree * place.latitude, zone);
  using Crossing = SunDay::Crossing;
  const Crossing horizon = sun.Cross(SineOfSunriseThreshold(place.elevationMetres));
  const Crossing alot = sun.Cross(SineBelowHorizon(kAlotDegrees));
  const Crossing misheyakir = sun.Cross(SineBelowHorizon(kMisheyakirDegrees));
  const Crossing geonim = sun.Cross(SineBelowHorizon(kTzeitGeonimDegrees));
  const Crossing tzeit = sun.Cross(SineBelowHorizon(kTzeitDegrees));

  Zmanim zmanim;
  const auto put = [&](Zman zman, std::optional<double> hour) {
    if (!hour) return;
    const std::size_t i = static_cast<std::size_t>(zman);
    const ClockReading reading = ClockAtHour(place, day, *hour);
    zmanim.times[i] = reading.time;
    zmanim.utcOffsetHours[i] = reading.utcOffsetHours;
  };

  put(Zman::alot16_1, alot.rise);
  put(Zman::misheyakir11_5, misheyakir.rise);
  put(Zman::tzeit7_083, geonim.set);
  put(Zman::tzeit8_5, tzeit.set);
  if (kinds.dawnFast) put(Zman::fastBegins, alot.rise);
  if (kinds.eveningFastBegins) put(Zman::fastBegins, horizon.set);
  if (kinds.endsAsYomTov) {
    const DayTimes times(place, day, kDawn72Dusk24, MoonTimes::skipped);
    if (const std::optional<CivilDateTime> end = HolyDayEndOn(times, customs).time) {
      const std::size_t i = static_cast<std::size_t>(Zman::fastEnds);
      zmanim.times[i] = end;
      zmanim.utcOffsetHours[i] = times.UtcOffsetHours(DayEvent::sunset);
    }
  } else if (kinds.dawnFast || kinds.eveningFastEnds) {
    put(Zman::fastEnds, geonim.set);
  }

  if (horizon.rise) put(Zman::alot72, *horizon.rise - kSeventyTwoMinutes);
  if (horizon.set) put(Zman::tzeit72, *horizon.set + kSeventyTwoMinutes);
  if (horizon.rise && horizon.set) {
    const double sunrise = *horizon.rise;
    const double sunset = *horizon.set;
    const double alot72 = sunrise - kSeventyTwoMinutes;
    const double tzeit72 = sunset + kSeventyTwoMinutes;
    // Seasonal hours: a twelfth of the day, from sunrise to sunset (the Gra) or from alot72 to
    // tzeit72 (the Magen Avraham), counted from the day's start.
    const double graHour = (sunset - sunrise) / 12.0;
    const double mgaHour = (tzeit72 - alot72) / 12.0;
    const auto gra = [&](double hours) { return sunrise + hours * graHour; };
    const auto mga = [&](double hours) { return alot72 + hours * mgaHour; };
    put(Zman::sofZmanShmaGra, gra(3));
    put(Zman::sofZmanTefilaGra, gra(4));
    put(Zman::sofZmanShmaMga, mga(3));
    put(Zman::sofZmanTefilaMga, mga(4));
    put(Zman::chatzot, gra(6));
    put(Zman::minchaGedola, gra(6.5));
    put(Zman::minchaKetana, gra(9.5));
    put(Zman::plagHamincha, gra(10.75));
    if (kinds.chametzEat) {
      put(Zman::chametzEatGra, gra(4));
      put(Zman::chametzEatMga, mga(4));
    }
    if (kinds.chametzBurn) {
      put(Zman::chametzBurnGra, gra(5));
      put(Zman::chametzBurnMga, mga(5));
    }
  }
  return zmanim;
}

}  // namespace orelin
