#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/texts.h"

namespace orelin {

// The names in English, which are also the keys of their translations (contexts "weekday",
// "weekday abbreviation", "month"). Indexed by Weekday - 1.
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayNames = {
    NC_("weekday", "Yom Rishon"), NC_("weekday", "Yom Sheni"),   NC_("weekday", "Yom Shlishi"),
    NC_("weekday", "Yom Revii"),  NC_("weekday", "Yom Hamishi"), NC_("weekday", "Yom Shishi"),
    NC_("weekday", "Shabbat")};

// The short weekday names of the report, the Omer calendar and the date picker's headings,
// indexed by Weekday - 1.
inline constexpr std::array<std::string_view, kDaysInWeek> WeekdayAbbreviations = {
    NC_("weekday abbreviation", "Su"), NC_("weekday abbreviation", "Mo"),
    NC_("weekday abbreviation", "Tu"), NC_("weekday abbreviation", "We"),
    NC_("weekday abbreviation", "Th"), NC_("weekday abbreviation", "Fr"),
    NC_("weekday abbreviation", "Sa")};

// Indexed by HebrewMonth - 1; month 6 is "Adar" in common and leap years alike in English, and
// in a leap year is looked up in the context "month of a leap year" (Adar I).
inline constexpr std::array<std::string_view, kMonthCount> HebrewMonthNames = {
    NC_("month", "Tishri"), NC_("month", "Heshvan"), NC_("month", "Kislev"), NC_("month", "Tevet"),
    NC_("month", "Shevat"), NC_("month", "Adar"),    NC_("month", "VeAdar"), NC_("month", "Nisan"),
    NC_("month", "Iyar"),   NC_("month", "Sivan"),   NC_("month", "Tammuz"), NC_("month", "Av"),
    NC_("month", "Elul")};

// The names in the language; empty for a number out of range.
std::string_view WeekdayName(Language language, int weekday);
std::string_view WeekdayAbbreviation(Language language, int weekday);
// The name of a month of a year: month 6 of a leap year is Adar I ("אדר א׳").
std::string_view HebrewMonthName(Language language, int month, int year);

// The same, with the two Adars of a leap year told apart in English too: "Adar I", "Adar II".
std::string_view HebrewMonthNameApart(Language language, int month, int year);

// A number of a Hebrew date (a day, a year) as the language writes it: in Hebrew letters
// ("ה׳", "תשפ״ז") or in digits.
std::string HebrewDayNumber(Language language, int day);
std::string HebrewYearNumber(Language language, int year);

// The date, day, month and year in the language's order: "Tevet 5, 5785", "ה׳ טבת תשפ״ה", or
// with the year's thousands in Hebrew letters "ה׳ טבת ה׳תשפ״ה". A day, month or year out of
// range (a failed conversion) is written as "?".
enum class HebrewYearForm { withoutThousands, withThousands };
std::string HebrewDateIn(Language language, const HebrewDate& date,
                         HebrewYearForm yearForm = HebrewYearForm::withoutThousands);
// The same for a conversion's answer: none (a day the calendar cannot convert) is written as a
// date whose every part is out of range.
std::string HebrewDateIn(Language language, const std::optional<HebrewDate>& date,
                         HebrewYearForm yearForm = HebrewYearForm::withoutThousands);

// The day and month without the year: "Tishri 1", "א׳ תשרי".
std::string HebrewDayAndMonth(Language language, const HebrewDate& date);

// A civil date in short, after the weekday's abbreviation, in the language's order: "Su 01/05",
// "א׳ 05/01", with the year "Su 01/05/2025".
enum class CivilYearShown { no, yes };
std::string ShortCivilDate(Language language, CivilDateTime date, CivilYearShown year);

// The weekday and the date: "Shabbat, Tishri 1, 5761", "יום שלישי, ה׳ טבת תשפ״ז".
std::string HebrewDateText(Language language, const HebrewDate& date);
std::string HebrewDateText(Language language, const std::optional<HebrewDate>& date);
inline std::string HebrewDateText(const HebrewDate& date) {
  return HebrewDateText(Language::english, date);
}
inline std::string HebrewDateText(const std::optional<HebrewDate>& date) {
  return HebrewDateText(Language::english, date);
}

}  // namespace orelin
