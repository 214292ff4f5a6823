#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

// The Hebrew of the command line as it was written when Hebrew had tables of its own, kept
// word for word under golden/he since the texts moved to the message catalogs: every help
// text, the screens, the tables of a range and of a year, the day times, the personal dates,
// the export's items and the messages of refused input. With ORELIN_UPDATE_GOLDEN=1 the files
// are written instead (read the difference before committing it).
class HebrewKeptTest : public CliWithOwnFiles {
 protected:
  void SetUp() override {
    ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
    ASSERT_EQ(Run({"settings", "set", "bIsDiaspora", "1"}).code, kExitOk);
    // The zone table's rules depend on no time-zone database of the system.
    ASSERT_EQ(Run({"settings", "set", "ZoneRules", "0"}).code, kExitOk);
    ASSERT_EQ(Run({"dates", "add", "1990-10-29", "Avi", "born in Haifa"}).code, kExitOk);
    ASSERT_EQ(Run({"dates", "add", "--kind", "yahrzeit", "2015-10-23", "Bina"}).code, kExitOk);
  }

  // What a run printed, with the temporary folders named alike in every run.
  std::string Printed(const std::vector<std::string>& args) {
    std::vector<std::string> hebrew = {"--language", "he"};
    hebrew.insert(hebrew.end(), args.begin(), args.end());
    const CliResult result = Run(hebrew);
    std::string text = result.out;
    if (!result.err.empty()) text += "--- standard error ---\n" + result.err;
    text += "--- exit code " + std::to_string(result.code) + " ---\n";
    for (const auto& [path, name] : {std::pair{folder.Path().string(), "FOLDER"},
                                     std::pair{documents.Path().string(), "DOCUMENTS"}})
      text = std::regex_replace(
          text,
          std::regex(std::regex_replace(path, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)")),
          name);
    return text;
  }

  void Compare(const std::string& name, const std::string& text) {
    const std::filesystem::path golden =
        std::filesystem::path(ORELIN_GOLDEN_DIR) / "he" / (name + ".txt");
    if (std::getenv("ORELIN_UPDATE_GOLDEN") != nullptr) {
      std::filesystem::create_directories(golden.parent_path());
      std::ofstream(golden, std::ios::binary) << text;
      return;
    }
    EXPECT_EQ(text, FileBytes(golden)) << name;
  }
};

TEST_F(HebrewKeptTest, HelpOfEveryCommand) {
  Compare("help-overview", Printed({"--help"}));
  for (const char* command : {"calendar", "convert", "day", "report", "omer", "times", "dates",
                              "cities", "city", "settings", "export", "print", "caldav"})
    Compare(std::string("help-") + command, Printed({command, "--help"}));
}

TEST_F(HebrewKeptTest, ScreensTablesAndTimes) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"day-weekday", {"day", "2024-11-12"}},
      {"day-friday-yom-tov", {"day", "2024-10-04"}},
      {"day-pessah", {"day", "2025-04-13"}},
      {"day-shabbat-rosh-hodesh", {"day", "2025-03-01"}},
      {"day-chanuka", {"day", "2024-12-31"}},
      {"day-personal-dates", {"day", "2024-11-11"}},
      {"day-omer", {"day", "2025-05-02"}},
      {"day-json", {"day", "2024-10-03", "--json"}},
      // Two years, a leap one among them: every holiday, portion and named Shabbat.
      {"calendar-two-years", {"calendar", "2023-09-01", "2025-10-31"}},
      {"calendar-israel", {"calendar", "--israel", "2025-04-01", "2025-06-30"}},
      {"convert-weekday", {"convert", "2024-10-03"}},
      {"convert-adar-i", {"convert", "2024-03-15"}},
      {"report-year", {"report", "5785"}},
      {"report-hagim-leap", {"report", "5784", "--hagim-only"}},
      {"report-parashiot", {"report", "5785", "--parashiot-only"}},
      {"omer", {"omer", "5785"}},
      {"times", {"times", "2025-06-20"}},
      {"times-zmanim-12h", {"times", "2025-03-14", "--zmanim", "--12h"}},
      {"dates", {"dates"}},
      {"dates-show", {"dates", "show", "--years", "3", "--from", "2025-01-01", "Avi"}},
      {"city", {"city"}},
      {"settings", {"settings"}},
      {"export", {"export", "2025-04-10", "2025-04-24"}},
  };
  for (const auto& [name, args] : cases)
    Compare(name, Printed(args));
}

// The export's items: their titles and descriptions in the calendar file.
TEST_F(HebrewKeptTest, ExportedItems) {
  ASSERT_NE(Printed({"export", "2025-04-10", "2025-04-24", "--reminder"}).find("exit code 0"),
            std::string::npos);
  std::string items;
  std::istringstream file(FileBytes(documents / "Orelin.ics"));
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("SUMMARY") || line.starts_with("DESCRIPTION") || line.starts_with(" "))
      items += line + '\n';
  }
  Compare("export-items", items);
}

TEST_F(HebrewKeptTest, MessagesOfRefusedInput) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"refused-date", {"convert", "2024-13-01"}},
      {"refused-hebrew-date", {"convert", "--hebrew", "5785", "7", "1"}},
      {"refused-year", {"report", "99999"}},
      {"refused-command", {"nosuch"}},
      {"refused-option", {"times", "2025-01-01", "--nosuch"}},
      {"refused-date-name", {"dates", "show", "Nobody"}},
      {"refused-setting", {"settings", "set", "NoSuchKey", "1"}},
      {"refused-city", {"city", "set", "99999"}},
  };
  for (const auto& [name, args] : cases)
    Compare(name, Printed(args));
}

}  // namespace
}  // namespace orelin::cli
