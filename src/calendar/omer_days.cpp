/*
 * Finds the day of the count for a date, words it as a title part, and takes that part off a
 * title. TitleWithoutOmer compares with the exact text it is handed, so `omer` must be worded for
 * the same day and language as the title.
 */
#include "calendar/omer_days.h"

#include <optional>

#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "platform/texts.h"

namespace orelin {

int OmerDayOf(CivilDateTime date, const HebrewDate& day, const HebrewCalendar& calendar) {
  const bool season = (day.month == kNisan && day.day >= 16) || day.month == kIyar ||
                      (day.month == kSivan && day.day <= 5);
  if (!season) return 0;
  const std::optional<CivilDateTime> pessah =
      calendar.HebrewToCivil(HebrewDate::FromParts(day.year, kNisan, 15));
  if (!pessah) return 0;
  const int count = static_cast<int>((date - *pessah).Days() + 0.5);
  return count >= 1 && count <= kOmerDays ? count : 0;
}

std::string OmerText(int omerDay, Language language) {
  return Filled(TrFormat(language, "Omer %s"), HebrewDayNumber(language, omerDay));
}

std::string TitleWithoutOmer(std::string_view title, std::string_view omer) {
  // An empty `omer` matches nothing, so a title that ends in the separator comes back whole.
  const auto isOmer = [omer](std::string_view part) { return !omer.empty() && part == omer; };
  const std::size_t dash = title.rfind(" - ");
  if (dash == std::string_view::npos) return isOmer(title) ? std::string() : std::string(title);
  if (isOmer(title.substr(dash + 3))) return std::string(title.substr(0, dash));
  return std::string(title);
}

}  // namespace orelin
