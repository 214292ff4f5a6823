// What orelin-cli does with output it cannot write, and with settings, cities and files that
// another program or a damaged disk may have left: it says so, and never makes up a result.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "cli/cli_test_support.h"
#include "cli/output.h"
#include "places/cities.h"
#include "settings/registry_store.h"

namespace orelin::cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Escaped, WritesEveryControlCharacterVisibly) {
  struct Case {
    std::string text, escaped;
  };
  const std::vector<Case> cases = {
      {"plain, \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "plain, \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
      {"a\nb\r\nc\rd", "a\\nb\\nc\\nd"},
      {"tab\there \\ back", "tab\\there \\\\ back"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7f", "del\\x7f"},
      {"csi \xC2\x9B"
       "2J, but \xC2\xA0 stays",
       "csi \\u009b2J, but \xC2\xA0 stays"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Escaped(c.text), c.escaped) << c.escaped;
}

// Every command's output goes to a device that is always full.
TEST(OutputThatCannotBeWritten, FailsWithExitCodeOne) {
  const TempFolder folder;
  const std::string registry = (folder / "r.sqlite3").string();
  const std::vector<std::vector<std::string>> cases = {
      {"calendar", "2000-01-01", "2000-12-31"},
      {"day", "2024-10-04"},
      {"times", "2000-06-21", "--to", "2000-07-21"},
      {"cities"},
      {"settings"},
      {"--help"},
      {"dates", "--help"},
  };
  for (auto args : cases) {
    args.insert(args.begin(), {"--registry", registry, "--documents", folder.Path().string()});
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::ostringstream err;
    EXPECT_EQ(RunCli(args, full, err), kExitFailure) << args[4];
    EXPECT_NE(err.str().find("the output could not be written"), std::string::npos) << err.str();
  }
}

class StoredValuesTest : public CliWithOwnFiles {
 protected:
  RegistryStore store{registry};
};

TEST_F(StoredValuesTest, OutOfRangeSettingsReadAsTheirDefaultsAndAreMarked) {
  const CliResult defaults = Run({"day", "2024-06-21", "--view", "times"});
  ASSERT_EQ(defaults.code, kExitOk) << defaults.err;
  for (const double bad : {kNaN, kInfinity, -kInfinity, 1e308, -1.0}) {
    for (const char* name : {"MinhaBegin", "ShemaBegin", "ShemaEnd", "MusafEnd"}) {
      ASSERT_TRUE(store.WriteDouble("Minhag", name, bad));
    }
    ASSERT_TRUE(store.WriteInt("Minhag", "DawnBegin", bad > 0 ? 1'000'000 : -5));
    ASSERT_TRUE(store.WriteInt("Options", "FontSize", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(store.WriteInt("Options", "Seconds", 7));

    const CliResult times = Run({"day", "2024-06-21", "--view", "times"});
    EXPECT_EQ(times.code, kExitOk) << times.err;
    EXPECT_EQ(times.out, defaults.out) << bad;
    const auto shown = Lines(Run({"settings"}).out);
    for (const std::string& line : shown) {
      const bool damaged = line.starts_with("MinhaBegin") || line.starts_with("ShemaBegin") ||
                           line.starts_with("ShemaEnd") || line.starts_with("MusafEnd") ||
                           line.starts_with("DawnBegin") || line.starts_with("FontSize") ||
                           line.starts_with("Seconds");
      EXPECT_EQ(line.find("out of range") != std::string::npos, damaged) << line << ' ' << bad;
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "MinhaBegin\t9.5\t(the stored value is out of range; the default is used)"),
              shown.end());
  }
}

TEST_F(StoredValuesTest, ACurrentCityThatIsNoCityFallsBackToPaloAltoAndSaysSo) {
  const CliResult palo = Run({"day", "2024-07-01", "--view", "times"});
  for (const std::uint32_t stored : {0xFFFFFFFFu, 100000u, 492u}) {
    ASSERT_TRUE(SaveLastCityIndex(store, stored));
    const CliResult city = Run({"city"});
    EXPECT_EQ(city.code, kExitOk);
    EXPECT_EQ(city.out, "1\tPalo Alto, CA\n");
    EXPECT_NE(city.err.find("was not found"), std::string::npos) << city.err;
    // A real city with its daylight saving rule, not the bare defaults.
    const CliResult day = Run({"day", "2024-07-01", "--view", "times"});
    EXPECT_EQ(day.out, palo.out);
    EXPECT_NE(day.out.find("Day Light Saving Time"), std::string::npos);
    EXPECT_NE(Run({"times", "2024-07-01"}).out.find("dst\t1"), std::string::npos);
  }
}

TEST_F(StoredValuesTest, AUserCityOffTheGlobeOrWithControlCharactersIsShownSafely) {
  const auto index = AddUserCity(store, {kNaN, 1000.0, 135, "Evil\x1b[2J\nCity",
                                         "Isr\x07"
                                         "ael"});
  ASSERT_TRUE(index);
  ASSERT_TRUE(SaveLastCityIndex(store, *index));
  EXPECT_EQ(Run({"city"}).out, "492\tEvil\\x1b[2J\\nCity\n");
  EXPECT_EQ(Lines(Run({"cities"}).out).back(),
            "492\tEvil\\x1b[2J\\nCity\tIsr\\x07ael\t0\t0\t135\tAsia/Jerusalem");
  const CliResult times = Run({"times", "2024-07-01"});
  EXPECT_EQ(Lines(times.out)[0], "city\tEvil\\x1b[2J\\nCity");
  const CliResult day = Run({"day", "2024-07-01"});
  EXPECT_EQ(day.out.find('\x1b'), std::string::npos);
  EXPECT_NE(day.out.find("\n== Times View\nEvil\\x1b[2J\\nCity\n"), std::string::npos) << day.out;
}

TEST(ArgumentErrors, SayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"day", "--view", "times", "--view", "main"}, "--view is given twice"},
      {{"times", "2000-01-01", "--24h", "--24h"}, "--24h is given twice"},
      {{"--registry", "a", "--registry", "b", "cities"}, "--registry is given twice"},
      {{"--", "--help"}, "unknown command: '--help'"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(c.args);
    EXPECT_EQ(result.code, kExitUsage) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  // A lone "--" ends the global options.
  const CliResult calendar = RunCommand({"--", "calendar", "2000-09-30", "2000-09-30"});
  EXPECT_EQ(calendar.code, kExitOk) << calendar.err;
  EXPECT_EQ(Lines(calendar.out).size(), 1u);
}

}  // namespace
}  // namespace orelin::cli
