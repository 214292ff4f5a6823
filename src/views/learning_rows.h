#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "calendar/hebrew_calendar.h"
#include "learning/learning.h"
#include "platform/language.h"

namespace orelin {

// What one chosen schedule learns on a day, as the day views, the month and the command line
// show it.
struct LearningRow {
  LearningSchedule schedule;
  std::string_view name;  // the schedule's stable name: "daf-yomi"
  std::string title;      // "Daf Yomi", in the language
  std::string text;       // "Berakhot 2", in the language
  Language language = Language::english;

  // The row of a day view: "Daf Yomi: Berakhot 2".
  std::string Line() const { return LearningLine(title, text, language); }
};

// The learning of each of the schedules on the day, in their order; a schedule that learns
// nothing that day (before its first cycle, Yerushalmi Yomi on Yom Kippur, Pirkei Avot on a
// weekday) has no row.
std::vector<LearningRow> LearningRows(CivilDateTime date,
                                      const std::vector<LearningSchedule>& schedules,
                                      CalendarSchedule calendar, Language language);

}  // namespace orelin
