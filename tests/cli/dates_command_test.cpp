/*
 * Tests the `dates` command, which keeps each personal date as an .hdate file in the documents
 * folder. A test adds, replaces or deletes through Run and then compares the listing or the folder
 * itself; where `add` could not produce the file wanted, the test writes, links or renames it
 * directly. Two tests also run `day`, which reads the same folder. The folder is temporary and
 * fresh for each test, so expected listings are complete.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "personal/hdate_codec.h"
#include "support/temp_folder.h"

namespace orelin::cli {
namespace {

class DatesCommandTest : public ::testing::Test {
 protected:
  // Passes no --registry, so tests that run `day` call RunCommand themselves and name a temporary
  // database.
  CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--documents", folder.Path().string(), "dates"});
    return RunCommand(args);
  }
  TempFolder folder;
};

TEST_F(DatesCommandTest, AddedDatesAreListedOnePerLine) {
  const CliResult added = Run({"add", "2024-03-24", "Purim birthday", "first line\nsecond\tx\\y"});
  ASSERT_EQ(added.code, kExitOk) << added.err;
  // The columns begin with the civil date, the Hebrew day, month and year, the name and the notes.
  // Months count from Tishri as 1, so 14 and 7 in the leap year 5784 are 14 Adar II. A line break,
  // tab or backslash in the notes is written as an escape, which keeps a date on one line and its
  // columns apart.
  EXPECT_EQ(added.out,
            "2024-03-24\t14\t7\t5784\tPurim birthday\tfirst line\\nsecond\\tx\\\\y\tother\tPurim "
            "birthday.hdate\t\n");
  // Added second but listed first: the listing does not follow the order of adding. Order by date
  // and order by file name would look the same here.
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom"}).code, kExitOk);

  const CliResult listed = Run({});
  ASSERT_EQ(listed.code, kExitOk) << listed.err;
  const std::vector<std::string> expected = {
      "2023-10-20\t5\t2\t5784\tMom\t\tother\tMom.hdate\t",
      "2024-03-24\t14\t7\t5784\tPurim birthday\tfirst line\\nsecond\\tx\\\\y\tother\tPurim "
      "birthday.hdate\t",
  };
  EXPECT_EQ(Lines(listed.out), expected);
  EXPECT_TRUE(listed.err.empty());
}

TEST_F(DatesCommandTest, ANameMayBeginWithADashAfterTheMarker) {
  ASSERT_EQ(Run({"add", "--", "2023-10-20", "-Mom-", "--notes"}).code, kExitOk);
  EXPECT_EQ(Run({}).out, "2023-10-20\t5\t2\t5784\t-Mom-\t--notes\tother\t-Mom-.hdate\t\n");
  EXPECT_EQ(Run({"delete", "--", "-Mom-"}).code, kExitOk);
  // The marker itself is not counted, which leaves date, name, notes and one argument too many.
  EXPECT_EQ(Run({"add", "2023-10-20", "Mom", "--", "notes", "extra"}).code, kExitUsage);
}

TEST_F(DatesCommandTest, ANameOfAnotherDateIsOnlyReplacedWhenAsked) {
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom", "old"}).code, kExitOk);
  // The arguments are well formed, so this is a failure and not bad usage, and the message names
  // the option that would allow it.
  const CliResult refused = Run({"add", "2024-12-01", "Mom", "new"});
  EXPECT_EQ(refused.code, kExitFailure);
  EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
  EXPECT_NE(refused.err.find("--replace"), std::string::npos) << refused.err;
  EXPECT_EQ(Run({}).out, "2023-10-20\t5\t2\t5784\tMom\told\tother\tMom.hdate\t\n");

  // The notes' CR LF comes back as a single line break in the listing below.
  ASSERT_EQ(Run({"add", "--replace", "2024-12-01", "Mom", "new\r\nnotes"}).code, kExitOk);
  EXPECT_EQ(Run({}).out, "2024-12-01\t30\t2\t5785\tMom\tnew\\nnotes\tother\tMom.hdate\t\n");
  // The new date took over the old file, and no temporary file stays behind.
  EXPECT_EQ(FolderContents(folder.Path()), std::set<std::string>{"Mom.hdate"});
}

TEST_F(DatesCommandTest, AFileThatCannotBeReadStillHoldsItsName) {
  // A link to nowhere and a folder in the way: neither can be read, and neither is replaced.
  std::filesystem::create_symlink(folder.Path() / "nowhere", folder / "Gone.hdate");
  std::filesystem::create_directory(folder / "Folder.hdate");
  // A check that followed the link would find no file and take the name for free, so the link
  // itself has to count as holding it.
  for (const std::string name : {"Gone", "Folder"}) {
    EXPECT_EQ(Run({"add", "2023-10-20", name}).code, kExitFailure) << name;
  }
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "Gone.hdate"));
  // Replacing puts a regular file in the link's place. Had the date been written through the link,
  // Gone.hdate would still be one.
  EXPECT_EQ(Run({"add", "--replace", "2023-10-20", "Gone"}).code, kExitOk);
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "Gone.hdate"));
}

TEST_F(DatesCommandTest, AFolderThatCannotBeReadIsAnErrorNotAnEmptyList) {
  // A file where the folder should be cannot be listed, whoever runs the test (root reads
  // folders without permission).
  const std::filesystem::path notAFolder = folder / "file";
  WriteBytes(notAFolder, "x");
  const CliResult listed = RunCommand({"--documents", notAFolder.string(), "dates"});
  EXPECT_EQ(listed.code, kExitFailure);
  EXPECT_TRUE(listed.out.empty());
  EXPECT_NE(listed.err.find("cannot be read"), std::string::npos) << listed.err;
  // For `day` the personal dates are only a part of the output, so it warns and still succeeds,
  // where `dates` has nothing else to give and fails.
  const CliResult day = RunCommand({"--documents", notAFolder.string(), "--registry",
                                    (folder / "r.sqlite3").string(), "day", "2024-01-01"});
  EXPECT_EQ(day.code, kExitOk);
  EXPECT_NE(day.err.find("cannot be read"), std::string::npos) << day.err;
}

TEST_F(DatesCommandTest, AFileWhoseNameDiffersFromItsDateIsListedAndDeletedByItsFileName) {
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom"}).code, kExitOk);
  // Only the file name changes. The name inside the file is still Mom, so the listing shows both,
  // and `delete` goes by the file: "Mom" looks for Mom.hdate, which is gone, while a full file
  // name is taken as it is.
  std::filesystem::rename(folder / "Mom.hdate", folder / "copy of mom.hdate");
  EXPECT_EQ(Run({}).out, "2023-10-20\t5\t2\t5784\tMom\t\tother\tcopy of mom.hdate\t\n");
  EXPECT_EQ(Run({"delete", "Mom"}).code, kExitFailure);
  EXPECT_EQ(Run({"delete", "copy of mom.hdate"}).code, kExitOk);
  EXPECT_TRUE(FolderContents(folder.Path()).empty());
}

TEST_F(DatesCommandTest, ControlCharactersFromFilesAreWrittenEscaped) {
  // The name and notes carry terminal escape sequences, and the notes also imitate a heading of
  // the `day` output on a line of their own.
  ASSERT_EQ(Run({"add", "2023-10-20", "Evil\x1b]0;title\x07", "\x1b[2J\n== Times View\x7f"}).code,
            kExitOk);
  const std::string line =
      "2023-10-20\t5\t2\t5784\tEvil\\x1b]0;title\\x07\t\\x1b[2J\\n== Times "
      "View\\x7f\tother\tEvil\\x1b]0;title\\x07.hdate\t\n";
  EXPECT_EQ(Run({}).out, line);
  // 20 October 2023 is 5 Heshvan 5784 and 6 November 2024 is 5 Heshvan 5785, so the date's
  // anniversary falls on this day and its notes are printed.
  const CliResult day = RunCommand({"--documents", folder.Path().string(), "--registry",
                                    (folder / "r.sqlite3").string(), "day", "2024-11-06"});
  ASSERT_EQ(day.code, kExitOk) << day.err;
  EXPECT_EQ(day.out.find('\x1b'), std::string::npos);
  // The first and last match are the same, so the heading is not there twice: the line break in
  // the notes was escaped.
  EXPECT_EQ(day.out.find("\n== Times View"), day.out.rfind("\n== Times View"));
  EXPECT_NE(day.out.find("\\x1b[2J\\n== Times View\\x7f\n"), std::string::npos) << day.out;
}

// A file name that is no UTF-8 (0x9B alone is an 8-bit CSI) is told byte by byte, and a date
// stored in the last half second of its day is listed on that day, as its Hebrew columns are.
TEST_F(DatesCommandTest, FileNamesOfRawBytesAndTheLastHalfSecondOfADayAreListedTruly) {
  // This is 86399.7 seconds into 20 October. Rounded to the nearest second it would already be
  // midnight of the 21st.
  const CivilDateTime lastHalfSecond =
      CivilDateTime::FromParts(2023, 10, 20) + TimeSpan((86400.0 - 0.3) / 86400.0);
  WriteBytes(folder / "Late.hdate", EncodeHdate({lastHalfSecond, "Late", ""}));
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // 2 of "2J" would become part of it.
  WriteBytes(folder /
                 "csi\x9b"
                 "2J.hdate",
             EncodeHdate({CivilDateTime::FromParts(2023, 10, 21), "csi", ""}));
  const CliResult listed = Run({});
  ASSERT_EQ(listed.code, kExitOk) << listed.err;
  const std::vector<std::string> expected = {
      "2023-10-20\t5\t2\t5784\tLate\t\tother\tLate.hdate\t",
      "2023-10-21\t6\t2\t5784\tcsi\t\tother\tcsi\\x9b2J.hdate\t",
  };
  EXPECT_EQ(Lines(listed.out), expected);
}

TEST_F(DatesCommandTest, DeleteRemovesTheFileOfTheName) {
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom"}).code, kExitOk);
  const CliResult deleted = Run({"delete", "Mom"});
  EXPECT_EQ(deleted.code, kExitOk) << deleted.err;
  EXPECT_TRUE(Run({}).out.empty());

  // The name is well formed but has no file any more, so this is a failure, and the message names
  // the file looked for.
  const CliResult missing = Run({"delete", "Mom"});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_EQ(Lines(missing.err).size(), 1u) << missing.err;
  EXPECT_NE(missing.err.find("Mom.hdate"), std::string::npos) << missing.err;
}

TEST_F(DatesCommandTest, BadInputIsRefusedAndWritesNothing) {
  // The name becomes a file name, so path separators of either kind, "..", an empty name and bytes
  // that are not UTF-8 are refused. 250 letters and ".hdate" make 256 bytes, one too many. The
  // years 0100 and 3430 lie just outside the calendar.
  const std::vector<std::vector<std::string>> cases = {
      {"add", "2023-10-20", ".."},
      {"add", "2023-10-20", "../escape"},
      {"add", "2023-10-20", "a\\b"},
      {"add", "2023-10-20", ""},
      {"add", "2023-10-20", "caf\xE9"},
      {"add", "2023-13-01", "Mom"},
      {"add", "0100-06-01", "Mom"},
      {"add", "3430-06-01", "Mom"},
      {"add", "2023-10-20"},
      {"add", "2023-10-20", "Mom", "notes", "more"},
      {"add", "2023-10-20", std::string(250, 'n')},
      {"add", "2023-10-20", "Mom", "caf\xE9"},
      {"add", "--replace", "--replace", "2023-10-20", "Mom"},
      {"delete", "../escape"},
      {"delete"},
      {"rename", "Mom"},
      {"extra"},
  };
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args[0] << ' ' << args.back();
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_TRUE(result.out.empty()) << args.back();
  }
  EXPECT_TRUE(FolderContents(folder.Path()).empty());
  // A name that climbed out of the folder would leave its file in the parent, where the check
  // above does not look.
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.hdate"));
}

TEST_F(DatesCommandTest, ANameTooLongForAFileNameSaysSo) {
  const CliResult result = Run({"add", "2023-10-20", std::string(50000, 'n')});
  EXPECT_EQ(result.code, kExitUsage);
  EXPECT_NE(result.err.find("name too long"), std::string::npos);
  // The message must not repeat the 50000 letters.
  EXPECT_LT(result.err.size(), 200u);
  // 249 bytes and ".hdate" are the longest file name there is.
  EXPECT_EQ(Run({"add", "2023-10-20", std::string(249, 'n')}).code, kExitOk);
}

TEST_F(DatesCommandTest, AMissingFolderListsNothingAndCannotBeWritten) {
  const std::string missing = (folder.Path() / "missing").string();
  // A folder that does not exist counts as having no dates yet, unlike one that cannot be read.
  // Adding does not create it and fails.
  const CliResult listed = RunCommand({"--documents", missing, "dates"});
  EXPECT_EQ(listed.code, kExitOk);
  EXPECT_TRUE(listed.out.empty());
  const CliResult added = RunCommand({"--documents", missing, "dates", "add", "2023-10-20", "Mom"});
  EXPECT_EQ(added.code, kExitFailure);
  EXPECT_EQ(Lines(added.err).size(), 1u) << added.err;
  EXPECT_TRUE(added.out.empty());
}

TEST_F(DatesCommandTest, HelpExplainsTheColumns) {
  const CliResult result = RunCommand({"dates", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  EXPECT_NE(result.out.find("hebrew-month(1-13)"), std::string::npos);
  EXPECT_NE(RunCommand({"--help"}).out.find("  dates"), std::string::npos);
}

}  // namespace
}  // namespace orelin::cli
