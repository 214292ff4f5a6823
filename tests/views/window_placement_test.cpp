/*
 * Runs OpeningOf over a table of saved window frames and screen layouts, comparing the whole
 * result: the flag that says whether the saved position is used, and the frame itself. The flag
 * and the size are settled separately, so a frame may lose its position and still be shrunk.
 */
#include "views/window_placement.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

// Two screens side by side: 1280x900 on the left (its panel takes the top 30 pixels), 1920x1080
// on the right.
const std::vector<DesktopRect> kTwoScreens = {{0, 30, 1280, 870}, {1280, 0, 1920, 1080}};

struct OpeningCase {
  const char* what;
  std::vector<DesktopRect> screens;
  DesktopRect saved;
  WindowOpening opening;
};

// The title bar decides, not mere overlap: the frame at y -500 is 640 high and reaches down to y
// 140 on the first screen, yet its position is refused.
const OpeningCase kCases[] = {
    {"on the first screen, as it was",
     kTwoScreens,
     {100, 80, 480, 640},
     {true, {100, 80, 480, 640}}},
    {"on the second screen, as it was",
     kTwoScreens,
     {2000, 100, 800, 600},
     {true, {2000, 100, 800, 600}}},
    {"half off the right edge, but taken by its title bar",
     kTwoScreens,
     {3000, 100, 800, 600},
     {true, {3000, 100, 800, 600}}},
    {"the second screen unplugged: placed by the window system",
     {{0, 30, 1280, 870}},
     {2000, 100, 800, 600},
     {false, {2000, 100, 800, 600}}},
    {"above the top of every screen",
     kTwoScreens,
     {100, -500, 480, 640},
     {false, {100, -500, 480, 640}}},
    {"larger than the screen it comes back to: shrunk to it",
     kTwoScreens,
     {0, 30, 1600, 1200},
     {true, {0, 30, 1280, 870}}},
    {"larger than every screen, placed anew: shrunk to the largest",
     {{0, 0, 1024, 768}},
     {5000, 5000, 3000, 2000},
     {false, {5000, 5000, 1024, 768}}},
};

TEST(WindowPlacementTest, TheSavedFrameComesBackOnlyOntoAScreenThatIsThere) {
  for (const OpeningCase& c : kCases) {
    EXPECT_EQ(OpeningOf(c.saved, c.screens), std::optional(c.opening)) << c.what;
  }
  EXPECT_EQ(OpeningOf(std::nullopt, kTwoScreens), std::nullopt) << "nothing saved";
}

}  // namespace
}  // namespace orelin
