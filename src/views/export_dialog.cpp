#include "views/export_dialog.h"

#include "views/day_navigation.h"
#include "views/day_views.h"
#include "views/place_times.h"

namespace orelin {
namespace {

std::string Items(int count) {
  return std::to_string(count) + (count == 1 ? " item" : " items");
}

// Said only when there were such items: a re-export or undo leaves the user's own edits alone.
std::string KeptChanged(int count) {
  return count > 0 ? " Kept " + Items(count) + " you changed." : "";
}

}  // namespace

ExportSource ExportSourceOf(const RegistryStore& registry) {
  return ExportSourceOfCity(CurrentCityOf(registry)(), LoadZoneRules(registry), [&registry] {
    MinhagSettings minhag;
    minhag.Load(registry);
    return minhag;
  }());
}

ExportSource ExportSourceOfCity(const CityRecord& city, ZoneRules rules,
                                const MinhagSettings& minhag) {
  ExportSource source;
  source.times.minhag = minhag;
  // The holiday rows come from the process-wide year table, so the candles follow its calendar.
  source.times.cityCandleMinutes = CityCandleLightingMinutes(city);
  const SunriseHeight height = SunriseHeightOf(minhag);
  source.times.placeOn = [city, rules, height](CivilDateTime day) {
    return PlaceOfCity(city, day, rules, height);
  };
  source.times.dayTimes = [city, rules, minhag, height](CivilDateTime day) {
    const CurrentPlace place = PlaceOfCity(city, day, rules, height);
    // The export shows no moon times.
    return DayTimes(place, day, CustomsOf(minhag), MoonTimes::skipped);
  };
  // Times on the database's clock carry its zone; those of the zone table float.
  const std::string zone = CityZoneName(city);
  if (rules == ZoneRules::database && !zone.empty()) source.zoneName = zone;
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
  return {start_, end_, options, source.times, source.zoneName};
}

std::string_view ExportProgressText(const ExportDialogModel& model, bool stopping) {
  if (stopping) return kStoppingText;
  return model.removeExported ? kRemovingText : kExportingText;
}

ExportCommandResult RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                                     PersonalDateStore& personalDates, CalendarStore& store,
                                     ProgressSink* progress) {
  const ExportRequest request = model.Request(source);
  // The bar counts the whole days from the start to the end; the steps are one more than that.
  ProgressScope scope(progress, WholeDays(request.from, request.to).Count() - 1);
  ExportCommandResult result;
  const auto stopped = [&result] {
    result.stopped = true;
    const StoreOutcome& sent = result.summary.store;
    // A server takes the items one by one: those sent before the stop stay.
    result.message = sent.written + sent.removed == 0
                         ? std::string(kExportStoppedMessage)
                         : "Cancelled after " + Items(sent.written) + " written and " +
                               std::to_string(sent.removed) +
                               " removed; run the same export again to finish it.";
    return result;
  };
  if (model.removeExported) {
    if (!scope.Step()) return stopped();
    const StoreOutcome outcome = store.RemoveAll(model.removeChanged);
    result.summary.store = outcome;
    result.ok = outcome.ok;
    result.message = outcome.ok ? Items(outcome.removed) + " of Orelin removed." +
                                      KeptChanged(outcome.keptChanged)
                                : outcome.error;
    return result;
  }
  result.summary = RunExport(request, personalDates, store, [&scope] { return scope.Step(); });
  if (result.summary.stopped) return stopped();
  const StoreOutcome& outcome = result.summary.store;
  result.ok = outcome.ok;
  result.message = outcome.ok
                       ? Items(outcome.written) + " written, " + std::to_string(outcome.unchanged) +
                             " already there unchanged, " + std::to_string(outcome.removed) +
                             " removed." + KeptChanged(outcome.keptChanged)
                       : outcome.error;
  return result;
}

}  // namespace orelin
