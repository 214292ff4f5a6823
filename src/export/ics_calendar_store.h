#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export/calendar_store.h"

namespace orelin {

// The domain of the UIDs Orelin gives its items.
inline constexpr std::string_view kUidDomain = "orelin.quenvale.com";
// The category of every item Orelin writes.
inline constexpr std::string_view kOrelinCategory = "Orelin";
// The file in the documents folder.
inline constexpr std::string_view kCalendarFileName = "Orelin.ics";

// The stable UID of an appointment: its day, kind and subject, in our domain.
std::string AppointmentUid(const Appointment& appointment);

// The calendar as an iCalendar (RFC 5545) file. Orelin's items are those with its category and
// a UID of its domain; everything else in the file is kept byte for byte, because changes are
// spliced into the text instead of writing the whole calendar out again. A file that cannot be
// read as a calendar is never written; writes replace the file atomically.
class IcsCalendarStore : public CalendarStore {
 public:
  using StampClock = std::function<std::chrono::system_clock::time_point()>;

  // The file need not exist; the first export creates it. The stamp clock dates new items.
  explicit IcsCalendarStore(std::filesystem::path file, StampClock stampClock = {});

  const std::filesystem::path& File() const { return file_; }

  StoreOutcome ReplaceDays(CivilDateTime first, CivilDateTime last,
                           const std::vector<Appointment>& items,
                           const std::optional<std::string>& zoneName) override;
  StoreOutcome RemoveAll() override;

 private:
  // Reads the file, lets `change` compose its new text, and writes that unless the file changed
  // in the meantime (then it starts again from the new content).
  StoreOutcome Apply(const std::function<StoreOutcome(std::string& text)>& change);

  std::filesystem::path file_;
  StampClock stampClock_;
};

}  // namespace orelin
