#pragma once

#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "places/cities.h"
#include "settings/settings_records.h"

namespace orelin {

// The place of a city on a date as the astronomy reckons it. A place that follows a zone of the
// time-zone database puts each time on that zone's clock at its own instant; one that follows
// the zone table takes its standard offset and one more hour on a daylight-saving day.
ObserverPlace ObserverPlaceOf(const CurrentPlace& place);

// The day times of a place on a date, shaped by the customs.
DayTimes DayTimesOfPlace(const CurrentPlace& place, CivilDateTime date, const DayCustoms& customs,
                         MoonTimes moon = MoonTimes::searched);

// The customs of the settings: dawn and dusk as their minutes, or the civil ones when chosen.
DayCustoms CustomsOf(const MinhagSettings& minhag);

}  // namespace orelin
