#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orelin {

// What a personal date marks; it decides the day of its anniversary in years that lack its
// Hebrew day or month.
enum class DateKind : std::uint8_t { other = 0, birthday = 1, yahrzeit = 2 };

// "other", "birthday" or "yahrzeit".
std::string_view DateKindName(DateKind kind);
// The kind of a name as DateKindName writes it; nothing for any other text.
std::optional<DateKind> ParseDateKind(std::string_view name);

struct HebrewMonthDay {
  std::uint8_t month = 0;  // 1-13
  std::uint8_t day = 0;    // 1-30
  friend bool operator==(const HebrewMonthDay&, const HebrewMonthDay&) = default;
};

// The Hebrew month and day on which a date of `original` in Hebrew year `originalYear` is kept
// in Hebrew year `year`. Birthdays and other dates move to the first day after a 30th the month
// lacks and to the Adar of the year; yahrzeits stay in the month of the death and keep the last
// Adar for Adar II.
HebrewMonthDay AnniversaryIn(DateKind kind, HebrewMonthDay original, int originalYear, int year);

}  // namespace orelin
