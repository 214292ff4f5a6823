/*
 * Checks the learning command and the learning part of the day command, as text and as JSON. The
 * schedules shown come from --schedule, else from the Learning setting, else the learning command
 * shows all of them while the day command shows none. Tests that store the setting check the unset
 * behaviour first, because later runs in the same test read what was stored.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

using LearningCommandTest = CliWithOwnFiles;

// Comma lists and repeated options add up, and daf-yomi, named twice, still gives one line a day.
// The two dates span the end of a Daf Yomi cycle: Niddah 73 is followed by Berakhot 2.
TEST_F(LearningCommandTest, ChosenSchedulesOfARange) {
  const CliResult result = Run({"learning", "2020-01-04", "--to", "2020-01-05", "--schedule",
                                "daf-yomi,tehillim", "--schedule", "daf-yomi"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  EXPECT_EQ(result.out,
            "2020-01-04  Daf Yomi: Niddah 73\n"
            "2020-01-04  Tehillim 39-43\n"
            "2020-01-05  Daf Yomi: Berakhot 2\n"
            "2020-01-05  Tehillim 44-48\n");
  const CliResult hebrew =
      Run({"--language", "he", "learning", "2020-01-05", "--schedule", "daf-yomi", "--json"});
  EXPECT_EQ(hebrew.out,
            "{\"date\": \"2020-01-05\", \"learning\": [{\"schedule\": \"daf-yomi\", "
            "\"title\": \"דף יומי\", \"text\": \"ברכות ב׳\"}]}\n");
}

// Without --schedule the command shows what Options chose, or every schedule; a day a schedule
// learns nothing on has no line for it, and in JSON an empty list.
TEST_F(LearningCommandTest, TheSchedulesOfTheSettingsElseEveryOne) {
  const CliResult every = Run({"learning", "2022-10-05"});  // Yom Kippur 5783, a Wednesday
  ASSERT_EQ(every.code, kExitOk) << every.err;
  // Help lists eight schedules; two have nothing on this day, which leaves 6 lines.
  EXPECT_EQ(Lines(every.out).size(), 6u) << every.out;  // no Yerushalmi, no Pirkei Avot
  EXPECT_EQ(every.out.find("Yerushalmi"), std::string::npos);
  // The setting is a sum of bits, one for each schedule: 2 is Yerushalmi Yomi alone.
  ASSERT_EQ(Run({"settings", "set", "Learning", "2"}).code, kExitOk);  // Yerushalmi Yomi
  EXPECT_EQ(Run({"learning", "2022-10-05"}).out, "");
  EXPECT_EQ(Run({"learning", "2022-10-05", "--json"}).out,
            "{\"date\": \"2022-10-05\", \"learning\": []}\n");
  // The next day does have a line, which shows that the empty results above come from the day and
  // not from the setting.
  EXPECT_EQ(Run({"learning", "2022-10-06"}).out, "2022-10-06  Yerushalmi Yomi: Avodah Zarah 31\n");
}

// The date is 22 Nisan 5778, a Shabbat: still Pessah abroad, so no chapter is learned, but an
// ordinary Shabbat in Israel, where chapter 1 falls.
TEST_F(LearningCommandTest, PirkeiAvotFollowsTheCalendarOfTheRun) {
  EXPECT_EQ(Run({"learning", "2018-04-07", "--schedule", "pirkei-avot", "--israel"}).out,
            "2018-04-07  Pirkei Avot 1\n");
  EXPECT_EQ(Run({"learning", "2018-04-07", "--schedule", "pirkei-avot", "--diaspora"}).out, "");
}

TEST_F(LearningCommandTest, BadArgumentsAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is only a fragment looked for in the error text. In the first case one valid name
  // does not save the list, and daf is not taken as short for daf-yomi.
  const Case cases[] = {
      {{"learning", "2020-01-05", "--schedule", "daf-yomi,daf"}, "no schedule is named 'daf'"},
      {{"learning", "2020-01-05", "--schedule"}, "--schedule needs a value"},
      {{"learning", "2020-01-05", "--to", "2020-01-04"}, "is after --to"},
      {{"learning", "20200105"}, "20200105"},
      {{"learning", "9999-01-01"}, "outside the years the calendar covers"},
  };
  for (const Case& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

// Schedule names are what the user types after --schedule, so they stay the same in the Hebrew
// help.
TEST_F(LearningCommandTest, HelpListsEverySchedulesName) {
  for (const char* language : {"en", "he"}) {
    const CliResult help = Run({"--language", language, "learning", "--help"});
    for (const char* name : {"daf-yomi", "yerushalmi-yomi", "mishna-yomit", "nach-yomi", "rambam-1",
                             "rambam-3", "tehillim", "pirkei-avot"})
      EXPECT_NE(help.out.find(name), std::string::npos) << language << ": " << name;
  }
}

// The day command has a learning part only for a user who chose a schedule.
TEST_F(LearningCommandTest, TheDayCommandShowsTheChosenSchedules) {
  const CliResult before = Run({"day", "2020-01-05", "--json"});
  EXPECT_EQ(before.out.find("learning"), std::string::npos);
  EXPECT_EQ(Run({"day", "2020-01-05"}).out.find("== Learning"), std::string::npos);
  // 65 is 64 + 1, the bits of Tehillim and Daf Yomi.
  ASSERT_EQ(Run({"settings", "set", "Learning", "65"}).code, kExitOk);  // Daf Yomi, Tehillim
  const CliResult text = Run({"day", "2020-01-05"});
  // The leading newline requires the heading to start a line, with the two schedules directly
  // below it.
  EXPECT_NE(text.out.find("\n== Learning\nDaf Yomi: Berakhot 2\nTehillim 44-48\n"),
            std::string::npos)
      << text.out;
  // A single view is printed without its heading, so the whole output can be compared.
  EXPECT_EQ(Run({"day", "2020-01-05", "--view", "learning"}).out,
            "Daf Yomi: Berakhot 2\nTehillim 44-48\n");
  const CliResult json = Run({"day", "2020-01-05", "--json", "--view", "learning"});
  EXPECT_NE(json.out.find("\"learning\": [{\"schedule\": \"daf-yomi\", \"title\": \"Daf Yomi\", "
                          "\"text\": \"Berakhot 2\"}, {\"schedule\": \"tehillim\""),
            std::string::npos)
      << json.out;
}

}  // namespace
}  // namespace orelin::cli
