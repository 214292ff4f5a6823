#pragma once

#include <string>
#include <string_view>

#include "calendar/moon.h"
#include "platform/language.h"

namespace orelin {

// The moon's texts, which the day views and the export word alike.

// "Molad Shevat: Yom Revii, 6:17 and 17 chalakim" (Jerusalem mean time, as announced).
std::string MoladText(const MonthMoon& moon, Language language);
// "Rosh Hodesh Shevat will be on\nYom Hamishi and Yom Shishi": two lines, for the narrow views.
std::string RoshHodeshAnnouncement(const MonthMoon& moon, Language language);
// The name of a month of a year in a language ("Adar I" in a leap year).
std::string MonthNameIn(Language language, int month, int year);
// The name of weekday 1-7 in a language; "?" for no weekday.
std::string_view WeekdayIn(Language language, int weekday);

}  // namespace orelin
