#pragma once

#include <cmath>

namespace orelin {

// Angle constants of the astronomy, each formed once and used everywhere alike.
inline constexpr double kPi = 3.14159265358979324;
inline constexpr double kTwoPi = kPi * 2.0;
inline constexpr double kRadiansPerDegree = kPi * 0.005555555555555556;
inline constexpr double kArcsecondsPerRadian = 648000.0 / kPi;
// Obliquity of the ecliptic at the epoch J2000, in radians.
inline constexpr double kObliquity = kRadiansPerDegree * 23.43929111;

// x - floor(x), in [0, 1); also for negative x (-0.25 gives 0.75).
inline double FractionalPart(double x) {
  const double fraction = x - std::floor(x);
  // A negative x closer to zero than half a unit in the last place of 1.0 would round to 1.0.
  return fraction == 1.0 ? 0.0 : fraction;
}

// x modulo y for y > 0, in [0, y); also for negative x (-10 modulo 86400 is 86390).
inline double WrapModulo(double x, double y) {
  return y * FractionalPart(x / y);
}

// An angle or a time in whole units (degrees or hours), minutes and seconds.
struct Sexagesimal {
  int degrees = 0;
  int minutes = 0;
  double seconds = 0.0;
};

// d + m/60 + s/3600; the value is negative when any of the three parts is.
double DecimalFromSexagesimal(int degrees, int minutes, double seconds);
// The parts of x (|x| below 2^31); for negative x only the first non-zero part carries the
// minus sign.
Sexagesimal SexagesimalFromDecimal(double x);

// The parabola through (-1, yMinus), (0, y0), (+1, yPlus): its extremum and its roots.
struct ParabolaFit {
  double xExtreme = 0.0;
  double yExtreme = 0.0;
  double root1 = 0.0;  // the only root in [-1, +1] when rootCount is 1
  double root2 = 0.0;
  int rootCount = 0;  // roots within [-1, +1], 0-2
};

// Three values on a straight line have no extremum (NaN) and report no root.
ParabolaFit ParabolaThroughThree(double yMinus, double y0, double yPlus);

}  // namespace orelin
