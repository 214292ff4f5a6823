/*
 * Turns the chosen learning schedules into display rows for one day; schedules without learning
 * that day are dropped, so a row's index need not match its schedule's index in the input.
 */
#include "views/learning_rows.h"

namespace orelin {

std::vector<LearningRow> LearningRows(CivilDateTime date,
                                      const std::vector<LearningSchedule>& schedules,
                                      CalendarSchedule calendar, Language language) {
  std::vector<LearningRow> rows;
  for (const LearningSchedule schedule : schedules) {
    const std::optional<Learning> learning = LearningOf(schedule, date, calendar);
    if (!learning) continue;
    rows.push_back({schedule, LearningScheduleInfoOf(schedule).name,
                    std::string(LearningTitle(schedule, language)),
                    LearningText(*learning, language), language});
  }
  return rows;
}

}  // namespace orelin
