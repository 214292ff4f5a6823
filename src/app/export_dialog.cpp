#include "app/export_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/dialog_controls.h"
#include "app/resource_ids.h"
#include "views/day_navigation.h"

namespace orelin {
namespace {

// Each check box and the option it stands for.
struct OptionBox {
  int id;
  bool ExportOptions::*option;
};

constexpr std::array<OptionBox, 6> kOptionBoxes = {{
    {res::kExportPersonalDates, &ExportOptions::exportPersonalDates},
    {res::kExportShabbats, &ExportOptions::exportShabbats},
    {res::kExportHolidays, &ExportOptions::exportHolidays},
    {res::kExportFullLengthYomTov, &ExportOptions::fullLengthYomTov},
    {res::kExportReminder, &ExportOptions::setReminder},
    {res::kExportAllDays, &ExportOptions::exportAllDays},
}};

}  // namespace

ExportDialog::ExportDialog(ExportDialogModel& model, QWidget* parent)
    : OrientedDialog(res::kExportPortrait, res::kExportLandscape, parent), model_(model) {
  CreateControls();
  if (auto* note = ControlAs<QLabel>(res::kExportNote)) {
    note->setText(QString::fromUtf8(kReExportNote.data(), kReExportNote.size()));
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportButton)) {
    connect(button, &QPushButton::clicked, this, [this] {
      TakeValues();
      model_.removeExported = false;
      accept();
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportUndoButton)) {
    connect(button, &QPushButton::clicked, this, [this] {
      TakeValues();
      model_.removeExported = true;
      accept();
    });
  }
  if (auto* button = ControlAs<QPushButton>(res::kExportCancel)) {
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
  }
  ShowModel();
  resize(DefaultSize());
}

QWidget* ExportDialog::CreateControl(const TemplateItem& item) {
  if (item.kind == ControlKind::datePicker) {
    auto* picker = new QDateEdit;
    picker->setCalendarPopup(true);
    picker->setDateRange(ToQDate(FirstCoveredDay()), ToQDate(LastCoveredDay()));
    return picker;
  }
  QWidget* control = OrientedDialog::CreateControl(item);
  if (item.id == res::kExportNote) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setWordWrap(true);
  }
  return control;
}

void ExportDialog::OnLayoutApplied() {
  // The two templates word the first date's label differently ("Export from:", "From:").
  const std::optional<DialogTemplate> layout = LoadDialogTemplate(AppliedTemplate());
  auto* label = ControlAs<QLabel>(res::kExportFromLabel);
  if (!layout || !label) return;
  for (const TemplateItem& item : layout->items) {
    if (item.id == res::kExportFromLabel) label->setText(item.text);
  }
}

QDateEdit* ExportDialog::DatePicker(int id) const {
  return ControlAs<QDateEdit>(id);
}

QCheckBox* ExportDialog::CheckBox(int id) const {
  return ControlAs<QCheckBox>(id);
}

void ExportDialog::ShowModel() {
  if (QDateEdit* start = DatePicker(res::kExportStartDate)) {
    start->setDate(ToQDate(model_.StartDate()));
  }
  if (QDateEdit* end = DatePicker(res::kExportEndDate)) end->setDate(ToQDate(model_.EndDate()));
  for (const OptionBox& box : kOptionBoxes) {
    if (QCheckBox* check = CheckBox(box.id)) check->setChecked(model_.options.*box.option);
  }
}

void ExportDialog::TakeValues() {
  // The pickers show days; the model keeps the time of day it opened with.
  if (QDateEdit* start = DatePicker(res::kExportStartDate)) {
    model_.SetStartDate(WithTimeOf(FromQDate(start->date()), model_.StartDate()));
  }
  if (QDateEdit* end = DatePicker(res::kExportEndDate)) {
    model_.SetEndDate(WithTimeOf(FromQDate(end->date()), model_.EndDate()));
  }
  for (const OptionBox& box : kOptionBoxes) {
    if (QCheckBox* check = CheckBox(box.id)) model_.options.*box.option = check->isChecked();
  }
}

}  // namespace orelin
