#include "astro/shown_times.h"

#include <cmath>

namespace orelin {
namespace {

constexpr double kMjdOfDayZero = 15018.0;  // 30 December 1899

double UnitDays(Whole unit) {
  return unit == Whole::minute ? 1.0 / 1440.0 : 1.0 / 86400.0;
}
// Day counts near 45000 carry about 1e-11 days of rounding: a time on a whole unit stays there.
constexpr double kRoundingUnits = 1e-6;

}  // namespace

CivilDateTime EarliestShown(CivilDateTime time, Whole unit) {
  const double units = std::ceil(time.Days() / UnitDays(unit) - kRoundingUnits);
  return CivilDateTime(units * UnitDays(unit));
}

CivilDateTime LatestShown(CivilDateTime time, Whole unit) {
  const double units = std::floor(time.Days() / UnitDays(unit) + kRoundingUnits);
  return CivilDateTime(units * UnitDays(unit));
}

CivilDateTime OnClockOf(CivilDateTime universal, const CurrentPlace& place) {
  const double offsetHours = place.ClockOffsetHoursAt(universal.Days() + kMjdOfDayZero);
  return universal + TimeSpan(offsetHours / 24.0);
}

}  // namespace orelin
