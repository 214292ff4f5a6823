#pragma once

#include <array>
#include <cmath>

namespace orelin {

// A point in spherical coordinates: azimuth (right ascension or longitude, radians), elevation
// (declination or latitude, radians) and radius (any unit; 1 for a direction).
struct SphericalPoint {
  double azimuth = 0.0;
  double elevation = 0.0;
  double radius = 0.0;
};

// A vector in three dimensions that works out its spherical coordinates once, on first use.
class SpaceVector {
 public:
  SpaceVector() = default;
  SpaceVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}
  // The point itself is kept as the spherical coordinates.
  explicit SpaceVector(const SphericalPoint& point)
      : x_(point.radius * std::cos(point.azimuth) * std::cos(point.elevation)),
        y_(point.radius * std::sin(point.azimuth) * std::cos(point.elevation)),
        z_(point.radius * std::sin(point.elevation)),
        polar_(point),
        polarValid_(true) {}

  double X() const { return x_; }
  double Y() const { return y_; }
  double Z() const { return z_; }
  // Component 0, 1 or 2.
  double operator[](int i) const { return i == 0 ? x_ : i == 1 ? y_ : z_; }

  // Worked out from x, y and z: azimuth in [0, 2 pi), 0 on the z axis; elevation in
  // [-pi/2, pi/2], 0 for the zero vector. A vector built from a point answers the point's own.
  double Azimuth() const { return Polar().azimuth; }
  double Elevation() const { return Polar().elevation; }
  double Radius() const { return Polar().radius; }

 private:
  const SphericalPoint& Polar() const;

  double x_ = 0.0;
  double y_ = 0.0;
  double z_ = 0.0;
  mutable SphericalPoint polar_;
  mutable bool polarValid_ = false;
};

// A 3x3 matrix, row-major: element (row i, column j) is m[i][j].
struct Matrix3 {
  std::array<std::array<double, 3>, 3> m{};
};

// Rotation of the coordinate frame about the x axis by an angle in radians.
Matrix3 RotationAboutX(double angle);

SpaceVector operator*(const Matrix3& matrix, const SpaceVector& vector);

}  // namespace orelin
