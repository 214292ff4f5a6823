// Sunrise and sunset against a published almanac table, under a stated error bound.

#include <gtest/gtest.h>

#include <cmath>

#include "astro/day_times.h"

namespace orelin {
namespace {

// U.S. Naval Observatory, Astronomical Applications Department: "Rise and Set for the Sun for
// 2007", Atlanta, Georgia, W084 25, N33 46, Eastern Standard Time all year. The table gives the
// upper limb on a sea horizon with standard refraction, rounded to the minute.
constexpr double kAtlantaLatitude = 33 + 46.0 / 60, kAtlantaLongitude = -(84 + 25.0 / 60);

struct Published {
  int month, day;
  int rise, set;  // hhmm, Eastern Standard Time
};

// The 1st and the 15th of every month.
constexpr Published kAtlanta2007[] = {
    {1, 1, 743, 1740},  {1, 15, 742, 1752},  {2, 1, 734, 1808},  {2, 15, 722, 1822},
    {3, 1, 707, 1834},  {3, 15, 649, 1845},  {4, 1, 626, 1858},  {4, 15, 607, 1909},
    {5, 1, 549, 1921},  {5, 15, 537, 1931},  {6, 1, 528, 1943},  {6, 15, 527, 1950},
    {7, 1, 531, 1952},  {7, 15, 538, 1949},  {8, 1, 549, 1938},  {8, 15, 559, 1924},
    {9, 1, 611, 1904},  {9, 15, 621, 1845},  {10, 1, 632, 1822}, {10, 15, 642, 1804},
    {11, 1, 657, 1746}, {11, 15, 709, 1735}, {12, 1, 724, 1729}, {12, 15, 735, 1731},
};

double MinutesOfDay(int hhmm) {
  return hhmm / 100 * 60 + hhmm % 100;
}

// The table's rounding alone allows half a minute; the rest of the bound covers the difference
// between the refraction and solar position models, about twenty seconds at most on these days
// (the largest difference found is 33 s, rounding included, since the crossings are made exact;
// the parabolas alone reached 49 s). A larger error means a fault, not a model choice.
constexpr double kBoundMinutes = 1.0;

TEST(Almanac, SunriseAndSunsetInAtlantaAsPublished) {
  const CurrentPlace atlanta{.latitude = kAtlantaLatitude,
                             .longitude = kAtlantaLongitude,
                             .utcOffsetHours = -5.0,
                             .isDaylightTime = false};
  for (const Published& row : kAtlanta2007) {
    const CivilDateTime midnight = CivilDateTime::FromParts(2007, row.month, row.day, 0, 0, 0);
    const DayTimes times(atlanta, midnight, {});
    const double rise = (times.sunrise - midnight).Days() * 1440;
    const double set = (times.sunset - midnight).Days() * 1440;
    EXPECT_LE(std::abs(rise - MinutesOfDay(row.rise)), kBoundMinutes)
        << "sunrise on 2007-" << row.month << '-' << row.day << ": " << rise << " min";
    EXPECT_LE(std::abs(set - MinutesOfDay(row.set)), kBoundMinutes)
        << "sunset on 2007-" << row.month << '-' << row.day << ": " << set << " min";
  }
}

}  // namespace
}  // namespace orelin
