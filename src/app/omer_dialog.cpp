/*
 * Lists the days of an Omer count with a checkbox each and stores the ticks when the dialog is
 * accepted. The constructor fills the model, then the list from it, selects the given day and only
 * then listens for ticks, which go straight into the model. Row n of the list is row n of the
 * model, and both selecting and ticking rely on that order.
 */
#include "app/omer_dialog.h"

#include <QCloseEvent>
#include <QTreeWidget>

#include "app/dialog_controls.h"
#include "app/form_replies.h"
#include "app/progress_dialog.h"
#include "app/resource_ids.h"
#include "app/window_language.h"
#include "controls/qt_colour.h"
#include "platform/notifier.h"
#include "views/day_navigation.h"

namespace orelin {

OmerDialog::OmerDialog(RegistryStore& store, const HebrewDate& given, HebrewCalendar calendar,
                       int fontTenths, QWidget* parent)
    : OrientedDialog(res::kOmerPortrait, res::kOmerLandscape, parent),
      model_(store, given, calendar, AppliedWindowLanguage()),
      fontTenths_(fontTenths),
      progress_(new ProgressDialog(parent ? parent : this)) {
  CreateControls();
  model_.Fill(progress_);
  Fill();
  // A date with no civil counterpart leaves the first row selected, as Fill set it.
  if (const std::optional<CivilDateTime> day = calendar.HebrewToCivil(given)) SelectDay(*day);
  if (QTreeWidget* list = List()) {
    connect(list, &QTreeWidget::itemChanged, this, [this, list](QTreeWidgetItem* item, int column) {
      // itemChanged reports a change in any column, but only column 0 holds the checkbox.
      if (column == 0)
        model_.SetTicked(list->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
  }
}

OmerDialog::~OmerDialog() {
  // The progress window usually belongs to the parent window, which would otherwise keep it after
  // this dialog is gone.
  delete progress_;
}

QTreeWidget* OmerDialog::List() const {
  return ControlAs<QTreeWidget>(res::kReportList);
}

void OmerDialog::Fill() {
  QTreeWidget* list = List();
  if (!list) return;
  // Signals are held back until the return, so that filling does not reach a slot as if the user
  // had done it.
  const QSignalBlocker quiet(list);
  list->clear();
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, ToQColor(kOmerBackground));
  palette.setColor(QPalette::Text, ToQColor(kOmerText));
  list->setPalette(palette);
  QList<QTreeWidgetItem*> items;
  for (const OmerRow& row : model_.Rows()) {
    auto* item = new QTreeWidgetItem(QStringList{
        QString(), QString::fromStdString(row.dateText), QString::fromStdString(row.nightText),
        QString::fromStdString(row.dayText), QString::fromStdString(row.notes)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
    items << item;
  }
  list->addTopLevelItems(items);
  SizeColumns(*list);
  if (!items.isEmpty()) list->setCurrentItem(items.front());
}

void OmerDialog::SelectDay(CivilDateTime day) {
  QTreeWidget* list = List();
  if (!list) return;
  const std::vector<OmerRow>& rows = model_.Rows();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (!IsSameDay(rows[row].date, day)) continue;
    QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(row));
    list->setCurrentItem(item);
    list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
  }
}

void OmerDialog::done(int result) {
  // Kept once, and only the rows changed here.
  if (!saved_ && result == QDialog::Accepted) {
    // Set before saving, so that a second call while the reply is handled does not save again.
    saved_ = true;
    ShowReply(this, model_.Save());
  }
  OrientedDialog::done(result);
}

void OmerDialog::closeEvent(QCloseEvent* event) {
  // QDialog's own handler would reject, and done saves only on Accepted. A dialog already hidden
  // has had its result and is not accepted again.
  if (isVisible()) accept();
  event->accept();
}

void OmerDialog::OnLayoutApplied() {
  if (QTreeWidget* list = List()) {
    // Runs after each new layout, first while the list is still empty. The base has sized the
    // columns by then, but the new font makes that stale, hence the second sizing. A value of 90
    // is 9 points, or 12 pixels at scale 1.
    list->setFont(ListFont(QStringLiteral("Courier New"), fontTenths_, TextScale()));
    SizeColumns(*list);
  }
}

}  // namespace orelin
