#pragma once

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <optional>

#include "calendar/civil_date_time.h"
#include "views/number_text.h"

class QTreeWidget;

namespace orelin {

// A field for a number. It shows numbers with the user's decimal separator and takes "." as
// well; reading it refuses empty text, what is no number, NaN, infinities and values outside
// its rule, telling the user why and giving the field the focus.
class NumberField : public QLineEdit {
  Q_OBJECT

 public:
  explicit NumberField(QWidget* parent = nullptr);

  void SetRule(const std::optional<NumberRule>& rule) { rule_ = rule; }
  const std::optional<NumberRule>& Rule() const { return rule_; }

  void SetValue(double value);
  // The value typed, without a word to the user; nothing when it is refused.
  std::optional<double> Value() const;
  // The value typed; when it is refused, the message box says why and the field takes the
  // focus with its text selected.
  std::optional<double> Read();

 private:
  NumberEntry Entry() const;

  std::optional<NumberRule> rule_;
};

// The date field of a window, over the covered days, with its calendar to drop down. The focus a
// window gives it on opening, or on coming back to the front, leaves its text unselected: only
// Tab and a shortcut select its first part, ready to type over, as a user who chose the field
// expects; at the start a selected weekday would look chosen.
class DateField : public QDateEdit {
 public:
  DateField(CivilDateTime first, CivilDateTime last);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

// A date as the user's locale writes it briefly, for the window's texts (the command line
// keeps ISO dates).
QString LocaleShortDate(CivilDateTime date);

// The format of a date field: the locale's long form. A date field keeps the letters between
// its fields apart from them, so the Hebrew "ב" glued to the month ("15 בדצמבר") is left out
// rather than shown split off ("15 ב דצמבר").
QString DateFieldFormat();
// Gives a date field of the short form the locale's, except right to left: there the field
// lays its parts out from the right, so that numbers alone would read backwards
// ("2026.12.15"), and the month is named instead ("15 דצמבר 2026").
void UseShortDateFormat(QDateEdit& field);

QDate ToQDate(CivilDateTime date);
// 00:00 of the day; invalid for an invalid date.
CivilDateTime FromQDate(QDate date);

// The decimal separator of the user's locale, as UTF-8.
std::string LocaleDecimalSeparator();

// Sizes every column of a report list to its heading, whose blanks give it its width, or to the
// widest of its texts when that is wider: a text is never cut short.
void SizeColumns(QTreeWidget& list);

}  // namespace orelin
