#pragma once

#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"

namespace orelin {

// How times are written: with or without their seconds, on a 24-hour or a 12-hour clock.
struct TimeStyle {
  bool showSeconds = true;
  bool use24Hour = false;
  // What follows a time of the 12-hour form before noon and from noon on.
  std::string_view beforeNoon = "a";
  std::string_view afterNoon = "p";
};

// A time of day: "05:33:56" or "05:34" in the 24-hour form, "5:33:56a" or "5:34a" in the
// 12-hour form (the hour after midnight shows as 12a, after noon as 12p). Without seconds the
// time is rounded to the nearest minute, 23:59:30 giving 00:00.
std::string FormatClockTime(CivilDateTime time, TimeStyle style);

// The hours of a span within its last day, its minutes and seconds: "14:13:43" or "14:14"
// (rounded to the nearest minute), whatever the clock's form. A negative span has a leading
// minus sign, "-00:42".
std::string FormatSpanTime(TimeSpan span, TimeStyle style);

}  // namespace orelin
