#pragma once

#include <array>
#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "platform/language.h"
#include "platform/texts.h"

namespace orelin {

// The Shabbatot that have a name of their own, in the order SpecialShabbatText tries them,
// Shira last; the English names are the keys of their translations in the context "Shabbat".
inline constexpr int kSpecialShabbatCount = 9;
inline constexpr std::array<std::string_view, kSpecialShabbatCount> SpecialShabbatNames = {
    NC_("Shabbat", "Shabbat Shekalim"), NC_("Shabbat", "Shabbat Zachor"),
    NC_("Shabbat", "Shabbat Para"),     NC_("Shabbat", "Shabbat HaHodesh"),
    NC_("Shabbat", "Shabbat HaGadol"),  NC_("Shabbat", "Shabbat Shuva"),
    NC_("Shabbat", "Shabbat Hazon"),    NC_("Shabbat", "Shabbat Nahamu"),
    NC_("Shabbat", "Shabbat Shira")};

// The index into the table of the day's named Shabbat; -1 for any other day.
int SpecialShabbatIndex(const HebrewDate& date, const HebrewCalendar& calendar);
// The same for a day of a year record whose readings are filled (YearWithReadings), with no
// look-up in the table.
int SpecialShabbatIndexOfDay(const HebrewYearRecord& year, int dayIndex);

// The name of a Shabbat that has one of its own ("Shabbat Zachor"): the four of the Adar and
// Nisan season (Shekalim, Zachor, Para, HaHodesh), HaGadol before Pessah, Shuva between Rosh
// Hashana and Yom Kippur, Shira with Beshalla'h, Hazon before and Nahamu after Tisha BeAv.
// Empty for any other day.
std::string_view SpecialShabbatText(const HebrewDate& date, const HebrewCalendar& calendar);
// The same in the language ("שבת זכור"); empty for any other day.
std::string_view SpecialShabbatText(Language language, const HebrewDate& date,
                                    const HebrewCalendar& calendar);

}  // namespace orelin
