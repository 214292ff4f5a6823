#pragma once

#include <string>
#include <string_view>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "platform/language.h"

namespace orelin {

// The day of the Omer counted on the evening before a date, 16 Nisan being day 1; 0 outside
// the Omer.
int OmerDayOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar);

// A day of the Omer as the holiday titles join it to a day ("Omer 12").
std::string OmerText(int omerDay, Language language);

// A holiday title without the Omer count the table joins to the days of the Omer ("Pessah -
// day 2 - Omer 1", "Omer 8"), which reads as `omer` (OmerText) does.
std::string TitleWithoutOmer(std::string_view title, std::string_view omer);

}  // namespace orelin
