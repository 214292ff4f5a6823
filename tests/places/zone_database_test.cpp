#include "places/zone_database.h"

#include <gtest/gtest.h>

#include <ctime>
#include <set>

#include "places/cities.h"
#include "places/city_table.h"
#include "places/time_zones.h"

namespace orelin {
namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute = 0) {
  return UnixSecondsOfUniversal(CivilDateTime::FromParts(year, month, day, hour, minute));
}

// Offsets around the changes of the clocks of 2024-2026, one minute before and at each change,
// as the IANA tz database (2024-2026 releases) and the laws behind it give them.
TEST(ZoneClock, OffsetsAroundTheChangesOfTheClocks) {
  struct Case {
    const char* zone;
    std::int64_t instant;  // universal time
    int offsetMinutes;
    bool daylight;
  };
  const Case cases[] = {
      // Israel: the Friday before the last Sunday of March at 02:00, the last Sunday of
      // October at 02:00.
      {"Asia/Jerusalem", Utc(2025, 3, 27, 23, 59), 120, false},
      {"Asia/Jerusalem", Utc(2025, 3, 28, 0, 0), 180, true},
      {"Asia/Jerusalem", Utc(2025, 10, 25, 22, 59), 180, true},
      {"Asia/Jerusalem", Utc(2025, 10, 25, 23, 0), 120, false},
      {"Asia/Jerusalem", Utc(2024, 3, 29, 0, 0), 180, true},
      {"Asia/Jerusalem", Utc(2026, 3, 27, 0, 0), 180, true},
      // United States: the second Sunday of March and the first of November, at 02:00.
      {"America/New_York", Utc(2025, 3, 9, 6, 59), -300, false},
      {"America/New_York", Utc(2025, 3, 9, 7, 0), -240, true},
      {"America/New_York", Utc(2025, 11, 2, 5, 59), -240, true},
      {"America/New_York", Utc(2025, 11, 2, 6, 0), -300, false},
      {"America/New_York", Utc(2024, 3, 10, 7, 0), -240, true},
      // The European Union: the last Sundays of March and October at 01:00 UTC.
      {"Europe/London", Utc(2025, 3, 30, 0, 59), 0, false},
      {"Europe/London", Utc(2025, 3, 30, 1, 0), 60, true},
      {"Europe/London", Utc(2025, 10, 26, 0, 59), 60, true},
      {"Europe/London", Utc(2025, 10, 26, 1, 0), 0, false},
      {"Europe/London", Utc(2026, 10, 25, 1, 0), 0, false},
      // New South Wales: the first Sunday of April and of October.
      {"Australia/Sydney", Utc(2025, 4, 5, 15, 59), 660, true},
      {"Australia/Sydney", Utc(2025, 4, 5, 16, 0), 600, false},
      {"Australia/Sydney", Utc(2025, 10, 4, 15, 59), 600, false},
      {"Australia/Sydney", Utc(2025, 10, 4, 16, 0), 660, true},
      // Lord Howe Island moves its clocks by half an hour.
      {"Australia/Lord_Howe", Utc(2025, 4, 5, 14, 59), 660, true},
      {"Australia/Lord_Howe", Utc(2025, 4, 5, 15, 0), 630, false},
      {"Australia/Lord_Howe", Utc(2025, 10, 4, 15, 29), 630, false},
      {"Australia/Lord_Howe", Utc(2025, 10, 4, 15, 30), 660, true},
      // No summer time any more: Brazil since 2019, Russia since 2014, Iran since 2022.
      {"America/Sao_Paulo", Utc(2025, 1, 15, 12), -180, false},
      {"America/Sao_Paulo", Utc(2024, 11, 15, 12), -180, false},
      {"Europe/Moscow", Utc(2025, 7, 1, 12), 180, false},
      {"Europe/Moscow", Utc(2026, 1, 1, 12), 180, false},
      {"Asia/Tehran", Utc(2024, 6, 1, 12), 210, false},
      {"Asia/Tehran", Utc(2026, 1, 1, 12), 210, false},
      // West of the date line no more: Samoa since 2011, Tonga always.
      {"Pacific/Apia", Utc(2025, 1, 1, 12), 780, false},
      {"Pacific/Apia", Utc(2025, 7, 1, 12), 780, false},
      {"Pacific/Tongatapu", Utc(2025, 1, 1, 12), 780, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + UniversalOfUnixSeconds(c.instant).ShortDateText());
    const auto clock = ZoneClock::Find(c.zone);
    ASSERT_TRUE(clock.has_value());
    const ZoneOffset offset = clock->OffsetAt(c.instant);
    EXPECT_EQ(offset.utcOffsetSeconds, c.offsetMinutes * 60);
    EXPECT_EQ(offset.IsDaylightTime(), c.daylight);
    EXPECT_EQ(ZoneOffsetAt(c.zone, c.instant), offset);
  }
}

TEST(ZoneClock, LocalTimesOfAChangeTakeTheOffsetBeforeIt) {
  const auto newYork = ZoneClock::Find("America/New_York");
  ASSERT_TRUE(newYork.has_value());
  const auto local = [](int month, int day, int hour, int minute) {
    return CivilDateTime::FromParts(2025, month, day, hour, minute);
  };
  EXPECT_EQ(newYork->OffsetAtLocal(local(3, 9, 1, 59)).UtcOffsetHours(), -5.0);
  // 02:30 on 9 March does not exist; 01:30 on 2 November comes twice.
  EXPECT_EQ(newYork->OffsetAtLocal(local(3, 9, 2, 30)).UtcOffsetHours(), -5.0);
  EXPECT_EQ(newYork->OffsetAtLocal(local(3, 9, 3, 0)).UtcOffsetHours(), -4.0);
  EXPECT_EQ(newYork->OffsetAtLocal(local(11, 2, 1, 30)).UtcOffsetHours(), -4.0);
  EXPECT_EQ(newYork->OffsetAtLocal(local(11, 2, 2, 0)).UtcOffsetHours(), -5.0);
}

// Within one zone's test, the C library's clock (glibc's localtime_r reads the same zoneinfo
// file, footer included) under TZ=zone; the caller's TZ comes back afterwards.
class SystemClockOfZone {
 public:
  explicit SystemClockOfZone(const std::string& zone) {
    if (const char* saved = std::getenv("TZ")) saved_ = saved;
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }
  ~SystemClockOfZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  SystemClockOfZone(const SystemClockOfZone&) = delete;
  SystemClockOfZone& operator=(const SystemClockOfZone&) = delete;

  static long OffsetAt(std::int64_t unixSeconds) {
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts.tm_gmtoff;
  }

 private:
  std::optional<std::string> saved_;
};

// The zoneinfo files list transitions only until 2037; after that each follows the rule of its
// last line. Every built-in city's zone, each day of 2038-2045 and every quarter hour of the
// two days around each change, then the middle of each month of every seventh year to the end
// of the calendar (3429), against the system's own conversion.
TEST(ZoneClock, AfterTheListedTransitionsTheFooterRuleHolds) {
  std::set<std::string> zones;
  for (const CityRow& row : kCityTable) {
    if (!row.zoneName.empty()) zones.insert(std::string(row.zoneName));
  }
  ASSERT_GT(zones.size(), 200U);
  for (const std::string& zone : zones) {
    const auto clock = ZoneClock::Find(zone);
    ASSERT_TRUE(clock.has_value()) << zone;
    const SystemClockOfZone system(zone);
    int mismatches = 0;
    const auto check = [&](std::int64_t t) {
      if (mismatches > 3) return;  // enough to show what is wrong with this zone
      const long expected = SystemClockOfZone::OffsetAt(t);
      const std::int32_t actual = clock->OffsetAt(t).utcOffsetSeconds;
      if (actual != expected) {
        ++mismatches;
        ADD_FAILURE() << zone << " at " << UniversalOfUnixSeconds(t).ShortDateText() << " " << t
                      << ": " << actual << " s, the system says " << expected << " s";
      }
    };
    for (std::int64_t noon = Utc(2038, 1, 1, 12); noon < Utc(2046, 1, 1, 12); noon += 86400) {
      check(noon);
      if (SystemClockOfZone::OffsetAt(noon) != SystemClockOfZone::OffsetAt(noon + 86400)) {
        for (std::int64_t t = noon - 12 * 3600; t <= noon + 36 * 3600; t += 900)
          check(t);
      }
    }
    for (int year = 2046; year <= 3429; year += 7) {
      for (int month = 1; month <= 12; ++month)
        check(Utc(year, month, 15, 12));
    }
  }
}

// Local clock times after 2037 read the footer's rule too, with the earlier offset where the
// clock shows a time twice or skips it.
TEST(ZoneClock, LocalTimesAfterTheListedTransitions) {
  struct Case {
    const char* zone;
    CivilDateTime local;
    int offsetMinutes;
  };
  const Case cases[] = {
      {"Asia/Jerusalem", CivilDateTime::FromParts(2039, 7, 1, 12, 0), 180},
      {"Asia/Jerusalem", CivilDateTime::FromParts(2039, 12, 1, 12, 0), 120},
      // Israel: the Friday before the last Sunday of March 2040 is 23 March.
      {"Asia/Jerusalem", CivilDateTime::FromParts(2040, 3, 23, 1, 59), 120},
      {"Asia/Jerusalem", CivilDateTime::FromParts(2040, 3, 23, 2, 30), 120},
      {"Asia/Jerusalem", CivilDateTime::FromParts(2040, 3, 23, 3, 0), 180},
      {"America/New_York", CivilDateTime::FromParts(2040, 11, 4, 1, 30), -240},
      {"America/New_York", CivilDateTime::FromParts(2040, 11, 4, 2, 0), -300},
      {"Australia/Sydney", CivilDateTime::FromParts(3000, 1, 15, 12, 0), 660},
      // Greenland changes at -1:00 of the last Sunday of March: 23:00 on Saturday 24 March
      // 2040 becomes midnight.
      {"America/Nuuk", CivilDateTime::FromParts(2040, 3, 24, 22, 59), -120},
      {"America/Nuuk", CivilDateTime::FromParts(2040, 3, 24, 23, 30), -120},
      {"America/Nuuk", CivilDateTime::FromParts(2040, 3, 25, 0, 30), -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.local.ShortDateText());
    const auto clock = ZoneClock::Find(c.zone);
    ASSERT_TRUE(clock.has_value());
    EXPECT_EQ(clock->OffsetAtLocal(c.local).utcOffsetSeconds, c.offsetMinutes * 60);
  }
}

// The changes that Set City lists, in a year known only from the footer rule.
TEST(ZoneClock, ChangesOfAYearAfterTheListedTransitions) {
  const auto jerusalem = ZoneClock::Find("Asia/Jerusalem");
  ASSERT_TRUE(jerusalem.has_value());
  const auto changes = jerusalem->ChangesInYear(2040);
  ASSERT_EQ(changes.size(), 2U);
  const auto seconds = [](CivilDateTime local) { return UnixSecondsOfUniversal(local); };
  EXPECT_EQ(seconds(changes[0].localTime), Utc(2040, 3, 23, 2));
  EXPECT_EQ(changes[0].offset.utcOffsetSeconds, 3 * 3600);
  EXPECT_TRUE(changes[0].offset.IsDaylightTime());
  EXPECT_EQ(seconds(changes[1].localTime), Utc(2040, 10, 28, 2));
  EXPECT_EQ(changes[1].offset.utcOffsetSeconds, 2 * 3600);
  EXPECT_FALSE(changes[1].offset.IsDaylightTime());
  EXPECT_TRUE(ZoneClock::Find("Asia/Tokyo")->ChangesInYear(2500).empty());
}

TEST(ZoneClock, UnknownNamesAreNotZones) {
  for (const char* name : {"", "Mars/Olympus_Mons", "asia/jerusalem", "../etc/passwd"}) {
    EXPECT_FALSE(IsKnownZoneName(name)) << name;
    EXPECT_FALSE(ZoneOffsetAt(name, 0).has_value()) << name;
  }
  EXPECT_TRUE(IsKnownZoneName("Asia/Jerusalem"));
  // An old name that the database keeps as a link.
  EXPECT_TRUE(IsKnownZoneName("Asia/Calcutta"));
}

// The zoneinfo folder holds files that are no place's clock, and a name is a path in it: the
// machine's own zone, the technical entries, tables, other trees and paths leaving the folder.
TEST(ZoneClock, OnlyThePlacesOfTheDatabaseAreZones) {
  for (const char* name :
       {"localtime", "posixrules", "Factory", "zone.tab", "tzdata.zi", "leap-seconds.list",
        "posix/Asia/Jerusalem", "right/Asia/Jerusalem", "/usr/share/zoneinfo/Asia/Jerusalem",
        "/etc/localtime", "Asia/../Asia/Jerusalem", "./Asia/Jerusalem", "Asia//Jerusalem",
        "Asia/Jerusalem/", "../zoneinfo/Asia/Jerusalem"}) {
    EXPECT_FALSE(IsKnownZoneName(name)) << name;
    EXPECT_FALSE(ZoneClock::Find(name).has_value()) << name;
  }
  for (const char* name : {"UTC", "Etc/GMT+5", "US/Eastern", "America/Argentina/Buenos_Aires"}) {
    EXPECT_TRUE(IsKnownZoneName(name)) << name;
  }
}

TEST(ZoneClock, CachedYearsAnswerAsFreshOnes) {
  const auto clock = ZoneClock::Find("Europe/Paris");
  ASSERT_TRUE(clock.has_value());
  std::vector<ZoneOffset> cached;
  for (std::int64_t t = Utc(2024, 12, 31, 0); t < Utc(2026, 1, 2, 0); t += 3 * 3600) {
    cached.push_back(clock->OffsetAt(t));
  }
  ForgetZoneYears();
  std::size_t i = 0;
  for (std::int64_t t = Utc(2024, 12, 31, 0); t < Utc(2026, 1, 2, 0); t += 3 * 3600) {
    EXPECT_EQ(clock->OffsetAt(t), cached[i++]) << t;
  }
}

TEST(ZoneClock, UniversalTimeAndUnixSecondsRoundTrip) {
  EXPECT_EQ(UnixSecondsOfUniversal(CivilDateTime::FromParts(1970, 1, 1)), 0);
  EXPECT_EQ(UnixSecondsOfUniversal(CivilDateTime::FromParts(2025, 6, 20, 16, 29, 37)), 1750436977);
  EXPECT_EQ(UniversalOfUnixSeconds(1750436977), CivilDateTime::FromParts(2025, 6, 20, 16, 29, 37));
}

TEST(RepresentativeZoneNames, EveryTableZoneHasAKnownOne) {
  for (const TimeZoneRule& zone : TimeZoneTable()) {
    if (zone.index == 0) break;
    const std::string_view name = RepresentativeZoneName(zone.index);
    EXPECT_TRUE(IsKnownZoneName(name)) << zone.index << " " << name;
  }
  EXPECT_EQ(RepresentativeZoneName(135), "Asia/Jerusalem");
  EXPECT_EQ(RepresentativeZoneName(300), "");
}

// Each built-in city's zone is one the database knows (tools/check_city_zones.py checks the
// offsets of every day).
TEST(BuiltInCities, EveryZoneNameIsKnown) {
  const RegistryStore none("/nonexistent/registry.sqlite3");
  for (std::uint32_t index = 1; index <= CityCount(); ++index) {
    const auto city = GetCity(none, index);
    ASSERT_TRUE(city.has_value());
    EXPECT_TRUE(IsKnownZoneName(city->zoneName)) << index << " " << city->zoneName;
  }
}

}  // namespace
}  // namespace orelin
