#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "calendar/civil_date_time.h"
#include "controls/palette_image.h"
#include "views/main_screen.h"

namespace orelin {

struct ViewRow {
  std::string text;
  // Days from the shown date to the row's day; the events list jumps by it when the row is
  // clicked (0 for its heading and for the rows of the other lists).
  int dayCount = 0;
};

struct ViewList {
  RgbColour background;
  RgbColour text;
  std::vector<ViewRow> rows;
};

// Everything the main window shows about one day.
struct WindowViews {
  // The caption of the Hebrew-date button: "\n" breaks the line, "&&" shows one ampersand.
  std::string hebrewDateCaption;
  std::array<ViewList, kDayViewCount> lists;  // indexed by DayView
  // For each row of the notes view, the file of the personal date it tells of; a click on such
  // a row lists that date's coming years. Empty for the other rows.
  std::vector<std::string> notesDateFiles;
  // Whether the notes view has a holiday description or personal dates (its button then shows
  // the written page, else the blank one).
  bool hasNotes = false;
  // The settings database was held by another program: the lists would show the defaults, not
  // the user's city and customs, and must not be shown.
  bool settingsBusy = false;
};

// The list colours, as (background, text) in the order of DayView.
inline constexpr std::array<std::array<RgbColour, 2>, kDayViewCount> kDayViewColors = {{
    {{{240, 220, 250}, {0, 0, 0}}},
    {{{250, 250, 220}, {10, 10, 10}}},
    {{{230, 230, 255}, {0, 0, 255}}},
    {{{255, 230, 150}, {10, 10, 20}}},
}};

// What composes the day views of the main window. The window calls it after every change of the
// shown date or of the settings, and for each step of the Hag search.
class DayViewSource {
 public:
  virtual ~DayViewSource() = default;
  // The views of the shown date; its time of day does not matter.
  virtual WindowViews Compose(CivilDateTime shownDate, const AppOptions& options) = 0;
  // Whether the Hag search stops on the day: Rosh Hodesh, Yom Tov or a listed holiday.
  virtual bool StopsHagSearch(CivilDateTime day) = 0;
};

}  // namespace orelin
