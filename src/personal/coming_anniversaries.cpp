/*
 * Walks Hebrew years forward from today's: AnniversaryIn picks the month and day, the calendar
 * turns them into a civil day, and days before the start are skipped.
 */
#include "personal/coming_anniversaries.h"

#include <algorithm>

namespace orelin {

std::vector<ComingAnniversary> ComingAnniversaries(DateKind kind,
                                                   const std::optional<HebrewDate>& original,
                                                   CivilDateTime from, int count) {
  const HebrewCalendar calendar = DatesOnlyCalendar();
  std::vector<ComingAnniversary> coming;
  if (!original || !IsCoveredDay(from)) return coming;
  const std::optional<HebrewDate> today = calendar.CivilToHebrew(from);
  if (!today) return coming;
  // With today in 5784, a date of 5750 starts at 5784 and one of 5784 at 5785. A skipped day does
  // not count towards `count`, so the walk may go on a year further.
  for (int year = std::max(int{today->year}, int{original->year} + 1);
       static_cast<int>(coming.size()) < count; ++year) {
    // HebrewToCivil tells the user of a year it cannot build; the list just ends there.
    if (!CanWorkOutYear(year)) break;
    const HebrewMonthDay kept =
        AnniversaryIn(kind, {original->month, original->day}, original->year, year);
    const std::optional<CivilDateTime> day =
        calendar.HebrewToCivil(HebrewDate::FromParts(year, kept.month, kept.day));
    if (!day || !IsCoveredDay(*day)) break;
    if (*day < from) continue;
    const std::optional<HebrewDate> hebrew = calendar.CivilToHebrew(*day);
    if (!hebrew) break;
    coming.push_back({*day, *hebrew});
  }
  return coming;
}

}  // namespace orelin
