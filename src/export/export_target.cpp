/*
 * Records where an export goes and makes the store that writes there; each factory fills only the
 * member its `kind` selects and leaves the other empty.
 */
#include "export/export_target.h"

#include <utility>

#include "export/caldav_calendar_store.h"
#include "export/ics_calendar_store.h"

namespace orelin {

ExportTarget ExportTarget::File(std::filesystem::path file) {
  return {.kind = Kind::calendarFile, .file = std::move(file), .server = {}};
}

ExportTarget ExportTarget::FileIn(const std::filesystem::path& documentsFolder) {
  return File(documentsFolder / kCalendarFileName);
}

ExportTarget ExportTarget::Server(DavAccount account) {
  return {.kind = Kind::calendarServer, .file = {}, .server = std::move(account)};
}

std::unique_ptr<CalendarStore> MakeCalendarStore(const ExportTarget& target, Language language) {
  if (target.kind == ExportTarget::Kind::calendarServer)
    return std::make_unique<CalDavCalendarStore>(target.server, language);
  // Every kind but calendarServer ends here, a default-constructed target included, whose path is
  // empty unless the caller set it.
  return std::make_unique<IcsCalendarStore>(target.file, language);
}

}  // namespace orelin
