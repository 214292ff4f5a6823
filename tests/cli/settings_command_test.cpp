/*
 * Runs the `settings` command in its show, set, reset and help forms and checks its listing, its
 * exit codes and what stays in the settings database. Each test has its fixture's own registry
 * file, so a value set by one run is there for the test's next run. The listing of a fresh
 * registry, kept as a constant, is the yardstick: refused input must leave it as it was, and a
 * reset must bring it back. Where that listing cannot tell a default from a choice of the same
 * value, the store itself is opened and the settings records are loaded from it.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"

namespace orelin::cli {
namespace {

// Name, tab and value in the order the command prints them. The whole list is compared, so a new
// setting or a changed default must be entered here at its own place.
const std::vector<std::string> kDefaultLines = {
    "FontSize\t80",
    "Animations\t1",
    "SplashScreen\t1",
    "FullScreen\t1",
    "Europe\t0",
    "Seconds\t1",
    "ZoneRules\t1",
    "SideBySide\t1",
    "Learning\t0",
    "ExportKindsLeftOut\t384",
    "ViewKindsLeftOut\t0",
    "ExportCandleItems\t1",
    "ReminderEvening\t1",
    "Language\t",
    "CandleLighting\t18",
    "MinhaBegin\t9.5",
    "MinhaEnd\t12",
    "MusafBegin\t0",
    "MusafEnd\t7",
    "ShaharitBegin\t45",
    "ShaharitEnd\t4",
    "ShemaBegin\t45",
    "ShemaEnd\t3",
    "YomTovEnd\t45",
    "bUseCivilDawn\t0",
    "DawnBegin\t72",
    "bUseCivilDusk\t0",
    "DuskBegin\t24",
    "bHebrewHourFromDawn\t0",
    "bIsDiaspora\t1",
    "bUseElevation\t0",
    "ZmanimShown\t0",
    "bLevanaSevenDays\t0",
    "bLevanaFifteenDays\t0",
    "bHanukkahAtSunset\t0",
    "YomTovEndRule\t0",
    "YomTovEndDegrees\t8.5",
};

class SettingsCommandTest : public CliWithOwnFiles {
 protected:
  // The exit code is dropped here, so a failing run shows up as a list that does not match.
  std::vector<std::string> Shown() { return Lines(Run({"settings"}).out); }
};

TEST_F(SettingsCommandTest, ShowsEveryValueWithItsDefault) {
  const CliResult result = Run({"settings"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  EXPECT_EQ(Lines(result.out), kDefaultLines);
  // Showing the defaults must not create the database: a mere look leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(registry));
}

TEST_F(SettingsCommandTest, SetChangesOneValueWithinTheDialogsRanges) {
  struct Case {
    std::string name, value, shown;
  };
  // The ends of the ranges are tried too: 40 and 200 for FontSize, 0 and 240 for CandleLighting,
  // whose neighbours 39, 201, -1 and 241 are refused in the next test.
  const std::vector<Case> accepted = {
      {"FontSize", "40", "FontSize\t40"},
      {"FontSize", "200", "FontSize\t200"},
      {"Europe", "1", "Europe\t1"},
      {"CandleLighting", "240", "CandleLighting\t240"},
      {"CandleLighting", "0", "CandleLighting\t0"},
      {"ShemaBegin", "40.5", "ShemaBegin\t40.5"},
      {"ShemaEnd", "12", "ShemaEnd\t12"},
      {"MinhaBegin", "0.25", "MinhaBegin\t0.25"},
      {"YomTovEnd", "72.5", "YomTovEnd\t72.5"},
      {"DawnBegin", "90", "DawnBegin\t90"},
      {"bUseCivilDusk", "1", "bUseCivilDusk\t1"},
      {"duskbegin", "30", "DuskBegin\t30"},  // names as in the registry, any case
      {"Learning", "255", "Learning\t255"},
  };
  for (const Case& c : accepted) {
    const CliResult result = Run({"settings", "set", c.name, c.value});
    ASSERT_EQ(result.code, kExitOk) << c.name << " " << result.err;
    EXPECT_EQ(result.out, "");
    // A new run prints the listing, so the value found has been through the database.
    const auto shown = Shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), c.shown), shown.end()) << c.shown;
  }
  // Setting replaces a value and adds no line: `duskbegin` must have changed DuskBegin, not made a
  // second entry.
  EXPECT_EQ(Shown().size(), kDefaultLines.size());
}

TEST_F(SettingsCommandTest, BadNamesAndValuesAreRefused) {
  // `nan` compares false with both ends of a range, so a check for "too small or too large" alone
  // would let it through.
  const std::vector<std::vector<std::string>> cases = {
      {"settings", "set", "CandleLighting", "241"},
      {"settings", "set", "CandleLighting", "12.5"},
      {"settings", "set", "CandleLighting", "-1"},
      {"settings", "set", "ShemaEnd", "12.5"},
      {"settings", "set", "ShemaBegin", "240.01"},
      {"settings", "set", "FontSize", "39"},
      {"settings", "set", "FontSize", "201"},
      {"settings", "set", "Europe", "2"},
      {"settings", "set", "Seconds", "yes"},
      {"settings", "set", "DawnBegin", "7.5"},
      {"settings", "set", "MinhaEnd", "nan"},
      {"settings", "set", "MinhaEnd", "inf"},
      {"settings", "set", "ShaharitBegin", "30"},
      {"settings", "set", "bIsDiaspora", "2"},
      {"settings", "set", "Learning", "256"},
      {"settings", "set", "FullScreen", "0"},
      {"settings", "set", "Colour", "1"},
      {"settings", "set", "FontSize"},
      {"settings", "set", "FontSize", "100", "extra"},
      {"settings", "reset", "all"},
      {"settings", "wipe"},
  };
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args[2];
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  // Compared once after all the cases: one refused line that stored its value would show here.
  EXPECT_EQ(Shown(), kDefaultLines);
}

TEST_F(SettingsCommandTest, ResetRestoresEveryDefault) {
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"FontSize", "150"}, {"Seconds", "0"}, {"ShemaEnd", "4"}, {"bUseCivilDawn", "1"}}) {
    ASSERT_EQ(Run({"settings", "set", name, value}).code, kExitOk);
  }
  // Makes sure there is something to undo; without it a reset that does nothing could pass.
  ASSERT_NE(Shown(), kDefaultLines);
  const CliResult result = Run({"settings", "reset"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  EXPECT_EQ(Shown(), kDefaultLines);
}

TEST_F(SettingsCommandTest, ResetLeavesNoCandleLightingOfTheUsersOwn) {
  // So that a city with its own custom (Jerusalem, 40 minutes) lights by it again.
  ASSERT_EQ(Run({"settings", "set", "CandleLighting", "25"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "reset"}).code, kExitOk);
  const RegistryStore store(registry);
  MinhagSettings minhag;
  minhag.Load(store);
  // The minutes alone would not do: a stored choice of 18 loads as 18 as well. The flag tells that
  // the 25 was removed and not overwritten with the default.
  EXPECT_FALSE(minhag.candleLightingChosen);
  EXPECT_EQ(minhag.candleLightingMinutes, 18);
}

TEST_F(SettingsCommandTest, ResetLeavesNoClockOfTheUsersOwn) {
  // So that Hebrew reads the 24-hour clock again, and English the 12-hour one.
  ASSERT_EQ(Run({"settings", "set", "Europe", "0"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "reset"}).code, kExitOk);
  const RegistryStore store(registry);
  DisplayOptions options;
  options.Load(store);
  // The 0 set above is also what the default listing shows for Europe, so comparing listings would
  // miss one left behind. Kept in the store it would count as the user's choice, and Hebrew would
  // not get its 1.
  EXPECT_EQ(ForLanguage(options, store, Language::hebrew).europe, 1);
  EXPECT_EQ(ForLanguage(options, store, Language::english).europe, 0);
}

TEST_F(SettingsCommandTest, ACorruptDatabaseIsSaidSoAndIsNeverWritten) {
  WriteRandomFile(registry, 4096);
  const std::string before = FileBytes(registry);
  // The defaults are not shown as the user's settings.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"settings"}, {"settings", "set", "FontSize", "100"}, {"settings", "reset"}}) {
    const CliResult result = Run(args);
    // A failure and not a usage error: the arguments are good, the database is not.
    EXPECT_EQ(result.code, kExitFailure) << args.back();
    EXPECT_EQ(result.out, "") << args.back();
    EXPECT_NE(result.err.find("is not a settings database"), std::string::npos) << result.err;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  // Checked after the reset too, which must not replace the broken file with a fresh one.
  EXPECT_EQ(FileBytes(registry), before);
}

TEST_F(SettingsCommandTest, HelpNamesEveryValueAndWhatItTakes) {
  const CliResult result = Run({"settings", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  for (const char* text : {"CandleLighting", "a whole number from 0 to 240", "bHebrewHourFromDawn",
                           "a number from 0 to 12", "0 or 1"}) {
    EXPECT_NE(result.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace orelin::cli
