#include "personal/anniversary.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"

namespace orelin {
namespace {

int MonthLength(int month, int year) {
  return HebrewCalendar(CalendarSchedule::diaspora)
      .MonthLength(HebrewDate::FromParts(year, month, 1));
}

// The years of the cases, as the published calendars give them: 5779 leap of 385 days, 5780
// common of 355, 5781 of 353, 5783 and 5785 of 355, 5784 leap of 383, 5786 of 354, 5787 leap
// of 385.
TEST(Anniversary, TheYearsOfTheCases) {
  struct Year {
    int year;
    bool leap;
    int heshvan, kislev;
  };
  const Year years[] = {{5779, true, 30, 30},  {5780, false, 30, 30}, {5781, false, 29, 29},
                        {5783, false, 30, 30}, {5784, true, 29, 29},  {5785, false, 30, 30},
                        {5786, false, 29, 30}, {5787, true, 30, 30}};
  for (const Year& y : years) {
    EXPECT_EQ(IsHebrewLeapYear(y.year), y.leap) << y.year;
    EXPECT_EQ(MonthLength(kHeshvan, y.year), y.heshvan) << y.year;
    EXPECT_EQ(MonthLength(kKislev, y.year), y.kislev) << y.year;
  }
}

// The birthday rule and the yahrzeit rule of Dershowitz and Reingold, Calendrical Calculations
// (3rd ed., 8.4), in common and leap years and with short and full Heshvan and Kislev.
TEST(Anniversary, ByKindInEveryKindOfYear) {
  constexpr auto B = DateKind::birthday;
  constexpr auto O = DateKind::other;
  constexpr auto Y = DateKind::yahrzeit;
  struct Case {
    DateKind kind;
    HebrewMonthDay original;
    int originalYear, year;
    HebrewMonthDay kept;
    const char* why;
  };
  const Case cases[] = {
      {B, {kVeAdar, 10}, 5784, 5785, {kAdar, 10}, "Adar II: Adar in a common year"},
      {B, {kVeAdar, 10}, 5784, 5787, {kVeAdar, 10}, ""},
      {O, {kVeAdar, 10}, 5784, 5785, {kAdar, 10}, "other dates keep the birthday rule"},
      {B, {kAdar, 10}, 5785, 5787, {kVeAdar, 10}, "common Adar: Adar II in a leap year"},
      {B, {kAdar, 10}, 5785, 5786, {kAdar, 10}, ""},
      {B, {kAdar, 15}, 5784, 5785, {kAdar, 15}, "Adar I: Adar in a common year"},
      {B, {kAdar, 15}, 5784, 5787, {kAdar, 15}, "and Adar I in a leap one"},
      {B, {kAdar, 30}, 5784, 5785, {kNisan, 1}, "30 Adar I: 1 Nisan in a common year"},
      {B, {kAdar, 30}, 5784, 5787, {kAdar, 30}, ""},
      {B, {kHeshvan, 30}, 5785, 5786, {kKislev, 1}, "30 Heshvan: 1 Kislev without it"},
      {B, {kHeshvan, 30}, 5785, 5787, {kHeshvan, 30}, ""},
      {B, {kKislev, 30}, 5785, 5781, {kTevet, 1}, "30 Kislev: 1 Tevet without it"},
      {B, {kKislev, 30}, 5785, 5786, {kKislev, 30}, ""},
      {B, {kKislev, 5}, 5785, 5786, {kKislev, 5}, "any other day keeps its date"},
      {Y, {kVeAdar, 10}, 5784, 5785, {kAdar, 10}, "Adar II: the last Adar"},
      {Y, {kVeAdar, 10}, 5784, 5787, {kVeAdar, 10}, ""},
      {Y, {kAdar, 10}, 5785, 5787, {kAdar, 10}, "common Adar: Adar I in a leap year"},
      {Y, {kAdar, 30}, 5784, 5785, {kShevat, 30}, "30 Adar I: 30 Shevat in a common year"},
      {Y, {kAdar, 30}, 5784, 5787, {kAdar, 30}, ""},
      // Died 30 Heshvan 5780; the first anniversary, 5781, has no 30 Heshvan.
      {Y, {kHeshvan, 30}, 5780, 5781, {kHeshvan, 29}, "the day before 1 Kislev"},
      {Y, {kHeshvan, 30}, 5780, 5783, {kHeshvan, 30}, "the day before 1 Kislev"},
      {Y, {kHeshvan, 30}, 5780, 5784, {kHeshvan, 29}, ""},
      // Died 30 Heshvan 5779; the first anniversary, 5780, has it.
      {Y, {kHeshvan, 30}, 5779, 5780, {kHeshvan, 30}, ""},
      {Y, {kHeshvan, 30}, 5779, 5781, {kKislev, 1}, "1 Kislev in years without it"},
      // Died 30 Kislev 5783; the first anniversary, 5784, has no 30 Kislev.
      {Y, {kKislev, 30}, 5783, 5784, {kKislev, 29}, ""},
      {Y, {kKislev, 30}, 5783, 5785, {kKislev, 30}, ""},
      // Died 30 Kislev 5785; the first anniversary, 5786, has it.
      {Y, {kKislev, 30}, 5785, 5786, {kKislev, 30}, ""},
      {Y, {kKislev, 30}, 5785, 5781, {kTevet, 1}, "1 Tevet in years without it"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnniversaryIn(c.kind, c.original, c.originalYear, c.year), c.kept)
        << DateKindName(c.kind) << ' ' << int{c.original.day} << '/' << int{c.original.month} << '/'
        << c.originalYear << " in " << c.year << ": " << c.why;
  }
}

// Over 40 years every date of every kind has a day that exists in each year.
TEST(Anniversary, NeverVanishes) {
  for (const DateKind kind : {DateKind::other, DateKind::birthday, DateKind::yahrzeit}) {
    for (int originalYear = 5779; originalYear <= 5787; ++originalYear) {
      for (std::uint8_t month = 1; month <= 13; ++month) {
        for (std::uint8_t day = 1; day <= MonthLength(month, originalYear); ++day) {
          for (int year = 5770; year < 5810; ++year) {
            const HebrewMonthDay kept = AnniversaryIn(kind, {month, day}, originalYear, year);
            ASSERT_LE(kept.day, MonthLength(kept.month, year))
                << DateKindName(kind) << ' ' << int{day} << '/' << int{month} << '/' << originalYear
                << " in " << year;
          }
        }
      }
    }
  }
}

TEST(Anniversary, KindNames) {
  for (const DateKind kind : {DateKind::other, DateKind::birthday, DateKind::yahrzeit})
    EXPECT_EQ(ParseDateKind(DateKindName(kind)), kind);
  EXPECT_EQ(DateKindName(DateKind::yahrzeit), "yahrzeit");
  EXPECT_EQ(ParseDateKind("Yahrzeit"), std::nullopt);
  EXPECT_EQ(ParseDateKind(""), std::nullopt);
}

}  // namespace
}  // namespace orelin
