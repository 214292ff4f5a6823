#pragma once

#include "app/oriented_dialog.h"
#include "views/progress.h"

class QProgressBar;

namespace orelin {

// "Please Wait...": a small window over its owner that shows how far a long loop has got. The
// loop runs on the program's one thread: between steps the window repaints, and the user's
// input to every window is kept out until the loop ends, so that nothing re-enters the loop
// halfway (a click on a check box of the report would refill a half-filled list). It shows
// what the owner's loop says and no more: it never closes or starts again by itself when the
// bar is full.
class ProgressDialog : public OrientedDialog, public ProgressSink {
  Q_OBJECT

 public:
  explicit ProgressDialog(QWidget* owner);
  ~ProgressDialog() override;

  // Shows the window over its owner with an empty bar of `steps` steps and the wait cursor.
  void Begin(int steps) override;
  // Fills one step more and repaints.
  void Step() override;
  // Lets input in again, restores the cursor and hides the window.
  void End() override;

  const ProgressModel& Model() const { return model_; }
  QProgressBar* Bar() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPosition();

  ProgressModel model_;
  bool filtering_ = false;
};

// Sets a bar to the model's range and position.
void ShowOnBar(const ProgressModel& model, QProgressBar& bar);

// Whether an event is the user's own input: keys, the mouse, the wheel, touch and tablet.
bool IsUserInput(const QEvent& event);

}  // namespace orelin
