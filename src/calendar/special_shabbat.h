#pragma once

#include <array>
#include <string_view>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// The Shabbatot that have a name of their own, in the order SpecialShabbatText tries them,
// Shira last; the Hebrew names follow the same order.
inline constexpr int kSpecialShabbatCount = 9;
inline constexpr std::array<std::string_view, kSpecialShabbatCount> SpecialShabbatNames = {
    "Shabbat Shekalim", "Shabbat Zachor", "Shabbat Para",   "Shabbat HaHodesh", "Shabbat HaGadol",
    "Shabbat Shuva",    "Shabbat Hazon",  "Shabbat Nahamu", "Shabbat Shira"};
inline constexpr std::array<std::string_view, kSpecialShabbatCount> SpecialShabbatNamesInHebrew = {
    "שבת שקלים", "שבת זכור", "שבת פרה",  "שבת החודש", "שבת הגדול",
    "שבת שובה",  "שבת חזון", "שבת נחמו", "שבת שירה"};

// The index into both tables of the day's named Shabbat; -1 for any other day.
int SpecialShabbatIndex(const HebrewDate& date, const HebrewCalendar& calendar);
// The same for a day of a year record whose readings are filled (YearWithReadings), with no
// look-up in the table.
int SpecialShabbatIndexOfDay(const HebrewYearRecord& year, int dayIndex);

// The name of a Shabbat that has one of its own ("Shabbat Zachor"): the four of the Adar and
// Nisan season (Shekalim, Zachor, Para, HaHodesh), HaGadol before Pessah, Shuva between Rosh
// Hashana and Yom Kippur, Shira with Beshalla'h, Hazon before and Nahamu after Tisha BeAv.
// Empty for any other day.
std::string_view SpecialShabbatText(const HebrewDate& date, const HebrewCalendar& calendar);
// The same in Hebrew letters ("שבת זכור"); empty for any other day.
std::string_view SpecialShabbatTextInHebrew(const HebrewDate& date, const HebrewCalendar& calendar);

}  // namespace orelin
