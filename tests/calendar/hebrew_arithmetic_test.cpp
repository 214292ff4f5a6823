// The calendar derives its years from the civil date of Passover. These tests hold the
// arithmetic rules of the Hebrew calendar (the molad and the four postponements), written here
// once more with nothing shared, and compare the two over every year the calendar covers.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/hebrew_calendar.h"
#include "calendar/moon.h"

namespace orelin {
namespace {

// Days from the epoch of the Hebrew calendar to 1 Tishri of year H before the postponements
// that depend on the neighbouring years: months elapsed, the molad in parts, and molad zaken
// together with the rule that 1 Tishri never falls on Sunday, Wednesday or Friday.
std::int64_t ElapsedDays(std::int64_t year) {
  const std::int64_t monthsElapsed = (235 * year - 234) / 19;
  const std::int64_t partsElapsed = 12084 + 13753 * monthsElapsed;
  const std::int64_t days = 29 * monthsElapsed + partsElapsed / 25920;
  return (3 * (days + 1)) % 7 < 3 ? days + 1 : days;
}

// GaTaRaD and BeTU'TaKPaT: the postponements that keep every year length lawful.
int LengthCorrection(std::int64_t year) {
  const std::int64_t before = ElapsedDays(year - 1);
  const std::int64_t now = ElapsedDays(year);
  const std::int64_t after = ElapsedDays(year + 1);
  if (after - now == 356) return 2;
  if (now - before == 382) return 1;
  return 0;
}

// 1 Tishri of year 1 is 7 October 3761 BCE (Julian), day -2,067,021 counted from 30 December 1899.
constexpr std::int64_t kHebrewEpoch = -2067021;

double NewYear(std::int64_t year) {
  return static_cast<double>(kHebrewEpoch + ElapsedDays(year) + LengthCorrection(year));
}

bool IsLeap(std::int64_t year) {
  return (7 * year + 1) % 19 < 7;
}

// Month lengths of a year in the calendar's numbering (Adar I/II as months 6 and 7).
std::array<int, 13> MonthLengths(std::int64_t year) {
  const int length = static_cast<int>(NewYear(year + 1) - NewYear(year));
  const int plain = IsLeap(year) ? length - 30 : length;
  return {30,
          plain == 355 ? 30 : 29,
          plain == 353 ? 29 : 30,
          29,
          30,
          IsLeap(year) ? 30 : 29,
          IsLeap(year) ? 29 : 0,
          30,
          29,
          30,
          29,
          30,
          29};
}

constexpr int kFirstCivilYear = 101;
constexpr int kLastCivilYear = 3429;

TEST(HebrewArithmetic, EpochAgreesWithAKnownNewYear) {
  EXPECT_EQ(NewYear(5761), CivilDateTime::FromParts(2000, 9, 30).Days());
  EXPECT_EQ(NewYear(5784), CivilDateTime::FromParts(2023, 9, 16).Days());
}

TEST(HebrewArithmetic, EveryYearStartsAndEndsAsTheRulesSay) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (int civilYear = kFirstCivilYear; civilYear <= kLastCivilYear; ++civilYear) {
    const int year = civilYear + 3760;
    HebrewDate first = HebrewDate::FromParts(year, kTishri, 1);
    ASSERT_EQ(calendar.HebrewToCivil(first).value().Days(), NewYear(year)) << year;
    ASSERT_EQ(calendar.YearLength(first).value(), NewYear(year + 1) - NewYear(year)) << year;
    // From 15 Nisan to the next 1 Tishri there are always 163 days.
    ASSERT_EQ(calendar.PassoverOfYear(first).value().Days(), NewYear(year + 1) - 163) << year;
  }
}

// The molad of the month that begins after `monthsElapsed` months from the epoch, as a civil day
// and parts since its midnight: BaHaRaD (Monday 5 hours 204 parts, counted from 18:00 of
// Sunday) plus one mean month of 29 days 13753 parts for each month. ElapsedDays counts its
// parts six hours later still, for molad zaken; here they are taken back, with the six hours of
// the Hebrew day's evening.
std::pair<std::int64_t, std::int64_t> Molad(std::int64_t monthsElapsed) {
  const std::int64_t parts =
      (kHebrewEpoch + 29 * monthsElapsed) * 25920 + 12084 + 13753 * monthsElapsed - 12 * 1080;
  const std::int64_t day = parts >= 0 ? parts / 25920 : -((-parts + 25919) / 25920);
  return {day, parts - day * 25920};
}

TEST(HebrewArithmetic, EveryMoladIsTheOneTheRulesCount) {
  for (int civilYear = kFirstCivilYear; civilYear <= kLastCivilYear; ++civilYear) {
    const int year = civilYear + 3760;
    std::int64_t months = (235 * static_cast<std::int64_t>(year) - 234) / 19;
    for (int month = kTishri; month <= kElul; ++month) {
      if (month == kVeAdar && !IsLeap(year)) continue;
      const MoladTime molad = MoladOfMonth(year, month).value();
      const auto [day, parts] = Molad(months++);
      ASSERT_EQ(molad.day, day) << year << '/' << month;
      ASSERT_EQ(molad.parts, parts) << year << '/' << month;
    }
  }
}

TEST(HebrewArithmetic, SampledDaysConvertAsTheRulesSay) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  // A date is looked up through its civil year, so the first months of the first year, which
  // fall in civil year 100, are out of reach.
  const double first = CivilDateTime::FromParts(kFirstCivilYear, 1, 1).Days();
  const double last = NewYear(kLastCivilYear + 3761) - 1;
  std::int64_t year = kFirstCivilYear + 3760;
  // A step prime to 7 and to every month length visits every weekday and day of the month.
  for (double day = first; day <= last; day += 97) {
    while (NewYear(year + 1) <= day)
      ++year;
    int month = 1;
    int rest = static_cast<int>(day - NewYear(year));
    const auto lengths = MonthLengths(year);
    while (rest >= lengths[month - 1])
      rest -= lengths[month++ - 1];
    const HebrewDate hebrew = calendar.CivilToHebrew(CivilDateTime(day)).value();
    ASSERT_EQ(hebrew.year, year) << day;
    ASSERT_EQ(hebrew.month, month) << day;
    ASSERT_EQ(hebrew.day, rest + 1) << day;
  }
}

TEST(HebrewArithmetic, MonthLengthsMatchTheRules) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (int year = kFirstCivilYear + 3760; year <= kLastCivilYear + 3760; year += 7) {
    const auto lengths = MonthLengths(year);
    for (int month = kTishri; month <= kElul; ++month) {
      ASSERT_EQ(calendar.MonthLength(HebrewDate::FromParts(year, month, 1)), lengths[month - 1])
          << year << '/' << month;
    }
  }
}

}  // namespace
}  // namespace orelin
