/*
 * Turns a personal date into the text that announces its next anniversaries. ComingYearLines
 * converts the civil date to its Hebrew date once, has the anniversaries found from that, and
 * writes each as a Hebrew date followed by a civil one. ComingYearsText then joins such lines
 * under a heading.
 */
#include "views/coming_years.h"

#include "calendar/calendar_names.h"
#include "personal/coming_anniversaries.h"
#include "personal/personal_date_store.h"
#include "platform/texts.h"
#include "views/reply.h"

namespace orelin {
namespace {

// "Su", as the report and the date picker write it: a line fits the wizard's narrow page.
std::string ShortWeekday(CivilDateTime day, Language language) {
  return std::string(WeekdayAbbreviation(language, day.DayOfWeek()));
}

}  // namespace

std::vector<std::string> ComingYearLines(DateKind kind, CivilDateTime date, bool afterSunset,
                                         CivilDateTime from, int count,
                                         const ShortDateFormat& shortDate, Language language) {
  const auto civil = [&shortDate, language](CivilDateTime day) {
    // An empty `shortDate` tests false, so the default argument gives ShortDateText; the weekday
    // goes in front either way.
    return ShortWeekday(day, language) + " " + (shortDate ? shortDate(day) : day.ShortDateText());
  };
  std::vector<std::string> lines;
  const std::optional<HebrewDate> original = PersonalHebrewDate(date, afterSunset);
  for (const ComingAnniversary& coming : ComingAnniversaries(kind, original, from.Date(), count)) {
    const HebrewDate& hebrew = coming.hebrew;
    std::string line = HebrewDateIn(language, hebrew) + ": ";
    // `coming.day` is the civil day after that sunset, hence the step back: a yahrzeit on Sa
    // 2025-03-01 reads "from sunset Fr 2025-02-28".
    line += kind == DateKind::yahrzeit
                ? Filled(TrFormat(language, "from sunset %s"), civil(coming.day - TimeSpan(1)))
                : civil(coming.day);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string ComingYearsText(const std::string& name, const std::vector<std::string>& lines,
                            Language language) {
  std::string text = name.empty() ? std::string(Tr(language, "The coming years:"))
                                  : Filled(TrFormat(language, "The coming years of %s:"), name);
  if (lines.empty())
    return text + "\n" + std::string(Tr(language, "none within the years the calendar covers"));
  // The newline goes before each line, so the text ends without one.
  for (const std::string& line : lines)
    text += "\n" + line;
  return text;
}

}  // namespace orelin
