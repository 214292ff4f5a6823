/*
 * Prints the main screen's content for one day or a run of days, as text or as JSON. RunDay takes
 * the arguments, sets up one DayViewModel from the settings and the personal dates, then refreshes
 * it for each date and hands the resulting DayViews to PrintText or PrintJson. Both printers walk
 * kDayViews and skip the views that were not chosen, so that table fixes the order of the output.
 * Unreadable personal dates and busy settings are told on context.err, apart from the rows on
 * context.out. Customs and display options must reach the model before the first refresh.
 */
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "calendar/prayers.h"
#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/day_views.h"
#include "views/main_screen.h"

namespace orelin::cli {
namespace {

// A button shows a doubled ampersand as one.
std::string Shown(std::string_view caption) {
  // Pairs are taken from the left: once an ampersand is copied, a second one right behind it is
  // skipped. "A && B" gives "A & B", three in a row give two, and a single one stays. The test of
  // i + 1 keeps a trailing ampersand from reading past the end.
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    shown += caption[i];
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
  }
  return shown;
}

std::string Json(std::string_view text) {
  return JsonString(text);
}

// Returns a list by value because the events need a new one: an EventRow also carries its days,
// which are dropped here. PrintText uses this for every view; PrintJson writes the events itself,
// since it needs the days too.
std::vector<std::string> RowsOf(const DayViews& views, DayView view) {
  switch (view) {
    case DayView::main:
      return views.main;
    case DayView::times:
      return views.times;
    case DayView::notes:
      return views.notes;
    // Leaves the switch for the code below, which builds the rows from the events.
    case DayView::eventsList:
      break;
  }
  std::vector<std::string> rows;
  for (const EventRow& row : views.events)
    rows.push_back(row.text);
  return rows;
}

// The result points at a string literal, so it stays valid after the call. PrayersJson turns it
// into a std::string before joining it with +.
std::string_view JsonBool(bool value) {
  return value ? "true" : "false";
}

// The day's prayers by their stable names; the rules keep their English keys in every language.
std::string PrayersJson(const DayPrayers& p) {
  // Indexed by the numeric value of p.hallel, so the order must follow that enum and each of its
  // values needs an entry: value 1 gives "half".
  constexpr std::string_view kHallel[] = {"none", "half", "whole"};
  const auto tachanun = [](const TachanunAnswer& answer) {
    return "{\"said\": " + std::string(JsonBool(answer.said)) +
           ", \"rule\": " + JsonString(answer.rule) +
           ", \"eve\": " + std::string(JsonBool(answer.eve)) + '}';
  };
  std::string json = "{\"tachanunShaharit\": " + tachanun(p.shaharit) +
                     ", \"tachanunMinha\": " + tachanun(p.minha);
  json += ", \"hallel\": " + JsonString(kHallel[static_cast<int>(p.hallel)]) +
          ", \"hallelRule\": " + JsonString(p.hallelRule);
  // The order here is the order in the output, and the names are written between quotes without
  // escaping, so they must stay plain. Scripts look them up as keys; renaming one breaks its
  // readers. The entry for mashivHaRuach is derived: it is false for any other praise.
  const std::pair<std::string_view, bool> flags[] = {
      {"yaalehVeYavo", p.yaalehVeYavo},
      {"alHaNissim", p.alHaNissim},
      {"avinuMalkeinu", p.avinuMalkeinu},
      {"mashivHaRuach", p.praise == RainPraise::mashivHaRuach},
      {"praiseChangesAtMusaf", p.praiseChangesAtMusaf},
      {"talUMatar", p.talUMatar},
      {"talUMatarFromTonight", p.talUMatarFromTonight},
      {"selichotTonight", p.selichotTonight},
      {"birkatHaChama", p.birkatHaChama},
  };
  for (const auto& [name, value] : flags)
    json += ", \"" + std::string(name) + "\": " + std::string(JsonBool(value));
  return json + ", \"hanukkahCandlesTonight\": " + std::to_string(p.hanukkahCandlesTonight) + '}';
}

// Writes one object on one line, so that a range of days can be read line by line. Views that were
// not chosen have no key at all, whereas a chosen view without rows gives an empty list; a reader
// can tell the two apart.
void PrintJson(std::ostream& out, CivilDateTime date, const DayViews& views,
               const std::vector<DayView>& shown, bool learning,
               const std::optional<DayPrayers>& prayers) {
  out << "{\"date\": " << Json(date.ShortDateText())
      << ", \"caption\": " << Json(Shown(views.caption));
  for (const DayViewName& name : kDayViews) {
    if (std::find(shown.begin(), shown.end(), name.view) == shown.end()) continue;
    out << ", \"" << name.option << "\": [";
    // Events are objects rather than strings, so the days stay a number that a script need not
    // pick out of the text.
    if (name.view == DayView::eventsList) {
      for (std::size_t i = 0; i < views.events.size(); ++i) {
        out << (i ? ", " : "") << "{\"days\": " << views.events[i].days
            << ", \"text\": " << Json(views.events[i].text) << '}';
      }
    } else {
      const auto rows = RowsOf(views, name.view);
      for (std::size_t i = 0; i < rows.size(); ++i)
        out << (i ? ", " : "") << Json(rows[i]);
    }
    out << ']';
  }
  // The key depends on the flag, not on the rows: with schedules chosen but nothing to learn, it
  // is still written.
  if (learning) out << ", \"learning\": " << LearningJson(views.learning);
  out << ", \"notesIcon\": " << static_cast<int>(views.notesIcon);
  if (prayers) out << ", \"prayers\": " << PrayersJson(*prayers);
  out << "}\n";
}

void PrintText(std::ostream& out, const DayViews& views, const std::vector<DayView>& shown,
               bool learning, Language language) {
  // A single part is printed bare: "--view times" gives one shown view without learning, and
  // "--view learning" gives an empty list, so both go without caption and headings. With "all"
  // there are several parts, and the headings are needed to tell them apart.
  const bool headings = shown.size() > 1 || (learning && !shown.empty());
  // The caption's lines stay lines; a row is one line whatever its text holds.
  if (headings) {
    const std::string caption = Shown(views.caption);
    // A view into caption, which must therefore outlive the loop. Each round cuts off one line and
    // its newline; what follows the last newline is printed after the loop. Splitting comes before
    // Escaped so that the line breaks themselves are written as they are.
    std::string_view rest = caption;
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
      out << Escaped(rest.substr(0, end)) << '\n';
    }
    out << Escaped(rest) << '\n';
  }
  for (const DayViewName& name : kDayViews) {
    if (std::find(shown.begin(), shown.end(), name.view) == shown.end()) continue;
    // The heading is translated from name.name, while PrintJson uses name.option untranslated as
    // its key.
    if (headings) out << "\n== " << TrIn(language, "view", name.name) << '\n';
    for (const std::string& row : RowsOf(views, name.view))
      out << Escaped(row) << '\n';
  }
  // Without learning rows the heading is left out too, unlike the other views, whose headings
  // stand even over no rows.
  if (!learning || views.learning.empty()) return;
  if (headings) out << "\n== " << Tr(language, "Learning") << '\n';
  for (const LearningRow& row : views.learning)
    out << Escaped(row.Line()) << '\n';
}

// The views stand, but their notes and events may miss the personal dates.
void ReportUnreadableDates(const PersonalDateStore& personalDates, CliContext& context) {
  // An error code tests true when it holds an error. This only warns: the exit code of the run
  // does not change.
  if (const std::error_code error = personalDates.FolderError()) {
    context.err << "orelin-cli: "
                << Filled(TrFormat(context.language,
                                   "the personal dates cannot be read: the folder \"%s\" cannot be "
                                   "read (%s)"),
                          Escaped(personalDates.FolderPath().string()), error.message())
                << '\n';
  }
}

int RunDay(Arguments& args, CliContext& context) {
  const Language language = context.language;
  // Options and flags are taken before the positional date, and RequireNoneLeft comes after the
  // last of them; a new option must be taken above that call. TakeCustoms needs the settings as
  // well as the arguments, which is why the registry is opened in between.
  const std::string viewOption = args.TakeOption("--view").value_or("all");
  const bool json = args.TakeFlag("--json");
  const std::optional<std::string> toText = args.TakeOption("--to");
  RegistryStore registry(context.registryFile);
  const MinhagSettings minhag = TakeCustoms(args, registry);
  const std::optional<std::string> dateText = args.TakePositional();
  args.RequireNoneLeft();

  // "learning" is not a DayView, so it leaves this list empty just as a misspelt name does;
  // learningView tells the two apart below.
  std::vector<DayView> shown;
  for (const DayViewName& name : kDayViews) {
    if (viewOption == "all" || viewOption == name.option) shown.push_back(name.view);
  }
  const bool learningView = viewOption == "learning";
  if (shown.empty() && !learningView) {
    throw UsageError(Filled(TrFormat(language, "%s must be %s, %s, %s, %s, %s or %s, not '%s'"),
                            "--view", "main", "events", "times", "notes", "learning", "all",
                            viewOption));
  }
  const auto [from, to] = RequireDayRange(dateText, toText, language);

  ReportDamagedCurrentCity(registry, context);
  PersonalDateStore personalDates(context.documentsFolder, &registry);
  // CurrentCityOf gives something to be called for the city. The model gets it uncalled, while the
  // city name below is fetched by calling it at once.
  DayViewModel model(CurrentCityOf(registry), personalDates, context.language);
  DisplayOptions options;
  options.Load(registry);
  // The learning is a part of its own, shown only for the schedules chosen in Options.
  const bool learning = (viewOption == "all" || learningView) && options.learningShown != 0;
  model.SetMinhag(minhag);
  model.SetDisplayOptions(ForLanguage(options, registry, context.language));
  // Asked after the customs and options are loaded and before the first day is printed, so a busy
  // settings file ends the run without any day's output.
  if (registry.FoundBusy()) {
    context.err << SettingsBusyLine(registry.File(), context.language);
    return kExitFailure;
  }

  std::ostream& out = context.out;
  const std::string cityName = json ? CurrentCityOf(registry)().name : std::string();
  // Both ends count: from the 1st to the 3rd is two days apart, plus one makes three. Without --to
  // the range still goes through the same loop.
  const long dayCount = (to - from).WholeDays() + 1L;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    const DayViews views = model.RefreshViews(date);
    if (json) {
      // The first row of the times names the city as it is stored, in every language, as
      // scripts have read it.
      DayViews stored = views;
      // The test matters because front() on an empty list is undefined. The change is made on a
      // copy, as views is const.
      if (!stored.times.empty()) stored.times.front() = cityName;
      PrintJson(out, date, stored, shown, learning, PrayersOfDay(model.Calendar(), date));
    } else {
      // Each day of a range is told by a line of its own before the day's usual output.
      if (toText) out << "=== " << date.ShortDateText() << '\n';
      PrintText(out, views, shown, learning, context.language);
    }
    // Once per run is enough, as each further day would repeat the same warning. It follows the
    // first refresh, when the model has already built views with the store.
    if (i == 0) ReportUnreadableDates(personalDates, context);
  }
  return kExitOk;
}

}  // namespace

// The help text describes the keys, headings and defaults that the functions above produce, so a
// change to the output has to be made here too. N_ conventionally marks text for translation
// without translating it, which makes the English wording the key to its translations.
const Command kDayCommand = {
    "day",
    N_("what the main screen shows for a date: caption, Shabbat, events, times, notes"),
    N_("Usage: orelin-cli day [DATE] [--to DATE2] [--view main|events|times|notes|learning|all]\n"
       "                      [--json] [--israel | --diaspora]\n"
       "\n"
       "Prints what the main screen shows for DATE (YYYY-MM-DD; default today) in the current "
       "city\n"
       "with the settings and the personal dates: the caption of the Hebrew date, then each view\n"
       "under a heading \"== NAME\", one row per line:\n"
       "  Main View            the coming Shabbat: its Parasha, candle lighting and end\n"
       "  Events List View     the next nine days with a holiday, Rosh Hodesh or personal date\n"
       "  Times View           the city and every day time (zmanim) of the date\n"
       "  Events / Notes View  the holiday's notes, what the day's prayers add or leave out,\n"
       "                       the moon (molad, Shabbat Mevarchim, Kiddush Levana, Yom Kippur\n"
       "                       Katan) and the personal dates of the day\n"
       "  Learning             what the schedules chosen in Options (the Learning setting) learn\n"
       "                       on the day, one per line (see orelin-cli learning); none while\n"
       "                       none is chosen\n"
       "With --view NAME only that view's rows are printed, without caption or heading.\n"
       "In Hebrew (--language he) the caption, headings and rows are Hebrew, and clock times take\n"
       "the 24-hour form unless the Europe setting is stored as 0.\n"
       "--json prints one object instead: {\"date\", \"caption\", \"main\": [..],\n"
       "\"events\": [{\"days\", \"text\"}], \"times\": [..], \"notes\": [..],\n"
       "\"learning\": [{\"schedule\", \"title\", \"text\"}], \"notesIcon\"} (learning only while "
       "a\n"
       "schedule is chosen)\n"
       "(with --view, only that view's list); notesIcon is 180 when the day has notes, else 191.\n"
       "It ends with \"prayers\": {\"tachanunShaharit\" and \"tachanunMinha\" ({\"said\", "
       "\"rule\",\n"
       "\"eve\"}: the rule that leaves it out, and whether it holds tomorrow), \"hallel\" (none,\n"
       "half or whole) and \"hallelRule\", then true or false for \"yaalehVeYavo\", "
       "\"alHaNissim\",\n"
       "\"avinuMalkeinu\", \"mashivHaRuach\" (at Shaharit; else Morid HaTal),\n"
       "\"praiseChangesAtMusaf\", \"talUMatar\", \"talUMatarFromTonight\", \"selichotTonight\",\n"
       "\"birkatHaChama\", and \"hanukkahCandlesTonight\" (0-8)}.\n"
       "With --to DATE2, every day from DATE to DATE2 in turn, each as above: in text preceded by\n"
       "a line \"=== YYYY-MM-DD\", in JSON one object per line.\n"
       "\n"
       "Example: orelin-cli day 2024-10-25 --view times\n"),
    RunDay,
};

}  // namespace orelin::cli
