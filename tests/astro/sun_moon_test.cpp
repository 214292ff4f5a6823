#include "astro/sun_moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/numerics.h"
#include "astro/time_scales.h"
#include "support/modified_julian_date.h"

namespace orelin {
namespace {

double CenturiesAt(int year, int month, int day, int hour, int minute) {
  return (ModifiedJulianDate(year, month, day, hour, minute, 0.0) - kJ2000) * kCenturiesPerDay;
}

// The difference of two angles, folded into [-pi, pi].
double AngleBetween(double a, double b) {
  return std::remainder(a - b, kTwoPi);
}

TEST(SunEquatorial, AtTheEquinoxesAndSolsticesOf2000) {
  // Published instants (universal time) of the equinoxes and solstices of 2000; the theory is
  // good to about a hundredth of a degree.
  struct Case {
    const char* what;
    int month, day, hour, minute;
    double rightAscensionDegrees, declinationDegrees;
  };
  const Case cases[] = {
      {"March equinox", 3, 20, 7, 35, 0.0, 0.0},
      {"June solstice", 6, 21, 1, 48, 90.0, 23.43929111},
      {"September equinox", 9, 22, 17, 27, 180.0, 0.0},
      {"December solstice", 12, 21, 13, 37, 270.0, -23.43929111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EquatorialPosition sun =
        SunEquatorial(CenturiesAt(2000, c.month, c.day, c.hour, c.minute));
    EXPECT_NEAR(AngleBetween(sun.rightAscension, kRadiansPerDegree * c.rightAscensionDegrees), 0.0,
                kRadiansPerDegree * 0.02);
    EXPECT_NEAR(sun.declination, kRadiansPerDegree * c.declinationDegrees,
                kRadiansPerDegree * 0.01);
  }
}

TEST(MoonEquatorial, AgreesWithAWorkedExampleOfAFullTheory) {
  // 1992 April 12, 0h: right ascension 134.688 and declination 13.768 degrees from a full
  // lunar theory; the short series here is good to a few tenths of a degree.
  const EquatorialPosition moon = MoonEquatorial(CenturiesAt(1992, 4, 12, 0, 0));
  EXPECT_NEAR(AngleBetween(moon.rightAscension, kRadiansPerDegree * 134.688), 0.0,
              kRadiansPerDegree * 0.3);
  EXPECT_NEAR(moon.declination, kRadiansPerDegree * 13.768, kRadiansPerDegree * 0.3);
}

TEST(SunAndMoon, StayWithinTheirBandsOfTheSky) {
  // The moon's orbit is inclined about 5.15 degrees to the ecliptic.
  const double moonLimit = kObliquity + kRadiansPerDegree * 5.4;
  double sunMost = 0.0, moonMost = 0.0;
  for (double t = -2.0; t < 2.0; t += 0.000123) {
    const EquatorialPosition sun = SunEquatorial(t);
    const EquatorialPosition moon = MoonEquatorial(t);
    ASSERT_LE(std::fabs(sun.declination), kObliquity) << t;
    ASSERT_LE(std::fabs(moon.declination), moonLimit) << t;
    for (const double ra : {sun.rightAscension, moon.rightAscension}) {
      ASSERT_GE(ra, 0.0) << t;
      ASSERT_LT(ra, kTwoPi) << t;
    }
    sunMost = std::max(sunMost, std::fabs(sun.declination));
    moonMost = std::max(moonMost, std::fabs(moon.declination));
  }
  EXPECT_GT(sunMost, kObliquity - 1e-6);
  EXPECT_GT(moonMost, kObliquity + kRadiansPerDegree * 4.5);
}

}  // namespace
}  // namespace orelin
