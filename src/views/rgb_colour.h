#pragma once

#include <cstdint>

namespace orelin {

// A colour of a screen, 0-255 per channel; the dialogs turn it into their toolkit's colour.
struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

}  // namespace orelin
