// Replays the seed corpus of the .hdate fuzz target, so that every build checks what the fuzzer
// checks on these inputs.
#include <gtest/gtest.h>

#include <filesystem>

#include "hdate_properties.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

TEST(HdateCorpus, EverySeedKeepsTheCodecProperties) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ORELIN_HDATE_CORPUS)) {
    const std::string name = entry.path().filename().string();
    const std::string bytes = FileBytes(entry.path());
    ++seeds;
    EXPECT_EQ(HdateCodecViolation(bytes), "") << name;
    // Seeds named for what they are say whether they must be read.
    if (name.starts_with("good-")) {
      EXPECT_TRUE(DecodeHdate(bytes)) << name;
    } else if (name.starts_with("bad-")) {
      EXPECT_FALSE(DecodeHdate(bytes)) << name;
    }
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << ORELIN_HDATE_CORPUS;
}

}  // namespace
}  // namespace orelin
