#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "export/calendar_store.h"
#include "export/export_plan.h"

namespace orelin {

// One export as the user asked for it.
struct ExportRequest {
  CivilDateTime from;  // the two ends in either order; their times of day do not matter
  CivilDateTime to;
  ExportOptions options;
  ExportTimes times;
  // The IANA name of the current city's zone; without one the times are floating local times.
  std::optional<std::string> zoneName;
};

// Called once before the first day and once after each day, for a progress bar of
// WholeDays(from, to).Count() steps; answers whether to go on. The window's export calls it on
// its worker thread, so what it reads must be safe to read from there.
using ProgressStep = std::function<bool()>;

struct ExportSummary {
  StoreOutcome store;
  std::array<int, kAppointmentKindCount> planned{};  // appointments of each kind, by kind number
  // A step said to stop: `store` is empty, or counts what a server took before the stop.
  bool stopped = false;
};

// Plans every day of the range and hands the appointments to the store in one change, a day
// at a time. A stop at any step leaves a file as it was (it is written only after the last
// day); a server keeps the items of the days sent before the stop.
ExportSummary RunExport(const ExportRequest& request, PersonalDateStore& personalDates,
                        CalendarStore& store, const ProgressStep& step = {});

}  // namespace orelin
