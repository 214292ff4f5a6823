/*
 * Stateless arithmetic for the rise and set search: angles split into sexagesimal parts and joined
 * again, and a parabola fit whose roots place a threshold crossing between samples.
 */
#include "astro/numerics.h"

#include <cmath>
#include <limits>

#include "platform/saturating_cast.h"

namespace orelin {

double DecimalFromSexagesimal(int degrees, int minutes, double seconds) {
  // One negative part negates the whole sum of magnitudes, so (0, -30, 0) gives -0.5.
  const double sign = degrees >= 0 && minutes >= 0 && seconds >= 0 ? 1.0 : -1.0;
  return sign * ((std::fabs(seconds) * (1.0 / 3600.0) + std::abs(minutes) * (1.0 / 60.0)) +
                 std::abs(degrees));
}

Sexagesimal SexagesimalFromDecimal(double x) {
  const double v = std::fabs(x);
  Sexagesimal parts;
  parts.degrees = SaturatingCast<int>(v);
  const double t = (v - parts.degrees) * 60;
  parts.minutes = SaturatingCast<int>(t);
  parts.seconds = (t - parts.minutes) * 60;
  if (x < 0) {
    // -0.5 becomes (0, -30, 0), which DecimalFromSexagesimal turns back into -0.5.
    if (parts.degrees != 0) {
      parts.degrees = -parts.degrees;
    } else if (parts.minutes != 0) {
      parts.minutes = -parts.minutes;
    } else {
      parts.seconds = -parts.seconds;
    }
  }
  return parts;
}

ParabolaFit ParabolaThroughThree(double yMinus, double y0, double yPlus) {
  ParabolaFit fit;
  const double a = 0.5 * (yMinus + yPlus) - y0;
  const double b = 0.5 * (yPlus - yMinus);
  const double c = y0;
  if (a == 0.0) {
    fit.xExtreme = fit.yExtreme = std::numeric_limits<double>::quiet_NaN();
    return fit;
  }
  fit.xExtreme = -(b / (2 * a));
  fit.yExtreme = (a * fit.xExtreme + b) * fit.xExtreme + c;
  const double discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return fit;
  // Dividing by |a| keeps dx non-negative, so root1 <= root2 whichever way the parabola opens.
  const double dx = 0.5 * std::sqrt(discriminant) / std::fabs(a);
  fit.root1 = fit.xExtreme - dx;
  fit.root2 = fit.xExtreme + dx;
  if (std::fabs(fit.root1) <= 1.0) ++fit.rootCount;
  if (std::fabs(fit.root2) <= 1.0) ++fit.rootCount;
  // SearchCrossings reads a single crossing from root1: the values -1, 1, 5 have roots -2.618 and
  // -0.382, and -0.382 moves there.
  if (fit.root1 < -1.0) fit.root1 = fit.root2;
  return fit;
}

}  // namespace orelin
