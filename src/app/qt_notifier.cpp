#include "app/qt_notifier.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/window_language.h"

namespace orelin {

void QtNotifier::Notify(const std::string& text, const std::string& caption) {
  // A worker thread (the window's export) may not open windows: the message goes to the event
  // thread and shows there, without the worker waiting for the OK, since the event thread may be
  // waiting for the worker.
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text, caption] { QtNotifier().Notify(text, caption); },
        Qt::QueuedConnection);
    return;
  }
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? ResourceString(res::kStrAppName)
                                     : WindowText(QString::fromStdString(caption)));
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace orelin
