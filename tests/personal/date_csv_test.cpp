#include "personal/date_csv.h"

#include <gtest/gtest.h>

#include <map>

#include "personal/hdate_codec.h"
#include "settings/registry_store.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

struct Folder {
  TempFolder temp;
  RegistryStore registry{temp / "registry.sqlite3"};
  TempFolder documents;
  PersonalDateStore store{documents.Path(), &registry};
};

// Every date file's bytes with its kind and mark, by file name: what a round trip must keep.
std::map<std::string, std::string> Everything(PersonalDateStore& store) {
  store.LoadAll();
  std::map<std::string, std::string> all;
  for (const PersonalDate& date : store.Dates()) {
    all[date.fileName] = FileBytes(store.FolderPath() / date.fileName) + '|' +
                         std::string(DateKindName(date.kind)) + '|' +
                         (date.afterSunset ? "after" : "before");
  }
  return all;
}

TEST(DateCsv, ExportAndImportGiveBackEveryDateByteForByte) {
  Folder from;
  const std::vector<DateToSave> dates = {
      {CivilDateTime::FromParts(2023, 10, 20), "Grandfather, \"Saba\"", "line one\nline two",
       DateKind::yahrzeit, true},
      {CivilDateTime::FromParts(1950, 3, 1), "אמא; שרה", "windows\r\nbreaks, \"quoted\"\r\n",
       DateKind::birthday, false},
      // A time of day no second divides, as a file from elsewhere may hold; and one before
      // 1899, whose day count is negative.
      {CivilDateTime(45219.0 + 0.1234567891234), " spaced name ", " ", DateKind::other, true},
      {CivilDateTime::FromParts(1700, 1, 1, 23, 59, 59), "Old", "", DateKind::other, false},
      {CivilDateTime::FromParts(2024, 3, 24), "=1+1", "tab\there\x01", DateKind::birthday, true},
  };
  ASSERT_EQ(from.store.SaveDates(dates), -1);
  const std::map<std::string, std::string> before = Everything(from.store);
  ASSERT_EQ(before.size(), dates.size());

  const std::string csv = DatesToCsv(from.store.Dates());
  Folder to;
  const CsvDates read = ReadDateCsv(csv, Language::english);
  ASSERT_TRUE(read.problems.empty()) << read.problems.front().reason;
  const std::vector<ImportStep> plan = PlanDateImport(read.dates, to.store, false);
  ASSERT_EQ(ApplyDateImport(plan, to.store), -1);
  EXPECT_EQ(Everything(to.store), before);
  // And the file written again from the imported dates is the same file.
  EXPECT_EQ(DatesToCsv(to.store.Dates()), csv);
}

TEST(DateCsv, SpreadsheetsWaysOfWritingReadAlike) {
  const CsvDate expected{
      2, "Mom", CivilDateTime::FromParts(2023, 10, 19), true, DateKind::birthday, "a;b\nc"};
  const struct {
    const char* what;
    std::string csv;
  } cases[] = {
      {"as exported",
       "\xEF\xBB\xBFname,date,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,"
       "notes\r\nMom,2023-10-19,5,2,5784,yes,birthday,\"a;b\nc\"\r\n"},
      {"no byte-order mark, LF",
       "name,date,after_sunset,kind,notes\nMom,2023-10-19,yes,birthday,"
       "\"a;b\nc\"\n"},
      {"semicolons, columns in another order, header in words",
       "Notes;Kind;After Sunset;Date;Name\r\n\"a;b\nc\";Birthday;1;2023-10-19;Mom\r\n"},
      {"lone CRs, a blank line, no end of line",
       "name,date,after_sunset,kind,notes\r\r"
       "Mom,2023-10-19,true,birthday,\"a;b\nc\""},
      {"Hebrew day only (after sunset: the civil evening before)",
       "name,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,notes\n"
       "Mom,5,2,5784,yes,birthday,\"a;b\nc\"\n"},
      {"both, agreeing",
       "name,date,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,notes\n"
       "Mom,2023-10-19,5,2,5784,yes,birthday,\"a;b\nc\"\n"},
      {"an unknown column is left alone",
       "name,date,after_sunset,kind,notes,file\n"
       "Mom,2023-10-19,yes,birthday,\"a;b\nc\",x.hdate\n"},
  };
  for (const auto& c : cases) {
    CsvDates read = ReadDateCsv(c.csv, Language::english);
    ASSERT_TRUE(read.problems.empty()) << c.what << ": " << read.problems.front().reason;
    ASSERT_EQ(read.dates.size(), 1u) << c.what;
    read.dates[0].line = expected.line;
    EXPECT_EQ(read.dates[0], expected) << c.what;
  }
}

TEST(DateCsv, EachBadRowIsNamedByItsLineAndReason) {
  // Line 2 holds a field with two line breaks, so the rows after it begin three lines on.
  const std::string csv =
      "name,date,hebrew_day,hebrew_month,hebrew_year,after_sunset,kind,notes\n"
      "Good,2023-10-20,,,,,,\"one\ntwo\r\nthree\"\n"
      "Slash/Name,2023-10-20,,,,,,\n"
      "..,2023-10-20,,,,,,\n"
      ",2023-10-20,,,,,,\n"
      "Day,20/10/2023,,,,,,\n"
      "Kind,2023-10-20,,,,,cousin,\n"
      "Mark,2023-10-20,,,,maybe,,\n"
      "Mismatch,2023-10-20,6,2,5784,,,\n"
      "NoSuchDay,,30,2,5784,,,\n"
      "Nothing,,,,,,,\n"
      "Good,2024-01-01,,,,,,\n"
      "Latin1 \xE9,2023-10-20,,,,,,\n"
      "Early,0100-01-01,,,,,,\n"
      "Fine,2023-10-21,,,,no,other,\n"
      "Leap,2023-02-29,,,,,,\n"
      "April,2024-04-31 10:00:00,,,,,,\n";
  const CsvDates read = ReadDateCsv(csv, Language::english);
  EXPECT_FALSE(read.fatal);
  ASSERT_EQ(read.dates.size(), 2u);
  EXPECT_EQ(read.dates[0].name, "Good");
  EXPECT_EQ(read.dates[1].name, "Fine");
  EXPECT_EQ(read.dates[1].line, 17u);
  const std::pair<std::size_t, const char*> expected[] = {
      {5, "slash"},
      {6, "\"..\""},
      {7, "empty"},
      {8, "YYYY-MM-DD"},
      {9, "cousin"},
      {10, "maybe"},
      {11, "5-2-5784"},
      {12, "no Hebrew date"},
      {13, "neither"},
      {14, "on line 2"},
      {15, "UTF-8"},
      {16, "outside the years"},
      // Of the form, but no day of the calendar: said as such, not as a fault of the form.
      {18, "the date 2023-02-29 does not exist"},
      {19, "the date 2024-04-31 does not exist"},
  };
  ASSERT_EQ(read.problems.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(read.problems[i].line, expected[i].first) << read.problems[i].reason;
    EXPECT_NE(read.problems[i].reason.find(expected[i].second), std::string::npos)
        << read.problems[i].reason;
  }
}

TEST(DateCsv, AFileThatIsNoTableOfDatesIsRefusedWhole) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 1},
      {"\xEF\xBB\xBF", 1},
      {"date,kind\n2023-10-20,other\n", 1},          // no name column
      {"name,hebrew_day\nMom,5\n", 1},               // neither a date nor a whole Hebrew day
      {"name,date,Name\nMom,2023-10-20,x\n", 1},     // a column twice
      {"name,date\nMom,2023-10-20\n\"Dad,2024", 3},  // a quote never closed
      {"name,date\n\"Mom\"x,2023-10-20\n", 2},       // text after a closing quote
  };
  for (const auto& [csv, line] : cases) {
    const CsvDates read = ReadDateCsv(csv, Language::english);
    EXPECT_TRUE(read.fatal) << csv;
    EXPECT_TRUE(read.dates.empty()) << csv;
    ASSERT_EQ(read.problems.size(), 1u) << csv;
    EXPECT_EQ(read.problems[0].line, line) << csv;
  }
}

TEST(DateCsv, ADateOfTheSameNameIsOnlyReplacedWhenAsked) {
  Folder folder;
  ASSERT_EQ(
      folder.store.SaveDates(std::vector<DateToSave>{
          {CivilDateTime::FromParts(2023, 10, 20), "Same", "n", DateKind::birthday, false},
          {CivilDateTime::FromParts(2023, 10, 20), "Changed", "old", DateKind::other, false}}),
      -1);
  // A file of the name that cannot be read still holds the name.
  std::filesystem::create_directory(folder.documents / "Folder.hdate");
  const CsvDates read = ReadDateCsv(
      "name,date,kind,notes\nSame,2023-10-20,birthday,n\nChanged,2023-10-20,,new\n"
      "Folder,2023-10-20,,\nNew,2023-10-20,,\n",
      Language::english);
  ASSERT_EQ(read.dates.size(), 4u);
  const auto actions = [&](bool replace) {
    std::vector<std::pair<ImportAction, bool>> got;
    for (const ImportStep& step : PlanDateImport(read.dates, folder.store, replace))
      got.emplace_back(step.action, step.same);
    return got;
  };
  using enum ImportAction;
  EXPECT_EQ(actions(false), (std::vector<std::pair<ImportAction, bool>>{
                                {keep, true}, {keep, false}, {keep, false}, {add, false}}));
  const std::vector<ImportStep> plan = PlanDateImport(read.dates, folder.store, true);
  EXPECT_EQ(actions(true), (std::vector<std::pair<ImportAction, bool>>{
                               {keep, true}, {replace, false}, {replace, false}, {add, false}}));
  // The folder in the way cannot be replaced: the import stops there and says so, with the date
  // before it saved and the one after it not.
  std::error_code error;
  EXPECT_EQ(ApplyDateImport(plan, folder.store, &error), 2);
  EXPECT_TRUE(error);
  EXPECT_EQ(PersonalDateStore::ReadDateFile(folder.documents / "Changed.hdate")->notes, "new");
  EXPECT_FALSE(std::filesystem::exists(folder.documents / "New.hdate"));
}

}  // namespace
}  // namespace orelin
