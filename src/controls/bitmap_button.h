#pragma once

#include <QPushButton>

namespace orelin {

// A push button that shows a picture in place of its caption, and another while it is held
// down when one is given. The picture grows with the button in its own proportions; the
// caption stays as its accessible name.
class BitmapButton : public QPushButton {
  Q_OBJECT

 public:
  explicit BitmapButton(QWidget* parent = nullptr);

  // Image numbers of the normal and the pressed picture; 0 for no pressed picture.
  void SetBitmaps(int normalId, int pressedId = 0);
  int NormalBitmap() const { return normalId_; }
  int PressedBitmap() const { return pressedId_; }
  // The picture the button shows now.
  int ShownBitmap() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int normalId_ = 0;
  int pressedId_ = 0;
};

}  // namespace orelin
