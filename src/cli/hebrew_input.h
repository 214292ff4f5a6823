#pragma once

#include <string_view>

#include "calendar/hebrew_calendar.h"
#include "platform/language.h"

namespace orelin::cli {

// A Hebrew year of the calendar (3861-7189), else a UsageError naming the years, in the
// language.
int RequireHebrewYear(std::string_view text, Language language);

// A Hebrew date that exists and lies within the days the calendar covers, from its year, month
// (1 Tishri ... 13 Elul) and day; else a UsageError that says what is wrong with it.
HebrewDate RequireHebrewDate(std::string_view year, std::string_view month, std::string_view day,
                             Language language);

}  // namespace orelin::cli
