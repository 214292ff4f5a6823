#pragma once

#include "app/oriented_dialog.h"

class QKeyEvent;

namespace orelin {

class TexturedButton;

// The Windows virtual-key code of a key (0x26 for the up arrow), as the About box reports
// keys; 0 for a key that has none.
int VirtualKeyCode(int qtKey);

// "About Orelin": one metal button over the whole box with the name and the version. A tap on
// it closes the box; a key shows what it was ("Key 26 down (1)") and then closes it.
class AboutDialog : public OrientedDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  TexturedButton* Button() const;

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void OnLayoutApplied() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportKey(const QKeyEvent& key, bool down);

  // Keys pressed while the box was open; the release of a key pressed before it opened (the
  // one that chose "About") is no key of the box's own.
  QList<int> keysDown_;
};

}  // namespace orelin
