#include "views/main_screen.h"

#include "views/date_picker.h"
#include "views/day_navigation.h"

namespace orelin {

std::optional<DayView> DayViewOfOption(std::string_view option) {
  for (const DayViewName& name : kDayViews) {
    if (name.option == option) return name.view;
  }
  return std::nullopt;
}

MainScreen::MainScreen(CivilDateTime now) : shownDate_(ClampToCoveredDays(now.Date())) {}

void MainScreen::SetShownDate(CivilDateTime date) {
  // The day the instant has reached: in its last half second a time rounds to the next day,
  // and a date kept with its time would show (and step from) that one.
  if (date.IsValid()) shownDate_ = ClampToCoveredDays(date.Date());
}

void MainScreen::TakePickedDay(CivilDateTime day) {
  SetShownDate(day);
}

void MainScreen::StepDays(int days) {
  SetShownDate(shownDate_ + TimeSpan(days));
}

void MainScreen::GoToToday(CivilDateTime now) {
  SetShownDate(now);
}

void MainScreen::StepMonths(int step, const HebrewCalendar& calendar) {
  DatePickerModel month(shownDate_, calendar);
  if (month.StepMonth(step)) SetShownDate(month.Selected());
}

void MainScreen::StepToHag(bool forward, const HagStop& stops) {
  shownDate_ =
      FindHagDay(shownDate_, forward ? SearchDirection::forward : SearchDirection::backward, stops);
}

void MainScreen::JumpToEventRow(int dayCount) {
  StepDays(dayCount);
}

bool MainScreen::ShowsToday(CivilDateTime now) const {
  return IsSameDay(shownDate_, now);
}

}  // namespace orelin
