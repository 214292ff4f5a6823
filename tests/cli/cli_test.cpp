/*
 * Checks what the command line does ahead of any command's own work: it prints the general help,
 * and it answers bad usage with one line of error, no output and the usage exit code.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

TEST(Cli, HelpListsTheCommands) {
  const CliResult result = RunCommand({"--help"});
  EXPECT_EQ(result.code, kExitOk);
  EXPECT_NE(result.out.find("Usage: orelin-cli"), std::string::npos);
  EXPECT_NE(result.out.find("  calendar"), std::string::npos);
}

TEST(Cli, BadUsageIsOneLineAndExitCodeTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"frobnicate"},
      {"--bogus", "calendar"},
      {"--registry"},
      {"calendar", "--bogus", "2000-01-01", "2000-01-02"}};
  for (const auto& args : cases) {
    const CliResult result = RunCommand(args);
    EXPECT_EQ(result.code, kExitUsage) << args[0];
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
  // Kept out of the table because the loop reads args[0], which an empty command line lacks.
  EXPECT_EQ(RunCommand({}).code, kExitUsage);
}

}  // namespace
}  // namespace orelin::cli
