#pragma once

#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"

namespace orelin {

// The count of the Omer as it is said on the evening of day `day` (1-49), in Hebrew letters
// without vowel points: "היום שמונה ימים שהם שבוע אחד ויום אחד לעומר". The numbers follow the
// Ashkenazi wording (units before tens: "אחד ועשרים יום"); "ימים" after 2-10, "יום" after 1 and
// from 11 on. Empty for any other day.
std::string OmerCountInHebrew(int day);

// The day of the Omer counted on the evening before a date, 16 Nisan being day 1; 0 outside
// the Omer.
int OmerDayOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar);

// A holiday title, in English or Hebrew, without the Omer count the holiday table joins to the
// days of the Omer ("Pessah - day 2 - Omer 1" is "Pessah - day 2", "Omer 8" nothing).
std::string TitleWithoutOmer(std::string_view title);

}  // namespace orelin
