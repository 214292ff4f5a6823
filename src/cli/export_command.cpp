/*
 * Writes holidays, Shabbatot and personal dates into a calendar file or onto a CalDAV server, or
 * removes them again. RunExportCommandLine fills an ExportDialogModel from the settings, lets the
 * flags override them, chooses an ExportTarget and passes both to RunExportCommand, whose reply is
 * printed as count lines. Undo uses the same path but takes no dates or export options. The order
 * matters: all arguments are taken and checked before any login or export, and the server is
 * remembered only after the export is done.
 */
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/server_login.h"
#include "export/export_target.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "views/day_navigation.h"
#include "views/day_views.h"
#include "views/export_dialog.h"

namespace orelin::cli {
namespace {

// Both bounds are themselves allowed. A date outside them throws a UsageError, which ends the
// command before anything is exported. The order of FROM and TO is not checked here.
CivilDateTime RequireCoveredDate(std::string_view text, Language language) {
  const CivilDateTime date = RequireIsoDate(text, language);
  if (date < FirstCoveredDay() || date > LastCoveredDay()) {
    throw UsageError(Filled(
        TrFormat(language, "%s is outside the days the calendar covers (%s to %s)"),
        date.ShortDateText(), FirstCoveredDay().ShortDateText(), LastCoveredDay().ShortDateText()));
  }
  return date;
}

// A count line: its short name, which scripts read whatever the language, and the number.
void PrintCount(CliContext& context, std::string_view name, long long count) {
  context.out << name << '\t' << count << '\n';
}

// A flag that turns off an option the dialog has on.
bool TakeOff(Arguments& args, std::string_view flag, bool value) {
  // The flag can only switch off: without it the value from the settings passes through, and a
  // value that is already false stays false.
  return args.TakeFlag(flag) ? false : value;
}

// The kinds of the settings, or those of --kinds, less each --no-KIND.
ItemKinds TakeKinds(Arguments& args, const RegistryStore& registry, Language language) {
  // The setting stores the kinds left out, and KindsChosen turns that into the kinds to export.
  DisplayOptions display;
  display.Load(registry);
  ItemKinds kinds = KindsChosen(display.exportKindsLeftOut);
  // The list replaces the kinds of the settings instead of adding to them.
  if (const std::optional<std::string> list = args.TakeOption("--kinds"))
    kinds = ParseKindList(*list, language);
  // Runs after --kinds, so leaving out wins: "--kinds omer,candles --no-omer" leaves candles.
  // Clearing a bit that is not set changes nothing, so a flag for a kind already left out is
  // accepted. Each row of kItemKinds is asked for, which gives a new kind its --no- flag without a
  // change here.
  for (const ItemKindRow& row : kItemKinds) {
    if (args.TakeFlag("--no-" + std::string(row.name))) kinds &= ~KindBit(row.kind);
  }
  return kinds;
}

int RunExportCommandLine(Arguments& args, CliContext& context) {
  const Language language = context.language;
  const bool undo = args.TakeFlag("--undo");
  // Because of the &&, --all is taken only together with --undo. Without it the flag stays among
  // the arguments and is left for RequireNoneLeft to find.
  const bool all = undo && args.TakeFlag("--all");
  const std::optional<std::string> icsOption = args.TakeOption("--ics");
  // An empty name is not the same as no option: without --ics the file in the documents folder is
  // used, so an empty value must not slip through as a choice of file.
  if (icsOption && icsOption->empty()) {
    throw UsageError(Filled(TrFormat(language, "%s needs a file name"), "--ics"));
  }
  const std::optional<std::string> caldavOption = args.TakeOption("--caldav");
  if (caldavOption && icsOption) {
    throw UsageError(
        Filled(TrFormat(language, "%s and %s exclude each other"), "--ics", "--caldav"));
  }
  std::optional<ServerOptions> server;
  // The server's own options are taken only when --caldav is given; otherwise they remain for
  // RequireNoneLeft, like --all without --undo.
  if (caldavOption) server = TakeServerOptions(args, *caldavOption);
  RegistryStore registry(context.registryFile);
  const MinhagSettings minhag = TakeCustoms(args, registry);
  // Built with the present time; an export sets its own start and end below, while undo leaves the
  // model's dates as they are.
  ExportDialogModel model(CivilDateTime::Now());
  model.removeExported = undo;
  model.removeChanged = all;
  model.options.language = language;
  // With --undo none of these options is taken, so a FROM date or a --reminder beside it is still
  // there when RequireNoneLeft is called.
  if (!undo) {
    // A reference, so that what is set here lands in the model handed to RunExportCommand.
    ExportOptions& options = model.options;
    options.kinds = TakeKinds(args, registry, language);
    DisplayOptions display;
    display.Load(registry);
    options.learningSchedules = static_cast<std::uint32_t>(display.learningShown);
    // Must come before the flags below, which start from the values of the settings and change
    // them for this run.
    ReadExportForm(display, options);
    options.exportShabbats = TakeOff(args, "--no-shabbat", options.exportShabbats);
    options.exportHolidays = TakeOff(args, "--no-holidays", options.exportHolidays);
    options.fullLengthYomTov = TakeOff(args, "--no-full-yomtov", options.fullLengthYomTov);
    // The flag stands first on purpose: || stops at the first true, so with the setting already on
    // and the order reversed, --reminder would not be taken and would be left over. The same holds
    // for --all-days.
    options.setReminder = args.TakeFlag("--reminder") || options.setReminder;
    options.exportAllDays = args.TakeFlag("--all-days") || options.exportAllDays;
    // Taken once the options are gone, so that the values of options are not mistaken for dates.
    // FROM has to be taken before TO, as each call takes the next positional.
    const std::string from = args.RequirePositional(N_("FROM date"));
    const std::string to = args.RequirePositional(N_("TO date"));
    model.SetStartDate(RequireCoveredDate(from, language));
    model.SetEndDate(RequireCoveredDate(to, language));
  }
  args.RequireNoneLeft();

  ReportDamagedCurrentCity(registry, context);
  PersonalDateStore personalDates(context.documentsFolder);
  // Starts as a file in either case; with --caldav it is replaced below, once there is an account
  // to build the server target from.
  ExportTarget target =
      icsOption ? ExportTarget::File(*icsOption) : ExportTarget::FileIn(context.documentsFolder);
  std::optional<DavAccount> account;
  if (server) {
    account = LogIn(*server, registry, context);
    // No account ends the run here, before the calendar is touched. No message is added at this
    // point.
    if (!account) return kExitFailure;
    target = ExportTarget::Server(*account);
  }
  // The city is fetched right here by calling what CurrentCityOf returns, so the whole export
  // works with one city, one set of zone rules and the customs taken above.
  const ExportReply result =
      RunExportCommand(model,
                       ExportSourceOfCity(CurrentCityOf(registry)(), LoadZoneRules(registry),
                                          minhag, context.language),
                       personalDates, target);
  // The message may hold text from outside, such as a file name, so it goes through Escaped before
  // it reaches the terminal.
  if (!result.IsDone()) {
    context.err << "orelin-cli: " << Escaped(result.message) << '\n';
    return kExitFailure;
  }
  // Waits for a finished export, so a failed one does not replace the server kept in the settings.
  if (account) RememberServer(registry, *account);
  // Stands after the last use of the registry here, so it follows the loading of the settings as
  // well as RememberServer. When it applies, no counts are printed.
  if (registry.FoundBusy()) {
    context.err << SettingsBusyLine(registry.File(), context.language);
    return kExitFailure;
  }
  // Set before the counts go out and only when the export is done, so the context already says
  // what was changed while the output is being written. The wording follows the target first and
  // then, for a file, whether items were added or removed.
  if (server) {
    context.stored = Tr(language, "the calendar on the server was changed");
  } else {
    context.stored = undo ? Tr(language, "the calendar file was changed")
                          : Tr(language, "the calendar file was written");
  }
  const StoreOutcome& outcome = result.payload.store;
  // An undo plans and writes nothing, so it prints just the two lines at the end; an export prints
  // one line per kind and four more.
  if (!undo) {
    // The index serves both as the enum value and as the place in planned, so the values of
    // AppointmentKind must run from 0 without gaps up to the count.
    for (std::size_t kind = 0; kind < kAppointmentKindCount; ++kind) {
      PrintCount(context, KindName(static_cast<AppointmentKind>(kind)),
                 result.payload.planned[kind]);
    }
    PrintCount(context, "written", outcome.written);
    PrintCount(context, "unchanged", outcome.unchanged);
  }
  PrintCount(context, "removed", outcome.removed);
  // Items kept because they were changed are counted apart from "unchanged", so a script can see
  // that the calendar still holds something the run did not replace or remove.
  PrintCount(context, "kept-changed", outcome.keptChanged);
  return kExitOk;
}

}  // namespace

// The help names the count lines, options and defaults handled above, so these must change
// together. Its adjacent literals join into one string without separators: each piece needs its
// own "\n" or trailing space, or two words run together.
const Command kExportCommand = {
    "export",
    N_("holidays, Shabbatot and personal dates into a calendar file, or out of it again"),
    N_("Usage: orelin-cli export FROM TO [--kinds KIND,...] [--no-KIND] [--no-shabbat]\n"
       "                         [--no-holidays]\n"
       "                         [--no-full-yomtov] [--reminder] [--all-days] [--ics FILE]\n"
       "                         [--israel | --diaspora]\n"
       "       orelin-cli export FROM TO [OPTIONS] --caldav URL [--user NAME] [--netrc-file FILE]\n"
       "                         [--insecure-http]\n"
       "       orelin-cli export --undo [--all] [--ics FILE | --caldav URL ...]\n"
       "\n"
       "Writes the days FROM to TO (YYYY-MM-DD, either order) as appointments into an iCalendar\n"
       "file that calendar programs can import or subscribe to: FILE, by default Orelin.ics in "
       "the\n"
       "documents folder. Every item carries the category Orelin. The day times are those of the\n"
       "current city with the settings, as the window shows them, and carry the city's time zone\n"
       "(floating local times under the zone table's rules, ZoneRules 0).\n"
       "  holidays            each holiday all-day; Rosh Hodesh in every month\n"
       "  candles             \"Candle lighting\" at its time, naming the Shabbat or Yom Tov it\n"
       "                      begins (a second day's, and one after Shabbat, once the day ends);\n"
       "                      \"Shabbat ends\" or \"Yom Tov ends\" where a weekday follows;\n"
       "                      Shabbat all-day, named for its portion and its own name where it\n"
       "                      has one; Hanukkah's candles each evening. With ExportCandleItems 0\n"
       "                      busy blocks instead: Friday and each eve of Yom Tov from candle\n"
       "                      lighting to midnight, Shabbat and Yom Tov from midnight to the\n"
       "                      end (Yom Tov all-day with --no-full-yomtov); a holy day followed\n"
       "                      by another runs to the next one's candles\n"
       "  personal dates      all-day, with how many years ago each fell and the notes\n"
       "--kinds chooses the kinds of day items, by name and separated by commas: yom-tov,\n"
       "minor-holiday, major-fast, minor-fast, rosh-hodesh, special-shabbat, national-day, omer\n"
       "(each evening's count), commemoration, candles (the items above), personal, learning\n"
       "(the schedules of the Learning setting), moon (the molad on Shabbat Mevarchim, Kiddush\n"
       "Levana's window as free time); without it\n"
       "the ExportKindsLeftOut setting holds, which leaves out omer and commemoration. --no-KIND\n"
       "leaves one kind out; each item also has its kind as a category. Without omer the\n"
       "holidays' titles drop the count. --no-shabbat and --no-holidays leave those out;\n"
       "--reminder sets a reminder\n"
       "15 minutes before candle lighting, and for a personal date at 18:00 of the evening\n"
       "before (08:00 of its day with ReminderEvening 0); --all-days adds an all-day item naming\n"
       "every day's Hebrew date.\n"
       "Holidays follow the calendar of the bIsDiaspora setting (see orelin-cli settings): the\n"
       "Diaspora's, with second days of Yom Tov, or Israel's. --israel or --diaspora chooses one\n"
       "for this run.\n"
       "Exporting days again replaces Orelin's items of those days; items that have not changed\n"
       "stay as they are, and so do items you changed in your calendar program. In Hebrew\n"
       "(--language he) the items' titles are Hebrew; an item is the same item in every language,\n"
       "so exporting its day in another language rewrites its title. Everything else\n"
       "in the file is kept as it is; a file that is not a calendar, or not a regular file, is\n"
       "never written. While it works the export holds a lock on FILE.lock beside the file, so\n"
       "that two exports never write at once; it waits up to 10 seconds for another to finish.\n"
       "Prints one line per kind of item with how many the days gave (hebrew-date, holiday,\n"
       "yom-tov, holiday-eve, shabbat-eve, shabbat, personal), then how many items were written,\n"
       "already there unchanged, removed, and kept because you changed them (kept-changed).\n"
       "\n"
       "--undo removes every item Orelin wrote, whatever its day, but those you changed; --all\n"
       "removes those too. It prints how many were removed and kept.\n"
       "\n"
       "--caldav URL writes into a calendar on a CalDAV server instead (URL: the calendar's\n"
       "address; orelin-cli caldav calendars lists them), each item one resource UID.ics, with\n"
       "the same rules: only changed items are sent, items that are not Orelin's are never\n"
       "touched, and --undo removes Orelin's items from it. The user is --user NAME, else the\n"
       "one of the last export to the same server, else the login of the netrc entry. The\n"
       "password comes from the netrc file (\"machine HOST login NAME password SECRET\"):\n"
       "--netrc-file FILE, by default $XDG_CONFIG_HOME/Orelin/netrc, used only when no one but\n"
       "you may read it (chmod 600); else the desktop's secret store, where the window keeps it;\n"
       "else it is asked on the terminal without echo. It is never stored in the settings; the\n"
       "URL and the user name are. Certificates are verified; plain\n"
       "http:// only to this machine (localhost, 127.0.0.1), or with --insecure-http; no\n"
       "address the server names on another host is followed. A server is changed item by\n"
       "item: when it fails part-way (exit code 1) the message counts what was written,\n"
       "unchanged and removed, and the same export run again finishes the job. What is\n"
       "counted is what the calendar lists afterwards; a server that does not keep what it\n"
       "answers it did fails the export, and the message says so.\n"
       "\n"
       "Example: orelin-cli export 2025-01-01 2025-12-31 --reminder\n"
       "         orelin-cli export 2025-01-01 2025-12-31 --caldav https://dav.example.org/cal/\n"),
    RunExportCommandLine,
};

}  // namespace orelin::cli
