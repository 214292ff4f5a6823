#include "views/coming_years.h"

#include "calendar/calendar_names.h"
#include "personal/coming_anniversaries.h"
#include "personal/personal_date_store.h"

namespace orelin {
namespace {

// "Su", as the report and the date picker write it: a line fits the wizard's narrow page.
std::string ShortWeekday(CivilDateTime day) {
  return std::string(WeekdayAbbreviations[static_cast<std::size_t>(day.DayOfWeek() - 1)]);
}

}  // namespace

std::vector<std::string> ComingYearLines(DateKind kind, CivilDateTime date, bool afterSunset,
                                         CivilDateTime from, int count,
                                         const ShortDateFormat& shortDate) {
  const auto civil = [&shortDate](CivilDateTime day) {
    return ShortWeekday(day) + " " + (shortDate ? shortDate(day) : day.ShortDateText());
  };
  std::vector<std::string> lines;
  const std::optional<HebrewDate> original = PersonalHebrewDate(date, afterSunset);
  if (!original) return lines;
  for (const ComingAnniversary& coming : ComingAnniversaries(kind, *original, from.Date(), count)) {
    const HebrewDate& hebrew = coming.hebrew;
    std::string line = std::string(HebrewMonthNames[hebrew.month - 1]) + " " +
                       std::to_string(hebrew.day) + ", " + std::to_string(hebrew.year) + ": ";
    line += kind == DateKind::yahrzeit ? "from sunset " + civil(coming.day - TimeSpan(1))
                                       : civil(coming.day);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string ComingYearsText(const std::string& name, const std::vector<std::string>& lines) {
  std::string text = name.empty() ? "The coming years:" : "The coming years of " + name + ":";
  if (lines.empty()) return text + "\nnone within the years the calendar covers";
  for (const std::string& line : lines)
    text += "\n" + line;
  return text;
}

}  // namespace orelin
