#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "settings/registry_store.h"

namespace orelin {

// A rectangle of the desktop in window pixels: for the main window, the top-left corner of its
// frame and the size of its inside, as a window system moves and sizes a window.
struct DesktopRect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};

// Where the main window stood when it last closed, and which of its views it showed; either
// may be missing (never saved, or damaged).
struct WindowPlacement {
  // The section of the settings database, beside "Options" and "Minhag".
  static constexpr std::string_view kSection = "Window";

  std::optional<DesktopRect> frame;
  std::optional<std::int32_t> view;  // 0-3, in the order of the views' menu
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The largest window side kept, in pixels: more than any screen, and small enough that sums of
// a position and a size cannot overflow.
inline constexpr std::int32_t kMaxWindowSide = 1 << 16;

// What is stored; a frame with a side not in 1..kMaxWindowSide, a corner farther than that from
// the origin or a view not in 0-3 reads as missing.
WindowPlacement LoadWindowPlacement(const RegistryStore& store);
// Stores both in one transaction; false when they could not be written.
bool SaveWindowPlacement(RegistryStore& store, const DesktopRect& frame, std::int32_t view);

}  // namespace orelin
