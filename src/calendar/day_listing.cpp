/*
 * Splits a day lookup in two: a civil day yields its year's record, then the day's offset from
 * that record's firstDay yields the line to list.
 */
#include "calendar/day_listing.h"

#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"

namespace orelin {

std::optional<HebrewYearRecord> YearWithReadingsOfDay(const HebrewCalendar& calendar,
                                                      std::int32_t civilDay) {
  const CivilDateTime date(static_cast<double>(civilDay));
  const std::optional<HebrewDate> hebrew = calendar.CivilToHebrew(date);
  if (!hebrew) return std::nullopt;
  // CivilToHebrew falls back to index 0 for a date outside its record, so an answer alone proves
  // nothing; ForEachListedDay needs the day inside to advance.
  std::optional<HebrewYearRecord> year = YearWithReadings(hebrew->year, calendar);
  // The day lies in the year CivilToHebrew named, or the calendar knows no year of it.
  if (year && (date < year->firstDay || date >= year->firstDay + TimeSpan(year->length)))
    return std::nullopt;
  return year;
}

// dayIndex is not checked here: it must lie in [0, year.length).
ListedDay ListedDayInYear(const HebrewYearRecord& year, int dayIndex) {
  const HebrewDate date = DateInYear(year, dayIndex);
  return {
      .civilDay = static_cast<std::int32_t>(year.firstDay.Days()) + dayIndex,
      .date = date,
      .readings = year.days[static_cast<std::size_t>(dayIndex)].readings,
      .specialShabbat = date.weekday == kShabbat ? SpecialShabbatIndexOfDay(year, dayIndex) : -1};
}

}  // namespace orelin
