#include "views/place_times.h"

#include <cmath>

#include "places/zone_database.h"

namespace orelin {
namespace {

// Modified Julian date of 1970-01-01.
constexpr double kMjdOfUnixEpoch = 40587.0;

std::int64_t UnixSecondsOfMjd(double mjd) {
  return static_cast<std::int64_t>(std::floor((mjd - kMjdOfUnixEpoch) * 86400.0 + 0.5));
}

}  // namespace

DayTimes DayTimesOfPlace(const CurrentPlace& place, CivilDateTime date, bool hebrewHourFromDawn,
                         int dawnMinutes, int duskMinutes) {
  if (const auto clock = place.zoneName.empty() ? std::nullopt : ZoneClock::Find(place.zoneName)) {
    const ClockOffsetAt offsetAt = [zone = *clock](double mjd) {
      return zone.OffsetAt(UnixSecondsOfMjd(mjd)).UtcOffsetHours();
    };
    return DayTimes(place.latitude, place.longitude, date, place.utcOffsetHours, offsetAt,
                    hebrewHourFromDawn, dawnMinutes, duskMinutes);
  }
  return DayTimes(place.latitude, place.longitude, date, place.utcOffsetHours, place.isDaylightTime,
                  hebrewHourFromDawn, dawnMinutes, duskMinutes);
}

}  // namespace orelin
