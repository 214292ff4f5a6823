#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "places/cities.h"
#include "places/time_zones.h"
#include "places/zone_database.h"

namespace orelin {
namespace {

// The daylight test that every computed day makes: two transition dates and three comparisons.
void BM_IsDaylightTime(benchmark::State& state) {
  TimeZoneRule zone = *FindTimeZone(4);
  CivilDateTime date = CivilDateTime::FromParts(2004, 1, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(IsDaylightTime(zone, date));
    date += TimeSpan(1);
  }
}
BENCHMARK(BM_IsDaylightTime);

// The offset of the time-zone database at an instant, a year of the zone already worked out:
// what each time of a day view costs on top of its astronomy.
void BM_ZoneOffsetAt(benchmark::State& state) {
  const ZoneClock zone = *ZoneClock::Find("America/New_York");
  const std::int64_t first = UnixSecondsOfUniversal(CivilDateTime::FromParts(2025, 1, 1));
  std::int64_t step = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone.OffsetAt(first + step));
    step = (step + 7919) % (365 * 86400);
  }
}
BENCHMARK(BM_ZoneOffsetAt);

// Working out one year of a zone from the database, as the first day shown in a year does.
void BM_ZoneYearWorkedOut(benchmark::State& state) {
  const ZoneClock zone = *ZoneClock::Find("Europe/London");
  const std::int64_t instant = UnixSecondsOfUniversal(CivilDateTime::FromParts(2025, 6, 1));
  for (auto _ : state) {
    ForgetZoneYears();
    benchmark::DoNotOptimize(zone.OffsetAt(instant));
  }
}
BENCHMARK(BM_ZoneYearWorkedOut);

// The same for a year after the zone file's listed transitions, worked out from its footer rule.
void BM_ZoneFooterYearWorkedOut(benchmark::State& state) {
  const ZoneClock zone = *ZoneClock::Find("Europe/London");
  const std::int64_t instant = UnixSecondsOfUniversal(CivilDateTime::FromParts(2390, 6, 1));
  for (auto _ : state) {
    ForgetZoneYears();
    benchmark::DoNotOptimize(zone.OffsetAt(instant));
  }
}
BENCHMARK(BM_ZoneFooterYearWorkedOut);

// The offset at a local clock time (noon of a day, as the current place asks), years cached.
void BM_ZoneOffsetAtLocal(benchmark::State& state) {
  const ZoneClock zone = *ZoneClock::Find("America/New_York");
  CivilDateTime noon = CivilDateTime::FromParts(2025, 1, 1, 12);
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone.OffsetAtLocal(noon + TimeSpan(day)));
    day = (day + 1) % 365;
  }
}
BENCHMARK(BM_ZoneOffsetAtLocal);

// The current place as the main window asks for it on every change of the shown date: a read of
// the registry, a city lookup and the zone's daylight test. Measured on a user city, the path
// that reads the most values.
void BM_LoadCurrentUserCity(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("orelin-bench-" + std::to_string(::getpid()) + ".sqlite3");
  std::filesystem::remove(file);
  {
    RegistryStore store(file);
    const auto listIndex = AddUserCity(store, {32.08, 34.83, 135, "Bnei Brak", "Israel"});
    SaveLastCityIndex(store, listIndex.value_or(1));
  }
  const RegistryStore store(file);
  const CivilDateTime date = CivilDateTime::FromParts(2004, 7, 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(LoadCurrentCity(store, date));
  std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCurrentUserCity);

// Every city of the list, as the city dialog fills its tree.
void BM_ListCities(benchmark::State& state) {
  const RegistryStore store("/nonexistent/registry.sqlite3");
  for (auto _ : state)
    benchmark::DoNotOptimize(ListCities(store));
}
BENCHMARK(BM_ListCities);

}  // namespace
}  // namespace orelin
