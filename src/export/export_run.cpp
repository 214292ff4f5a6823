#include "export/export_run.h"

namespace orelin {

ExportSummary RunExport(const ExportRequest& request, PersonalDateStore& personalDates,
                        CalendarStore& store, const ProgressStep& step) {
  const DayRange range = WholeDays(request.from, request.to);
  ExportPlanner planner(request.times, request.options, personalDates);
  ExportSummary summary;
  std::vector<Appointment> items;
  const auto goOn = [&step, &summary] {
    if (!step || step()) return true;
    summary.stopped = true;
    return false;
  };
  if (!goOn()) return summary;
  // Day by day from the first, counting days on dates so no day is skipped or repeated.
  for (int i = 0; i < range.Count(); ++i) {
    const CivilDateTime day = range.first + TimeSpan(i);
    for (Appointment& item : planner.PlanDay(day)) {
      ++summary.planned[static_cast<std::size_t>(item.kind)];
      items.push_back(std::move(item));
    }
    if (!goOn()) return summary;
  }
  summary.store = store.ReplaceDays(range.first, range.last, items, request.zoneName);
  return summary;
}

}  // namespace orelin
