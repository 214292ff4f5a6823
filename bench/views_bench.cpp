#include <benchmark/benchmark.h>

#include <filesystem>

#include "views/day_views.h"
#include "views/year_report.h"

namespace orelin {
namespace {

// The main screen of 365 consecutive days, the place read from a settings database and a few
// personal dates in the folder, as the window does it.
void BM_RefreshViewsOfAYear(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "orelin-views-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  RegistryStore registry(folder / "registry.sqlite3");
  SaveLastCityIndex(registry, 191);
  PersonalDateStore dates(folder);
  dates.SaveDate(CivilDateTime::FromParts(1990, 10, 29), "Avi", "born in Haifa");
  dates.SaveDate(CivilDateTime::FromParts(2015, 10, 23), "Bina", "");
  DayViewModel model(CurrentCityOf(registry), dates);
  const CivilDateTime first = CivilDateTime::FromParts(2024, 10, 3);
  model.RefreshViews(first);  // the years are in the table from here on

  for (auto _ : state) {
    for (int day = 0; day < 365; ++day) {
      benchmark::DoNotOptimize(model.RefreshViews(first + TimeSpan(day)));
    }
  }
  state.SetItemsProcessed(state.iterations() * 365);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RefreshViewsOfAYear)->Unit(benchmark::kMillisecond);

// The settings as the window reads them before each refresh: the display options and the
// customs, every value stored.
void BM_LoadSettings(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "orelin-settings-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    RegistryStore registry(folder / "registry.sqlite3");
    DisplayOptions{}.Save(registry);
    MinhagSettings{}.Save(registry);
  }
  const RegistryStore registry(folder / "registry.sqlite3");
  for (auto _ : state) {
    DisplayOptions options;
    benchmark::DoNotOptimize(options.Load(registry));
    MinhagSettings minhag;
    benchmark::DoNotOptimize(minhag.Load(registry));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

// The year report of a leap year with every day listed, the years already in the table: what
// each click on a check box costs.
void BM_BuildYearReport(benchmark::State& state) {
  YearReportModel report(HebrewDate::FromParts(5784, kTishri, 1),
                         HebrewCalendar(CalendarSchedule::diaspora));
  report.SetParashiotOnly(false);
  for (auto _ : state) {
    report.Build();
    benchmark::DoNotOptimize(report.Rows().data());
  }
  state.SetItemsProcessed(state.iterations() * report.DayCount());
}
BENCHMARK(BM_BuildYearReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
