/*
 * Paints a button's background from two pictures made ahead of time. Setting a look or resizing
 * runs the generator on the widget's palette colours and its size in device pixels, turns both
 * results into QImages and stores them; painting then just picks one by hover and draws it.
 * Without a look, painting falls back to HoverButton and a resize generates nothing.
 */
#include "controls/textured_button.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>
#include <cstring>

namespace orelin {
namespace {

RgbColour ToRgb(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

}  // namespace

QImage ToQImage(const PaletteImage& image) {
  if (image.Width() == 0 || image.Height() == 0 || image.BitsPerPixel() != 8) return {};
  QImage picture(image.Width(), image.Height(), QImage::Format_Indexed8);
  QList<QRgb> table;
  table.reserve(PaletteImage::kPaletteSize);
  for (const RgbColour& entry : image.Colors())
    table.push_back(qRgb(entry.red, entry.green, entry.blue));
  picture.setColorTable(table);
  // The palette image stores its bottom row first, so with a height of 3, row 0 here comes from
  // Row(2). Rows are copied singly because QImage pads its scan lines.
  for (int y = 0; y < image.Height(); ++y)
    std::memcpy(picture.scanLine(y), image.Row(image.Height() - 1 - y),
                static_cast<std::size_t>(image.Width()));
  return picture;
}

TexturedButton::TexturedButton(QWidget* parent) : HoverButton(parent) {}

void TexturedButton::SetTexture(const TextureLook& look) {
  look_ = look;
  hasTexture_ = true;
  GenerateImages();
  update();
}

void TexturedButton::GenerateImages() {
  const qreal ratio = devicePixelRatioF();
  const int w = static_cast<int>(std::lround(width() * ratio));
  const int h = static_cast<int>(std::lround(height() * ratio));
  const ButtonColors colors{ToRgb(palette().color(QPalette::Dark)),
                            ToRgb(palette().color(QPalette::Button)),
                            ToRgb(palette().color(QPalette::Light))};
  // By reference, so that the draws advance random_ itself; a copied generator would repeat the
  // same speckle each time.
  const RandomSource random = std::ref(random_);
  const TextureImages images = GenerateTexture(w, h, look_, colors, random);
  normalImage_ = ToQImage(images.normal);
  hoverImage_ = ToQImage(images.hover);
  normalImage_.setDevicePixelRatio(ratio);
  hoverImage_.setDevicePixelRatio(ratio);
}

void TexturedButton::PaintBackground(QPainter& painter, const QRect& rect) {
  if (!hasTexture_) {
    HoverButton::PaintBackground(painter, rect);
    return;
  }
  if (IsHovered()) {
    painter.drawImage(IsPressed() ? QPoint(1, 1) : QPoint(0, 0), hoverImage_);
  } else {
    painter.drawImage(QPoint(0, 0), normalImage_);
  }
}

void TexturedButton::resizeEvent(QResizeEvent* event) {
  HoverButton::resizeEvent(event);
  if (hasTexture_) GenerateImages();
}

}  // namespace orelin
