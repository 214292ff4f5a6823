#include <benchmark/benchmark.h>

#include <memory>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"
#include "calendar/moon.h"
#include "calendar/prayers.h"

namespace orelin {
namespace {

// Converting consecutive dates once their year is in the table: the cost of a lookup and an index.
void BM_ConvertConsecutiveDates(benchmark::State& state) {
  const auto table = std::make_unique<HebrewYearTable>(PlaceHoliday);
  const HebrewCalendar calendar(*table, CalendarSchedule::diaspora);
  const CivilDateTime first = CivilDateTime::FromParts(2024, 10, 3);
  calendar.CivilToHebrew(first);
  int offset = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.CivilToHebrew(first + TimeSpan(offset)));
    offset = (offset + 1) % 355;
  }
}
BENCHMARK(BM_ConvertConsecutiveDates);

// Working out one whole year into the table.
void BM_BuildYear(benchmark::State& state) {
  const auto table = std::make_unique<HebrewYearTable>(PlaceHoliday);
  int year = 4000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table->BuildYear(year, CalendarSchedule::diaspora));
    year = year < 7000 ? year + 1 : 4000;
  }
}
BENCHMARK(BM_BuildYear);

// The prayers and the moon of consecutive days, as the day views and every square of the month
// ask them.
void BM_PrayersAndMoonOfADay(benchmark::State& state) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  const CivilDateTime first = CivilDateTime::FromParts(2024, 10, 3);
  int offset = 0;
  for (auto _ : state) {
    const CivilDateTime day = first + TimeSpan(offset);
    benchmark::DoNotOptimize(PrayersOfDay(calendar, day));
    benchmark::DoNotOptimize(MoonOfDay(day));
    offset = (offset + 1) % 355;
  }
}
BENCHMARK(BM_PrayersAndMoonOfADay);

}  // namespace
}  // namespace orelin
