#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "cli/arguments.h"

namespace orelin::cli {

// What every command is given: its streams and the global options.
struct CliContext {
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path registryFile;     // --registry
  std::filesystem::path documentsFolder;  // --documents
};

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for the overview
  std::string_view help;     // the text of "orelin-cli NAME --help"
  int (*run)(Arguments& args, CliContext& context);
};

// One per command, in the order of the overview.
extern const Command kCalendarCommand;
extern const Command kDayCommand;
extern const Command kTimesCommand;
extern const Command kDatesCommand;
extern const Command kCitiesCommand;
extern const Command kCityCommand;
extern const Command kSettingsCommand;
extern const Command kConvertCommand;
extern const Command kReportCommand;
extern const Command kOmerCommand;
extern const Command kExportCommand;

}  // namespace orelin::cli
