#include "cli/cli.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/commands.h"
#include "cli/output.h"
#include "platform/documents_folder.h"
#include "platform/texts.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/settings_dialogs.h"

namespace orelin::cli {
namespace {

constexpr const char* kOverview =
    N_("Usage: orelin-cli [GLOBAL OPTIONS] COMMAND [ARGUMENTS]\n"
       "\n"
       "Orelin, a Hebrew calendar with religious day times, on the command line.\n"
       "\n"
       "Global options:\n"
       "  --registry FILE    the settings database (default: "
       "$XDG_CONFIG_HOME/Orelin/registry.sqlite3)\n"
       "  --documents DIR    the folder of the personal dates (default: the documents folder)\n"
       "  --language %s\n"
       "                     the language of the texts for people (default: the Language\n"
       "                     setting, else the desktop's, LC_ALL/LC_MESSAGES/LANG); numbers,\n"
       "                     ISO dates, --json keys and --iso times stay as they are\n"
       "  --help             this text; \"orelin-cli COMMAND --help\" explains one command\n"
       "\n"
       "Commands:\n");

constexpr const char* kExitCodes =
    N_("\n"
       "Exit codes: 0 done, 1 the command failed, 2 bad arguments or input.\n");

void PrintOverview(std::span<const Command* const> commands, std::ostream& out, Language language) {
  out << Filled(TrFormat(language, kOverview), LanguageCodeList("|"));
  for (const Command* command : commands) {
    out << "  " << command->name << std::string(13 - command->name.size(), ' ')
        << Tr(language, command->summary) << '\n';
  }
  out << Tr(language, kExitCodes);
}

const Command* FindCommand(std::span<const Command* const> commands, std::string_view name) {
  for (const Command* command : commands) {
    if (command->name == name) return command;
  }
  return nullptr;
}

// A command that could not write all of its output has failed, whatever it answered: a script
// must not take a cut-off table for the whole one. A change it stored before stays stored, and
// the message says so.
int CheckedOutput(int code, std::ostream& out, std::ostream& err, const std::string& stored,
                  Language language) {
  errno = 0;
  out.flush();
  if (out) return code;
  const int reason = errno;
  err << "orelin-cli: " << Tr(language, "the output could not be written")
      << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string())
      << (stored.empty() ? std::string() : Filled(TrFormat(language, "; %s all the same"), stored))
      << '\n';
  return code == kExitOk ? kExitFailure : code;
}

// The global options that take a value.
bool TakesValue(std::string_view option) {
  return option == "--registry" || option == "--documents" || option == "--language";
}

// The value of `option` among the global options, before they are checked, so that even a
// mistake in them is told in the run's language; with `wholeLine`, also after the command's name
// (help asked as "orelin-cli times --help --language he"). Nothing after a lone "--", where every
// word is a name, nor when the option is given twice: the line then says no one value.
std::optional<std::string> Peek(const std::vector<std::string>& args, std::string_view option,
                                bool wholeLine) {
  std::optional<std::string> value;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    if (!wholeLine && !args[i].starts_with("--")) break;
    if (args[i] == option) {
      if (value || i + 1 == args.size()) return std::nullopt;
      value = args[i + 1];
    }
    if (TakesValue(args[i])) ++i;
  }
  return value;
}

// --language, else the Language setting, else the desktop's. Help and errors must be told
// whatever the settings database is: one that cannot be opened or read holds no setting.
Language LanguageOfLine(const std::vector<std::string>& args) {
  const auto end = std::find(args.begin(), args.end(), "--");
  const bool help = std::find_if(args.begin(), end, [](const std::string& word) {
                      return word == "--help" || word == "-h";
                    }) != end;
  if (const auto code = Peek(args, "--language", help)) {
    if (const auto language = LanguageOfCode(*code)) return *language;
  }
  const auto registry = Peek(args, "--registry", false);
  return ChosenLanguage(LoadLanguageSetting(
      RegistryStore(registry && !registry->empty() ? std::filesystem::path(*registry)
                                                   : ConfigFolder() / "registry.sqlite3")));
}

int Dispatch(const CommandSet& set, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err, std::string& stored, Language language, PdfWriter writePdf) {
  CliContext context{out, err, ConfigFolder() / "registry.sqlite3", DocumentsFolder()};
  context.writePdf = std::move(writePdf);
  context.language = language;
  // Whatever way the command ends, what it stored is told.
  struct Told {
    const CliContext& context;
    std::string& stored;
    ~Told() { stored = context.stored; }
  } told{context, stored};
  std::size_t next = 0;
  try {
    // Global options come before the command's name; a lone "--" ends them.
    bool registryGiven = false, documentsGiven = false, languageGiven = false;
    for (; next < args.size() && args[next].starts_with("--"); ++next) {
      const std::string& option = args[next];
      if (option == "--") {
        ++next;
        break;
      }
      if (option == "--help") {
        if (set.handOver) return set.handOver(err, language);
        PrintOverview(set.commands, out, language);
        return kExitOk;
      }
      if (option == "--language") {
        if (languageGiven)
          throw UsageError(Filled(TrFormat(language, "%s is given twice"), option));
        languageGiven = true;
        const std::string code = next + 1 < args.size() ? args[++next] : std::string();
        if (!LanguageOfCode(code)) {
          throw UsageError(Filled(TrFormat(language, "%s takes a language code (%s), not '%s'"),
                                  option, LanguageCodeList(), code));
        }
        continue;
      }
      if (option != "--registry" && option != "--documents") {
        throw UsageError(Filled(TrFormat(language, "unknown option: '%s'"), option));
      }
      bool& given = option == "--registry" ? registryGiven : documentsGiven;
      if (given) throw UsageError(Filled(TrFormat(language, "%s is given twice"), option));
      given = true;
      if (next + 1 >= args.size() || args[next + 1].empty()) {
        throw UsageError(Filled(TrFormat(language, "%s needs a value"), option));
      }
      (option == "--registry" ? context.registryFile : context.documentsFolder) = args[++next];
    }
    const Command* command = next < args.size() ? FindCommand(set.commands, args[next]) : nullptr;
    // The overview and every command this program lacks are the whole command line's.
    if (!command && set.handOver) return set.handOver(err, language);
    if (next == args.size()) {
      PrintOverview(set.commands, err, language);
      return kExitUsage;
    }
    if (!command) {
      throw UsageError(Filled(TrFormat(language, "unknown command: '%s' (see %s)"), args[next],
                              "orelin-cli --help"));
    }
    Arguments arguments({args.begin() + static_cast<std::ptrdiff_t>(next) + 1, args.end()},
                        language);
    if (arguments.HasHelp()) {
      out << HelpOf(*command, language);
      return kExitOk;
    }
    if (command->readsSettings && RegistryStore(context.registryFile).IsBusy()) {
      err << SettingsBusyLine(context.registryFile, language);
      return kExitFailure;
    }
    // A damaged file would read as the defaults, which are no answer of the user's settings.
    if (command->readsSettings) {
      const RegistryStore registry(context.registryFile);
      if (const auto damage = registry.Damage()) {
        err << "orelin-cli: " << Escaped(SettingsDamageMessage(registry, *damage, language))
            << '\n';
        return kExitFailure;
      }
    }
    return command->run(arguments, context);
  } catch (const UsageError& error) {
    // The message may quote an argument, which must not send a line break or ESC through.
    err << "orelin-cli: " << Escaped(error.what()) << '\n';
    return kExitUsage;
  }
}

}  // namespace

std::string SettingsBusyLine(const std::filesystem::path& registryFile, Language language) {
  return "orelin-cli: " +
         Filled(
             TrFormat(language,
                      "the settings database is busy: another program holds %s locked; try again"),
             Escaped(registryFile.string())) +
         '\n';
}

std::string HelpOf(const Command& command, Language language) {
  if (command.composedHelp) return command.composedHelp(language);
  return std::string(Tr(language, command.help));
}

int RunCommands(const CommandSet& set, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err, PdfWriter writePdf) {
  std::string stored;
  const Language language = LanguageOfLine(args);
  const int code = Dispatch(set, args, out, err, stored, language, std::move(writePdf));
  return CheckedOutput(code, out, err, stored, language);
}

}  // namespace orelin::cli
