#pragma once

#include <cstdint>

namespace orelin {

// A colour, 0-255 per channel: of a screen's model, of a button texture's palette. The dialogs
// and buttons turn it into their toolkit's colour.
struct RgbColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

}  // namespace orelin
