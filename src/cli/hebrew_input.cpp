#include "cli/hebrew_input.h"

#include <string>

#include "calendar/calendar_names.h"
#include "cli/arguments.h"

namespace orelin::cli {
namespace {

std::string YearsText() {
  return std::to_string(CoveredDays().firstYear) + " to " + std::to_string(CoveredDays().lastYear);
}

}  // namespace

int RequireHebrewYear(std::string_view text) {
  const std::optional<long> year = ParseInteger(text);
  if (!year || *year < CoveredDays().firstYear || *year > CoveredDays().lastYear) {
    throw UsageError("not a Hebrew year of the calendar: '" + std::string(text) + "' (expected " +
                     YearsText() + ")");
  }
  return static_cast<int>(*year);
}

HebrewDate RequireHebrewDate(std::string_view yearText, std::string_view monthText,
                             std::string_view dayText) {
  const int year = RequireHebrewYear(yearText);
  const std::optional<long> month = ParseInteger(monthText);
  if (!month || *month < 1 || *month > kMonthCount) {
    throw UsageError("not a Hebrew month: '" + std::string(monthText) +
                     "' (expected 1 Tishri ... 6 Adar, 7 VeAdar, 8 Nisan ... 13 Elul)");
  }
  HebrewDate date = HebrewDate::FromParts(year, static_cast<int>(*month), 1);
  const std::string monthName(HebrewMonthNames[static_cast<std::size_t>(*month - 1)]);
  const int length = DatesOnlyCalendar().MonthLength(date);
  if (length == 0 && *month == kVeAdar) {
    throw UsageError("VeAdar (month 7) does not exist in " + std::to_string(year) +
                     ", a common year; its Adar is month 6");
  }
  const std::optional<long> day = ParseInteger(dayText);
  if (!day || *day < 1 || *day > length) {
    throw UsageError("not a day of " + monthName + " " + std::to_string(year) + ": '" +
                     std::string(dayText) + "' (it has " + std::to_string(length) + " days)");
  }
  date.day = static_cast<std::uint8_t>(*day);
  if (const std::optional<CivilDateTime> civil = DatesOnlyCalendar().HebrewToCivil(date);
      !civil || !IsCoveredDay(*civil)) {
    throw UsageError(std::to_string(*day) + " " + monthName + " " + std::to_string(year) +
                     " lies before the first day the calendar covers, " +
                     CoveredDays().first.ShortDateText());
  }
  return date;
}

}  // namespace orelin::cli
