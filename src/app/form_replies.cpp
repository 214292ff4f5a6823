#include "app/form_replies.h"

#include <QLineEdit>
#include <QMessageBox>

#include "app/resource_ids.h"
#include "app/resources.h"

namespace orelin {

FieldTexts TypedTexts(const OrientedDialog& dialog, std::span<const int> editBoxes) {
  FieldTexts texts;
  for (const int box : editBoxes) {
    if (const auto* edit = dialog.ControlAs<QLineEdit>(box))
      texts[box] = edit->text().toStdString();
  }
  return texts;
}

bool MayClose(OrientedDialog& dialog, const CloseReply& reply) {
  if (reply.closes) return true;
  ShowMessage(&dialog, reply.message);
  if (auto* edit = dialog.ControlAs<QLineEdit>(reply.focusControl)) {
    edit->setFocus();
    edit->selectAll();
  }
  return false;
}

void ShowMessage(QWidget* parent, const std::string& text) {
  QMessageBox::warning(parent, ResourceString(res::kStrAppName), QString::fromStdString(text));
}

}  // namespace orelin
