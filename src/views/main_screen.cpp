/*
 * Keeps the main screen's day and view and answers the window's questions about them; nothing is
 * drawn here. Date commands end in SetShownDate, which ignores invalid dates, cuts off the time
 * and holds the day to the covered range; the Hag search is the exception and stores its result
 * directly. The free functions keep no state and work from their arguments, so the window can ask
 * again whenever its size, stores or selection change.
 */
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

// Every command is named and there is no default label, so a new one has to be put in a group;
// until then it reaches the final false and stays unavailable.
bool IsCommandAvailable(MainCommand command, MainStores stores) {
  switch (command) {
    case MainCommand::exportCalendar:
    case MainCommand::addEvent:
    case MainCommand::editEvent:
    case MainCommand::deleteEvent:
    case MainCommand::importEvents:
    case MainCommand::exportEvents:
      return stores.settings && stores.personalDates;
    case MainCommand::omer:
    case MainCommand::setCity:
    case MainCommand::setMinhagim:
    case MainCommand::options:
      return stores.settings;
    case MainCommand::pickedDay:
    case MainCommand::previousDay:
    case MainCommand::nextDay:
    case MainCommand::today:
    case MainCommand::previousHag:
    case MainCommand::nextHag:
    case MainCommand::selectView:
    case MainCommand::jewishDate:
    case MainCommand::report:
    case MainCommand::month:
    case MainCommand::about:
    case MainCommand::exit:
      return true;
  }
  return false;
}

ListClick ClickOnList(DayView view, std::optional<ClickedRow> row, MainStores stores) {
  switch (view) {
    case DayView::notes:
      // Coming years win over adding and need no store; a row without them counts as empty space.
      if (row && row->hasComingYears) return ListClick::showComingYears;
      return IsCommandAvailable(MainCommand::addEvent, stores) ? ListClick::addEvent
                                                               : ListClick::nothing;
    case DayView::eventsList:
      return row ? ListClick::jumpToDay : ListClick::nothing;
    case DayView::main:
    case DayView::times:
      return ListClick::nothing;
  }
  return ListClick::nothing;
}

int ViewFontTenths(DayView view, int optionTenths, bool fullScreen) {
  if (view != DayView::main) return optionTenths;
  return fullScreen ? 110 : 83;
}

ExportDialogModel ExportSetUp(CivilDateTime now, Language language, const DisplayOptions& display) {
  ExportDialogModel model(now);
  model.options.language = language;
  model.options.kinds = KindsChosen(display.exportKindsLeftOut);
  model.options.learningSchedules = static_cast<std::uint32_t>(display.learningShown);
  ReadExportForm(display, model.options);
  return model;
}

bool ServerMustBeAskedFirst(std::string_view url, std::string_view password) {
  return url.empty() || password.empty();
}

bool ShowsViewsSideBySide(WindowShape window, WindowShape templateSize, bool sideBySideSetting) {
  // With a template 400 wide, a window of 800 by 600 qualifies; 799 by 600 is too narrow and 800
  // by 800 is not landscape.
  return sideBySideSetting && window.width > window.height &&
         window.width >= 2 * templateSize.width;
}

std::vector<DayView> ShownViews(DayView selected, bool sideBySide) {
  if (!sideBySide) return {selected};
  std::vector<DayView> views = {DayView::main, DayView::eventsList, DayView::times};
  if (selected == DayView::notes) views.push_back(DayView::notes);
  return views;
}

std::vector<int> ShareColumnWidths(int total, int height, int columns,
                                   const std::function<int(int column, int width)>& heightAt) {
  std::vector<int> widths;
  // Shares are differences of rounded-down running totals, so they add up to `total` exactly: 100
  // over three columns gives 33, 33 and 34.
  for (int column = 0; column < columns; ++column)
    widths.push_back(total * (column + 1) / columns - total * column / columns);
  const auto fits = [&](int column, int width) { return heightAt(column, width) <= height; };
  // The narrowest width from `low` to `high` at which a column shows all its lines; `high` when
  // none does.
  const auto narrowestFitting = [&](int column, int low, int high) {
    // Halving relies on a wider column never being taller; otherwise it could settle on a width
    // that is not the narrowest.
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (fits(column, middle)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return high;
  };
  const int least = columns > 0 ? total / columns / 2 : 0;
  for (int taker = 0; taker < columns; ++taker) {
    if (fits(taker, widths[taker])) continue;
    std::vector<int> spare(widths.size(), 0);
    int offered = 0;
    for (int giver = 0; giver < columns; ++giver) {
      if (giver == taker || widths[giver] <= least || !fits(giver, widths[giver])) continue;
      spare[giver] = widths[giver] - narrowestFitting(giver, least, widths[giver]);
      offered += spare[giver];
    }
    // When even the whole offer is not enough, the search returns its upper end, so the taker gets
    // everything offered and still scrolls.
    int wanted = narrowestFitting(taker, widths[taker], widths[taker] + offered) - widths[taker];
    // `wanted` cannot exceed the sum of the spares, so this ends. With spares of 30 and 10 and 35
    // wanted, it takes 30 from the first, then 5 from the second.
    while (wanted > 0) {
      const auto giver = std::max_element(spare.begin(), spare.end()) - spare.begin();
      const int taken = std::min(wanted, spare[giver]);
      spare[giver] -= taken;
      widths[giver] -= taken;
      widths[taker] += taken;
      wanted -= taken;
    }
  }
  return widths;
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

// The result skips the checks of SetShownDate, so FindHagDay itself has to return a covered day at
// 00:00.
void MainScreen::StepToHag(SearchDirection direction, const HagStop& stops) {
  shownDate_ = FindHagDay(shownDate_, direction, stops);
}

void MainScreen::JumpToEventRow(int dayCount) {
  StepDays(dayCount);
}

bool MainScreen::ShowsToday(CivilDateTime now) const {
  return IsSameDay(shownDate_, now);
}

}  // namespace orelin
