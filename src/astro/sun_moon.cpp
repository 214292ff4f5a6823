#include "astro/sun_moon.h"

#include <cmath>

#include "astro/numerics.h"
#include "astro/vectors.h"

namespace orelin {
namespace {

constexpr double kRevolutionsPerArcsecond = 1.0 / 1296000.0;

// Turns a direction in ecliptic coordinates into equatorial ones.
EquatorialPosition FromEcliptic(const SpaceVector& ecliptic) {
  static const Matrix3 kEclipticToEquator = RotationAboutX(-kObliquity);
  const SpaceVector equatorial = kEclipticToEquator * ecliptic;
  return {equatorial.Azimuth(), equatorial.Elevation()};
}

}  // namespace

EquatorialPosition SunEquatorial(double t) {
  // Mean anomaly, radians: 0.993133 revolutions at J2000 and 99.997361 per Julian century.
  const double m = kTwoPi * FractionalPart(99.997361 * t + 0.993133);
  // The longitude of the perihelion (0.7859453 revolutions, 282.94 degrees) plus the mean
  // anomaly, plus the equation of the centre and 6191.2" of precession per century; the bracket
  // is in arcseconds.
  const double longitude =
      kTwoPi * FractionalPart(((72.0 * std::sin(2 * m) + 6893.0 * std::sin(m) + 6191.2 * t) *
                                   kRevolutionsPerArcsecond +
                               m / kTwoPi) +
                              0.7859453);
  return FromEcliptic(SpaceVector(SphericalPoint{longitude, 0.0, 1.0}));
}

EquatorialPosition MoonEquatorial(double t) {
  // The fundamental arguments of the lunar theory: value at J2000 and revolutions per Julian
  // century.
  const double l0 = FractionalPart(1336.855225 * t + 0.606433);  // mean longitude, revolutions
  const double l = kTwoPi * FractionalPart(1325.552410 * t + 0.374897);  // moon's mean anomaly
  const double ls = kTwoPi * FractionalPart(99.997361 * t + 0.993133);   // sun's mean anomaly
  const double d = kTwoPi * FractionalPart(1236.853086 * t + 0.827361);  // mean elongation
  const double f = kTwoPi * FractionalPart(1342.227825 * t + 0.259086);  // argument of latitude

  // Perturbations in longitude, arcseconds: the equation of the centre (22640"), evection
  // (4586"), variation (2370"), the annual equation (668") and ten smaller terms. The order of
  // the sum is kept, for it fixes the last bits of the result.
  double dl = 22640 * std::sin(l);
  dl += -4586 * std::sin(l - 2 * d);
  dl += 769 * std::sin(2 * l);
  dl += 2370 * std::sin(2 * d);
  dl += -668 * std::sin(ls);
  dl += -412 * std::sin(2 * f);
  dl += -212 * std::sin(2 * l - 2 * d);
  dl += -206 * std::sin(ls + l - 2 * d);
  dl += 192 * std::sin(2 * d + l);
  dl += -165 * std::sin(ls - 2 * d);
  dl += -125 * std::sin(d);
  dl += -110 * std::sin(ls + l);
  dl += 148 * std::sin(l - ls);
  dl += -55 * std::sin(2 * f - 2 * d);

  // The argument of latitude corrected by the main longitude terms, for the main latitude term.
  const double s = f + ((541 * std::sin(ls) + 412 * std::sin(2 * f)) + dl) / kArcsecondsPerRadian;
  const double h = f - 2 * d;
  // Perturbations in latitude, arcseconds.
  const double n = 44 * std::sin(h + l) - 526 * std::sin(h) - 31 * std::sin(h - l) -
                   23 * std::sin(h + ls) + 11 * std::sin(h - ls) - 25 * std::sin(f - 2 * l) +
                   21 * std::sin(f - l);

  const double longitude = kTwoPi * FractionalPart(dl * kRevolutionsPerArcsecond + l0);
  const double latitude = (n + 18520 * std::sin(s)) / kArcsecondsPerRadian;
  return FromEcliptic(SpaceVector(SphericalPoint{longitude, latitude, 1.0}));
}

}  // namespace orelin
