#include "views/export_dialog.h"

#include "views/day_navigation.h"
#include "views/day_views.h"

namespace orelin {
namespace {

std::string Items(int count) {
  return std::to_string(count) + (count == 1 ? " item" : " items");
}

}  // namespace

ExportSource ExportSourceOf(const RegistryStore& registry) {
  ExportSource source;
  source.place.city = CurrentCityOf(registry)();
  source.place.minhag.Load(registry);
  // Cities carry no zone name of the time-zone database yet: the times stay floating.
  source.zoneName = std::nullopt;
  return source;
}

ExportDialogModel::ExportDialogModel(CivilDateTime now)
    : start_(ClampToCoveredDays(now)), end_(ClampToCoveredDays(now + TimeSpan(kDefaultSpanDays))) {}

void ExportDialogModel::SetStartDate(CivilDateTime date) {
  start_ = ClampToCoveredDays(date);
}

void ExportDialogModel::SetEndDate(CivilDateTime date) {
  end_ = ClampToCoveredDays(date);
}

ExportRequest ExportDialogModel::Request(const ExportSource& source) const {
  return {start_, end_, options, source.place, source.zoneName};
}

ExportCommandResult RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                                     PersonalDateStore& personalDates, CalendarStore& store,
                                     ProgressSink* progress) {
  const ExportRequest request = model.Request(source);
  // The bar counts the whole days from the start to the end; the steps are one more than that.
  ProgressScope scope(progress, WholeDays(request.from, request.to).Count() - 1);
  ExportCommandResult result;
  if (model.removeExported) {
    scope.Step();
    const StoreOutcome outcome = store.RemoveAll();
    result.summary.store = outcome;
    result.ok = outcome.ok;
    result.message = outcome.ok ? Items(outcome.removed) + " of Orelin removed." : outcome.error;
    return result;
  }
  result.summary = RunExport(request, personalDates, store, [&] { scope.Step(); });
  const StoreOutcome& outcome = result.summary.store;
  result.ok = outcome.ok;
  result.message =
      outcome.ok ? Items(outcome.written) + " written, " + std::to_string(outcome.unchanged) +
                       " already there unchanged, " + std::to_string(outcome.removed) + " removed."
                 : outcome.error;
  return result;
}

}  // namespace orelin
