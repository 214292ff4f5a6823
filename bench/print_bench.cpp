// A year of month pages from the composition of the days to the PDF file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "print/page_painter.h"
#include "support/temp_folder.h"
#include "views/month_view.h"

namespace orelin {
namespace {

void BM_ComposeTwelveMonths(benchmark::State& state) {
  const MonthSource source;
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month)
      benchmark::DoNotOptimize(ComposeMonth(2025, month, source));
  }
}
BENCHMARK(BM_ComposeTwelveMonths)->Unit(benchmark::kMillisecond);

void BM_PrintTwelveMonthsToPdf(benchmark::State& state) {
  TempFolder folder;
  const MonthSource source;
  for (auto _ : state) {
    PrintJob job;
    for (int month = 1; month <= 12; ++month)
      job.months.push_back(*ComposeMonth(2025, month, source));
    if (const Outcome<> written = WritePdf(job, folder / "year.pdf", Language::english); !written)
      state.SkipWithError(written.Reason().c_str());
  }
}
BENCHMARK(BM_PrintTwelveMonthsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin

int main(int argc, char** argv) {
  // One application for every run, as the window has; WritePdf makes its own only without one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
