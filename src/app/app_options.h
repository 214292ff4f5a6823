#pragma once

namespace orelin {

// The display options the window works with, at their defaults: the list font in tenths of a
// point, button animations, the splash at start, the full-screen layout, the 24-hour clock and
// seconds in times.
struct AppOptions {
  int fontSize = 80;
  bool animations = true;
  bool splashScreen = true;
  bool fullScreen = true;
  bool europe = false;
  bool seconds = true;
  friend bool operator==(const AppOptions&, const AppOptions&) = default;
};

}  // namespace orelin
