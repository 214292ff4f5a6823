#pragma once

#include <QTimer>

#include "app/oriented_dialog.h"

namespace orelin {

// The picture shown while the program starts; it closes itself after two seconds, and a tap
// does not hurry it.
class SplashDialog : public OrientedDialog {
  Q_OBJECT

 public:
  static constexpr int kShowMilliseconds = 2000;

  explicit SplashDialog(QWidget* parent = nullptr);

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void showEvent(QShowEvent* event) override;

 private:
  QTimer timer_;
};

}  // namespace orelin
