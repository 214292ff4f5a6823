#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// Indexed by Weekday - 1.
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayNames = {
    "Yom Rishon", "Yom Sheni", "Yom Shlishi", "Yom Revii", "Yom Hamishi", "Yom Shishi", "Shabbat"};

// The two-letter weekday names of the report, the Omer calendar and the date picker's headings,
// indexed by Weekday - 1.
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayAbbreviations = {
    "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// Indexed by HebrewMonth - 1; month 6 is "Adar" in common and leap years alike.
inline constexpr std::array<std::string_view, kMonthCount> HebrewMonthNames = {
    "Tishri", "Heshvan", "Kislev", "Tevet",  "Shevat", "Adar", "VeAdar",
    "Nisan",  "Iyar",    "Sivan",  "Tammuz", "Av",     "Elul"};

// "Shabbat, Tishri 1, 5761". A weekday or month out of range (a failed conversion) is written
// as "?".
std::string HebrewDateText(const HebrewDate& date);

}  // namespace orelin
