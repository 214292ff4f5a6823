/*
 * Builds display text for Hebrew dates by looking up one-based numbers in the header's name
 * tables. The Hebrew forms join a month name, which depends on the year, with numerals for day and
 * year; the Latin form prints those two as plain digits. A weekday or month without a name becomes
 * "?" in either form.
 */
#include "calendar/calendar_names.h"

#include <cstdio>

#include "calendar/hebrew_numerals.h"

namespace orelin {
namespace {

// Lookups subtract one from the month number, so reordering the table or the constants must stop
// the build here.
static_assert(HebrewMonthNames[kTishri - 1] == "Tishri" && HebrewMonthNames[kAdar - 1] == "Adar" &&
              HebrewMonthNames[kVeAdar - 1] == "VeAdar" &&
              HebrewMonthNames[kNisan - 1] == "Nisan" && HebrewMonthNames[kElul - 1] == "Elul");
static_assert(WeekdayNames[kSunday - 1] == "Yom Rishon" &&
              WeekdayNames[kFriday - 1] == "Yom Shishi" && WeekdayNames[kShabbat - 1] == "Shabbat");

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int number) {
  // The range test comes first because 0 would index before the array.
  return number >= 1 && number <= static_cast<int>(N) ? names[number - 1] : "?";
}

}  // namespace

std::string_view HebrewMonthNameInHebrew(int month, int year) {
  if (month < 1 || month > kMonthCount) return {};
  // 5784 % 19 is 8, a leap year, so month 6 is Adar I; 5785 gives 9 and keeps the table's name.
  if (month == kAdar && IsHebrewLeapYear(year)) return "אדר א׳";
  return HebrewMonthNamesInHebrew[static_cast<std::size_t>(month - 1)];
}

std::string HebrewDateInHebrew(const HebrewDate& date, HebrewYearForm yearForm) {
  const auto orUnknown = [](std::string text) { return text.empty() ? std::string("?") : text; };
  // No Hebrew month passes 30 days, so a larger day is made empty and written as "?".
  std::string text = orUnknown(date.day <= 30 ? HebrewNumeral(date.day) : std::string());
  text += ' ';
  text += orUnknown(std::string(HebrewMonthNameInHebrew(date.month, date.year)));
  text += ' ';
  text += orUnknown(yearForm == HebrewYearForm::withThousands ? HebrewYearNumeralLong(date.year)
                                                              : HebrewYearNumeral(date.year));
  return text;
}

std::string HebrewDateTextInHebrew(const HebrewDate& date) {
  return std::string(NameAt(WeekdayNamesInHebrew, date.weekday)) + ", " + HebrewDateInHebrew(date);
}

std::string HebrewDateText(const HebrewDate& date) {
  std::string text(NameAt(WeekdayNames, date.weekday));
  text += ", ";
  text += NameAt(HebrewMonthNames, date.month);
  char numbers[32];
  // Two 10-digit numbers, the separators and the terminator take 24 bytes, so 32 cannot truncate.
  std::snprintf(numbers, sizeof numbers, " %u, %u", unsigned{date.day}, unsigned{date.year});
  return text + numbers;
}

}  // namespace orelin
