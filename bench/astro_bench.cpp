#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/numerics.h"
#include "astro/time_scales.h"
#include "astro/zmanim.h"
#include "cli/cli.h"
#include "places/cities.h"
#include "views/place_times.h"

namespace orelin {
namespace {

constexpr double kLatitude = 31.7683, kLongitude = 35.2137, kZone = 2.0;  // Jerusalem

// The days of 2024 in turn, so that every season's searches are averaged.
class DaysOfAYear {
 public:
  CivilDateTime Next() {
    day_ = (day_ + 1) % 366;
    return first_ + TimeSpan(day_);
  }

 private:
  CivilDateTime first_ = CivilDateTime::FromParts(2024, 1, 1);
  int day_ = 0;
};

// One record as the day view builds it: the default customs (dawn and dusk as minutes from
// sunrise and sunset), so the sun and the moon are searched.
void BM_DayTimes(benchmark::State& state) {
  DaysOfAYear days;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DayTimes(CurrentPlace{.latitude = kLatitude,
                                                   .longitude = kLongitude,
                                                   .utcOffsetHours = kZone,
                                                   .isDaylightTime = true},
                                      days.Next(), kDawn72Dusk24));
  }
}
BENCHMARK(BM_DayTimes);

// The same record on the wall clock of the time-zone database: each of the six times looks up
// the offset of its own instant in the zone's worked-out year.
void BM_DayTimesOnTheZoneClock(benchmark::State& state) {
  const CityRecord jerusalem{kLatitude, kLongitude, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
  DaysOfAYear days;
  for (auto _ : state) {
    const CivilDateTime date = days.Next();
    benchmark::DoNotOptimize(
        DayTimes(PlaceOfCity(jerusalem, date, ZoneRules::database), date, kDawn72Dusk24));
  }
}
BENCHMARK(BM_DayTimesOnTheZoneClock);

// Every time of the opinions on a day, Erev Pesach's and a fast's too (all twenty), on the wall
// clock of the time-zone database, with the Hebrew date that says which of them the day has.
void BM_ZmanimOfADay(benchmark::State& state) {
  const CityRecord jerusalem{kLatitude, kLongitude, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
  const HebrewCalendar calendar(CalendarSchedule::israel);
  const OccasionalZmanim every{.dawnFast = true, .chametzEat = true, .chametzBurn = true};
  DaysOfAYear days;
  for (auto _ : state) {
    const CivilDateTime date = days.Next();
    benchmark::DoNotOptimize(OccasionalZmanimOn(date, calendar));
    benchmark::DoNotOptimize(
        ZmanimOn(PlaceOfCity(jerusalem, date, ZoneRules::database), date, every));
  }
}
BENCHMARK(BM_ZmanimOfADay);

// The end of Shabbat by each rule from a day's times, over the days of a year worked out
// beforehand: the minutes add to the sunset, the degrees search the sun's day once more.
void BM_HolyDayEnd(benchmark::State& state) {
  const CandleCustoms customs{.end = {.rule = static_cast<HolyDayEndRule>(state.range(0))}};
  std::vector<DayTimes> year;
  DaysOfAYear days;
  for (int i = 0; i < 366; ++i) {
    year.emplace_back(CurrentPlace{.latitude = kLatitude,
                                   .longitude = kLongitude,
                                   .utcOffsetHours = kZone,
                                   .isDaylightTime = true},
                      days.Next(), kDawn72Dusk24, MoonTimes::skipped);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolyDayEndOn(year[i], customs));
    i = (i + 1) % year.size();
  }
}
BENCHMARK(BM_HolyDayEnd)
    ->Arg(static_cast<int>(HolyDayEndRule::minutes))
    ->Arg(static_cast<int>(HolyDayEndRule::degrees));

// With civil dawn and dusk: the civil twilight is searched as well.
void BM_DayTimesWithCivilTwilight(benchmark::State& state) {
  DaysOfAYear days;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DayTimes(CurrentPlace{.latitude = kLatitude,
                                                   .longitude = kLongitude,
                                                   .utcOffsetHours = kZone,
                                                   .isDaylightTime = true},
                                      days.Next(), kCivilTwilightHourFromDawn));
  }
}
BENCHMARK(BM_DayTimesWithCivilTwilight);

// The two searches of the sun, sunrise and sunset then dawn and dusk, over the same samples of
// the sun's altitude as a record with civil dawn and dusk runs them.
void BM_SunSearches(benchmark::State& state) {
  const double longitude = kRadiansPerDegree * kLongitude;
  const double latitude = kRadiansPerDegree * kLatitude;
  const double first = ModifiedJulianDateOf(CivilDateTime::FromParts(2024, 1, 1)) - kZone / 24;
  int day = 0;
  for (auto _ : state) {
    HourlyAltitudes sun(AltitudeEvent::sunRiseSet, first + day, longitude, latitude);
    benchmark::DoNotOptimize(SearchRiseAndSet(AltitudeEvent::sunRiseSet, sun));
    benchmark::DoNotOptimize(SearchRiseAndSet(AltitudeEvent::civilTwilight, sun));
    day = (day + 1) % 366;
  }
}
BENCHMARK(BM_SunSearches);

// The same two searches each with samples of its own.
void BM_SunSearchesApart(benchmark::State& state) {
  const double longitude = kRadiansPerDegree * kLongitude;
  const double latitude = kRadiansPerDegree * kLatitude;
  const double first = ModifiedJulianDateOf(CivilDateTime::FromParts(2024, 1, 1)) - kZone / 24;
  int day = 0;
  for (auto _ : state) {
    const double mjdMidnight = first + day;
    benchmark::DoNotOptimize(
        SearchRiseAndSet(AltitudeEvent::sunRiseSet, mjdMidnight, longitude, latitude));
    benchmark::DoNotOptimize(
        SearchRiseAndSet(AltitudeEvent::civilTwilight, mjdMidnight, longitude, latitude));
    day = (day + 1) % 366;
  }
}
BENCHMARK(BM_SunSearchesApart);

void BM_MoonSearch(benchmark::State& state) {
  const double longitude = kRadiansPerDegree * kLongitude;
  const double latitude = kRadiansPerDegree * kLatitude;
  const double first = ModifiedJulianDateOf(CivilDateTime::FromParts(2024, 1, 1)) - kZone / 24;
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SearchRiseAndSet(AltitudeEvent::moonRiseSet, first + day, longitude, latitude));
    day = (day + 1) % 366;
  }
}
BENCHMARK(BM_MoonSearch);

// Every day of a year for one place.
void BM_YearOfDayTimes(benchmark::State& state) {
  const CivilDateTime first = CivilDateTime::FromParts(2024, 1, 1);
  for (auto _ : state) {
    for (int day = 0; day < 366; ++day) {
      benchmark::DoNotOptimize(DayTimes(CurrentPlace{.latitude = kLatitude,
                                                     .longitude = kLongitude,
                                                     .utcOffsetHours = kZone,
                                                     .isDaylightTime = true},
                                        first + TimeSpan(day), kDawn72Dusk24));
    }
  }
}
BENCHMARK(BM_YearOfDayTimes)->Unit(benchmark::kMillisecond);

// The table of a year as orelin-cli times --to writes it.
void BM_TimesCommandYear(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = cli::RunCli({"times", "2024-01-01", "--to", "2024-12-31", "--lat", "31.7683",
                                  "--lon", "35.2137", "--zone", "2", "--dst"},
                                 out, err);
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(out.str().size());
  }
}
BENCHMARK(BM_TimesCommandYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orelin
