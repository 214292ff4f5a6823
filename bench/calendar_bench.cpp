#include <benchmark/benchmark.h>

#include "calendar/hebrew_calendar.h"

namespace orelin {
namespace {

// Converting consecutive dates once their year is in the table: the cost of a lookup and an index.
void BM_ConvertConsecutiveDates(benchmark::State& state) {
  YearTable().Reset();
  const HebrewCalendar calendar;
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
  YearTable().Reset();
  int year = 4000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(YearTable().BuildYear(year));
    year = year < 7000 ? year + 1 : 4000;
  }
}
BENCHMARK(BM_BuildYear);

}  // namespace
}  // namespace orelin
