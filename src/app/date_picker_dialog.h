#pragma once

#include <QTimer>
#include <array>

#include "app/button_animation.h"
#include "app/oriented_dialog.h"
#include "views/date_picker.h"

class QCheckBox;
class QDateEdit;

namespace orelin {

class BitmapButton;
class NumberField;
class TexturedButton;

// "Pick a date": a Hebrew month as a grid of day buttons with the selected day blinking, moved
// by month, by year, by civil date or to today; "Done" or a tap on the caption hands the selected
// date back, "Cancel" nothing.
class DatePickerDialog : public OrientedDialog {
  Q_OBJECT

 public:
  DatePickerDialog(CivilDateTime selected, HebrewCalendar calendar, QWidget* parent = nullptr);

  // The date chosen; the opener takes it when the dialog closes with "Done".
  CivilDateTime SelectedDate() const { return model_.Done(); }
  const DatePickerModel& Model() const { return model_; }
  // A personal date is also told before or after sunset: shows the box "After sunset", ticked
  // as given. Other openers pick a plain day and never see it.
  void OfferAfterSunset(bool afterSunset);
  // Whether "After sunset" is ticked; false while the box is not offered.
  bool AfterSunset() const;

  // Runs what a click on a button or a day cell does.
  void RunCommand(ControlId control);
  // One tick of the half-second timer: the selected day blinks, "Today" turns.
  void BlinkTick();

  TexturedButton* Cell(int index) const;
  TexturedButton* Button(ControlId id) const;
  QDateEdit* DateField() const;
  NumberField* YearField() const;
  BitmapButton* TodayButton() const;
  QCheckBox* AfterSunsetBox() const;
  const QTimer& BlinkTimer() const { return blinkTimer_; }

 protected:
  QWidget* CreateControl(const TemplateItem& item) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InitDialog();
  // Everything shown, after the month or the year changed (or the selection within a month).
  void DrawMonth(bool monthChanged);
  void DrawCell(int index);
  void WriteControls();
  void SetMonthMenu();

  DatePickerModel model_;
  int menuYearIsLeap_ = -1;  // whether the month menu has VeAdar; -1 before the first
  ButtonAnimation todayAnimation_;
  QTimer blinkTimer_;
};

// The control number of day cell `index` (0-41).
ControlId PickerCellId(int index);

}  // namespace orelin
