/*
 * Carries out the dates command: listing, adding, showing, deleting, exporting and importing
 * personal dates. RunDates builds one RegistryStore and one PersonalDateStore and passes the store
 * to the function of the chosen action. An action checks its options and words before it writes
 * anything; bad ones leave as UsageError (exit 2), while trouble with files or settings goes to
 * standard error with exit 1. The dates lie in files but their kinds and after-sunset marks in the
 * settings database, so one add may write to both. Add and import note in context.stored what was
 * kept, for RunCommands to tell if the output fails.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_calendar.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "personal/coming_anniversaries.h"
#include "personal/date_csv.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
#include "platform/utf.h"

namespace orelin::cli {
namespace {

// A path in a message, quoted; a name in it may hold anything a file name can.
std::string Quoted(const std::filesystem::path& path) {
  return '"' + Escaped(path.string()) + '"';
}

// Writes the nine tab-separated columns that the help of the command lists, for the list and for
// the line that add prints. Name, notes and file name go through Escaped, so that a tab or line
// break in them cannot shift a column or split the row. A date without the mark still ends in a
// tab and an empty last column.
void PrintDate(std::ostream& out, const PersonalDate& date) {
  // The day the date falls on, as the Hebrew columns have it: a time in the last half second
  // of a day would round its text to the next one.
  out << date.date.Date().ShortDateText() << '\t' << unsigned{date.hebrewDay} << '\t'
      << unsigned{date.hebrewMonth} << '\t' << date.hebrewYear << '\t' << Escaped(date.name) << '\t'
      << Escaped(date.notes) << '\t' << DateKindName(date.kind) << '\t' << Escaped(date.fileName)
      << '\t' << (date.afterSunset ? "after-sunset" : "") << '\n';
}

// The length is tested first, so that a long name is answered with the numbers. The limit counts
// bytes, not letters: with the 255 bytes and the extension .hdate that the help gives, 249 remain,
// which is 124 Hebrew letters of two bytes each in UTF-8.
void RequireUsableName(std::string_view name, Language language) {
  if (IsDateNameTooLong(name)) {
    throw UsageError(
        Filled(TrFormat(language,
                        "name too long: %s bytes; as a file name with %s it may have at most %s"),
               std::to_string(name.size()), PersonalDateStore::kExtension,
               std::to_string(kMaxFileNameBytes - PersonalDateStore::kExtension.size())));
  }
  // The name goes into the exception unescaped because Dispatch escapes the whole message of a
  // UsageError. Complain escapes nothing itself, so the calls below wrap names and paths in
  // Escaped or Quoted.
  if (!IsAcceptableDateName(name)) {
    throw UsageError(Filled(TrFormat(language,
                                     "cannot use '%s' as a name: it is also the file name, so "
                                     "it must not be empty, \".\" or \"..\", nor hold a "
                                     "slash, a backslash or a %s, and must be %s"),
                            name, "NUL", "UTF-8"));
  }
}

std::string RequireDateName(Arguments& args) {
  std::string name = args.RequirePositional("NAME");
  RequireUsableName(name, args.language());
  return name;
}

// A documents folder that cannot be read is said so, rather than listed as empty.
bool ReportUnreadableFolder(const PersonalDateStore& store, CliContext& context) {
  // The callers load the store before they ask for this error. True means that the message has
  // been written and the caller should only return kExitFailure.
  const std::error_code error = store.FolderError();
  if (!error) return false;
  context.err << "orelin-cli: "
              << Filled(TrFormat(context.language, "the folder %s cannot be read: %s"),
                        Quoted(store.FolderPath()), error.message())
              << '\n';
  return true;
}

int ListDates(PersonalDateStore& store, CliContext& context) {
  store.EnsureLoaded();
  if (ReportUnreadableFolder(store, context)) return kExitFailure;
  for (const PersonalDate& date : store.Dates())
    PrintDate(context.out, date);
  return kExitOk;
}

// Nothing means that --kind was not given, which is not the same as "other": AddDate then leaves
// the stored kind alone, while an explicit "other" is stored.
std::optional<DateKind> TakeKind(Arguments& args) {
  const std::optional<std::string> text = args.TakeOption("--kind");
  if (!text) return std::nullopt;
  const std::optional<DateKind> kind = ParseDateKind(*text);
  if (!kind) {
    throw UsageError(Filled(TrFormat(args.language(), "%s must be %s, %s or %s, not '%s'"),
                            "--kind", "birthday", "yahrzeit", "other", *text));
  }
  return *kind;
}

// --after-sunset or --before-sunset; nothing when neither is given.
std::optional<bool> TakeSunsetMark(Arguments& args) {
  const bool after = args.TakeFlag("--after-sunset");
  const bool before = args.TakeFlag("--before-sunset");
  if (after && before) {
    throw UsageError(Filled(TrFormat(args.language(), "%s and %s contradict each other"),
                            "--after-sunset", "--before-sunset"));
  }
  if (!after && !before) return std::nullopt;
  // Exactly one flag is set here, so false stands for an explicit --before-sunset. AddDate needs
  // that apart from no answer, since false clears the mark of a replaced date and no answer keeps
  // it.
  return after;
}

// Saves in three steps: the file, then the kind, then the mark. A later step that fails does not
// undo the earlier ones; its message says that the date was saved, and the exit code is still 1.
// All checks of the arguments stand before the first step, so bad input changes nothing.
int AddDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const bool replace = args.TakeFlag("--replace");
  const std::optional<DateKind> kind = TakeKind(args);
  const std::optional<bool> givenMark = TakeSunsetMark(args);
  const Language language = context.language;
  const CivilDateTime date = RequireIsoDate(args.RequirePositional("DATE"), language);
  const std::string name = RequireDateName(args);
  // NOTES is optional, and leaving it out saves empty notes. With --replace the old notes are
  // therefore not carried over, unlike the kind and the mark.
  const std::string notes = args.TakePositional().value_or("");
  args.RequireNoneLeft();
  if (!IsWellFormedUtf8(notes)) {
    throw UsageError(Filled(TrFormat(language, "%s is not valid %s text"), "NOTES", "UTF-8"));
  }
  // A replaced date's mark holds unless given anew; a new name starts before sunset.
  const bool afterSunset =
      givenMark.value_or(replace && store.HasFileOfName(name) && store.IsAfterSunset(name));
  // The mark belongs to the check because a date after sunset takes the Hebrew date of the next
  // civil day, which for the last covered day would lie beyond the calendar.
  if (!IsStorableDate(date, afterSunset)) {
    throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                            date.ShortDateText()));
  }
  // Another date's file is only replaced when asked, also one that cannot be read.
  if (!replace && store.HasFileOfName(name)) {
    // PathOfName is dereferenced without a test from here on; this relies on RequireDateName
    // having accepted the name above.
    Complain(context,
             TrFormat(context.language, "a date named '%s' is already there (%s); %s replaces it"),
             Escaped(name), Quoted(*store.PathOfName(name)), "--replace");
    return kExitFailure;
  }
  // SaveDate only says whether it worked, so the folder is looked at afterwards to pick the more
  // helpful message. The error_code overload keeps is_directory from throwing; a folder that
  // cannot be examined then counts as missing.
  if (!store.SaveDate(date, name, notes)) {
    std::error_code error;
    if (!std::filesystem::is_directory(store.FolderPath(), error)) {
      Complain(context, TrFormat(context.language, "there is no folder %s"),
               Quoted(store.FolderPath()));
    } else {
      Complain(context, TrFormat(context.language, "could not write %s"),
               Quoted(*store.PathOfName(name)));
    }
    return kExitFailure;
  }
  // Without --kind a date that replaces another keeps its kind.
  if (kind && !store.SetKind(name, *kind)) {
    Complain(context,
             TrFormat(context.language, "the date was saved, but its kind cannot be stored in %s"),
             Escaped(context.registryFile.string()));
    return kExitFailure;
  }
  // The mark of a replaced file is dropped with it when not kept; a new name may find a
  // stale mark left by a file deleted by hand, which is cleared too.
  if (store.IsAfterSunset(name) != afterSunset && !store.SetAfterSunset(name, afterSunset)) {
    Complain(context,
             TrFormat(context.language,
                      "the date was saved, but its after-sunset mark cannot be stored in %s"),
             Escaped(context.registryFile.string()));
    return kExitFailure;
  }
  // Set only once file, kind and mark are all kept; the failures above tell of the saved date
  // themselves. If the line below cannot be written, CheckedOutput ends its message with "; the
  // date was saved all the same".
  context.stored = Tr(language, "the date was saved");
  // The row is put together from the values just saved, without loading the folder again. The kind
  // is read back from the store because --kind may not have been given.
  PersonalDate saved{.date = date,
                     .name = name,
                     .notes = notes,
                     .fileName = store.PathOfName(name)->filename().string(),
                     .kind = store.KindOf(name),
                     .afterSunset = afterSunset};
  // A saved date is one the calendar converts; its Hebrew columns are otherwise 0.
  FillHebrewDay(saved);
  PrintDate(context.out, saved);
  return kExitOk;
}

// The date of NAME, or else of the file named NAME as the list's last column gives it.
const PersonalDate* FindDate(PersonalDateStore& store, std::string_view word) {
  store.EnsureLoaded();
  // "Mom" becomes "Mom.hdate" and is found in the first pass. "Mom.hdate" becomes
  // "Mom.hdate.hdate", so normally only the second pass finds it. The order lets a NAME win when a
  // word fits both. The pointer returned leads into the store's own list and is good only while
  // that list stays unchanged.
  const std::optional<std::filesystem::path> path = store.PathOfName(word);
  const std::string byName = path ? path->filename().string() : std::string();
  for (const PersonalDate& date : store.Dates()) {
    if (date.fileName == byName) return &date;
  }
  for (const PersonalDate& date : store.Dates()) {
    if (date.fileName == word) return &date;
  }
  return nullptr;
}

// The help text below names both 10 and 200 in words of its own, so a change here needs one there
// and in its translations.
constexpr long kDefaultYears = 10;
constexpr long kMaxYears = 200;

std::string_view WeekdayOf(CivilDateTime day, Language language) {
  return WeekdayName(language, day.DayOfWeek());
}

// "Adar 6, 5787", or in Hebrew "ו׳ אדר תשפ״ז".
std::string HebrewDateOf(const HebrewDate& hebrew, Language language) {
  return HebrewDateIn(language, hebrew);
}

// Lists the coming anniversaries of one date and writes nothing to the store. The number of years
// is checked against its bounds before anything is looked up, which also makes the later cast from
// long to int lossless.
int ShowDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const Language language = context.language;
  const long years = args.TakeIntegerOption("--years").value_or(kDefaultYears);
  if (years < 1 || years > kMaxYears) {
    throw UsageError(Filled(TrFormat(language, "%s must be from 1 to %s, not %s"), "--years",
                            std::to_string(kMaxYears), std::to_string(years)));
  }
  const std::optional<std::string> fromText = args.TakeOption("--from");
  const bool json = args.TakeFlag("--json");
  const std::string word = args.RequirePositional("NAME");
  args.RequireNoneLeft();
  // Date() drops the time of day from the present moment, so that the default starts at today as a
  // whole day, like a date given with --from.
  const CivilDateTime from =
      fromText ? RequireIsoDate(*fromText, language) : CivilDateTime::Now().Date();
  if (!IsCoveredDay(from)) {
    throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                            from.ShortDateText()));
  }
  const PersonalDate* date = FindDate(store, word);
  if (!date) {
    // FindDate also comes back empty when the folder could not be read, so that cause is ruled out
    // before the date is called missing.
    if (ReportUnreadableFolder(store, context)) return kExitFailure;
    Complain(context, TrFormat(context.language, "there is no date %s in %s"), Escaped(word),
             Quoted(store.FolderPath()));
    return kExitFailure;
  }
  const bool yahrzeit = date->kind == DateKind::yahrzeit;
  // The mark shifts the Hebrew date first: 2023-10-20 is 5 Heshvan 5784, but after sunset it
  // counts as 6 Heshvan. The kind then decides which day stands in for it in a year that lacks the
  // day or month.
  const std::vector<ComingAnniversary> coming = ComingAnniversaries(
      date->kind, PersonalHebrewDate(date->date, date->afterSunset), from, static_cast<int>(years));
  std::ostream& out = context.out;
  if (json) out << '[';
  for (std::size_t i = 0; i < coming.size(); ++i) {
    const ComingAnniversary& anniversary = coming[i];
    const HebrewDate& hebrew = anniversary.hebrew;
    const std::string hebrewText = HebrewDateOf(hebrew, language);
    // A yahrzeit is kept from the sunset that begins its Hebrew day, the civil evening before.
    const std::string evening =
        yahrzeit ? (anniversary.day - TimeSpan(1)).ShortDateText() : std::string();
    // The comma goes before each object but the first, so no trailing one is left and an empty
    // result is still the valid array []. Without --json an empty result prints nothing.
    if (json) {
      out << (i ? ", " : "") << "{\"date\": " << JsonString(anniversary.day.ShortDateText())
          << ", \"weekday\": " << JsonString(WeekdayOf(anniversary.day, language))
          << ", \"hebrew\": " << JsonString(hebrewText)
          << ", \"hebrewDay\": " << unsigned{hebrew.day}
          << ", \"hebrewMonth\": " << unsigned{hebrew.month} << ", \"hebrewYear\": " << hebrew.year
          << ", \"eveningBefore\": " << (yahrzeit ? JsonString(evening) : "null") << '}';
    } else {
      // For a birthday or other date the fourth column is empty but its tab is still written, so
      // scripts find four columns in each row. A yahrzeit on 2024-11-07 has "from sunset
      // 2024-11-06" there.
      out << anniversary.day.ShortDateText() << '\t' << WeekdayOf(anniversary.day, language) << '\t'
          << hebrewText << '\t'
          << (yahrzeit ? Filled(TrFormat(language, "from sunset %s"), evening) : std::string())
          << '\n';
    }
  }
  if (json) out << "]\n";
  return kExitOk;
}

// The file of NAME, or else NAME itself as a file name from the list ("Mom.hdate"), so that a
// file whose name inside differs from its own can be deleted too.
std::optional<std::filesystem::path> FileToDelete(const PersonalDateStore& store,
                                                  std::string_view word) {
  // Looks on the disk rather than in the loaded list, so that a file whose content cannot be read
  // can be deleted as well. symlink_status does not follow links, so a link whose target is gone
  // still counts as there. With the error_code a failed lookup does not throw but counts as no
  // file.
  std::error_code error;
  for (const auto& path : {store.PathOfName(word), store.PathOfFileName(word)}) {
    if (path && std::filesystem::exists(std::filesystem::symlink_status(*path, error))) return path;
  }
  return std::nullopt;
}

int DeleteDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::string word = args.RequirePositional("NAME");
  args.RequireNoneLeft();
  // A word that can be a file name skips the check for names: with its extension it may be longer
  // than a NAME is allowed to be. For other words RequireUsableName says what is wrong with them.
  if (!store.PathOfFileName(word)) RequireUsableName(word, context.language);
  const std::optional<std::filesystem::path> path = FileToDelete(store, word);
  if (!path) {
    Complain(context, TrFormat(context.language, "there is no date file %s in %s"),
             Escaped(word) + ".hdate", Quoted(store.FolderPath()));
    return kExitFailure;
  }
  if (!store.DeleteDateFile(*path)) {
    Complain(context, TrFormat(context.language, "could not delete %s"), Quoted(*path));
    return kExitFailure;
  }
  // Success prints nothing, so there is no output whose loss would call for context.stored.
  return kExitOk;
}

// A missing --csv and an empty file name are refused alike, so export and import can use the path
// without a test.
std::filesystem::path RequireCsvFile(Arguments& args) {
  const std::optional<std::string> file = args.TakeOption("--csv");
  if (!file || file->empty()) {
    throw UsageError(Filled(TrFormat(args.language(), "%s needs the name of a file"), "--csv"));
  }
  return *file;
}

int ExportDates(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::filesystem::path file = RequireCsvFile(args);
  args.RequireNoneLeft();
  store.EnsureLoaded();
  // Has to come before the CSV file is written: an unreadable folder yields no dates, and an
  // earlier export would be overwritten with an empty one.
  if (ReportUnreadableFolder(store, context)) return kExitFailure;
  if (const std::error_code error = WriteDatesCsvFile(file, store.Dates())) {
    Complain(context, TrFormat(context.language, "could not write %s: %s"), Quoted(file),
             error.message());
    return kExitFailure;
  }
  // DateFiles counts the files found and Dates those that could be read: 12 files and 10 dates
  // give 2 unread. The subtraction is unsigned and relies on there being no more dates than files.
  // Unread files are told on standard error, but the exit code stays 0, since the rest was
  // exported.
  const std::size_t unread = store.DateFiles().size() - store.Dates().size();
  if (unread > 0) {
    Complain(context, TrFormat(context.language, "%s date files cannot be read and are not in %s"),
             std::to_string(unread), Quoted(file));
  }
  context.out << Filled(TrFormat(context.language, "wrote %s dates to %s"),
                        std::to_string(store.Dates().size()), Quoted(file))
              << '\n';
  return kExitOk;
}

// The wording for add and replace depends on the dry run, but a kept date reads the same both
// ways, since nothing is done to it in either case.
std::string ActionText(const ImportStep& step, bool dryRun, Language language) {
  switch (step.action) {
    case ImportAction::add:
      return std::string(dryRun ? Tr(language, "would add") : Tr(language, "added"));
    case ImportAction::replace:
      return std::string(dryRun ? Tr(language, "would replace") : Tr(language, "replaced"));
    case ImportAction::keep:
      if (step.same) return std::string(Tr(language, "kept (the same)"));
      return Filled(TrFormat(language, "kept (a date of that name is there; %s replaces it)"),
                    "--replace");
  }
  // Reached only if the action is none of the three cases above.
  return {};
}

// Works in stages: read and check the whole CSV file, load the store, plan a step for each date,
// then apply the plan. The store is not touched until the file has been accepted, and a dry run
// goes through the same planning as a real one, so both come to the same decisions.
int ImportDates(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const bool dryRun = args.TakeFlag("--dry-run");
  const bool skipBad = args.TakeFlag("--skip-bad");
  const bool replace = args.TakeFlag("--replace");
  const std::filesystem::path file = RequireCsvFile(args);
  args.RequireNoneLeft();
  const Language language = context.language;
  const CsvDates csv = ReadDateCsvFile(file, language);
  // --skip-bad forgives bad rows only; a fatal problem refuses the file with or without it.
  if (!csv.problems.empty() && (csv.fatal || !skipBad)) {
    const CsvRowProblem& first = csv.problems.front();
    if (first.line == 0) {
      Complain(context, "%s", Escaped(first.reason));
      return kExitFailure;
    }
    const char* format = TrFormat(language,
                                  "%s, line %s: %s; nothing was imported (%s leaves out the rows "
                                  "that cannot be taken)");
    // This format has no place for the advice about --skip-bad, which would not help here; the
    // fourth argument below is then left over.
    if (csv.fatal) format = TrFormat(language, "%s, line %s: %s; nothing was imported");
    Complain(context, format, Quoted(file), std::to_string(first.line), Escaped(first.reason),
             "--skip-bad");
    return kExitFailure;
  }
  for (const CsvRowProblem& problem : csv.problems) {
    Complain(context, TrFormat(language, "%s, line %s skipped: %s"), Quoted(file),
             std::to_string(problem.line), Escaped(problem.reason));
  }
  store.EnsureLoaded();
  // An unreadable folder would look empty, and names that are already there could be planned as
  // new.
  if (ReportUnreadableFolder(store, context)) return kExitFailure;
  const std::vector<ImportStep> plan = PlanDateImport(csv.dates, store, replace);
  std::error_code error;
  // -1 means that no step failed; any other result is the index in the plan of the step that did.
  // A dry run takes the -1 without calling ApplyDateImport, and that alone keeps it from writing.
  const std::ptrdiff_t failed = dryRun ? -1 : ApplyDateImport(plan, store, &error);
  // Indexed by the value of ImportAction, and the summary reads the places as added, kept and
  // replaced. The enumerators must therefore keep the values add 0, keep 1, replace 2.
  std::size_t counts[3] = {};
  for (std::size_t i = 0; i < plan.size(); ++i) {
    // Steps from the failed one on were not carried out, so they are neither printed nor counted,
    // except those that keep a date, which hold without any writing. With add, keep, replace, add,
    // keep and a failure at index 2 the summary says 1 added, 2 kept, 0 replaced.
    if (failed >= 0 && i >= static_cast<std::size_t>(failed) &&
        plan[i].action != ImportAction::keep) {
      continue;
    }
    ++counts[static_cast<std::size_t>(plan[i].action)];
    context.out << ActionText(plan[i], dryRun, language) << '\t' << Escaped(plan[i].date.name)
                << '\n';
  }
  const char* summaryFormat = TrFormat(language, "%s added, %s kept, %s replaced");
  if (dryRun) {
    summaryFormat =
        TrFormat(language, "%s to add, %s to keep, %s to replace; nothing was written (%s)");
  }
  const std::string summary =
      Filled(summaryFormat, std::to_string(counts[0]), std::to_string(counts[1]),
             std::to_string(counts[2]), "--dry-run");
  // Noted before the failure is handled, so that it covers an import that stopped halfway too.
  // Kept dates alone change nothing and leave it empty.
  if (!dryRun && counts[0] + counts[2] > 0) context.stored = summary;
  if (failed >= 0) {
    const CsvDate& date = plan[static_cast<std::size_t>(failed)].date;
    // The error is empty when the failure did not come from the file system; the message then
    // names the settings database. The summary at the end tells how much went in before the stop.
    Complain(
        context, TrFormat(language, "could not save '%s' (line %s): %s; %s"), Escaped(date.name),
        std::to_string(date.line),
        error ? error.message() : std::string(Tr(language, "the settings database refused it")),
        summary);
    return kExitFailure;
  }
  context.out << summary << '\n';
  return kExitOk;
}

int RunDates(Arguments& args, CliContext& context) {
  // Declared before the store, which holds a pointer to it: locals are destroyed in reverse order,
  // so the registry outlives its user.
  RegistryStore registry(context.registryFile);
  // No conversion here needs the list loaded: each action loads it once, when it needs it.
  PersonalDateStore store(context.documentsFolder, &registry);
  // The action is taken off the line first, so that the next word an action takes is its own.
  // Without an action the list is meant, and further arguments are then an error.
  const std::optional<std::string> action = args.TakePositional();
  if (!action) {
    args.RequireNoneLeft();
    return ListDates(store, context);
  }
  if (*action == "add") return AddDate(args, store, context);
  if (*action == "delete") return DeleteDate(args, store, context);
  if (*action == "show") return ShowDate(args, store, context);
  if (*action == "export") return ExportDates(args, store, context);
  if (*action == "import") return ImportDates(args, store, context);
  throw UsageError(
      Filled(TrFormat(context.language, "unknown action: '%s' (expected %s, %s, %s, %s or %s)"),
             "dates " + *action, "add", "delete", "show", "export", "import"));
}

}  // namespace

// readsSettings is left at its default, true, so Dispatch refuses to run this command while the
// database is locked or damaged. Otherwise kinds and marks could read as their defaults, and an
// add could take those for the stored ones.
const Command kDatesCommand = {
    "dates",
    N_("list, add, show, delete, export and import the personal dates"),
    N_("Usage: orelin-cli dates\n"
       "       orelin-cli dates add [--replace] [--kind birthday|yahrzeit|other]\n"
       "                            [--after-sunset|--before-sunset] DATE NAME [NOTES]\n"
       "       orelin-cli dates show [--years N] [--from DATE] [--json] NAME\n"
       "       orelin-cli dates delete NAME\n"
       "       orelin-cli dates export --csv FILE\n"
       "       orelin-cli dates import [--dry-run] [--skip-bad] [--replace] --csv FILE\n"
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
       "A Hebrew day begins at sunset: a date marked \"after sunset\" (a death or birth in the\n"
       "evening) has the Hebrew date of the next civil day. The mark is kept in the settings\n"
       "database beside the kind; a date without it is before sunset.\n"
       "\n"
       "dates              lists them in the order of their file names, one line each,\n"
       "                   tab-separated:\n"
       "                     date  hebrew-day  hebrew-month(1-13)  hebrew-year  name  notes  kind\n"
       "                     file  after-sunset (the word, or empty)\n"
       "                   Line breaks, tabs and backslashes are written as \\n, \\t and \\\\,\n"
       "                   other control characters as \\xHH. A folder that cannot be read is\n"
       "                   an error (exit code 1), not an empty list.\n"
       "dates add          saves the date DATE (YYYY-MM-DD) under NAME and prints its line.\n"
       "                   NAME must not be empty, \".\" or \"..\", nor hold / or \\, and\n"
       "                   NAME.hdate may have at most 255 bytes. A date of that name is only\n"
       "                   replaced with --replace (else exit code 1). --kind is birthday,\n"
       "                   yahrzeit or other (the default for a new name; a date that\n"
       "                   replaces one keeps its kind). --after-sunset marks the date after\n"
       "                   sunset; a date that replaces one keeps its mark unless\n"
       "                   --after-sunset or --before-sunset is given.\n"
       "dates show         lists the anniversary of NAME (or of the file named NAME) in each of\n"
       "                   the coming Hebrew years by its kind, from DATE (default today) on,\n"
       "                   N years (default 10, at most 200), one line each, tab-separated:\n"
       "                     date  weekday  hebrew-date  evening\n"
       "                   where evening, for a yahrzeit, is \"from sunset\" and the civil day\n"
       "                   before, when it begins. --json prints one array of objects instead:\n"
       "                   {\"date\", \"weekday\", \"hebrew\", \"hebrewDay\", \"hebrewMonth\",\n"
       "                   \"hebrewYear\", \"eveningBefore\" (null but for a yahrzeit)}.\n"
       "dates delete       deletes the file NAME.hdate, or the file named NAME as the list's\n"
       "                   file column gives it, its kind and its after-sunset mark.\n"
       "dates export       writes every date to FILE as CSV, for a spreadsheet: UTF-8 with a\n"
       "                   byte-order mark, commas, one row per date under the header\n"
       "                     "
       "name,date,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,notes\n"
       "                   (after_sunset yes or no; date YYYY-MM-DD, with HH:MM:SS when the\n"
       "                   file holds a time); fields with commas, quotes or line breaks are\n"
       "                   quoted.\n"
       "dates import       saves the dates of the CSV file FILE, as export writes it or a\n"
       "                   spreadsheet saves it (byte-order mark or none, commas or\n"
       "                   semicolons, columns in any order by the header's names). A row may\n"
       "                   leave date empty and give hebrew_day, hebrew_month (1-13) and\n"
       "                   hebrew_year instead; given both, they must agree. The first row\n"
       "                   that cannot be taken refuses the whole file (its line and why,\n"
       "                   exit code 1) unless --skip-bad leaves such rows out. A date of a\n"
       "                   name already there is kept unless --replace. Prints what it did\n"
       "                   with each name (added, kept, replaced) and the counts; --dry-run\n"
       "                   only says what it would do.\n"
       "\n"
       "Example: orelin-cli dates add --kind yahrzeit --after-sunset 2023-10-20 \"Grandfather\"\n"
       "         orelin-cli dates show --years 20 Grandfather\n"
       "         orelin-cli dates import --dry-run --csv family.csv\n"),
    RunDates,
};

}  // namespace orelin::cli
