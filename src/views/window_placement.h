#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "settings/window_placement_record.h"

namespace orelin {

// Where the main window opens from what was saved, on the screens there are now (each by the
// area it leaves to windows).
struct WindowOpening {
  // The frame's corner is kept only when the window would come back onto a screen that is still
  // there; otherwise the window system places it.
  bool keepPosition = false;
  DesktopRect frame;
  friend bool operator==(const WindowOpening&, const WindowOpening&) = default;
};

// Nothing when nothing was saved (the window opens at its default size). The saved corner is
// kept when the grip of the title bar (the top strip near the left edge) lies on a screen; the
// size shrinks to fit that screen, or when the corner is dropped, the largest one.
std::optional<WindowOpening> OpeningOf(const std::optional<DesktopRect>& saved,
                                       const std::vector<DesktopRect>& screens);

// The size the month view had when it last closed, kept beside the main window's place; nothing
// when none was saved or a side is not in 1..kMaxWindowSide.
std::optional<std::pair<std::int32_t, std::int32_t>> LoadMonthViewSize(const RegistryStore& store);
bool SaveMonthViewSize(RegistryStore& store, std::int32_t width, std::int32_t height);

}  // namespace orelin
