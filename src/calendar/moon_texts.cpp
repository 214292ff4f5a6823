/*
 * Words the moon's announcements: a translated pattern is looked up for the language, then filled
 * with the month's name, the weekdays and, for the molad, the clock that AnnouncementOf works out.
 * Both texts take their names through the same two helpers, so a month or a weekday reads alike in
 * each.
 */
#include "calendar/moon_texts.h"

#include "calendar/calendar_names.h"
#include "platform/texts.h"

namespace orelin {

std::string_view WeekdayIn(Language language, int weekday) {
  const std::string_view name = WeekdayName(language, weekday);
  return name.empty() ? "?" : name;
}

std::string MonthNameIn(Language language, int month, int year) {
  return std::string(HebrewMonthNameApart(language, month, year));
}

std::string MoladText(const MonthMoon& moon, Language language) {
  const MoladAnnouncement said = AnnouncementOf(moon.molad);
  return Filled(TrFormat(language, "Molad %s: %s, %d:%02d and %d chalakim"),
                MonthNameIn(language, moon.month, moon.year), WeekdayIn(language, said.weekday),
                said.hour, said.minute, said.chalakim);
}

std::string RoshHodeshAnnouncement(const MonthMoon& moon, Language language) {
  const std::string month = MonthNameIn(language, moon.month, moon.year);
  const int first = moon.roshHodesh.DayOfWeek();
  if (moon.roshHodeshDays == 1) {
    return Filled(TrFormat(language, "Rosh Hodesh %s will be on\n%s"), month,
                  WeekdayIn(language, first));
  }
  // The second day is the next weekday in 1-7, wrapping after Shabbat: 7 % 7 + 1 = 1 is Sunday.
  return Filled(TrFormat(language, "Rosh Hodesh %s will be on\n%s and %s"), month,
                WeekdayIn(language, first), WeekdayIn(language, first % kDaysInWeek + 1));
}

}  // namespace orelin
