#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "platform/language.h"
#include "platform/texts.h"
#include "views/learning_rows.h"

namespace orelin {
class RegistryStore;
}

namespace orelin::cli {

// What every command is given: its streams and the global options.
struct CliContext {
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path registryFile;     // --registry
  std::filesystem::path documentsFolder;  // --documents
  // --language, else the Language setting, else the desktop's: the language of the texts for
  // people; machine-readable columns are the same in every language.
  Language language = Language::english;
  // What the command has stored once its change is kept ("the date was saved"), so that output
  // that then cannot be written does not leave the user thinking nothing changed; empty while
  // nothing is.
  std::string stored = {};
  // How the print command writes its PDF; empty in a program built without printing.
  PdfWriter writePdf = {};
};

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for the overview
  std::string_view help;     // the text of "orelin-cli NAME --help"
  int (*run)(Arguments& args, CliContext& context);
  // Whether the command reads the settings database: it is not run while another program
  // holds the database so long that the settings would read as their defaults.
  bool readsSettings = true;
  // The help of a command whose help is put together from tables (the settings' fields, the
  // zones), in a language; the others' is the translation of `help`.
  std::string (*composedHelp)(Language language) = nullptr;
};

// The text of "orelin-cli NAME --help" in the language.
std::string HelpOf(const Command& command, Language language);

// Tells, on standard error, why the command failed: "orelin-cli: " and the format, one in the
// language (TrFormat), filled in by the arguments.
template <class... Args>
void Complain(CliContext& context, const char* format, const Args&... args) {
  context.err << "orelin-cli: " << Filled(format, args...) << '\n';
}

// Tells, on standard error, that the current city of the settings is damaged and which city
// stands in for it; nothing when it is sound.
void ReportDamagedCurrentCity(const RegistryStore& registry, CliContext& context);

// The learning of a day as --json writes it, in the learning and the day commands:
// [{"schedule", "title", "text"}].
std::string LearningJson(const std::vector<LearningRow>& rows);

// One per command, in the order of the overview.
extern const Command kCalendarCommand;
extern const Command kDayCommand;
extern const Command kLearningCommand;
extern const Command kTimesCommand;
extern const Command kDatesCommand;
extern const Command kCitiesCommand;
extern const Command kCityCommand;
extern const Command kSettingsCommand;
extern const Command kConvertCommand;
extern const Command kReportCommand;
extern const Command kOmerCommand;
extern const Command kMoonCommand;
extern const Command kExportCommand;
extern const Command kFeedCommand;
extern const Command kPrintCommand;
extern const Command kCalDavCommand;

}  // namespace orelin::cli
