// How long the window takes from its construction to its first painted picture, after the
// splash: the options read, the controls made from the template, the textures generated, the
// views composed and every control drawn once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/application.h"
#include "app/calendar_day_views.h"
#include "app/main_dialog.h"

namespace {

// The first window of a process also reads the templates and draws every picture from its file;
// later ones find them made.
void BM_MainDialogToFirstPaint(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "orelin-app-bench";
  std::filesystem::create_directories(folder);
  const orelin::AppServices services =
      orelin::CalendarServices(folder / "registry.sqlite3", folder);
  for (auto _ : state) {
    orelin::MainDialog dialog(services, orelin::MainPortraitTemplate(services.readOptions()));
    dialog.show();
    benchmark::DoNotOptimize(dialog.grab());
  }
}
BENCHMARK(BM_MainDialogToFirstPaint)
    ->Name("FirstWindowOfTheProcess")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainDialogToFirstPaint)->Name("LaterWindows")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
