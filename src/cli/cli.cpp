#include "cli/cli.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/commands.h"
#include "cli/output.h"
#include "platform/documents_folder.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"

namespace orelin::cli {
namespace {

const std::array kCommands = {
    &kCalendarCommand, &kConvertCommand, &kDayCommand,    &kReportCommand, &kOmerCommand,
    &kTimesCommand,    &kDatesCommand,   &kCitiesCommand, &kCityCommand,   &kSettingsCommand,
    &kExportCommand,   &kPrintCommand,   &kCalDavCommand};

constexpr std::string_view kOverview =
    "Usage: orelin-cli [GLOBAL OPTIONS] COMMAND [ARGUMENTS]\n"
    "\n"
    "Orelin, a Hebrew calendar with religious day times, on the command line.\n"
    "\n"
    "Global options:\n"
    "  --registry FILE    the settings database (default: "
    "$XDG_CONFIG_HOME/Orelin/registry.sqlite3)\n"
    "  --documents DIR    the folder of the personal dates (default: the documents folder)\n"
    "  --language en|he   the language of the texts for people: English or Hebrew (default:\n"
    "                     the Language setting, else the desktop's, LC_ALL/LC_MESSAGES/LANG);\n"
    "                     numbers, ISO dates, --json keys and --iso times stay as they are\n"
    "  --help             this text; \"orelin-cli COMMAND --help\" explains one command\n"
    "\n"
    "Commands:\n";

constexpr std::string_view kExitCodes =
    "\n"
    "Exit codes: 0 done, 1 the command failed, 2 bad arguments or input.\n";

void PrintOverview(std::ostream& out) {
  out << kOverview;
  for (const Command* command : kCommands) {
    out << "  " << command->name << std::string(13 - command->name.size(), ' ') << command->summary
        << '\n';
  }
  out << kExitCodes;
}

const Command* FindCommand(std::string_view name) {
  for (const Command* command : kCommands) {
    if (command->name == name) return command;
  }
  return nullptr;
}

// A command that could not write all of its output has failed, whatever it answered: a script
// must not take a cut-off table for the whole one. A change it stored before stays stored, and
// the message says so.
int CheckedOutput(int code, std::ostream& out, std::ostream& err, const std::string& stored) {
  errno = 0;
  out.flush();
  if (out) return code;
  const int reason = errno;
  err << "orelin-cli: the output could not be written"
      << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string())
      << (stored.empty() ? std::string() : "; " + stored + " all the same") << '\n';
  return code == kExitOk ? kExitFailure : code;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             std::string& stored, PdfWriter writePdf) {
  CliContext context{out, err, ConfigFolder() / "registry.sqlite3", DocumentsFolder()};
  context.writePdf = std::move(writePdf);
  // Whatever way the command ends, what it stored is told.
  struct Told {
    const CliContext& context;
    std::string& stored;
    ~Told() { stored = context.stored; }
  } told{context, stored};
  std::size_t next = 0;
  try {
    // Global options come before the command's name; a lone "--" ends them.
    bool registryGiven = false, documentsGiven = false;
    std::optional<Language> language;
    for (; next < args.size() && args[next].starts_with("--"); ++next) {
      const std::string& option = args[next];
      if (option == "--") {
        ++next;
        break;
      }
      if (option == "--help") {
        PrintOverview(out);
        return kExitOk;
      }
      if (option == "--language") {
        if (language) throw UsageError("--language is given twice");
        const std::string code = next + 1 < args.size() ? args[++next] : std::string();
        language = LanguageOfCode(code);
        if (!language) {
          throw UsageError("--language takes en (English) or he (Hebrew), not '" + code + "'");
        }
        continue;
      }
      if (option != "--registry" && option != "--documents") {
        throw UsageError("unknown option: '" + option + "'");
      }
      bool& given = option == "--registry" ? registryGiven : documentsGiven;
      if (given) throw UsageError(option + " is given twice");
      given = true;
      if (next + 1 >= args.size() || args[next + 1].empty()) {
        throw UsageError(option + " needs a value");
      }
      (option == "--registry" ? context.registryFile : context.documentsFolder) = args[++next];
    }
    if (next == args.size()) {
      PrintOverview(err);
      return kExitUsage;
    }
    const Command* command = FindCommand(args[next]);
    if (!command) throw UsageError("unknown command: '" + args[next] + "' (see orelin-cli --help)");
    context.language =
        language ? *language
                 : ChosenLanguage(LoadLanguageSetting(RegistryStore(context.registryFile)));
    Arguments arguments({args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end()});
    if (arguments.HasHelp()) {
      out << command->help;
      return kExitOk;
    }
    if (command->readsSettings && RegistryStore(context.registryFile).IsBusy()) {
      err << SettingsBusyLine(context.registryFile);
      return kExitFailure;
    }
    return command->run(arguments, context);
  } catch (const UsageError& error) {
    // The message may quote an argument, which must not send a line break or ESC through.
    err << "orelin-cli: " << Escaped(error.what()) << '\n';
    return kExitUsage;
  }
}

}  // namespace

std::string SettingsBusyLine(const std::filesystem::path& registryFile) {
  return "orelin-cli: the settings database is busy: another program holds " +
         Escaped(registryFile.string()) + " locked; try again\n";
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           PdfWriter writePdf) {
  std::string stored;
  const int code = Dispatch(args, out, err, stored, std::move(writePdf));
  return CheckedOutput(code, out, err, stored);
}

}  // namespace orelin::cli
