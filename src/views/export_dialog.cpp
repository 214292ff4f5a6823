/*
 * Turns the export dialog's choices into a run against a calendar store and words the result. An
 * ExportSource carries what the run needs of the city and customs; the dialog model adds its dates
 * and options to make the request. RunExportCommand then either removes earlier exports or writes
 * the range, stepping the progress sink, which can stop the work. Both paths fill one reply with
 * the store's counts and a message in the model's language.
 */
#include "views/export_dialog.h"

#include <array>

#include "platform/texts.h"
#include "views/control_ids.h"
#include "views/day_navigation.h"
#include "views/day_views.h"
#include "views/place_times.h"

namespace orelin {
namespace {

std::string Items(int count, Language language) {
  // Only a count of one takes the singular, so 0 reads "0 items".
  return count == 1 ? std::string(Tr(language, "1 item"))
                    : Filled(TrFormat(language, "%d items"), count);
}

// Said only when there were such items: a re-export or undo leaves the user's own edits alone.
std::string KeptChanged(int count, Language language) {
  // The text begins with a space because it is appended to a finished sentence; a count of 0 adds
  // nothing.
  return count > 0 ? Filled(TrFormat(language, " Kept %s you changed."), Items(count, language))
                   : "";
}

// Ties each control to the option it sets through a member pointer, so one loop can serve them
// all.
constexpr std::array<ExportQuestion, 8> kExportQuestions = {{
    {res::kExportPersonalDates, &ExportOptions::exportPersonalDates},
    {res::kExportShabbats, &ExportOptions::exportShabbats},
    {res::kExportHolidays, &ExportOptions::exportHolidays},
    {res::kExportCandleItems, &ExportOptions::candleItems},
    {res::kExportFullLengthYomTov, &ExportOptions::fullLengthYomTov},
    {res::kExportReminder, &ExportOptions::setReminder},
    {res::kExportReminderEvening, &ExportOptions::reminderEveningBefore},
    {res::kExportAllDays, &ExportOptions::exportAllDays},
}};

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it.
std::span<const ExportQuestion> ExportQuestions() {
  return kExportQuestions;
}

bool ExportQuestionApplies(ControlId id, const ExportOptions& options) {
  switch (id) {
    case res::kExportCandleItems:
      // Either source of candle items is enough: with Shabbats off, holidays still raise the
      // question as long as the Yom Tov kind is shown.
      return (options.exportShabbats && HasKind(options.kinds, ItemKind::candles)) ||
             (options.exportHolidays && HasKind(options.kinds, ItemKind::yomTov));
    case res::kExportFullLengthYomTov:
      // Candle items and full-length Yom Tov exclude each other here: choosing the first withdraws
      // this question.
      return options.exportHolidays && HasKind(options.kinds, ItemKind::yomTov) &&
             !options.candleItems;
    case res::kExportReminderEvening:
      return options.setReminder && options.exportPersonalDates &&
             HasKind(options.kinds, ItemKind::personal);
    default:
      return true;
  }
}

ExportSource ExportSourceOf(const RegistryStore& registry, Language language) {
  // City, clock rules and customs are all read during this call; the lambda runs at once, only to
  // turn Load's filled-in object into an argument.
  return ExportSourceOfCity(
      CurrentCityOf(registry)(), LoadZoneRules(registry),
      [&registry] {
        MinhagSettings minhag;
        minhag.Load(registry);
        return minhag;
      }(),
      language);
}

ExportSource ExportSourceOfCity(const CityRecord& city, ZoneRules rules,
                                const MinhagSettings& minhag, Language language) {
  ExportSource source;
  source.times.minhag = minhag;
  // The holiday rows come from the process-wide year table, so the candles follow its calendar.
  source.times.cityCandleMinutes = CityCandleLightingMinutes(city);
  const std::string name = CityNameIn(language, city);
  // A city without a country stands alone, with no trailing comma; otherwise the text reads like
  // "Haifa, Israel".
  source.times.place =
      city.country.empty() ? name : name + ", " + CountryNameIn(language, city.country);
  const SunriseHeight height = SunriseHeightOf(minhag);
  // The captures are copies, so the source may outlive the arguments. The place is worked out anew
  // for each day asked about, since the clock can differ between dates.
  source.times.placeOn = [city, rules, height](CivilDateTime day) {
    return PlaceOfCity(city, day, rules, height);
  };
  source.times.dayTimes = [city, rules, minhag, height](CivilDateTime day) {
    // Built from the same city, rules and height as placeOn, so the two agree about a day.
    const CurrentPlace place = PlaceOfCity(city, day, rules, height);
    // The export shows no moon times.
    return DayTimes(place, day, CustomsOf(minhag), MoonTimes::skipped);
  };
  // Times on the database's clock carry its zone; those of the zone table float.
  const std::string zone = CityZoneName(city);
  if (rules == ZoneRules::database && !zone.empty()) source.zoneName = zone;
  return source;
}

// The end is counted from the unclamped now and then clamped by itself, so near the edge of the
// covered days the span can be shorter than the default.
ExportDialogModel::ExportDialogModel(CivilDateTime now)
    : start_(ClampToCoveredDays(now)), end_(ClampToCoveredDays(now + TimeSpan(kDefaultSpanDays))) {}

void ExportDialogModel::SetStartDate(CivilDateTime date) {
  start_ = ClampToCoveredDays(date);
}

void ExportDialogModel::SetEndDate(CivilDateTime date) {
  end_ = ClampToCoveredDays(date);
}

ExportRequest ExportDialogModel::Request(const ExportSource& source) const {
  // The fields are filled by position, so this order must match the declaration of ExportRequest.
  return {start_, end_, options, source.times, source.zoneName};
}

std::string_view ExportProgressText(const ExportDialogModel& model, bool stopping) {
  // Stopping takes precedence over the kind of work under way.
  if (stopping) return Tr(model.options.language, kStoppingText);
  return Tr(model.options.language, model.removeExported ? kRemovingText : kExportingText);
}

ExportReply RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                             PersonalDateStore& personalDates, CalendarStore& store,
                             ProgressSink* progress) {
  const Language language = model.options.language;
  const ExportRequest request = model.Request(source);
  // The bar counts the whole days from the start to the end; the steps are one more than that.
  ProgressScope scope(progress, WholeDays(request.from, request.to).Count() - 1);
  ExportReply result;
  // Reads the counts already in the result, so the payload must be stored before this is called.
  // With 3 written and 1 removed it says "Cancelled after 3 items written and 1 removed"; with
  // neither, the plain message.
  const auto stopped = [&result, language] {
    result.kind = Reply::Kind::stopped;
    const StoreOutcome& sent = result.payload.store;
    // A server takes the items one by one: those sent before the stop stay.
    result.message =
        sent.written + sent.removed == 0
            ? std::string(Tr(language, kExportStoppedMessage))
            : Filled(TrFormat(language,
                              "Cancelled after %s written and %d removed; run the same export "
                              "again to finish it."),
                     Items(sent.written, language), sent.removed);
    return result;
  };
  // A store's failure is told under the caption of export errors.
  const auto outcomeOf = [&result, language](const StoreOutcome& outcome, std::string done) {
    // Assigns only the Reply part, which keeps the payload stored earlier. The caption is set
    // after it so that this assignment cannot overwrite it. The done text arrives already composed
    // and is dropped when the store failed.
    static_cast<Reply&>(result) =
        outcome.ok ? Reply::Done(std::move(done)) : Reply::Refused(outcome.error);
    if (!outcome.ok) result.caption = Tr(language, kExportErrorCaption);
    return result;
  };
  if (model.removeExported) {
    // The only point where a removal can be stopped, since RemoveAll is given no progress
    // callback. Nothing has been sent yet, so the counts are still empty. The dates play no part
    // in a removal.
    if (!scope.Step()) return stopped();
    const StoreOutcome outcome = store.RemoveAll(model.removeChanged);
    result.payload.store = outcome;
    return outcomeOf(outcome, Filled(TrFormat(language, "%s of Orelin removed."),
                                     Items(outcome.removed, language)) +
                                  KeptChanged(outcome.keptChanged, language));
  }
  // The whole outcome is kept before the stop is checked, so a cancelled run can still tell what
  // was sent. Each step's answer goes back to RunExport, and false asks it to stop.
  result.payload = RunExport(request, personalDates, store, [&scope] { return scope.Step(); });
  if (result.payload.stopped) return stopped();
  const StoreOutcome& outcome = result.payload.store;
  // For 1 written, 4 unchanged, 0 removed and 2 kept: "1 item written, 4 already there unchanged,
  // 0 removed. Kept 2 items you changed."
  return outcomeOf(outcome,
                   Filled(TrFormat(language, "%s written, %d already there unchanged, %d removed."),
                          Items(outcome.written, language), outcome.unchanged, outcome.removed) +
                       KeptChanged(outcome.keptChanged, language));
}

ExportReply RunExportCommand(const ExportDialogModel& model, const ExportSource& source,
                             PersonalDateStore& personalDates, const ExportTarget& target,
                             ProgressSink* progress) {
  // This function owns the store, which lives until the run below has returned its reply.
  const std::unique_ptr<CalendarStore> store = MakeCalendarStore(target, model.options.language);
  return RunExportCommand(model, source, personalDates, *store, progress);
}

}  // namespace orelin
