/*
 * Supplies a Hebrew date caption and coloured lists without rows, worked out from the calendar
 * alone; the display options are ignored.
 */
#include "app/day_view_model.h"
#include "calendar/calendar_names.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

DayViews CalendarOnlyDayViews::Compose(CivilDateTime shownDate, const AppOptions&) {
  const HebrewDate day = HebrewCalendar().CivilToHebrew(shownDate);
  DayViews views;
  views.hebrewDateCaption = HebrewDateText(day);
  if (day.isRoshHodesh) views.hebrewDateCaption += "\nRosh Hodesh";
  for (int v = 0; v < kDayViewCount; ++v) {
    views.lists[v].background = kDayViewColors[v][0];
    views.lists[v].text = kDayViewColors[v][1];
  }
  return views;
}

bool CalendarOnlyDayViews::StopsHagSearch(CivilDateTime day) {
  // Here the search stops on Rosh Hodesh days and no others.
  return HebrewCalendar().CivilToHebrew(day).isRoshHodesh;
}

}  // namespace orelin
