#include "views/place_times.h"

#include <gtest/gtest.h>

#include <set>

#include "places/cities.h"
#include "places/zone_database.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

// The offsets that a day's times were written on, each checked against the database's offset
// at the instant the time stands for.
std::set<double> CheckedOffsets(const CityRecord& city, CivilDateTime date) {
  const DayTimes times =
      DayTimes(PlaceOfCity(city, date, ZoneRules::database), date, kDawn72Dusk24);
  std::set<double> offsets;
  for (std::size_t i = 0; i < kDayEventCount; ++i) {
    const auto event = static_cast<DayEvent>(i);
    const auto time = times.Time(event);
    if (!time) continue;
    const double offset = times.UtcOffsetHours(event);
    const CivilDateTime universal = *time - TimeSpan(offset / 24);
    const auto database = ZoneOffsetAt(city.zoneName, UnixSecondsOfUniversal(universal));
    EXPECT_TRUE(database.has_value());
    EXPECT_EQ(offset, database->UtcOffsetHours())
        << city.name << " " << date.ShortDateText() << " event " << i;
    offsets.insert(offset);
  }
  return offsets;
}

// Around the changes of the clocks of 2024-2026 (the day before, the day of the change and the
// day after), every time of the day carries the offset the database gives its instant.
TEST(DayTimesOfCity, EveryTimeCarriesTheOffsetOfItsInstant) {
  struct Case {
    CityRecord city;
    std::vector<CivilDateTime> changes;
  };
  const Case cases[] = {
      {{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
       {Day(2024, 3, 29), Day(2024, 10, 27), Day(2025, 3, 28), Day(2025, 10, 26), Day(2026, 3, 27),
        Day(2026, 10, 25)}},
      {{40.71, -74.0, 35, "New York, NY", "USA", "America/New_York"},
       {Day(2024, 3, 10), Day(2024, 11, 3), Day(2025, 3, 9), Day(2025, 11, 2), Day(2026, 3, 8),
        Day(2026, 11, 1)}},
      {{51.5, -0.12, 85, "London", "United Kingdom", "Europe/London"},
       {Day(2024, 3, 31), Day(2024, 10, 27), Day(2025, 3, 30), Day(2025, 10, 26)}},
      {{-33.87, 151.21, 255, "Sydney, NSW", "Australia", "Australia/Sydney"},
       {Day(2024, 4, 7), Day(2024, 10, 6), Day(2025, 4, 6), Day(2026, 10, 4)}},
      {{-23.55, -46.63, 65, "Sao Paulo", "Brazil", "America/Sao_Paulo"},
       {Day(2024, 2, 11), Day(2024, 10, 20), Day(2025, 2, 16)}},
      {{55.75, 37.62, 145, "Moscow", "Russia", "Europe/Moscow"},
       {Day(2024, 3, 31), Day(2025, 10, 26)}},
      {{35.69, 51.42, 160, "Tehran", "Iran", "Asia/Tehran"}, {Day(2024, 3, 21), Day(2025, 9, 22)}},
      {{-13.83, -171.77, 1, "Apia", "Samoa", "Pacific/Apia"}, {Day(2024, 9, 29), Day(2025, 4, 6)}},
      {{-21.13, -175.2, 300, "Nuku'alofa", "Tonga", "Pacific/Tongatapu"}, {Day(2025, 11, 2)}},
      // A user city in a zone of its own: Lord Howe Island moves its clocks by half an hour.
      {{-31.55, 159.08, 255, "Lord Howe Island", "Australia", "Australia/Lord_Howe"},
       {Day(2024, 4, 7), Day(2025, 10, 5), Day(2026, 10, 4)}},
  };
  for (const Case& c : cases) {
    for (const CivilDateTime change : c.changes) {
      for (const int day : {-1, 0, 1})
        CheckedOffsets(c.city, change + TimeSpan(day));
    }
  }
}

// On 4 October 2026 the clocks of New South Wales and of Lord Howe Island go forward at 02:00,
// after the moon has set: that time stays on the old clock, the sun's are on the new one.
TEST(DayTimesOfCity, ATimeBeforeTheChangeAndOneAfterItHaveTheirOwnOffsets) {
  struct Case {
    CityRecord city;
    std::set<double> offsets;
  };
  const Case cases[] = {
      {{-33.87, 151.21, 255, "Sydney, NSW", "Australia", "Australia/Sydney"}, {10.0, 11.0}},
      {{-31.55, 159.08, 255, "Lord Howe Island", "Australia", "Australia/Lord_Howe"}, {10.5, 11.0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckedOffsets(c.city, Day(2026, 10, 4)), c.offsets) << c.city.name;
    const DayTimes times = DayTimes(PlaceOfCity(c.city, Day(2026, 10, 4), ZoneRules::database),
                                    Day(2026, 10, 4), kDawn72Dusk24);
    EXPECT_EQ(times.UtcOffsetHours(DayEvent::sunrise), 11.0) << c.city.name;
    EXPECT_EQ(times.UtcOffsetHours(DayEvent::sunset), 11.0) << c.city.name;
  }
}

// Under the zone table's rules a place takes its standard offset and the whole day's
// daylight-saving hour, from the table's own rules alone.
TEST(DayTimesOfCity, TheTableRulesAreTheDaylightSavingFlag) {
  const CityRecord paloAlto{37.442, -122.142, 4, "Palo Alto, CA", "USA", "America/Los_Angeles"};
  for (const CivilDateTime date : {Day(2025, 3, 9), Day(2025, 4, 6), Day(2025, 10, 26)}) {
    const CurrentPlace place = PlaceOfCity(paloAlto, date, ZoneRules::builtInTable);
    const DayTimes times = DayTimes(place, date, kDawn72Dusk24);
    const DayTimes expected(CurrentPlace{.latitude = 37.442,
                                         .longitude = -122.142,
                                         .utcOffsetHours = -8.0,
                                         .isDaylightTime = place.isDaylightTime},
                            date, kDawn72Dusk24);
    EXPECT_EQ(times.sunrise, expected.sunrise) << date.ShortDateText();
    EXPECT_EQ(times.moonset, expected.moonset) << date.ShortDateText();
  }
}

}  // namespace
}  // namespace orelin
