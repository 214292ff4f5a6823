#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/hebrew_calendar.h"
#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

// Columns of a tab-separated line.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns(1);
  for (const char c : line) {
    if (c == '\t') {
      columns.emplace_back();
    } else {
      columns.back() += c;
    }
  }
  return columns;
}

// A Hebrew year is leap when 7y+1 leaves less than 7 over 19 (the Metonic cycle).
bool IsLeap(int year) {
  return (7 * year + 1) % 19 < 7;
}

TEST_F(CliWithOwnFiles, TheAfterSunsetMarkIsListedKeptOnReplaceAndGoneWithTheDate) {
  // 1 March 2020 was 5 Adar 5780; its evening already 6 Adar.
  const CliResult added = Run({"dates", "add", "--after-sunset", "2020-03-01", "Zeide"});
  ASSERT_EQ(added.code, kExitOk) << added.err;
  EXPECT_EQ(added.out, "2020-03-01\t6\t6\t5780\tZeide\t\tother\tZeide.hdate\tafter-sunset\n");
  ASSERT_EQ(Run({"dates", "add", "2020-03-01", "Bubbe"}).code, kExitOk);
  EXPECT_EQ(Lines(Run({"dates"}).out),
            (std::vector<std::string>{"2020-03-01\t5\t6\t5780\tBubbe\t\tother\tBubbe.hdate\t",
                                      "2020-03-01\t6\t6\t5780\tZeide\t\tother\tZeide.hdate\t"
                                      "after-sunset"}));

  // A replaced date keeps its mark unless it is given anew.
  ASSERT_EQ(Run({"dates", "add", "--replace", "2020-03-02", "Zeide"}).code, kExitOk);
  EXPECT_EQ(Lines(Run({"dates"}).out).at(1),
            "2020-03-02\t7\t6\t5780\tZeide\t\tother\tZeide.hdate\tafter-sunset");
  ASSERT_EQ(Run({"dates", "add", "--replace", "--before-sunset", "2020-03-02", "Zeide"}).code,
            kExitOk);
  EXPECT_EQ(Lines(Run({"dates"}).out).at(1),
            "2020-03-02\t6\t6\t5780\tZeide\t\tother\tZeide.hdate\t");
  ASSERT_EQ(Run({"dates", "add", "--replace", "--after-sunset", "2020-03-02", "Zeide"}).code,
            kExitOk);

  // A deleted date leaves no mark for the next one of its name.
  ASSERT_EQ(Run({"dates", "delete", "Zeide"}).code, kExitOk);
  EXPECT_EQ(Run({"dates", "add", "2020-03-02", "Zeide"}).out,
            "2020-03-02\t6\t6\t5780\tZeide\t\tother\tZeide.hdate\t\n");

  EXPECT_EQ(Run({"dates", "add", "--after-sunset", "--before-sunset", "2020-03-02", "X"}).code,
            kExitUsage);
}

// The death or birth on the evening of 2 March 2022 fell on 30 Adar I 5782. A yahrzeit keeps it
// on 30 Shevat of a common year, a birthday on 1 Nisan; a leap year has 30 Adar I for both.
TEST_F(CliWithOwnFiles, ShowListsTheComingAnniversariesByTheKindsRule) {
  ASSERT_EQ(
      Run({"dates", "add", "--kind", "yahrzeit", "--after-sunset", "2022-03-02", "Zeide"}).code,
      kExitOk);
  ASSERT_EQ(Run({"dates", "add", "--kind", "birthday", "--after-sunset", "2022-03-02", "Kid"}).code,
            kExitOk);

  const CliResult yahrzeit =
      Run({"dates", "show", "--years", "20", "--from", "2022-03-04", "Zeide"});
  ASSERT_EQ(yahrzeit.code, kExitOk) << yahrzeit.err;
  const std::vector<std::string> yahrzeits = Lines(yahrzeit.out);
  ASSERT_EQ(yahrzeits.size(), 20u);
  EXPECT_EQ(yahrzeits[0], "2023-02-21\tYom Shlishi\tShevat 30, 5783\tfrom sunset 2023-02-20");
  EXPECT_EQ(yahrzeits[1], "2024-03-10\tYom Rishon\tAdar 30, 5784\tfrom sunset 2024-03-09");

  const CliResult birthday = Run({"dates", "show", "--years", "20", "--from", "2022-03-04", "Kid"});
  ASSERT_EQ(birthday.code, kExitOk) << birthday.err;
  const std::vector<std::string> birthdays = Lines(birthday.out);
  ASSERT_EQ(birthdays.size(), 20u);
  EXPECT_EQ(birthdays[0], "2023-03-23\tYom Hamishi\tNisan 1, 5783\t");
  EXPECT_EQ(birthdays[1], "2024-03-10\tYom Rishon\tAdar 30, 5784\t");

  // Every one of the twenty years by the rule, one per Hebrew year in order.
  std::string previous;
  for (int i = 0; i < 20; ++i) {
    const int year = 5783 + i;
    const std::string y = ", " + std::to_string(year);
    SCOPED_TRACE(year);
    const std::vector<std::string> death = Columns(yahrzeits[i]);
    const std::vector<std::string> birth = Columns(birthdays[i]);
    ASSERT_EQ(death.size(), 4u);
    ASSERT_EQ(birth.size(), 4u);
    EXPECT_EQ(death[2], (IsLeap(year) ? "Adar 30" : "Shevat 30") + y);
    EXPECT_EQ(birth[2], (IsLeap(year) ? "Adar 30" : "Nisan 1") + y);
    EXPECT_TRUE(death[3].starts_with("from sunset "));
    EXPECT_TRUE(birth[3].empty());
    EXPECT_LT(previous, death[0]);
    previous = death[0];
  }

  // The first line is the first anniversary on or after the day asked from.
  EXPECT_EQ(Lines(Run({"dates", "show", "--years", "1", "--from", "2024-03-10", "Zeide"}).out),
            std::vector<std::string>{yahrzeits[1]});
  EXPECT_EQ(Lines(Run({"dates", "show", "--years", "1", "--from", "2024-03-11", "Zeide"}).out),
            std::vector<std::string>{yahrzeits[2]});

  const CliResult json =
      Run({"dates", "show", "--json", "--years", "2", "--from", "2022-03-04", "Zeide"});
  ASSERT_EQ(json.code, kExitOk) << json.err;
  EXPECT_EQ(json.out,
            "[{\"date\": \"2023-02-21\", \"weekday\": \"Yom Shlishi\", \"hebrew\": \"Shevat 30, "
            "5783\", \"hebrewDay\": 30, \"hebrewMonth\": 5, \"hebrewYear\": 5783, "
            "\"eveningBefore\": \"2023-02-20\"}, {\"date\": \"2024-03-10\", \"weekday\": \"Yom "
            "Rishon\", \"hebrew\": \"Adar 30, 5784\", \"hebrewDay\": 30, \"hebrewMonth\": 6, "
            "\"hebrewYear\": 5784, \"eveningBefore\": \"2024-03-09\"}]\n");
}

TEST_F(CliWithOwnFiles, ShowRefusesWhatItCannotShow) {
  ASSERT_EQ(Run({"dates", "add", "2022-03-02", "Kid"}).code, kExitOk);
  for (const char* years : {"0", "-3", "201", "many"}) {
    EXPECT_EQ(Run({"dates", "show", "--years", years, "Kid"}).code, kExitUsage) << years;
  }
  EXPECT_EQ(Run({"dates", "show", "--from", "2022-02-30", "Kid"}).code, kExitUsage);
  // Asked from long before the date, the list begins with its first anniversary.
  EXPECT_EQ(Lines(Run({"dates", "show", "--years", "1", "--from", "1000-01-01", "Kid"}).out)
                .at(0)
                .substr(0, 10),
            "2023-03-22");  // 29 Adar 5783
  const CliResult missing = Run({"dates", "show", "Nobody"});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_NE(missing.err.find("Nobody"), std::string::npos);
  // The default is ten years from today.
  EXPECT_EQ(Lines(Run({"dates", "show", "Kid"}).out).size(), 10u);
  // Near the end of the calendar the list stops where the years do, without a message.
  const std::string lateDay = (CoveredDays().last - TimeSpan(400)).ShortDateText();
  const CliResult late = Run({"dates", "show", "--years", "200", "--from", lateDay, "Kid"});
  EXPECT_EQ(late.code, kExitOk) << late.err;
  EXPECT_GE(Lines(late.out).size(), 1u);
  EXPECT_LE(Lines(late.out).size(), 2u);
  EXPECT_TRUE(late.err.empty()) << late.err;
}

}  // namespace
}  // namespace orelin::cli
