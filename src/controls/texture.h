#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "controls/palette_image.h"

namespace orelin {

// The two surfaces a textured button can have.
enum Texture : int { BumpTexture = 7, MetalTexture = 8 };

// How a textured button looks: grain is the spread of the random speckle (0-255), the
// percentages say how far the hover image moves to the highlight colour and how far the whole
// palette moves to textureColor.
struct TextureLook {
  int texture = BumpTexture;
  std::uint8_t grain = 8;
  std::uint8_t highlightPercent = 10;
  std::uint8_t tintPercent = 0;
  RgbColour textureColor{};
  friend bool operator==(const TextureLook&, const TextureLook&) = default;
};

// The system colours of a button that the palette is made from.
struct ButtonColors {
  RgbColour shadow;
  RgbColour face;
  RgbColour highlight;
};

// A uniform source of integers in [0, 32767].
using RandomSource = std::function<int()>;

// A seeded generator in [0, 32767], so that a texture can be made again exactly.
class TextureRandom {
 public:
  explicit TextureRandom(std::uint32_t seed = 1) : engine_(seed) {}
  int operator()() { return static_cast<int>(engine_() % 32768U); }

 private:
  std::minstd_rand engine_;
};

struct TextureImages {
  PaletteImage normal;
  PaletteImage hover;
};

// The palette both textures paint with: 129 steps from shadow to face, then 128 from face to
// highlight, entry 128 being the first of the second run.
PaletteImage::Palette ButtonPalette(const ButtonColors& colors);

// The normal and hover images of a button of width x height pixels. A width or height of 0
// gives empty images; a height of 1 gives a bump without rounded edges.
TextureImages GenerateTexture(int width, int height, const TextureLook& look,
                              const ButtonColors& colors, const RandomSource& random);

}  // namespace orelin
