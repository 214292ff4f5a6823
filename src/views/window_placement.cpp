/*
 * Decides how a window reopens from its saved frame and the present screens, and stores the month
 * view's size. OpeningOf keeps the saved position only if the point the user would drag the window
 * by lies on a screen; otherwise its result is flagged false and only the size is fitted.
 */
#include "views/window_placement.h"

#include <algorithm>

namespace orelin {
namespace {

// The point a user takes the window by: within the title bar, near its left end.
constexpr std::int32_t kGripX = 48;
constexpr std::int32_t kGripY = 10;

// The right and bottom edges are outside, so adjoining screens never share a point. The sums are
// 64-bit because a position near the 32-bit limit would overflow.
bool Contains(const DesktopRect& area, std::int64_t x, std::int64_t y) {
  return x >= area.x && x < std::int64_t{area.x} + area.width && y >= area.y &&
         y < std::int64_t{area.y} + area.height;
}

DesktopRect Fitted(DesktopRect frame, std::int32_t width, std::int32_t height) {
  frame.width = std::max(1, std::min(frame.width, width));
  frame.height = std::max(1, std::min(frame.height, height));
  return frame;
}

}  // namespace

std::optional<WindowOpening> OpeningOf(const std::optional<DesktopRect>& saved,
                                       const std::vector<DesktopRect>& screens) {
  if (!saved) return std::nullopt;
  // Half the side caps the grip, keeping it inside a small window: 60 wide gives 30, not 48.
  const std::int64_t gripX = std::int64_t{saved->x} + std::min(saved->width / 2, kGripX);
  const std::int64_t gripY = std::int64_t{saved->y} + std::min(saved->height / 2, kGripY);
  for (const DesktopRect& screen : screens) {
    if (Contains(screen, gripX, gripY)) {
      return WindowOpening{true, Fitted(*saved, screen.width, screen.height)};
    }
  }
  std::int32_t widest = 0;
  std::int32_t highest = 0;
  for (const DesktopRect& screen : screens) {
    // The two maxima may come from different screens: 1920x1080 and 1080x1920 allow 1920x1920.
    widest = std::max(widest, screen.width);
    highest = std::max(highest, screen.height);
  }
  if (screens.empty()) return WindowOpening{false, *saved};
  return WindowOpening{false, Fitted(*saved, widest, highest)};
}

namespace {

constexpr std::string_view kMonthWidth = "MonthWidth";
constexpr std::string_view kMonthHeight = "MonthHeight";

}  // namespace

std::optional<std::pair<std::int32_t, std::int32_t>> LoadMonthViewSize(const RegistryStore& store) {
  std::int32_t width = 0;
  std::int32_t height = 0;
  const std::string_view section = WindowPlacement::kSection;
  // A missing or out-of-range side discards both, so a caller never gets half a size.
  const auto isSide = [](std::int32_t side) { return side >= 1 && side <= kMaxWindowSide; };
  if (!store.ReadInt(section, kMonthWidth, width) ||
      !store.ReadInt(section, kMonthHeight, height) || !isSide(width) || !isSide(height)) {
    return std::nullopt;
  }
  return std::pair{width, height};
}

bool SaveMonthViewSize(RegistryStore& store, std::int32_t width, std::int32_t height) {
  const std::string_view section = WindowPlacement::kSection;
  return store.InTransaction([&] {
    return store.WriteInt(section, kMonthWidth, width) &&
           store.WriteInt(section, kMonthHeight, height);
  });
}

}  // namespace orelin
