/*
 * Shows one bitmap button over a frameless window sized from its picture, and closes through
 * done() when a single-shot timer, started on showing, runs out.
 */
#include "app/splash_dialog.h"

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

void SplashDialog::showEvent(QShowEvent* event) {
  OrientedDialog::showEvent(event);
  // Started here and not in the constructor, so that the time counts from the showing and not from
  // the building of the window.
  timer_.start(kShowMilliseconds);
}

}  // namespace orelin
