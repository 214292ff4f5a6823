/*
 * Checks the memory layout and palette arithmetic of PaletteImage. Create sets size and depth and
 * comes before any pixel access; callers then count rows from the top while Row gives them as
 * stored, from the bottom. Blending changes palette entries and not pixels.
 */
#include "controls/palette_image.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(PaletteImageTest, RowsArePaddedToFourBytes) {
  struct Case {
    int width, bits, rowBytes, entries;
  };
  // The bits of a row are rounded up to whole groups of 32: 33 pixels of 1 bit need two groups, so
  // 8 bytes. The palette has 2 to the power of bits entries.
  const Case cases[] = {
      {1, 8, 4, 256}, {4, 8, 4, 256}, {5, 8, 8, 256}, {95, 8, 96, 256},
      {1, 1, 4, 2},   {32, 1, 4, 2},  {33, 1, 8, 2},  {17, 2, 8, 4},
      {8, 4, 4, 16},  {9, 4, 8, 16},  {0, 8, 0, 256}, {3, 24, 4, 256},  // 24 counts as 8
  };
  for (const Case& c : cases) {
    PaletteImage image;
    image.Create(c.width, 3, c.bits);
    EXPECT_EQ(image.RowBytes(), c.rowBytes) << c.width << "x" << c.bits;
    EXPECT_EQ(image.PaletteEntries(), c.entries) << c.width << "x" << c.bits;
  }
}

TEST(PaletteImageTest, PixelsCountFromTheTopAndAreStoredBottomRowFirst) {
  PaletteImage image;
  image.Create(3, 2);
  image.SetPixel(0, 0, 7);  // top left
  image.SetPixel(2, 1, 9);  // bottom right
  EXPECT_EQ(image.Row(1)[0], 7);
  EXPECT_EQ(image.Row(0)[2], 9);
  EXPECT_EQ(image.Pixel(0, 0), 7);
  EXPECT_EQ(image.Pixel(2, 1), 9);
}

TEST(PaletteImageTest, WritesOutsideTheImageAreDropped) {
  PaletteImage image;
  image.Create(3, 2);
  const PaletteImage before = image;
  // Each of the first four points lies just past one edge. Unchecked, x = 3 would land in the
  // padding byte of a 3 pixel row, still inside the buffer.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {100000, 100000}})
    image.SetPixel(x, y, 5);
  EXPECT_EQ(image, before);
  EXPECT_EQ(image.Pixel(-1, 0), 0);
}

TEST(PaletteImageTest, ClearSetsEveryPixel) {
  PaletteImage image;
  image.Create(5, 3);
  image.Clear(200);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(image.Pixel(x, y), 200);

  PaletteImage bits;
  bits.Create(10, 2, 2);
  bits.Clear(2);
  // Four 2-bit pixels share a byte, so the value 2 (binary 10) repeats four times.
  EXPECT_EQ(bits.Row(0)[0], 0b10101010);
}

TEST(PaletteImageTest, BlendMovesEveryEntryTowardsTheColour) {
  struct Case {
    int percent;
    RgbColour expected;
  };
  // Fractions are cut off: at 17 percent green is 50 * 83 / 100 = 41.5, stored as 41.
  const Case cases[] = {
      {0, {100, 50, 200}},  {17, {125, 41, 166}},  // (250 * 17 + 100 * 83) / 100 ...
      {50, {175, 25, 100}}, {100, {250, 0, 0}},   {250, {250, 0, 0}},  // above 100 counts as 100
  };
  for (const Case& c : cases) {
    PaletteImage image;
    image.Create(1, 1);
    image.Colors().fill({100, 50, 200});
    image.BlendPalette({250, 0, 0}, c.percent);
    EXPECT_EQ(image.Colors()[0], c.expected) << c.percent;
    EXPECT_EQ(image.Colors()[255], c.expected) << c.percent;
  }
}

}  // namespace
}  // namespace orelin
