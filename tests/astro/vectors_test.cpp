#include "astro/vectors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/numerics.h"

namespace orelin {
namespace {

TEST(SpaceVector, SphericalCoordinatesOfSpecialDirections) {
  struct Case {
    const char* what;
    double x, y, z;
    double azimuth, elevation, radius;
  };
  const Case cases[] = {
      {"zero vector", 0, 0, 0, 0, 0, 0},
      {"positive z axis", 0, 0, 2, 0, kPi / 2, 2},
      {"negative z axis", 0, 0, -1, 0, -kPi / 2, 1},
      {"positive x axis", 3, 0, 0, 0, 0, 3},
      {"negative x axis", -1, 0, 0, kPi, 0, 1},
      {"negative y axis", 0, -1, 0, 1.5 * kPi, 0, 1},
      {"a hair below the x axis", 1, -1e-300, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpaceVector v(c.x, c.y, c.z);
    EXPECT_NEAR(v.Azimuth(), c.azimuth, 1e-15);
    EXPECT_NEAR(v.Elevation(), c.elevation, 1e-15);
    EXPECT_NEAR(v.Radius(), c.radius, 1e-15);
    EXPECT_LT(v.Azimuth(), kTwoPi);
  }
}

TEST(SpaceVector, AzimuthBelowTheXAxisLiesInTheSecondHalfTurn) {
  for (double x = -1.0; x <= 1.0; x += 0.25) {
    const double azimuth = SpaceVector(x, -0.5, 0.3).Azimuth();
    EXPECT_GT(azimuth, kPi) << x;
    EXPECT_LT(azimuth, kTwoPi) << x;
  }
}

TEST(SpaceVector, KeepsTheGivenPointAndRecomputesAfterAProduct) {
  // An azimuth outside [0, 2 pi) shows that the given point is kept as it is.
  const SphericalPoint point{7.0, 0.25, 2.0};
  const SpaceVector v(point);
  EXPECT_EQ(v.Azimuth(), 7.0);
  EXPECT_EQ(v.Elevation(), 0.25);
  EXPECT_EQ(v.Radius(), 2.0);
  EXPECT_NEAR(v.X(), 2.0 * std::cos(7.0) * std::cos(0.25), 1e-15);

  const SpaceVector turned = RotationAboutX(0.0) * v;
  EXPECT_NEAR(turned.Azimuth(), 7.0 - kTwoPi, 1e-14);
  EXPECT_NEAR(turned.Elevation(), 0.25, 1e-14);
  EXPECT_NEAR(turned.Radius(), 2.0, 1e-14);
}

TEST(RotationAboutX, TurnsTheEclipticOntoTheEquator) {
  // The point of the ecliptic at longitude 90 degrees (the sun at the June solstice) lies at
  // right ascension 90 degrees and declination +obliquity.
  const SpaceVector solstice =
      RotationAboutX(-kObliquity) * SpaceVector(SphericalPoint{kPi / 2, 0, 1});
  EXPECT_NEAR(solstice.Azimuth(), kPi / 2, 1e-15);
  EXPECT_NEAR(solstice.Elevation(), kObliquity, 1e-15);
  // The x axis (the equinox) stays where it is; the product is a rotation.
  const SpaceVector equinox = RotationAboutX(-kObliquity) * SpaceVector(1, 0, 0);
  EXPECT_EQ(equinox.X(), 1.0);
  EXPECT_EQ(equinox.Y(), 0.0);
  EXPECT_EQ(equinox.Z(), 0.0);
  const SpaceVector any = RotationAboutX(1.234) * SpaceVector(0.3, -0.4, 1.2);
  EXPECT_NEAR(any.Radius(), 1.3, 1e-15);
}

}  // namespace
}  // namespace orelin
