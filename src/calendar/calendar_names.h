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

// The one-letter weekday names of Hebrew ("א׳" for Sunday ... "ש׳"), indexed by Weekday - 1.
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayAbbreviationsInHebrew = {
    "א׳", "ב׳", "ג׳", "ד׳", "ה׳", "ו׳", "ש׳"};

// Indexed by HebrewMonth - 1; month 6 is "Adar" in common and leap years alike.
inline constexpr std::array<std::string_view, kMonthCount> HebrewMonthNames = {
    "Tishri", "Heshvan", "Kislev", "Tevet",  "Shevat", "Adar", "VeAdar",
    "Nisan",  "Iyar",    "Sivan",  "Tammuz", "Av",     "Elul"};

// The same names in Hebrew letters, without vowel points, in the same order. Month 6 is "אדר"
// in a common year; a leap year calls it Adar I (HebrewMonthNameInHebrew).
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayNamesInHebrew = {
    "יום ראשון", "יום שני", "יום שלישי", "יום רביעי", "יום חמישי", "יום שישי", "שבת"};
inline constexpr std::array<std::string_view, kMonthCount> HebrewMonthNamesInHebrew = {
    "תשרי", "חשון", "כסלו", "טבת",  "שבט", "אדר", "אדר ב׳",
    "ניסן", "אייר", "סיון", "תמוז", "אב",  "אלול"};

// The Hebrew name of a month of a year: month 6 of a leap year is "אדר א׳". Empty for a month
// out of range.
std::string_view HebrewMonthNameInHebrew(int month, int year);

// The date in Hebrew letters, day, month and year: "ה׳ טבת תשפ״ז", or with the year's
// thousands "ה׳ טבת ה׳תשפ״ז". A day, month or year out of range (a failed conversion) is
// written as "?".
enum class HebrewYearForm { withoutThousands, withThousands };
std::string HebrewDateInHebrew(const HebrewDate& date,
                               HebrewYearForm yearForm = HebrewYearForm::withoutThousands);

// The weekday and the date in Hebrew letters: "יום שלישי, ה׳ טבת תשפ״ז".
std::string HebrewDateTextInHebrew(const HebrewDate& date);

// "Shabbat, Tishri 1, 5761". A weekday or month out of range (a failed conversion) is written
// as "?".
std::string HebrewDateText(const HebrewDate& date);

}  // namespace orelin
