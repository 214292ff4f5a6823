#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "personal/hdate_codec.h"
#include "personal/personal_date_store.h"

namespace orelin {
namespace {

// Reading one file's bytes: what every date costs at start-up besides the file system.
void BM_DecodeHdate(benchmark::State& state) {
  const std::string bytes = EncodeHdate(
      {CivilDateTime::FromParts(2023, 10, 20), "Grandfather's yahrzeit", std::string(200, 'n')});
  for (auto _ : state)
    benchmark::DoNotOptimize(DecodeHdate(bytes));
}
BENCHMARK(BM_DecodeHdate);

// Loading a folder of N date files, as start-up does.
void BM_LoadAll(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "orelin-bench-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  PersonalDateStore store(folder);
  for (int i = 0; i < state.range(0); ++i) {
    store.SaveDate(CivilDateTime::FromParts(1950 + i % 70, 1 + i % 12, 1 + i % 28),
                   "date " + std::to_string(i), "notes");
  }
  for (auto _ : state)
    store.LoadAll();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAll)->Arg(10)->Arg(200);

}  // namespace
}  // namespace orelin
