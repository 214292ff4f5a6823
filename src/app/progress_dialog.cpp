#include "app/progress_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <algorithm>

#include "app/resource_ids.h"

namespace orelin {

void ShowOnBar(const ProgressModel& model, QProgressBar& bar) {
  // A bar of 0 to 0 would show as busy; zero steps show an empty bar instead.
  bar.setRange(0, std::max(1, model.Steps()));
  bar.setValue(std::min(model.Position(), bar.maximum()));
}

bool IsUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

ProgressDialog::ProgressDialog(QWidget* owner)
    : OrientedDialog(res::kProgressPortrait, res::kProgressLandscape, owner) {
  setWindowModality(Qt::NonModal);
  // Nothing on the window closes it: it goes when the loop ends.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  CreateControls();
  // A small window: it only says that the owner is busy.
  resize(DefaultSize() * 0.6);
  model_.SetChanged([this] { ShowPosition(); });
  ShowPosition();
}

ProgressDialog::~ProgressDialog() {
  if (model_.IsRunning()) End();
}

QProgressBar* ProgressDialog::Bar() const {
  return ControlAs<QProgressBar>(res::kProgressBar);
}

void ProgressDialog::Begin(int steps) {
  if (!filtering_) {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    filtering_ = true;
  }
  model_.Begin(steps);
  show();
  raise();
  ShowPosition();
}

void ProgressDialog::Step() {
  model_.Step();
}

void ProgressDialog::End() {
  model_.End();
  if (filtering_) {
    // Input that came while the loop ran waits in the queue; it is let through the filter now,
    // which drops it, rather than acted on after the loop.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    filtering_ = false;
  }
  hide();
}

void ProgressDialog::ShowPosition() {
  QProgressBar* bar = Bar();
  if (!bar) return;
  ShowOnBar(model_, *bar);
  if (!isVisible()) return;
  bar->repaint();
  // Paint and timers go on between the steps; the user's input is left in the queue.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool ProgressDialog::eventFilter(QObject* watched, QEvent* event) {
  if (filtering_ && IsUserInput(*event)) return true;
  return OrientedDialog::eventFilter(watched, event);
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
  if (model_.IsRunning()) {
    event->ignore();
    return;
  }
  OrientedDialog::closeEvent(event);
}

void ProgressDialog::keyPressEvent(QKeyEvent* event) {
  // Escape would close the window while its loop still runs.
  event->accept();
}

}  // namespace orelin
