#include <ostream>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "personal/personal_date_store.h"

namespace orelin::cli {
namespace {

// One line per date keeps its fields apart: line breaks, tabs and the escape itself are written
// as \n, \t and \\.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (const char c = text[i]) {
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        escaped += "\\n";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void PrintDate(std::ostream& out, const PersonalDate& date) {
  out << date.date.ShortDateText() << '\t' << unsigned{date.hebrewDay} << '\t'
      << unsigned{date.hebrewMonth} << '\t' << date.hebrewYear << '\t' << Escaped(date.name) << '\t'
      << Escaped(date.notes) << '\t' << DateKindName(date.kind) << '\n';
}

std::string RequireDateName(Arguments& args) {
  std::string name = args.RequirePositional("NAME");
  if (!IsAcceptableDateName(name)) {
    throw UsageError("cannot use '" + Escaped(name) +
                     "' as a name: it is also the file name, so it must not be empty, \".\" or "
                     "\"..\", nor hold /, \\ or a NUL, and must be UTF-8");
  }
  return name;
}

int ListDates(PersonalDateStore& store, CliContext& context) {
  store.EnsureLoaded();
  for (const PersonalDate& date : store.Dates())
    PrintDate(context.out, date);
  return kExitOk;
}

std::optional<DateKind> TakeKind(Arguments& args) {
  const std::optional<std::string> text = args.TakeOption("--kind");
  if (!text) return std::nullopt;
  const std::optional<DateKind> kind = ParseDateKind(*text);
  if (!kind) {
    throw UsageError("--kind must be birthday, yahrzeit or other, not '" + Escaped(*text) + "'");
  }
  return *kind;
}

int AddDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::optional<DateKind> kind = TakeKind(args);
  const CivilDateTime date = RequireIsoDate(args.RequirePositional("DATE"));
  const std::string name = RequireDateName(args);
  const std::string notes = args.TakePositional().value_or("");
  args.RequireNoneLeft();
  if (!IsStorableDate(date)) {
    throw UsageError(date.ShortDateText() + " is outside the years the calendar covers");
  }
  if (!store.SaveDate(date, name, notes)) {
    std::error_code error;
    if (!std::filesystem::is_directory(store.FolderPath(), error)) {
      context.err << "orelin-cli: there is no folder " << store.FolderPath() << '\n';
    } else {
      context.err << "orelin-cli: could not write " << *store.PathOfName(name) << '\n';
    }
    return kExitFailure;
  }
  // Without --kind a date that replaces another keeps its kind.
  if (kind && !store.SetKind(name, *kind)) {
    context.err << "orelin-cli: the date was saved, but its kind cannot be stored in "
                << context.registryFile.string() << '\n';
    return kExitFailure;
  }
  const HebrewDate hebrew = HebrewCalendar().CivilToHebrew(date);
  PrintDate(context.out,
            {date, hebrew.day, hebrew.month, hebrew.year, name, notes, store.KindOf(name)});
  return kExitOk;
}

int DeleteDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::string name = RequireDateName(args);
  args.RequireNoneLeft();
  const std::filesystem::path path = *store.PathOfName(name);
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    context.err << "orelin-cli: there is no date file " << path << '\n';
    return kExitFailure;
  }
  if (!store.DeleteDateFile(path)) {
    context.err << "orelin-cli: could not delete " << path << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

int RunDates(Arguments& args, CliContext& context) {
  RegistryStore registry(context.registryFile);
  PersonalDateStore store(context.documentsFolder, &registry);
  const ScopedEnsureLoadedHook hook(store);
  const std::optional<std::string> action = args.TakePositional();
  if (!action) {
    args.RequireNoneLeft();
    return ListDates(store, context);
  }
  if (*action == "add") return AddDate(args, store, context);
  if (*action == "delete") return DeleteDate(args, store, context);
  throw UsageError("unknown action: 'dates " + *action + "' (expected add or delete)");
}

}  // namespace

const Command kDatesCommand = {
    "dates",
    "list, add and delete the personal dates",
    "Usage: orelin-cli dates\n"
    "       orelin-cli dates add [--kind birthday|yahrzeit|other] DATE NAME [NOTES]\n"
    "       orelin-cli dates delete NAME\n"
    "\n"
    "The personal dates (birthdays, yahrzeits, ...) are kept one per file, NAME.hdate, in the\n"
    "documents folder (see --documents). Each recurs every Hebrew year on its Hebrew day and\n"
    "month. Its kind, kept in the settings database (see --registry), decides the day in a\n"
    "year without that day or month: a birthday or other date in Adar II is kept in Adar of\n"
    "a common year, one in a common Adar in Adar II of a leap year, and 30 Heshvan, 30 Kislev\n"
    "and 30 Adar I move to the next day; a yahrzeit keeps the last Adar for Adar II, Adar I\n"
    "for a common Adar, 30 Shevat for 30 Adar I, and for 30 Heshvan or 30 Kislev the last day\n"
    "of the month when the first anniversary had no 30th.\n"
    "\n"
    "dates              lists them in the order of their file names, one line each,\n"
    "                   tab-separated:\n"
    "                     date  hebrew-day  hebrew-month(1-13)  hebrew-year  name  notes  kind\n"
    "                   Line breaks, tabs and backslashes are written as \\n, \\t and \\\\.\n"
    "dates add          saves the date DATE (YYYY-MM-DD) under NAME, replacing a date of that\n"
    "                   name, and prints its line. NAME must not be empty, \".\" or \"..\", nor\n"
    "                   hold / or \\. --kind is birthday, yahrzeit or other (the default\n"
    "                   for a new name; a date that replaces one keeps its kind).\n"
    "dates delete       deletes the file NAME.hdate and its kind.\n"
    "\n"
    "Example: orelin-cli dates add --kind yahrzeit 2023-10-20 \"Grandfather's yahrzeit\"\n",
    RunDates,
};

}  // namespace orelin::cli
