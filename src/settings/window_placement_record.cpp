/*
 * Keeps the main window's frame and view as five integers in one section of the registry store.
 * Loading treats the frame as a unit and the view by itself, so a damaged view does not lose a
 * good frame; saving writes all five in one go.
 */
#include "settings/window_placement_record.h"

namespace orelin {
namespace {

constexpr std::string_view kX = "WindowX";
constexpr std::string_view kY = "WindowY";
constexpr std::string_view kWidth = "WindowWidth";
constexpr std::string_view kHeight = "WindowHeight";
constexpr std::string_view kView = "LastView";
constexpr std::int32_t kViewCount = 4;

bool IsSide(std::int32_t side) {
  return side >= 1 && side <= kMaxWindowSide;
}

// Negative corners count, since a screen may lie left of or above the origin: -65536 and 65536
// pass, 65537 does not.
bool IsCorner(std::int32_t coordinate) {
  return coordinate >= -kMaxWindowSide && coordinate <= kMaxWindowSide;
}

}  // namespace

WindowPlacement LoadWindowPlacement(const RegistryStore& store) {
  WindowPlacement placement;
  DesktopRect frame;
  const std::string_view section = WindowPlacement::kSection;
  // The reads fill a local rectangle, copied only when all four values pass, so a half-read frame
  // never gets out.
  if (store.ReadInt(section, kX, frame.x) && store.ReadInt(section, kY, frame.y) &&
      store.ReadInt(section, kWidth, frame.width) &&
      store.ReadInt(section, kHeight, frame.height) && IsCorner(frame.x) && IsCorner(frame.y) &&
      IsSide(frame.width) && IsSide(frame.height)) {
    placement.frame = frame;
  }
  std::int32_t view = -1;
  if (store.ReadInt(section, kView, view) && view >= 0 && view < kViewCount) placement.view = view;
  return placement;
}

bool SaveWindowPlacement(RegistryStore& store, const DesktopRect& frame, std::int32_t view) {
  const std::string_view section = WindowPlacement::kSection;
  return store.InTransaction([&] {
    return store.WriteInt(section, kX, frame.x) && store.WriteInt(section, kY, frame.y) &&
           store.WriteInt(section, kWidth, frame.width) &&
           store.WriteInt(section, kHeight, frame.height) && store.WriteInt(section, kView, view);
  });
}

}  // namespace orelin
