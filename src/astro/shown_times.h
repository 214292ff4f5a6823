#pragma once

#include <cstdint>

#include "astro/day_times.h"
#include "calendar/civil_date_time.h"

namespace orelin {

// A time moved to a whole minute (or second), later for a first moment and earlier for a last
// one, so that a time shown without its seconds never lets a blessing be said outside its window.
enum class Whole : std::uint8_t { minute, second };
CivilDateTime EarliestShown(CivilDateTime time, Whole unit);
CivilDateTime LatestShown(CivilDateTime time, Whole unit);

// A universal time on the clock of a place.
CivilDateTime OnClockOf(CivilDateTime universal, const CurrentPlace& place);

}  // namespace orelin
