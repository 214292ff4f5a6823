#include "astro/day_times.h"

#include <cmath>

#include "astro/numerics.h"
#include "astro/time_scales.h"
#include "platform/saturating_cast.h"

namespace orelin {
namespace {

// Modified Julian date of day 0 (1899-12-30) and the day number of the first Gregorian day.
constexpr double kMjdOfDayZero = 15018.0;
constexpr double kFirstGregorianDay =
    static_cast<double>(DaysFromCivil(1582, 10, 15) - kCivilEpochFromUnix);

constexpr TimeSpan kDaylightSavingHour = TimeSpan::FromParts(0, 1, 0, 0);

// Civil dates are proleptic Gregorian, while ModifiedJulianDate reads a date up to 4 October
// 1582 as a Julian one; the days before the reform are counted from their day number instead.
double ModifiedJulianDateOf(CivilDateTime midnight) {
  if (midnight.Days() < kFirstGregorianDay) return midnight.Days() + kMjdOfDayZero;
  return ModifiedJulianDate(midnight.Year(), midnight.Month(), midnight.Day(), 0, 0, 0.0);
}

struct Crossings {
  double riseHour = 0.0;
  double setHour = 0.0;
};

// The rise and set hours of a day, or 0.0 for both unless the body both rises and sets.
Crossings CrossingsOfDay(AltitudeEvent event, HourlyAltitudes& altitudes) {
  const RiseSetResult found = SearchRiseAndSet(event, altitudes);
  if (!found.rises || !found.sets) return {};
  return {found.riseHour, found.setHour};
}

// Spans and customs can come from stored values of any size; the conversions saturate.
long WholeSeconds(TimeSpan span) {
  return SaturatingCast<long>(span.Days() * 86400 + kWholeSecondNudge);
}

TimeSpan SecondsSpan(long seconds) {
  return TimeSpan(static_cast<double>(seconds) / 86400.0);
}

}  // namespace

DayTimes::DayTimes(double latitudeDegrees, double longitudeDegrees, CivilDateTime date,
                   double zoneOffsetHours, bool daylightSaving, bool hebrewHourFromDawn,
                   int dawnMinutes, int duskMinutes) {
  longitude = kRadiansPerDegree * longitudeDegrees;
  latitude = kRadiansPerDegree * latitudeDegrees;
  zoneOffsetDays = zoneOffsetHours * (1.0 / 24.0);
  const CivilDateTime day = date.Date();
  midnightMjd = ModifiedJulianDateOf(day) - zoneOffsetDays;

  // The sunrise and the twilight searches sample the same positions of the sun.
  HourlyAltitudes sunAltitudes(AltitudeEvent::sunRiseSet, midnightMjd, longitude, latitude);
  const Crossings sun = CrossingsOfDay(AltitudeEvent::sunRiseSet, sunAltitudes);
  sunrise = ClockTimeOnDate(day, sun.riseHour);
  sunset = ClockTimeOnDate(day, sun.setHour);
  HourlyAltitudes moonAltitudes(AltitudeEvent::moonRiseSet, midnightMjd, longitude, latitude);
  const Crossings moon = CrossingsOfDay(AltitudeEvent::moonRiseSet, moonAltitudes);
  moonrise = ClockTimeOnDate(day, moon.riseHour);
  moonset = ClockTimeOnDate(day, moon.setHour);
  // The twilight is only searched when dawn or dusk is the civil one.
  const Crossings twilight = dawnMinutes == 0 || duskMinutes == 0
                                 ? CrossingsOfDay(twilightEvent, sunAltitudes)
                                 : Crossings{};
  dawn = dawnMinutes == 0 ? ClockTimeOnDate(day, twilight.riseHour)
                          : sunrise - MinutesSpan(dawnMinutes);
  dusk =
      duskMinutes == 0 ? ClockTimeOnDate(day, twilight.setHour) : sunset + MinutesSpan(duskMinutes);

  if (daylightSaving) {
    for (CivilDateTime* time : {&sunrise, &sunset, &dawn, &dusk, &moonrise, &moonset}) {
      *time += kDaylightSavingHour;
    }
  }

  dayLength = hebrewHourFromDawn ? dusk - dawn : sunset - sunrise;
  hebrewHour = SecondsSpan(WholeSeconds(dayLength) / 12);
}

CivilDateTime DayTimes::TimeAtHebrewHour(double hours) const {
  if (hours == 12.0) return sunset;
  const long secondsPerHour = WholeSeconds(hebrewHour);
  return sunrise + SecondsSpan(SaturatingCast<long>(static_cast<double>(secondsPerHour) * hours));
}

CivilDateTime DayTimes::TimeBeforeSunset(double minutes) const {
  return sunset - MinutesSpan(minutes);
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
