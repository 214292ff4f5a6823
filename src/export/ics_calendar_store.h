#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "export/calendar_store.h"
#include "platform/language.h"

namespace orelin {

// The domain of the UIDs Orelin gives its items.
inline constexpr std::string_view kUidDomain = "orelin.quenvale.com";
// The category of every item Orelin writes.
inline constexpr std::string_view kOrelinCategory = "Orelin";
// The file in the documents folder.
inline constexpr std::string_view kCalendarFileName = "Orelin.ics";
// The largest calendar file read or written. A calendar program's file of a busy life (tens of
// thousands of items of about a kilobyte) is a few tens of MB at most, and Orelin's own export
// of a hundred years with every day's item about 15 MB; anything larger is refused before it is
// read, since the file and the items written into it are held in memory together and must stay
// well under 100 MB.
inline constexpr std::size_t kMaxCalendarFileBytes = std::size_t{40} << 20;
// How long a writer waits for another to finish with the file.
inline constexpr std::chrono::milliseconds kCalendarLockWait{10'000};

// The text of a calendar file that holds no item yet, named `name`. With `refreshInterval` (an
// RFC 5545 duration, "P1D") it is a published feed: subscribers are asked to fetch it again that
// often (REFRESH-INTERVAL, and X-PUBLISHED-TTL for the programs that read only that). The export
// keeps these lines as it keeps all it does not write itself.
std::string EmptyCalendarText(std::string_view name = "Orelin",
                              std::string_view refreshInterval = {});

// The stable UID of an appointment: its day, kind and English subject, in our domain, so that
// the language of the subject does not change it.
std::string AppointmentUid(const Appointment& appointment);

// The calendar as an iCalendar (RFC 5545) file. Orelin's items are those with its category (in
// any case) and a UID of its domain; everything else in the file is kept byte for byte, because
// changes are spliced into the text instead of writing the whole calendar out again. Each item
// carries the digest of the text Orelin wrote, so that one the user changed is kept. A file that
// cannot be read as a calendar, or is no regular file, is never written; writes take the lock
// file FILE.lock beside it and replace the file atomically.
class IcsCalendarStore : public CalendarStore {
 public:
  using StampClock = std::function<std::chrono::system_clock::time_point()>;

  // The file need not exist; the first export creates it. Failures are told in `language`. The
  // stamp clock dates new items; a change waits up to `lockWait` for another writer to finish.
  explicit IcsCalendarStore(std::filesystem::path file, Language language = Language::english,
                            StampClock stampClock = {},
                            std::chrono::milliseconds lockWait = kCalendarLockWait);

  const std::filesystem::path& File() const { return file_; }

  using CalendarStore::ReplaceDays;
  StoreOutcome ReplaceDays(CivilDateTime first, CivilDateTime last, const AppointmentDays& items,
                           const std::optional<std::string>& zoneName) override;
  StoreOutcome RemoveAll(bool alsoChanged) override;

 private:
  std::filesystem::path file_;
  Language language_;
  StampClock stampClock_;
  std::chrono::milliseconds lockWait_;
};

}  // namespace orelin
