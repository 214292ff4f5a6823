#pragma once

#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "places/cities.h"

namespace orelin {

// The day times of a place on a date. A place that follows a zone of the time-zone database
// puts each time on that zone's clock at its own instant; one that follows the zone table takes
// its standard offset and one more hour on a daylight-saving day. dawnMinutes and duskMinutes
// are minutes before sunrise and after sunset (0 for civil dawn and dusk).
DayTimes DayTimesOfPlace(const CurrentPlace& place, CivilDateTime date, bool hebrewHourFromDawn,
                         int dawnMinutes, int duskMinutes);

}  // namespace orelin
