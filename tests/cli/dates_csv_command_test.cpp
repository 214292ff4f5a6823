/*
 * Checks that personal dates survive a trip through a CSV file and that an import reports what it
 * did with the rows. The tests drive the command line through Run, on a registry and a documents
 * folder of their own, and compare exit codes, output and error text. Within a test the runs share
 * that registry, so a later expectation depends on what the earlier runs stored.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class DatesCsvTest : public CliWithOwnFiles {
 protected:
  std::string Listed() { return Run({"dates"}).out; }
  std::string csv = (folder / "family.csv").string();
};

TEST_F(DatesCsvTest, ExportThenImportIntoAnotherFolderListsTheSame) {
  // The note holds a line break, a comma and double quotes, which a CSV field can carry only when
  // it is quoted.
  ASSERT_EQ(Run({"dates", "add", "--kind", "yahrzeit", "--after-sunset", "2023-10-20",
                 "Grandfather", "line one\nline, \"two\""})
                .code,
            kExitOk);
  ASSERT_EQ(Run({"dates", "add", "2020-02-03", "אמא"}).code, kExitOk);
  const std::string before = Listed();
  const CliResult exported = Run({"dates", "export", "--csv", csv});
  ASSERT_EQ(exported.code, kExitOk) << exported.err;
  EXPECT_EQ(exported.out, "wrote 2 dates to \"" + csv + "\"\n");

  TempFolder other;
  const std::string otherRegistry = (other / "registry.sqlite3").string();
  // This registry starts empty, so both rows must come out as added; only the CSV file is shared
  // with the first one.
  const auto runOther = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--registry", otherRegistry, "--documents", other.Path().string()});
    return RunCommand(args);
  };
  const CliResult imported = runOther({"dates", "import", "--csv", csv});
  ASSERT_EQ(imported.code, kExitOk) << imported.err;
  EXPECT_EQ(imported.out, "added\tGrandfather\nadded\tאמא\n2 added, 0 kept, 0 replaced\n");
  EXPECT_EQ(runOther({"dates"}).out, before);
}

TEST_F(DatesCsvTest, ABadRowRefusesTheWholeFileUnlessSkipped) {
  WriteBytes(csv, "name;date;kind\nMom;2023-10-20;birthday\nDad;2023-13-01;\nSis;2024-01-01;\n");
  const CliResult refused = Run({"dates", "import", "--csv", csv});
  EXPECT_EQ(refused.code, kExitFailure);
  EXPECT_TRUE(refused.out.empty());
  EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
  EXPECT_NE(refused.err.find("line 3: the date must be YYYY-MM-DD, not '2023-13-01'"),
            std::string::npos)
      << refused.err;
  EXPECT_EQ(Listed(), "");

  const CliResult dry = Run({"dates", "import", "--dry-run", "--skip-bad", "--csv", csv});
  ASSERT_EQ(dry.code, kExitOk) << dry.err;
  EXPECT_EQ(dry.out,
            "would add\tMom\nwould add\tSis\n2 to add, 0 to keep, 0 to replace; nothing was "
            "written (--dry-run)\n");
  EXPECT_NE(dry.err.find("line 3 skipped"), std::string::npos) << dry.err;
  EXPECT_EQ(Listed(), "");

  // Gives Mom another day and a note, so that her row meets a date of the same name while Sis is
  // still new.
  ASSERT_EQ(Run({"dates", "add", "2000-01-01", "Mom", "mine"}).code, kExitOk);
  const CliResult kept = Run({"dates", "import", "--skip-bad", "--csv", csv});
  ASSERT_EQ(kept.code, kExitOk) << kept.err;
  EXPECT_EQ(Lines(kept.out).front(),
            "kept (a date of that name is there; --replace replaces it)\tMom");
  EXPECT_NE(Listed().find("2000-01-01"), std::string::npos);
  const CliResult replaced = Run({"dates", "import", "--skip-bad", "--replace", "--csv", csv});
  ASSERT_EQ(replaced.code, kExitOk) << replaced.err;
  // Sis was added by the run before, so her row now changes nothing and counts as kept.
  EXPECT_EQ(Lines(replaced.out), (std::vector<std::string>{"replaced\tMom", "kept (the same)\tSis",
                                                           "0 added, 1 kept, 1 replaced"}));
  // The file has no note column, so replacing Mom also drops her note "mine".
  EXPECT_EQ(Lines(Listed()).front(), "2023-10-20\t5\t2\t5784\tMom\t\tbirthday\tMom.hdate\t");
}

TEST_F(DatesCsvTest, FilesThatCannotBeUsedAreSaidSo) {
  // A file that cannot be read or written is a failure of the run, while an option without its
  // value is a usage error.
  const struct {
    std::vector<std::string> args;
    int code;
    const char* said;
  } cases[] = {
      {{"dates", "import", "--csv", (folder / "missing.csv").string()},
       kExitFailure,
       "there is no such file"},
      {{"dates", "import", "--csv", folder.Path().string()}, kExitFailure, "not a regular file"},
      {{"dates", "export", "--csv", folder.Path().string()}, kExitFailure, "could not write"},
      {{"dates", "import"}, kExitUsage, "--csv needs the name of a file"},
  };
  for (const auto& c : cases) {
    const CliResult result = Run(c.args);
    EXPECT_EQ(result.code, c.code) << c.said;
    EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace orelin::cli
