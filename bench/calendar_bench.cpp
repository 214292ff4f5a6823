#include <benchmark/benchmark.h>

#include <memory>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"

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

}  // namespace
}  // namespace orelin
