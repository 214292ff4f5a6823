#include <algorithm>
#include <ostream>
#include <string>

#include "calendar/calendar_names.h"
#include "calendar/hebrew_calendar.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "personal/coming_anniversaries.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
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
      << '\t' << (date.afterSunset ? "after-sunset" : "") << '\n';
}

void RequireUsableName(std::string_view name, Language language) {
  if (IsDateNameTooLong(name)) {
    throw UsageError(
        Filled(TrFormat(language,
                        "name too long: %s bytes; as a file name with %s it may have at most %s"),
               std::to_string(name.size()), PersonalDateStore::kExtension,
               std::to_string(kMaxFileNameBytes - PersonalDateStore::kExtension.size())));
  }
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
  return after;
}

int AddDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const bool replace = args.TakeFlag("--replace");
  const std::optional<DateKind> kind = TakeKind(args);
  const std::optional<bool> givenMark = TakeSunsetMark(args);
  const Language language = context.language;
  const CivilDateTime date = RequireIsoDate(args.RequirePositional("DATE"), language);
  const std::string name = RequireDateName(args);
  const std::string notes = args.TakePositional().value_or("");
  args.RequireNoneLeft();
  if (!IsWellFormedUtf8(notes)) {
    throw UsageError(Filled(TrFormat(language, "%s is not valid %s text"), "NOTES", "UTF-8"));
  }
  // A replaced date's mark holds unless given anew; a new name starts before sunset.
  const bool afterSunset =
      givenMark.value_or(replace && store.HasFileOfName(name) && store.IsAfterSunset(name));
  if (!IsStorableDate(date, afterSunset)) {
    throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                            date.ShortDateText()));
  }
  // Another date's file is only replaced when asked, also one that cannot be read.
  if (!replace && store.HasFileOfName(name)) {
    Complain(context,
             TrFormat(context.language, "a date named '%s' is already there (%s); %s replaces it"),
             Escaped(name), Quoted(*store.PathOfName(name)), "--replace");
    return kExitFailure;
  }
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
  context.stored = Tr(language, "the date was saved");
  const HebrewDate hebrew = PersonalHebrewDate(date, afterSunset).value_or(kNoHebrewDate);
  PrintDate(context.out,
            {date, hebrew.day, hebrew.month, hebrew.year, name, notes,
             store.PathOfName(name)->filename().string(), store.KindOf(name), afterSunset});
  return kExitOk;
}

// The date of NAME, or else of the file named NAME as the list's last column gives it.
const PersonalDate* FindDate(PersonalDateStore& store, std::string_view word) {
  store.EnsureLoaded();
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

constexpr long kDefaultYears = 10;
constexpr long kMaxYears = 200;

std::string_view WeekdayOf(CivilDateTime day, Language language) {
  return WeekdayName(language, day.DayOfWeek());
}

// "Adar 6, 5787", or in Hebrew "ו׳ אדר תשפ״ז".
std::string HebrewDateOf(const HebrewDate& hebrew, Language language) {
  return HebrewDateIn(language, hebrew);
}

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
  const CivilDateTime from =
      fromText ? RequireIsoDate(*fromText, language) : CivilDateTime::Now().Date();
  if (!IsCoveredDay(from)) {
    throw UsageError(Filled(TrFormat(language, "%s is outside the years the calendar covers"),
                            from.ShortDateText()));
  }
  const PersonalDate* date = FindDate(store, word);
  if (!date) {
    if (ReportUnreadableFolder(store, context)) return kExitFailure;
    Complain(context, TrFormat(context.language, "there is no date %s in %s"), Escaped(word),
             Quoted(store.FolderPath()));
    return kExitFailure;
  }
  const bool yahrzeit = date->kind == DateKind::yahrzeit;
  const std::vector<ComingAnniversary> coming = ComingAnniversaries(
      date->kind, HebrewDate::FromParts(date->hebrewYear, date->hebrewMonth, date->hebrewDay), from,
      static_cast<int>(years));
  std::ostream& out = context.out;
  if (json) out << '[';
  for (std::size_t i = 0; i < coming.size(); ++i) {
    const ComingAnniversary& anniversary = coming[i];
    const HebrewDate& hebrew = anniversary.hebrew;
    const std::string hebrewText = HebrewDateOf(hebrew, language);
    // A yahrzeit is kept from the sunset that begins its Hebrew day, the civil evening before.
    const std::string evening =
        yahrzeit ? (anniversary.day - TimeSpan(1)).ShortDateText() : std::string();
    if (json) {
      out << (i ? ", " : "") << "{\"date\": " << JsonString(anniversary.day.ShortDateText())
          << ", \"weekday\": " << JsonString(WeekdayOf(anniversary.day, language))
          << ", \"hebrew\": " << JsonString(hebrewText)
          << ", \"hebrewDay\": " << unsigned{hebrew.day}
          << ", \"hebrewMonth\": " << unsigned{hebrew.month} << ", \"hebrewYear\": " << hebrew.year
          << ", \"eveningBefore\": " << (yahrzeit ? JsonString(evening) : "null") << '}';
    } else {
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
  std::error_code error;
  for (const auto& path : {store.PathOfName(word), store.PathOfFileName(word)}) {
    if (path && std::filesystem::exists(std::filesystem::symlink_status(*path, error))) return path;
  }
  return std::nullopt;
}

int DeleteDate(Arguments& args, PersonalDateStore& store, CliContext& context) {
  const std::string word = args.RequirePositional("NAME");
  args.RequireNoneLeft();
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
  if (*action == "show") return ShowDate(args, store, context);
  throw UsageError(
      Filled(TrFormat(context.language, "unknown action: '%s' (expected %s, %s or %s)"),
             "dates " + *action, "add", "delete", "show"));
}

}  // namespace

const Command kDatesCommand = {
    "dates",
    N_("list, add, show and delete the personal dates"),
    N_("Usage: orelin-cli dates\n"
       "       orelin-cli dates add [--replace] [--kind birthday|yahrzeit|other]\n"
       "                            [--after-sunset|--before-sunset] DATE NAME [NOTES]\n"
       "       orelin-cli dates show [--years N] [--from DATE] [--json] NAME\n"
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
       "\n"
       "Example: orelin-cli dates add --kind yahrzeit --after-sunset 2023-10-20 \"Grandfather\"\n"
       "         orelin-cli dates show --years 20 Grandfather\n"),
    RunDates,
};

}  // namespace orelin::cli
