#pragma once

#include <cstdint>
#include <optional>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// A day of a listing of many days, with what its line shows.
struct ListedDay {
  std::int32_t civilDay = 0;  // CivilDateTime's count of days
  HebrewDate date;
  Readings readings = {kNoReading, kNoReading, kNoReading, kNoReading};
  int specialShabbat = -1;  // the index into SpecialShabbatNames; -1 for none
};

// The record, with its readings filled, of the Hebrew year that holds a civil day; nothing when
// the calendar cannot convert the day.
std::optional<HebrewYearRecord> YearWithReadingsOfDay(const HebrewCalendar& calendar,
                                                      std::int32_t civilDay);
// Day `dayIndex` of such a record.
ListedDay ListedDayInYear(const HebrewYearRecord& year, int dayIndex);

// Calls visit(const ListedDay&) for every civil day from `first` to `last`, in order, with the
// date, readings and named Shabbat that CivilToHebrew, ReadingsOfDay and SpecialShabbatIndex
// give it, looking the table up once for each Hebrew year instead of several times a day.
// False, after visiting the days before it, at the first day the calendar cannot convert.
template <typename Visit>
bool ForEachListedDay(const HebrewCalendar& calendar, std::int32_t first, std::int32_t last,
                      Visit&& visit) {
  for (std::int32_t day = first; day <= last;) {
    const std::optional<HebrewYearRecord> year = YearWithReadingsOfDay(calendar, day);
    if (!year) return false;
    const auto firstDay = static_cast<std::int32_t>(year->firstDay.Days());
    for (int index = day - firstDay; index < year->length && day <= last; ++index, ++day)
      visit(ListedDayInYear(*year, index));
  }
  return true;
}

}  // namespace orelin
