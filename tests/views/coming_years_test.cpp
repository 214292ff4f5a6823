/*
 * Runs a table of dates through ComingYearLines and compares the finished text, line by line, with
 * Hebrew anniversaries worked out beforehand. Each row pairs a kind and a sunset mark with a
 * starting day and a number of lines. Two more tests cover a list that runs out at the end of the
 * calendar and a civil date format handed in by the caller.
 */
#include "views/coming_years.h"

#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "support/civil_days.h"

namespace orelin {
namespace {

// The Hebrew days worked out by hand from Rosh Hashana and Purim of each year: 1 Tishri 5785
// was 2024-10-03 and Tishri has 30 days, so 5 Heshvan fell on 2024-11-06; Purim (14 Adar) 5785
// was Friday 2025-03-14 and Purim 5786 Tuesday 2026-03-03.
struct ComingCase {
  const char* what;
  DateKind kind;
  CivilDateTime date;
  // Moves the Hebrew day on by one: 1 March 2020 is 5 Adar by day but 6 Adar when this is true.
  bool afterSunset;
  CivilDateTime from;
  // An upper bound: fewer lines come back when the calendar ends first.
  int count;
  std::vector<std::string> lines;
};

const ComingCase kCases[] = {
    {"a birthday, one line per Hebrew year from the next",
     DateKind::birthday,
     Day(2023, 10, 20),  // 5 Heshvan 5784
     false,
     Day(2024, 3, 24),
     3,
     {"Heshvan 5, 5785: We 2024-11-06", "Heshvan 5, 5786: Mo 2025-10-27",
      "Heshvan 5, 5787: Fr 2026-10-16"}},
    {"a yahrzeit names the evening before, from which it is kept",
     DateKind::yahrzeit,
     Day(2020, 3, 1),  // 5 Adar 5780
     false,
     Day(2025, 1, 1),
     2,
     {"Adar 5, 5785: from sunset Tu 2025-03-04", "Adar 5, 5786: from sunset Sa 2026-02-21"}},
    {"a death after sunset is kept on the next Hebrew day",
     DateKind::yahrzeit,
     Day(2020, 3, 1),
     true,
     Day(2025, 1, 1),
     2,
     {"Adar 6, 5785: from sunset We 2025-03-05", "Adar 6, 5786: from sunset Su 2026-02-22"}},
    {"the anniversary on the day itself is the first, not skipped",
     DateKind::other,
     Day(2020, 3, 1),
     false,
     Day(2025, 3, 5),
     1,
     {"Adar 5, 5785: We 2025-03-05"}},
    {"the date's own year is no anniversary",
     DateKind::other,
     Day(2025, 3, 5),
     false,
     Day(2025, 3, 1),
     1,
     {"Adar 5, 5786: Su 2026-02-22"}},
};

TEST(ComingYearsTest, LinesFollowTheKindAndTheSunsetMark) {
  for (const ComingCase& c : kCases) {
    // The year table is shared state, so each row starts from a reset one and cannot lean on the
    // row before.
    YearTable().Reset();
    EXPECT_EQ(ComingYearLines(c.kind, c.date, c.afterSunset, c.from, c.count), c.lines) << c.what;
  }
}

TEST(ComingYearsTest, TheListEndsWhereTheCalendarDoes) {
  const CivilDateTime last = CoveredDays().last;
  // A Hebrew year has at most 385 days, so the first anniversary falls about 15 days before the
  // end, already behind `from`.
  const std::vector<std::string> lines =
      ComingYearLines(DateKind::birthday, last - TimeSpan(400), false, last - TimeSpan(10), 5);
  // Its one anniversary after `from` would fall past the last covered day.
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(ComingYearsText("Avi", {}),
            "The coming years of Avi:\nnone within the years the calendar covers");
}

TEST(ComingYearsTest, TheWindowsOwnDateFormatIsUsed) {
  // Replaces the civil date alone; the weekday "We" still comes from ComingYearLines.
  const auto european = [](CivilDateTime day) {
    return std::to_string(day.Day()) + "." + std::to_string(day.Month()) + ".";
  };
  EXPECT_EQ(ComingYearLines(DateKind::other, Day(2020, 3, 1), false, Day(2025, 1, 1), 1, european),
            std::vector<std::string>{"Adar 5, 5785: We 5.3."});
}

}  // namespace
}  // namespace orelin
