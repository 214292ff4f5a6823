#include "settings/window_placement_record.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace orelin {
namespace {

class WindowPlacementRecordTest : public ::testing::Test {
 protected:
  TempFolder folder;
  RegistryStore store{folder / "registry.sqlite3"};
};

TEST_F(WindowPlacementRecordTest, WhatIsSavedReadsBackAndANewDatabaseHoldsNothing) {
  EXPECT_EQ(LoadWindowPlacement(store), WindowPlacement{});
  ASSERT_TRUE(SaveWindowPlacement(store, {-20, 35, 900, 700}, 2));
  const WindowPlacement read = LoadWindowPlacement(store);
  EXPECT_EQ(read.frame, std::optional(DesktopRect{-20, 35, 900, 700}));
  EXPECT_EQ(read.view, std::optional(2));
  // A section of its own, apart from the options.
  EXPECT_TRUE(store.QueryValue(SectionKeyPath("Window"), "WindowX"));
  EXPECT_FALSE(store.QueryValue(SectionKeyPath("Options"), "WindowX"));
}

// Values another program wrote, or a damaged database: each reads as missing, never as a window
// too large to draw or a view that does not exist.
struct DamageCase {
  const char* name;
  std::int32_t value;
  bool frameKept;
  bool viewKept;
};

const DamageCase kDamage[] = {
    {"WindowWidth", 0, false, true},
    {"WindowHeight", -5, false, true},
    {"WindowWidth", kMaxWindowSide + 1, false, true},
    {"WindowX", -kMaxWindowSide - 1, false, true},
    {"WindowY", kMaxWindowSide, true, true},
    {"LastView", 4, true, false},
    {"LastView", -1, true, false},
};

TEST_F(WindowPlacementRecordTest, ValuesOutOfRangeReadAsMissing) {
  for (const DamageCase& c : kDamage) {
    ASSERT_TRUE(SaveWindowPlacement(store, {10, 20, 300, 400}, 1));
    ASSERT_TRUE(store.WriteInt(WindowPlacement::kSection, c.name, c.value));
    const WindowPlacement read = LoadWindowPlacement(store);
    EXPECT_EQ(read.frame.has_value(), c.frameKept) << c.name << " = " << c.value;
    EXPECT_EQ(read.view.has_value(), c.viewKept) << c.name << " = " << c.value;
  }
}

}  // namespace
}  // namespace orelin
