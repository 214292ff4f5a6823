#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/hebrew_calendar.h"
#include "calendar/torah_readings.h"
#include "support/hebrew_year_days.h"

namespace orelin {
namespace {

void ReadYear(benchmark::State& state, bool fill) {
  YearTable().Reset();
  // Every day of 5785 (355 days), as the year report or the CLI asks for them.
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  const std::vector<HebrewDate> days = DaysOfHebrewYear(5785, calendar);
  std::string text;
  for (auto _ : state) {
    // With the table emptied the first days build the year and its neighbours and fill them.
    if (fill) YearTable().Reset();
    for (const HebrewDate& day : days) {
      text.clear();
      benchmark::DoNotOptimize(ReadingsText(day, text, calendar));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

// The readings of every day of a year already filled: a lookup, two pins and the names.
void BM_ReadingsTextOverAYearWarm(benchmark::State& state) {
  ReadYear(state, false);
}
BENCHMARK(BM_ReadingsTextOverAYearWarm);

// The same year while it is being filled: three years built and two fills per pass.
void BM_ReadingsTextOverAYearFilling(benchmark::State& state) {
  ReadYear(state, true);
}
BENCHMARK(BM_ReadingsTextOverAYearFilling);

}  // namespace
}  // namespace orelin
