/*
 * Checks importing and exporting personal dates as CSV against a real store holding one date,
 * "Mom". An import goes in two steps: Open reads the file and returns either a refusal or a plan,
 * whose Summary can be read and whose replace choice can be changed before Import writes to the
 * store.
 */
#include "views/dates_csv.h"

#include <gtest/gtest.h>

#include "settings/registry_store.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

class DatesCsvModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(store.SaveDates(std::vector<DateToSave>{{CivilDateTime::FromParts(2000, 1, 1), "Mom",
                                                       "mine", DateKind::birthday, false}}),
              -1);
  }
  // Members are built in this order and destroyed in reverse, so the registry outlives the store
  // that holds its address, and each folder outlives what was opened in it.
  TempFolder temp;
  RegistryStore registry{temp / "registry.sqlite3"};
  TempFolder documents;
  PersonalDateStore store{documents.Path(), &registry};
  std::filesystem::path csv = temp / "family.csv";
};

TEST_F(DatesCsvModelTest, TheSummaryTellsWhatImportWillDoAndReplacingIsAChoice) {
  WriteBytes(csv, "name,date,kind\nMom,2023-10-20,birthday\nDad,2023-13-01,\nSis,2024-01-01,\n");
  ReplyWith<std::optional<DatesImport>> opened = DatesImport::Open(store, csv, Language::english);
  ASSERT_TRUE(opened.payload) << opened.message;
  DatesImport& import = *opened.payload;
  EXPECT_TRUE(import.CanReplace());
  EXPECT_EQ(import.Summary(),
            "1 to add, 1 to keep, 0 to replace\n"
            "kept: 'Mom' (a date of that name is there)\n"
            "line 3 is left out: the date must be YYYY-MM-DD, not '2023-13-01'");
  import.SetReplace(true);
  // The first 34 characters are the counts line with its newline.
  EXPECT_EQ(import.Summary().substr(0, 34), "1 to add, 0 to keep, 1 to replace\n");
  const Reply done = import.Import();
  EXPECT_TRUE(done.IsDone());
  EXPECT_EQ(done.message, "1 added, 0 kept, 1 replaced");
  ASSERT_EQ(store.Dates().size(), 2u);
  // Mom now has the file's date instead of 1 January 2000.
  EXPECT_EQ(store.Dates()[0].date, CivilDateTime::FromParts(2023, 10, 20));
}

TEST_F(DatesCsvModelTest, AFileThatCannotBeImportedIsRefusedBeforeAnythingIsShown) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "line 1: the file is empty"},
      {"name,date\n\"Mom,2023-10-20\n", "line 2: a quoted field is never closed"},
  };
  for (const auto& [bytes, said] : cases) {
    WriteBytes(csv, bytes);
    const ReplyWith<std::optional<DatesImport>> opened =
        DatesImport::Open(store, csv, Language::english);
    EXPECT_FALSE(opened.payload);
    EXPECT_EQ(opened.kind, Reply::Kind::refused);
    EXPECT_NE(opened.message.find(said), std::string::npos) << opened.message;
  }
  // The refusal is worded in the language given to Open.
  const ReplyWith<std::optional<DatesImport>> missing =
      DatesImport::Open(store, temp / "none.csv", Language::hebrew);
  EXPECT_EQ(missing.kind, Reply::Kind::refused);
  EXPECT_NE(missing.message.find("אין קובץ כזה"), std::string::npos) << missing.message;
}

TEST_F(DatesCsvModelTest, ExportWritesTheFileAndSaysHowMany) {
  const Reply written = ExportDatesToCsv(store, csv, Language::english);
  EXPECT_TRUE(written.IsDone());
  EXPECT_EQ(written.message, "wrote 1 dates to " + csv.string());
  EXPECT_EQ(ReadDateCsvFile(csv, Language::english).dates.size(), 1u);
  // The target is an existing folder, which cannot be written as a file.
  const Reply refused = ExportDatesToCsv(store, temp.Path(), Language::english);
  EXPECT_EQ(refused.kind, Reply::Kind::refused);
}

}  // namespace
}  // namespace orelin
