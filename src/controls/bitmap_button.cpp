#include "controls/bitmap_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/image_resources.h"

namespace orelin {

BitmapButton::BitmapButton(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setFlat(true);
}

void BitmapButton::SetBitmaps(PictureId normalId, PictureId pressedId) {
  if (normalId == normalId_ && pressedId == pressedId_) return;
  normalId_ = normalId;
  pressedId_ = pressedId;
  update();
}

PictureId BitmapButton::ShownBitmap() const {
  return isDown() && pressedId_ != PictureId{} ? pressedId_ : normalId_;
}

void BitmapButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The picture as large as fits, in its own proportions, in the middle of the button.
  const QSize fitted = ImageResourceSize(ShownBitmap()).scaled(size(), Qt::KeepAspectRatio);
  QPoint at((width() - fitted.width()) / 2, (height() - fitted.height()) / 2);
  // A picture without a pressed twin shows the press by moving.
  if (isDown() && pressedId_ == PictureId{}) at += QPoint(1, 1);
  painter.drawPixmap(
      at, RenderImageResource(ShownBitmap(), fitted, devicePixelRatioF(), layoutDirection()));
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

}  // namespace orelin
