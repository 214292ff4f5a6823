#include "controls/texture.h"

#include <algorithm>

namespace orelin {
namespace {

// Pixels are worked out in int and stored modulo 256, as the palette indices wrap.
std::uint8_t Wrap(std::int64_t value) {
  return static_cast<std::uint8_t>(value);
}

// (a * weightA + b * (128 - weightA)) / 128 for each channel; weightA in [0, 128].
RgbColour Mix(RgbColour a, RgbColour b, int weightA) {
  const auto channel = [weightA](int x, int y) {
    return static_cast<std::uint8_t>((x * weightA + y * (128 - weightA)) / 128);
  };
  return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

// The random speckle of one pixel, in [0, 2g] for a grain g.
class Grain {
 public:
  Grain(int grain, const RandomSource& random)
      : divisor_(32767 / std::max(1, 2 * grain)), random_(random) {}
  int operator()() const { return random_() / divisor_; }

 private:
  int divisor_;
  const RandomSource& random_;
};

// A surface that is darkest along the bottom and lightest along the top, with a lit left and a
// shaded right edge that round off towards the corners.
void PaintBump(PaletteImage& image, int g, const Grain& grain) {
  const int w = image.Width();
  const int h = image.Height();
  for (int r = 0; r < h; ++r) {
    const int v = (r * 255) / h;                                      // [0, 254]
    const int t = (((v - 127) * (v - 127) * (v - 127)) / 128) / 128;  // [-123, 123]
    const int j = ((t * (64 - g)) * 2) / 128 + 128;
    std::uint8_t* row = image.Row(r);
    for (int x = 0; x < w; ++x)
      row[x] = Wrap(j + grain() - g);
  }

  // Edge width k is a sixth of the width, at most 16; a button narrower than 6 has none.
  const int k = std::min(w / 6, 16);
  const std::int64_t q = (static_cast<std::int64_t>(h) * h) / 4;
  for (int r = 0; r < h; ++r) {
    const std::int64_t p = r - h / 2;
    // How far the edges draw in at this row: 0 in the middle, about k at the top and bottom.
    const std::int64_t e = q > 0 ? ((k * p) * p) / q : 0;
    std::uint8_t* row = image.Row(r);
    for (int x = 0; x < w; ++x) {
      std::int64_t pixel = row[x];
      if (x - w / 2 > e + w / 2 - k) pixel = g + ((w - x) * 128) / k;
      if (x + e - k < 0) pixel = 255 - g - (x * 128) / k;
      row[x] = Wrap(pixel + grain() - g);
    }
  }
}

// Brushed metal: 200 short diagonal strokes of random shade, then a gradient from the dark
// bottom right to the light top left.
void PaintMetal(PaletteImage& image, int g, const Grain& grain, const RandomSource& random) {
  const int w = image.Width();
  const int h = image.Height();
  image.Clear(0);
  const int xs = std::max(1, 32767 / w);
  const int ys = std::max(1, 32767 / h);
  const int m = std::max(1, 32767 / std::min(w, h));
  for (int stroke = 0; stroke < 200; ++stroke) {
    const int x0 = random() / xs;
    const int y0 = random() / ys;
    const int n = (random() / m) / 2;
    const auto c = static_cast<std::uint8_t>(random() / 819);  // [0, 40]
    for (int i = 0; i < n; ++i) {
      if (x0 - i > 0 && y0 + i < h) image.SetPixel(x0 - i, y0 + i, c);
      if (x0 + i < w && y0 - i > 0) image.SetPixel(w - x0 + i, y0 - i, c);
    }
  }

  const int s = ((255 - 2 * g) - 40) / 2;
  for (int r = 0; r < h; ++r) {
    const int o = (r * s) / h;
    std::uint8_t* row = image.Row(r);
    for (int x = 0; x < w; ++x)
      row[x] = Wrap(row[x] + (s * (w - x)) / w + o + grain());
  }
}

}  // namespace

PaletteImage::Palette ButtonPalette(const ButtonColors& colors) {
  PaletteImage::Palette palette{};
  for (int i = 0; i <= 128; ++i)
    palette[static_cast<std::size_t>(i)] = Mix(colors.face, colors.shadow, i);
  for (int n = 1; n <= 128; ++n)
    palette[static_cast<std::size_t>(127 + n)] = Mix(colors.highlight, colors.face, n);
  return palette;
}

TextureImages GenerateTexture(int width, int height, const TextureLook& look,
                              const ButtonColors& colors, const RandomSource& random) {
  TextureImages images;
  PaletteImage& normal = images.normal;
  normal.Create(width, height, 8);
  normal.Colors() = ButtonPalette(colors);
  normal.BlendPalette(look.textureColor, look.tintPercent);
  if (normal.Width() > 0 && normal.Height() > 0) {
    const Grain grain(look.grain, random);
    if (look.texture == MetalTexture) {
      PaintMetal(normal, look.grain, grain, random);
    } else {
      PaintBump(normal, look.grain, grain);
    }
  }
  images.hover = normal;
  images.hover.BlendPalette(colors.highlight, look.highlightPercent);
  return images;
}

}  // namespace orelin
