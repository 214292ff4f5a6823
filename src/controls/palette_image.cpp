/*
 * Stores palette indices in one padded byte buffer and tints colours by changing the palette,
 * leaving the pixels alone. Create sets the geometry that all later addressing relies on, and it
 * also resets palette and pixels.
 */
#include "controls/palette_image.h"

#include <algorithm>

namespace orelin {

void PaletteImage::Create(int width, int height, int bitsPerPixel) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  bitsPerPixel_ = bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 ? bitsPerPixel : 8;
  // Ten 8-bit pixels are 80 bits, which round up to three 32-bit words, or 12 bytes.
  rowBytes_ = ((width_ * bitsPerPixel_ + 31) / 32) * 4;
  palette_ = {};
  pixels_.assign(static_cast<std::size_t>(rowBytes_) * static_cast<std::size_t>(height_), 0);
}

std::uint8_t PaletteImage::Pixel(int x, int y) const {
  return Contains(x, y) ? Row(height_ - 1 - y)[x] : 0;
}

void PaletteImage::SetPixel(int x, int y, std::uint8_t index) {
  if (Contains(x, y)) Row(height_ - 1 - y)[x] = index;
}

void PaletteImage::Clear(std::uint8_t index) {
  if (bitsPerPixel_ == 8) {
    for (int r = 0; r < height_; ++r)
      std::fill_n(Row(r), width_, index);
    return;
  }
  // Narrower pixels share a byte: repeat the index across it.
  const int mask = (1 << bitsPerPixel_) - 1;
  // At 2 bits, index 1 fills the byte as 01010101; padding bytes get the pattern too.
  int pattern = 0;
  for (int shift = 0; shift < 8; shift += bitsPerPixel_)
    pattern |= (index & mask) << shift;
  std::fill(pixels_.begin(), pixels_.end(), static_cast<std::uint8_t>(pattern));
}

void PaletteImage::BlendPalette(RgbColour color, int percent) {
  const int p = std::clamp(percent, 0, 100);
  const auto blend = [p](int target, int channel) {
    // A channel of 100 moved 25 percent towards 200 gives 125.
    return static_cast<std::uint8_t>((target * p + channel * (100 - p)) / 100);
  };
  for (RgbColour& entry : palette_) {
    entry = {blend(color.red, entry.red), blend(color.green, entry.green),
             blend(color.blue, entry.blue)};
  }
}

}  // namespace orelin
