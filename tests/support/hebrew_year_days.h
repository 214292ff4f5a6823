#pragma once

#include <vector>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// Every day of a Hebrew year as the calendar converts it, from 1 Tishri on; for tests and
// benchmarks that walk a whole year.
inline std::vector<HebrewDate> DaysOfHebrewYear(
    int year, const HebrewCalendar& calendar = HebrewCalendar(CalendarSchedule::diaspora)) {
  const HebrewDate first = HebrewDate::FromParts(year, kTishri, 1);
  const CivilDateTime start = calendar.HebrewToCivil(first).value();
  const int length = calendar.YearLength(first).value();
  std::vector<HebrewDate> days;
  days.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    days.push_back(calendar.CivilToHebrew(start + TimeSpan(i)).value());
  return days;
}

}  // namespace orelin
