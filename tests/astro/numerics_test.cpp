/*
 * Checks the numeric helpers for angles and curves: constants, wrapping into a range, conversion
 * between decimal degrees and degrees, minutes and seconds, and a parabola fitted through three
 * values. Small tables pin worked results, while sweeps check ranges and round trips over many
 * inputs. The tests share no state, so they can run in any order.
 */
#include "astro/numerics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace orelin {
namespace {

TEST(Numerics, ConstantsAreFormedAsTheFormulasUseThem) {
  EXPECT_EQ(kPi, M_PI);
  EXPECT_EQ(kTwoPi, 2 * M_PI);
  EXPECT_NEAR(kRadiansPerDegree * 180.0, M_PI, 1e-15);
  EXPECT_NEAR(kArcsecondsPerRadian, 206264.80624709636, 1e-9);
  EXPECT_NEAR(kObliquity / kRadiansPerDegree, 23.43929111, 1e-12);
}

TEST(Numerics, FractionalPartStaysInTheUnitInterval) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {
      {-0.25, 0.75}, {0.0, 0.0},  {1.5, 0.5},     {-3.0, 0.0},
      {7.0, 0.0},    {-2.5, 0.5}, {-1e-300, 0.0},  // 1 - 1e-300 is 1.0 in double: the wrap gives 0,
                                                   // not 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FractionalPart(c.x), c.expected) << c.x;
  }
  // The step has no exact double form, so the sweep meets fractions scattered over the interval on
  // both sides of zero.
  for (double x = -1000.0; x < 1000.0; x += 0.37) {
    const double fraction = FractionalPart(x);
    ASSERT_GE(fraction, 0.0) << x;
    ASSERT_LT(fraction, 1.0) << x;
  }
}

TEST(Numerics, WrapModuloStaysBelowTheModulus) {
  struct Case {
    double x, y, expected;
  };
  // Negative input wraps upward: -10 + 86400 = 86390. Larger input drops whole turns: 172801 - 2 *
  // 86400 = 1. For -1e-300 a plain addition would round to the modulus itself, which is outside
  // the range, so 0 is expected.
  const Case cases[] = {
      {-10.0, 86400.0, 86390.0}, {86400.0, 86400.0, 0.0}, {172801.0, 86400.0, 1.0},
      {7.5, 2.0, 1.5},           {-1e-300, 86400.0, 0.0},
  };
  for (const Case& c : cases) {
    const double wrapped = WrapModulo(c.x, c.y);
    EXPECT_NEAR(wrapped, c.expected, 1e-9) << c.x << " mod " << c.y;
    EXPECT_LT(wrapped, c.y) << c.x << " mod " << c.y;
  }
}

TEST(Numerics, SexagesimalPartsCarryTheSignOnTheFirstNonZeroPart) {
  struct Case {
    int degrees, minutes;
    double seconds, decimal;
  };
  // Each row is read in both directions. For -35.2137 the fraction gives 0.2137 * 60 = 12.822
  // minutes, then 0.822 * 60 = 49.32 seconds. With zero degrees the sign moves on: -0.5 is 0, -30,
  // 0 and -0.01 is 0, 0, -36.
  const Case cases[] = {
      {12, 30, 0.0, 12.5},        {-12, 30, 0.0, -12.5}, {0, -30, 0.0, -0.5},
      {0, 0, -36.0, -0.01},       {0, 0, 0.0, 0.0},      {1, 2, 3.6, 1.0 + 2.0 / 60 + 3.6 / 3600},
      {-35, 12, 49.32, -35.2137},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal);
    EXPECT_NEAR(DecimalFromSexagesimal(c.degrees, c.minutes, c.seconds), c.decimal, 1e-14);
    const Sexagesimal parts = SexagesimalFromDecimal(c.decimal);
    EXPECT_EQ(parts.degrees, c.degrees);
    EXPECT_EQ(parts.minutes, c.minutes);
    EXPECT_NEAR(parts.seconds, c.seconds, 1e-9);
  }
}

TEST(Numerics, SexagesimalRoundTrips) {
  for (double x = -400.0; x <= 400.0; x += 0.0137) {
    const Sexagesimal parts = SexagesimalFromDecimal(x);
    // The magnitude is taken because for x between -1 and 0 the minutes or the seconds carry the
    // sign.
    ASSERT_GE(std::fabs(parts.seconds), 0.0);
    ASSERT_LT(std::fabs(parts.seconds), 60.0) << x;
    ASSERT_LT(std::abs(parts.minutes), 60) << x;
    ASSERT_NEAR(DecimalFromSexagesimal(parts.degrees, parts.minutes, parts.seconds), x, 1e-12);
  }
}

TEST(Numerics, ParabolaThroughThreePoints) {
  struct Case {
    const char* what;
    double yMinus, y0, yPlus;
    int rootCount;
    double root1, root2;
  };
  // The values belong to x = -1, 0 and 1, and a root counts when it lies in [-1, 1]. The first row
  // is 0.5x² + 1.5x with roots -3 and 0: -3 is outside, so root1 takes over 0. The last row is x²
  // + 2x - 8 with roots -4 and 2: root1 becomes 2 although the count is 0.
  const Case cases[] = {
      {"one root inside, the other replaced", -1, 0, 2, 1, 0.0, 0.0},
      {"two roots inside", 1, -1, 1, 2, -std::sqrt(0.5), std::sqrt(0.5)},
      {"roots exactly at both ends count", 0, -1, 0, 2, -1.0, 1.0},
      {"a root exactly at +1", -2, -2, 0, 1, 1.0, 1.0},
      {"both roots outside, the first replaced", -9, -8, -5, 0, 2.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ParabolaFit fit = ParabolaThroughThree(c.yMinus, c.y0, c.yPlus);
    EXPECT_EQ(fit.rootCount, c.rootCount);
    EXPECT_NEAR(fit.root1, c.root1, 1e-15);
    if (c.rootCount == 2) {
      EXPECT_NEAR(fit.root2, c.root2, 1e-15);
    }
  }
  const ParabolaFit fit = ParabolaThroughThree(1, -1, 1);
  EXPECT_EQ(fit.xExtreme, 0.0);
  EXPECT_EQ(fit.yExtreme, -1.0);
}

TEST(Numerics, ParabolaWithoutRealRootsOrWithoutCurvatureReportsNoRoot) {
  EXPECT_EQ(ParabolaThroughThree(3, 2, 3).rootCount, 0);  // negative discriminant
  // Three values on a straight line, also one that crosses zero.
  for (const auto& [yMinus, y0, yPlus] :
       {std::array{-1.0, 0.0, 1.0}, std::array{2.0, 1.0, 0.0}, std::array{0.0, 0.0, 0.0}}) {
    // With zero curvature the extreme would need a division by zero, so NaN marks it as absent.
    // The count stays 0 even for -1, 0, 1, which crosses zero at x = 0.
    const ParabolaFit fit = ParabolaThroughThree(yMinus, y0, yPlus);
    EXPECT_EQ(fit.rootCount, 0) << yMinus << ' ' << y0 << ' ' << yPlus;
    EXPECT_TRUE(std::isnan(fit.xExtreme));
  }
}

}  // namespace
}  // namespace orelin
