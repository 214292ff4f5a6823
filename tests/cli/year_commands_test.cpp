/*
 * Runs the command line's year commands (convert, report, omer, print, moon) as a user would and
 * checks the exit code, standard output and standard error together. Most tests are a table of
 * arguments and expected results, walked by one loop. What one run saves, such as an Omer tick, a
 * city or a setting, is read by later runs in the same test, so the order of the runs matters
 * there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cli/cli_test_support.h"
#include "support/child_processes.h"

namespace orelin::cli {
namespace {

class YearCommandsTest : public CliWithOwnFiles {};

TEST_F(YearCommandsTest, ConvertBothWays) {
  // Months are numbered from Tishri as 1, and 7 stays reserved for VeAdar even in a common year,
  // so Elul of the common year 7189 is still 13. The rows for 0101-01-01 and 3429-09-20 are the
  // two ends of the calendar, tried in both directions.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"convert", "2024-10-03"}, "5785\t1\t1\tYom Hamishi, Tishri 1, 5785\n"},
      {{"convert", "2024-03-24"}, "5784\t7\t14\tYom Rishon, VeAdar 14, 5784\n"},
      {{"convert", "0101-01-01"}, "3861\t4\t14\tShabbat, Tevet 14, 3861\n"},
      {{"convert", "3429-09-20"}, "7189\t13\t29\tYom Rishon, Elul 29, 7189\n"},
      {{"convert", "--hebrew", "5784", "7", "14"}, "2024-03-24\n"},
      {{"convert", "--hebrew", "5785", "2", "30"}, "2024-12-01\n"},
      {{"convert", "--hebrew", "3861", "4", "14"}, "0101-01-01\n"},
      {{"convert", "--hebrew", "7189", "13", "29"}, "3429-09-20\n"},
  };
  for (const auto& [args, out] : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitOk) << args[1] << ": " << result.err;
    EXPECT_EQ(result.out, out) << args[1];
  }
}

TEST_F(YearCommandsTest, ImpossibleDatesAreClearErrors) {
  // Each message is a fragment to find in the error. Day 30 of Heshvan fails for 5784 but converts
  // for 5785, since the month's length depends on the year. Year 3861 is accepted as a year, yet
  // its Tishri 1 is refused because the calendar begins at Tevet 14.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"convert", "--hebrew", "5784", "2", "30"},
       "not a day of Heshvan 5784: '30' (it has 29 days)"},
      {{"convert", "--hebrew", "5785", "7", "1"}, "VeAdar (month 7) does not exist in 5785"},
      {{"convert", "--hebrew", "5785", "14", "1"}, "not a Hebrew month: '14'"},
      {{"convert", "--hebrew", "5785", "1", "0"}, "not a day of Tishri 5785: '0'"},
      {{"convert", "--hebrew", "7190", "1", "1"}, "not a Hebrew year of the calendar: '7190'"},
      {{"convert", "--hebrew", "3861", "1", "1"}, "lies before the first day the calendar covers"},
      {{"convert", "--hebrew", "5785", "1"}, "missing DAY"},
      {{"convert", "3429-09-21"}, "outside the years the calendar covers"},
      {{"report", "3860"}, "not a Hebrew year of the calendar: '3860' (expected 3861 to 7189)"},
      {{"report", "5785", "--hagim"}, "--hagim"},
      {{"omer", "five"}, "not a Hebrew year"},
      {{"omer", "5785", "--tick", "0"}, "not a row of the Omer calendar: '0' (expected 1 to 50)"},
      {{"omer", "5785", "--tick", "1", "--untick", "2"}, "not both"},
  };
  for (const auto& [args, message] : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args.back();
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    // An error is exactly one line, and standard output stays empty, so a script reading the
    // output never takes an error for a result.
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_EQ(result.out, "") << args.back();
  }
}

TEST_F(YearCommandsTest, ReportModesHaveTheirColumnsAndRows) {
  // The line count includes the header, so 355 days give 356 lines; second is the first row of
  // data, directly under the header.
  struct Case {
    std::vector<std::string> flags;
    std::string header;
    std::size_t lines;
    std::string second;
  };
  // The flags change the order of the columns as well as the rows. Both flags together are not a
  // plain narrowing of --parashiot-only: Thursday 10/03 heads the combined list, while
  // --parashiot-only alone starts at Shabbat 10/05.
  const Case cases[] = {
      {{},
       "Date\tHebrew Date\tParasha\tHag",
       356,  // 355 days
       "Th 10/03/2024\tTishri 1\tVayera PinHas\tRosh Hashana - day 1 (R.H.)"},
      {{"--parashiot-only"},
       "Date\tParasha\tHag\tHebrew Date",
       52,  // the 51 Shabbatot of the year
       "Sa 10/05/2024\tHaazinu Shabbat Shuva\t\tTishri 3"},
      {{"--hagim-only"},
       "Date\tHag\tParasha\tHebrew Date",
       51,  // with Yom Yerushalayim
       "Th 10/03/2024\tRosh Hashana - day 1 (R.H.)\tVayera PinHas\tTishri 1"},
      {{"--hagim-only", "--parashiot-only"},
       "Date\tParasha\tHag\tHebrew Date",
       20,  // with Shavuot's readings
       "Th 10/03/2024\tVayera PinHas\tRosh Hashana - day 1 (R.H.)\tTishri 1"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"report", "5785"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const CliResult result = Run(args);
    ASSERT_EQ(result.code, kExitOk) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // This must stop the test on a mismatch, because lines[0] and lines[1] are read next.
    ASSERT_EQ(lines.size(), c.lines) << c.header;
    EXPECT_EQ(lines[0], c.header);
    EXPECT_EQ(lines[1], c.second);
    // Three tabs make four columns. An empty field keeps its tab, as in the Haazinu row, whose Hag
    // is empty.
    for (const std::string& line : lines)
      EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
  }
}

TEST_F(YearCommandsTest, OmerTicksAreKeptPerYear) {
  // A tick also prints the year's table. Row 7 is lines[6], and its last field is the mark. Row n
  // has n days in its second field and n - 1 in its third, so 49 days of counting need 50 rows,
  // with Nothing at each end.
  const CliResult ticked = Run({"omer", "5785", "--tick", "7"});
  ASSERT_EQ(ticked.code, kExitOk) << ticked.err;
  const std::vector<std::string> lines = Lines(ticked.out);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[0], "2025-04-13\t1 day\tNothing\tPessah - day 1\t0");
  EXPECT_EQ(lines[6], "2025-04-19\t7 day & 1 week\t6 day\tPessah - day 7 - Omer 6\t1");
  EXPECT_EQ(lines[49], "2025-06-01\tNothing\t49 day & 7 week\tErev Shavuot - Omer 49\t0");

  // A new run without --tick still shows the mark, so it was saved and not just printed.
  EXPECT_TRUE(Run({"omer", "5785"}).out.find("Omer 6\t1\n") != std::string::npos);
  EXPECT_EQ(Run({"omer", "5786"}).out.find("\t1\n"), std::string::npos);
  EXPECT_EQ(Run({"omer", "5785", "--untick", "7"}).out.find("\t1\n"), std::string::npos);
}

// Processes ticking different rows at once each keep their tick: a tick reads and writes the
// year's marks in one transaction. A few rounds, each starting on no ticks.
TEST_F(YearCommandsTest, ParallelTicksOfDifferentRowsAreAllKept) {
  constexpr int kProcesses = 8;
  for (int round = 0; round < 3; ++round) {
    // A different year each round gives unticked rows without clearing the earlier ones.
    const std::string year = std::to_string(5780 + round);
    ASSERT_TRUE(RunInChildProcesses(kProcesses, [&](int process) {
      // Processes 0 to 7 tick rows 1, 7, 13 and so on up to 43, so no two share a row and all stay
      // within 50.
      return Run({"omer", year, "--tick", std::to_string(1 + process * 6)}).code == 0;
    }));
    const std::vector<std::string> rows = Lines(Run({"omer", year}).out);
    ASSERT_EQ(rows.size(), 50u);
    for (int row = 0; row < 50; ++row) {
      // Here row counts from 0, so the ticked ones are 0, 6, up to 42. Row 48 also divides by 6,
      // but 48 / 6 is 8, which no process has, so it must stay 0.
      EXPECT_EQ(rows[row].back(), row % 6 == 0 && row / 6 < kProcesses ? '1' : '0')
          << "year " << year << ", row " << row + 1;
    }
  }
}

TEST_F(YearCommandsTest, AnOmerTickThatCannotBeSavedFails) {
  // The temporary stream closes at the end of the statement, so the file exists before the command
  // runs. A path below a regular file cannot be created, which makes the save fail.
  std::ofstream(folder / "blocker") << "not a folder";
  const CliResult result = RunCommand(
      {"--registry", (folder / "blocker" / "r.sqlite3").string(), "omer", "5785", "--tick", "1"});
  EXPECT_EQ(result.code, kExitFailure);
  EXPECT_NE(result.err.find("could not be saved"), std::string::npos) << result.err;
  // The table is not printed when the save fails, so a tick that was lost is never shown as kept.
  EXPECT_EQ(result.out, "");
}

}  // namespace
}  // namespace orelin::cli

namespace orelin::cli {
namespace {

// A command line built without Qt's painting checks the arguments as any other, then says it
// cannot print, and writes no file.
TEST_F(YearCommandsTest, PrintWithoutPrintingSaysSoAfterCheckingItsArguments) {
  const std::string pdf = (folder / "out.pdf").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  // Valid arguments reach the missing printing and give kExitFailure; wrong ones stop earlier with
  // kExitUsage and their own message.
  const Case cases[] = {
      {{"print", "2025-04", "--pdf", pdf}, kExitFailure, "built without printing"},
      {{"print", "--report", "5785", "--pdf", pdf}, kExitFailure, "built without printing"},
      {{"print", "2025-14", "--pdf", pdf}, kExitUsage, "no such month: '2025-14'"},
      {{"print", "--report", "99", "--pdf", pdf},
       kExitUsage,
       "not a Hebrew year of the calendar: '99'"},
      {{"print", "2025-04", "--israel", "--diaspora", "--pdf", pdf}, kExitUsage, "--israel"},
  };
  for (const Case& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.code, c.code) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
}

// The moon of 5784, a leap year, in Jerusalem; then the customs of Kiddush Levana as settings.
TEST_F(YearCommandsTest, MoonListsEveryMonthWithItsMoladAndDays) {
  // The city is saved for the runs below; the expected clock times hold for it.
  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  const CliResult result = Run({"moon", "5784"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 13u);  // Adar I and Adar II
  // Tishri: announced on no Shabbat, no Yom Kippur Katan; the molad in Jerusalem's summer time.
  EXPECT_EQ(lines[0],
            "Tishri\tMolad Tishri: Yom Shishi, 5:49 and 0 chalakim\t2023-09-15 06:28\t"
            "2023-09-16\t-\t2023-09-18 06:29\t2023-09-30 00:50\t-");
  EXPECT_TRUE(lines[5].starts_with("Adar I\t")) << lines[5];
  EXPECT_TRUE(lines[6].starts_with("Adar II\t")) << lines[6];

  ASSERT_EQ(Run({"settings", "set", "bLevanaSevenDays", "1"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "set", "bLevanaFifteenDays", "1"}).code, kExitOk);
  const std::vector<std::string> seven = Lines(Run({"moon", "5784"}).out);
  // The molad is 2023-09-15 06:28. With the settings off, the span opens about three days later
  // and closes at 00:50 on the 30th, half a lunar month on. With both on, it opens after seven
  // days, on the 22nd, and closes after fifteen, on the 30th at 06:28.
  EXPECT_NE(seven[0].find("\t2023-09-22 06:29\t2023-09-30 06:28\t"), std::string::npos) << seven[0];

  const CliResult hebrew = Run({"--language", "he", "moon", "5784"});
  EXPECT_TRUE(hebrew.out.starts_with("תשרי\tמולד תשרי: יום שישי, 5:49 ו־0 חלקים\t")) << hebrew.out;
  EXPECT_EQ(Run({"moon", "five"}).code, kExitUsage);
  EXPECT_EQ(Run({"moon"}).code, kExitUsage);
}

}  // namespace
}  // namespace orelin::cli
