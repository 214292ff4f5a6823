// Replays the seed corpus of the command line's fuzz target, so that every build checks what
// the fuzzer checks on these inputs.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_properties.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

TEST(CliCorpus, EverySeedKeepsTheCommandLineProperties) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ORELIN_CLI_CORPUS)) {
    ++seeds;
    EXPECT_EQ(CliViolation(FileBytes(entry.path())), "") << entry.path().filename();
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << ORELIN_CLI_CORPUS;
}

}  // namespace
}  // namespace orelin
