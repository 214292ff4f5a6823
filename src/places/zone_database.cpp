#include "places/zone_database.h"

#include <date/date.h>
#include <date/tz.h>

// ptz.h defines a function out of line, so this file alone may include it. It names hh_mm_ss under
// using-directives for both date and std::chrono, which C++20 makes ambiguous; a name in its own
// namespace is found first.
namespace Posix {
template <class Duration>
using hh_mm_ss = date::hh_mm_ss<Duration>;
}  // namespace Posix

#include <date/ptz.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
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

std::int64_t SecondsOf(date::sys_seconds t) {
  return t.time_since_epoch().count();
}

std::filesystem::path ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// The last line of a zoneinfo file of version 2 or later (RFC 8536 section 3.3): the POSIX TZ
// string whose rule holds after the file's last transition. Nothing for a file of version 1, one
// without the line, or one that cannot be read.
std::optional<std::string> ReadFooter(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char head[5] = {};
  if (!in.read(head, sizeof head) || std::string_view(head, 4) != "TZif" || head[4] < '2') {
    return std::nullopt;
  }
  // The footer is short (a TZ string of a few dozen characters between two newlines); the
  // tail of the file holds it whole.
  constexpr std::streamoff kTail = 512;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff start = std::max<std::streamoff>(sizeof head, size - kTail);
  in.seekg(start);
  std::string tail(static_cast<std::size_t>(size - start), '\0');
  if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return std::nullopt;
  if (tail.size() < 2 || tail.back() != '\n') return std::nullopt;
  const std::size_t open = tail.rfind('\n', tail.size() - 2);
  if (open == std::string::npos) return std::nullopt;
  return tail.substr(open + 1, tail.size() - open - 2);
}

// A rule time of RFC 8536 section 3.3.1: [+-]hh[:mm[:ss]], hours -167 to 167.
std::optional<std::int64_t> ParseRuleTime(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  std::int64_t seconds = 0;
  const int limits[] = {167, 59, 59};
  const int units[] = {3600, 60, 1};
  for (int field = 0; field < 3; ++field) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const auto digits = static_cast<std::size_t>(end - text.data());
    if (error != std::errc() || digits == 0 || digits > 3 || value > limits[field]) {
      return std::nullopt;
    }
    seconds += std::int64_t{value} * units[field];
    text.remove_prefix(digits);
    if (text.empty()) return negative ? -seconds : seconds;
    if (text.front() != ':' || field == 2) return std::nullopt;
    text.remove_prefix(1);
  }
  return std::nullopt;
}

// A footer's rule. date/ptz.h reads POSIX TZ strings, whose rule times run from 0 to 24 hours;
// RFC 8536 section 3.3.1 lets them run from -167 to 167 (Greenland changes at -1:00). So each
// rule is given to it at 0:00 and its time is added to the instants it finds.
class FooterRule {
 public:
  static std::optional<FooterRule> Read(std::string_view footer) {
    if (footer.empty()) return std::nullopt;
    std::string posix(footer.substr(0, footer.find(',')));
    std::int64_t shifts[2] = {0, 0};
    if (posix.size() != footer.size()) {
      const std::string_view rules = footer.substr(posix.size() + 1);
      const std::size_t comma = rules.find(',');
      if (comma == std::string_view::npos) return std::nullopt;
      const std::string_view parts[2] = {rules.substr(0, comma), rules.substr(comma + 1)};
      for (int i = 0; i < 2; ++i) {
        const std::size_t slash = parts[i].find('/');
        // Without a time a rule takes effect at 02:00 (POSIX).
        std::optional<std::int64_t> time = 7200;
        if (slash != std::string_view::npos) time = ParseRuleTime(parts[i].substr(slash + 1));
        if (!time) return std::nullopt;
        shifts[i] = *time;
        posix += ',';
        posix += parts[i].substr(0, slash);
        posix += "/0";
      }
    }
    try {
      return FooterRule(Posix::time_zone(posix), shifts[0], shifts[1]);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  // The periods that cover [from, to), in order; the first may begin before from.
  void AppendPeriods(std::int64_t from, std::int64_t to, std::vector<Period>& periods) const {
    // Rule times move a change by at most a week, so a month before holds the offset at from.
    constexpr std::int64_t kLookBack = 31 * 86400;
    date::sys_info info = zone_.get_info(date::sys_seconds(std::chrono::seconds(from - kLookBack)));
    // A rule without changes gives one period to the end of the library's years, whose
    // daylight part ptz.h leaves unset.
    const date::sys_seconds never = date::sys_days(date::year::max() / date::January / 1);
    if (info.end >= never) info.save = std::chrono::minutes(0);
    std::vector<Period> found{{ChangeOf(info), 0, OffsetOf(info)}};
    while (found.back().begin < to && info.end < never) {
      const date::sys_info next = zone_.get_info(info.end);
      const std::int64_t change = ChangeOf(next);
      if (found.size() > 1 && change <= found.back().begin) {
        // The two rules' times make the period between them vanish (summer time all year).
        found.pop_back();
      } else {
        found.push_back({change, 0, OffsetOf(next)});
      }
      info = next;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
      found[i].end = i + 1 < found.size() ? found[i + 1].begin : std::max(to, found[i].begin + 1);
      if (found[i].end > from && found[i].begin < to) periods.push_back(found[i]);
    }
  }

 private:
  FooterRule(Posix::time_zone zone, std::int64_t startShift, std::int64_t endShift)
      : zone_(std::move(zone)), startShift_(startShift), endShift_(endShift) {}

  // The instant a period begins: the start rule begins daylight time, the end rule ends it.
  std::int64_t ChangeOf(const date::sys_info& info) const {
    const bool daylight = info.save != std::chrono::minutes(0);
    return SecondsOf(info.begin) + (daylight ? startShift_ : endShift_);
  }

  static ZoneOffset OffsetOf(const date::sys_info& info) {
    return {static_cast<std::int32_t>(info.offset.count()),
            static_cast<std::int32_t>(std::chrono::seconds(info.save).count()), info.abbrev};
  }

  Posix::time_zone zone_;
  std::int64_t startShift_;  // the start rule's time of day, seconds
  std::int64_t endShift_;
};

}  // namespace

struct ZoneClock::Data {
  std::string name;
  const date::time_zone* zone = nullptr;
  // The rule of the zone's file for the instants from its last listed transition on, which
  // the library's reader of the system's files leaves out (it repeats the last period for ever).
  std::optional<FooterRule> footer;
  std::int64_t footerFrom = 0;
  std::mutex mutex;
  std::map<std::int64_t, std::vector<Period>> years;  // by civil year of universal time

  // The periods that cover a universal year, worked out on first use.
  const std::vector<Period>& Year(std::int64_t year) {
    auto found = years.find(year);
    if (found != years.end()) return found->second;
    std::vector<Period> periods;
    const std::int64_t first = DaysFromCivil(year, 1, 1) * kSecondsPerDay;
    const std::int64_t last = DaysFromCivil(year + 1, 1, 1) * kSecondsPerDay;
    const std::int64_t listedUntil = footer ? std::min(last, footerFrom) : last;
    for (std::int64_t t = first; t < listedUntil;) {
      const date::sys_info info = zone->get_info(date::sys_seconds(std::chrono::seconds(t)));
      const std::int64_t end = SecondsOf(info.end);
      periods.push_back({SecondsOf(info.begin), end, OffsetOf(*zone, info)});
      t = end;
    }
    if (footer && last > footerFrom) {
      const std::size_t listed = periods.size();
      footer->AppendPeriods(std::max(first, footerFrom), last, periods);
      for (std::size_t i = listed; i < periods.size(); ++i) {
        periods[i].begin = std::max(periods[i].begin, footerFrom);
      }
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

// The names of the database's zones and links, as its source lists them ("Z NAME ..." and
// "L TARGET NAME" lines of tzdata.zi); empty when the file cannot be read.
const std::set<std::string, std::less<>>& ListedZoneNames() {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> listed;
    std::ifstream source(ZoneFolder() / "tzdata.zi");
    for (std::string line; std::getline(source, line);) {
      if (line.starts_with("Z ")) {
        listed.insert(line.substr(2, line.find(' ', 2) - 2));
      } else if (line.starts_with("L ")) {
        const std::size_t target = line.find(' ', 2);
        if (target != std::string::npos) listed.insert(line.substr(target + 1));
      }
    }
    return listed;
  }();
  return names;
}

// Whether a name is the clock of a place. The zoneinfo folder holds more than places: the
// machine's own zone ("localtime", which follows whatever the machine is set to), "posixrules",
// "Factory" (no place's clock), tables and other trees; and a name is a path below the folder,
// so nothing that leaves it ("/etc/...", "..") may pass.
bool IsPlaceZoneName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/' ||
      name.find("//") != std::string_view::npos) {
    return false;
  }
  // Zone names are made of letters, digits, '_', '-', '+' and '/' ("Etc/GMT+5"); no dots.
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '+' || c == '/';
  });
  if (!plain || name == "localtime" || name == "posixrules" || name == "Factory") return false;
  const auto& listed = ListedZoneNames();
  return listed.empty() || listed.contains(name);
}

const date::time_zone* LocateZone(std::string_view name) {
  if (!IsPlaceZoneName(name)) return nullptr;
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
  if (const auto footer = ReadFooter(ZoneFolder() / data->name)) {
    data->footer = FooterRule::Read(*footer);
    const date::sys_info final = zone->get_info(date::sys_days(date::year(9999) / 1 / 1));
    data->footerFrom = SecondsOf(final.begin);
  }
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
  // Read the clock time on the clock of two days before (the clocks change at most once in
  // between). When that clock never shows it, the time lies after a change: read on the clock
  // of two days after, it gives that clock, or the one before the change where a change
  // forward skips the time.
  const std::int64_t seconds = UnixSecondsOfUniversal(local);
  const std::int32_t before = OffsetAt(seconds - 2 * kSecondsPerDay).utcOffsetSeconds;
  const ZoneOffset onBefore = OffsetAt(seconds - before);
  if (onBefore.utcOffsetSeconds == before) return onBefore;
  return OffsetAt(seconds - OffsetAt(seconds + 2 * kSecondsPerDay).utcOffsetSeconds);
}

bool IsKnownZoneName(std::string_view name) {
  return ZoneClock::Find(name).has_value();
}

std::vector<std::string> ZoneNames() {
  // zone.tab lists the zones people live by, one per region of a country, without the
  // database's old aliases (Australia/NSW) and technical zones (Etc/GMT+5).
  std::ifstream table(ZoneFolder() / "zone.tab");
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
