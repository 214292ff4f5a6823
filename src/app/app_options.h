#pragma once

#include "settings/settings_records.h"

namespace orelin {

// The display options the window works with: the list font in tenths of a point, button
// animations, the splash at start, the full-screen layout, the 24-hour clock and seconds.
using AppOptions = DisplayOptions;

}  // namespace orelin
