#pragma once

#include <cstdint>
#include <functional>

#include "calendar/civil_date_time.h"

namespace orelin {

// The days the calendar covers (00:00): from 1 January 101 to the eve of the first Hebrew year
// it cannot work out.
CivilDateTime FirstCoveredDay();
CivilDateTime LastCoveredDay();
// The date moved into the covered days, keeping its time of day where it stays.
CivilDateTime ClampToCoveredDays(CivilDateTime date);

// Same civil day, month and year.
bool IsSameDay(CivilDateTime a, CivilDateTime b);

// The day whose date is `day` with the time of day of `timeOf`.
CivilDateTime WithTimeOf(CivilDateTime day, CivilDateTime timeOf);

// Which way a search of the days steps.
enum class SearchDirection : std::uint8_t { forward, backward };

// A Rosh Hodesh comes at least every 30 days; a search that finds nothing in twice that is
// outside the calendar.
inline constexpr int kMaxHagSearchDays = 60;

// The first day after `from` (forward) or before it (backward) on which `stops` holds, stepping
// one day at a time and keeping the time of day; `from` itself when none comes within
// kMaxHagSearchDays or before the calendar's end.
CivilDateTime FindHagDay(CivilDateTime from, SearchDirection direction,
                         const std::function<bool(CivilDateTime)>& stops);

}  // namespace orelin
