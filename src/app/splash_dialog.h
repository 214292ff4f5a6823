#pragma once

#include <QTimer>

#include "app/oriented_dialog.h"

namespace orelin {

// The picture shown while the program starts, over the window that is already there; it
// closes itself after two seconds, or at the first click or key anywhere in the program.
class SplashDialog : public OrientedDialog {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 2000;

  explicit SplashDialog(QWidget* parent = nullptr);

  // Shows the splash in the middle of `window`, which stays usable under it.
  void ShowOver(const QWidget& window);

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace orelin
