#include "views/main_screen.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "views/day_navigation.h"
#include "views/day_views.h"

namespace orelin {
namespace {

CivilDateTime Day(int year, int month, int day, int hour = 0, int minute = 0) {
  return CivilDateTime::FromParts(year, month, day, hour, minute);
}

void ExpectSameInstant(CivilDateTime actual, CivilDateTime expected) {
  EXPECT_NEAR(actual.Days(), expected.Days(), 1e-9)
      << actual.ShortDateText() << " instead of " << expected.ShortDateText();
}

HagStop CalendarStops() {
  return [](CivilDateTime day) {
    const std::optional<HebrewDate> hebrew =
        HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(day);
    return hebrew && StopsHagSearch(*hebrew);
  };
}

TEST(MainScreenTest, OpensOnNowInTheMainView) {
  const MainScreen screen(Day(2024, 10, 31, 15, 30));
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 31));
  EXPECT_EQ(screen.SelectedView(), DayView::main);
  EXPECT_TRUE(screen.ShowsToday(Day(2024, 10, 31, 23, 59)));
  EXPECT_FALSE(screen.ShowsToday(Day(2024, 11, 1)));
}

TEST(MainScreenTest, DayStepsTodayAndPickedDaysAreWholeDays) {
  MainScreen screen(Day(2024, 10, 31, 15, 30));
  screen.StepDays(1);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 11, 1));
  screen.StepDays(-1);
  screen.StepDays(-1);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 30));
  screen.TakePickedDay(Day(2025, 3, 14));
  ExpectSameInstant(screen.ShownDate(), Day(2025, 3, 14));
  screen.TakePickedDay(CivilDateTime(0.0, CivilDateTime::Status::invalid));
  ExpectSameInstant(screen.ShownDate(), Day(2025, 3, 14));
  screen.GoToToday(Day(2024, 10, 31, 8, 5));
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 31));
}

TEST(MainScreenTest, NeverLeavesTheCoveredDays) {
  MainScreen screen(LastCoveredDay() + TimeSpan(0.5));
  screen.StepDays(1);
  ExpectSameInstant(screen.ShownDate(), LastCoveredDay());
  screen.StepToHag(true, [](CivilDateTime) { return true; });
  ExpectSameInstant(screen.ShownDate(), LastCoveredDay());
  screen.SetShownDate(Day(100, 6, 1));
  ExpectSameInstant(screen.ShownDate(), FirstCoveredDay());
  screen.StepDays(-1);
  ExpectSameInstant(screen.ShownDate(), FirstCoveredDay());
  screen.JumpToEventRow(-3);
  ExpectSameInstant(screen.ShownDate(), FirstCoveredDay());
}

TEST(MainScreenTest, HagStepsStopOnRoshHodeshAndHolidays) {
  YearTable().Reset();
  // 30 Tishri 5785, the first day of Rosh Hodesh Heshvan, fell on 1 November 2024; Simhat
  // Torah on 25 October.
  MainScreen screen(Day(2024, 10, 31, 9));
  screen.StepToHag(true, CalendarStops());
  ExpectSameInstant(screen.ShownDate(), Day(2024, 11, 1));
  screen.StepToHag(false, CalendarStops());
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 25));
}

TEST(MainScreenTest, EventRowsJumpByTheirDayCountAndTheHeadingStays) {
  MainScreen screen(Day(2024, 10, 31, 9));
  screen.JumpToEventRow(0);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 31));
  screen.JumpToEventRow(12);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 11, 12));
}

TEST(MainScreenTest, OneListOfViewsForTheMenuAndTheCommandLine) {
  for (const DayViewName& name : kDayViews) {
    EXPECT_EQ(&NameOf(name.view), &name);
    EXPECT_EQ(DayViewOfOption(name.option), name.view);
  }
  EXPECT_EQ(NameOf(DayView::notes).name, "Events / Notes View");
  EXPECT_EQ(DayViewOfOption("all"), std::nullopt);
}

}  // namespace
}  // namespace orelin
