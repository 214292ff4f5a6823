/*
 * Paints a push button from its own state and lays out icon and caption by hand. paintEvent first
 * settles the pressed, focus and disabled flags from Qt's state, then draws outline, face, border,
 * icon, caption and focus mark in that order. Pointer, focus and window events all feed one hover
 * flag, which matters only for the flat look. A click on a button that is not checkable opens the
 * menu, and the button stays drawn as pressed until the menu closes.
 */
#include "controls/hover_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

#include "controls/image_resources.h"

namespace orelin {
namespace {

constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// A 3-D frame `thickness` pixels wide: topLeft on the top and left sides, bottomRight on the
// bottom and right.
void Draw3dRect(QPainter& painter, QRect rect, const QColor& topLeft, const QColor& bottomRight,
                int thickness) {
  // Each pass draws one ring and steps a pixel inward. The bottomRight lines come second, so they
  // own the two corners that both colours touch.
  for (int i = 0; i < thickness; ++i) {
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    rect.adjust(1, 1, -1, -1);
  }
}

}  // namespace

HoverButton::HoverButton(QWidget* parent) : QPushButton(parent) {
  // Enter picks the dialog's default button only; focus alone does not make one.
  setAutoDefault(false);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!isCheckable() && dropMenu_) OpenDropMenu();
  });
}

// Defined here because the header only declares QMenu, and deleting the owned menu needs the full
// type.
HoverButton::~HoverButton() = default;

void HoverButton::SetButtonIcon(PictureId iconResourceId, int width, int height) {
  iconId_ = iconResourceId;
  iconSize_ = QSize(width, height);
  update();
}

bool HoverButton::SetIconPlacement(int placement, Redraw redraw) {
  if (placement < IconLeft || placement > IconRight) return false;
  iconPlacement_ = placement;
  if (redraw == Redraw::now) update();
  return true;
}

void HoverButton::SetFlatLook(bool flat, Redraw redraw) {
  flat_ = flat;
  // TrackHover sets the flag only for a flat button, so hovered_ is never true while flat_ is
  // false.
  if (!flat_) hovered_ = false;
  if (redraw == Redraw::now) update();
}

void HoverButton::SetDropMenu(std::unique_ptr<QMenu> menu, Redraw redraw) {
  dropMenu_ = std::move(menu);
  if (redraw == Redraw::now) update();
}

void HoverButton::SetScale(double scale) {
  if (scale > 0 && scale != scale_) {
    scale_ = scale;
    update();
  }
}

int HoverButton::Margin() const {
  return static_cast<int>(std::lround(3 * scale_));
}

void HoverButton::PaintBorder(QPainter& painter, const QRect& rect) {
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor highlight = palette().color(QPalette::Light);
  // One layout pixel, as wide as the window shows it.
  const int thickness = std::max(1, static_cast<int>(scale_));
  // Pressed wins over flat: a held flat button shows the frame even without hover, with the two
  // colours swapped so that it looks sunken.
  if (pressed_) {
    Draw3dRect(painter, rect, shadow, highlight, thickness);
  } else if (!flat_ || hovered_) {
    Draw3dRect(painter, rect, highlight, shadow, thickness);
  }
}

void HoverButton::PaintBackground(QPainter& painter, const QRect& rect) {
  // The three states share the button face, as the system colours do.
  painter.fillRect(rect, palette().color(QPalette::Button));
}

// Works in left-to-right coordinates and expects captionRect to be the whole button, starting at x
// 0; paintEvent mirrors both rectangles afterwards. Without a caption, captionRect stays
// untouched.
QRect HoverButton::PlaceIcon(QRect& captionRect, bool hasCaption) const {
  const QSize size(static_cast<int>(std::lround(iconSize_.width() * scale_)),
                   static_cast<int>(std::lround(iconSize_.height() * scale_)));
  const int w = width();
  const int h = height();
  const int margin = Margin();
  QPoint at;
  switch (iconPlacement_) {
    case IconAbove:
      at.setX((w - size.width()) >> 1);
      if (hasCaption) {
        at.setY(margin);
        captionRect.setTop(captionRect.top() + size.height());
      } else {
        at.setY((h - size.height()) >> 1);
      }
      break;
    case IconRight:
      if (hasCaption) {
        // The right edge must be set while left() is still 0; after setLeft the margin would be
        // taken off twice. With a width of 100, an icon of 16 and a margin of 3, the right edge
        // goes from 99 to 80 and the icon starts at 81.
        captionRect.setRight(captionRect.right() - (captionRect.left() + size.width() + margin));
        captionRect.setLeft(margin);
        at = QPoint(w - size.width() - margin, (h - size.height()) >> 1);
      } else {
        at = QPoint((w - size.width()) >> 1, 0);
      }
      break;
    default:
      if (hasCaption) {
        at = QPoint(margin, (h - size.height()) >> 1);
        captionRect.setLeft(captionRect.left() + size.width() + margin);
      } else {
        at = QPoint((w - size.width()) >> 1, (h - size.height()) >> 1);
      }
      break;
  }
  if (pressed_ && !isCheckable()) at += QPoint(1, 1);
  return QRect(at, size);
}

void HoverButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Set before any drawing, since border, icon and caption depend on it. A button is no longer
  // down when clicked is emitted, so menuOpen_ keeps it looking pressed while its menu shows.
  pressed_ = isDown() || (isCheckable() ? isChecked() : menuOpen_);
  focused_ = hasFocus();
  disabled_ = !isEnabled();

  QRect rect = this->rect();
  if (!flat_ && (focused_ || isDefault())) {
    painter.setPen(Qt::black);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    rect.adjust(1, 1, -1, -1);
  }
  PaintBackground(painter, rect);
  PaintBorder(painter, rect);

  const QString caption = text().left(256);
  // The full button again, not the shrunken rect, so the caption does not shift when the outline
  // comes and goes.
  QRect captionRect = this->rect();
  if (iconId_ != PictureId{}) {
    // The icon stands before or after the caption as the layout reads: right to left, "left"
    // is the right.
    const QRect iconRect = QStyle::visualRect(layoutDirection(), this->rect(),
                                              PlaceIcon(captionRect, !caption.isEmpty()));
    // Mirrored only now, because PlaceIcon had to cut the caption's room first. Right to left, in
    // a button 100 wide, a 16-pixel icon placed at x 3 lands at x 81.
    captionRect = QStyle::visualRect(layoutDirection(), this->rect(), captionRect);
    painter.drawPixmap(
        iconRect.topLeft(),
        RenderImageResource(iconId_, iconRect.size(), devicePixelRatioF(), layoutDirection()));
  }
  if (!caption.isEmpty()) {
    if (pressed_ && !isCheckable()) captionRect.translate(1, 1);
    painter.setFont(font());
    QRect measured = painter.boundingRect(captionRect, kTextFlags, caption);
    measured.moveTo(captionRect.left() + (captionRect.width() - measured.width()) / 2,
                    captionRect.top() + (captionRect.height() - measured.height()) / 2);
    // The light copy lies one pixel down and right and is drawn first, so the dark text covers it
    // and the caption looks engraved.
    if (disabled_) {
      painter.setPen(palette().color(QPalette::Light));
      painter.drawText(measured.translated(1, 1), kTextFlags, caption);
      painter.setPen(palette().color(QPalette::Dark));
    } else {
      painter.setPen(palette().color(QPalette::ButtonText));
    }
    painter.drawText(measured, kTextFlags, caption);
  }

  if (!flat_ && focused_) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void HoverButton::TrackHover() {
  // A drag that started elsewhere does not light the button up.
  if (QApplication::mouseButtons() != Qt::NoButton && !hovered_) return;
  if (flat_ && !hovered_) {
    hovered_ = true;
    update();
  }
}

void HoverButton::CancelHover() {
  if (hovered_) {
    hovered_ = false;
    update();
  }
}

void HoverButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  TrackHover();
}

void HoverButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  CancelHover();
}

void HoverButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  // The flat look loses its border even if the pointer stays over the button; the next enter event
  // can bring it back.
  CancelHover();
}

void HoverButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if ((event->type() == QEvent::EnabledChange && !isEnabled()) ||
      (event->type() == QEvent::ActivationChange && !isActiveWindow())) {
    CancelHover();
  }
}

void HoverButton::OpenDropMenu() {
  menuOpen_ = true;
  // Painted at once, because exec does not return until the menu closes.
  repaint();
  dropMenu_->exec(mapToGlobal(rect().bottomLeft()));
  menuOpen_ = false;
  update();
}

}  // namespace orelin
