#pragma once

#include "calendar/civil_date_time.h"

namespace orelin {

// A local civil date (and time) as the tests write it: year, month 1-12, day, then the clock.
inline CivilDateTime Day(int year, int month, int day, int hour = 0, int minute = 0,
                         int second = 0) {
  return CivilDateTime::FromParts(year, month, day, hour, minute, second);
}

}  // namespace orelin
