#include "places/zone_database.h"

#include <date/tz.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace orelin {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// A stretch of time with one offset: [begin, end) in seconds since 1970-01-01 UTC.
struct Period {
  std::int64_t begin;
  std::int64_t end;
  ZoneOffset offset;
};

bool IsDaylight(const date::sys_info& info) {
  return info.save != std::chrono::minutes(0);
}

// Read from the compiled zoneinfo files, a period tells only whether it is daylight time, not by
// how much; the amount is its offset less that of the nearest standard-time period, looked for
// before it and then after it.
std::int32_t StandardOffsetAround(const date::time_zone& zone, const date::sys_info& info) {
  constexpr int kPeriodsToTry = 8;
  date::sys_info other = info;
  for (int i = 0; i < kPeriodsToTry; ++i) {
    other = zone.get_info(other.begin - std::chrono::seconds(1));
    if (!IsDaylight(other)) return static_cast<std::int32_t>(other.offset.count());
  }
  other = info;
  for (int i = 0; i < kPeriodsToTry; ++i) {
    other = zone.get_info(other.end);
    if (!IsDaylight(other)) return static_cast<std::int32_t>(other.offset.count());
  }
  // Summer time all year round for ever: call it an hour.
  return static_cast<std::int32_t>(info.offset.count()) - 3600;
}

ZoneOffset OffsetOf(const date::time_zone& zone, const date::sys_info& info) {
  const auto offset = static_cast<std::int32_t>(info.offset.count());
  const std::int32_t daylight = IsDaylight(info) ? offset - StandardOffsetAround(zone, info) : 0;
  return {offset, daylight, info.abbrev};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

struct ZoneClock::Data {
  std::string name;
  const date::time_zone* zone = nullptr;
  std::mutex mutex;
  std::map<std::int64_t, std::vector<Period>> years;  // by civil year of universal time

  // The periods that cover a universal year, worked out on first use.
  const std::vector<Period>& Year(std::int64_t year) {
    auto found = years.find(year);
    if (found != years.end()) return found->second;
    std::vector<Period> periods;
    const std::int64_t first = DaysFromCivil(year, 1, 1) * kSecondsPerDay;
    const std::int64_t last = DaysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
    for (std::int64_t t = first; t < last;) {
      const date::sys_info info = zone->get_info(date::sys_seconds(std::chrono::seconds(t)));
      const std::int64_t end = info.end.time_since_epoch().count();
      periods.push_back({info.begin.time_since_epoch().count(), end, OffsetOf(*zone, info)});
      t = end;
    }
    return years.emplace(year, std::move(periods)).first->second;
  }
};

namespace {

// Every zone asked for, by the name it was asked by; kept until exit.
struct ZoneRegistry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<ZoneClock::Data>, std::less<>> zones;
};

ZoneRegistry& Registry() {
  static ZoneRegistry registry;
  return registry;
}

const date::time_zone* LocateZone(std::string_view name) {
  if (name.empty()) return nullptr;
  try {
    return date::locate_zone(name);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

std::int64_t UnixSecondsOfUniversal(CivilDateTime universal) {
  return static_cast<std::int64_t>(std::floor(
      (universal.Days() + static_cast<double>(kCivilEpochFromUnix)) * kSecondsPerDay + 0.5));
}

CivilDateTime UniversalOfUnixSeconds(std::int64_t seconds) {
  return CivilDateTime(static_cast<double>(seconds) / kSecondsPerDay -
                       static_cast<double>(kCivilEpochFromUnix));
}

std::optional<ZoneClock> ZoneClock::Find(std::string_view name) {
  ZoneRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  if (auto found = registry.zones.find(name); found != registry.zones.end()) {
    return ZoneClock(found->second.get());
  }
  const date::time_zone* zone = LocateZone(name);
  if (!zone) return std::nullopt;
  auto data = std::make_unique<Data>();
  data->name = std::string(name);
  data->zone = zone;
  Data* kept = data.get();
  registry.zones.emplace(std::string(name), std::move(data));
  return ZoneClock(kept);
}

const std::string& ZoneClock::Name() const {
  return data_->name;
}

ZoneOffset ZoneClock::OffsetAt(std::int64_t unixSeconds) const {
  const std::int64_t day = FloorDiv(unixSeconds, kSecondsPerDay);
  const std::lock_guard lock(data_->mutex);
  const std::vector<Period>& periods = data_->Year(CivilFromDays(day).year);
  const auto after =
      std::upper_bound(periods.begin(), periods.end(), unixSeconds,
                       [](std::int64_t t, const Period& period) { return t < period.begin; });
  return std::prev(after)->offset;
}

std::vector<ZoneClock::Change> ZoneClock::ChangesInYear(int year) const {
  const std::int64_t first = DaysFromCivil(year, 1, 1) * kSecondsPerDay;
  const std::lock_guard lock(data_->mutex);
  const std::vector<Period>& periods = data_->Year(year);
  std::vector<Change> changes;
  for (std::size_t i = 1; i < periods.size(); ++i) {
    // A new period with the same offset (a change of name only) moves no clock.
    if (periods[i].begin < first ||
        periods[i].offset.utcOffsetSeconds == periods[i - 1].offset.utcOffsetSeconds) {
      continue;
    }
    const std::int64_t local = periods[i].begin + periods[i - 1].offset.utcOffsetSeconds;
    changes.push_back({UniversalOfUnixSeconds(local), periods[i].offset});
  }
  return changes;
}

ZoneOffset ZoneClock::OffsetAtLocal(CivilDateTime local) const {
  const std::int64_t seconds = UnixSecondsOfUniversal(local);
  const date::local_info info =
      data_->zone->get_info(date::local_seconds(std::chrono::seconds(seconds)));
  return OffsetOf(*data_->zone, info.first);
}

bool IsKnownZoneName(std::string_view name) {
  return ZoneClock::Find(name).has_value();
}

std::vector<std::string> ZoneNames() {
  // zone.tab lists the zones people live by, one per region of a country, without the
  // database's old aliases (Australia/NSW) and technical zones (Etc/GMT+5).
  const char* folder = std::getenv("TZDIR");
  std::ifstream table(std::filesystem::path(folder && *folder ? folder : "/usr/share/zoneinfo") /
                      "zone.tab");
  std::vector<std::string> names;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    // Country code, coordinates, zone name, comment: separated by tabs.
    const std::size_t start = line.find('\t', line.find('\t') + 1);
    if (start == std::string::npos) continue;
    const std::size_t end = line.find('\t', start + 1);
    std::string name = line.substr(start + 1, end == std::string::npos ? end : end - start - 1);
    if (IsKnownZoneName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<ZoneOffset> ZoneOffsetAt(std::string_view zoneName, std::int64_t unixSeconds) {
  const auto clock = ZoneClock::Find(zoneName);
  if (!clock) return std::nullopt;
  return clock->OffsetAt(unixSeconds);
}

void ForgetZoneYears() {
  ZoneRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  for (auto& [name, data] : registry.zones) {
    const std::lock_guard zoneLock(data->mutex);
    data->years.clear();
  }
}

}  // namespace orelin
