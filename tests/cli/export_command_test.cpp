/*
 * Checks the calendar file that the export command writes and undoes, and the counts it prints.
 * The tests export short ranges with known Shabbatot, holidays and personal dates, then read the
 * file back and look for its iCalendar lines. Several export more than once into the same file, so
 * they also check how a run treats the items of an earlier one. The count lines have a fixed order
 * and are picked by position: 4 is shabbat-eve, 5 shabbat, 7 written, 8 unchanged and 10
 * kept-changed.
 */
#include <gtest/gtest.h>

#include <set>

#include "cli/cli_test_support.h"
#include "support/temp_folder.h"

namespace orelin::cli {
namespace {

class ExportCommandTest : public CliWithOwnFiles {
 protected:
  // A fatal failure here keeps the test body from running, so no test goes on without its city.
  void SetUp() override { ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk); }
  // The file that export and undo use when --ics names no other.
  std::filesystem::path Ics() const { return documents / "Orelin.ics"; }
};

TEST_F(ExportCommandTest, ExportsIntoTheDocumentsFolderAndUndoes) {
  ASSERT_EQ(Run({"dates", "add", "2000-11-08", "Avi", "born"}).code, kExitOk);
  // November 2024 in Jerusalem: candle lighting on five Fridays, five Shabbatot and their ends,
  // the two days of Rosh Hodesh Heshvan, Kiddush Levana of Heshvan, the molad of Kislev
  // announced on 30 November and Avi's date.
  const CliResult exported = Run({"export", "2024-11-30", "2024-11-01"});
  ASSERT_EQ(exported.code, kExitOk) << exported.err;
  // The kinds add up to the items written: 4 + 5 + 10 + 1 = 20. Kiddush Levana and the molad count
  // as holidays beside the two days of Rosh Hodesh, and the end of Shabbat counts under shabbat.
  const std::vector<std::string> expected = {"hebrew-date\t0", "holiday\t4",     "yom-tov\t0",
                                             "holiday-eve\t0", "shabbat-eve\t5", "shabbat\t10",
                                             "personal\t1",    "written\t20",    "unchanged\t0",
                                             "removed\t0",     "kept-changed\t0"};
  EXPECT_EQ(Lines(exported.out), expected);
  const std::string file = FileBytes(Ics());
  // iCalendar puts a backslash before a comma in a text and ends its lines with CR LF. 8 November
  // 2000 was 10 Heshvan 5761, and 5785 - 5761 gives the 24 years.
  EXPECT_NE(file.find("SUMMARY:Avi (24 years ago\\, in 5761)\r\nDTSTART"), std::string::npos);
  // The text looked for ends in a backslash and an n, which is how iCalendar writes a line break
  // inside a value.
  EXPECT_NE(file.find("DESCRIPTION:born\\n"), std::string::npos);

  // The first run named the later date first and this one the earlier, yet both must mean the same
  // range and leave the same bytes.
  const CliResult again = Run({"export", "2024-11-01", "2024-11-30"});
  EXPECT_EQ(Lines(again.out)[7], "written\t0");
  EXPECT_EQ(Lines(again.out)[8], "unchanged\t20");
  EXPECT_EQ(FileBytes(Ics()), file);

  const CliResult undone = Run({"export", "--undo"});
  ASSERT_EQ(undone.code, kExitOk) << undone.err;
  EXPECT_EQ(undone.out, "removed\t20\nkept-changed\t0\n");
  // Undo has to take out the events; the file itself may stay.
  EXPECT_EQ(FileBytes(Ics()).find("BEGIN:VEVENT"), std::string::npos);
}

TEST_F(ExportCommandTest, AnItemYouChangedStaysUntilUndoAll) {
  ASSERT_EQ(Run({"export", "2024-11-08", "2024-11-09"}).code, kExitOk);
  std::string file = FileBytes(Ics());
  const std::size_t summary = file.find("SUMMARY:");
  ASSERT_NE(summary, std::string::npos);
  // "SUMMARY:" has 8 characters, so the words land at the start of the first item's title, like an
  // edit made in a calendar program.
  file.insert(summary + 8, "at grandma's - ");
  WriteBytes(Ics(), file);

  // The changed item must be neither overwritten nor written a second time beside the edit, so the
  // file keeps its bytes.
  const CliResult again = Run({"export", "2024-11-08", "2024-11-09"});
  EXPECT_EQ(Lines(again.out)[7], "written\t0");
  EXPECT_EQ(Lines(again.out)[10], "kept-changed\t1");
  EXPECT_EQ(FileBytes(Ics()), file);
  // Candle lighting (changed), Shabbat and its end.
  EXPECT_EQ(Run({"export", "--undo"}).out, "removed\t2\nkept-changed\t1\n");
  // The two unchanged items are gone already, so --all finds just the edited one.
  EXPECT_EQ(Run({"export", "--undo", "--all"}).out, "removed\t1\nkept-changed\t0\n");
  EXPECT_EQ(FileBytes(Ics()).find("BEGIN:VEVENT"), std::string::npos);
}

// The settings give back the busy blocks of each evening and day, and ring an all-day item's
// reminder in the morning instead of the evening before.
TEST_F(ExportCommandTest, TheSettingsChooseTheFormOfTheItemsAndTheReminderHour) {
  // Avi's date falls within the exported 5 to 9 November, so his reminder is in the file.
  ASSERT_EQ(Run({"dates", "add", "2000-11-05", "Avi", ""}).code, kExitOk);  // Tuesday 2024-11-05
  struct Case {
    const char* candleItems;
    const char* reminderEvening;
    const char* shabbatEve;     // the count line of the Friday 8 November
    const char* shabbat;        // and of Shabbat 9 November
    const char* candleSummary;  // the Friday's item
    const char* trigger;        // Avi's reminder, from the midnight of his day
  };
  // From midnight, -PT6H is 18:00 on the evening before and PT8H is 08:00 on the day itself. With
  // candle items, shabbat counts the day and its end, so 2; with busy blocks the day is a single
  // item.
  const Case cases[] = {
      {"1", "1", "shabbat-eve\t1", "shabbat\t2", "SUMMARY:Candle lighting\r\n",
       "TRIGGER:-PT6H\r\n"},
      {"0", "0", "shabbat-eve\t1", "shabbat\t1", "SUMMARY:Shabbat LeH LeHa\r\n",
       "TRIGGER:PT8H\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.candleItems);
    ASSERT_EQ(Run({"settings", "set", "ExportCandleItems", c.candleItems}).code, kExitOk);
    ASSERT_EQ(Run({"settings", "set", "ReminderEvening", c.reminderEvening}).code, kExitOk);
    // The second case exports over the file of the first, so the items must take their new form
    // although the old ones are already there.
    const CliResult exported =
        Run({"export", "2024-11-05", "2024-11-09", "--reminder", "--no-moon", "--no-rosh-hodesh"});
    ASSERT_EQ(exported.code, kExitOk) << exported.err;
    EXPECT_EQ(Lines(exported.out)[4], c.shabbatEve);
    EXPECT_EQ(Lines(exported.out)[5], c.shabbat);
    const std::string file = FileBytes(Ics());
    EXPECT_NE(file.find(c.candleSummary), std::string::npos) << file;
    EXPECT_NE(file.find(c.trigger), std::string::npos) << file;
  }
}

TEST_F(ExportCommandTest, OptionsChooseTheKindsAndTheFile) {
  const std::string other = (folder / "other.ics").string();
  // 1 November 2024 is a Friday, so the 0 for shabbat-eve is the work of --no-shabbat. With
  // --all-days each of the three days gets its Hebrew date.
  const CliResult exported = Run({"export", "2024-11-01", "2024-11-03", "--no-shabbat",
                                  "--no-personal", "--all-days", "--reminder", "--ics", other});
  ASSERT_EQ(exported.code, kExitOk) << exported.err;
  EXPECT_EQ(Lines(exported.out)[0], "hebrew-date\t3");
  EXPECT_EQ(Lines(exported.out)[4], "shabbat-eve\t0");
  EXPECT_TRUE(std::filesystem::exists(other));
  // The file named by --ics takes the place of the usual one, which must not appear beside it.
  EXPECT_FALSE(std::filesystem::exists(Ics()));
}

// The kinds come from the setting, then --kinds, less each --no-KIND.
TEST_F(ExportCommandTest, TheKindsComeFromTheSettingOrTheLine) {
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> categories;  // of the items written in the week of Lag BaOmer 5785
  };
  // The third row names omer and takes it away again, so --no-omer wins over --kinds. The last row
  // takes away both kinds that the first one found and leaves nothing.
  const Case cases[] = {
      {{}, {"candles", "minor-holiday"}},
      {{"--kinds", "omer"}, {"omer"}},
      {{"--kinds", "omer,minor-holiday", "--no-omer"}, {"minor-holiday"}},
      {{"--no-candles", "--no-minor-holiday"}, {}},
  };
  // The cases share one file and one week, so each run must also remove what an earlier one wrote
  // and it does not want itself: after the omer row no candles may be left.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"export", "2025-05-11", "2025-05-17"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult result = Run(args);
    ASSERT_EQ(result.code, kExitOk) << result.err;
    // The set drops repeated categories and sorts them, so the expected lists above have to be in
    // alphabetical order.
    std::set<std::string> found;
    const std::string file = FileBytes(Ics());
    for (std::size_t at = file.find("CATEGORIES:Orelin,"); at != std::string::npos;
         at = file.find("CATEGORIES:Orelin,", at + 1)) {
      // "CATEGORIES:Orelin," has 18 characters; the kind runs from there up to the carriage
      // return.
      const std::size_t from = at + 18;
      found.insert(file.substr(from, file.find('\r', from) - from));
    }
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), c.categories)
        << c.options.size();
  }
  // The setting: with the Omer no longer left out, it is exported.
  ASSERT_EQ(Run({"settings", "set", "ExportKindsLeftOut", "0"}).code, kExitOk);
  // Lag BaOmer, day 33, is 16 May 2025, and the count of that evening is already 34.
  ASSERT_EQ(Run({"export", "2025-05-16", "2025-05-16"}).code, kExitOk);
  EXPECT_NE(FileBytes(Ics()).find("SUMMARY:Omer 34\r\n"), std::string::npos);
}

// The learning of the schedules of the Learning setting and the molad of Shabbat Mevarchim, on
// the Shabbat of Hanukkah 5785 that announces Tevet.
TEST_F(ExportCommandTest, LearningAndTheMoonAreKindsOfTheirOwn) {
  const std::string daf = "SUMMARY:Daf Yomi: Sanhedrin 11\r\n";
  const std::string tehillim = "SUMMARY:Tehillim 120-134\r\n";
  const std::string molad = "SUMMARY:Molad Tevet: Yom Sheni\\, 17:33 and 16 chalakim\r\n";
  // Exports the one Shabbat and returns the whole file. It uses EXPECT because a failing ASSERT
  // returns without a value, which does not compile in a function that returns text.
  const auto exported = [&](std::vector<std::string> options) {
    std::vector<std::string> args = {"export", "2024-12-28", "2024-12-28"};
    args.insert(args.end(), options.begin(), options.end());
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitOk) << result.err;
    return FileBytes(Ics());
  };
  // No schedule chosen: no learning, but the molad.
  std::string file = exported({});
  EXPECT_EQ(file.find("SUMMARY:Daf Yomi"), std::string::npos);
  EXPECT_NE(file.find(molad), std::string::npos) << file;
  EXPECT_NE(file.find("CATEGORIES:Orelin,moon\r\n"), std::string::npos);

  // Daf Yomi (bit 1) and Tehillim (bit 64).
  ASSERT_EQ(Run({"settings", "set", "Learning", "65"}).code, kExitOk);
  struct Case {
    std::vector<std::string> options;
    bool learning;
    bool moon;
  };
  // These rows also write to one file in turn, so false means that items of an earlier row were
  // removed. The second row must take out the learning that the first one wrote, and the third
  // must bring it back.
  const Case cases[] = {
      {{}, true, true},
      {{"--no-learning"}, false, true},
      {{"--no-moon"}, true, false},
      {{"--kinds", "learning"}, true, false},
  };
  for (const Case& c : cases) {
    // An empty list has no back(), so the first row needs a name of its own.
    SCOPED_TRACE(c.options.empty() ? "defaults" : c.options.back());
    file = exported(c.options);
    // Comparing two truth values checks presence and absence with the same line.
    EXPECT_EQ(file.find(daf) != std::string::npos, c.learning);
    EXPECT_EQ(file.find(tehillim) != std::string::npos, c.learning);
    EXPECT_EQ(file.find("CATEGORIES:Orelin,learning\r\n") != std::string::npos, c.learning);
    EXPECT_EQ(file.find(molad) != std::string::npos, c.moon);
  }
  // The same items again are the same items.
  exported({});
  // The last row left only learning in the file, so the export just before brings back the default
  // kinds and this one has nothing to write. It calls Run itself because the counts are wanted,
  // not the file.
  const CliResult again = Run({"export", "2024-12-28", "2024-12-28"});
  EXPECT_NE(again.out.find("written\t0\n"), std::string::npos) << again.out;
}

TEST_F(ExportCommandTest, BadArgumentsAreRefused) {
  // Some rows are wrong only in combination: --undo takes no date, --all needs --undo, and the
  // same --no-KIND may not be given twice. Others are well formed but name an unknown option or
  // kind, or a day past the covered years.
  const std::vector<std::vector<std::string>> cases = {
      {"export"},
      {"export", "2024-11-01"},
      {"export", "2024-11-01", "2024-02-30"},
      {"export", "2024-11-01", "3500-01-01"},
      {"export", "2024-11-01", "2024-11-02", "--reminders"},
      {"export", "--undo", "2024-11-01"},
      {"export", "2024-11-01", "2024-11-02", "--all"},
      {"export", "2024-11-01", "2024-11-02", "--ics"},
      {"export", "2024-11-01", "2024-11-02", "--kinds", "rosh-hodesh,omers"},
      {"export", "2024-11-01", "2024-11-02", "--no-rosh-hodesh", "--no-rosh-hodesh"},
  };
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args.back();
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  // Refused arguments must leave nothing behind, not even an empty calendar.
  EXPECT_FALSE(std::filesystem::exists(Ics()));
}

TEST_F(ExportCommandTest, AFailedWriteOrAFileThatIsNoCalendarFails) {
  // The folder "none" does not exist, and export must report that instead of creating it.
  const CliResult missing =
      Run({"export", "2024-11-01", "2024-11-02", "--ics", (folder / "none" / "x.ics").string()});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_NE(missing.err.find("Could not write the calendar file"), std::string::npos);

  // A file that does not read as a calendar may hold something else of the user's, so both export
  // and undo must leave its bytes alone.
  WriteBytes(Ics(), "not a calendar\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", "2024-11-01", "2024-11-02"},
        std::vector<std::string>{"export", "--undo"}}) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitFailure);
    EXPECT_NE(result.err.find("cannot be read as a calendar"), std::string::npos) << result.err;
  }
  EXPECT_EQ(FileBytes(Ics()), "not a calendar\n");

  // As root, "--ics /dev/null" once replaced the system's /dev/null with a file.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", "2024-11-01", "2024-11-02", "--ics", "/dev/null"},
        std::vector<std::string>{"export", "--undo", "--ics", "/dev/null"}}) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitFailure);
    EXPECT_NE(result.err.find("is not a regular file"), std::string::npos) << result.err;
  }
  // The type is checked because an ordinary file put in its place would still exist under that
  // name.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace orelin::cli
