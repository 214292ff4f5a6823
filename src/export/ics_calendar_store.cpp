#include "export/ics_calendar_store.h"

#include <fcntl.h>
#include <libical/ical.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "export/ics_items.h"
#include "places/zone_database.h"
#include "platform/file_access.h"
#include "platform/texts.h"

namespace orelin {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// Some programs begin their files with a UTF-8 byte-order mark; it is read past and kept.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Marks a VTIMEZONE that Orelin added for its own items, so that it goes with them.
constexpr std::string_view kOurZoneMarker = "X-ORELIN-WRITTEN";
// Holds the digest of an item as Orelin wrote it, so that an item the user changed is told from
// one that is as it was written.
constexpr std::string_view kDigestName = "X-ORELIN-DIGEST";
constexpr int kReminderMinutes = 15;
// A calendar program that keeps rewriting the file between our reading and writing wins.
constexpr int kWriteAttempts = 3;

struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// ---- The text of a calendar, in pieces that can be spliced ----

// One content line, unfolded, with the raw bytes it came from (continuation lines and line end
// included).
struct ContentLine {
  std::string_view raw;
  std::string unfolded;
};

// Calls `visit` with each content line of the text in turn.
template <typename Visit>
void ForEachContentLine(std::string_view text, Visit&& visit) {
  std::size_t start = 0;
  ContentLine line;
  while (start < text.size()) {
    std::size_t end = start;
    line.unfolded.clear();
    do {
      const std::size_t newline = text.find('\n', end);
      const std::size_t next = newline == std::string_view::npos ? text.size() : newline + 1;
      std::string_view physical = text.substr(end, next - end);
      while (!physical.empty() && (physical.back() == '\n' || physical.back() == '\r'))
        physical.remove_suffix(1);
      if (end != start) physical.remove_prefix(1);  // the blank or tab of a folded line
      line.unfolded += physical;
      end = next;
    } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
    line.raw = text.substr(start, end - start);
    visit(line);
    start = end;
  }
}

// The upper-cased name of a content line and the value after its colon.
std::string LineName(std::string_view line) {
  return Upper(line.substr(0, line.find_first_of(":;")));
}

std::string_view LineValue(std::string_view line) {
  const std::size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
}

std::string UpperValue(std::string_view line) {
  return LineName(LineValue(line));
}

std::uint64_t Fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ull) {
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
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

// A duration (":PT5H0M22S", ":P1DT2H") as Orelin writes it (":PT5H22S", ":PT26H"): a calendar
// server may write the same length otherwise. Anything else (a TRIGGER at a date-time) stays as
// it is.
std::string CanonicalDuration(std::string_view value) {
  const std::string text(value.substr(value.empty() ? 0 : 1));
  const icaldurationtype duration = icaldurationtype_from_string(text.c_str());
  if (icaldurationtype_is_bad_duration(duration)) {
    icalerror_clear_errno();
    return std::string(value);
  }
  return ":" +
         std::string(icaldurationtype_as_ical_string(Seconds(icaldurationtype_as_int(duration))));
}

// The digest of an event's text: its content lines but DTSTAMP and the digest itself, unfolded
// and in sorted order, names and categories in upper case and durations in one form, so that a
// calendar program or server that folds, orders, cases or writes them otherwise does not make
// an item look changed.
std::uint64_t EventDigest(std::string_view text) {
  std::vector<std::string> lines;
  ForEachContentLine(text, [&](const ContentLine& line) {
    const std::string name = LineName(line.unfolded);
    if (name == "DTSTAMP" || name == kDigestName) return;
    if (line.unfolded.find_first_not_of(" \t") == std::string::npos) return;
    const std::size_t colon = std::min(line.unfolded.find(':'), line.unfolded.size());
    const std::string_view value = std::string_view(line.unfolded).substr(colon);
    lines.push_back(Upper(std::string_view(line.unfolded).substr(0, colon)) +
                    (name == "CATEGORIES"                      ? Upper(value)
                     : name == "DURATION" || name == "TRIGGER" ? CanonicalDuration(value)
                                                               : std::string(value)));
  });
  std::sort(lines.begin(), lines.end());
  std::uint64_t hash = Fnv1a("");
  for (const std::string& line : lines)
    hash = Fnv1a("\n", Fnv1a(line, hash));
  return hash;
}

std::string DigestText(std::uint64_t digest) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

enum class Role : std::uint8_t { text, foreign, ourEvent, ourZone, foreignZone };

struct Piece {
  std::string_view text;  // in the file's text, or in a text the change made
  Role role = Role::text;
  std::string uid;                       // our events
  CivilDateTime day;                     // our events
  std::string tzid;                      // time zones, and the zone of our timed events
  std::optional<std::uint64_t> written;  // our events: the digest of the text Orelin wrote
  bool changedByUser = false;            // our events: the text is no longer what Orelin wrote
};

struct CalendarText {
  std::string_view head;  // through the calendar's own properties, a byte-order mark included
  std::vector<Piece> pieces;
  std::string_view tail;  // END:VCALENDAR and whatever follows it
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

// A calendar program may write the category in another case ("ORELIN"), and may list it among
// others.
bool HasOurCategory(icalcomponent* event) {
  const std::string ours = Upper(kOrelinCategory);
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
       p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
    const char* value = icalproperty_get_categories(p);
    if (!value) continue;
    std::string_view list = value;
    while (!list.empty()) {
      const std::size_t comma = std::min(list.find(','), list.size());
      if (Upper(list.substr(0, comma)) == ours) return true;
      list.remove_prefix(std::min(comma + 1, list.size()));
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

// The digest Orelin wrote into the event, if it has one.
std::optional<std::uint64_t> WrittenDigest(std::string_view text) {
  std::optional<std::uint64_t> digest;
  ForEachContentLine(text, [&](const ContentLine& line) {
    if (LineName(line.unfolded) != kDigestName) return;
    const std::string value(LineValue(line.unfolded));
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value.c_str(), &end, 16);
    if (value.size() == 16 && end == value.c_str() + value.size()) digest = number;
  });
  return digest;
}

// Ours: an event with our category and a UID of our domain; a time zone we marked. False when
// libical cannot read the component, as when the file is damaged.
bool Classify(Piece& piece, std::string_view kind) {
  piece.role = Role::foreign;
  if (kind == "VTIMEZONE") {
    bool ours = false;
    ForEachContentLine(piece.text, [&](const ContentLine& line) {
      const std::string name = LineName(line.unfolded);
      if (name == "TZID" && piece.tzid.empty()) piece.tzid = LineValue(line.unfolded);
      if (name == kOurZoneMarker) ours = true;
    });
    piece.role = ours ? Role::ourZone : Role::foreignZone;
    return true;
  }
  if (kind != "VEVENT") return true;
  // Only an event with a UID of our domain can be ours; libical reads no other, so that a file
  // of a great many items of the user's is read quickly.
  bool candidate = false;
  ForEachContentLine(piece.text, [&](const ContentLine& line) {
    candidate = candidate || (LineName(line.unfolded) == "UID" &&
                              LineValue(line.unfolded).ends_with("@" + std::string(kUidDomain)));
  });
  if (!candidate) return true;
  const std::string text(piece.text);
  const Component parsed(icalparser_parse_string(text.c_str()));
  if (!parsed || icalcomponent_isa(parsed.get()) != ICAL_VEVENT_COMPONENT) return false;
  icalcomponent* event = parsed.get();
  const char* uid = icalcomponent_get_uid(event);
  const auto day = DayOfOurUid(uid ? uid : "");
  if (!day || !HasOurCategory(event)) return true;
  piece.role = Role::ourEvent;
  piece.uid = uid;
  piece.day = *day;
  piece.tzid = StartZone(event);
  piece.written = WrittenDigest(piece.text);
  piece.changedByUser = piece.written && *piece.written != EventDigest(piece.text);
  return true;
}

// Splits a calendar into the pieces its components and the text between them make; nothing when
// the text is no calendar. The pieces look into `text`, which must outlive them.
std::optional<CalendarText> SplitCalendar(std::string_view text) {
  CalendarText calendar;
  const std::size_t firstNewline = text.find('\n');
  calendar.newline =
      firstNewline != std::string_view::npos && firstNewline > 0 && text[firstNewline - 1] == '\r'
          ? std::string(kCrLf)
          : std::string("\n");
  const std::size_t mark = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const auto offset = [&](std::string_view part) {
    return static_cast<std::size_t>(part.data() - text.data());
  };

  enum class Where { before, head, between, component, after } where = Where::before;
  std::vector<std::string> open;  // names of the components open inside the current piece
  std::string componentKind;
  std::size_t pieceStart = std::string_view::npos;  // of the text or component being gathered
  bool readable = true;
  const auto closePiece = [&](std::size_t end, Role role) {
    if (pieceStart != std::string_view::npos && end > pieceStart) {
      Piece piece;
      piece.text = text.substr(pieceStart, end - pieceStart);
      piece.role = role;
      if (role == Role::foreign) readable = readable && Classify(piece, componentKind);
      // Runs of the user's items and the text between them are one piece, so that a file of a
      // great many of them takes little more memory than its text.
      const auto plain = [](Role r) { return r == Role::foreign || r == Role::text; };
      Piece* previous = calendar.pieces.empty() ? nullptr : &calendar.pieces.back();
      if (previous && plain(previous->role) && plain(piece.role) &&
          previous->text.data() + previous->text.size() == piece.text.data()) {
        previous->text =
            std::string_view(previous->text.data(), previous->text.size() + piece.text.size());
        previous->role = Role::foreign;
      } else {
        calendar.pieces.push_back(std::move(piece));
      }
    }
    pieceStart = std::string_view::npos;
  };
  ForEachContentLine(text.substr(mark), [&](const ContentLine& line) {
    if (!readable) return;
    const std::string name = LineName(line.unfolded);
    const bool blank = line.unfolded.find_first_not_of(" \t") == std::string::npos;
    const std::size_t at = offset(line.raw);
    switch (where) {
      case Where::before:
        if (blank) return;
        if (name != "BEGIN" || UpperValue(line.unfolded) != "VCALENDAR") readable = false;
        where = Where::head;
        return;
      case Where::after:
        return;
      case Where::head:
      case Where::between:
        if (name == "END") {
          if (UpperValue(line.unfolded) != "VCALENDAR") readable = false;
          if (where == Where::head) calendar.head = text.substr(0, at);
          closePiece(at, Role::text);
          calendar.tail = text.substr(at);
          where = Where::after;
        } else if (name == "BEGIN") {
          if (where == Where::head) calendar.head = text.substr(0, at);
          closePiece(at, Role::text);
          pieceStart = at;
          componentKind = UpperValue(line.unfolded);
          open = {componentKind};
          where = Where::component;
        } else if (where == Where::between && pieceStart == std::string_view::npos) {
          pieceStart = at;  // text between components stays where it is
        }
        return;
      case Where::component:
        if (name == "BEGIN") {
          open.push_back(UpperValue(line.unfolded));
        } else if (name == "END") {
          if (UpperValue(line.unfolded) != open.back()) {
            readable = false;
            return;
          }
          open.pop_back();
          if (open.empty()) {
            closePiece(at + line.raw.size(), Role::foreign);
            where = Where::between;
          }
        }
        return;
    }
  });
  if (!readable || where != Where::after) return std::nullopt;
  return calendar;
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

// Text for a TEXT value: RFC 5545 allows no control characters in it but the tab (line breaks
// go as escapes, which libical writes). The others, NUL included, are dropped, so that none
// reaches a calendar program and a NUL does not cut the text short; CR LF is one line break.
std::string CalendarTextValue(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) continue;
    kept += static_cast<char>(c);
  }
  return kept;
}

// ---- Our items ----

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
// The offsets come from the system's time-zone database through ZoneClock, which works each
// year out once: libical's own conversion expands the zone's rules again for every time past
// its table (the year 2582), a thousand times slower there.
std::int64_t ElapsedSeconds(const Appointment& item, icaltimezone* zone) {
  const std::int64_t clock = ClockSeconds(item.end) - ClockSeconds(item.start);
  if (!zone) return clock;
  thread_local std::pair<icaltimezone*, std::optional<ZoneClock>> known{nullptr, std::nullopt};
  if (known.first != zone) {
    const char* name = icaltimezone_get_location(zone);
    known = {zone, ZoneClock::Find(name ? name : "")};
  }
  if (!known.second) return clock;
  const std::int64_t elapsed = clock - known.second->OffsetAtLocal(item.end).utcOffsetSeconds +
                               known.second->OffsetAtLocal(item.start).utcOffsetSeconds;
  return elapsed > 0 ? elapsed : clock;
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
  const std::string subject = CalendarTextValue(item.subject);
  icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.c_str()));
  icalcomponent_add_property(event.get(), icalproperty_new_summary(subject.c_str()));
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
    // A moment (candle lighting) has no length: without one it ends as it starts, as RFC 5545
    // says, where some readers (calcurse) refuse a DURATION of none.
    if (item.end != item.start) {
      icalcomponent_add_property(event.get(),
                                 icalproperty_new_duration(Seconds(ElapsedSeconds(item, zone))));
    }
    if (item.freeTime) {
      icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    }
  }
  if (!item.description.empty()) {
    icalcomponent_add_property(
        event.get(), icalproperty_new_description(CalendarTextValue(item.description).c_str()));
  }
  if (!item.location.empty()) {
    icalcomponent_add_property(event.get(),
                               icalproperty_new_location(CalendarTextValue(item.location).c_str()));
  }
  // The kind beside the mark, so that a calendar program can colour or hide a kind.
  std::string categories(kOrelinCategory);
  if (item.category) categories.append(",").append(KindRow(*item.category).name);
  icalcomponent_add_property(event.get(), icalproperty_new_categories(categories.c_str()));
  if (item.reminder) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger = icaltriggertype_from_int(ReminderOffsetSeconds(item));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(subject.c_str()));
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

// The event's text as Orelin writes it, with the digest of that text as its last property.
std::string WithDigest(std::string text) {
  const std::size_t end = text.rfind("END:VEVENT");
  const std::string line = std::string(kDigestName) + ":" + DigestText(EventDigest(text)) + "\r\n";
  text.insert(end == std::string::npos ? text.size() : end, line);
  return text;
}

// What a change makes of the calendar: the new text as parts that look into the old text or
// into `owned`, so that the old text is never copied whole.
struct Composition {
  std::vector<std::string_view> parts;
  std::deque<std::string> owned;
  std::size_t size = 0;

  void Add(std::string_view part) {
    parts.push_back(part);
    size += part.size();
  }
  void AddOwned(std::string text) { Add(owned.emplace_back(std::move(text))); }
  bool Equals(std::string_view text) const {
    if (size != text.size()) return false;
    for (const std::string_view part : parts) {
      if (!text.starts_with(part)) return false;
      text.remove_prefix(part.size());
    }
    return true;
  }
};

// Our time zones that no event needs go; a zone our events use and the file lacks comes in, first
// among the components, as the new items after the last component may need it too.
void SettleZones(CalendarText& calendar, std::deque<std::string>& owned, icaltimezone* zone,
                 const std::string& zoneName, bool newItemsUseZone = false) {
  std::set<std::string> used;
  if (newItemsUseZone) used.insert(zoneName);
  for (const Piece& piece : calendar.pieces) {
    if (piece.role == Role::ourEvent && !piece.tzid.empty()) used.insert(piece.tzid);
  }
  const auto usedByOthers = [&](const std::string& tzid) {
    const std::string reference = "TZID=" + tzid;
    return std::any_of(calendar.pieces.begin(), calendar.pieces.end(), [&](const Piece& piece) {
      return piece.role == Role::foreign && piece.text.find(reference) != std::string_view::npos;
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
  piece.text = owned.emplace_back(WithNewline(ZoneText(zone, zoneName), calendar.newline));
  piece.role = Role::ourZone;
  piece.tzid = zoneName;
  calendar.pieces.insert(calendar.pieces.begin(), std::move(piece));
}

// The calendar with the new items after its last component.
void Compose(const CalendarText& calendar, Composition& out,
             const std::vector<std::string_view>& added = {}) {
  out.Add(calendar.head);
  for (const Piece& piece : calendar.pieces)
    out.Add(piece.text);
  for (const std::string_view text : added)
    out.Add(text);
  out.Add(calendar.tail);
}

// ---- The file ----

std::string ErrorText(int error) {
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".";
}

// Replaces the calendar file whole (ReplaceFileAtomically), so that it is at all times either
// the old one or the new one whole.
std::error_code ReplaceAtomically(const std::filesystem::path& target, const Composition& text) {
  // The rename would replace a file the user may not write; it must not.
  if (struct stat existing{};
      ::stat(target.c_str(), &existing) == 0 && ::access(target.c_str(), W_OK) != 0) {
    return {errno, std::generic_category()};
  }
  return ReplaceFileAtomically(target, TemporaryPrefix(target), text.parts);
}

// The advisory lock every writer of the calendar file takes on `FILE.lock` beside it for the
// whole read-compare-write. The lock file stays: removing it would let a writer that opened it
// meanwhile lock a file no one else sees.
class CalendarLock {
 public:
  CalendarLock() = default;
  CalendarLock(const CalendarLock&) = delete;
  CalendarLock& operator=(const CalendarLock&) = delete;
  ~CalendarLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }

  // Answers 0 once the lock is held, EWOULDBLOCK when another writer held it for the whole
  // wait, or the errno of a lock file that cannot be opened.
  int Take(const std::filesystem::path& target, std::chrono::milliseconds wait) {
    const std::string path = target.string() + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    // In a folder the user may not write, a lock file someone else made still serves.
    if (fd_ < 0 && (errno == EACCES || errno == EROFS)) {
      fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    if (fd_ < 0) return errno;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return 0;
      if (errno != EWOULDBLOCK && errno != EINTR) return errno;
      if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  int fd_ = -1;
};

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

StoreOutcome Unreadable(const std::string& shown, Language language) {
  return Failure(Filled(TrFormat(language,
                                 "The calendar file %s cannot be read as a calendar, so "
                                 "Orelin left it as it is."),
                        shown));
}

StoreOutcome TooLarge(const std::string& shown, bool existing, Language language) {
  const std::string limit = std::to_string(kMaxCalendarFileBytes >> 20) + " MB";
  return Failure(Filled(existing ? TrFormat(language,
                                            "The calendar file %s is larger than %s, too "
                                            "large to be a calendar of yours, so Orelin "
                                            "left it as it is.")
                                 : TrFormat(language,
                                            "The calendar file %s would grow past %s; "
                                            "nothing was written. Export fewer years at "
                                            "a time."),
                        shown, limit));
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

using Change = std::function<StoreOutcome(std::string_view text, Composition& out)>;

// Reads the file under its lock, lets `change` compose its new text, and writes that unless the
// file changed in the meantime (then it starts again from the new content).
StoreOutcome Apply(const std::filesystem::path& file, std::chrono::milliseconds lockWait,
                   Language language, const Change& change) {
  // Through a link to the file the file itself is replaced, not the link.
  std::error_code ignored;
  std::filesystem::path target = file;
  if (std::filesystem::is_symlink(file, ignored)) {
    if (auto resolved = std::filesystem::canonical(file, ignored); !ignored) target = resolved;
  }
  const std::string shown = ShownPath(file);
  // A failure of the system, told with the C library's words for it.
  const auto cannot = [&](const char* format, int error) {
    return Failure(Filled(format, shown, ErrorText(error)));
  };
  const auto notRegular = [&] {
    return Failure(
        Filled(TrFormat(language,
                        "The calendar file %s is not a regular file, so Orelin left it as it is."),
               shown));
  };
  // A device, FIFO or folder is neither read nor replaced, and gets no lock file beside it.
  if (struct stat status{}; ::stat(target.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return notRegular();
  }
  const std::filesystem::path folder = target.parent_path();
  RemoveStaleTemporaryFiles(folder, TemporaryPrefix(target));
  CalendarLock lock;
  if (const int error = lock.Take(target, lockWait); error == EWOULDBLOCK) {
    return Failure(Filled(TrFormat(language,
                                   "The calendar file %s is busy: another export or "
                                   "undo of Orelin is writing it. Nothing was written; "
                                   "try again when it has finished."),
                          shown));
  } else if (error != 0) {
    return cannot(TrFormat(language, "Could not write the calendar file %s: %s"), error);
  }
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    const RegularFileRead before = ReadRegularFile(target, kMaxCalendarFileBytes);
    using Status = RegularFileRead::Status;
    if (before.status == Status::notRegular) return notRegular();
    if (before.status == Status::tooLarge) return TooLarge(shown, true, language);
    if (before.status == Status::failed) {
      return cannot(TrFormat(language, "Could not open the calendar file %s: %s"), before.error);
    }
    Composition composed;
    StoreOutcome outcome = change(before.bytes, composed);
    if (!outcome.ok || composed.Equals(before.bytes)) return outcome;
    if (composed.size > kMaxCalendarFileBytes) return TooLarge(shown, false, language);
    // Another program (a calendar program takes no lock of ours) may have written the file while
    // we composed ours; then its content is read again.
    const std::optional<FileIdentity> now = IdentityOf(target);
    if (before.status == Status::missing ? now.has_value() : now != before.identity) continue;
    if (const std::error_code error = ReplaceAtomically(target, composed)) {
      return cannot(TrFormat(language, "Could not write the calendar file %s: %s"), error.value());
    }
    return outcome;
  }
  return Failure(Filled(TrFormat(language,
                                 "The calendar file %s kept changing while Orelin was "
                                 "writing it; nothing was written."),
                        shown));
}

}  // namespace

OrelinEvent MakeOrelinEvent(const Appointment& item, const std::optional<std::string>& zoneName) {
  icaltimezone* zone = zoneName ? icaltimezone_get_builtin_timezone(zoneName->c_str()) : nullptr;
  OrelinEvent event;
  event.text = WithDigest(EventText(item, AppointmentUid(item), zone, zone ? *zoneName : ""));
  event.digest = EventDigest(event.text);
  event.usesZone = zone && event.text.find(";TZID=") != std::string::npos;
  return event;
}

std::optional<std::string> OrelinZoneText(const std::string& zoneName) {
  icaltimezone* zone = icaltimezone_get_builtin_timezone(zoneName.c_str());
  if (!zone) return std::nullopt;
  return ZoneText(zone, zoneName);
}

std::string OrelinItemCalendar(const OrelinEvent& event,
                               std::chrono::system_clock::time_point stamp,
                               const std::optional<std::string>& zoneText) {
  // No calendar name: a server's item is one among the user's, not a calendar of its own.
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenvale//Orelin//EN\r\n";
  if (event.usesZone && zoneText) text += *zoneText;
  text += WithStamp(event.text, StampLine(stamp));
  text += "END:VCALENDAR\r\n";
  return text;
}

std::optional<FoundOrelinItem> FindOrelinItem(std::string_view calendarText) {
  const std::optional<CalendarText> calendar = SplitCalendar(calendarText);
  if (!calendar) return std::nullopt;
  for (const Piece& piece : calendar->pieces) {
    if (piece.role != Role::ourEvent) continue;
    return FoundOrelinItem{piece.uid, piece.day, piece.written, piece.changedByUser};
  }
  return std::nullopt;
}

namespace {

// A content line of a TEXT value: escaped (RFC 5545, 3.3.11) and folded at 75 octets without
// splitting a UTF-8 sequence.
std::string TextLine(std::string_view name, std::string_view value) {
  std::string line(name);
  line += ':';
  for (const char c : value) {
    if (c == '\\' || c == ';' || c == ',') line += '\\';
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  std::string folded;
  std::size_t width = 0;
  for (const char c : line) {
    const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (width >= 74 && !continues) {
      folded += "\r\n ";
      width = 1;
    }
    folded += c;
    ++width;
  }
  return folded + "\r\n";
}

}  // namespace

std::string EmptyCalendarText(std::string_view name, std::string_view refreshInterval) {
  std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Quenvale//Orelin//EN\r\nCALSCALE:GREGORIAN\r\n";
  text += TextLine("X-WR-CALNAME", name);
  if (!refreshInterval.empty()) {
    text += TextLine("NAME", name);
    text += "REFRESH-INTERVAL;VALUE=DURATION:" + std::string(refreshInterval) + "\r\n";
    text += "X-PUBLISHED-TTL:" + std::string(refreshInterval) + "\r\n";
  }
  return text + "END:VCALENDAR\r\n";
}

std::string AppointmentUid(const Appointment& appointment) {
  char text[96];
  std::snprintf(
      text, sizeof text, "%04d%02d%02d-%s-%016llx@", appointment.day.Year(),
      appointment.day.Month(), appointment.day.Day(),
      std::string(KindName(appointment.kind)).c_str(),
      static_cast<unsigned long long>(Fnv1a(
          appointment.englishSubject.empty() ? appointment.subject : appointment.englishSubject)));
  return text + std::string(kUidDomain);
}

IcsCalendarStore::IcsCalendarStore(std::filesystem::path file, Language language,
                                   StampClock stampClock, std::chrono::milliseconds lockWait)
    : file_(std::move(file)),
      language_(language),
      stampClock_(std::move(stampClock)),
      lockWait_(lockWait) {
  if (!stampClock_) stampClock_ = [] { return std::chrono::system_clock::now(); };
}

StoreOutcome IcsCalendarStore::ReplaceDays(CivilDateTime first, CivilDateTime last,
                                           const AppointmentDays& items,
                                           const std::optional<std::string>& zoneName) {
  const std::string shown = ShownPath(file_);
  return Apply(file_, lockWait_, language_, [&](std::string_view text, Composition& out) {
    // Static: the composition keeps views into the text after this returns.
    static const std::string kNewCalendar = EmptyCalendarText();
    if (IsBlank(text)) text = kNewCalendar;
    auto calendar = SplitCalendar(text);
    if (!calendar) return Unreadable(shown, language_);
    // An unknown zone name leaves the times floating rather than naming a zone no file defines.
    icaltimezone* zone = zoneName ? icaltimezone_get_builtin_timezone(zoneName->c_str()) : nullptr;
    const std::string zoneText = zone ? *zoneName : std::string();

    // Orelin's items of the days, by UID; each new item is composed, compared and let go in
    // turn, so that only those to be written are held.
    std::vector<Piece>& pieces = calendar->pieces;
    std::unordered_map<std::string_view, std::size_t> ours;
    std::vector<bool> matched(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (piece.role == Role::ourEvent && piece.day >= first && piece.day <= last) {
        ours.emplace(piece.uid, i);
      }
    }
    StoreOutcome outcome;
    outcome.ok = true;
    const std::string stamp = WithNewline(StampLine(stampClock_()), calendar->newline);
    std::set<std::string> seen;
    std::vector<std::string_view> added;  // in out.owned
    bool addedUseZone = false;
    int replaced = 0;
    std::size_t size = text.size();
    for (int day = 0; day < items.Count(); ++day) {
      // A UID names its day, so the same item can come twice only within one day's batch.
      seen.clear();
      const std::optional<std::vector<Appointment>> dayItems = items.Of(day);
      if (!dayItems) {
        return Failure(std::string(Tr(language_, "The export was stopped; nothing was written.")));
      }
      for (const Appointment& item : *dayItems) {
        std::string uid = AppointmentUid(item);
        if (!seen.insert(uid).second) continue;
        const auto found = ours.find(uid);
        // The user's version stays, and stands for the item Orelin would write.
        if (found != ours.end() && pieces[found->second].changedByUser) continue;
        std::string itemText = WithDigest(EventText(item, uid, zone, zoneText));
        if (found != ours.end() && pieces[found->second].written == EventDigest(itemText)) {
          matched[found->second] = true;
          ++outcome.unchanged;
          continue;
        }
        const std::string_view written =
            out.owned.emplace_back(WithNewline(WithStamp(itemText, stamp), calendar->newline));
        addedUseZone = addedUseZone || (zone && written.find(";TZID=") != std::string::npos);
        size += written.size();
        added.push_back(written);
        ++outcome.written;
        // The item found is not the user's and not the same, so it goes for this one.
        replaced += found != ours.end() ? 1 : 0;
        // Stops early rather than composing in memory a file that cannot be written.
        if (size > kMaxCalendarFileBytes) return TooLarge(shown, false, language_);
      }
    }
    std::set<std::string> dropped;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Piece& piece = pieces[i];
      if (piece.role != Role::ourEvent || piece.day < first || piece.day > last) continue;
      if (piece.changedByUser) {
        ++outcome.keptChanged;
      } else if (!matched[i]) {
        dropped.insert(piece.uid);
      }
    }
    std::size_t index = 0;
    std::erase_if(pieces, [&](const Piece& piece) {
      const std::size_t i = index++;
      return piece.role == Role::ourEvent && piece.day >= first && piece.day <= last &&
             !piece.changedByUser && !matched[i];
    });
    outcome.removed = static_cast<int>(dropped.size()) - replaced;
    SettleZones(*calendar, out.owned, zone, zoneText, addedUseZone);
    Compose(*calendar, out, added);
    return outcome;
  });
}

StoreOutcome IcsCalendarStore::RemoveAll(bool alsoChanged) {
  const std::string shown = ShownPath(file_);
  return Apply(file_, lockWait_, language_, [&](std::string_view text, Composition& out) {
    StoreOutcome outcome;
    outcome.ok = true;
    if (IsBlank(text)) {
      out.Add(text);
      return outcome;
    }
    auto calendar = SplitCalendar(text);
    if (!calendar) return Unreadable(shown, language_);
    outcome.removed = static_cast<int>(std::erase_if(calendar->pieces, [&](const Piece& piece) {
      if (piece.role != Role::ourEvent) return false;
      if (piece.changedByUser && !alsoChanged) {
        ++outcome.keptChanged;
        return false;
      }
      return true;
    }));
    SettleZones(*calendar, out.owned, nullptr, "");
    Compose(*calendar, out);
    return outcome;
  });
}

}  // namespace orelin
