#include "calendar/omer_count.h"

#include <array>
#include <string_view>

namespace orelin {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kLastDay = 49;

// The masculine numbers that count days, 1-10 (index 0 unused).
constexpr std::array<std::string_view, 11> kUnits = {
    "", "אחד", "שני", "שלושה", "ארבעה", "חמישה", "שישה", "שבעה", "שמונה", "תשעה", "עשרה"};
// 11-19 as they stand before "יום" (index 0 unused).
constexpr std::array<std::string_view, 10> kTeens = {
    "",          "אחד עשר",  "שנים עשר", "שלושה עשר", "ארבעה עשר",
    "חמישה עשר", "שישה עשר", "שבעה עשר", "שמונה עשר", "תשעה עשר"};
// The units before "ועשרים" and the other tens; "שנים" rather than the construct "שני".
constexpr std::array<std::string_view, 10> kUnitsBeforeTens = {
    "", "אחד", "שנים", "שלושה", "ארבעה", "חמישה", "שישה", "שבעה", "שמונה", "תשעה"};
constexpr std::array<std::string_view, 5> kTens = {"", "עשרה", "עשרים", "שלושים", "ארבעים"};

// "יום אחד", "שני ימים", "שמונה ימים", "אחד עשר יום", "שלושה ושלושים יום".
std::string DaysText(int days) {
  if (days == 1) return "יום אחד";
  if (days <= 10) return std::string(kUnits[days]) + " ימים";
  if (days < 20) return std::string(kTeens[days - 10]) + " יום";
  const int units = days % 10;
  std::string text;
  if (units != 0) text = std::string(kUnitsBeforeTens[units]) + " ו";
  return text + std::string(kTens[days / 10]) + " יום";
}

// "שבוע אחד", "שני שבועות", "שבעה שבועות".
std::string WeeksText(int weeks) {
  if (weeks == 1) return "שבוע אחד";
  return std::string(kUnits[weeks]) + " שבועות";
}

}  // namespace

std::string OmerCountInHebrew(int day) {
  if (day < 1 || day > kLastDay) return {};
  std::string text = "היום " + DaysText(day);
  if (const int weeks = day / kDaysInWeek; weeks >= 1) {
    text += " שהם " + WeeksText(weeks);
    if (const int rest = day % kDaysInWeek; rest != 0) text += " ו" + DaysText(rest);
  }
  return text + " לעומר";
}

}  // namespace orelin
