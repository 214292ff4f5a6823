#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"

namespace orelin {

// The offset from universal time in force in a zone at one instant, as the system's time-zone
// database (IANA tzdata) gives it.
struct ZoneOffset {
  std::int32_t utcOffsetSeconds = 0;  // east positive, daylight saving included
  std::int32_t daylightSeconds = 0;   // the daylight-saving part of it; 0 in standard time
  std::string abbreviation;           // "IDT", "EST", "+03"

  double UtcOffsetHours() const { return utcOffsetSeconds / 3600.0; }
  // The offset without its daylight-saving part, hours east.
  double StandardOffsetHours() const { return (utcOffsetSeconds - daylightSeconds) / 3600.0; }
  bool IsDaylightTime() const { return daylightSeconds != 0; }
  friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;
};

// Seconds since 1970-01-01 00:00 UTC of a CivilDateTime read as universal time, to the nearest
// second; and back.
std::int64_t UnixSecondsOfUniversal(CivilDateTime universal);
CivilDateTime UniversalOfUnixSeconds(std::int64_t seconds);

// One zone of the time-zone database. The offsets of each year are worked out once and kept
// for the life of the process, so looking one up costs a search of a few periods.
class ZoneClock {
 public:
  // The zone of that name ("Asia/Jerusalem"); nothing when the database has no such zone.
  static std::optional<ZoneClock> Find(std::string_view name);

  // The zone's name as the database spells it.
  const std::string& Name() const;

  // The offset in force at an instant, seconds since 1970-01-01 UTC.
  ZoneOffset OffsetAt(std::int64_t unixSeconds) const;
  // The offset in force at a local clock time; where the clocks go back and the time is read
  // twice, the earlier (the offset before the change); where they go forward and the time is
  // skipped, the offset before the change as well.
  ZoneOffset OffsetAtLocal(CivilDateTime local) const;

  // A change of the zone's clock: the local time it happens at on the clock before it (02:00 on
  // the Friday for Israel's spring change), and the offset from then on.
  struct Change {
    CivilDateTime localTime;
    ZoneOffset offset;
  };
  // The changes of the clock during a civil year of universal time, in order.
  std::vector<Change> ChangesInYear(int year) const;

  struct Data;

 private:
  explicit ZoneClock(Data* data) : data_(data) {}
  Data* data_;  // kept by the process-wide cache
};

// Whether the database knows a zone of that name that is the clock of a place: not the
// machine's own zone ("localtime"), "posixrules" or "Factory", nor a path that leaves the
// database's folder. ZoneClock::Find answers nothing for those too.
bool IsKnownZoneName(std::string_view name);

// The zones of the database that zone.tab lists for the countries, by name; empty without it.
std::vector<std::string> ZoneNames();

// The offset in force in a zone at an instant (seconds since 1970-01-01 UTC); nothing when the
// zone is unknown. This is what a calendar file needs for the times it writes.
std::optional<ZoneOffset> ZoneOffsetAt(std::string_view zoneName, std::int64_t unixSeconds);

// Forgets the worked-out years of every zone, so that tests can compare fresh answers.
void ForgetZoneYears();

}  // namespace orelin
