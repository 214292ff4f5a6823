#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

// Jerusalem on 21 June 2000, in daylight saving time.
std::vector<std::string> Jerusalem(std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"times",   "2000-06-21", "--lat", "31.7683", "--lon",
                                   "35.2137", "--zone",     "2",     "--dst"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(TimesCommand, OneLinePerTimeWithTheDefaults) {
  const CliResult result = RunCommand(Jerusalem());
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> expected = {
      "sunrise\t5:33:56a",   "sunset\t7:47:39p",  "dawn\t4:21:56a",        "dusk\t8:11:39p",
      "moonrise\t11:08:17p", "moonset\t9:14:58a", "hebrew-hour\t01:11:08", "day-length\t14:13:43",
  };
  EXPECT_EQ(Lines(result.out), expected);
  EXPECT_TRUE(result.err.empty());
}

TEST(TimesCommand, FormsOfTheTexts) {
  struct Case {
    std::vector<std::string> options;
    std::string sunrise, dayLength;
  };
  const Case cases[] = {
      {{"--24h"}, "05:33:56", "14:13:43"},
      {{"--no-seconds"}, "5:34a", "14:14"},
      {{"--24h", "--no-seconds"}, "05:34", "14:14"},
      {{"--12h", "--seconds"}, "5:33:56a", "14:13:43"},
      {{"--iso"}, "2000-06-21T05:33:56+03:00", "14:13:43"},
      {{"--iso", "--no-seconds"}, "2000-06-21T05:33:56+03:00", "14:14"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(Jerusalem(c.options));
    ASSERT_EQ(result.code, kExitOk) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "sunrise\t" + c.sunrise) << c.options[0];
    EXPECT_EQ(lines[7], "day-length\t" + c.dayLength) << c.options[0];
  }
}

TEST(TimesCommand, CustomsChooseDawnDuskAndTheHebrewHour) {
  const CliResult civil = RunCommand(Jerusalem({"--dawn-minutes", "0", "--dusk-minutes", "0"}));
  ASSERT_EQ(civil.code, kExitOk) << civil.err;
  // Civil twilight in Jerusalem that day: from 5:05 to 8:16 (almanac, daylight saving time).
  EXPECT_EQ(Lines(civil.out)[2], "dawn\t5:05:52a");
  EXPECT_EQ(Lines(civil.out)[3], "dusk\t8:16:10p");

  const CliResult fromDawn =
      RunCommand(Jerusalem({"--dawn-minutes", "90", "--hebrew-hour-from-dawn"}));
  ASSERT_EQ(fromDawn.code, kExitOk) << fromDawn.err;
  const std::vector<std::string> lines = Lines(fromDawn.out);
  EXPECT_EQ(lines[2], "dawn\t4:03:56a");
  // 14:13:43 and 90 + 24 minutes.
  EXPECT_EQ(lines[7], "day-length\t16:07:43");
  EXPECT_EQ(lines[6], "hebrew-hour\t01:20:38");
}

TEST(TimesCommand, ARangeIsATableWithAHeader) {
  const CliResult result = RunCommand(Jerusalem({"--to", "2000-06-23", "--iso"}));
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "date\tsunrise\tsunset\tdawn\tdusk\tmoonrise\tmoonset\thebrew-hour\tday-length");
  EXPECT_EQ(lines[1],
            "2000-06-21\t2000-06-21T05:33:56+03:00\t2000-06-21T19:47:39+03:00\t"
            "2000-06-21T04:21:56+03:00\t2000-06-21T20:11:39+03:00\t2000-06-21T23:08:17+03:00\t"
            "2000-06-21T09:14:58+03:00\t01:11:08\t14:13:43");
  // The moon rises after 23:00 standard time, past midnight in daylight saving time.
  EXPECT_NE(lines[3].find("\t2000-06-24T00:17:57+03:00\t"), std::string::npos) << lines[3];

  const CliResult oneDay = RunCommand(Jerusalem({"--to", "2000-06-21"}));
  EXPECT_EQ(Lines(oneDay.out).size(), 2u);
  const CliResult year = RunCommand(Jerusalem({"--to", "2000-12-31"}));
  EXPECT_EQ(Lines(year.out).size(), 1u + 194);
}

TEST(TimesCommand, PolarDaysAndNegativeDaysAreWrittenToo) {
  // Nothing is taken from a sunrise or sunset that does not happen: not the dawn 72 minutes
  // before it, nor the Hebrew hour.
  const CliResult night =
      RunCommand({"times", "2000-12-21", "--lat", "69.65", "--lon", "18.96", "--zone", "1"});
  ASSERT_EQ(night.code, kExitOk) << night.err;
  const std::vector<std::string> lines = Lines(night.out);
  EXPECT_EQ(lines[0], "sunrise\tnone");
  EXPECT_EQ(lines[1], "sunset\tnone");
  EXPECT_EQ(lines[2], "dawn\tnone");
  EXPECT_EQ(lines[6], "hebrew-hour\tnone");
  EXPECT_EQ(lines[7], "day-length\tnone");
  const CliResult iso = RunCommand(
      {"times", "2000-12-21", "--lat", "69.65", "--lon", "18.96", "--zone", "1", "--iso"});
  EXPECT_EQ(Lines(iso.out)[0], "sunrise\t");
  EXPECT_EQ(Lines(iso.out)[7], "day-length\t");

  const CliResult white = RunCommand(
      {"times", "2000-06-21", "--lat", "64.13", "--lon", "-21.9", "--zone", "0", "--no-seconds"});
  ASSERT_EQ(white.code, kExitOk) << white.err;
  EXPECT_EQ(Lines(white.out)[0], "sunrise\t2:55a");
  EXPECT_EQ(Lines(white.out)[1], "sunset\t12:03a");
  EXPECT_EQ(Lines(white.out)[7], "day-length\t-02:52");
}

TEST(TimesCommand, AZoneOfTheDatabaseGivesEachTimeItsOwnOffset) {
  // Jerusalem on 28 March 2025: the clocks went forward at 02:00, before every time of the day
  // but the moon set; in Iran there has been no summer time since 2022.
  const CliResult israel = RunCommand({"times", "2025-03-28", "--lat", "31.7683", "--lon",
                                       "35.2137", "--tz", "Asia/Jerusalem", "--iso"});
  ASSERT_EQ(israel.code, kExitOk) << israel.err;
  const std::vector<std::string> lines = Lines(israel.out);
  EXPECT_TRUE(lines[0].starts_with("sunrise\t2025-03-28T06:")) << lines[0];
  EXPECT_TRUE(lines[0].ends_with("+03:00")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with("+03:00")) << lines[1];
  const CliResult before = RunCommand({"times", "2025-03-27", "--lat", "31.7683", "--lon",
                                       "35.2137", "--tz", "Asia/Jerusalem", "--iso"});
  EXPECT_TRUE(Lines(before.out)[0].ends_with("+02:00")) << before.out;

  const CliResult tehran = RunCommand(
      {"times", "2025-06-20", "--lat", "35.69", "--lon", "51.42", "--tz", "Asia/Tehran", "--iso"});
  ASSERT_EQ(tehran.code, kExitOk) << tehran.err;
  EXPECT_TRUE(Lines(tehran.out)[0].ends_with("+03:30")) << tehran.out;

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--tz", "Middle/Earth"},
                                              {"--tz", "localtime"},
                                              {"--tz", "posixrules"},
                                              {"--tz", "Factory"},
                                              {"--tz", "/etc/localtime"},
                                              {"--tz", "../zoneinfo/Asia/Jerusalem"},
                                              {"--tz", "Asia/Jerusalem", "--dst"},
                                              {"--tz", "Asia/Jerusalem", "--zone", "2"},
                                              {"--tz"}}) {
    std::vector<std::string> args = {"times", "2025-06-20", "--lat", "31", "--lon", "35"};
    args.insert(args.end(), bad.begin(), bad.end());
    const CliResult result = RunCommand(args);
    EXPECT_EQ(result.code, kExitUsage) << bad[0] << " " << bad.back();
    EXPECT_FALSE(result.err.empty());
  }
  // The machine's own zone follows whatever the machine is set to, not a place.
  const CliResult local =
      RunCommand({"times", "2025-06-20", "--lat", "31", "--lon", "35", "--tz", "localtime"});
  EXPECT_EQ(local.err,
            "orelin-cli: --tz: 'localtime' is not the zone of a place in the time-zone database "
            "(names look like Asia/Jerusalem or America/New_York)\n");
  EXPECT_TRUE(local.out.empty());
}

TEST(TimesCommand, RejectsBadInput) {
  const std::vector<std::string> place = {"--lat", "31.7683", "--lon", "35.2137", "--zone", "2"};
  const auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "times");
    return args;
  };
  const auto at = [&](std::vector<std::string> more) {
    std::vector<std::string> args = {"times", "2000-06-21"};
    args.insert(args.end(), place.begin(), place.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const std::vector<std::vector<std::string>> cases = {
      with({"2000-06-21", "--lat", "90.5", "--lon", "35", "--zone", "2"}),
      with({"2000-06-21", "--lat", "-91", "--lon", "35", "--zone", "2"}),
      with({"2000-06-21", "--lat", "31", "--lon", "180.01", "--zone", "2"}),
      with({"2000-06-21", "--lat", "31", "--lon", "-200", "--zone", "2"}),
      with({"2000-06-21", "--lat", "31", "--lon", "35", "--zone", "15"}),
      with({"2000-06-21", "--lat", "north", "--lon", "35", "--zone", "2"}),
      with({"2000-06-21", "--lat", "31", "--lon", "35"}),            // no zone
      with({"2000-06-21", "--lon", "35", "--zone", "2"}),            // no latitude
      with({"2000-06-21", "--lat", "31", "--lon", "35", "--zone"}),  // no value
      with({"21.06.2000", "--lat", "31", "--lon", "35", "--zone", "2"}),
      with({"2000-02-30", "--lat", "31", "--lon", "35", "--zone", "2"}),
      with({"--lat", "31", "--lon", "35", "--zone", "2"}),  // no date
      at({"--to", "2000-06-20"}),                           // reversed
      at({"--to", "tomorrow"}),
      at({"--dawn-minutes", "241"}),
      at({"--dusk-minutes", "-1"}),
      at({"--dawn-minutes", "12.5"}),
      at({"--seconds", "--no-seconds"}),
      at({"--24h", "--12h"}),
      at({"--city", "3"}),
      at({"2000-06-22"}),
  };
  for (const auto& args : cases) {
    const CliResult result = RunCommand(args);
    std::string line;
    for (const std::string& arg : args)
      line += arg + ' ';
    EXPECT_EQ(result.code, kExitUsage) << line;
    EXPECT_EQ(Lines(result.err).size(), 1u) << line << result.err;
    EXPECT_TRUE(result.out.empty()) << line;
  }
}

// The place of a city of the list, or of the current city, comes from the settings database.
class TimesOfACityTest : public CliWithOwnFiles {};

// Seconds of the day of a "name<TAB>HH:MM:SS" line.
int SecondsOf(const std::string& line) {
  const std::string time = line.substr(line.find('\t') + 1);
  return std::stoi(time.substr(0, 2)) * 3600 + std::stoi(time.substr(3, 2)) * 60 +
         std::stoi(time.substr(6, 2));
}

TEST_F(TimesOfACityTest, ACityBringsItsZoneAndItsClock) {
  struct Case {
    const char* zoneRules;
    const char* date;
    const char* index;
    std::vector<std::string> head;
  };
  const Case cases[] = {
      {"1",
       "2000-06-21",
       "191",
       {"city\tJerusalem", "zone\tAsia/Jerusalem", "zone-offset\t2", "dst\t1", "utc-offset\t3",
        "sunrise\t5:34a"}},
      {"1",
       "2000-06-21",
       "1",
       {"city\tPalo Alto, CA", "zone\tAmerica/Los_Angeles", "zone-offset\t-8", "dst\t1",
        "utc-offset\t-7", "sunrise\t5:48a"}},
      {"1",
       "2000-12-21",
       "1",
       {"city\tPalo Alto, CA", "zone\tAmerica/Los_Angeles", "zone-offset\t-8", "dst\t0",
        "utc-offset\t-8", "sunrise\t7:20a"}},
      // Samoa moved west of the date line at the end of 2011.
      {"1",
       "2025-06-20",
       "28",
       {"city\tApia", "zone\tPacific/Apia", "zone-offset\t13", "dst\t0", "utc-offset\t13",
        "sunrise\t6:49a"}},
      // After 2037 the zone files' last lines give the rule: summer time all the same.
      {"1",
       "2039-07-01",
       "191",
       {"city\tJerusalem", "zone\tAsia/Jerusalem", "zone-offset\t2", "dst\t1", "utc-offset\t3",
        "sunrise\t5:37a"}},
      {"1",
       "3000-01-15",
       "414",
       {"city\tSydney, NSW", "zone\tAustralia/Sydney", "zone-offset\t10", "dst\t1",
        "utc-offset\t11", "sunrise\t5:57a"}},
      // The zone table knows no summer time in Israel and an Apia eleven hours behind.
      {"0",
       "2000-06-21",
       "191",
       {"city\tJerusalem", "zone\tAsia/Jerusalem", "zone-offset\t2", "dst\t0", "utc-offset\t2",
        "sunrise\t4:34a"}},
      {"0",
       "2039-07-01",
       "191",
       {"city\tJerusalem", "zone\tAsia/Jerusalem", "zone-offset\t2", "dst\t0", "utc-offset\t2",
        "sunrise\t4:37a"}},
      {"0",
       "2025-06-20",
       "28",
       {"city\tApia", "zone\tPacific/Apia", "zone-offset\t-11", "dst\t0", "utc-offset\t-11",
        "sunrise\t6:49a"}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Run({"settings", "set", "ZoneRules", c.zoneRules}).code, kExitOk);
    const CliResult result = Run({"times", c.date, "--city", c.index, "--no-seconds"});
    ASSERT_EQ(result.code, kExitOk) << result.err;
    auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 13u);
    lines.resize(6);
    EXPECT_EQ(lines, c.head) << c.zoneRules << ' ' << c.date << ' ' << c.index;
  }
}

TEST_F(TimesOfACityTest, WithoutAPlaceTheCurrentCityAndItsCustomsServe) {
  const CliResult start = Run({"times", "2000-06-21"});
  ASSERT_EQ(start.code, kExitOk) << start.err;
  EXPECT_EQ(Lines(start.out)[0], "city\tPalo Alto, CA");

  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "set", "DawnBegin", "90"}).code, kExitOk);
  const CliResult current = Run({"times", "2000-06-21", "--24h"});
  ASSERT_EQ(current.code, kExitOk) << current.err;
  const auto lines = Lines(current.out);
  EXPECT_EQ(lines[0], "city\tJerusalem");
  EXPECT_EQ(SecondsOf(lines[5]) - SecondsOf(lines[7]), 90 * 60) << lines[5] << ' ' << lines[7];
  // An option still wins over the settings.
  const auto own = Lines(Run({"times", "2000-06-21", "--24h", "--dawn-minutes", "72"}).out);
  EXPECT_EQ(SecondsOf(own[5]) - SecondsOf(own[7]), 72 * 60);
}

TEST_F(TimesOfACityTest, RejectsACityThatIsNotInTheList) {
  for (const char* index : {"0", "492", "-3", "x"}) {
    const CliResult result = Run({"times", "2000-06-21", "--city", index});
    EXPECT_EQ(result.code, kExitUsage) << index;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  EXPECT_EQ(Run({"times", "2000-06-21", "--dst"}).code, kExitUsage);
}

TEST(TimesCommand, HelpNamesEveryOption) {
  const CliResult result = RunCommand({"times", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  for (const char* option :
       {"--city", "--lat", "--lon", "--zone", "--dst", "--tz", "--to", "--seconds", "--no-seconds",
        "--24h", "--12h", "--iso", "--dawn-minutes", "--dusk-minutes", "--hebrew-hour-from-dawn"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace orelin::cli
