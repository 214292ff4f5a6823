#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "export/calendar_store.h"
#include "export/export_run.h"
#include "export/export_target.h"
#include "personal/personal_date_store.h"
#include "places/cities.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/progress.h"
#include "views/reply.h"

namespace orelin {

// The caption of the messages that tell of a failed export or removal.
inline constexpr std::string_view kExportErrorCaption = N_("Orelin Error");
// What the dialog tells about exporting the same days again.
inline constexpr std::string_view kReExportNote =
    N_("Exporting days again replaces Orelin's items of those days; items that have not changed "
       "stay as they are.");
// What the user reads after stopping an export or removal: the calendar changes in one step at
// the end, so a stop before it leaves the calendar as it was.
inline constexpr std::string_view kExportStoppedMessage =
    N_("Cancelled before anything was written: the calendar is as it was.");
// What the progress window says while the command runs, and once the user has asked it to stop.
inline constexpr std::string_view kExportingText = N_("Exporting the days...");
inline constexpr std::string_view kRemovingText = N_("Removing Orelin's items...");
inline constexpr std::string_view kStoppingText = N_("Stopping...");

// What the current city and the settings give an export: where its day times come from and the
// zone its times are written in.
struct ExportSource {
  ExportTimes times;
  std::optional<std::string> zoneName;  // IANA; nothing: floating local time
};
// The items' location names the city in `language` ("ירושלים, ישראל").
ExportSource ExportSourceOf(const RegistryStore& registry, Language language = Language::english);
// The same for a city under clock rules and customs.
ExportSource ExportSourceOfCity(const CityRecord& city, ZoneRules rules,
                                const MinhagSettings& minhag,
                                Language language = Language::english);

// A yes-or-no question of the export dialog (its check box) and the option it sets.
struct ExportQuestion {
  ControlId id;
  bool ExportOptions::*option;
};
// Every question of the dialog, in the order the dialog asks them.
std::span<const ExportQuestion> ExportQuestions();

// Whether the question `id` changes what an export of `options` writes, so that the dialog
// offers it: the full length of Yom Tov as busy blocks only with the holidays and without
// candle lighting as items of its own; those items only with Shabbat or the holidays; the hour
// of all-day reminders only with reminders and personal dates, the all-day items that remind;
// each only while the kinds chosen (in Options) hold the items it shapes.
// A question left aside keeps its value: the stored settings and the other form still use it.
bool ExportQuestionApplies(ControlId id, const ExportOptions& options);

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
  // "Calendar file" or "Calendar server" (the calendar server of the settings).
  ExportTarget::Kind target = ExportTarget::Kind::calendarFile;

  // The export of the dialog's days from a city and settings.
  ExportRequest Request(const ExportSource& source) const;

 private:
  CivilDateTime start_;
  CivilDateTime end_;
};

// The progress window's text for a run of what the dialog closed with, in the language of the
// export (options.language), as the reply of the run is.
std::string_view ExportProgressText(const ExportDialogModel& model, bool stopping);

// Runs what the dialog closed with: the export of its days, or, with removeExported, the removal
// of every item Orelin wrote. The progress window, when there is one, counts the days; when it
// asks to stop, the run ends at the next day, before the calendar is changed. It may run on a
// worker thread while nothing else uses the stores and the calendar.
// The reply is done with a summary to tell, refused with why (titled kExportErrorCaption), or
// stopped; the payload holds what was done.
using ExportReply = ReplyWith<ExportSummary>;
ExportReply RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                             PersonalDateStore& personalDates, CalendarStore& store,
                             ProgressSink* progress = nullptr);
// The same on the calendar of `target`, through the store MakeCalendarStore makes for it.
ExportReply RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                             PersonalDateStore& personalDates, const ExportTarget& target,
                             ProgressSink* progress = nullptr);

}  // namespace orelin
