#include "app/splash_dialog.h"

#include <QApplication>

#include "app/resource_ids.h"
#include "controls/bitmap_button.h"
#include "controls/image_resources.h"

namespace orelin {

SplashDialog::SplashDialog(QWidget* parent) : OrientedDialog(res::kSplash, res::kSplash, parent) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  CreateControls();
  if (auto* button = ControlAs<BitmapButton>(res::kWholeDialogButton)) {
    button->SetBitmaps(res::kSplashBitmap);
    button->setFocusPolicy(Qt::NoFocus);
  }
  // The window takes the proportions of the picture, which fills it.
  resize(ImageResourceSize(res::kSplashBitmap) * kDefaultScale);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { done(1); });
}

QWidget* SplashDialog::CreateControl(const TemplateItem& item) {
  if (item.id == res::kWholeDialogButton) return new BitmapButton;
  return OrientedDialog::CreateControl(item);
}

void SplashDialog::ShowOver(const QWidget& window) {
  QRect frame(QPoint(), size());
  frame.moveCenter(window.frameGeometry().center());
  move(frame.topLeft());
  show();
}

void SplashDialog::showEvent(QShowEvent* event) {
  OrientedDialog::showEvent(event);
  timer_.start(kShowMilliseconds);
  // The splash takes no focus from the window, so the keys are watched wherever they go.
  qApp->installEventFilter(this);
}

void SplashDialog::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  timer_.stop();
  OrientedDialog::hideEvent(event);
}

bool SplashDialog::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
    done(1);
    // The key that closes the splash does nothing else; a click on the window still counts.
    return type == QEvent::KeyPress;
  }
  return OrientedDialog::eventFilter(watched, event);
}

}  // namespace orelin
