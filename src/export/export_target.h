#pragma once

#include <filesystem>
#include <memory>

#include "export/calendar_store.h"
#include "export/dav_client.h"
#include "platform/language.h"

namespace orelin {

// Where an export writes: the calendar file, or a calendar collection on a CalDAV server.
struct ExportTarget {
  enum class Kind { calendarFile, calendarServer };

  Kind kind = Kind::calendarFile;
  std::filesystem::path file;  // the calendar file, for calendarFile
  DavAccount server;           // the collection and its login, for calendarServer

  static ExportTarget File(std::filesystem::path file);
  // The calendar file that an export naming none writes: Orelin.ics in the documents folder.
  static ExportTarget FileIn(const std::filesystem::path& documentsFolder);
  static ExportTarget Server(DavAccount account);
};

// The store that changes the target's calendar, wording its failures in `language`.
std::unique_ptr<CalendarStore> MakeCalendarStore(const ExportTarget& target, Language language);

}  // namespace orelin
