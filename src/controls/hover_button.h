#pragma once

#include <QPixmap>
#include <QPushButton>
#include <memory>

#include "platform/picture_id.h"

class QMenu;

namespace orelin {

// Whether a change of a button's look is painted at once or waits for the next paint.
enum class Redraw : bool { later, now };

// A push button the program draws itself: an icon beside, above or after its caption, a flat
// look that shows a border only while the pointer is over it, a pressed state, and an optional
// drop-down menu. Captions break at "\n"; "&&" shows one ampersand.
class HoverButton : public QPushButton {
  Q_OBJECT

 public:
  enum IconPlacement : int { IconLeft = 0, IconAbove = 1, IconRight = 2 };

  explicit HoverButton(QWidget* parent = nullptr);
  ~HoverButton() override;

  // Shows image `iconResourceId` at width x height layout pixels, scaled with
  // the dialog; 0 removes the icon.
  void SetButtonIcon(PictureId iconResourceId, int width, int height);
  PictureId ButtonIcon() const { return iconId_; }
  // Placement 0-2; any other value is refused (false) and nothing changes.
  bool SetIconPlacement(int placement, Redraw redraw);
  int GetIconPlacement() const { return iconPlacement_; }
  void SetFlatLook(bool flat, Redraw redraw);
  bool IsFlat() const { return flat_; }
  // A menu that a click opens below the button; its actions are wired by the caller. The
  // button owns it; nullptr only removes the previous one.
  void SetDropMenu(std::unique_ptr<QMenu> menu, Redraw redraw);
  bool IsHovered() const { return hovered_; }

  // Window pixels per layout pixel, for the icon and the margins around it.
  void SetScale(double scale);
  double Scale() const { return scale_; }

 protected:
  virtual void PaintBorder(QPainter& painter, const QRect& rect);
  virtual void PaintBackground(QPainter& painter, const QRect& rect);

  // The state of the current drawing, as PaintBorder and PaintBackground see it.
  bool IsPressed() const { return pressed_; }
  bool IsFocused() const { return focused_; }

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void TrackHover();
  void CancelHover();
  void OpenDropMenu();
  int Margin() const;
  // Places the icon in the button and takes its room from the caption rectangle.
  QRect PlaceIcon(QRect& captionRect, bool hasCaption) const;

  bool flat_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool focused_ = false;
  bool disabled_ = false;
  int iconPlacement_ = IconLeft;
  std::unique_ptr<QMenu> dropMenu_;
  bool menuOpen_ = false;
  PictureId iconId_{};
  QSize iconSize_;
  double scale_ = 1.0;
};

}  // namespace orelin
