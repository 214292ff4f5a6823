/*
 * Lists the commands that CoreCommands hands out, in the order of the overview; the array has
 * static storage, so the returned span stays valid after the call.
 */
#include <array>

#include "cli/cli.h"
#include "cli/commands.h"

namespace orelin::cli {
namespace {

const std::array kCoreCommands = {&kCalendarCommand, &kConvertCommand, &kDayCommand,
                                  &kLearningCommand, &kReportCommand,  &kOmerCommand,
                                  &kMoonCommand,     &kTimesCommand,   &kDatesCommand,
                                  &kCitiesCommand,   &kCityCommand,    &kSettingsCommand};

}  // namespace

std::span<const Command* const> CoreCommands() {
  return kCoreCommands;
}

}  // namespace orelin::cli
