#include "export/ics_calendar_store.h"

#include <fcntl.h>
#include <libical/ical.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <system_error>
#include <unordered_map>

namespace orelin {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Marks a VTIMEZONE that Orelin added for its own items, so that it goes with them.
constexpr std::string_view kOurZoneMarker = "X-ORELIN-WRITTEN";
constexpr std::string_view kNewCalendarHead =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenvale//Orelin//EN\r\nCALSCALE:GREGORIAN\r\n"
    "X-WR-CALNAME:Orelin\r\n";
constexpr std::string_view kNewCalendarTail = "END:VCALENDAR\r\n";
constexpr int kReminderMinutes = 15;
// A calendar program that keeps rewriting the file between our reading and writing wins.
constexpr int kWriteAttempts = 3;

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// ---- The text of a calendar, in pieces that can be spliced ----

// One content line, unfolded, with the raw bytes it came from (continuation lines and line end
// included).
struct ContentLine {
  std::string_view raw;
  std::string unfolded;
};

std::vector<ContentLine> ContentLines(std::string_view text) {
  std::vector<ContentLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    std::string unfolded;
    do {
      const std::size_t newline = text.find('\n', end);
      const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
      std::string_view physical = text.substr(end, next - end);
      while (!physical.empty() && (physical.back() == '\n' || physical.back() == '\r'))
        physical.remove_suffix(1);
      if (end != start) physical.remove_prefix(1);  // the blank or tab of a folded line
      unfolded += physical;
      end = next;
    } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
    lines.push_back({text.substr(start, end - start), std::move(unfolded)});
    start = end;
  }
  return lines;
}

// The upper-cased name of a content line and the value after its colon.
std::string LineName(std::string_view line) {
  std::string name(line.substr(0, line.find_first_of(":;")));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

std::string_view LineValue(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
}

std::string UpperValue(std::string_view line) {
  return LineName(LineValue(line));
}

enum class Role : std::uint8_t { text, foreign, ourEvent, ourZone, foreignZone };

struct Piece {
  std::string text;
  Role role = Role::text;
  std::string uid;    // events
  CivilDateTime day;  // our events
  std::string tzid;   // time zones, and the zone of our timed events
};

struct CalendarText {
  std::string head;  // through the calendar's own properties
  std::vector<Piece> pieces;
  std::string tail;  // END:VCALENDAR and whatever follows it
  std::string newline = std::string(kCrLf);
};

std::optional<CivilDateTime> DayOfOurUid(std::string_view uid) {
  const std::string suffix = "@" + std::string(kUidDomain);
  if (!uid.ends_with(suffix) || uid.size() < 9 || uid[8] != '-') return std::nullopt;
  int parts[3] = {};
  const std::pair<std::size_t, std::size_t> fields[3] = {{0, 4}, {4, 2}, {6, 2}};
  for (int i = 0; i < 3; ++i) {
    for (std::size_t k = 0; k < fields[i].second; ++k) {
      const char c = uid[fields[i].first + k];
      if (c < '0' || c > '9') return std::nullopt;
      parts[i] = parts[i] * 10 + (c - '0');
    }
  }
  const CivilDateTime day = CivilDateTime::FromParts(parts[0], parts[1], parts[2]);
  if (!day.IsValid()) return std::nullopt;
  return day;
}

bool HasOurCategory(icalcomponent* event) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
    if (const char* value = icalproperty_get_categories(p); value && value == kOrelinCategory) {
      return true;
    }
  }
  return false;
}

// The TZID parameter of an event's start, if it has one.
std::string StartZone(icalcomponent* event) {
  icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  icalparameter* tzid =
      start ? icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER) : nullptr;
  const char* value = tzid ? icalparameter_get_tzid(tzid) : nullptr;
  return value ? value : "";
}

// Ours: an event with our category and a UID of our domain; a time zone we marked.
void Classify(Piece& piece, std::string_view kind) {
  piece.role = Role::foreign;
  if (kind == "VTIMEZONE") {
    bool ours = false;
    for (const ContentLine& line : ContentLines(piece.text)) {
      const std::string name = LineName(line.unfolded);
      if (name == "TZID" && piece.tzid.empty()) piece.tzid = LineValue(line.unfolded);
      if (name == kOurZoneMarker) ours = true;
    }
    piece.role = ours ? Role::ourZone : Role::foreignZone;
    return;
  }
  if (kind != "VEVENT") return;
  const Component event(icalcomponent_new_from_string(piece.text.c_str()));
  if (!event) return;
  const char* uid = icalcomponent_get_uid(event.get());
  piece.uid = uid ? uid : "";
  const auto day = DayOfOurUid(piece.uid);
  if (!day || !HasOurCategory(event.get())) return;
  piece.role = Role::ourEvent;
  piece.day = *day;
  piece.tzid = StartZone(event.get());
}

// Splits a calendar into the pieces its components and the text between them make; nothing when
// the text is no calendar.
std::optional<CalendarText> SplitCalendar(std::string_view text) {
  CalendarText calendar;
  const std::size_t firstNewline = text.find('\n');
  calendar.newline =
      firstNewline != std::string_view::npos && firstNewline > 0 && text[firstNewline - 1] == '\r'
          ? std::string(kCrLf)
          : std::string("\n");

  enum class Where { before, head, between, component, after } where = Where::before;
  std::vector<std::string> open;  // names of the components open inside the current piece
  std::string componentKind;
  Piece piece;
  for (const ContentLine& line : ContentLines(text)) {
    const std::string name = LineName(line.unfolded);
    const bool blank = line.unfolded.find_first_not_of(" \t") == std::string::npos;
    switch (where) {
      case Where::before:
        if (blank) {
          calendar.head += line.raw;
          continue;
        }
        if (name != "BEGIN" || UpperValue(line.unfolded) != "VCALENDAR") return std::nullopt;
        calendar.head += line.raw;
        where = Where::head;
        continue;
      case Where::after:
        calendar.tail += line.raw;
        continue;
      case Where::head:
      case Where::between:
        if (name == "END") {
          if (UpperValue(line.unfolded) != "VCALENDAR") return std::nullopt;
          if (!piece.text.empty()) calendar.pieces.push_back(std::move(piece));
          piece = Piece{};
          calendar.tail += line.raw;
          where = Where::after;
        } else if (name == "BEGIN") {
          if (!piece.text.empty()) calendar.pieces.push_back(std::move(piece));
          piece = Piece{};
          piece.text = line.raw;
          componentKind = UpperValue(line.unfolded);
          open = {componentKind};
          where = Where::component;
        } else if (where == Where::head) {
          calendar.head += line.raw;
        } else {
          piece.text += line.raw;  // text between components stays where it is
        }
        continue;
      case Where::component:
        piece.text += line.raw;
        if (name == "BEGIN") {
          open.push_back(UpperValue(line.unfolded));
        } else if (name == "END") {
          if (UpperValue(line.unfolded) != open.back()) return std::nullopt;
          open.pop_back();
          if (open.empty()) {
            Classify(piece, componentKind);
            calendar.pieces.push_back(std::move(piece));
            piece = Piece{};
            where = Where::between;
          }
        }
        continue;
    }
  }
  if (where != Where::after) return std::nullopt;
  return calendar;
}

std::string JoinCalendar(const CalendarText& calendar) {
  std::string text = calendar.head;
  for (const Piece& piece : calendar.pieces)
    text += piece.text;
  return text + calendar.tail;
}

// Whether libical reads the whole text as a calendar, as our splitting does.
bool LibicalReadsCalendar(const std::string& text) {
  const Component parsed(icalparser_parse_string(text.c_str()));
  return parsed && icalcomponent_isa(parsed.get()) == ICAL_VCALENDAR_COMPONENT;
}

std::string WithNewline(std::string text, std::string_view newline) {
  if (newline == kCrLf) return text;
  std::string converted;
  converted.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    converted += text[i];
  }
  return converted;
}

// An event's text without its DTSTAMP line: what makes two versions of an item the same.
std::string WithoutStamp(std::string_view text) {
  std::string kept;
  for (const ContentLine& line : ContentLines(text)) {
    if (LineName(line.unfolded) != "DTSTAMP") kept += line.raw;
  }
  return kept;
}

// ---- Our items ----

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

icaltimetype LocalTime(CivilDateTime time, bool dateOnly) {
  icaltimetype t = icaltime_null_time();
  t.year = time.Year();
  t.month = time.Month();
  t.day = time.Day();
  t.is_date = dateOnly ? 1 : 0;
  if (!dateOnly) {
    t.hour = time.Hour();
    t.minute = time.Minute();
    t.second = time.Second();
  }
  return t;
}

std::int64_t ClockSeconds(CivilDateTime time) {
  return static_cast<std::int64_t>(std::llround(time.Days() * 86400.0));
}

// The elapsed seconds of a timed item: in its zone a change of the clocks inside the block
// lengthens or shortens it; in floating time the clock difference is all there is.
std::int64_t ElapsedSeconds(const Appointment& item, icaltimezone* zone) {
  const std::int64_t clock = ClockSeconds(item.end) - ClockSeconds(item.start);
  if (!zone) return clock;
  const std::int64_t elapsed =
      static_cast<std::int64_t>(icaltime_as_timet_with_zone(LocalTime(item.end, false), zone)) -
      static_cast<std::int64_t>(icaltime_as_timet_with_zone(LocalTime(item.start, false), zone));
  return elapsed > 0 ? elapsed : clock;
}

icaldurationtype Seconds(std::int64_t seconds) {
  // Hours rather than days: a day of DURATION is a calendar day, which a change of the clocks
  // makes longer or shorter than 24 hours.
  icaldurationtype duration = icaldurationtype_null_duration();
  duration.is_neg = seconds < 0;
  seconds = std::abs(seconds);
  duration.hours = static_cast<unsigned>(seconds / 3600);
  duration.minutes = static_cast<unsigned>(seconds / 60 % 60);
  duration.seconds = static_cast<unsigned>(seconds % 60);
  return duration;
}

// When the reminder comes, in seconds from the start (negative: before it). The start of an
// all-day item is its date's midnight, so a fixed lead would ring late on the evening before.
int ReminderOffsetSeconds(const Appointment& item) {
  const CivilDateTime start = item.allDay ? item.day : item.start;
  if (item.alarm) return static_cast<int>(ClockSeconds(*item.alarm) - ClockSeconds(start));
  if (item.allDay) return static_cast<int>(ClockSeconds(item.start) - ClockSeconds(start));
  return -kReminderMinutes * 60;
}

// The event's text with every line but DTSTAMP, in the order the lines are written.
std::string EventText(const Appointment& item, const std::string& uid, icaltimezone* zone,
                      const std::string& zoneName) {
  const Component event(icalcomponent_new_vevent());
  icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
  icalcomponent_add_property(event.get(), icalproperty_new_summary(item.subject.c_str()));
  icalproperty* start =
      icalproperty_new_dtstart(LocalTime(item.allDay ? item.day : item.start, item.allDay));
  if (!item.allDay && zone) {
    icalproperty_add_parameter(start, icalparameter_new_tzid(zoneName.c_str()));
  }
  icalcomponent_add_property(event.get(), start);
  if (item.allDay) {
    // An all-day item is no busy time.
    icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  } else {
    icalcomponent_add_property(event.get(),
                               icalproperty_new_duration(Seconds(ElapsedSeconds(item, zone))));
  }
  if (!item.description.empty()) {
    icalcomponent_add_property(event.get(), icalproperty_new_description(item.description.c_str()));
  }
  icalcomponent_add_property(event.get(), icalproperty_new_categories(kOrelinCategory.data()));
  if (item.reminder) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(ReminderOffsetSeconds(item));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(item.subject.c_str()));
    icalcomponent_add_component(event.get(), alarm);
  }
  return icalcomponent_as_ical_string(event.get());
}

std::string StampLine(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "DTSTAMP:%Y%m%dT%H%M%SZ\r\n", &utc);
  return text;
}

// DTSTAMP goes after the UID, the event's second line.
std::string WithStamp(const std::string& text, const std::string& stampLine) {
  const std::size_t afterUid = text.find('\n', text.find('\n') + 1) + 1;
  return text.substr(0, afterUid) + stampLine + text.substr(afterUid);
}

// The VTIMEZONE of an IANA zone from the system's time-zone database, under the zone's own name.
std::string ZoneText(icaltimezone* zone, const std::string& zoneName) {
  const Component component(icalcomponent_new_clone(icaltimezone_get_component(zone)));
  icalproperty* tzid = icalcomponent_get_first_property(component.get(), ICAL_TZID_PROPERTY);
  icalproperty_set_tzid(tzid, zoneName.c_str());
  icalproperty* marker = icalproperty_new_x("TRUE");
  icalproperty_set_x_name(marker, std::string(kOurZoneMarker).c_str());
  icalcomponent_add_property(component.get(), marker);
  return icalcomponent_as_ical_string(component.get());
}

// Our time zones that no event needs go; a zone our events use and the file lacks comes in, first
// among the components.
void SettleZones(CalendarText& calendar, icaltimezone* zone, const std::string& zoneName) {
  std::set<std::string> used;
  for (const Piece& piece : calendar.pieces) {
    if (piece.role == Role::ourEvent && !piece.tzid.empty()) used.insert(piece.tzid);
  }
  const auto usedByOthers = [&](const std::string& tzid) {
    const std::string reference = "TZID=" + tzid;
    return std::any_of(calendar.pieces.begin(), calendar.pieces.end(), [&](const Piece& piece) {
      return piece.role == Role::foreign &&
             WithoutStamp(piece.text).find(reference) != std::string::npos;
    });
  };
  std::erase_if(calendar.pieces, [&](const Piece& piece) {
    return piece.role == Role::ourZone && !used.contains(piece.tzid) && !usedByOthers(piece.tzid);
  });
  if (!zone || !used.contains(zoneName)) return;
  const bool present =
      std::any_of(calendar.pieces.begin(), calendar.pieces.end(), [&](const Piece& piece) {
        return (piece.role == Role::ourZone || piece.role == Role::foreignZone) &&
               piece.tzid == zoneName;
      });
  if (present) return;
  Piece piece;
  piece.text = WithNewline(ZoneText(zone, zoneName), calendar.newline);
  piece.role = Role::ourZone;
  piece.tzid = zoneName;
  calendar.pieces.insert(calendar.pieces.begin(), std::move(piece));
}

// ---- The file ----

std::string ErrorText(int error) {
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

struct FileContent {
  bool exists = false;
  std::string bytes;
  int error = 0;  // errno of a failed read
};

FileContent ReadWhole(const std::filesystem::path& path) {
  FileContent content;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) content.error = errno;
    return content;
  }
  content.exists = true;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) content.error = errno;
    if (count <= 0) break;
    content.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  return content;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes a temporary file beside the target, syncs it and renames it over the target, so that
// the file is at all times either the old one or the new one whole. Answers 0 or an errno.
int ReplaceAtomically(const std::filesystem::path& target, std::string_view bytes) {
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // The rename would replace a file the user may not write; it must not.
  if (exists && ::access(target.c_str(), W_OK) != 0) return errno;
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = 0;
  if (::fchmod(fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0 ||
      !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    error = errno ? errno : EIO;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  // The rename itself is kept once the folder is synced.
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}

// The file as messages name it: under the home folder as "~/...".
std::string ShownPath(const std::filesystem::path& file) {
  const std::string text = file.string();
  const char* home = std::getenv("HOME");
  if (!home || !*home) return text;
  std::string prefix = home;
  if (!prefix.ends_with('/')) prefix += '/';
  return text.starts_with(prefix) ? "~/" + text.substr(prefix.size()) : text;
}

StoreOutcome Failure(std::string error) {
  StoreOutcome outcome;
  outcome.error = std::move(error);
  return outcome;
}

StoreOutcome Unreadable(const std::string& shown) {
  return Failure("The calendar file " + shown +
                 " cannot be read as a calendar, so Orelin left it as it is.");
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string AppointmentUid(const Appointment& appointment) {
  char text[96];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%s-%016llx@", appointment.day.Year(),
                appointment.day.Month(), appointment.day.Day(),
                std::string(KindName(appointment.kind)).c_str(),
                static_cast<unsigned long long>(Fnv1a(appointment.subject)));
  return text + std::string(kUidDomain);
}

IcsCalendarStore::IcsCalendarStore(std::filesystem::path file, StampClock stampClock)
    : file_(std::move(file)), stampClock_(std::move(stampClock)) {
  if (!stampClock_) stampClock_ = [] { return std::chrono::system_clock::now(); };
}

StoreOutcome IcsCalendarStore::Apply(const std::function<StoreOutcome(std::string&)>& change) {
  // Through a link to the file the file itself is replaced, not the link.
  std::error_code ignored;
  std::filesystem::path target = file_;
  if (std::filesystem::is_symlink(file_, ignored)) {
    if (auto resolved = std::filesystem::canonical(file_, ignored); !ignored) target = resolved;
  }
  const std::string shown = ShownPath(file_);
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    const FileContent before = ReadWhole(target);
    if (before.error) {
      return Failure("Could not open the calendar file " + shown + ": " + ErrorText(before.error));
    }
    std::string text = before.bytes;
    StoreOutcome outcome = change(text);
    if (!outcome.ok || text == before.bytes) return outcome;
    // A calendar program may have written the file while we composed ours.
    const FileContent now = ReadWhole(target);
    if (now.error || now.exists != before.exists || now.bytes != before.bytes) continue;
    if (const int error = ReplaceAtomically(target, text)) {
      return Failure("Could not write the calendar file " + shown + ": " + ErrorText(error));
    }
    return outcome;
  }
  return Failure("The calendar file " + shown +
                 " kept changing while Orelin was writing it; nothing was written.");
}

StoreOutcome IcsCalendarStore::ReplaceDays(CivilDateTime first, CivilDateTime last,
                                           const std::vector<Appointment>& items,
                                           const std::optional<std::string>& zoneName) {
  const std::string shown = ShownPath(file_);
  return Apply([&](std::string& text) -> StoreOutcome {
    if (IsBlank(text)) text = std::string(kNewCalendarHead) + std::string(kNewCalendarTail);
    auto calendar = SplitCalendar(text);
    if (!calendar || !LibicalReadsCalendar(text)) {
      return Unreadable(shown);
    }
    // An unknown zone name leaves the times floating rather than naming a zone no file defines.
    icaltimezone* zone = zoneName ? icaltimezone_get_builtin_timezone(zoneName->c_str()) : nullptr;
    const std::string zoneText = zone ? *zoneName : std::string();

    struct NewItem {
      std::string uid;
      std::string text;  // without DTSTAMP
      bool present = false;
    };
    std::vector<NewItem> fresh;
    std::unordered_map<std::string, std::size_t> byUid;
    for (const Appointment& item : items) {
      std::string uid = AppointmentUid(item);
      if (byUid.contains(uid)) continue;
      byUid.emplace(uid, fresh.size());
      fresh.push_back({uid, WithNewline(EventText(item, uid, zone, zoneText), calendar->newline)});
    }

    StoreOutcome outcome;
    outcome.ok = true;
    std::set<std::string> dropped;
    std::erase_if(calendar->pieces, [&](const Piece& piece) {
      if (piece.role != Role::ourEvent || piece.day < first || piece.day > last) return false;
      const auto found = byUid.find(piece.uid);
      if (found != byUid.end() && !fresh[found->second].present &&
          WithoutStamp(piece.text) == fresh[found->second].text) {
        fresh[found->second].present = true;
        ++outcome.unchanged;
        return false;
      }
      dropped.insert(piece.uid);
      return true;
    });
    const std::string stamp = WithNewline(StampLine(stampClock_()), calendar->newline);
    int replaced = 0;
    for (NewItem& item : fresh) {
      if (item.present) continue;
      Piece piece;
      piece.text = WithStamp(item.text, stamp);
      piece.role = Role::ourEvent;
      piece.uid = item.uid;
      piece.tzid = zone && piece.text.find(";TZID=") != std::string::npos ? zoneText : "";
      calendar->pieces.push_back(std::move(piece));
      ++outcome.written;
      replaced += dropped.contains(item.uid) ? 1 : 0;
    }
    outcome.removed = static_cast<int>(dropped.size()) - replaced;
    SettleZones(*calendar, zone, zoneText);
    text = JoinCalendar(*calendar);
    return outcome;
  });
}

StoreOutcome IcsCalendarStore::RemoveAll() {
  const std::string shown = ShownPath(file_);
  return Apply([&](std::string& text) -> StoreOutcome {
    StoreOutcome outcome;
    outcome.ok = true;
    if (IsBlank(text)) return outcome;
    auto calendar = SplitCalendar(text);
    if (!calendar || !LibicalReadsCalendar(text)) {
      return Unreadable(shown);
    }
    outcome.removed = static_cast<int>(std::erase_if(
        calendar->pieces, [](const Piece& piece) { return piece.role == Role::ourEvent; }));
    SettleZones(*calendar, nullptr, "");
    text = JoinCalendar(*calendar);
    return outcome;
  });
}

}  // namespace orelin
