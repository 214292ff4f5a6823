#pragma once

#include <optional>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "personal/anniversary.h"

namespace orelin {

// One anniversary of a personal date: the civil day it falls on (00:00) and its Hebrew date.
struct ComingAnniversary {
  CivilDateTime day;
  HebrewDate hebrew;
  friend bool operator==(const ComingAnniversary&, const ComingAnniversary&) = default;
};

// The anniversaries of a date whose Hebrew day is `original`, by its kind (AnniversaryIn), one
// per Hebrew year, from the first on or after `from` (and after the date's own year), as many
// as `count` or as far as the calendar reaches; none for a date without a Hebrew day.
std::vector<ComingAnniversary> ComingAnniversaries(DateKind kind,
                                                   const std::optional<HebrewDate>& original,
                                                   CivilDateTime from, int count);

}  // namespace orelin
