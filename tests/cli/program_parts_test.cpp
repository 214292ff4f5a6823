#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/program_run.h"

namespace orelin::cli {
namespace {

// orelin-cli runs the core commands itself and hands every other line to orelin-cli-full: to
// its user the two are one program, whatever the line.
TEST(ProgramPartsTest, EveryLineAnswersAsTheWholeCommandLineDoes) {
  TempFolder folder;
  const std::string registry = (folder / "registry.sqlite3").string();
  const std::vector<std::vector<std::string>> lines = {
      {},                                   // the overview, as a usage error
      {"--help"},                           // the overview
      {"--language", "he", "--help"},       // in Hebrew
      {"nosuch"},                           // an unknown command
      {"--language", "xx", "day"},          // a bad global option, before any command
      {"caldav", "--help"},                 // the server's command
      {"caldav", "calendars", "ftp://x/"},  // its errors
      {"print", "--help"},                  // printing
      {"export", "--help"},                 // the calendar file or server
      {"convert", "2024-01-01"},            // a core command
      {"calendar", "2024-09-30", "2024-10-05"},
      {"day", "2024-10-04", "--view", "main"},
  };
  for (std::vector<std::string> line : lines) {
    line.insert(line.begin(), {"--registry", registry});
    const ProgramRun front = RunProgram(line, folder);
    const ProgramRun whole = RunProgram(line, folder, "C", ORELIN_CLI_FULL);
    const std::string said = line.size() > 2 ? line[2] : "(nothing)";
    EXPECT_EQ(front.code, whole.code) << said;
    EXPECT_EQ(front.out, whole.out) << said;
    EXPECT_EQ(front.err, whole.err) << said;
    EXPECT_TRUE(!front.out.empty() || !front.err.empty()) << said;
  }
}

// Without the whole command line beside it, orelin-cli says so for the lines it cannot run
// itself, and still runs its own commands.
TEST(ProgramPartsTest, AMissingWholeCommandLineIsToldAndTheCoreStillRuns) {
  TempFolder folder;
  const std::filesystem::path alone = folder / "orelin-cli";
  std::filesystem::copy_file(ORELIN_CLI, alone);
  const std::string registry = (folder / "registry.sqlite3").string();
  const ProgramRun server =
      RunProgram({"--registry", registry, "caldav", "--help"}, folder, "C", alone.c_str());
  EXPECT_EQ(server.code, 1);
  EXPECT_TRUE(server.out.empty());
  EXPECT_NE(server.err.find("orelin-cli-full could not be started: No such file or directory"),
            std::string::npos)
      << server.err;
  const ProgramRun core =
      RunProgram({"--registry", registry, "convert", "2024-01-01"}, folder, "C", alone.c_str());
  EXPECT_EQ(core.code, 0) << core.err;
  EXPECT_EQ(core.out, "5784\t4\t20\tYom Sheni, Tevet 20, 5784\n");
}

}  // namespace
}  // namespace orelin::cli
