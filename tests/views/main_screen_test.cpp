/*
 * Checks the decisions behind the main window as plain calls, without opening a window. The first
 * tests drive a MainScreen, whose one shown date is moved by day steps, picked days, holiday
 * searches and event rows, and read it back after each move. The later ones call free functions
 * that get what they decide on as arguments: stores, a clicked row, a window's shape, column
 * heights. Many of these run a table of named cases through one loop, so a new case is a new row.
 * Order matters within the MainScreen tests, where each step starts from the date the previous one
 * left.
 */
#include "views/main_screen.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "support/civil_days.h"
#include "views/day_navigation.h"
#include "views/day_views.h"

namespace orelin {
namespace {

// Compares two moments as day counts. The tolerance of 1e-9 day, under a tenth of a millisecond,
// absorbs floating-point rounding, yet a time of day left on a date still fails: one minute is
// already about 0.0007 day.
void ExpectSameInstant(CivilDateTime actual, CivilDateTime expected) {
  EXPECT_NEAR(actual.Days(), expected.Days(), 1e-9)
      << actual.ShortDateText() << " instead of " << expected.ShortDateText();
}

// Builds the stop test that StepToHag calls with each day it tries. The schedule matters to the
// dates expected below: 25 October 2024 is Simhat Torah in the diaspora, a day later than in
// Israel. A day without a Hebrew date is no stop.
HagStop CalendarStops() {
  return [](CivilDateTime day) {
    const std::optional<HebrewDate> hebrew =
        HebrewCalendar(CalendarSchedule::diaspora).CivilToHebrew(day);
    return hebrew && StopsHagSearch(*hebrew);
  };
}

TEST(MainScreenTest, OpensOnNowInTheMainView) {
  // Opened at 15:30, the screen must drop the hour and hold the day itself. ShowsToday likewise
  // ignores the clock: 23:59 is still the same day, and midnight a minute later is not.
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
  // An invalid date must leave the shown day as it was, here the 14 March picked just before.
  screen.TakePickedDay(CivilDateTime(0.0, CivilDateTime::Status::invalid));
  ExpectSameInstant(screen.ShownDate(), Day(2025, 3, 14));
  screen.GoToToday(Day(2024, 10, 31, 8, 5));
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 31));
}

TEST(MainScreenTest, NeverLeavesTheCoveredDays) {
  // The start lies past the beginning of the last covered day, so the opening date must be brought
  // back to that day too, not only later steps.
  MainScreen screen(LastCoveredDay() + TimeSpan(0.5));
  screen.StepDays(1);
  ExpectSameInstant(screen.ShownDate(), LastCoveredDay());
  // This stop test accepts any day at all, so only the limit of the covered days can keep the
  // search where it is.
  screen.StepToHag(SearchDirection::forward, [](CivilDateTime) { return true; });
  ExpectSameInstant(screen.ShownDate(), LastCoveredDay());
  // A date set far outside the range is moved to the nearest end and not refused, unlike the
  // invalid date in the test above.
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
  screen.StepToHag(SearchDirection::forward, CalendarStops());
  ExpectSameInstant(screen.ShownDate(), Day(2024, 11, 1));
  // The search starts from 1 November, itself a stop, and must pass over it; counting the current
  // day would leave the user stuck there.
  screen.StepToHag(SearchDirection::backward, CalendarStops());
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 25));
}

TEST(MainScreenTest, EventRowsJumpByTheirDayCountAndTheHeadingStays) {
  MainScreen screen(Day(2024, 10, 31, 9));
  screen.JumpToEventRow(0);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 10, 31));
  // The count is added to the shown day: 31 October plus 12 is 12 November. A count of 0, as on
  // the heading, moves nothing.
  screen.JumpToEventRow(12);
  ExpectSameInstant(screen.ShownDate(), Day(2024, 11, 12));
}

TEST(MainScreenTest, OneListOfViewsForTheMenuAndTheCommandLine) {
  for (const DayViewName& name : kDayViews) {
    // Addresses are compared, not texts: NameOf must return the very entry of kDayViews. Two
    // entries for one view would fail here, since NameOf can return only one of them.
    EXPECT_EQ(&NameOf(name.view), &name);
    EXPECT_EQ(DayViewOfOption(name.option), name.view);
  }
  EXPECT_EQ(NameOf(DayView::notes).name, "Events / Notes View");
  EXPECT_EQ(DayViewOfOption("all"), std::nullopt);
}

TEST(MainScreenTest, CommandsThatKeepSomethingNeedTheirStores) {
  // Stores not named in the braces stay false. Personal dates without settings open up no more
  // than having no store, so the first and last columns of the table agree.
  constexpr MainStores none{};
  constexpr MainStores settingsOnly{.settings = true};
  constexpr MainStores both{.settings = true, .personalDates = true};
  constexpr MainStores datesOnly{.personalDates = true};
  struct Case {
    MainCommand command;
    bool withNone, withSettings, withBoth, withDatesOnly;
  };
  const Case cases[] = {
      // Moving about and reading need nothing kept.
      {MainCommand::nextDay, true, true, true, true},
      {MainCommand::previousHag, true, true, true, true},
      {MainCommand::report, true, true, true, true},
      {MainCommand::month, true, true, true, true},
      {MainCommand::exit, true, true, true, true},
      // The Omer ticks, the city, the customs and the options live in the settings.
      {MainCommand::omer, false, true, true, false},
      {MainCommand::setCity, false, true, true, false},
      {MainCommand::options, false, true, true, false},
      // The personal dates, and the export that writes beside them, need both.
      {MainCommand::addEvent, false, false, true, false},
      {MainCommand::deleteEvent, false, false, true, false},
      {MainCommand::exportCalendar, false, false, true, false},
  };
  for (const Case& c : cases) {
    // The number identifies the failing command in the message.
    const int command = static_cast<int>(c.command);
    EXPECT_EQ(IsCommandAvailable(c.command, none), c.withNone) << command;
    EXPECT_EQ(IsCommandAvailable(c.command, settingsOnly), c.withSettings) << command;
    EXPECT_EQ(IsCommandAvailable(c.command, both), c.withBoth) << command;
    EXPECT_EQ(IsCommandAvailable(c.command, datesOnly), c.withDatesOnly) << command;
  }
}

// In the notes, coming years are looked at first and need no store; otherwise a click, even on
// empty space, adds an event if the stores allow it. The events list needs a row but no store, and
// the other views ignore clicks.
TEST(MainScreenTest, AClickOnARowDoesWhatItsViewOffers) {
  constexpr MainStores both{.settings = true, .personalDates = true};
  constexpr MainStores none{};
  const ClickedRow personalDate{.dayCount = 0, .hasComingYears = true};
  const ClickedRow holidayNote{.dayCount = 0, .hasComingYears = false};
  const ClickedRow inFiveDays{.dayCount = 5};
  struct Case {
    const char* name;
    DayView view;
    std::optional<ClickedRow> row;
    MainStores stores;
    ListClick expected;
  };
  const Case cases[] = {
      {"a personal date's coming years", DayView::notes, personalDate, both,
       ListClick::showComingYears},
      {"even without a store to add to", DayView::notes, personalDate, none,
       ListClick::showComingYears},
      {"another note adds a date", DayView::notes, holidayNote, both, ListClick::addEvent},
      {"the empty notes add a date", DayView::notes, std::nullopt, both, ListClick::addEvent},
      {"nowhere to add it", DayView::notes, holidayNote, none, ListClick::nothing},
      {"an event's day", DayView::eventsList, inFiveDays, none, ListClick::jumpToDay},
      {"the events' empty space", DayView::eventsList, std::nullopt, both, ListClick::nothing},
      {"the main view", DayView::main, inFiveDays, both, ListClick::nothing},
      {"the times", DayView::times, personalDate, both, ListClick::nothing},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClickOnList(c.view, c.row, c.stores), c.expected) << c.name;
}

TEST(MainScreenTest, TheMainViewsFontIsTheLayoutsTheOthersTheUsers) {
  // The user's 120 has no effect on the main view: its size comes from the last argument alone,
  // 110 or 83 tenths. The other views return the user's size under either value.
  EXPECT_EQ(ViewFontTenths(DayView::main, 120, true), 110);
  EXPECT_EQ(ViewFontTenths(DayView::main, 120, false), 83);
  for (DayView view : {DayView::eventsList, DayView::times, DayView::notes}) {
    EXPECT_EQ(ViewFontTenths(view, 120, true), 120);
    EXPECT_EQ(ViewFontTenths(view, 45, false), 45);
  }
}

TEST(MainScreenTest, TheExportOpensOnTodayForAYearInTheWindowsLanguage) {
  const ExportDialogModel model = ExportSetUp(Day(2024, 10, 31, 15, 30), Language::hebrew);
  EXPECT_EQ(model.options.language, Language::hebrew);
  ExpectSameInstant(model.StartDate().Date(), Day(2024, 10, 31));
  EXPECT_EQ(model.target, ExportTarget::Kind::calendarFile);
  // Either field being empty is enough to ask; only with both filled in is the question skipped.
  EXPECT_TRUE(ServerMustBeAskedFirst("", "secret"));
  EXPECT_TRUE(ServerMustBeAskedFirst("https://dav.example.org/cal/", ""));
  EXPECT_FALSE(ServerMustBeAskedFirst("https://dav.example.org/cal/", "secret"));
  // The form of the items and the reminder hour of the display options.
  EXPECT_TRUE(model.options.candleItems);
  EXPECT_TRUE(model.options.reminderEveningBefore);
  // Both switches are on by default, as checked just above, so they are turned off here to prove
  // that the display options reach the export.
  DisplayOptions display;
  display.exportCandleItems = 0;
  display.reminderEveningBefore = 0;
  const ExportDialogModel blocks = ExportSetUp(Day(2024, 10, 31), Language::english, display);
  EXPECT_FALSE(blocks.options.candleItems);
  EXPECT_FALSE(blocks.options.reminderEveningBefore);
}

TEST(MainScreenTest, AWideLandscapeWindowShowsTheViewsSideBySideWhenChosen) {
  // Three conditions must hold together: the setting is on, the width is at least twice the
  // template's (2 x 480 = 960, so 959 fails), and the window is strictly wider than tall, so a
  // square one fails.
  constexpr WindowShape kTemplate{480, 640};
  struct Case {
    const char* name;
    WindowShape window;
    bool setting;
    bool expected;
  };
  const Case cases[] = {
      {"the template itself", {480, 640}, true, false},
      {"landscape but not twice as wide", {959, 600}, true, false},
      {"exactly twice as wide", {960, 600}, true, true},
      {"a desktop's full screen", {1280, 900}, true, true},
      {"the setting off", {1280, 900}, false, false},
      {"wide but portrait", {1000, 1400}, true, false},
      {"square", {1000, 1000}, true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowsViewsSideBySide(c.window, kTemplate, c.setting), c.expected) << c.name;
}

// Columns of text that wrap: a column of `area` square pixels at most `longest` wide stands
// area / width tall, or one line per `longest` at the widest.
struct TextColumn {
  int area;
  int longest;
  int HeightAt(int width) const {
    // Below the longest line the division rounds up, because a partly filled line still takes
    // height: 36000 at 359 wide is 101 tall, at 360 exactly 100. The height never grows as the
    // width does, which makes "the least width that fits" meaningful. Width must be above zero.
    return width >= longest ? area / longest : (area + width - 1) / width;
  }
};

TEST(MainScreenTest, SideBySideAColumnThatWouldScrollTakesTheRoomTheOthersSpare) {
  struct Case {
    const char* name;
    std::vector<TextColumn> columns;
    std::vector<int> expected;
  };
  // Three columns of 300 pixels each, 100 tall.
  const Case cases[] = {
      {"every column fits: equal shares", {{9000, 200}, {20000, 300}, {100, 50}}, {300, 300, 300}},
      {"the last takes what it needs from the one with most to spare",
       {{24000, 300}, {10000, 300}, {36000, 400}},
       {300, 240, 360}},
      {"no one can spare: equal shares",
       {{30000, 300}, {30000, 300}, {60000, 400}},
       {300, 300, 300}},
      {"more than all there is: each giver keeps half a share",
       {{1000, 300}, {1000, 300}, {90000, 900}},
       {150, 150, 600}},
      {"two takers: the first is served first",
       {{40000, 400}, {100, 50}, {35000, 350}},
       {400, 150, 350}},
  };
  for (const Case& c : cases) {
    // Traced for the second case: at 300 wide the third column is 120 tall and needs 360 to fit in
    // 100. The first can spare 60 (24000 / 100 = 240), the second 200, so the second gives the 60
    // and ends at 240. In the fourth case the givers stop at 150, half of 300, though the taker
    // still does not fit at 600.
    const std::vector<int> widths =
        ShareColumnWidths(900, 100, static_cast<int>(c.columns.size()),
                          [&](int column, int width) { return c.columns[column].HeightAt(width); });
    EXPECT_EQ(widths, c.expected) << c.name;
  }
  // Shares of an uneven total add up to it.
  const std::vector<int> uneven = ShareColumnWidths(1001, 100, 3, [](int, int) { return 0; });
  // With heights of 0 no column needs more room, leaving only the division: 1001 is 3 x 333 + 2,
  // and the two pixels left over go to the later columns.
  EXPECT_EQ(uneven, (std::vector<int>{333, 334, 334}));
  EXPECT_TRUE(ShareColumnWidths(900, 100, 0, [](int, int) { return 0; }).empty());
}

TEST(MainScreenTest, SideBySideTheNotesJoinTheOtherViewsWhileSelected) {
  using V = std::vector<DayView>;
  const V threeColumns = {DayView::main, DayView::eventsList, DayView::times};
  // Side by side, choosing among these three changes nothing in the list or its order; with the
  // setting off only the chosen view remains.
  for (DayView selected : {DayView::main, DayView::eventsList, DayView::times}) {
    EXPECT_EQ(ShownViews(selected, true), threeColumns);
    EXPECT_EQ(ShownViews(selected, false), V{selected});
  }
  // The notes are added at the end, so the three other columns keep their places when they appear.
  EXPECT_EQ(ShownViews(DayView::notes, true),
            (V{DayView::main, DayView::eventsList, DayView::times, DayView::notes}));
  EXPECT_EQ(ShownViews(DayView::notes, false), V{DayView::notes});
}

}  // namespace
}  // namespace orelin
