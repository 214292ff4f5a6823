#include "astro/day_times.h"

#include <cmath>

#include "astro/numerics.h"
#include "astro/time_scales.h"
#include "platform/saturating_cast.h"

namespace orelin {
namespace {

// The modified Julian date of day 0 of the civil day count, 1899-12-30.
constexpr double kMjdOfDayZero = 15018.0;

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
  return SaturatingCast<long>(span.Days() * 86400 + kWholeSecondNudgeSeconds);
}

TimeSpan SecondsSpan(long seconds) {
  return TimeSpan(static_cast<double>(seconds) / 86400.0);
}

}  // namespace

// Both count whole days, so the one is the other moved by a constant. (ModifiedJulianDate of
// the calendar parts would read a date before 15 October 1582 as a Julian one, while civil
// dates are proleptic Gregorian.)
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
  const Crossings twilight =
      !dawnMinutes || !duskMinutes ? CrossingsOfDay(twilightEvent, sunAltitudes) : Crossings{};

  sunrise = ClockTimeOnDate(day, sun.riseHour);
  sunset = ClockTimeOnDate(day, sun.setHour);
  moonrise = ClockTimeOnDate(day, moon.riseHour);
  moonset = ClockTimeOnDate(day, moon.setHour);
  dawn =
      dawnMinutes ? sunrise - MinutesSpan(*dawnMinutes) : ClockTimeOnDate(day, twilight.riseHour);
  dusk = duskMinutes ? sunset + MinutesSpan(*duskMinutes) : ClockTimeOnDate(day, twilight.setHour);
  happens_ = {sun.rises,
              sun.sets,
              dawnMinutes ? sun.rises : twilight.rises,
              duskMinutes ? sun.sets : twilight.sets,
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
