#pragma once

#include <QImage>

#include "controls/hover_button.h"
#include "controls/texture.h"

namespace orelin {

// The picture of a palette image, top row first, ready to be drawn.
QImage ToQImage(const PaletteImage& image);

// A HoverButton whose face is a generated texture in the button colours, tinted towards a
// chosen colour; the hover image is a lighter copy. The images are made again only when the
// look or the size changes, never while drawing.
class TexturedButton : public HoverButton {
  Q_OBJECT

 public:
  explicit TexturedButton(QWidget* parent = nullptr);

  // The look's texture is BumpTexture or MetalTexture; grain 0-255; percentages 0-100.
  void SetTexture(const TextureLook& look);
  const TextureLook& Look() const { return look_; }
  bool HasTexture() const { return hasTexture_; }
  // The images as last generated, in device pixels.
  const QImage& NormalImage() const { return normalImage_; }
  const QImage& HoverImage() const { return hoverImage_; }

 protected:
  void PaintBackground(QPainter& painter, const QRect& rect) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void GenerateImages();

  TextureLook look_;
  bool hasTexture_ = false;
  TextureRandom random_;
  QImage normalImage_;
  QImage hoverImage_;
};

}  // namespace orelin
