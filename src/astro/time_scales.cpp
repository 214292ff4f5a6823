#include "astro/time_scales.h"

#include <cmath>

#include "astro/numerics.h"

namespace orelin {

double ModifiedJulianDate(int year, int month, int day, int hour, int minute, double second) {
  if (month <= 2) {
    month += 12;
    year -= 1;
  }
  const int b = 10000 * year + 100 * month + day <= 15821004 ? (year + 4716) / 4 - 1181
                                                             : year / 400 - year / 100 + year / 4;
  const int date = 365 * year + static_cast<int>(30.6001 * (month + 1)) + b + day - 679004;
  return date + DecimalFromSexagesimal(hour, minute, second) * (1.0 / 24.0);
}

double GreenwichSiderealAngle(double mjd) {
  const double mjd0 = std::floor(mjd);
  const double ut = 86400 * (mjd - mjd0);  // seconds since 0h
  const double t0 = (mjd0 - kJ2000) * kCenturiesPerDay;
  const double t = (mjd - kJ2000) * kCenturiesPerDay;
  double g = (0.093104 - 6.2e-6 * t) * t * t;
  g = g + 1.0027379093 * ut;
  g = g + 8640184.812866 * t0;
  g = g + 24110.54841;
  return (kTwoPi * (1.0 / 86400.0)) * WrapModulo(g, 86400.0);
}

}  // namespace orelin
