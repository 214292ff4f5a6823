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

ObserverPlace ObserverPlaceOf(const CurrentPlace& place) {
  if (const auto clock = place.zoneName.empty() ? std::nullopt : ZoneClock::Find(place.zoneName)) {
    return {place.latitude, place.longitude, place.utcOffsetHours, [zone = *clock](double mjd) {
              return zone.OffsetAt(UnixSecondsOfMjd(mjd)).UtcOffsetHours();
            }};
  }
  return ObserverPlace::WithFixedClock(place.latitude, place.longitude, place.utcOffsetHours,
                                       place.isDaylightTime);
}

DayTimes DayTimesOfPlace(const CurrentPlace& place, CivilDateTime date, const DayCustoms& customs,
                         MoonTimes moon) {
  return DayTimes(ObserverPlaceOf(place), date, customs, moon);
}

DayCustoms CustomsOf(const MinhagSettings& minhag) {
  return {minhag.useCivilDawn ? 0 : minhag.dawnBeginMinutes,
          minhag.useCivilDusk ? 0 : minhag.duskBeginMinutes, minhag.hebrewHourFromDawn != 0};
}

}  // namespace orelin
