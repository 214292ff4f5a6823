#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "calendar/hebrew_calendar.h"
#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class CalendarScheduleTest : public CliWithOwnFiles {
 protected:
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

// 16 Nisan 5785 (2025-04-14) is the second day of Pessah abroad and the first of Hol HaMoed in
// Israel. Every command that shows holidays follows the setting, the city's choice of it, and
// --israel or --diaspora for one run.
TEST_F(CalendarScheduleTest, EveryCommandKeepsTheCalendarOfTheSettings) {
  const std::string ics = (folder / "out.ics").string();
  struct Case {
    std::string name;
    std::vector<std::string> args;
    // What the command writes: standard output, or the calendar file.
    bool readsFile = false;
  };
  const Case commands[] = {
      {"calendar", {"calendar", "2025-04-14", "2025-04-14"}},
      {"day", {"day", "2025-04-14"}},
      {"report", {"report", "5785", "--hagim-only"}},
      {"omer", {"omer", "5785"}},
      {"export", {"export", "2025-04-12", "2025-04-21", "--no-personal", "--ics", ics}, true},
  };
  struct Choice {
    std::string city;                  // list index for "city set"
    std::vector<std::string> options;  // added to the command
    bool israel;
  };
  const Choice choices[] = {
      {"191", {}, true},               // Jerusalem sets bIsDiaspora 0
      {"191", {"--diaspora"}, false},  // ... unless the run asks otherwise
      {"1", {}, false},                // Palo Alto sets it back to 1
      {"1", {"--israel"}, true},
  };
  for (const Choice& choice : choices) {
    ASSERT_EQ(Run({"city", "set", choice.city}).code, kExitOk);
    for (const Case& command : commands) {
      std::vector<std::string> args = command.args;
      args.insert(args.end(), choice.options.begin(), choice.options.end());
      std::filesystem::remove(ics);
      const CliResult result = Run(args);
      ASSERT_EQ(result.code, kExitOk) << command.name << ": " << result.err;
      std::string text = result.out;
      if (command.readsFile) {
        std::ifstream in(ics);
        text.assign(std::istreambuf_iterator<char>(in), {});
      }
      const std::string where = command.name + " in city " + choice.city +
                                (choice.options.empty() ? "" : " " + choice.options[0]);
      EXPECT_EQ(text.find("Pessah - day 2") == std::string::npos, choice.israel) << where;
    }
  }
  // The Omer calendar names the day after the Seder by the calendar it keeps.
  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  const std::string omer = Run({"omer", "5785"}).out;
  EXPECT_NE(omer.find("2025-04-14\t2 day\t1 day\tPessah - Hol Hamoed - day 1 - Omer 1\t0\n"),
            std::string::npos)
      << omer;
}

// Deleting the current city makes the one before it current with that city's calendar, as
// choosing it would.
TEST_F(CalendarScheduleTest, DeletingTheCurrentCityAppliesTheCalendarOfTheNext) {
  ASSERT_EQ(Run({"city", "add", "--name", "Ariel", "--country", "Israel", "--lat", "32.1", "--lon",
                 "35.2", "--zone", "135"})
                .code,
            kExitOk);
  ASSERT_EQ(Run({"city", "add", "--name", "Lakewood", "--country", "USA", "--lat", "40.1", "--lon",
                 "-74.2", "--tz", "America/New_York"})
                .code,
            kExitOk);
  const std::string current = Lines(Run({"city"}).out).at(0);
  const std::string lakewood = current.substr(0, current.find('\t'));
  ASSERT_EQ(
      Run({"calendar", "2025-04-14", "2025-04-14"}).out.find("Pessah - day 2") != std::string::npos,
      true);
  ASSERT_EQ(Run({"city", "delete", lakewood}).code, kExitOk);
  EXPECT_NE(Run({"city"}).out.find("Ariel"), std::string::npos);
  EXPECT_EQ(Run({"calendar", "2025-04-14", "2025-04-14"}).out.find("Pessah - day 2"),
            std::string::npos);
}

// A yahrzeit on 30 Heshvan 5780, whose first anniversary (5781) had 29 days in Heshvan, is kept
// on the last day of Heshvan; the kind is listed and follows the date until it is deleted.
TEST_F(CliWithOwnFiles, DatesKeepTheirKind) {
  const CliResult added = Run({"dates", "add", "--kind", "yahrzeit", "2019-11-28", "Zeide"});
  ASSERT_EQ(added.code, kExitOk) << added.err;
  EXPECT_EQ(added.out, "2019-11-28\t30\t2\t5780\tZeide\t\tyahrzeit\tZeide.hdate\t\n");
  ASSERT_EQ(Run({"dates", "add", "--replace", "2019-11-28", "Zeide", "replaced"}).code, kExitOk);
  EXPECT_EQ(Run({"dates"}).out,
            "2019-11-28\t30\t2\t5780\tZeide\treplaced\tyahrzeit\tZeide.hdate\t\n");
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
  EXPECT_EQ(Run({"dates"}).out, "2019-11-28\t30\t2\t5780\tZeide\t\tother\tZeide.hdate\t\n");
}

}  // namespace
}  // namespace orelin::cli
