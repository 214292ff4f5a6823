#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace orelin {

// A double truncated toward zero to an integer type, held within the type's range: a value
// beyond it gives the nearest end, and NaN gives 0. Values read from files and settings can be
// anything, and a plain conversion of such a value is undefined behaviour.
template <std::integral Integer>
constexpr Integer SaturatingCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // The ends as doubles: the lowest is exact, and the first value past the highest is exact too
  // (a power of two), so the comparisons below hold for every double.
  constexpr double kLowest = static_cast<double>(Limits::lowest());
  constexpr double kPastHighest = static_cast<double>(Limits::max() / 2 + 1) * 2.0;
  if (value <= kLowest) return Limits::lowest();
  if (value >= kPastHighest) return Limits::max();
  return static_cast<Integer>(value);
}

}  // namespace orelin
