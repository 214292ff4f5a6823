#pragma once

#include "astro/rise_set.h"
#include "calendar/civil_date_time.h"

namespace orelin {

// Added before a span is truncated to whole units, so that a span of a whole number of seconds
// does not fall just short of it.
inline constexpr double kWholeSecondNudge = 5.787037037037037e-6;

// The astronomical times of one civil date at one place, as local clock times: sunrise,
// sunset, dawn, dusk, moon rise and moon set, the length of the day and the Hebrew hour (one
// twelfth of it). A time that the sun or the moon does not reach that day (polar day or night,
// a moon that only rises or only sets) reads 00:00:00 of the date, 01:00:00 in daylight saving
// time. Dawn and dusk taken as minutes from sunrise and sunset, and the daylight-saving hour, can
// carry a time into the day before or after.
class DayTimes {
 public:
  // Latitude and longitude in degrees (north and east positive); the date's time of day is
  // ignored; zoneOffsetHours is the zone's standard offset from universal time (east positive);
  // daylightSaving adds one hour to every time; dawnMinutes and duskMinutes are minutes before
  // sunrise and after sunset, 0 for civil dawn and dusk (the sun 6 degrees below the horizon);
  // the Hebrew hour is a twelfth of dawn to dusk when hebrewHourFromDawn is set, of sunrise to
  // sunset otherwise.
  DayTimes(double latitudeDegrees, double longitudeDegrees, CivilDateTime date,
           double zoneOffsetHours, bool daylightSaving, bool hebrewHourFromDawn, int dawnMinutes,
           int duskMinutes);

  // The time a number of Hebrew hours after sunrise (always sunrise, also when the Hebrew hour
  // is taken from dawn to dusk); exactly 12 is sunset itself.
  CivilDateTime TimeAtHebrewHour(double hours) const;
  // The time a number of minutes before sunset.
  CivilDateTime TimeBeforeSunset(double minutes) const;

  double midnightMjd = 0.0;     // modified Julian date (universal time) of 0h local standard time
  double longitude = 0.0;       // radians, east positive
  double latitude = 0.0;        // radians, north positive
  double zoneOffsetDays = 0.0;  // standard offset from universal time, days, east positive
  AltitudeEvent twilightEvent = AltitudeEvent::civilTwilight;  // for civil dawn and dusk
  CivilDateTime sunrise;
  CivilDateTime sunset;
  CivilDateTime dawn;
  CivilDateTime dusk;
  CivilDateTime moonrise;
  CivilDateTime moonset;
  TimeSpan hebrewHour;  // a whole number of seconds
  TimeSpan dayLength;   // negative when the sun sets before it rises within the day
};

// The date at a decimal hour of its day (0-24), rounded to the nearest second; an hour that
// rounds to 24:00:00 is 00:00:00 of the next day.
CivilDateTime ClockTimeOnDate(CivilDateTime date, double hour);

// Exactly a number of minutes; the fraction of a minute is taken in whole seconds, truncated
// (40.5 is 40 minutes 30 seconds).
TimeSpan MinutesSpan(double minutes);

}  // namespace orelin
