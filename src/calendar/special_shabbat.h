#pragma once

#include <string_view>

#include "calendar/hebrew_calendar.h"

namespace orelin {

// The name of a Shabbat that has one of its own ("Shabbat Zachor"): the four of the Adar and
// Nisan season (Shekalim, Zachor, Para, HaHodesh), HaGadol before Pessah, Shuva between Rosh
// Hashana and Yom Kippur, Shira with Beshalla'h, Hazon before and Nahamu after Tisha BeAv.
// Empty for any other day.
std::string_view SpecialShabbatText(const HebrewDate& date, const HebrewCalendar& calendar);

}  // namespace orelin
