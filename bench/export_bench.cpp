#include <benchmark/benchmark.h>

#include <filesystem>

#include "export/caldav_calendar_store.h"
#include "export/export_run.h"
#include "export/ics_calendar_store.h"
#include "support/caldav_servers.h"
#include "support/delay_proxy.h"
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

// A year into a CalDAV server from Debian as if it stood far away: behind a proxy that delays
// every byte by 25 ms each way, 50 ms a round trip. Then the same year again, which finds every
// item unchanged. Each runs once: a run takes seconds, and a second first export would find the
// items there. The counters tell the requests sent and the connections the proxy was asked for.
void BM_ExportAYearFarAway(benchmark::State& state, CalDavServerKind kind) {
  CalDavServer server(kind);
  if (!server.Start()) {
    state.SkipWithError("the server did not start");
    return;
  }
  DelayProxy proxy(server.Port(), std::chrono::milliseconds(25));
  DavAccount account = server.Account();
  account.url = proxy.Root() + account.url.substr(server.Root().size());
  Folder folder;
  PersonalDateStore dates(folder.path);
  const ExportRequest request{CivilDateTime::FromParts(2027, 1, 1),
                              CivilDateTime::FromParts(2027, 12, 31),
                              {},
                              kJerusalem,
                              "Asia/Jerusalem"};
  const bool again = state.range(0) == 1;
  if (again) {
    CalDavCalendarStore first(account);
    if (!RunExport(request, dates, first).store.ok) {
      state.SkipWithError("the first export failed");
      return;
    }
  }
  const int connectionsBefore = proxy.Connections();
  int requests = 0;
  for (auto _ : state) {
    CalDavCalendarStore store(account);
    const ExportSummary summary = RunExport(request, dates, store);
    if (!summary.store.ok) state.SkipWithError(summary.store.error.c_str());
    requests += store.RequestsSent();
  }
  state.counters["requests"] = requests;
  state.counters["connections"] = proxy.Connections() - connectionsBefore;
}
// The first export (again:0) and the same again (again:1), once each.
void OnceFirstAndAgain(benchmark::internal::Benchmark* bench) {
  bench->ArgName("again")
      ->Arg(0)
      ->Arg(1)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}
BENCHMARK_CAPTURE(BM_ExportAYearFarAway, radicale, CalDavServerKind::radicale)
    ->Apply(OnceFirstAndAgain);
BENCHMARK_CAPTURE(BM_ExportAYearFarAway, xandikos, CalDavServerKind::xandikos)
    ->Apply(OnceFirstAndAgain);

}  // namespace
}  // namespace orelin
