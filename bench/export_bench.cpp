#include <benchmark/benchmark.h>

#include <filesystem>

#include "export/export_run.h"
#include "export/ics_calendar_store.h"
#include "views/export_dialog.h"

namespace orelin {
namespace {

const ExportTimes kJerusalem =
    ExportSourceOfCity(CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
                       ZoneRules::database, MinhagSettings{})
        .times;
const CivilDateTime kFirst = CivilDateTime::FromParts(2025, 1, 1);
const CivilDateTime kLast = CivilDateTime::FromParts(2034, 12, 31);

struct Folder {
  Folder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path = std::filesystem::temp_directory_path() / "orelin-export-bench";
};

// The appointments of ten years in Jerusalem with two personal dates and every option on.
void BM_PlanTenYears(benchmark::State& state) {
  Folder folder;
  PersonalDateStore dates(folder.path);
  dates.SaveDate(CivilDateTime::FromParts(1990, 10, 29), "Avi", "born in Haifa");
  dates.SaveDate(CivilDateTime::FromParts(2015, 10, 23), "Bina", "");
  ExportOptions options;
  options.setReminder = true;
  options.exportAllDays = true;
  const DayRange range = WholeDays(kFirst, kLast);
  for (auto _ : state) {
    ExportPlanner planner(kJerusalem, options, dates);
    std::size_t count = 0;
    for (int i = 0; i < range.Count(); ++i)
      count += planner.PlanDay(range.first + TimeSpan(i)).size();
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * range.Count());
}
BENCHMARK(BM_PlanTenYears)->Unit(benchmark::kMillisecond);

// Years exported into a new file: planning, composing every item and writing the file. The
// range's first year is the first argument, its number of years the second; the years past
// 2582 must take as long as today's.
void BM_ExportYears(benchmark::State& state) {
  Folder folder;
  PersonalDateStore dates(folder.path);
  const auto first = static_cast<int>(state.range(0));
  const auto years = static_cast<int>(state.range(1));
  const ExportRequest request{CivilDateTime::FromParts(first, 1, 1),
                              CivilDateTime::FromParts(first + years - 1, 12, 31),
                              {},
                              kJerusalem,
                              "Asia/Jerusalem"};
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(folder.path / "Orelin.ics");
    state.ResumeTiming();
    IcsCalendarStore store(folder.path / "Orelin.ics");
    benchmark::DoNotOptimize(RunExport(request, dates, store));
  }
  state.SetItemsProcessed(state.iterations() * years);
}
BENCHMARK(BM_ExportYears)
    ->Args({2025, 10})
    ->Args({3400, 10})
    ->Args({2000, 100})
    ->Unit(benchmark::kMillisecond);

// Years exported again into the file that already holds them: planning, reading the file and
// finding every item unchanged, with no write.
void BM_ExportYearsAgain(benchmark::State& state) {
  Folder folder;
  PersonalDateStore dates(folder.path);
  IcsCalendarStore store(folder.path / "Orelin.ics");
  const auto years = static_cast<int>(state.range(0));
  const ExportRequest request{
      kFirst, CivilDateTime::FromParts(2025 + years - 1, 12, 31), {}, kJerusalem, "Asia/Jerusalem"};
  RunExport(request, dates, store);
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunExport(request, dates, store));
  }
  state.SetItemsProcessed(state.iterations() * years);
}
BENCHMARK(BM_ExportYearsAgain)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
