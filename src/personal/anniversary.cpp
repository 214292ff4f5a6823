#include "personal/anniversary.h"

#include <array>

#include "calendar/hebrew_calendar.h"
#include "platform/texts.h"

namespace orelin {
namespace {

constexpr std::array<std::string_view, 3> kKindNames = {N_("other"), N_("birthday"),
                                                        N_("yahrzeit")};

int MonthLength(int month, int year) {
  return DatesOnlyCalendar().MonthLength(HebrewDate::FromParts(year, month, 1));
}

// Heshvan and Kislev have 29 days in some years: a 30th moves to the 1st of the next month.
bool IsMissingThirtieth(int month, int day, int year) {
  return (month == kHeshvan || month == kKislev) && day == 30 && MonthLength(month, year) < 30;
}

// The birthday rule (Dershowitz and Reingold, Calendrical Calculations, "hebrew-birthday"): one
// born in Adar of a common year or Adar II of a leap year keeps the Adar nearest Nisan; a 30th
// that the month lacks moves to the next day, so 30 Adar I becomes 1 Nisan of a common year.
HebrewMonthDay Birthday(int month, int day, int originalYear, int year) {
  const bool leap = IsHebrewLeapYear(year);
  if (month == kVeAdar && !leap) return {kAdar, static_cast<std::uint8_t>(day)};
  if (month == kAdar && !IsHebrewLeapYear(originalYear) && leap)
    return {kVeAdar, static_cast<std::uint8_t>(day)};
  if (IsMissingThirtieth(month, day, year)) return {static_cast<std::uint8_t>(month + 1), 1};
  if (month == kAdar && day == 30 && !leap) return {kNisan, 1};
  return {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
}

// The yahrzeit rule (Dershowitz and Reingold, Calendrical Calculations, "yahrzeit"): Adar II is
// kept in the last Adar, a common Adar in Adar I, 30 Adar I in 30 Shevat of a common year. For 30
// Heshvan and 30 Kislev the first anniversary decides: when it lacks the 30th, the last day of the
// month every year.
HebrewMonthDay Yahrzeit(int month, int day, int originalYear, int year) {
  const bool leap = IsHebrewLeapYear(year);
  if (month == kVeAdar) return {leap ? kVeAdar : kAdar, static_cast<std::uint8_t>(day)};
  if (month == kAdar && day == 30 && !leap) return {kShevat, 30};
  if ((month == kHeshvan || month == kKislev) && day == 30) {
    if (MonthLength(month, originalYear + 1) < 30)
      return {static_cast<std::uint8_t>(month),
              static_cast<std::uint8_t>(MonthLength(month, year))};
    if (IsMissingThirtieth(month, day, year)) return {static_cast<std::uint8_t>(month + 1), 1};
  }
  return {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
}

}  // namespace

std::string_view DateKindName(DateKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kKindNames.size() ? kKindNames[index] : kKindNames[0];
}

std::optional<DateKind> ParseDateKind(std::string_view name) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == name) return static_cast<DateKind>(i);
  }
  return std::nullopt;
}

HebrewMonthDay AnniversaryIn(DateKind kind, HebrewMonthDay original, int originalYear, int year) {
  if (kind == DateKind::yahrzeit) return Yahrzeit(original.month, original.day, originalYear, year);
  return Birthday(original.month, original.day, originalYear, year);
}

}  // namespace orelin
