#include "app/qt_notifier.h"

#include <QApplication>
#include <QMessageBox>

#include "app/resource_ids.h"
#include "app/resources.h"

namespace orelin {

void QtNotifier::Notify(const std::string& text, const std::string& caption) {
  QWidget* parent = QApplication::activeModalWidget();
  if (!parent) parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? ResourceString(res::kStrAppName)
                                     : QString::fromStdString(caption));
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

}  // namespace orelin
