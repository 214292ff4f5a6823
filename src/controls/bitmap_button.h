#pragma once

#include <QPushButton>

#include "platform/picture_id.h"

namespace orelin {

// A push button that shows a picture in place of its caption, and another while it is held
// down when one is given. The picture grows with the button in its own proportions; the
// caption stays as its accessible name.
class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  explicit BitmapButton(QWidget* parent = nullptr);

  // Image numbers of the normal and the pressed picture; 0 for no pressed picture.
  void SetBitmaps(PictureId normalId, PictureId pressedId = PictureId{});
  PictureId NormalBitmap() const { return normalId_; }
  PictureId PressedBitmap() const { return pressedId_; }
  // The picture the button shows now.
  PictureId ShownBitmap() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureId normalId_{};
  PictureId pressedId_{};
};

}  // namespace orelin
