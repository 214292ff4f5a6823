/*
 * Runs the `times` command and checks the sun, moon and opinion times it prints for places given
 * by coordinates, by city or by the settings. The helpers build a valid Jerusalem command line to
 * which a test adds its own options, and the output is split into lines that are read by position.
 * That position depends on the form: eight sun and moon lines come first for coordinates, five
 * lines about the city stand before them for a city, and the opinions follow after. A range turns
 * the lines into columns under a header. Many expected values are tied to each other by
 * arithmetic, so a changed default moves several at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

// Jerusalem on 21 June 2000, in daylight saving time.
std::vector<std::string> Jerusalem(std::vector<std::string> more = {}) {
  // Zone 2 with `--dst` puts the clock at +03:00, the offset the ISO forms below end in.
  std::vector<std::string> args = {"times",   "2000-06-21", "--lat", "31.7683", "--lon",
                                   "35.2137", "--zone",     "2",     "--dst"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(TimesCommand, OneLinePerTimeWithTheDefaults) {
  const CliResult result = RunCommand(Jerusalem());
  ASSERT_EQ(result.code, kExitOk) << result.err;
  // The values hang together: dawn is 72 minutes before sunrise (5:34:11 to 4:22:11) and dusk 24
  // minutes after sunset (7:47:47 to 8:11:47). Sunset less sunrise is 14:13:36, or 51216 seconds,
  // and a twelfth of that is 4268 seconds, the Hebrew hour of 01:11:08.
  const std::vector<std::string> expected = {
      "sunrise\t5:34:11a",   "sunset\t7:47:47p",  "dawn\t4:22:11a",        "dusk\t8:11:47p",
      "moonrise\t11:08:17p", "moonset\t9:14:58a", "hebrew-hour\t01:11:08", "day-length\t14:13:36",
  };
  EXPECT_EQ(Lines(result.out), expected);
  EXPECT_TRUE(result.err.empty());
}

TEST(TimesCommand, FormsOfTheTexts) {
  struct Case {
    std::vector<std::string> options;
    std::string sunrise, dayLength;
  };
  // Without seconds the day length is rounded, not cut: 14:13:36 becomes 14:14. The 24-hour clock
  // pads the hour with a zero and the 12-hour clock does not. `--iso` keeps the seconds of a time
  // even beside `--no-seconds`, which then still shortens the day length.
  const Case cases[] = {
      {{"--24h"}, "05:34:11", "14:13:36"},
      {{"--no-seconds"}, "5:34a", "14:14"},
      {{"--24h", "--no-seconds"}, "05:34", "14:14"},
      {{"--12h", "--seconds"}, "5:34:11a", "14:13:36"},
      {{"--iso"}, "2000-06-21T05:34:11+03:00", "14:13:36"},
      {{"--iso", "--no-seconds"}, "2000-06-21T05:34:11+03:00", "14:14"},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(Jerusalem(c.options));
    ASSERT_EQ(result.code, kExitOk) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // Guards the fixed positions read next: sunrise is the first of the eight lines and the day
    // length the last.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "sunrise\t" + c.sunrise) << c.options[0];
    EXPECT_EQ(lines[7], "day-length\t" + c.dayLength) << c.options[0];
  }
}

TEST(TimesCommand, CustomsChooseDawnDuskAndTheHebrewHour) {
  // Zero minutes asks for civil twilight, not for dawn at sunrise itself: the expected dawn is 28
  // minutes 12 seconds before the sunrise of 5:34:11.
  const CliResult civil = RunCommand(Jerusalem({"--dawn-minutes", "0", "--dusk-minutes", "0"}));
  ASSERT_EQ(civil.code, kExitOk) << civil.err;
  // Civil twilight in Jerusalem that day: from 5:05 to 8:16 (almanac, daylight saving time).
  EXPECT_EQ(Lines(civil.out)[2], "dawn\t5:05:59a");
  EXPECT_EQ(Lines(civil.out)[3], "dusk\t8:15:59p");

  const CliResult fromDawn =
      RunCommand(Jerusalem({"--dawn-minutes", "90", "--hebrew-hour-from-dawn"}));
  ASSERT_EQ(fromDawn.code, kExitOk) << fromDawn.err;
  const std::vector<std::string> lines = Lines(fromDawn.out);
  EXPECT_EQ(lines[2], "dawn\t4:04:11a");
  // 14:13:36 and 90 + 24 minutes.
  EXPECT_EQ(lines[7], "day-length\t16:07:36");
  // With the hour counted from dawn, the day runs from dawn to dusk: 16:07:36 is 58056 seconds,
  // and a twelfth is 4838 seconds, or 01:20:38.
  EXPECT_EQ(lines[6], "hebrew-hour\t01:20:38");
}

TEST(TimesCommand, ARangeIsATableWithAHeader) {
  const CliResult result = RunCommand(Jerusalem({"--to", "2000-06-23", "--iso"}));
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // A header and three days, as both ends of the range are included.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "date\tsunrise\tsunset\tdawn\tdusk\tmoonrise\tmoonset\thebrew-hour\tday-length");
  EXPECT_EQ(lines[1],
            "2000-06-21\t2000-06-21T05:34:11+03:00\t2000-06-21T19:47:47+03:00\t"
            "2000-06-21T04:22:11+03:00\t2000-06-21T20:11:47+03:00\t2000-06-21T23:08:17+03:00\t"
            "2000-06-21T09:14:58+03:00\t01:11:08\t14:13:36");
  // The moon rises after 23:00 standard time, past midnight in daylight saving time.
  EXPECT_NE(lines[3].find("\t2000-06-24T00:17:57+03:00\t"), std::string::npos) << lines[3];

  // `--to` makes a table even when it names the first day again: the header and one row.
  const CliResult oneDay = RunCommand(Jerusalem({"--to", "2000-06-21"}));
  EXPECT_EQ(Lines(oneDay.out).size(), 2u);
  const CliResult year = RunCommand(Jerusalem({"--to", "2000-12-31"}));
  // From 21 June to 31 December there are 10 + 31 + 31 + 30 + 31 + 30 + 31 = 194 days, below one
  // header.
  EXPECT_EQ(Lines(year.out).size(), 1u + 194);
}

TEST(TimesCommand, PolarDaysAndSunsetsAfterMidnightAreWrittenToo) {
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
  // In ISO form a time that does not happen is an empty value after the tab, where the plain form
  // writes "none"; the line itself stays, so the positions do not shift.
  EXPECT_EQ(Lines(iso.out)[0], "sunrise\t");
  EXPECT_EQ(Lines(iso.out)[7], "day-length\t");

  const CliResult white = RunCommand(
      {"times", "2000-06-21", "--lat", "64.13", "--lon", "-21.9", "--zone", "0", "--no-seconds"});
  ASSERT_EQ(white.code, kExitOk) << white.err;
  // The evening's sunset comes after midnight, on the next date: the day is as long as the sun
  // is up.
  EXPECT_EQ(Lines(white.out)[0], "sunrise\t2:55a");
  EXPECT_EQ(Lines(white.out)[1], "sunset\t12:03a");
  // Counted over midnight: 24:03 less 2:55 is 21:08. Subtracting the clock readings as they stand,
  // 0:03 less 2:55, would give a negative day.
  EXPECT_EQ(Lines(white.out)[7], "day-length\t21:08");
  const CliResult whiteIso = RunCommand(
      {"times", "2000-06-21", "--lat", "64.13", "--lon", "-21.9", "--zone", "0", "--iso"});
  // The ISO form carries the next date, which the plain 12:03a cannot show.
  EXPECT_TRUE(Lines(whiteIso.out)[1].starts_with("sunset\t2000-06-22T00:0")) << whiteIso.out;
  EXPECT_TRUE(Lines(whiteIso.out)[3].starts_with("dusk\t2000-06-22T00:")) << whiteIso.out;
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
  // The day before the change still has the winter offset, so the offset is looked up for the date
  // and not fixed for the zone.
  EXPECT_TRUE(Lines(before.out)[0].ends_with("+02:00")) << before.out;

  const CliResult tehran = RunCommand(
      {"times", "2025-06-20", "--lat", "35.69", "--lon", "51.42", "--tz", "Asia/Tehran", "--iso"});
  ASSERT_EQ(tehran.code, kExitOk) << tehran.err;
  EXPECT_TRUE(Lines(tehran.out)[0].ends_with("+03:30")) << tehran.out;

  // Names that are no place, paths in place of names, a zone combined with `--dst` or `--zone`,
  // which would state the offset twice, and an option left without its value.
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
  // The whole message is compared, since it must name the option and the refused value and show
  // what a good name looks like.
  EXPECT_EQ(local.err,
            "orelin-cli: --tz: 'localtime' is not the zone of a place in the time-zone database "
            "(names look like Asia/Jerusalem or America/New_York)\n");
  EXPECT_TRUE(local.out.empty());
}

TEST(TimesCommand, RejectsBadInput) {
  const std::vector<std::string> place = {"--lat", "31.7683", "--lon", "35.2137", "--zone", "2"};
  // Adds the command word alone, so that a case can leave out the date, the place or the zone.
  const auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "times");
    return args;
  };
  // Starts from a date and a place that are good by themselves, so that what a case adds is the
  // reason for the refusal.
  const auto at = [&](std::vector<std::string> more) {
    std::vector<std::string> args = {"times", "2000-06-21"};
    args.insert(args.end(), place.begin(), place.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // Some cases are well formed but impossible, such as 30 February or a range that ends before it
  // starts. Others contradict each other, as both clocks at once or a city beside coordinates.
  // `--zmanim` takes no value, which makes "yes" a stray argument.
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
      at({"--elevation", "-1"}),
      at({"--elevation", "9000.5"}),
      at({"--elevation", "high"}),
      at({"--elevation"}),
      at({"--zmanim", "yes"}),
  };
  for (const auto& args : cases) {
    const CliResult result = RunCommand(args);
    std::string line;
    for (const std::string& arg : args)
      line += arg + ' ';
    EXPECT_EQ(result.code, kExitUsage) << line;
    // One line of error and no output: a bad line must be refused before anything of the answer is
    // written.
    EXPECT_EQ(Lines(result.err).size(), 1u) << line << result.err;
    EXPECT_TRUE(result.out.empty()) << line;
  }
}

// The place of a city of the list, or of the current city, comes from the settings database.
class TimesOfACityTest : public CliWithOwnFiles {};

// Seconds of the day of a "name<TAB>HH:MM:SS" line.
int SecondsOf(const std::string& line) {
  // Without a tab, find gives npos, and npos + 1 wraps to 0, so the whole line is then read as the
  // time.
  const std::string time = line.substr(line.find('\t') + 1);
  // The digits are taken from fixed places, so the line must come from `--24h` with seconds:
  // "sunrise<TAB>05:34:11" gives 5 * 3600 + 34 * 60 + 11 = 20051. An unpadded 12-hour time would
  // be cut in the wrong places, and "none" makes std::stoi throw.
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
  // In each case the UTC offset is the zone offset plus the summer hour: -8 + 1 = -7 for Palo Alto
  // in June. Apia's sunrise reads 6:50a under both rules because 13 and -11 are 24 hours apart:
  // the date differs, not the clock. Jerusalem's moves from 5:34a to 4:34a with the summer hour
  // gone.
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
        "sunrise\t6:50a"}},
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
        "sunrise\t6:50a"}},
  };
  for (const Case& c : cases) {
    // Set anew for each case, because the setting stays in the registry from one case to the next.
    ASSERT_EQ(Run({"settings", "set", "ZoneRules", c.zoneRules}).code, kExitOk);
    const CliResult result = Run({"times", c.date, "--city", c.index, "--no-seconds"});
    ASSERT_EQ(result.code, kExitOk) << result.err;
    auto lines = Lines(result.out);
    // Five lines about the city and the eight of the sun and the moon; the first six are kept, up
    // to sunrise, which is enough to show the clock.
    ASSERT_EQ(lines.size(), 13u);
    lines.resize(6);
    EXPECT_EQ(lines, c.head) << c.zoneRules << ' ' << c.date << ' ' << c.index;
  }
}

TEST_F(TimesOfACityTest, WithoutAPlaceTheCurrentCityAndItsCustomsServe) {
  const CliResult start = Run({"times", "2000-06-21"});
  ASSERT_EQ(start.code, kExitOk) << start.err;
  // A fresh registry already has a current city, so the command works before any city was set.
  EXPECT_EQ(Lines(start.out)[0], "city\tPalo Alto, CA");

  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  ASSERT_EQ(Run({"settings", "set", "DawnBegin", "90"}).code, kExitOk);
  const CliResult current = Run({"times", "2000-06-21", "--24h"});
  ASSERT_EQ(current.code, kExitOk) << current.err;
  const auto lines = Lines(current.out);
  EXPECT_EQ(lines[0], "city\tJerusalem");
  // After the five city lines, sunrise is at 5 and dawn at 7. The difference is the 90 minutes
  // just set, 5400 seconds, where the default would give 4320.
  EXPECT_EQ(SecondsOf(lines[5]) - SecondsOf(lines[7]), 90 * 60) << lines[5] << ' ' << lines[7];
  // An option still wins over the settings.
  const auto own = Lines(Run({"times", "2000-06-21", "--24h", "--dawn-minutes", "72"}).out);
  EXPECT_EQ(SecondsOf(own[5]) - SecondsOf(own[7]), 72 * 60);
}

TEST_F(TimesOfACityTest, RejectsACityThatIsNotInTheList) {
  // The list counts from 1, so 0 is refused just as an index past its end is.
  for (const char* index : {"0", "492", "-3", "x"}) {
    const CliResult result = Run({"times", "2000-06-21", "--city", index});
    EXPECT_EQ(result.code, kExitUsage) << index;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  // `--dst` belongs to a zone given by hand; the current city brings its own clock, so the option
  // is refused without a place.
  EXPECT_EQ(Run({"times", "2000-06-21", "--dst"}).code, kExitUsage);
}

TEST(TimesCommand, HelpNamesEveryOption) {
  const CliResult result = RunCommand({"times", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  for (const char* option :
       {"--city", "--lat", "--lon", "--zone", "--dst", "--tz", "--to", "--seconds", "--no-seconds",
        "--24h", "--12h", "--iso", "--dawn-minutes", "--dusk-minutes", "--hebrew-hour-from-dawn",
        "--elevation", "--zmanim"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

// Jerusalem on its clock, on a date of 5781.
std::vector<std::string> JerusalemOn(const char* date, std::vector<std::string> more = {}) {
  // Named by zone and not by offset: the dates used lie on both sides of the clock change of March
  // 2021.
  std::vector<std::string> args = {"times", date,      "--lat", "31.7683",
                                   "--lon", "35.2137", "--tz",  "Asia/Jerusalem"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The names of "name<TAB>value" lines after the eight of the sun and the moon.
std::vector<std::string> ZmanimNames(const std::string& out) {
  std::vector<std::string> names;
  const std::vector<std::string> lines = Lines(out);
  // Starts at 8 to pass over the sun and moon lines, which holds for a place given by coordinates;
  // a city's five extra lines would shift it. Output of eight lines or fewer gives an empty list.
  for (std::size_t i = 8; i < lines.size(); ++i)
    names.push_back(lines[i].substr(0, lines[i].find('\t')));
  return names;
}

TEST(TimesCommand, TheOpinionsFollowInTheirOrderWithTheDaysOwnLines) {
  // The order is part of what is checked. These 14 names come on each of the dates below, and a
  // special day's own lines are added after them, not sorted in by time.
  const std::vector<std::string> everyDay = {
      "alot-16.1",           "alot-72",           "misheyakir-11.5",     "sof-zman-shma-gra",
      "sof-zman-tefila-gra", "sof-zman-shma-mga", "sof-zman-tefila-mga", "chatzot",
      "mincha-gedola",       "mincha-ketana",     "plag-hamincha",       "tzeit-7.083",
      "tzeit-8.5",           "tzeit-72"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> names = everyDay;
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  struct Case {
    const char* what;
    const char* date;
    std::vector<std::string> names;
  };
  // When Erev Pesach falls on Shabbat the two pairs of chametz lines part: burning is listed on
  // Friday and eating on Shabbat. The fast of the first born begins and ends on one date, while
  // Erev Yom Kippur has just the beginning, as that fast ends the next day.
  const Case cases[] = {
      {"a plain Monday", "2021-03-22", everyDay},
      {"the fast of the first born, moved to Thursday", "2021-03-25",
       with({"fast-begins", "fast-ends"})},
      {"Friday 13 Nisan before Erev Pesach on Shabbat", "2021-03-26",
       with({"chametz-burn-gra", "chametz-burn-mga"})},
      {"Erev Pesach on Shabbat", "2021-03-27", with({"chametz-eat-gra", "chametz-eat-mga"})},
      {"Erev Yom Kippur", "2021-09-15", with({"fast-begins"})},
  };
  for (const Case& c : cases) {
    const CliResult result = RunCommand(JerusalemOn(c.date, {"--zmanim"}));
    ASSERT_EQ(result.code, kExitOk) << result.err;
    // Whole lists are compared, so a line that belongs to another day fails as surely as a missing
    // one.
    EXPECT_EQ(ZmanimNames(result.out), c.names) << c.what;
  }
}

TEST(TimesCommand, TheOpinionsTakeTheFormsOfTheTexts) {
  const CliResult plain = RunCommand(JerusalemOn("2021-03-22", {"--zmanim", "--24h"}));
  ASSERT_EQ(plain.code, kExitOk) << plain.err;
  const std::vector<std::string> lines = Lines(plain.out);
  // A plain day has 8 + 14 = 22 lines, which makes 21 the last position, that of tzeit-72.
  ASSERT_GT(lines.size(), 21u);
  // Midday halfway between the sunrise and the sunset of the opinions (72 minutes after
  // alot-72 and before tzeit-72), to the second.
  EXPECT_EQ(lines[9].substr(0, 8), "alot-72\t");
  EXPECT_EQ(lines[15].substr(0, 8), "chatzot\t");
  EXPECT_EQ(lines[21].substr(0, 9), "tzeit-72\t");
  // The two 72 minutes cancel out in the sum. One second is allowed because each time is printed
  // to the whole second, and dividing by 2.0 keeps the half that integer division would drop.
  EXPECT_NEAR(SecondsOf(lines[15]), (SecondsOf(lines[9]) + SecondsOf(lines[21])) / 2.0, 1.0);

  const CliResult iso = RunCommand(JerusalemOn("2021-03-27", {"--zmanim", "--iso"}));
  ASSERT_EQ(iso.code, kExitOk) << iso.err;
  const std::vector<std::string> isoLines = Lines(iso.out);
  // Israel moved its clocks forward on Friday 26 March 2021.
  EXPECT_TRUE(isoLines[8].starts_with("alot-16.1\t2021-03-27T05:")) << isoLines[8];
  EXPECT_TRUE(isoLines[8].ends_with("+03:00")) << isoLines[8];
}

TEST(TimesCommand, ARangeGivesEachOpinionAColumn) {
  const CliResult result =
      RunCommand(JerusalemOn("2021-03-25", {"--zmanim", "--to", "2021-03-26", "--iso"}));
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 3u);
  // Splits at each tab and keeps empty cells, the last one included: "a<TAB><TAB>b" gives "a", ""
  // and "b". Dropping them would shift the cells after a gap away from their headings.
  const auto cells = [](const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
  };
  const std::vector<std::string> header = cells(lines[0]);
  // The date, the eight of the sun and the moon, and 20 opinions: the 14 of an ordinary day and
  // the six that belong to special days. Two of those six, the chametz-eat pair, apply to neither
  // day of this range and have columns all the same.
  ASSERT_EQ(header.size(), 1u + 8u + 20u);
  EXPECT_EQ(header[9], "alot-16.1");
  EXPECT_EQ(header.back(), "chametz-burn-mga");
  const auto column = [&](std::string_view name) {
    return std::find(header.begin(), header.end(), name) - header.begin();
  };
  const std::vector<std::string> thursday = cells(lines[1]), friday = cells(lines[2]);
  ASSERT_EQ(thursday.size(), header.size());
  // A line that a day lacks becomes an empty cell in a range, so that the rows keep the same
  // columns: Thursday has the fast and Friday the burning of the chametz.
  EXPECT_FALSE(thursday[column("fast-begins")].empty());
  EXPECT_TRUE(friday[column("fast-begins")].empty());
  EXPECT_TRUE(thursday[column("chametz-burn-gra")].empty());
  EXPECT_FALSE(friday[column("chametz-burn-gra")].empty());
}

TEST(TimesCommand, AnElevationMovesSunriseAndSunsetOnly) {
  const CliResult sea = RunCommand(JerusalemOn("2021-03-22", {"--zmanim", "--24h"}));
  const CliResult high =
      RunCommand(JerusalemOn("2021-03-22", {"--zmanim", "--24h", "--elevation", "800"}));
  ASSERT_EQ(high.code, kExitOk) << high.err;
  const std::vector<std::string> a = Lines(sea.out), b = Lines(high.out);
  // Both runs must have the same lines, as sunrise and sunset are compared by position.
  ASSERT_EQ(a.size(), b.size());
  // The dip from 800 m is 0.908 degrees: near the equinox in Jerusalem, about 4 minutes more
  // of day at each end.
  EXPECT_NEAR(SecondsOf(a[0]) - SecondsOf(b[0]), 4 * 60 + 15, 30) << b[0];
  // The sun turns one degree in 4 minutes and crosses the horizon at a slant here: 0.908 * 4 /
  // cos(31.77) is about 4.27 minutes, or 256 seconds. The operands are swapped against the sunrise
  // check because height makes sunset later and sunrise earlier.
  EXPECT_NEAR(SecondsOf(b[1]) - SecondsOf(a[1]), 4 * 60 + 15, 30) << b[1];
  // Lines such as alot-72, which are counted in minutes from sunrise or sunset, are not part of
  // this comparison.
  for (const char* unchanged : {"alot-16.1", "misheyakir-11.5", "tzeit-7.083", "tzeit-8.5"}) {
    const auto line = [&](const std::vector<std::string>& lines) {
      // The tab ends the name, so that a longer name with the same beginning is not taken for it.
      return *std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.starts_with(std::string(unchanged) + '\t');
      });
    };
    EXPECT_EQ(line(a), line(b));
  }
}

TEST_F(TimesOfACityTest, ACitysElevationServesWhenTheSettingSaysSo) {
  ASSERT_EQ(Run({"city", "add", "--name", "Safed", "--country", "Israel", "--lat", "32.96", "--lon",
                 "35.5", "--tz", "Asia/Jerusalem", "--elevation", "900"})
                .code,
            kExitOk);
  // Runs the command afresh at each call, so it sees the setting as it is at that moment; position
  // 5 is the first line after the five about the city.
  const auto sunrise = [&] { return Lines(Run({"times", "2021-03-22", "--24h"}).out)[5]; };
  const std::string seaLevel = sunrise();
  ASSERT_TRUE(seaLevel.starts_with("sunrise\t")) << seaLevel;
  ASSERT_EQ(Run({"settings", "set", "bUseElevation", "1"}).code, kExitOk);
  // By the reckoning of the test before, 900 m would bring sunrise about 275 seconds forward, so
  // 180 leaves room and still tells it from no change.
  EXPECT_LT(SecondsOf(sunrise()), SecondsOf(seaLevel) - 180);
  // The option outranks the city's own height.
  const std::string given = Lines(Run({"times", "2021-03-22", "--24h", "--elevation", "0"}).out)[5];
  // A height of 0 counts as given: it must bring back sea level and not be taken for a missing
  // option.
  EXPECT_EQ(given, seaLevel);

  // A height below zero is refused when a city is added, as `--elevation -1` is for the times
  // themselves.
  EXPECT_EQ(Run({"city", "add", "--name", "X", "--country", "Y", "--lat", "1", "--lon", "1",
                 "--zone", "135", "--elevation", "-3"})
                .code,
            kExitUsage);
}

}  // namespace
}  // namespace orelin::cli
