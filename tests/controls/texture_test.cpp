#include "controls/texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orelin {
namespace {

constexpr ButtonColors kColors{{128, 128, 128}, {192, 192, 192}, {255, 255, 255}};

// A source that answers `early` for its first `switchAfter` calls and `late` afterwards.
RandomSource Constant(int value) {
  return [value] { return value; };
}
RandomSource Switching(int switchAfter, int early, int late) {
  return [count = 0, switchAfter, early, late]() mutable {
    return count++ < switchAfter ? early : late;
  };
}

TextureLook Look(int texture, int grain = 8) {
  return {texture, static_cast<std::uint8_t>(grain), 10, 0, {}};
}

// The middle row, where the bump's edges are widest, read from the left.
std::vector<int> MiddleRow(const PaletteImage& image) {
  std::vector<int> row;
  for (int x = 0; x < image.Width(); ++x)
    row.push_back(image.Pixel(x, image.Height() - 1 - image.Height() / 2));
  return row;
}

TEST(TextureRandomTest, SeededSourceRepeatsAndStaysInRange) {
  TextureRandom a(42);
  TextureRandom b(42);
  TextureRandom c(43);
  std::vector<int> fromA, fromB, fromC;
  for (int i = 0; i < 2000; ++i) {
    fromA.push_back(a());
    fromB.push_back(b());
    fromC.push_back(c());
  }
  EXPECT_EQ(fromA, fromB);
  EXPECT_NE(fromA, fromC);
  EXPECT_GE(*std::min_element(fromA.begin(), fromA.end()), 0);
  EXPECT_LE(*std::max_element(fromA.begin(), fromA.end()), 32767);
  // Spread over the whole range, not stuck in a corner of it.
  EXPECT_LT(*std::min_element(fromA.begin(), fromA.end()), 1000);
  EXPECT_GT(*std::max_element(fromA.begin(), fromA.end()), 31767);
}

TEST(TextureTest, SameSeedGivesTheSameImages) {
  for (int texture : {BumpTexture, MetalTexture}) {
    TextureRandom first(7);
    TextureRandom second(7);
    const TextureImages a = GenerateTexture(80, 30, Look(texture), kColors, std::ref(first));
    const TextureImages b = GenerateTexture(80, 30, Look(texture), kColors, std::ref(second));
    EXPECT_EQ(a.normal, b.normal) << texture;
    EXPECT_EQ(a.hover, b.hover) << texture;
  }
}

TEST(TextureTest, PaletteRunsFromShadowOverFaceToHighlight) {
  const PaletteImage::Palette palette = ButtonPalette(kColors);
  struct Case {
    int entry;
    int grey;  // every channel
  };
  const Case cases[] = {
      {0, 128},    // the shadow
      {64, 160},   // half way to the face
      {127, 191},  // (192 * 127 + 128) / 128, truncated
      {128, 192},  // replaced by the first step of the second run: (255 + 192 * 127) / 128
      {191, 223},  // (255 * 64 + 192 * 64) / 128
      {255, 255},  // the highlight
  };
  for (const Case& c : cases) {
    EXPECT_EQ(palette[c.entry],
              (RgbColour{static_cast<std::uint8_t>(c.grey), static_cast<std::uint8_t>(c.grey),
                         static_cast<std::uint8_t>(c.grey)}))
        << c.entry;
  }
}

TEST(TextureTest, TintAndHighlightBlendThePalette) {
  TextureLook look = Look(BumpTexture);
  look.tintPercent = 50;
  look.highlightPercent = 10;
  look.textureColor = {230, 130, 0};
  TextureRandom random(3);
  const TextureImages images = GenerateTexture(40, 20, look, kColors, std::ref(random));
  // Entry 0 is the shadow, 128 grey: half way to orange.
  EXPECT_EQ(images.normal.Colors()[0], (RgbColour{179, 129, 64}));
  // The hover image is the normal one, its palette a tenth of the way on to white.
  EXPECT_EQ(images.hover.Colors()[0], (RgbColour{186, 141, 83}));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(images.hover.Pixel(x, y), images.normal.Pixel(x, y));
}

TEST(TextureTest, BumpEdgesAreASixthOfTheWidthAndAtMostSixteen) {
  struct Case {
    int width;
    int edge;
  };
  const Case cases[] = {{1, 0}, {5, 0}, {6, 1}, {12, 2}, {60, 10}, {95, 15}, {96, 16}, {400, 16}};
  for (const Case& c : cases) {
    // Without grain every pixel away from the edges has the value of its row, and the lit edge
    // stays above it.
    const TextureImages images =
        GenerateTexture(c.width, 21, Look(BumpTexture, 0), kColors, Constant(0));
    const std::vector<int> row = MiddleRow(images.normal);
    const int inner = row[c.width / 2];
    const int lit = static_cast<int>(std::find(row.begin(), row.end(), inner) - row.begin());
    EXPECT_EQ(lit, c.edge) << c.width;
    for (int x = 0; x < lit; ++x)
      EXPECT_GT(row[x], inner) << "lit left edge, width " << c.width << ", x " << x;
    // The shaded edge on the right, darker than the middle.
    if (c.edge >= 2) {
      EXPECT_LT(row.back(), inner) << c.width;
    }
    if (c.edge == 0) {
      EXPECT_TRUE(std::all_of(row.begin(), row.end(), [&](int v) { return v == inner; }))
          << c.width;
    }
  }
}

TEST(TextureTest, BumpEdgesRoundOffTowardsTheCorners) {
  const PaletteImage image =
      GenerateTexture(120, 40, Look(BumpTexture, 0), kColors, Constant(0)).normal;
  const auto litWidth = [&image](int y) {
    int x = 0;
    while (x < image.Width() && image.Pixel(x, y) > image.Pixel(image.Width() / 2, y))
      ++x;
    return x;
  };
  EXPECT_EQ(litWidth(20), 16);
  EXPECT_LT(litWidth(0), litWidth(4));
  EXPECT_LT(litWidth(4), litWidth(12));
  EXPECT_LT(litWidth(12), litWidth(20));
}

TEST(TextureTest, BumpIsLighterAtTheTopThanAtTheBottom) {
  const PaletteImage image =
      GenerateTexture(200, 30, Look(BumpTexture), kColors, Constant(16383)).normal;
  for (int y = 1; y < 30; ++y)
    EXPECT_LE(image.Pixel(100, y), image.Pixel(100, y - 1)) << y;
  EXPECT_GT(image.Pixel(100, 0), image.Pixel(100, 29));
}

TEST(TextureTest, GrainOfEightMovesBumpPixelsBySixteenAtMost) {
  // Grain values lie in 0..16 and are added twice less 8: the extremes of the source give the
  // extremes of every inner pixel, and any seeded source stays between them.
  const int w = 90;
  const int h = 24;
  const PaletteImage low = GenerateTexture(w, h, Look(BumpTexture), kColors, Constant(0)).normal;
  const PaletteImage high =
      GenerateTexture(w, h, Look(BumpTexture), kColors, Constant(32767)).normal;
  TextureRandom random(11);
  const PaletteImage noisy =
      GenerateTexture(w, h, Look(BumpTexture), kColors, std::ref(random)).normal;
  std::set<int> offsets;
  for (int y = 0; y < h; ++y) {
    for (int x = 20; x < w - 20; ++x) {
      ASSERT_EQ(high.Pixel(x, y) - low.Pixel(x, y), 32) << x << "," << y;
      ASSERT_GE(noisy.Pixel(x, y), low.Pixel(x, y));
      ASSERT_LE(noisy.Pixel(x, y), high.Pixel(x, y));
      offsets.insert(noisy.Pixel(x, y) - low.Pixel(x, y));
    }
  }
  EXPECT_GT(offsets.size(), 20u);  // the speckle really varies
}

TEST(TextureTest, GrainOfEightAddsZeroToSixteenOnceToMetal) {
  // The 200 strokes take the first 800 numbers; a zero there draws none.
  const int w = 60;
  const int h = 20;
  const PaletteImage plain =
      GenerateTexture(w, h, Look(MetalTexture), kColors, Switching(800, 0, 0)).normal;
  const PaletteImage grainy =
      GenerateTexture(w, h, Look(MetalTexture), kColors, Switching(800, 0, 32767)).normal;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ASSERT_EQ(grainy.Pixel(x, y) - plain.Pixel(x, y), 16) << x << "," << y;
  // Without strokes the metal is a gradient, lightest in the top left corner.
  EXPECT_EQ(plain.Pixel(0, 0), *std::max_element(plain.Row(h - 1), plain.Row(h - 1) + w));
  EXPECT_GT(plain.Pixel(0, 0), plain.Pixel(w - 1, h - 1));
  for (int x = 1; x < w; ++x)
    EXPECT_LE(plain.Pixel(x, 0), plain.Pixel(x - 1, 0));
}

TEST(TextureTest, MetalStrokesShowAsLighterStreaks) {
  TextureRandom random(5);
  const PaletteImage metal =
      GenerateTexture(100, 40, Look(MetalTexture, 0), kColors, std::ref(random)).normal;
  const PaletteImage plain =
      GenerateTexture(100, 40, Look(MetalTexture, 0), kColors, Constant(0)).normal;
  int streaked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 100; ++x)
      streaked += metal.Pixel(x, y) > plain.Pixel(x, y) + 1;
  EXPECT_GT(streaked, 50);
}

TEST(TextureTest, DegenerateSizesGiveImagesWithoutFault) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{0, 0},  {0, 10}, {10, 0}, {1, 1},    {1, 20},
                        {20, 1}, {2, 2},  {5, 3},  {3, 40000}};
  for (int texture : {BumpTexture, MetalTexture}) {
    for (const Case& c : cases) {
      TextureRandom random(9);
      const TextureImages images =
          GenerateTexture(c.width, c.height, Look(texture), kColors, std::ref(random));
      EXPECT_EQ(images.normal.Width(), c.width);
      EXPECT_EQ(images.normal.Height(), c.height);
      EXPECT_EQ(images.hover.Width(), c.width);
    }
  }
}

}  // namespace
}  // namespace orelin
