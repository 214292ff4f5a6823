/*
 * Prints what is learned on each day of a range, as text lines or as one JSON object a day.
 * RunLearning takes its options from the arguments, settles which schedules to show, then asks
 * LearningRows for each day's rows. The schedules come from the command line first, then from the
 * stored settings, then from the whole table. Settings are read and checked before the first day
 * is printed, so a busy registry gives an error and no partial output.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "learning/learning.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/learning_rows.h"

namespace orelin::cli {
namespace {

// The schedules of the --schedule options (each one name, or several parted by commas), in the
// order given and each once; a UsageError names an unknown one.
std::vector<LearningSchedule> TakeSchedules(Arguments& args) {
  std::vector<LearningSchedule> schedules;
  for (const std::string& value : args.TakeRepeatedOption("--schedule")) {
    std::string_view rest = value;
    // Each turn handles the name before the next comma, so "a,b" gives "a", then "b". A value
    // without a comma is one name, since substr(0, npos) takes everything. An empty piece, as
    // after the comma in "a,", is looked up like any other name.
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::string_view name = rest.substr(0, comma);
      const std::optional<LearningSchedule> schedule = LearningScheduleOfName(name);
      if (!schedule) {
        throw UsageError(Filled(TrFormat(args.language(), "%s: no schedule is named '%s' (see %s)"),
                                "--schedule", Escaped(name), "orelin-cli learning --help"));
      }
      if (std::find(schedules.begin(), schedules.end(), *schedule) == schedules.end())
        schedules.push_back(*schedule);
      // This test must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing
      // and repeat the last name forever.
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  return schedules;
}

// The last fallback of RunLearning, in the order of the LearningSchedules table.
std::vector<LearningSchedule> EverySchedule() {
  std::vector<LearningSchedule> schedules;
  for (const LearningScheduleInfo& info : LearningSchedules())
    schedules.push_back(info.schedule);
  return schedules;
}

int RunLearning(Arguments& args, CliContext& context) {
  const Language language = context.language;
  const bool json = args.TakeFlag("--json");
  const std::optional<std::string> toText = args.TakeOption("--to");
  std::vector<LearningSchedule> schedules = TakeSchedules(args);
  RegistryStore registry(context.registryFile);
  // TakeCustoms takes its own options out of args, so it has to run before RequireNoneLeft, which
  // ends the parsing by refusing leftovers.
  const HebrewCalendar calendar = CalendarOf(TakeCustoms(args, registry));
  const std::optional<std::string> dateText = args.TakePositional();
  args.RequireNoneLeft();

  const auto [from, to] = RequireDayRange(dateText, toText, language);
  // Empty means that --schedule was not given: TakeSchedules adds at least one schedule for a
  // given option or throws.
  if (schedules.empty()) {
    DisplayOptions options;
    options.Load(registry);
    schedules = LearningSchedulesOfBits(static_cast<std::uint32_t>(options.learningShown));
    if (schedules.empty()) schedules = EverySchedule();
  }
  // Checked after the last read of the registry and outside the block above, because TakeCustoms
  // uses the registry even when --schedule is given.
  if (registry.FoundBusy()) {
    context.err << SettingsBusyLine(registry.File(), language);
    return kExitFailure;
  }

  std::ostream& out = context.out;
  // Both ends count: from 2020-01-05 to 2020-01-07 is 2 whole days apart, plus 1, so 3 days are
  // printed.
  const long dayCount = (to - from).WholeDays() + 1L;
  for (long i = 0; i < dayCount; ++i) {
    const CivilDateTime date = from + TimeSpan(static_cast<double>(i));
    const std::vector<LearningRow> rows =
        LearningRows(date, schedules, calendar.Schedule(), language);
    // A day without rows still prints its object, with an empty "learning" array, while the text
    // form prints nothing for it.
    if (json) {
      out << "{\"date\": " << JsonString(date.ShortDateText())
          << ", \"learning\": " << LearningJson(rows) << "}\n";
      continue;
    }
    for (const LearningRow& row : rows)
      out << date.ShortDateText() << "  " << row.Line() << '\n';
  }
  return kExitOk;
}

// Ends at the "Schedules:" heading because LearningHelp appends the list and the example. N_ only
// marks the text for translation; Tr looks it up there.
constexpr const char* kLearningHelp = N_(
    "Usage: orelin-cli learning [DATE] [--to DATE2] [--schedule NAME]... [--json]\n"
    "                           [--israel | --diaspora]\n"
    "\n"
    "Prints what the daily learning schedules learn on DATE (YYYY-MM-DD; default today), one\n"
    "line for each schedule: the date, the schedule and the day's part, as in\n"
    "\"2020-01-05  Daf Yomi: Berakhot 2\". With --to DATE2, every day from DATE to DATE2.\n"
    "--schedule NAME chooses a schedule; give it again, or several names parted by commas, for\n"
    "more. Without it: the schedules chosen in Options (the Learning setting), or every\n"
    "schedule when none is chosen.\n"
    "A schedule that learns nothing on a day prints no line for it: every one before its first\n"
    "cycle, Yerushalmi Yomi on Yom Kippur and on the fast of Tisha BeAv, Pirkei Avot on any day\n"
    "but a Shabbat of the summer. Pirkei Avot follows the calendar of the bIsDiaspora setting;\n"
    "--israel or --diaspora chooses one for this run.\n"
    "In Hebrew (--language he) the works are named in Hebrew letters and the numbers are\n"
    "Hebrew numerals.\n"
    "--json prints one object for each day instead:\n"
    "{\"date\", \"learning\": [{\"schedule\", \"title\", \"text\"}]}, schedule being the name "
    "below.\n"
    "\n"
    "Schedules:\n");

std::string LearningHelp(Language language) {
  std::string help(Tr(language, kLearningHelp));
  for (const LearningScheduleInfo& info : LearningSchedules()) {
    // Pads the name to 18 columns: "daf-yomi" has 8 characters and gets 10 spaces. A name may not
    // exceed 18, as the unsigned subtraction would wrap to a huge length.
    help += "  " + std::string(info.name) + std::string(18 - info.name.size(), ' ') +
            std::string(LearningTitle(info.schedule, language)) + '\n';
  }
  help +=
      Tr(language, "\nExample: orelin-cli learning 2020-01-05 --schedule daf-yomi,mishna-yomit\n");
  return help;
}

// Must stay above kLearningCommand, which reads it during its own initialization; objects in one
// file are initialized in the order they are defined.
const std::string kLearningHelpText = LearningHelp(Language::english);

}  // namespace

// Builds a JSON array with one object for each row, in the order given; no rows give "[]".
// JsonString supplies the quotes around each value, so none are added here.
std::string LearningJson(const std::vector<LearningRow>& rows) {
  std::string json = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    json += std::string(i ? ", " : "") + "{\"schedule\": " + JsonString(rows[i].name) +
            ", \"title\": " + JsonString(rows[i].title) +
            ", \"text\": " + JsonString(rows[i].text) + '}';
  }
  return json + ']';
}

const Command kLearningCommand = {
    "learning",
    N_("the day's Daf Yomi, Mishna Yomit, Rambam, Tehillim and more"),
    kLearningHelpText,
    RunLearning,
    true,
    LearningHelp,
};

}  // namespace orelin::cli
