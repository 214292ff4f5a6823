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

// Ten years exported again into a file that already holds them: planning, reading the file and
// finding every item unchanged, with no write.
void BM_ExportTenYearsAgain(benchmark::State& state) {
  Folder folder;
  PersonalDateStore dates(folder.path);
  IcsCalendarStore store(folder.path / "Orelin.ics");
  const ExportRequest request{kFirst, kLast, {}, kJerusalem, "Asia/Jerusalem"};
  RunExport(request, dates, store);
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunExport(request, dates, store));
  }
}
BENCHMARK(BM_ExportTenYearsAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
