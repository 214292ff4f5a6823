#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rgb_colour.h"

namespace orelin {

// An image of palette indices, as the button textures are made: rows padded to a multiple of
// four bytes and stored bottom row first. It knows nothing of screens; the buttons turn it into
// a picture of their toolkit.
class PaletteImage {
 public:
  static constexpr int kPaletteSize = 256;
  using Palette = std::array<RgbColour, kPaletteSize>;

  // A width x height image (pixels, >= 0) of 1, 2, 4 or 8 bits per pixel, every index 0; the
  // palette has 2, 4, 16 or 256 meaningful entries. Any other depth counts as 8.
  void Create(int width, int height, int bitsPerPixel = 8);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitsPerPixel() const { return bitsPerPixel_; }
  // Bytes of one stored row: ((width * bits + 31) / 32) * 4.
  int RowBytes() const { return rowBytes_; }
  int PaletteEntries() const { return 1 << bitsPerPixel_; }

  Palette& Colors() { return palette_; }
  const Palette& Colors() const { return palette_; }

  // Row r counted from the bottom (0 = bottom row); only 8-bit images are addressed this way.
  std::uint8_t* Row(int rowFromBottom) { return pixels_.data() + rowFromBottom * rowBytes_; }
  const std::uint8_t* Row(int rowFromBottom) const {
    return pixels_.data() + rowFromBottom * rowBytes_;
  }

  // Pixel (x, y) of an 8-bit image, y from the top; writes outside the image are dropped and
  // reads outside it give 0.
  std::uint8_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint8_t index);

  // Every pixel becomes index (its low bits, in an image of fewer than 8 bits per pixel).
  void Clear(std::uint8_t index);

  // Each palette channel moves percent (0-100; more counts as 100) of the way to color.
  void BlendPalette(RgbColour color, int percent);

  friend bool operator==(const PaletteImage&, const PaletteImage&) = default;

 private:
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 8;
  int rowBytes_ = 0;
  Palette palette_{};
  std::vector<std::uint8_t> pixels_;
};

}  // namespace orelin
