#include <benchmark/benchmark.h>

#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "personal/hdate_codec.h"
#include "settings/registry_store.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// Counts what a command writes and keeps none of it, so that only the command is measured.
class CountingBuffer : public std::streambuf {
 public:
  std::streamsize Count() const { return count_; }

 protected:
  int_type overflow(int_type c) override {
    ++count_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count_ += n;
    return n;
  }

 private:
  std::streamsize count_ = 0;
};

std::streamsize RunQuietly(const std::vector<std::string>& args) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  std::ostream err(&buffer);
  benchmark::DoNotOptimize(cli::RunCli(args, out, err));
  return buffer.Count();
}

// A documents folder of many personal dates spread over 120 years, every third of them with a
// kind in the settings, as a long-kept family calendar has them. Made once for all benchmarks.
class ManyDates {
 public:
  static constexpr int kCount = 10'000;

  static const ManyDates& Get() {
    static const ManyDates dates;
    return dates;
  }
  std::string Registry() const { return (folder_ / "registry.sqlite3").string(); }
  std::string Documents() const { return (folder_ / "Documents").string(); }

 private:
  ManyDates() {
    std::filesystem::create_directory(Documents());
    RegistryStore registry(Registry());
    registry.InTransaction([&] {
      for (int i = 0; i < kCount; ++i) {
        const std::string name = "Date " + std::to_string(i);
        const CivilDateTime date =
            CivilDateTime::FromParts(1900 + i * 7 % 120, 1 + i % 12, 1 + i * 3 % 28);
        WriteBytes(std::filesystem::path(Documents()) / (name + ".hdate"),
                   EncodeHdate({date, name, "notes of " + name}));
        if (i % 3 == 1) registry.WriteInt("DateKinds", name + ".hdate", 1 + i / 3 % 2);
      }
      return true;
    });
  }
  TempFolder folder_;
};

// The Hebrew date, holiday, readings and special Shabbat of every day of 1000 years.
void BM_CalendarCommand1000Years(benchmark::State& state, const char* schedule) {
  const TempFolder folder;
  const std::string registry = (folder / "registry.sqlite3").string();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RunQuietly({"--registry", registry, "calendar", schedule, "1900-01-01", "2899-12-31"}));
  }
}
BENCHMARK_CAPTURE(BM_CalendarCommand1000Years, diaspora, "--diaspora")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalendarCommand1000Years, israel, "--israel")->Unit(benchmark::kMillisecond);

// The main screen of one day, and the list of the dates, with many dates to load and to search.
void BM_DayCommandWithManyDates(benchmark::State& state) {
  const ManyDates& dates = ManyDates::Get();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunQuietly(
        {"--registry", dates.Registry(), "--documents", dates.Documents(), "day", "2024-11-11"}));
  }
}
BENCHMARK(BM_DayCommandWithManyDates)->Unit(benchmark::kMillisecond);

void BM_DatesCommandWithManyDates(benchmark::State& state) {
  const ManyDates& dates = ManyDates::Get();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RunQuietly({"--registry", dates.Registry(), "--documents", dates.Documents(), "dates"}));
  }
}
BENCHMARK(BM_DatesCommandWithManyDates)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
