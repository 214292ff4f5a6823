#include <ostream>
#include <string>

#include "calendar/hebrew_calendar.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "personal/personal_date_store.h"
#include "platform/utf.h"

namespace orelin::cli {
namespace {

// A path in a message, quoted; a name in it may hold anything a file name can.
std::string Quoted(const std::filesystem::path& path) {
  return '"' + Escaped(path.string()) + '"';
}

void PrintDate(std::ostream& out, const PersonalDate& date) {
  // The day the date falls on, as the Hebrew columns have it: a time in the last half second
  // of a day would round its text to the next one.
  out << date.date.Date().ShortDateText() << '\t' << unsigned{date.hebrewDay} << '\t'
      << unsigned{date.hebrewMonth} << '\t' << date.hebrewYear << '\t' << Escaped(date.name) << '\t'
      << Escaped(date.notes) << '\t' << DateKindName(date.kind) << '\t' << Escaped(date.fileName)
      << '\n';
}

void RequireUsableName(std::string_view name) {
  if (IsDateNameTooLong(name)) {
    throw UsageError("name too long: " + std::to_string(name.size()) +
                     " bytes; as a file name with .hdate it may have at most " +
                     std::to_string(kMaxFileNameBytes - PersonalDateStore::kExtension.size()));
  }
  if (!IsAcceptableDateName(name)) {
    throw UsageError("cannot use '" + std::string(name) +
                     "' as a name: it is also the file name, so it must not be empty, \".\" or "
                     "\"..\", nor hold a slash, a backslash or a NUL, and must be UTF-8");
  }
}

std::string RequireDateName(Arguments& args) {
  std::string name = args.RequirePositional("NAME");
  RequireUsableName(name);
  return name;
}

// A documents folder that cannot be read is said so, rather than listed as empty.
bool ReportUnreadableFolder(const PersonalDateStore& store, CliContext& context) {
  const std::error_code error = store.FolderError();
  if (!error) return false;
  context.err << "orelin-cli: the folder " << Quoted(store.FolderPath())
              << " cannot be read: " << error.message() << '\n';
  return true;
}

int ListDates(PersonalDateStore& store, CliContext& context) {
  store.EnsureLoaded();
  if (ReportUnreadableFolder(store, context)) return kExitFailure;
  for (const PersonalDate& date : store.Dates())
    PrintDate(context.out, date);
  return kExitOk;
}

std::optional<DateKind> TakeKind(Arguments& args) {
  const std::optional<std::string> text = args.TakeOption("--kind");
  if (!text) return std::nullopt;
  const std::optional<DateKind> kind = ParseDateKind(*text);
  if (!kind) {
    throw UsageError("--kind must be birthday, yahrzeit or other, not '" + *text + "'");
  }
  return *kind;
}

int AddDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const bool replace = args.TakeFlag("--replace");
  const std::optional<DateKind> kind = TakeKind(args);
  const CivilDateTime date = RequireIsoDate(args.RequirePositional("DATE"));
  const std::string name = RequireDateName(args);
  const std::string notes = args.TakePositional().value_or("");
  args.RequireNoneLeft();
  if (!IsWellFormedUtf8(notes)) throw UsageError("NOTES is not valid UTF-8 text");
  if (!IsStorableDate(date)) {
    throw UsageError(date.ShortDateText() + " is outside the years the calendar covers");
  }
  // Another date's file is only replaced when asked, also one that cannot be read.
  if (!replace && store.HasFileOfName(name)) {
    context.err << "orelin-cli: a date named '" << Escaped(name) << "' is already there ("
                << Quoted(*store.PathOfName(name)) << "); --replace replaces it\n";
    return kExitFailure;
  }
  if (!store.SaveDate(date, name, notes)) {
    std::error_code error;
    if (!std::filesystem::is_directory(store.FolderPath(), error)) {
      context.err << "orelin-cli: there is no folder " << Quoted(store.FolderPath()) << '\n';
    } else {
      context.err << "orelin-cli: could not write " << Quoted(*store.PathOfName(name)) << '\n';
    }
    return kExitFailure;
  }
  // Without --kind a date that replaces another keeps its kind.
  if (kind && !store.SetKind(name, *kind)) {
    context.err << "orelin-cli: the date was saved, but its kind cannot be stored in "
                << Escaped(context.registryFile.string()) << '\n';
    return kExitFailure;
  }
  context.stored = "the date was saved";
  const HebrewDate hebrew = DatesOnlyCalendar().CivilToHebrew(date);
  PrintDate(context.out, {date, hebrew.day, hebrew.month, hebrew.year, name, notes,
                          store.PathOfName(name)->filename().string(), store.KindOf(name)});
  return kExitOk;
}

// The file of NAME, or else NAME itself as a file name from the list ("Mom.hdate"), so that a
// file whose name inside differs from its own can be deleted too.
std::optional<std::filesystem::path> FileToDelete(const PersonalDateStore& store,
                                                  std::string_view word) {
  std::error_code error;
  for (const auto& path : {store.PathOfName(word), store.PathOfFileName(word)}) {
    if (path && std::filesystem::exists(std::filesystem::symlink_status(*path, error))) return path;
  }
  return std::nullopt;
}

int DeleteDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::string word = args.RequirePositional("NAME");
  args.RequireNoneLeft();
  if (!store.PathOfFileName(word)) RequireUsableName(word);
  const std::optional<std::filesystem::path> path = FileToDelete(store, word);
  if (!path) {
    context.err << "orelin-cli: there is no date file " << Escaped(word) << ".hdate in "
                << Quoted(store.FolderPath()) << '\n';
    return kExitFailure;
  }
  if (!store.DeleteDateFile(*path)) {
    context.err << "orelin-cli: could not delete " << Quoted(*path) << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

int RunDates(Arguments& args, CliContext& context) {
  RegistryStore registry(context.registryFile);
  // No conversion here needs the list loaded: each action loads it once, when it needs it.
  PersonalDateStore store(context.documentsFolder, &registry);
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
    "       orelin-cli dates add [--replace] [--kind birthday|yahrzeit|other] DATE NAME [NOTES]\n"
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
    "                     file\n"
    "                   Line breaks, tabs and backslashes are written as \\n, \\t and \\\\,\n"
    "                   other control characters as \\xHH. A folder that cannot be read is\n"
    "                   an error (exit code 1), not an empty list.\n"
    "dates add          saves the date DATE (YYYY-MM-DD) under NAME and prints its line.\n"
    "                   NAME must not be empty, \".\" or \"..\", nor hold / or \\, and\n"
    "                   NAME.hdate may have at most 255 bytes. A date of that name is only\n"
    "                   replaced with --replace (else exit code 1). --kind is birthday,\n"
    "                   yahrzeit or other (the default for a new name; a date that\n"
    "                   replaces one keeps its kind).\n"
    "dates delete       deletes the file NAME.hdate, or the file named NAME as the list's\n"
    "                   last column gives it, and its kind.\n"
    "\n"
    "Example: orelin-cli dates add --kind yahrzeit 2023-10-20 \"Grandfather's yahrzeit\"\n",
    RunDates,
};

}  // namespace orelin::cli
