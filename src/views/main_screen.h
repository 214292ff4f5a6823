#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

// The four views of the main screen, in the order of the "Select View" menu.
enum class DayView { main, eventsList, times, notes };
inline constexpr int kDayViewCount = 4;

// A view with the name the menu gives it and the short name the command line takes.
struct DayViewName {
  DayView view;
  std::string_view option;
  std::string_view name;
};

inline constexpr std::array<DayViewName, kDayViewCount> kDayViews = {{
    {DayView::main, "main", "Main View"},
    {DayView::eventsList, "events", "Events List View"},
    {DayView::times, "times", "Times View"},
    {DayView::notes, "notes", "Events / Notes View"},
}};
static_assert(static_cast<int>(DayView::notes) == kDayViewCount - 1);

constexpr const DayViewName& NameOf(DayView view) {
  return kDayViews[static_cast<std::size_t>(view)];
}
// The view of a command-line name; nothing for an unknown one.
std::optional<DayView> DayViewOfOption(std::string_view option);

// Whether the Hag search stops on a day.
using HagStop = std::function<bool(CivilDateTime day)>;

// What the main screen holds and what its commands do to it: the shown date, a day (00:00)
// always within the days the calendar covers, and the chosen view. The window draws it and forwards
// its commands.
class MainScreen {
 public:
  // Opens on `now` in the main view.
  explicit MainScreen(CivilDateTime now);

  CivilDateTime ShownDate() const { return shownDate_; }
  DayView SelectedView() const { return selectedView_; }

  // A date chosen elsewhere (the date picker dialog, the report); moved into the covered days.
  void SetShownDate(CivilDateTime date);
  // The day picked in the window's date field.
  void TakePickedDay(CivilDateTime day);
  // Previous and next day: -1 or +1.
  void StepDays(int days);
  void GoToToday(CivilDateTime now);
  // Page Up and Page Down (-1, +1): the same Hebrew day a month back or on, or the month's last
  // day when it is shorter, as the date picker's month arrows move; the shown date stays at the
  // calendar's edge.
  void StepMonths(int step, const HebrewCalendar& calendar);
  // "Next Event" and "Previous Event": the next day forward or back on which `stops` holds;
  // the shown date stays when none comes before the calendar's edge.
  void StepToHag(bool forward, const HagStop& stops);
  // A click on a row of the events list that stands `dayCount` days from the shown date (0 for
  // the heading).
  void JumpToEventRow(int dayCount);
  void SelectView(DayView view) { selectedView_ = view; }

  // Whether the shown date is the day of `now`.
  bool ShowsToday(CivilDateTime now) const;

 private:
  CivilDateTime shownDate_;
  DayView selectedView_ = DayView::main;
};

}  // namespace orelin
