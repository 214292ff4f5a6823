#include "views/main_screen.h"

#include "views/day_navigation.h"

namespace orelin {

std::optional<DayView> DayViewOfOption(std::string_view option) {
  for (const DayViewName& name : kDayViews) {
    if (name.option == option) return name.view;
  }
  return std::nullopt;
}

MainScreen::MainScreen(CivilDateTime now) : shownDate_(ClampToCoveredDays(now)) {}

void MainScreen::SetShownDate(CivilDateTime date) {
  if (date.IsValid()) shownDate_ = ClampToCoveredDays(date);
}

void MainScreen::TakePickedDay(CivilDateTime day) {
  if (day.IsValid()) SetShownDate(WithTimeOf(day, shownDate_));
}

void MainScreen::StepDays(int days) {
  SetShownDate(shownDate_ + TimeSpan(days));
}

void MainScreen::GoToToday(CivilDateTime now) {
  SetShownDate(now);
}

void MainScreen::StepToHag(bool forward, const HagStop& stops) {
  shownDate_ = FindHagDay(shownDate_, forward, stops);
}

void MainScreen::JumpToEventRow(int dayCount) {
  StepDays(dayCount);
}

bool MainScreen::ShowsToday(CivilDateTime now) const {
  return IsSameDay(shownDate_, now);
}

}  // namespace orelin
