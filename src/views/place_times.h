#pragma once

#include "astro/day_times.h"
#include "settings/settings_records.h"

namespace orelin {

// The customs of the settings: dawn and dusk as their minutes, or the civil ones when chosen.
DayCustoms CustomsOf(const MinhagSettings& minhag);

}  // namespace orelin
