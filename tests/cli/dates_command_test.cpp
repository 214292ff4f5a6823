#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "support/temp_folder.h"

namespace orelin::cli {
namespace {

class DatesCommandTest : public ::testing::Test {
 protected:
  CliResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--documents", folder.Path().string(), "dates"});
    return RunCommand(args);
  }
  TempFolder folder;
};

TEST_F(DatesCommandTest, AddedDatesAreListedOnePerLine) {
  const CliResult added = Run({"add", "2024-03-24", "Purim birthday", "first line\nsecond\tx\\y"});
  ASSERT_EQ(added.code, kExitOk) << added.err;
  EXPECT_EQ(added.out,
            "2024-03-24\t14\t7\t5784\tPurim birthday\tfirst line\\nsecond\\tx\\\\y\tother\n");
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom"}).code, kExitOk);

  const CliResult listed = Run({});
  ASSERT_EQ(listed.code, kExitOk) << listed.err;
  const std::vector<std::string> expected = {
      "2023-10-20\t5\t2\t5784\tMom\t\tother",
      "2024-03-24\t14\t7\t5784\tPurim birthday\tfirst line\\nsecond\\tx\\\\y\tother",
  };
  EXPECT_EQ(Lines(listed.out), expected);
  EXPECT_TRUE(listed.err.empty());
}

TEST_F(DatesCommandTest, ANameMayBeginWithADashAfterTheMarker) {
  ASSERT_EQ(Run({"add", "--", "2023-10-20", "-Mom-", "--notes"}).code, kExitOk);
  EXPECT_EQ(Run({}).out, "2023-10-20\t5\t2\t5784\t-Mom-\t--notes\tother\n");
  EXPECT_EQ(Run({"delete", "--", "-Mom-"}).code, kExitOk);
  EXPECT_EQ(Run({"add", "2023-10-20", "Mom", "--", "notes", "extra"}).code, kExitUsage);
}

TEST_F(DatesCommandTest, AddingUnderTheSameNameReplacesTheDate) {
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom", "old"}).code, kExitOk);
  ASSERT_EQ(Run({"add", "2024-12-01", "Mom", "new\r\nnotes"}).code, kExitOk);
  EXPECT_EQ(Run({}).out, "2024-12-01\t30\t2\t5785\tMom\tnew\\nnotes\tother\n");
  EXPECT_EQ(FolderContents(folder.Path()), std::set<std::string>{"Mom.hdate"});
}

TEST_F(DatesCommandTest, DeleteRemovesTheFileOfTheName) {
  ASSERT_EQ(Run({"add", "2023-10-20", "Mom"}).code, kExitOk);
  const CliResult deleted = Run({"delete", "Mom"});
  EXPECT_EQ(deleted.code, kExitOk) << deleted.err;
  EXPECT_TRUE(Run({}).out.empty());

  const CliResult missing = Run({"delete", "Mom"});
  EXPECT_EQ(missing.code, kExitFailure);
  EXPECT_EQ(Lines(missing.err).size(), 1u) << missing.err;
  EXPECT_NE(missing.err.find("Mom.hdate"), std::string::npos) << missing.err;
}

TEST_F(DatesCommandTest, BadInputIsRefusedAndWritesNothing) {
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
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.hdate"));
}

TEST_F(DatesCommandTest, AMissingFolderListsNothingAndCannotBeWritten) {
  const std::string missing = (folder.Path() / "missing").string();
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
