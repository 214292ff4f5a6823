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
// WholeDays(from, to).Count() steps.
using ProgressStep = std::function<void()>;

struct ExportSummary {
  StoreOutcome store;
  std::array<int, kAppointmentKindCount> planned{};  // appointments of each kind, by kind number
};

// Plans every day of the range and hands the appointments to the store in one change, a day
// at a time.
ExportSummary RunExport(const ExportRequest& request, PersonalDateStore& personalDates,
                        CalendarStore& store, const ProgressStep& step = {});

}  // namespace orelin
