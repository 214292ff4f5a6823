/*
 * Builds the spoken Hebrew count from number tables, finds which day of the count a date is, and
 * strips a count from a holiday title. OmerDayOf gives 0 outside the season, and OmerCountInHebrew
 * answers 0 with an empty text, so the one can feed the other directly.
 */
#include "calendar/omer_count.h"

#include <array>
#include <string_view>

#include "calendar/holiday_table.h"

namespace orelin {
namespace {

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
  // From 20 on the units come first, joined by a vav to the tens: 33 gives units 3 and tens 3,
  // while 20, 30 and 40 have no units and take the tens alone.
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
  // The bounds also keep the table lookups in range: 49 / 10 = 4 is the last index of kTens, and
  // 49 days make 7 weeks, within kUnits.
  if (day < 1 || day > kLastDay) return {};
  std::string text = "היום " + DaysText(day);
  if (const int weeks = day / kDaysInWeek; weeks >= 1) {
    text += " שהם " + WeeksText(weeks);
    if (const int rest = day % kDaysInWeek; rest != 0) text += " ו" + DaysText(rest);
  }
  return text + " לעומר";
}

int OmerDayOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar) {
  const bool season = (day.month == kNisan && day.day >= 16) || day.month == kIyar ||
                      (day.month == kSivan && day.day <= 5);
  if (!season) return 0;
  const std::optional<CivilDateTime> pessah =
      calendar.HebrewToCivil(HebrewDate::FromParts(day.year, kNisan, 15));
  if (!pessah) return 0;
  // Adding a half before the cast rounds to the nearest day, so a difference of 0.9999 still
  // counts as 1.
  const int count = static_cast<int>((date - *pessah).Days() + 0.5);
  return count >= 1 && count <= kOmerDays ? count : 0;
}

std::string TitleWithoutOmer(std::string_view title) {
  const auto isOmer = [](std::string_view part) {
    return part.starts_with("Omer ") || part.ends_with("לעומר");
  };
  // A title may hold earlier separators of its own, so only the part after the last one is tested
  // as a count.
  const std::size_t dash = title.rfind(" - ");
  if (dash == std::string_view::npos) return isOmer(title) ? std::string() : std::string(title);
  if (isOmer(title.substr(dash + 3))) return std::string(title.substr(0, dash));
  return std::string(title);
}

}  // namespace orelin
