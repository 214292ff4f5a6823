#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "astro/rise_set.h"
#include "calendar/civil_date_time.h"

namespace orelin {

// Added to a count of seconds before it is cut to whole seconds, so that a span of a whole
// number of seconds that the subtraction of two day counts left a little short still counts
// whole: a day count near 45000 carries about 6e-7 seconds of rounding. Its size, about 6
// microseconds, lies far above that rounding and far below a second. (It began as half a
// second written in days, but it was always added to seconds: as half a second it would round
// where it cuts.)
inline constexpr double kWholeSecondNudgeSeconds = 5.787037037037037e-6;
// The same for a count of minutes (the Hebrew hour's whole minutes), of the same size: the
// Hebrew hour is a whole number of seconds, so its minutes step by 1/60 and lie within it below
// a whole minute only by rounding.
inline constexpr double kWholeMinuteNudgeMinutes = 5.787037037037037e-6;

// The offset of the local clock from universal time, in hours east, in force at an instant
// given as a modified Julian date of universal time.
using ClockOffsetAt = std::function<double(double mjd)>;

// The six times of a day, in the order of the fields of DayTimes.
enum class DayEvent : std::uint8_t { sunrise, sunset, dawn, dusk, moonrise, moonset };
inline constexpr std::size_t kDayEventCount = 6;

// A place on the clock of one date: where the times are reckoned (latitude and longitude in
// degrees, north and east positive) and on what clock they are written. The clock is the zone
// of the time-zone database named `zoneName`, at each time's own instant, when `clockOffsetAt`
// gives it; otherwise the standard offset all day, one hour more when daylight saving time is
// in force. The current city on a date is one.
struct CurrentPlace {
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
  std::string cityName = {};
  double utcOffsetHours = 0.0;  // standard time that day, east positive
  bool isDaylightTime = false;  // daylight saving time at noon that day
  // The zone of the time-zone database whose clock the times follow, and that clock; both empty
  // when the times follow the built-in zone table (the offset and the flag above).
  std::string zoneName = {};
  ClockOffsetAt clockOffsetAt = {};
  // The height above sea level, metres, from which sunrise and sunset are seen; 0 for the times
  // at sea level that most calendars publish. Times reckoned by the sun's depression below the
  // horizon do not depend on it.
  double elevationMetres = 0.0;

  // The offset of the clock at an instant, hours east.
  double ClockOffsetHoursAt(double mjd) const {
    return clockOffsetAt ? clockOffsetAt(mjd) : utcOffsetHours + (isDaylightTime ? 1.0 : 0.0);
  }
  // The clock follows from the zone's name, so it takes no part in comparing places.
  friend bool operator==(const CurrentPlace& a, const CurrentPlace& b) {
    return a.latitude == b.latitude && a.longitude == b.longitude && a.cityName == b.cityName &&
           a.utcOffsetHours == b.utcOffsetHours && a.isDaylightTime == b.isDaylightTime &&
           a.zoneName == b.zoneName && a.elevationMetres == b.elevationMetres;
  }
};

// The customs that shape the day: dawn and dusk as minutes before sunrise and after sunset, or
// nothing for the civil dawn and dusk (the sun 6 degrees below the horizon), and whether the
// Hebrew hour is a twelfth of dawn to dusk or of sunrise to sunset.
struct DayCustoms {
  std::optional<int> dawnMinutesBeforeSunrise = std::nullopt;
  std::optional<int> duskMinutesAfterSunset = std::nullopt;
  bool hebrewHourFromDawn = false;
};

// Dawn 72 minutes before sunrise and dusk 24 after sunset, the Hebrew hour from sunrise to
// sunset: the minutes the settings hold by default.
inline constexpr DayCustoms kDawn72Dusk24{.dawnMinutesBeforeSunrise = 72,
                                          .duskMinutesAfterSunset = 24};
// The civil dawn and dusk, and the Hebrew hour a twelfth of the time between them.
inline constexpr DayCustoms kCivilTwilightHourFromDawn{.hebrewHourFromDawn = true};

// Minutes as the settings and the command line give them, where 0 stands for the civil twilight.
constexpr std::optional<int> MinutesOrCivilTwilight(int minutes) {
  return minutes == 0 ? std::nullopt : std::optional<int>(minutes);
}

// Whether the moon's rise and set are searched; a view that needs only the sun skips them, and
// its moon events then do not happen.
enum class MoonTimes : std::uint8_t { searched, skipped };

// The astronomical times of one civil date at one place, as local clock times: sunrise,
// sunset, dawn, dusk, moon rise and moon set, the length of the day and the Hebrew hour (one
// twelfth of it). A time that the sun or the moon does not reach that day (polar day or night,
// a moon that only rises or only sets) does not happen: Happens() says so and its field reads
// 00:00:00 of the date (01:00:00 in daylight saving time), a placeholder to show nowhere. A
// dawn or dusk taken as minutes from a sunrise or sunset that does not happen does not happen
// either, and the day length and the Hebrew hour are then zero. The sun's times are those of
// its own day (SunDay): a sunset after midnight is the next date's small hours (Reykjavik in
// June), as can be a dusk or a time shifted by the clock; the moon's are those of the date.
class DayTimes {
 public:
  // The date's time of day is ignored. The sun is searched over its day and the moon from 0h at
  // the place's standard offset, and each time is then put on the clock at its own instant, so a
  // time before a change of the clocks and a time after it each get their own offset.
  DayTimes(const CurrentPlace& place, CivilDateTime date, const DayCustoms& customs,
           MoonTimes moon = MoonTimes::searched);

  // Whether the sun or the moon reaches the event that day.
  bool Happens(DayEvent event) const { return happens_[Index(event)]; }
  // The time of the event, or nothing when it does not happen.
  std::optional<CivilDateTime> Time(DayEvent event) const;
  // The offset from universal time, hours east, of the clock the event's time is written on.
  double UtcOffsetHours(DayEvent event) const { return utcOffsetHours_[Index(event)]; }
  // Whether the Hebrew hours can be counted: the day has its sunrise and sunset (and its dawn
  // and dusk when the Hebrew hour is taken from them).
  bool HasHebrewHours() const { return hasHebrewHours_; }

  // The time a number of Hebrew hours after sunrise (always sunrise, also when the Hebrew hour
  // is taken from dawn to dusk), reckoned from the unrounded crossings as the seasonal hours of
  // the opinions are, to the nearest second; exactly 12 is sunset itself.
  CivilDateTime TimeAtHebrewHour(double hours) const;
  // The time a number of minutes before sunset.
  CivilDateTime TimeBeforeSunset(double minutes) const;
  // When the sun, setting, reaches a number of degrees below the horizon in the evening of its
  // day, searched as sunset is (so a time after midnight is the next date's); nothing where it
  // does not sink so far (a summer night at a high latitude) or does not set. The time is
  // written on the clock of the sunset, as the minutes counted from sunset are.
  std::optional<CivilDateTime> EveningAtDepression(double degrees) const;

  double midnightMjd = 0.0;       // modified Julian date (universal time) of 0h local standard time
  double longitudeRadians = 0.0;  // east positive
  double latitudeRadians = 0.0;   // north positive
  double zoneOffsetDays = 0.0;    // standard offset from universal time, days, east positive
  AltitudeEvent twilightEvent = AltitudeEvent::civilTwilight;  // for civil dawn and dusk
  CivilDateTime sunrise;
  CivilDateTime sunset;
  CivilDateTime dawn;
  CivilDateTime dusk;
  CivilDateTime moonrise;
  CivilDateTime moonset;
  TimeSpan hebrewHour;  // a whole number of seconds
  TimeSpan dayLength;   // sunrise to sunset (or dawn to dusk) of the sun's day, never negative

 private:
  static constexpr std::size_t Index(DayEvent event) { return static_cast<std::size_t>(event); }

  std::array<bool, kDayEventCount> happens_{};
  std::array<double, kDayEventCount> utcOffsetHours_{};
  bool hasHebrewHours_ = false;
  CivilDateTime date_;            // 0h of the date
  double zoneOffsetHours_ = 0.0;  // the standard offset the sun's day was searched on
  double sunriseHour_ = 0.0;      // local standard hours from 0h of the date, unrounded
  double hebrewHourHours_ = 0.0;  // the Hebrew hour, unrounded
};

// The date at a decimal hour of its day (0-24), rounded to the nearest second; an hour that
// rounds to 24:00:00 is 00:00:00 of the next day.
CivilDateTime ClockTimeOnDate(CivilDateTime date, double hour);

// A local standard hour of a date (any hour: below 0 the day before, from 24 the day after) as
// the place's clock reads it at that instant, and the offset of that clock, hours east.
struct ClockReading {
  CivilDateTime time;  // to the nearest second
  double utcOffsetHours = 0.0;
};
ClockReading ClockAtHour(const CurrentPlace& place, CivilDateTime date, double hour);

// The modified Julian date of 0h universal time of a civil date (proleptic Gregorian).
double ModifiedJulianDateOf(CivilDateTime midnight);

// Exactly a number of minutes; the fraction of a minute is taken in whole seconds, truncated
// (40.5 is 40 minutes 30 seconds).
TimeSpan MinutesSpan(double minutes);

}  // namespace orelin
