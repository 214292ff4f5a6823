#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "platform/notifier.h"

namespace orelin::cli {
namespace {

TEST(CalendarCommand, OneTabSeparatedLinePerDay) {
  const CliResult result = RunCommand({"calendar", "2000-09-29", "2000-10-02"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> expected = {
      "2000-09-29\t6\t29\t13\t5760\t0\tErev Rosh Hashana\t\t",
      "2000-09-30\t7\t1\t1\t5761\t1\tRosh Hashana - day 1\tVayera PinHas\t",
      "2000-10-01\t1\t2\t1\t5761\t0\tRosh Hashana - day 2\tVayera PinHas\t",
      "2000-10-02\t2\t3\t1\t5761\t0\tFast of Gedalia\t\t",
  };
  EXPECT_EQ(Lines(result.out), expected);
}

TEST(CalendarCommand, ReadingsOfAShabbatWithoutHoliday) {
  // Shabbat Rosh Hodesh Heshvan 5785: the portion, then the reading of Rosh Hodesh.
  const CliResult result = RunCommand({"calendar", "2024-11-02", "2024-11-02"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  EXPECT_EQ(Lines(result.out),
            std::vector<std::string>{"2024-11-02\t7\t1\t2\t5785\t1\t\tNoah PinHas\t"});
}

TEST(CalendarCommand, CoversTheWholeRangeOfTheCalendar) {
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const CliResult result = RunCommand({"calendar", "0101-01-01", "3429-09-20"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  EXPECT_EQ(result.out.rfind("0101-01-01\t", 0), 0u);
  // The last Shabbat of the calendar still has its reading, and nothing was reported.
  EXPECT_NE(result.out.find("3429-09-19\t7\t28\t13\t7189\t0\t\tNitsavim\t\n"), std::string::npos);
  EXPECT_NE(result.out.find("3429-09-20\t"), std::string::npos);
  EXPECT_TRUE(notifier.messages.empty());
}

TEST(CalendarCommand, RejectsBadInput) {
  const std::vector<std::vector<std::string>> cases = {
      {"calendar", "2000-9-30", "2000-10-01"},   // malformed
      {"calendar", "2000-02-30", "2000-03-01"},  // no such day
      {"calendar", "2000-10-01", "2000-09-30"},  // reversed
      {"calendar", "2000-10-01"},                // missing TO
      {"calendar", "0100-06-01", "0100-06-02"},  // before the calendar
      {"calendar", "3429-09-01", "3429-12-31"},  // past its last year
      {"calendar", "3429-09-01", "3500-01-01"},  // 3500 converts, the years before it do not
      {"calendar", "0101-01-01", "9999-01-01"},  // too many days
      {"calendar", "2000-01-01", "2000-01-02", "2000-01-03"},
  };
  for (const auto& args : cases) {
    const CliResult result = RunCommand(args);
    EXPECT_EQ(result.code, kExitUsage) << args[1];
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_TRUE(result.out.empty()) << args[1];
  }
}

TEST(CalendarCommand, HelpExplainsTheColumns) {
  const CliResult result = RunCommand({"calendar", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  EXPECT_NE(result.out.find("rosh-hodesh(0/1)"), std::string::npos);
}

}  // namespace
}  // namespace orelin::cli
