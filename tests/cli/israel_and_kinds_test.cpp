#include <gtest/gtest.h>

#include "calendar/hebrew_calendar.h"
#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class CalendarScheduleTest : public CliWithOwnFiles {
 protected:
  void TearDown() override { SetCalendarSchedule(CalendarSchedule::diaspora); }
  // The holiday, readings and special Shabbat of one day.
  std::string DayOf(std::vector<std::string> options, const std::string& date) {
    options.insert(options.begin(), "calendar");
    options.push_back(date);
    options.push_back(date);
    const CliResult result = Run(options);
    EXPECT_EQ(result.code, kExitOk) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    if (lines.size() != 1) return "";
    std::size_t start = 0;
    for (int column = 0; column < 6; ++column)  // after the Rosh Hodesh column
      start = lines[0].find('\t', start) + 1;
    return lines[0].substr(start);
  }
};

TEST_F(CalendarScheduleTest, TheSettingOrTheOptionChoosesTheCalendar) {
  // 22 Nisan 5778 on Shabbat: the eighth day of Pessah abroad, a weekly Shabbat in Israel.
  EXPECT_EQ(DayOf({}, "2018-04-07"), "Pessah - day 8 - Omer 7\tRe-eh PinHas\t");
  EXPECT_EQ(DayOf({"--israel"}, "2018-04-07"), "Omer 7\tShemini\t");
  ASSERT_EQ(Run({"settings", "set", "bIsDiaspora", "0"}).code, kExitOk);
  EXPECT_EQ(DayOf({}, "2018-04-07"), "Omer 7\tShemini\t");
  EXPECT_EQ(DayOf({"--diaspora"}, "2018-04-07"), "Pessah - day 8 - Omer 7\tRe-eh PinHas\t");
  EXPECT_EQ(DayOf({}, "2024-10-24"), "Shemini Atseret / Simcha Torah\tHaberaHa Bereshit PinHas\t");
  EXPECT_EQ(Run({"calendar", "--israel", "--diaspora", "2018-04-07", "2018-04-07"}).code,
            kExitUsage);
  EXPECT_EQ(DayOf({"--diaspora"}, "2025-03-08"), "\tTetsave\tShabbat Zachor");
}

// Choosing a city sets the calendar of its country; the user may change it afterwards.
TEST_F(CalendarScheduleTest, ChoosingACitySwitchesTheCalendar) {
  const auto setting = [&] {
    for (const std::string& line : Lines(Run({"settings"}).out)) {
      if (line.starts_with("bIsDiaspora\t")) return line.substr(12);
    }
    return std::string();
  };
  EXPECT_EQ(setting(), "1");
  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);  // Jerusalem
  EXPECT_EQ(setting(), "0");
  ASSERT_EQ(Run({"city", "set", "1"}).code, kExitOk);  // Palo Alto
  EXPECT_EQ(setting(), "1");
  ASSERT_EQ(Run({"city", "add", "--name", "Modiin", "--country", "Israel", "--lat", "31.9", "--lon",
                 "35", "--zone", "135"})
                .code,
            kExitOk);
  EXPECT_EQ(setting(), "0");
  ASSERT_EQ(Run({"settings", "set", "bIsDiaspora", "1"}).code, kExitOk);
  EXPECT_EQ(setting(), "1");
}

// A yahrzeit on 30 Heshvan 5780, whose first anniversary (5781) had 29 days in Heshvan, is kept
// on the last day of Heshvan; the kind is listed and follows the date until it is deleted.
TEST_F(CliWithOwnFiles, DatesKeepTheirKind) {
  const CliResult added = Run({"dates", "add", "--kind", "yahrzeit", "2019-11-28", "Zeide"});
  ASSERT_EQ(added.code, kExitOk) << added.err;
  EXPECT_EQ(added.out, "2019-11-28\t30\t2\t5780\tZeide\t\tyahrzeit\tZeide.hdate\n");
  ASSERT_EQ(Run({"dates", "add", "--replace", "2019-11-28", "Zeide", "replaced"}).code, kExitOk);
  EXPECT_EQ(Run({"dates"}).out,
            "2019-11-28\t30\t2\t5780\tZeide\treplaced\tyahrzeit\tZeide.hdate\n");
  // 5784 has a Heshvan of 29 days: 29 Heshvan is 13 November 2023.
  const std::string notes = Run({"day", "2023-11-13", "--view", "notes"}).out;
  EXPECT_NE(notes.find("4 years ago this day (in 5780):\nZeide\n"), std::string::npos) << notes;
  ASSERT_EQ(Run({"dates", "add", "--replace", "--kind", "birthday", "2019-11-28", "Zeide"}).code,
            kExitOk);
  EXPECT_EQ(Run({"day", "2023-11-13", "--view", "notes"}).out.find("Zeide"), std::string::npos);

  EXPECT_EQ(Run({"dates", "add", "--replace", "--kind", "wedding", "2019-11-28", "Zeide"}).code,
            kExitUsage);
  ASSERT_EQ(Run({"dates", "delete", "Zeide"}).code, kExitOk);
  ASSERT_EQ(Run({"dates", "add", "2019-11-28", "Zeide"}).code, kExitOk);
  EXPECT_EQ(Run({"dates"}).out, "2019-11-28\t30\t2\t5780\tZeide\t\tother\tZeide.hdate\n");
}

}  // namespace
}  // namespace orelin::cli
