#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/texts.h"
#include "views/day_views.h"
#include "views/export_dialog.h"

namespace orelin {

// The four views of the main screen, in the order of the "Select View" menu.
enum class DayView { main, eventsList, times, notes };
inline constexpr int kDayViewCount = 4;

// A view with the name the menu gives it and the short name the command line takes; the name
// heads a view in the command line's output in the context "view" (where Hebrew names
// what the view shows), and names the menu's item in none.
struct DayViewName {
  DayView view;
  std::string_view option;
  std::string_view name;
};

inline constexpr std::array<DayViewName, kDayViewCount> kDayViews = {{
    {DayView::main, "main", NC_("view", "Main View")},
    {DayView::eventsList, "events", NC_("view", "Events List View")},
    {DayView::times, "times", NC_("view", "Times View")},
    {DayView::notes, "notes", NC_("view", "Events / Notes View")},
}};
static_assert(static_cast<int>(DayView::notes) == kDayViewCount - 1);

constexpr const DayViewName& NameOf(DayView view) {
  return kDayViews[static_cast<std::size_t>(view)];
}
// The view of a command-line name; nothing for an unknown one.
std::optional<DayView> DayViewOfOption(std::string_view option);

// Whether the Hag search stops on a day.
using HagStop = std::function<bool(CivilDateTime day)>;

// The commands of the main screen, whichever button, key or menu item gives them.
enum class MainCommand : std::uint8_t {
  pickedDay,  // a day typed or picked in the date field
  previousDay,
  nextDay,
  today,
  previousHag,
  nextHag,
  selectView,
  jewishDate,  // the Hebrew month to pick a day from
  report,
  month,
  omer,
  exportCalendar,
  setCity,
  setMinhagim,
  options,
  addEvent,
  editEvent,
  deleteEvent,
  importEvents,
  exportEvents,
  about,
  exit,
};

// The stores the window was given; a command that keeps something needs its store.
struct MainStores {
  bool settings = false;
  bool personalDates = false;
};

// Whether a command can run with these stores: those that keep something in the settings (the
// Omer ticks, the city, the customs, the options) need the settings database, those that read
// or write the personal dates (the export writes its file beside them) need their store too.
bool IsCommandAvailable(MainCommand command, MainStores stores);

// What a click on a row of a view does.
enum class ListClick : std::uint8_t {
  nothing,
  jumpToDay,        // an events row: its day is shown
  showComingYears,  // a notes row of a personal date: its coming years are listed
  addEvent,         // elsewhere in the notes: a personal date is added on the shown day
};

// A clicked row: the days from the shown date to the row's day (events list), and whether it
// tells of a personal date whose coming years can be listed (notes).
struct ClickedRow {
  int dayCount = 0;
  bool hasComingYears = false;
};

// The click on a view's row, or on its empty space (no row).
ListClick ClickOnList(DayView view, std::optional<ClickedRow> row, MainStores stores);

// The list font of a view in tenths of a point: the main view's is fixed by the layout (larger
// on the full screen), the others' is the user's choice in Options.
int ViewFontTenths(DayView view, int optionTenths, bool fullScreen);

// The export dialog as the window opens it: from `now` for a year, its texts in `language`, the
// kinds and learning schedules of the settings.
ExportDialogModel ExportSetUp(CivilDateTime now, Language language,
                              const DisplayOptions& display = {});
// An export to the server asks for the server first while its address or the password is
// missing.
bool ServerMustBeAskedFirst(std::string_view url, std::string_view password);

// A window's size in pixels, and that of its template at the default scale.
struct WindowShape {
  int width = 0;
  int height = 0;
};

// Whether the views stand side by side: on the setting, in a landscape window at least twice
// as wide as the template.
bool ShowsViewsSideBySide(WindowShape window, WindowShape templateSize, bool sideBySideSetting);

// The views the window shows, in reading order. One at a time, the selected one; side by side
// the main view, the events and the times, and the notes beside them while they are selected.
std::vector<DayView> ShownViews(DayView selected, bool sideBySide);

// The widths of the columns that stand side by side across `total` pixels, each `height` tall:
// equal shares, except that a column whose lines would stand taller than that, and scroll,
// takes what the others can give and still show all of theirs, keeping half a share each at
// least: most from those with the most to spare. `heightAt(column, width)` is how tall a
// column's lines stand at a width, no taller at a wider one.
std::vector<int> ShareColumnWidths(int total, int height, int columns,
                                   const std::function<int(int column, int width)>& heightAt);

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
  void StepToHag(SearchDirection direction, const HagStop& stops);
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
