// Replays the seed corpus of the day views fuzz target, so that every build checks what the
// fuzzer checks on these inputs.
#include <gtest/gtest.h>

#include <filesystem>

#include "day_views_properties.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

TEST(DayViewsCorpus, EverySeedKeepsTheViewsProperties) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ORELIN_DAY_VIEWS_CORPUS)) {
    ++seeds;
    EXPECT_EQ(DayViewsViolation(FileBytes(entry.path())), "") << entry.path().filename();
  }
  EXPECT_GT(seeds, 0) << "no seeds in " << ORELIN_DAY_VIEWS_CORPUS;
}

}  // namespace
}  // namespace orelin
