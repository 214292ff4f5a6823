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

struct Crossings {
  double riseHour = 0.0;
  double setHour = 0.0;
  bool rises = false;
  bool sets = false;
};

// The rise and set hours of a day; an hour that is not found reads 0.0.
Crossings CrossingsOf(const RiseSetResult& found) {
  return {found.rises ? found.riseHour : 0.0, found.sets ? found.setHour : 0.0, found.rises,
          found.sets};
}

Crossings CrossingsOfDay(AltitudeEvent event, HourlyAltitudes& altitudes) {
  return CrossingsOf(SearchRiseAndSet(event, altitudes));
}

// The fields of the six times, in the order of DayEvent.
constexpr std::array<CivilDateTime DayTimes::*, kDayEventCount> kEventFields = {
    &DayTimes::sunrise, &DayTimes::sunset,   &DayTimes::dawn,
    &DayTimes::dusk,    &DayTimes::moonrise, &DayTimes::moonset};

// The offset of a clock as a span, to the nearest second.
TimeSpan OffsetSpan(double hours) {
  return TimeSpan::FromParts(0, 0, 0, static_cast<int>(std::lround(hours * 3600)));
}

// Spans and customs can come from stored values of any size; the conversions saturate.
long WholeSeconds(TimeSpan span) {
  return SaturatingCast<long>(span.Days() * 86400 + kWholeSecondNudge);
}

TimeSpan SecondsSpan(long seconds) {
  return TimeSpan(static_cast<double>(seconds) / 86400.0);
}

}  // namespace

// Civil dates are proleptic Gregorian, while ModifiedJulianDate reads a date up to 4 October
// 1582 as a Julian one; the days before the reform are counted from their day number instead.
double ModifiedJulianDateOf(CivilDateTime midnight) {
  if (midnight.Days() < kFirstGregorianDay) return midnight.Days() + kMjdOfDayZero;
  return ModifiedJulianDate(midnight.Year(), midnight.Month(), midnight.Day(), 0, 0, 0.0);
}

DayTimes::DayTimes(const CurrentPlace& place, CivilDateTime date, const DayCustoms& customs,
                   MoonTimes moonTimes) {
  const double zoneOffsetHours = place.utcOffsetHours;
  const int dawnMinutes = customs.dawnMinutesBeforeSunrise;
  const int duskMinutes = customs.duskMinutesAfterSunset;
  longitudeRadians = kRadiansPerDegree * place.longitude;
  latitudeRadians = kRadiansPerDegree * place.latitude;
  zoneOffsetDays = zoneOffsetHours * (1.0 / 24.0);
  const CivilDateTime day = date.Date();
  midnightMjd = ModifiedJulianDateOf(day) - zoneOffsetDays;

  // The sunrise and the twilight searches sample the same positions of the sun.
  HourlyAltitudes sunAltitudes(AltitudeEvent::sunRiseSet, midnightMjd, longitudeRadians,
                               latitudeRadians);
  // Seen from a height, the sun rises earlier and sets later by the dip of the horizon.
  const Crossings sun =
      CrossingsOf(SearchCrossings(SineOfSunriseThreshold(place.elevationMetres), sunAltitudes));
  Crossings moon;
  if (moonTimes == MoonTimes::searched) {
    HourlyAltitudes moonAltitudes(AltitudeEvent::moonRiseSet, midnightMjd, longitudeRadians,
                                  latitudeRadians);
    moon = CrossingsOfDay(AltitudeEvent::moonRiseSet, moonAltitudes);
  }
  // The twilight is only searched when dawn or dusk is the civil one.
  const Crossings twilight = dawnMinutes == 0 || duskMinutes == 0
                                 ? CrossingsOfDay(twilightEvent, sunAltitudes)
                                 : Crossings{};

  sunrise = ClockTimeOnDate(day, sun.riseHour);
  sunset = ClockTimeOnDate(day, sun.setHour);
  moonrise = ClockTimeOnDate(day, moon.riseHour);
  moonset = ClockTimeOnDate(day, moon.setHour);
  dawn = dawnMinutes == 0 ? ClockTimeOnDate(day, twilight.riseHour)
                          : sunrise - MinutesSpan(dawnMinutes);
  dusk =
      duskMinutes == 0 ? ClockTimeOnDate(day, twilight.setHour) : sunset + MinutesSpan(duskMinutes);
  happens_ = {sun.rises,
              sun.sets,
              dawnMinutes == 0 ? twilight.rises : sun.rises,
              duskMinutes == 0 ? twilight.sets : sun.sets,
              moon.rises,
              moon.sets};

  // Each time onto the clock in force at its own instant.
  for (std::size_t i = 0; i < kDayEventCount; ++i) {
    CivilDateTime& time = this->*kEventFields[i];
    const double instant = midnightMjd + (time - day).Days();
    utcOffsetHours_[i] = place.ClockOffsetHoursAt(instant);
    const double shift = utcOffsetHours_[i] - zoneOffsetHours;
    if (shift != 0.0) time += OffsetSpan(shift);
  }

  const bool sunDay = Happens(DayEvent::sunrise) && Happens(DayEvent::sunset);
  const bool hebrewHourFromDawn = customs.hebrewHourFromDawn;
  hasHebrewHours_ =
      sunDay && (!hebrewHourFromDawn || (Happens(DayEvent::dawn) && Happens(DayEvent::dusk)));
  if (hasHebrewHours_) {
    dayLength = hebrewHourFromDawn ? dusk - dawn : sunset - sunrise;
    hebrewHour = SecondsSpan(WholeSeconds(dayLength) / 12);
  }
}

std::optional<CivilDateTime> DayTimes::Time(DayEvent event) const {
  if (!Happens(event)) return std::nullopt;
  return this->*kEventFields[Index(event)];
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
