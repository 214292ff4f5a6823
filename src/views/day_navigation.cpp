/*
 * Keeps dates within the days the Hebrew calendar covers and searches them day by day for one that
 * the caller's test accepts.
 */
#include "views/day_navigation.h"

#include "calendar/hebrew_calendar.h"

namespace orelin {

CivilDateTime FirstCoveredDay() {
  return CoveredDays().first;
}

CivilDateTime LastCoveredDay() {
  return CoveredDays().last;
}

CivilDateTime ClampToCoveredDays(CivilDateTime date) {
  if (date.Date() < FirstCoveredDay()) return WithTimeOf(FirstCoveredDay(), date);
  if (date.Date() > LastCoveredDay()) return WithTimeOf(LastCoveredDay(), date);
  return date;
}

bool IsSameDay(CivilDateTime a, CivilDateTime b) {
  return a.Date().Days() == b.Date().Days();
}

CivilDateTime WithTimeOf(CivilDateTime day, CivilDateTime timeOf) {
  // Subtracting its own midnight leaves the time of day of `timeOf`: 18:30 on one date becomes
  // 18:30 on `day`.
  return day.Date() + (timeOf - timeOf.Date());
}

CivilDateTime FindHagDay(CivilDateTime from, SearchDirection direction,
                         const std::function<bool(CivilDateTime)>& stops) {
  const TimeSpan step(direction == SearchDirection::forward ? 1.0 : -1.0);
  CivilDateTime day = from;
  for (int i = 0; i < kMaxHagSearchDays; ++i) {
    // The step comes before the test, so `from` itself is never offered to `stops`.
    day += step;
    if (day.Date() < FirstCoveredDay() || day.Date() > LastCoveredDay()) break;
    if (stops(day)) return day;
  }
  return from;
}

}  // namespace orelin
