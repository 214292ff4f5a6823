/*
 * Carries the personal dates to and from CSV files, with the dialogs this takes. An import goes
 * through three steps, each of which can end it: choosing a file, opening it as a DatesImport, and
 * the question that sums up what would happen. Export only needs a file name.
 */
#include "app/dates_csv_dialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

#include "app/form_replies.h"
#include "app/resource_ids.h"
#include "app/resources.h"
#include "app/window_language.h"
#include "views/dates_csv.h"

namespace orelin {
namespace {

std::filesystem::path PathOf(const QString& file) {
  return std::filesystem::path(file.toStdString());
}

QString StartFolder(const PersonalDateStore& store) {
  return QString::fromStdString(store.FolderPath().string());
}

}  // namespace

// Keeps a reference to the import for the tick box, so the import must outlive the question. box_
// has to be declared before accept_, whose initializer adds a button to it.
ImportQuestion::ImportQuestion(DatesImport& import, QWidget* parent)
    : box_(QMessageBox::Question, ResourceString(res::kStrImportEvents),
           QString::fromStdString(import.Summary()), QMessageBox::NoButton, parent),
      accept_(box_.addButton(ResourceString(res::kStrImport), QMessageBox::AcceptRole)) {
  box_.addButton(ResourceString(res::kStrCancel), QMessageBox::RejectRole);
  if (import.CanReplace()) {
    auto* replace = new QCheckBox(ResourceString(res::kStrReplaceSameNames), &box_);
    box_.setCheckBox(replace);
    // The choice is set before the summary is read again, so the text shown matches the tick.
    QObject::connect(replace, &QCheckBox::toggled, &box_, [this, &import](bool checked) {
      import.SetReplace(checked);
      box_.setText(QString::fromStdString(import.Summary()));
    });
  }
}

bool ImportQuestion::Ask() {
  box_.exec();
  // Compares the button itself, since exec() gives no standard button value for buttons added with
  // their own text.
  return box_.clickedButton() == accept_;
}

bool ImportDatesFromCsv(PersonalDateStore& store, QWidget* parent) {
  const QString file =
      QFileDialog::getOpenFileName(parent, ResourceString(res::kStrImportEvents),
                                   StartFolder(store), ResourceString(res::kStrCsvFiles));
  if (file.isEmpty()) return false;
  ReplyWith<std::optional<DatesImport>> opened =
      DatesImport::Open(store, PathOf(file), AppliedWindowLanguage());
  // Without a payload the reply holds only the reason, which is shown.
  if (!opened.payload) {
    ShowReply(parent, opened);
    return false;
  }
  DatesImport& import = *opened.payload;
  if (!ImportQuestion(import, parent).Ask()) return false;
  ShowReply(parent, import.Import());
  return true;
}

void ExportDatesToCsvFile(PersonalDateStore& store, QWidget* parent) {
  QString file = QFileDialog::getSaveFileName(parent, ResourceString(res::kStrExportEvents),
                                              StartFolder(store) + QStringLiteral("/dates.csv"),
                                              ResourceString(res::kStrCsvFiles));
  if (file.isEmpty()) return;
  ShowReply(parent, ExportDatesToCsv(store, PathOf(file), AppliedWindowLanguage()));
}

}  // namespace orelin
