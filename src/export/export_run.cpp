#include "export/export_run.h"

namespace orelin {

ExportSummary RunExport(const ExportRequest& request, PersonalDateStore& personalDates,
                        CalendarStore& store, const ProgressStep& step) {
  const DayRange range = WholeDays(request.from, request.to);
  ExportPlanner planner(request.times, request.options, personalDates);
  ExportSummary summary;
  const auto goOn = [&step, &summary] {
    if (!summary.stopped && step && !step()) summary.stopped = true;
    return !summary.stopped;
  };
  if (!goOn()) return summary;
  // Day by day from the first, counting days on dates so no day is skipped or repeated. The
  // store takes each day's items as they are planned, so that no range holds them all at once;
  // a store that starts over asks for days again, which are counted and stepped once.
  int counted = 0;
  const AppointmentDays days(range.Count(), [&](int i) -> std::optional<std::vector<Appointment>> {
    if (summary.stopped) return std::nullopt;
    std::vector<Appointment> items = planner.PlanDay(range.first + TimeSpan(i));
    if (i == counted) {
      ++counted;
      for (const Appointment& item : items)
        ++summary.planned[static_cast<std::size_t>(item.kind)];
      if (!goOn()) return std::nullopt;
    }
    return items;
  });
  summary.store = store.ReplaceDays(range.first, range.last, days, request.zoneName);
  if (summary.stopped && summary.store.written + summary.store.removed == 0) summary.store = {};
  return summary;
}

}  // namespace orelin
