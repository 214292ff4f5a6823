#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/export_plan.h"

namespace orelin {

// What a change of the calendar did. When it failed, `error` says why in words for the user; a
// file then is as it was, while a server, changed item by item, keeps what the counts say was
// sent before the failure.
struct StoreOutcome {
  bool ok = false;
  std::string error;
  int written = 0;      // items added, or replaced because they had changed
  int unchanged = 0;    // items that were already there as they are
  int removed = 0;      // items taken out and not written again
  int keptChanged = 0;  // items of Orelin's that the user changed, left as the user made them
};

// The appointments of an export a day at a time, so that no range holds them all at once:
// `count` days, and those of day i (0 to count - 1) when asked, which may be asked again when a
// change starts over.
class AppointmentDays {
 public:
  // Nothing for a day means the export was stopped: the store then changes nothing more (a file
  // nothing at all; a server keeps the items of the days before).
  using Day = std::function<std::optional<std::vector<Appointment>>(int day)>;
  AppointmentDays(int count, Day day) : count_(count), day_(std::move(day)) {}
  int Count() const { return count_; }
  std::optional<std::vector<Appointment>> Of(int day) const { return day_(day); }

 private:
  int count_;
  Day day_;
};

// The user's calendar as the export sees it: the appointments Orelin wrote, among the user's own
// items, which it leaves alone.
class CalendarStore {
 public:
  virtual ~CalendarStore() = default;

  // Replaces Orelin's items of the days first..last (00:00 of each) by `items`; an item that is
  // already there unchanged stays as it is, and so does one the user changed. Timed items are in
  // the IANA zone `zoneName`, or in floating local time without one.
  virtual StoreOutcome ReplaceDays(CivilDateTime first, CivilDateTime last,
                                   const AppointmentDays& items,
                                   const std::optional<std::string>& zoneName) = 0;
  // The same with the appointments given at once.
  StoreOutcome ReplaceDays(CivilDateTime first, CivilDateTime last,
                           const std::vector<Appointment>& items,
                           const std::optional<std::string>& zoneName) {
    return ReplaceDays(first, last, AppointmentDays(1, [&](int) { return std::optional(items); }),
                       zoneName);
  }
  // Removes every item Orelin wrote, whatever its day; those the user changed only when
  // `alsoChanged`.
  virtual StoreOutcome RemoveAll(bool alsoChanged) = 0;
};

}  // namespace orelin
