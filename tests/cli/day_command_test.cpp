/*
 * Checks what the day command prints for one date or a range: whole text screens, a single view,
 * JSON and the refusals. SetUp chooses the city, the calendar and two personal dates before each
 * test, and the expected texts rest on them. The whole screens are compared with stored files,
 * which the same test can also write; the other tests hold their expectations in the code or build
 * them from further runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

// The whole main screen of chosen dates, in Jerusalem with the default settings and two
// personal dates on 10 Heshvan, compared with files under golden/day. With
// ORELIN_UPDATE_GOLDEN=1 the files are written instead (read them before committing them).
// The screens are those of the zone table's rules ("ZoneRules" 0), which depend on no time-zone
// database of the system.
class DayCommandTest : public CliWithOwnFiles {
 protected:
  void SetUp() override {
    // The city has to come before the calendar setting, because choosing it sets the calendar too
    // and would undo a choice made earlier.
    ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
    // Jerusalem chooses the Israel calendar; these screens keep the Diaspora's, set by hand.
    ASSERT_EQ(Run({"settings", "set", "bIsDiaspora", "1"}).code, kExitOk);
    // 29 October 1990 was 10 Heshvan 5751 and 23 October 2015 was 10 Heshvan 5776. In 5785 that
    // day is 11 November 2024, so the notes count 5785 - 5751 = 34 years for Avi.
    ASSERT_EQ(Run({"dates", "add", "1990-10-29", "Avi", "born in Haifa"}).code, kExitOk);
    ASSERT_EQ(Run({"dates", "add", "2015-10-23", "Bina"}).code, kExitOk);
  }
};

TEST_F(DayCommandTest, WholeScreensOfChosenDates) {
  // The date also names the stored file, as in 2024-11-12.txt; the words beside it only label a
  // failure.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"2024-11-12", "a plain weekday"},
      {"2024-10-04", "a Friday that is Yom Tov"},
      {"2025-04-13", "a first day of Yom Tov on a weekday"},
      {"2025-03-01", "Shabbat Rosh Hodesh"},
      {"2024-12-31", "Rosh Hodesh during Chanuka"},
      {"2024-11-11", "two personal dates of different years"},
      {"2025-05-02", "a holiday of many lines"},
  };
  ASSERT_EQ(Run({"settings", "set", "ZoneRules", "0"}).code, kExitOk);
  // The presence of the variable decides, not its value.
  const bool update = std::getenv("ORELIN_UPDATE_GOLDEN") != nullptr;
  for (const auto& [date, what] : cases) {
    const CliResult result = Run({"day", date});
    ASSERT_EQ(result.code, kExitOk) << what << ": " << result.err;
    const std::filesystem::path golden =
        std::filesystem::path(ORELIN_GOLDEN_DIR) / "day" / (date + ".txt");
    // Writing takes the place of the comparison, so an updating run checks no more than the exit
    // code. Binary mode keeps the line ends just as the command printed them.
    if (update) {
      std::ofstream(golden, std::ios::binary) << result.out;
      continue;
    }
    EXPECT_EQ(result.out, FileBytes(golden)) << what << " (" << date << ")";
  }
}

TEST_F(DayCommandTest, OneViewAlone) {
  const CliResult notes = Run({"day", "2024-11-11", "--view", "notes"});
  ASSERT_EQ(notes.code, kExitOk) << notes.err;
  EXPECT_EQ(Lines(notes.out)[0], "34 years ago this day (in 5751):");
  // 12 November 2024 is a Tuesday, so the Shabbat of its week is the 16th.
  const CliResult main = Run({"day", "2024-11-12", "--view", "main"});
  EXPECT_EQ(Lines(main.out)[0], "This Week's Shabbat (11/16/2024):");
  EXPECT_EQ(Lines(main.out).size(), 4u);
}

TEST_F(DayCommandTest, JsonHoldsEveryViewWithTheEventDays) {
  const CliResult result = Run({"day", "2024-10-03", "--json"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::string& json = result.out;
  // With position 0, rfind can match only at the very start, so this tests how the text begins.
  EXPECT_EQ(json.rfind("{\"date\": \"2024-10-03\", \"caption\": \"Yom Hamishi, Tishri 1, 5785\\n"
                       "Rosh Hashana - day 1\\nYom Tov & Rosh Hodesh\", \"main\": [",
                       0),
            0u)
      << json;
  // The heading of the list is an entry too, with 0 days; the second day of Rosh Hashana is 1 day
  // ahead of 3 October.
  EXPECT_NE(json.find("\"events\": [{\"days\": 0, \"text\": \"[in n days] Hag Name or Event\"}, "
                      "{\"days\": 1, \"text\": \"[  1] Rosh Hashana - day 2\"}"),
            std::string::npos)
      << json;
  // Israel keeps summer time until the end of October.
  EXPECT_NE(json.find("\"times\": [\"Jerusalem\", \"Day Light Saving Time\", "
                      "\"Parasha Vayera PinHas \""),
            std::string::npos);
  EXPECT_NE(json.find("\"notes\": [\"Birthday of the creation of the world\""), std::string::npos);
  EXPECT_NE(json.find(", \"notesIcon\": 180, \"prayers\": {"), std::string::npos) << json;
  // Rosh Hashana: no Tachanun, no Hallel, Avinu Malkeinu; the rules keep their English names.
  EXPECT_NE(json.find("\"tachanunShaharit\": {\"said\": false, \"rule\": \"Rosh Hodesh\", "
                      "\"eve\": false}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"hallel\": \"none\""), std::string::npos);
  EXPECT_NE(json.find("\"avinuMalkeinu\": true"), std::string::npos);
  // One brace closes the prayers and the other the whole object, so the candle count must be the
  // last field.
  EXPECT_TRUE(json.ends_with(", \"hanukkahCandlesTonight\": 0}}\n")) << json;
  // Line breaks inside a text, as in the caption, are written as escapes, so the one real line end
  // is the last character.
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}

TEST_F(DayCommandTest, ARangeGivesEachDayAsASingleRunDoes) {
  const std::vector<std::string> dates = {"2024-10-02", "2024-10-03", "2024-10-04"};
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{}, {"--view", "events"}, {"--json"}}) {
    std::vector<std::string> range = {"day", dates.front(), "--to", dates.back()};
    range.insert(range.end(), options.begin(), options.end());
    const CliResult result = Run(range);
    ASSERT_EQ(result.code, kExitOk) << result.err;
    // The expected text is put together from single runs. In text form each day follows a heading
    // such as "=== 2024-10-02"; in JSON the days follow each other without one.
    std::string expected;
    for (const std::string& date : dates) {
      std::vector<std::string> single = {"day", date};
      single.insert(single.end(), options.begin(), options.end());
      // The test for empty comes first because the plain run has no options[0] to look at.
      if (options.empty() || options[0] != "--json") expected += "=== " + date + "\n";
      expected += Run(single).out;
    }
    EXPECT_EQ(result.out, expected);
  }
}

TEST_F(DayCommandTest, TheLastCoveredDayIsADayLikeAnyOther) {
  // A range that goes one day further is refused in RejectsBadInput. The empty error text shows
  // that a screen at the very end gives no complaint about the days after it.
  const CliResult result = Run({"day", "3429-09-20"});
  EXPECT_EQ(result.code, kExitOk);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(Lines(result.out)[0], "Yom Rishon, Elul 29, 7189");
}

TEST_F(DayCommandTest, RejectsBadInput) {
  // The fourth row gives a second date without --to, the fifth ends before it begins, and the
  // sixth runs one day past the last covered day.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"day", "2024-13-01"},
                                             {"day", "2024-11-12", "--view", "week"},
                                             {"day", "0100-06-01"},
                                             {"day", "2024-11-12", "2024-11-13"},
                                             {"day", "2024-11-13", "--to", "2024-11-12"},
                                             {"day", "3429-09-19", "--to", "3429-09-21"},
                                             {"day", "2024-11-12", "--to", "tomorrow"}}) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args[1];
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    // This holds for 3429-09-19 to 3429-09-21 too, whose first two days are covered, so the whole
    // range must be judged before its first day is printed.
    EXPECT_TRUE(result.out.empty());
  }
}

}  // namespace
}  // namespace orelin::cli
