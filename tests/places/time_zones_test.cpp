/*
 * Checks the zone rule table and the functions that turn its rows into dates, daylight decisions
 * and display texts. Rows are fetched by index, and their month, weekday-mask and occurrence rules
 * become calendar days for a given year. Those days decide whether a date falls in daylight time,
 * which in turn picks the name shown in a caption. Expected values are mostly literal dates and
 * strings, backed by one sweep that tests the weekday rules over many years.
 */
#include "places/time_zones.h"

#include <gtest/gtest.h>

#include "support/civil_days.h"

namespace orelin {
namespace {

// Returns a copy, so a test may alter its zone without touching the table. A missing index records
// a non-fatal failure and yields a default rule, which lets the remaining checks run without
// reading an empty optional.
TimeZoneRule Zone(std::int32_t index) {
  const auto zone = FindTimeZone(index);
  EXPECT_TRUE(zone.has_value()) << index;
  return zone.value_or(TimeZoneRule{});
}

TEST(TimeZoneTable, HoldsTheZonesInTheirOrderAndEndsWithIndexZero) {
  const auto& table = TimeZoneTable();
  // Fatal on purpose: the fixed subscripts below, up to 72, would read out of bounds in a shorter
  // table.
  ASSERT_EQ(table.size(), 73u);
  EXPECT_EQ(table[0].index, 1);
  EXPECT_EQ(table[4].index, 10);
  EXPECT_EQ(table[71].index, 290);
  EXPECT_EQ(table[72].index, 0);
  EXPECT_EQ(table[72].standardName, "");
  // Stops before the last row, whose index 0 would break the ascending order; the final pair
  // compared is rows 70 and 71.
  for (std::size_t i = 1; i + 1 < table.size(); ++i) {
    EXPECT_LT(table[i - 1].index, table[i].index);
  }
  int withDaylight = 0;
  for (const TimeZoneRule& zone : table)
    withDaylight += zone.hasDaylightTime;
  EXPECT_EQ(withDaylight, 36);
}

TEST(FindTimeZone, CopiesOutEveryZoneAndNothingElse) {
  for (const TimeZoneRule& row : TimeZoneTable()) {
    // The closing row with index 0 is an end marker, and looking it up must fail, as the list
    // below checks.
    if (row.index == 0) break;
    const auto zone = FindTimeZone(row.index);
    ASSERT_TRUE(zone.has_value()) << row.index;
    EXPECT_EQ(zone->standardName, row.standardName);
  }
  // 0 is in the table but is not a zone, 5 falls in the gap between 4 and 10, and 291 is just past
  // the last index.
  for (const std::int32_t missing : {0, 5, 300, -1, 291}) {
    EXPECT_FALSE(FindTimeZone(missing).has_value()) << missing;
  }
}

TEST(FindTimeZone, KnowsTheZonesByTheirFields) {
  const TimeZoneRule pacific = Zone(4);
  EXPECT_EQ(pacific.utcOffsetMinutes, -480);
  EXPECT_EQ(pacific.standardName, "Pacific Standard Time");
  EXPECT_EQ(pacific.daylightName, "Pacific Daylight Time");
  EXPECT_TRUE(pacific.hasDaylightTime);
  EXPECT_EQ(pacific.standardStart.weekdayMask, 1u);
  EXPECT_EQ(pacific.standardStart.month, 10u);
  EXPECT_EQ(pacific.standardStart.occurrence, 5u);
  EXPECT_EQ(Zone(203).daylightName, "Myanmar Asia Daylight Time");
  EXPECT_EQ(Zone(90).daylightName, "GMT DST");
  // Zone 90 carries a daylight name yet has no daylight time, so the flag decides, not the
  // presence of a name.
  EXPECT_FALSE(Zone(90).hasDaylightTime);
  EXPECT_TRUE(Zone(85).hasDaylightTime);
  // Masks hold one bit per weekday with Sunday as 1: 40 is 8 + 32, Wednesday and Friday, and 20 is
  // 4 + 16, Tuesday and Thursday.
  EXPECT_EQ(Zone(56).standardStart.weekdayMask, 40u);
  EXPECT_EQ(Zone(120).daylightStart.weekdayMask, 20u);
}

TEST(UtcOffsetHours, IsTheOffsetInMinutesTimesOneSixtieth) {
  EXPECT_EQ(UtcOffsetHours(Zone(4)), -8.0);
  EXPECT_EQ(UtcOffsetHours(Zone(135)), 2.0);
  // EXPECT_EQ compares doubles exactly, so the expected value repeats the multiplication; dividing
  // by 60 could round differently in the last bit.
  EXPECT_EQ(UtcOffsetHours(Zone(60)), -210 * 0.016666666666666666);
  EXPECT_EQ(UtcOffsetHours(Zone(193)), 345 * 0.016666666666666666);
}

TEST(TransitionDate, CountsFromTheFirstOfTheMonth) {
  struct Case {
    std::int32_t zone;
    bool daylight;
    int year;
    CivilDateTime expected;
  };
  const Case cases[] = {
      {4, true, 2004, Day(2004, 4, 4)},
      {4, false, 2004, Day(2004, 10, 31)},
      {4, true, 2007, Day(2007, 4, 1)},
      // October 2007 has four Sundays: occurrence 5 is the last of them, not a November day.
      {4, false, 2007, Day(2007, 10, 28)},
      // Europe in 2025 and 2026: the last Sundays of March and October.
      {110, true, 2025, Day(2025, 3, 30)},
      {110, false, 2025, Day(2025, 10, 26)},
      {85, true, 2026, Day(2026, 3, 29)},
      {85, false, 2026, Day(2026, 10, 25)},
      {65, false, 2004, Day(2004, 2, 8)},
      {65, true, 2004, Day(2004, 10, 17)},
      // Occurrence 5: the last Wednesday of September.
      {120, false, 2005, Day(2005, 9, 28)},
      // First Tuesday or Thursday of May.
      {120, true, 2005, Day(2005, 5, 3)},
      // 3 March is the first Wednesday-or-Friday; counting jumps over Friday 5 March.
      {56, false, 2004, Day(2004, 3, 10)},
      {160, false, 2004, Day(2004, 9, 28)},
      {290, false, 2004, Day(2004, 3, 21)},
  };
  for (const Case& c : cases) {
    const TimeZoneRule zone = Zone(c.zone);
    // The reference points into the local copy of the zone, which therefore has to be a named
    // variable that outlives it.
    const TransitionRule& rule = c.daylight ? zone.daylightStart : zone.standardStart;
    EXPECT_EQ(TransitionDate(rule, c.year), c.expected)
        << "zone " << c.zone << (c.daylight ? " daylight " : " standard ") << c.year;
  }
}

TEST(TransitionDate, SingleWeekdayRulesGiveTheNthSuchDayEveryYear) {
  for (const TimeZoneRule& zone : TimeZoneTable()) {
    if (!zone.hasDaylightTime) continue;
    for (const TransitionRule& rule : {zone.standardStart, zone.daylightStart}) {
      // A mask with several days cannot equal the single bit built from the resulting date, so
      // such rules are left to the fixed cases above.
      if (std::popcount(rule.weekdayMask) != 1) continue;
      for (int year = 1950; year <= 2100; ++year) {
        const CivilDateTime first = Day(year, static_cast<int>(rule.month), 1);
        const CivilDateTime date = TransitionDate(rule, year);
        const double offset = (date - first).Days();
        // DayOfWeek counts from 1 for Sunday, hence the shift by one less: Sunday gives bit value
        // 1, Saturday 64.
        EXPECT_EQ(rule.weekdayMask, 1u << (date.DayOfWeek() - 1)) << zone.index << " " << year;
        EXPECT_EQ(date.Month(), static_cast<int>(rule.month)) << zone.index << " " << year;
        if (rule.occurrence == 5) {
          // The last such weekday: a week later is the next month.
          EXPECT_NE((date + TimeSpan(7)).Month(), date.Month()) << zone.index << " " << year;
        } else {
          // The nth weekday lies in the nth block of seven days: for occurrence 2 the offset from
          // the first is 7 to 13, which is the 8th to the 14th.
          EXPECT_GE(offset, 7.0 * (rule.occurrence - 1)) << zone.index << " " << year;
          EXPECT_LT(offset, 7.0 * rule.occurrence) << zone.index << " " << year;
        }
      }
    }
  }
}

TEST(TransitionDate, DegenerateRulesStayOnTheFirstOfTheMonth) {
  // The fields are weekday mask, month and occurrence. With occurrence 0 no Sunday is sought: 1
  // June 2004 is a Tuesday and is returned as it is.
  EXPECT_EQ(TransitionDate({1, 6, 0}, 2004), Day(2004, 6, 1));
  EXPECT_EQ(TransitionDate({0, 6, 3}, 2004), Day(2004, 6, 1));
  // Month 0 has no first day to count from, so the result is an invalid date that callers can
  // detect with IsValid.
  EXPECT_FALSE(TransitionDate({1, 0, 1}, 2004).IsValid());
}

TEST(IsDaylightTime, SwitchesForTheWholeTransitionDay) {
  struct Case {
    std::int32_t zone;
    CivilDateTime date;
    bool daylight;
  };
  // Daylight time runs from midnight of its start day up to, but not including, midnight of the
  // standard day; the hour of the change plays no part. In zone 65 standard time starts in
  // February and daylight time in October, so daylight time covers both ends of the year.
  const Case cases[] = {
      {4, Day(2004, 4, 4), true},    {4, Day(2004, 4, 3, 23, 59), false},
      {4, Day(2004, 10, 31), false}, {4, Day(2004, 10, 31, 23, 59), false},
      {4, Day(2004, 10, 30), true},  {4, Day(2004, 10, 30, 23, 59), true},
      {4, Day(2004, 7, 1), true},    {4, Day(2004, 1, 15), false},
      {65, Day(2004, 1, 1), true},   {65, Day(2004, 12, 31), true},
      {65, Day(2004, 7, 1), false},  {65, Day(2004, 2, 7, 23, 59), true},
      {65, Day(2004, 2, 8), false},  {65, Day(2004, 10, 17), true},
      {135, Day(2004, 7, 1), false}, {135, Day(2004, 1, 1), false},
      {290, Day(2004, 1, 1), true},  {290, Day(2004, 6, 1), false},
      {85, Day(2004, 6, 1), true},   {90, Day(2004, 6, 1), false},
  };
  for (const Case& c : cases) {
    TimeZoneRule zone = Zone(c.zone);
    EXPECT_EQ(IsDaylightTime(zone, c.date), c.daylight)
        << "zone " << c.zone << " " << c.date.ShortDateText() << " " << c.date.Hour();
  }
}

TEST(TransitionsInYear, OnlyZonesWithDaylightTimeHaveThem) {
  const TimeZoneRule pacific = Zone(4);
  // YearTransitions lists the standard start first, although in this zone it is the later of the
  // two dates.
  EXPECT_EQ(TransitionsInYear(pacific, 2004),
            (YearTransitions{Day(2004, 10, 31), Day(2004, 4, 4)}));
  EXPECT_EQ(TransitionsInYear(pacific, 2007)->standardStart, Day(2007, 10, 28));

  const TimeZoneRule israel = Zone(135);
  EXPECT_FALSE(TransitionsInYear(israel, 2004).has_value());
  EXPECT_FALSE(IsDaylightTime(israel, Day(2004, 7, 1)));
}

TEST(IsDaylightTime, SameDayTransitionsLeaveDaylightTimeToTheYearsEnd) {
  TimeZoneRule zone = Zone(4);
  // Both rules now give 4 April 2004. Dates before it are standard, and from that day on daylight
  // time wins instead of an empty period.
  zone.standardStart = zone.daylightStart;
  EXPECT_FALSE(IsDaylightTime(zone, Day(2004, 4, 3)));
  EXPECT_TRUE(IsDaylightTime(zone, Day(2004, 4, 4)));
  EXPECT_TRUE(IsDaylightTime(zone, Day(2004, 12, 31)));
}

TEST(ZoneTexts, OffsetLabels) {
  struct Case {
    std::int32_t zone;
    const char* label;
  };
  // Labels show hours to one decimal, so 345 minutes, 5.75 hours, reads 5.8. Zones 85 and 90 get
  // an empty label, not a zero offset.
  const Case cases[] = {{193, "GMT+5.8"}, {60, "GMT-3.5"},  {85, ""},         {90, ""},
                        {4, "GMT-8.0"},   {135, "GMT+2.0"}, {160, "GMT+3.5"}, {290, "GMT+12.0"}};
  for (const Case& c : cases)
    EXPECT_EQ(OffsetLabel(Zone(c.zone)), c.label) << c.zone;
}

TEST(ZoneTexts, CaptionsNameTheTimeInForce) {
  TimeZoneRule pacific = Zone(4);
  // Only the name follows the season; the label keeps the standard offset, so July still reads
  // GMT-8.0.
  EXPECT_EQ(ZoneCaption(pacific, Day(2004, 7, 1)), "GMT-8.0 Pacific Daylight Time");
  EXPECT_EQ(ZoneCaption(pacific, Day(2004, 12, 1)), "GMT-8.0 Pacific Standard Time");
  TimeZoneRule london = Zone(85);
  // The leading space is the separator after an empty offset label.
  EXPECT_EQ(ZoneCaption(london, Day(2004, 7, 1)), " British Summer Time");
  TimeZoneRule israel = Zone(135);
  EXPECT_EQ(ZoneCaption(israel, Day(2004, 7, 1)), "GMT+2.0 Israel Standard Time");
}

TEST(ZoneTexts, RuleTexts) {
  struct Case {
    std::int32_t zone;
    ZoneRuleChoice choice;
    const char* text;
  };
  // Texts are compared verbatim, spaces included: each weekday is followed by a comma and a space,
  // and another space precedes "of". Without daylight time both choices give the same fixed
  // sentence.
  const Case cases[] = {
      {4, ZoneRuleChoice::standardTime, "Pacific Standard Time starts on 5th Su.,  of 10th month"},
      {4, ZoneRuleChoice::daylightTime, "Pacific Daylight Time starts on 1st Su.,  of 4th month"},
      {160, ZoneRuleChoice::standardTime, "Iran Standard Time starts on 4th Tu.,  of 9th month"},
      {160, ZoneRuleChoice::daylightTime, "Iran Daylight Time starts on 1st Su.,  of 3th month"},
      {56, ZoneRuleChoice::standardTime,
       "Pacific SA Standard Time starts on 2th We., Fr.,  of 3th month"},
      {120, ZoneRuleChoice::daylightTime,
       "Egypt Daylight Time starts on 1st Tu., Th.,  of 5th month"},
      {135, ZoneRuleChoice::standardTime, "No DST period"},
      {135, ZoneRuleChoice::daylightTime, "No DST period"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuleText(Zone(c.zone), c.choice), c.text);
  }
}

TEST(ZoneTexts, TransitionDateTexts) {
  const TimeZoneRule pacific = Zone(4);
  // Dereferencing is valid because zone 4 has daylight time; a zone such as 135 would give an
  // empty optional here.
  const YearTransitions transitions = *TransitionsInYear(pacific, 2004);
  EXPECT_EQ(TransitionDateText(pacific.daylightName, transitions.daylightStart),
            "Pacific Daylight Time starts 4/4/2004");
  EXPECT_EQ(TransitionDateText(pacific.standardName, transitions.standardStart),
            "Pacific Standard Time starts 10/31/2004");
  // The name and date are used as given, with no rule consulted, and the day and month are not
  // zero-padded.
  EXPECT_EQ(TransitionDateText("X", Day(2007, 11, 4)), "X starts 11/4/2007");
}

}  // namespace
}  // namespace orelin
