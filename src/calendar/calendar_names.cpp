#include "calendar/calendar_names.h"

#include <cstdio>

namespace orelin {
namespace {

static_assert(HebrewMonthNames[kTishri - 1] == "Tishri" && HebrewMonthNames[kAdar - 1] == "Adar" &&
              HebrewMonthNames[kVeAdar - 1] == "VeAdar" &&
              HebrewMonthNames[kNisan - 1] == "Nisan" && HebrewMonthNames[kElul - 1] == "Elul");
static_assert(WeekdayNames[kSunday - 1] == "Yom Rishon" &&
              WeekdayNames[kFriday - 1] == "Yom Shishi" && WeekdayNames[kShabbat - 1] == "Shabbat");

template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int number) {
  return number >= 1 && number <= static_cast<int>(N) ? names[number - 1] : "?";
}

}  // namespace

std::string HebrewDateText(const HebrewDate& date) {
  std::string text(NameAt(WeekdayNames, date.weekday));
  text += ", ";
  text += NameAt(HebrewMonthNames, date.month);
  char numbers[32];
  std::snprintf(numbers, sizeof numbers, " %u, %u", unsigned{date.day}, unsigned{date.year});
  return text + numbers;
}

}  // namespace orelin
