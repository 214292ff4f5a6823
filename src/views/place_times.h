#pragma once

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "settings/settings_records.h"

namespace orelin {

// The customs of the settings: dawn and dusk as their minutes, or the civil ones when chosen.
DayCustoms CustomsOf(const MinhagSettings& minhag);
// The customs of candle lighting and of the end of Shabbat and Yom Tov.
CandleCustoms CandleCustomsOf(const MinhagSettings& minhag);

}  // namespace orelin
