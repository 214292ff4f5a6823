/*
 * Derives spherical coordinates from x, y and z on demand and rotates vectors by matrices; a
 * product starts without cached angles, so reading them computes them afresh.
 */
#include "astro/vectors.h"

#include <cmath>

#include "astro/numerics.h"

namespace orelin {

const SphericalPoint& SpaceVector::Polar() const {
  // No member function changes x_, y_ or z_ alone; one that did would have to clear polarValid_.
  if (polarValid_) return polar_;
  const double rho2 = x_ * x_ + y_ * y_;
  polar_.radius = std::sqrt(z_ * z_ + rho2);
  if (x_ == 0.0 && y_ == 0.0) {
    polar_.azimuth = 0.0;
  } else {
    polar_.azimuth = std::atan2(y_, x_);
    if (polar_.azimuth < 0.0) polar_.azimuth += kTwoPi;
    // A direction a hair below the x axis would otherwise round up to 2 pi itself.
    if (polar_.azimuth == kTwoPi) polar_.azimuth = 0.0;
  }
  const double rho = std::sqrt(rho2);
  polar_.elevation = z_ == 0.0 && rho == 0.0 ? 0.0 : std::atan2(z_, rho);
  polarValid_ = true;
  return polar_;
}

Matrix3 RotationAboutX(double angle) {
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  // With angle -e, (0, 1, 0) becomes (0, cos e, sin e): ecliptic longitude 90 degrees gets
  // declination e.
  return {{{{1.0, 0.0, 0.0}, {0.0, c, s}, {0.0, -s, c}}}};
}

SpaceVector operator*(const Matrix3& matrix, const SpaceVector& vector) {
  std::array<double, 3> product{};
  for (int i = 0; i < 3; ++i) {
    double sum = 0.0;
    for (int j = 0; j < 3; ++j)
      sum += matrix.m[i][j] * vector[j];
    product[i] = sum;
  }
  return SpaceVector(product[0], product[1], product[2]);
}

}  // namespace orelin
