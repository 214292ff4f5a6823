#include "astro/day_times.h"

#include <cmath>

#include "astro/numerics.h"
#include "astro/sun_day.h"
#include "astro/time_scales.h"
#include "platform/saturating_cast.h"

namespace orelin {
namespace {

// The modified Julian date of day 0 of the civil day count, 1899-12-30.
constexpr double kMjdOfDayZero = 15018.0;

// The fields of the six times, in the order of DayEvent.
constexpr std::array<CivilDateTime DayTimes::*, kDayEventCount> kEventFields = {
    &DayTimes::sunrise, &DayTimes::sunset,   &DayTimes::dawn,
    &DayTimes::dusk,    &DayTimes::moonrise, &DayTimes::moonset};

// Spans and customs can come from stored values of any size; the conversions saturate.
long WholeSeconds(TimeSpan span) {
  return SaturatingCast<long>(span.Days() * 86400 + kWholeSecondNudgeSeconds);
}

TimeSpan SecondsSpan(long seconds) {
  return TimeSpan(static_cast<double>(seconds) / 86400.0);
}

}  // namespace

// Both count whole days, so the one is the other moved by a constant. (The astronomers' formula
// from the calendar's parts would read a date before 15 October 1582 as a Julian one, while
// civil dates are proleptic Gregorian.)
double ModifiedJulianDateOf(CivilDateTime midnight) {
  return midnight.Days() + kMjdOfDayZero;
}

DayTimes::DayTimes(const CurrentPlace& place, CivilDateTime date, const DayCustoms& customs,
                   MoonTimes moonTimes) {
  const double zoneOffsetHours = place.utcOffsetHours;
  const std::optional<int> dawnMinutes = customs.dawnMinutesBeforeSunrise;
  const std::optional<int> duskMinutes = customs.duskMinutesAfterSunset;
  longitudeRadians = kRadiansPerDegree * place.longitude;
  latitudeRadians = kRadiansPerDegree * place.latitude;
  zoneOffsetDays = zoneOffsetHours * (1.0 / 24.0);
  const CivilDateTime day = date.Date();
  date_ = day;
  zoneOffsetHours_ = zoneOffsetHours;
  midnightMjd = ModifiedJulianDateOf(day) - zoneOffsetDays;

  // The sun over its own day, the moon over the clock's; the twilight is only searched when
  // dawn or dusk is the civil one. Seen from a height, the sun rises earlier and sets later by
  // the dip of the horizon.
  SunDay sunDay(midnightMjd, longitudeRadians, latitudeRadians, zoneOffsetHours);
  const SunDay::Crossing sun = sunDay.Cross(SineOfSunriseThreshold(place.elevationMetres));
  const SunDay::Crossing twilight = !dawnMinutes || !duskMinutes
                                        ? sunDay.Cross(SineOfThreshold(twilightEvent))
                                        : SunDay::Crossing{};
  RiseSetResult moon;
  if (moonTimes == MoonTimes::searched) {
    moon = SearchRiseAndSet(AltitudeEvent::moonRiseSet, midnightMjd, longitudeRadians,
                            latitudeRadians);
  }

  // The hours of the six events, local standard time from 0h of the date.
  const auto minutesFrom = [](std::optional<double> hour, double minutes) {
    return hour ? std::optional<double>(*hour + MinutesSpan(minutes).Days() * 24.0) : hour;
  };
  const std::array<std::optional<double>, kDayEventCount> hours = {
      sun.rise,
      sun.set,
      dawnMinutes ? minutesFrom(sun.rise, -*dawnMinutes) : twilight.rise,
      duskMinutes ? minutesFrom(sun.set, *duskMinutes) : twilight.set,
      moon.rises ? std::optional<double>(moon.riseHour) : std::nullopt,
      moon.sets ? std::optional<double>(moon.setHour) : std::nullopt};

  // Each time onto the clock in force at its own instant; one that does not happen reads 0h of
  // the date, a placeholder.
  for (std::size_t i = 0; i < kDayEventCount; ++i) {
    happens_[i] = hours[i].has_value();
    const ClockReading reading = ClockAtHour(place, day, hours[i].value_or(0.0));
    this->*kEventFields[i] = reading.time;
    utcOffsetHours_[i] = reading.utcOffsetHours;
  }

  const bool sunDayHasHours = Happens(DayEvent::sunrise) && Happens(DayEvent::sunset);
  const bool hebrewHourFromDawn = customs.hebrewHourFromDawn;
  hasHebrewHours_ = sunDayHasHours &&
                    (!hebrewHourFromDawn || (Happens(DayEvent::dawn) && Happens(DayEvent::dusk)));
  if (hasHebrewHours_) {
    dayLength = hebrewHourFromDawn ? dusk - dawn : sunset - sunrise;
    hebrewHour = SecondsSpan(WholeSeconds(dayLength) / 12);
    // The hours are counted from the sunrise as found, before its rounding to the second, so
    // that they are the seasonal hours of the opinions to the second.
    sunriseHour_ = *sun.rise;
    const std::size_t first = Index(hebrewHourFromDawn ? DayEvent::dawn : DayEvent::sunrise);
    const std::size_t last = Index(hebrewHourFromDawn ? DayEvent::dusk : DayEvent::sunset);
    hebrewHourHours_ = (*hours[last] - *hours[first]) / 12.0;
  }
}

std::optional<CivilDateTime> DayTimes::Time(DayEvent event) const {
  if (!Happens(event)) return std::nullopt;
  return this->*kEventFields[Index(event)];
}

CivilDateTime DayTimes::TimeAtHebrewHour(double hours) const {
  if (hours == 12.0) return sunset;
  // The instant to the nearest second, as far from the sunrise's own second as it is.
  const auto second = [](double hour) { return std::floor(hour * 3600 + 0.5); };
  const double after = second(sunriseHour_ + hours * hebrewHourHours_) - second(sunriseHour_);
  return sunrise + SecondsSpan(SaturatingCast<long>(after));
}

CivilDateTime DayTimes::TimeBeforeSunset(double minutes) const {
  return sunset - MinutesSpan(minutes);
}

std::optional<CivilDateTime> DayTimes::EveningAtDepression(double degrees) const {
  if (!Happens(DayEvent::sunset)) return std::nullopt;
  SunDay sunDay(midnightMjd, longitudeRadians, latitudeRadians, zoneOffsetHours_);
  const std::optional<double> hour = sunDay.Cross(std::sin(-kRadiansPerDegree * degrees)).set;
  if (!hour) return std::nullopt;
  const double clockHour = *hour + (UtcOffsetHours(DayEvent::sunset) - zoneOffsetHours_);
  const double days = std::floor(clockHour / 24.0);
  return ClockTimeOnDate(date_ + TimeSpan(days), clockHour - 24.0 * days);
}

ClockReading ClockAtHour(const CurrentPlace& place, CivilDateTime date, double hour) {
  const CivilDateTime day = date.Date();
  const double standard = place.utcOffsetHours;
  const double offset =
      place.ClockOffsetHoursAt(ModifiedJulianDateOf(day) + (hour - standard) / 24.0);
  const double clockHour = hour + (offset - standard);
  const double days = std::floor(clockHour / 24.0);
  return {ClockTimeOnDate(day + TimeSpan(days), clockHour - 24.0 * days), offset};
}

CivilDateTime ClockTimeOnDate(CivilDateTime date, double hour) {
  const double second = std::floor(hour * 3600 + 0.5);
  // The tiny addend keeps an exact second from falling just below its value.
  const Sexagesimal hms = SexagesimalFromDecimal(second * (1.0 / 3600.0) + 1e-7);
  // Wide enough for any hour a caller may pass, not only those of one day.
  const std::int64_t secondOfDay = std::int64_t{hms.degrees} * 3600 +
                                   std::int64_t{hms.minutes} * 60 +
                                   SaturatingCast<int>(hms.seconds);
  return date.Date() + TimeSpan(static_cast<double>(secondOfDay) / 86400.0);
}

TimeSpan MinutesSpan(double minutes) {
  const double whole = std::trunc(minutes);
  const double seconds = std::trunc((minutes - whole) * 60);
  return TimeSpan((whole * 60 + seconds) / 86400.0);
}

}  // namespace orelin
