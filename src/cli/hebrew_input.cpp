/*
 * Turns typed text into a Hebrew year or date, throwing a UsageError in the reader's language at
 * the first part that fails. The checks run year, month, day, because each limit depends on the
 * parts before it: the month's length needs the year, and the day needs that length. A date that
 * exists can still be refused at the end, when its civil day lies outside the covered range.
 */
#include "cli/hebrew_input.h"

#include <string>

#include "calendar/calendar_names.h"
#include "cli/arguments.h"
#include "cli/output.h"
#include "platform/texts.h"

namespace orelin::cli {

int RequireHebrewYear(std::string_view text, Language language) {
  const std::optional<long> year = ParseInteger(text);
  // The range is checked while the value is still a long, so the narrowing to int below cannot
  // change it.
  if (!year || *year < CoveredDays().firstYear || *year > CoveredDays().lastYear) {
    throw UsageError(Filled(
        TrFormat(language, "not a Hebrew year of the calendar: '%s' (expected %s to %s)"), text,
        std::to_string(CoveredDays().firstYear), std::to_string(CoveredDays().lastYear)));
  }
  return static_cast<int>(*year);
}

HebrewDate RequireHebrewDate(std::string_view yearText, std::string_view monthText,
                             std::string_view dayText, Language language) {
  const int year = RequireHebrewYear(yearText, language);
  const std::optional<long> month = ParseInteger(monthText);
  if (!month || *month < 1 || *month > kMonthCount) {
    throw UsageError(Filled(TrFormat(language,
                                     "not a Hebrew month: '%s' (expected 1 Tishri ... 6 "
                                     "Adar, 7 VeAdar, 8 Nisan ... 13 Elul)"),
                            monthText));
  }
  // Day 1 is a placeholder: it lets the calendar give the month's length before the day's text is
  // read.
  HebrewDate date = HebrewDate::FromParts(year, static_cast<int>(*month), 1);
  const std::string monthName(HebrewMonthName(language, static_cast<int>(*month), year));
  const int length = DatesOnlyCalendar().MonthLength(date);
  // A length of 0 marks a month the year lacks. Without this case the day check would refuse every
  // day with "it has 0 days".
  if (length == 0 && *month == kVeAdar) {
    throw UsageError(
        Filled(TrFormat(language,
                        "VeAdar (month 7) does not exist in %s, a common year; its Adar is "
                        "month 6"),
               std::to_string(year)));
  }
  const std::optional<long> day = ParseInteger(dayText);
  if (!day || *day < 1 || *day > length) {
    throw UsageError(Filled(TrFormat(language, "not a day of %s %s: '%s' (it has %s days)"),
                            monthName, std::to_string(year), dayText, std::to_string(length)));
  }
  date.day = static_cast<std::uint8_t>(*day);
  // The covered days begin inside the first Hebrew year: 1 Tishri 3861 falls in the autumn of the
  // civil year 100, before 0101-01-01, so it passes the year check and is refused here.
  if (const std::optional<CivilDateTime> civil = DatesOnlyCalendar().HebrewToCivil(date);
      !civil || !IsCoveredDay(*civil)) {
    throw UsageError(
        Filled(TrFormat(language, "%s %s %s lies before the first day the calendar covers, %s"),
               std::to_string(*day), monthName, std::to_string(year),
               CoveredDays().first.ShortDateText()));
  }
  return date;
}

}  // namespace orelin::cli
