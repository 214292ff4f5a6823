#include "app/dialog_controls.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "platform/notifier.h"

namespace orelin {

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
  setInputMethodHints(Qt::ImhFormattedNumbersOnly);
}

QDate ToQDate(CivilDateTime date) {
  // The day the instant has reached, not the one its parts round to in its last half second.
  const CivilDateTime day = date.Date();
  return QDate(day.Year(), day.Month(), day.Day());
}

CivilDateTime FromQDate(QDate date) {
  // An invalid QDate gives 0 for its year, month and day, so it is turned away before FromParts
  // sees them.
  if (!date.isValid()) return CivilDateTime(0.0, CivilDateTime::Status::invalid);
  return CivilDateTime::FromParts(date.year(), date.month(), date.day());
}

DateField::DateField(CivilDateTime first, CivilDateTime last) {
  setCalendarPopup(true);
  setDisplayFormat(DateFieldFormat());
  setDateRange(ToQDate(first), ToQDate(last));
}

void DateField::focusInEvent(QFocusEvent* event) {
  QDateEdit::focusInEvent(event);
  // A dialog being shown sends its first control a focus of Tab's kind before its window has
  // the focus at all: only a real Tab or shortcut finds the field with the focus.
  const bool chosen = hasFocus() && (event->reason() == Qt::TabFocusReason ||
                                     event->reason() == Qt::BacktabFocusReason ||
                                     event->reason() == Qt::ShortcutFocusReason);
  if (!chosen) lineEdit()->deselect();
}

QString LocaleShortDate(CivilDateTime date) {
  return QLocale().toString(ToQDate(date), QLocale::ShortFormat);
}

QString DateFieldFormat() {
  QString format = QLocale().dateFormat(QLocale::LongFormat);
  format.replace(QString::fromUtf8("בMMMM"), QStringLiteral("MMMM"));
  // Right to left, a date field lays its parts out from the last to the first, each separator
  // as it stands: the comma after the weekday must stand before the space to stay beside it.
  if (QLocale().textDirection() == Qt::RightToLeft)
    format.replace(QStringLiteral(", "), QStringLiteral(" ,"));
  return format;
}

void UseShortDateFormat(QDateEdit& field) {
  if (field.layoutDirection() == Qt::RightToLeft)
    field.setDisplayFormat(QStringLiteral("d MMMM yyyy"));
}

std::string LocaleDecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
}

void NumberField::SetValue(double value) {
  setText(QString::fromStdString(NumberText(value, LocaleDecimalSeparator())));
}

NumberEntry NumberField::Entry() const {
  return ReadNumberText(text().toStdString(), LocaleDecimalSeparator(), rule_);
}

std::optional<double> NumberField::Value() const {
  return Entry().value;
}

// The box takes the title of the window the field sits in. A refused entry comes back as an empty
// optional, so the caller must stop there rather than use a default.
std::optional<double> NumberField::Read() {
  const NumberEntry entry = Entry();
  if (!entry.value) {
    Notify(entry.error, window()->windowTitle().toStdString());
    setFocus(Qt::OtherFocusReason);
    selectAll();
  }
  return entry.value;
}

void SizeColumns(QTreeWidget& list) {
  // Every row counts, not only those in sight, so that no text of a column is ever cut.
  const QFontMetrics metrics(list.font());
  const int padding = 2 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) +
                      metrics.averageCharWidth();
  for (int column = 0; column < list.columnCount(); ++column) {
    int width = list.header()->sectionSizeHint(column);
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      width = std::max(width,
                       metrics.horizontalAdvance(list.topLevelItem(row)->text(column)) + padding);
    }
    list.header()->resizeSection(column, width);
  }
}

}  // namespace orelin
