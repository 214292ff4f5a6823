/*
 * Shows the rows of a YearReportModel in a tree widget, with filter boxes, a text search and a
 * print preview. The model holds the filters, the rows and the selected row; Fill copies them into
 * the widgets, and the list sends the user's current row back through SelectRow. An item's index
 * in the list is the model's row number, so after the model is rebuilt the list must be filled
 * again.
 */
#include "app/report_dialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include "app/dialog_controls.h"
#include "app/printer_output.h"
#include "app/progress_dialog.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "controls/qt_colour.h"
#include "print/page_painter.h"
#include "views/text_search.h"

namespace orelin {
namespace {

// The length is passed on because a string_view need not end in a null character.
QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Build runs before this dialog is shown, so the progress window takes the opener as its owner
// when there is one, and the report itself otherwise.
ReportDialog::ReportDialog(const HebrewDate& given, HebrewCalendar calendar, int fontTenths,
                           QWidget* parent)
    : OrientedDialog(res::kReportPortrait, res::kReportLandscape, parent),
      model_(given, calendar, AppliedWindowLanguage()),
      fontTenths_(fontTenths),
      progress_(new ProgressDialog(parent ? parent : this)) {
  CreateControls();
  const auto bind = [this](ControlId id) {
    if (auto* box = ControlAs<QCheckBox>(id)) {
      // setChecked does not emit clicked, so Fill can set the boxes without starting another
      // rebuild.
      connect(box, &QCheckBox::clicked, this,
              [this, id](bool checked) { OnFilterClicked(id, checked); });
    }
  };
  bind(res::kReportHagimOnly);
  bind(res::kReportParashiotOnly);
  if (QTreeWidget* list = List()) {
    connect(list, &QTreeWidget::currentItemChanged, this, [this, list](QTreeWidgetItem* item) {
      // The item is null when the list loses its current row; the model then keeps the row it had.
      if (item) model_.SelectRow(list->indexOfTopLevelItem(item));
    });
  }
  if (auto* find = ControlAs<QPushButton>(res::kReportFind))
    connect(find, &QPushButton::clicked, this, &ReportDialog::FindNext);
  if (auto* print = ControlAs<QPushButton>(res::kReportPrint)) {
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press this one and open
    // the preview.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, &ReportDialog::Print);
  }
  if (auto* text = ControlAs<QLineEdit>(res::kReportFindText))
    connect(text, &QLineEdit::returnPressed, this, &ReportDialog::FindNext);
  // Comes last because Fill looks the controls up by number and needs them made.
  Build();
}

// Deleting a QObject also takes it out of its parent's children, so the owner does not delete the
// progress window a second time.
ReportDialog::~ReportDialog() {
  // The progress window may belong to the opener; it goes with the report.
  delete progress_;
}

QTreeWidget* ReportDialog::List() const {
  return ControlAs<QTreeWidget>(res::kReportList);
}

QCheckBox* ReportDialog::HagimOnlyBox() const {
  return ControlAs<QCheckBox>(res::kReportHagimOnly);
}

QCheckBox* ReportDialog::ParashiotOnlyBox() const {
  return ControlAs<QCheckBox>(res::kReportParashiotOnly);
}

void ReportDialog::Build() {
  model_.Build(progress_);
  Fill();
}

void ReportDialog::OnFilterClicked(ControlId box, bool checked) {
  // Only two boxes are bound to this handler, so a number other than the first means the second.
  // When the model reports no rebuild, the list keeps its rows and scroll position.
  const bool rebuilt = box == res::kReportHagimOnly ? model_.SetHagimOnly(checked, progress_)
                                                    : model_.SetParashiotOnly(checked, progress_);
  if (rebuilt) Fill();
}

void ReportDialog::Fill() {
  if (QCheckBox* hagim = HagimOnlyBox()) hagim->setChecked(model_.HagimOnly());
  if (QCheckBox* parashiot = ParashiotOnlyBox()) parashiot->setChecked(model_.ParashiotOnly());
  QTreeWidget* list = List();
  if (!list) return;
  // Holds back currentItemChanged until Fill returns; otherwise clearing and refilling the list
  // would call the handler that writes to the model.
  const QSignalBlocker quiet(list);
  list->clear();
  const ReportLayout& layout = model_.Layout();
  QStringList headings;
  for (const std::string& heading : model_.Headings())
    headings << ToQString(heading);
  list->setColumnCount(static_cast<int>(headings.size()));
  list->setHeaderLabels(headings);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, ToQColor(layout.background));
  // Both row colours are the same, so the rows look alike even if the list alternates them.
  palette.setColor(QPalette::AlternateBase, ToQColor(layout.background));
  palette.setColor(QPalette::Text, ToQColor(layout.text));
  list->setPalette(palette);
  // The items are collected first and added in one call, so the list handles one insertion rather
  // than one per row.
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(model_.Rows().size()));
  for (std::size_t row = 0; row < model_.Rows().size(); ++row) {
    QStringList texts;
    for (const std::string& text : model_.RowTexts(row))
      texts << QString::fromStdString(text);
    items << new QTreeWidgetItem(texts);
  }
  list->addTopLevelItems(items);
  SizeColumns(*list);
  // A row number outside the list, such as -1, gives null here, and nothing is selected.
  if (QTreeWidgetItem* selected = list->topLevelItem(model_.SelectedRow())) {
    list->setCurrentItem(selected);
    list->scrollToItem(selected, QAbstractItemView::PositionAtCenter);
  }
}

void ReportDialog::FindNext() {
  auto* text = ControlAs<QLineEdit>(res::kReportFindText);
  QTreeWidget* list = List();
  if (!text || !list || text->text().trimmed().isEmpty()) return;
  // The tab keeps neighbouring cells apart: "12" and "34" become "12\t34\t", which does not
  // contain "23".
  const auto textOf = [this](std::size_t row) {
    std::string joined;
    for (const std::string& text : model_.RowTexts(row))
      joined += text + '\t';
    return joined;
  };
  // The search starts below the selected row, so repeated calls move on: with row 4 selected it
  // starts at row 5, and a selected row of -1 would start it at row 0.
  const std::optional<std::size_t> found =
      FindNextRow(model_.Rows().size(), static_cast<std::size_t>(model_.SelectedRow() + 1), textOf,
                  text->text().trimmed().toStdString());
  if (!found) return;
  model_.SelectRow(static_cast<int>(*found));
  if (QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(*found))) {
    list->setCurrentItem(item);
    list->scrollToItem(item);
  }
}

PrintJob ReportDialog::Job() const {
  PrintJob job;
  job.paper = DesktopPaper();
  job.report = ReportDocumentOf(model_);
  return job;
}

void ReportDialog::Print() {
  // The preview holds the printer's own dialog: one button does for both.
  const PrintJob job = Job();
  QPrinter printer(QPrinter::HighResolution);
  // The printer gets its page layout before the preview is made on it, so the first pages shown
  // already have it.
  PreparePageLayout(job, printer);
  printer.setDocName(QString::fromStdString(job.report->title));
  QPrintPreviewDialog preview(&printer, this);
  // The preview may ask for the pages more than once. The job is captured by reference, which
  // holds because exec returns before job goes out of scope.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&job](QPrinter* target) { PaintOnPrinter(job, *target); });
  preview.exec();
}

void ReportDialog::OnLayoutApplied() {
  if (QTreeWidget* list = List()) {
    // The letters stop growing at the default scale: a layout scale of 3.0 still gives a TextScale
    // of 2.0. The columns are sized again because their widths depend on the font.
    list->setFont(ListFont(QStringLiteral("Tahoma"), fontTenths_, TextScale()));
    SizeColumns(*list);
  }
}

}  // namespace orelin
