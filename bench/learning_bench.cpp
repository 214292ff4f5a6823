#include <benchmark/benchmark.h>

#include "learning/learning.h"

namespace orelin {
namespace {

// A year of every schedule, as a month view or a year's export asks it, texts included; the
// goal is well under 2 ms.
void BM_YearOfEverySchedule(benchmark::State& state) {
  const CivilDateTime first = CivilDateTime::FromParts(2027, 1, 1);
  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) {
      for (const LearningScheduleInfo& info : LearningSchedules()) {
        const std::optional<Learning> learning =
            LearningOf(info.schedule, first + TimeSpan(day), CalendarSchedule::diaspora);
        if (learning) benchmark::DoNotOptimize(LearningText(*learning, Language::hebrew));
      }
    }
  }
}
BENCHMARK(BM_YearOfEverySchedule)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
