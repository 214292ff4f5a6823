#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/export_plan.h"

namespace orelin {

// One appointment as Orelin writes it, without its DTSTAMP: the VEVENT text (CR LF lines, the
// digest of its text as its last property) and that digest.
struct OrelinEvent {
  std::string text;
  std::uint64_t digest = 0;
  bool usesZone = false;  // its start names the zone of the export
};

// The event of `item` in the IANA zone `zoneName` (floating local time without one, or when
// the system does not know the zone).
OrelinEvent MakeOrelinEvent(const Appointment& item, const std::optional<std::string>& zoneName);

// The VTIMEZONE of an IANA zone from the system's time-zone database, marked as Orelin's;
// nothing for a zone the system does not know.
std::optional<std::string> OrelinZoneText(const std::string& zoneName);

// A whole calendar of one event, as a calendar server keeps an item: the zone (when the event
// uses it) and the event stamped with `stamp`.
std::string OrelinItemCalendar(const OrelinEvent& event,
                               std::chrono::system_clock::time_point stamp,
                               const std::optional<std::string>& zoneText);

// What a calendar's text says of the item of Orelin's in it.
struct FoundOrelinItem {
  std::string uid;
  CivilDateTime day;                     // the day its UID names
  std::optional<std::uint64_t> written;  // the digest of the text Orelin wrote
  bool changedByUser = false;            // the text is no longer what Orelin wrote
};

// The first event of Orelin's in a calendar's text (its category and a UID of Orelin's
// domain); nothing when there is none or the text is no calendar.
std::optional<FoundOrelinItem> FindOrelinItem(std::string_view calendarText);

}  // namespace orelin
