#include "astro/time_scales.h"

#include <cmath>

#include "astro/numerics.h"

namespace orelin {
namespace {

// Greenwich mean sidereal time in seconds of sidereal time, by the IAU 1982 expression (Aoki et
// al. 1982, as in the Astronomical Almanac and Montenbruck and Pfleger's GMST):
//   GMST = 24110.54841 + 8640184.812866 T0 + 0.093104 T^2 - 6.2e-6 T^3 + 1.0027379093 UT
// with T0 the Julian centuries of 0h UT of the day, T those of the instant and UT in seconds.
constexpr double kSiderealSecondsAtEpoch = 24110.54841;
constexpr double kSiderealSecondsPerCentury = 8640184.812866;
constexpr double kSiderealSecondsPerCenturySquared = 0.093104;
constexpr double kSiderealSecondsPerCenturyCubed = 6.2e-6;
// Sidereal seconds in a second of universal time.
constexpr double kSiderealPerSolarSecond = 1.0027379093;
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

double GreenwichSiderealAngle(double mjd) {
  const double mjd0 = std::floor(mjd);
  const double ut = kSecondsPerDay * (mjd - mjd0);  // seconds since 0h
  const double t0 = (mjd0 - kJ2000) * kCenturiesPerDay;
  const double t = (mjd - kJ2000) * kCenturiesPerDay;
  // Summed from the smallest terms up, an order that fixes the last bits of the result.
  double g = (kSiderealSecondsPerCenturySquared - kSiderealSecondsPerCenturyCubed * t) * t * t;
  g = g + kSiderealPerSolarSecond * ut;
  g = g + kSiderealSecondsPerCentury * t0;
  g = g + kSiderealSecondsAtEpoch;
  // A sidereal day of 86400 sidereal seconds is one turn.
  return (kTwoPi * (1.0 / kSecondsPerDay)) * WrapModulo(g, kSecondsPerDay);
}

}  // namespace orelin
