#include "astro/sun_day.h"

#include <cmath>

#include "astro/numerics.h"
#include "astro/sun_moon.h"
#include "astro/time_scales.h"

namespace orelin {
namespace {

// The local standard hour of the sun's lowest point before the day's noon: 12 hours before the
// hour at which its hour angle is 0, found from the mean noon of the longitude and the hour
// angle there (the equation of time).
double SolarMidnightHour(double midnightMjd, double longitudeRadians, double zoneOffsetHours) {
  const double meanNoonHour = 12.0 + zoneOffsetHours - longitudeRadians / kRadiansPerDegree / 15.0;
  const double mjd = midnightMjd + meanNoonHour / 24.0;
  const EquatorialPosition sun = SunEquatorial((mjd - kJ2000) * kCenturiesPerDay);
  double hourAngle = GreenwichSiderealAngle(mjd) + longitudeRadians - sun.rightAscension;
  hourAngle = std::remainder(hourAngle, 2 * kPi);  // (-pi, pi]
  return meanNoonHour - hourAngle / (2 * kPi) * 24.0 - 12.0;
}

// A crossing of the parabolas, made exact: the secant method on the altitude itself, from the
// parabola's root and a minute after it. The parabolas through samples two hours apart miss
// the crossing by up to some ten seconds, by more or less as the samples fall; the exact
// crossing is the same whatever hour the samples start from.
double ExactCrossing(double sineOfAltitude, const HourlyAltitudes& altitudes, double hour) {
  constexpr double kMinute = 1.0 / 60.0;
  constexpr double kEnough = 1e-3 / 3600.0;  // a millisecond, in hours
  constexpr int kSteps = 8;
  double a = hour;
  double b = hour + kMinute;
  double fa = altitudes.AtHour(a) - sineOfAltitude;
  double fb = altitudes.AtHour(b) - sineOfAltitude;
  for (int i = 0; i < kSteps && fb != fa; ++i) {
    const double next = b - fb * (b - a) / (fb - fa);
    // A step that leaves the neighbourhood of the parabola's root has lost the crossing.
    if (!(std::abs(next - hour) < 2 * kMinute * 60)) return hour;
    a = b;
    fa = fb;
    b = next;
    fb = altitudes.AtHour(b) - sineOfAltitude;
    if (std::abs(b - a) < kEnough) break;
  }
  return b;
}

}  // namespace

SunDay::SunDay(double mjdMidnight, double longitudeRadians, double latitudeRadians,
               double zoneOffsetHours)
    : start_(SolarMidnightHour(mjdMidnight, longitudeRadians, zoneOffsetHours)),
      altitudes_(AltitudeEvent::sunRiseSet, mjdMidnight + start_ / 24.0, longitudeRadians,
                 latitudeRadians) {}

SunDay::Crossing SunDay::Cross(double sineOfAltitude) {
  const RiseSetResult found = SearchCrossings(sineOfAltitude, altitudes_);
  Crossing crossing;
  if (found.rises)
    crossing.rise = start_ + ExactCrossing(sineOfAltitude, altitudes_, found.riseHour);
  if (found.sets) crossing.set = start_ + ExactCrossing(sineOfAltitude, altitudes_, found.setHour);
  return crossing;
}

}  // namespace orelin
