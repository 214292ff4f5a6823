/*
 * Turns typed fields into a map keyed by control number, and a model's reply into a notice, a
 * question or a focused field.
 */
#include "app/form_replies.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/resource_ids.h"
#include "app/resources.h"
#include "platform/notifier.h"

namespace orelin {

FieldTexts TypedTexts(const OrientedDialog& dialog, std::span<const ControlId> editBoxes) {
  FieldTexts texts;
  for (const ControlId box : editBoxes) {
    // A number with no line edit behind it gets no entry, unlike an empty box.
    if (const auto* edit = dialog.ControlAs<QLineEdit>(box))
      texts[box] = edit->text().toStdString();
  }
  return texts;
}

bool ShowReply(QWidget* parent, const Reply& reply) {
  if (reply.kind == Reply::Kind::askReplace) {
    QMessageBox box(QMessageBox::Question, ResourceString(res::kStrAppName),
                    QString::fromStdString(reply.message), QMessageBox::NoButton, parent);
    QPushButton* replace = box.addButton(ResourceString(res::kStrReplace), QMessageBox::AcceptRole);
    box.addButton(ResourceString(res::kStrCancel), QMessageBox::RejectRole);
    box.exec();
    // Escape or closing the box counts as declining, since neither clicks this button.
    return box.clickedButton() == replace;
  }
  if (!reply.message.empty()) Notify(reply.message, reply.caption);
  return reply.Closes();
}

bool MayClose(OrientedDialog& dialog, const Reply& reply) {
  // Declining to replace also falls through to the focus step below.
  if (ShowReply(&dialog, reply)) return true;
  // The field to mend: an edit box, or the box of a list one may type into.
  QLineEdit* edit = dialog.ControlAs<QLineEdit>(reply.focusControl);
  // lineEdit() is null for a list that cannot be typed into, and the focus then stays put.
  if (auto* list = dialog.ControlAs<QComboBox>(reply.focusControl)) edit = list->lineEdit();
  if (edit) {
    edit->setFocus();
    edit->selectAll();
  }
  return false;
}

}  // namespace orelin
