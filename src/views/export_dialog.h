#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "export/calendar_store.h"
#include "export/export_run.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "settings/registry_store.h"
#include "views/progress.h"

namespace orelin {

// The caption of the messages that tell of a failed export or removal.
inline constexpr std::string_view kExportErrorCaption = "Orelin Error";
// What the dialog tells about exporting the same days again.
inline constexpr std::string_view kReExportNote =
    "Exporting days again replaces Orelin's items of those days; items that have not changed "
    "stay as they are.";

// What the current city and the settings give an export: where its day times come from and the
// zone its times are written in.
struct ExportSource {
  ExportTimes times;
  std::optional<std::string> zoneName;  // IANA; nothing: floating local time
};
ExportSource ExportSourceOf(const RegistryStore& registry);
// The same for a city under clock rules and customs.
ExportSource ExportSourceOfCity(const CityRecord& city, ZoneRules rules,
                                const MinhagSettings& minhag);

// The values of the export dialog. The dates stay within the days the calendar covers; their
// times of day are kept but do not matter to the export.
class ExportDialogModel {
 public:
  static constexpr int kDefaultSpanDays = 365;

  // Opens on `now` and a year after it.
  explicit ExportDialogModel(CivilDateTime now);

  CivilDateTime StartDate() const { return start_; }
  CivilDateTime EndDate() const { return end_; }
  void SetStartDate(CivilDateTime date);
  void SetEndDate(CivilDateTime date);

  ExportOptions options;
  // Set by "Undo All Exported Dates": the dialog closed to remove what Orelin wrote.
  bool removeExported = false;
  // With removeExported: also the items of Orelin's that the user changed.
  bool removeChanged = false;

  // The export of the dialog's days from a city and settings.
  ExportRequest Request(const ExportSource& source) const;

 private:
  CivilDateTime start_;
  CivilDateTime end_;
};

// What a run of the command did: on failure the message for the user, on success a summary.
struct ExportCommandResult {
  bool ok = false;
  std::string message;
  ExportSummary summary;
};

// Runs what the dialog closed with: the export of its days, or, with removeExported, the removal
// of every item Orelin wrote. The progress window, when there is one, counts the days.
ExportCommandResult RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                                     PersonalDateStore& personalDates, CalendarStore& store,
                                     ProgressSink* progress = nullptr);

}  // namespace orelin
