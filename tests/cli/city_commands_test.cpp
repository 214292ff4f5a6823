/*
 * Drives the commands that list, add, choose and delete cities, and checks their tab-separated
 * output, exit codes and one-line errors. The tests share the registry file of their fixture
 * between runs, so what one command stores is what the next one reads. The 491 built-in cities
 * hold list indexes 1 to 491 and added ones follow from 492. Since adding a city also makes it
 * current, the order of the calls decides what a plain "city" prints.
 */
#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class CityCommandsTest : public CliWithOwnFiles {
 protected:
  // The country is Israel whatever the coordinates, which is why even the poles are listed there.
  // The result is not checked here; callers do that, and some compare the output, which is the new
  // list index and name.
  CliResult Add(const std::string& name, const std::string& lat, const std::string& lon,
                const std::string& zone) {
    return Run({"city", "add", "--name", name, "--country", "Israel", "--lat", lat, "--lon", lon,
                "--zone", zone});
  }
};

TEST_F(CityCommandsTest, CitiesListsEveryBuiltInCity) {
  const CliResult result = Run({"cities"});
  ASSERT_EQ(result.code, kExitOk) << result.err;
  const auto lines = Lines(result.out);
  // With built-in cities alone, the city with list index n stands at lines[n - 1], so Jerusalem,
  // 191, is lines[190].
  ASSERT_EQ(lines.size(), 491u);
  // The columns are list index, name, country, latitude, longitude, zone number and zone name.
  // Names may hold commas and spaces, so a reader has to split at tabs only.
  EXPECT_EQ(lines[0], "1\tPalo Alto, CA\tUSA\t37.442\t-122.142\t4\tAmerica/Los_Angeles");
  EXPECT_EQ(lines[190], "191\tJerusalem\tIsrael\t31.78\t35.21\t135\tAsia/Jerusalem");
  EXPECT_EQ(lines[298], "299\tNuku'alofa\tTonga\t-21.13\t-175.2\t300\tPacific/Tongatapu");
  EXPECT_EQ(lines[490], "491\tMontmorency\tFrance\t49\t2.333\t105\tEurope/Paris");
  // Listing reads only: no database is made for it.
  EXPECT_FALSE(std::filesystem::exists(registry));
}

// The lists are for people: a built-in city and its country as the language names them, a
// city of the user's as it was given; the list index and the numbers stay as they are, and
// times --iso, for scripts, keeps the English name.
TEST_F(CityCommandsTest, NamesAreWrittenInTheLanguageOfTheRun) {
  ASSERT_EQ(Add("Bnei Brak", "32.08", "34.83", "135").code, kExitOk);
  // Adding Bnei Brak made it the current city; Jerusalem has to be set again because the loop
  // checks the name of the current city in each language.
  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  const struct {
    const char* language;
    std::string jerusalem;
    std::string current;
  } cases[] = {
      {"he", "191\tירושלים\tישראל\t31.78\t35.21\t135\tAsia/Jerusalem", "191\tירושלים\n"},
      {"ru", "191\tИерусалим\tИзраиль\t31.78\t35.21\t135\tAsia/Jerusalem", "191\tИерусалим\n"},
      {"es", "191\tJerusalén\tIsrael\t31.78\t35.21\t135\tAsia/Jerusalem", "191\tJerusalén\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    const auto lines = Lines(Run({"--language", c.language, "cities"}).out);
    // 491 built-in cities and the added one, which comes last at lines[491].
    ASSERT_EQ(lines.size(), 492u);
    EXPECT_EQ(lines[190], c.jerusalem);
    EXPECT_TRUE(lines[491].starts_with("492\tBnei Brak\t")) << lines[491];
    EXPECT_EQ(Run({"--language", c.language, "city"}).out, c.current);
    const std::string iso = Run({"--language", c.language, "times", "2025-06-20", "--iso"}).out;
    EXPECT_TRUE(iso.starts_with("city\tJerusalem\n")) << iso;
  }
}

TEST_F(CityCommandsTest, TheCurrentCityStartsAtPaloAltoAndFollowsSet) {
  // Nothing has been stored yet, so this is the default, the first city of the list.
  EXPECT_EQ(Run({"city"}).out, "1\tPalo Alto, CA\n");
  const CliResult set = Run({"city", "set", "191"});
  ASSERT_EQ(set.code, kExitOk) << set.err;
  EXPECT_EQ(set.out, "");
  EXPECT_EQ(Run({"city"}).out, "191\tJerusalem\n");
}

TEST_F(CityCommandsTest, AddedCitiesJoinTheListAndBecomeCurrent) {
  const CliResult first = Add("Bnei Brak", "32.08", "34.83", "135");
  ASSERT_EQ(first.code, kExitOk) << first.err;
  EXPECT_EQ(first.out, "492\tBnei Brak\n");
  // The poles lie exactly on the limits, 90 and 180 with either sign, which are allowed; the
  // refused values further down lie just beyond them.
  EXPECT_EQ(Add("North Pole", "90", "-180", "90").out, "493\tNorth Pole\n");
  EXPECT_EQ(Add("South Pole", "-90", "180", "90").out, "494\tSouth Pole\n");
  // Three cities were added, and each addition took over as current, so the last one is left.
  EXPECT_EQ(Run({"city"}).out, "494\tSouth Pole\n");

  const auto lines = Lines(Run({"cities"}).out);
  ASSERT_EQ(lines.size(), 494u);
  EXPECT_EQ(lines[491], "492\tBnei Brak\tIsrael\t32.08\t34.83\t135\tAsia/Jerusalem");
  // Zone 90 was given as a number only; the name beside it comes from the zone table.
  EXPECT_EQ(lines[493], "494\tSouth Pole\tIsrael\t-90\t180\t90\tAtlantic/Reykjavik");
  ASSERT_EQ(Run({"city", "set", "492"}).code, kExitOk);
  EXPECT_EQ(Run({"city"}).out, "492\tBnei Brak\n");
}

TEST_F(CityCommandsTest, LongAndAccentedNamesComeBackWhole) {
  // 256 characters is the longest name accepted; one of 257 is among the refused inputs below.
  const std::string longest(256, 'x');
  ASSERT_EQ(Add(longest, "1", "2", "135").code, kExitOk);
  ASSERT_EQ(Add("Reykjavík-Yaoundé", "1", "2", "135").code, kExitOk);
  const auto lines = Lines(Run({"cities"}).out);
  EXPECT_EQ(lines[491], "492\t" + longest + "\tIsrael\t1\t2\t135\tAsia/Jerusalem");
  EXPECT_EQ(lines[492], "493\tReykjavík-Yaoundé\tIsrael\t1\t2\t135\tAsia/Jerusalem");
}

TEST_F(CityCommandsTest, DeleteRemovesAUserCityAndTheCurrentFallsBack) {
  ASSERT_EQ(Add("Bnei Brak", "32.08", "34.83", "135").code, kExitOk);
  ASSERT_EQ(Add("Modiin", "31.9", "35.0", "135").code, kExitOk);
  EXPECT_EQ(Run({"city"}).out, "493\tModiin\n");

  // 493 is the current city at this point, so deleting it forces a new choice, here the other
  // added city, 492, and not the default.
  const CliResult deleted = Run({"city", "delete", "493"});
  ASSERT_EQ(deleted.code, kExitOk) << deleted.err;
  EXPECT_EQ(deleted.out, "");
  EXPECT_EQ(Run({"city"}).out, "492\tBnei Brak\n");
  EXPECT_EQ(Lines(Run({"cities"}).out).size(), 492u);

  // A city that is not current goes without changing the current one.
  ASSERT_EQ(Run({"city", "set", "191"}).code, kExitOk);
  // Jerusalem is current now, so deleting 492 must leave that choice alone, and the list is back
  // to its 491 built-in cities.
  ASSERT_EQ(Run({"city", "delete", "492"}).code, kExitOk);
  EXPECT_EQ(Run({"city"}).out, "191\tJerusalem\n");
  EXPECT_EQ(Lines(Run({"cities"}).out).size(), 491u);

  // A new city gets a list index of its own, never that of a deleted one.
  EXPECT_EQ(Add("Safed", "32.97", "35.5", "135").out, "494\tSafed\n");
}

TEST_F(CityCommandsTest, BuiltInAndMissingCitiesCannotBeDeleted) {
  // The first three are built-in cities at both ends and in the middle, 492 is one past the end
  // while no city has been added, 0 lies before the first, and x is no number.
  for (const std::string index : {"1", "191", "491", "492", "0", "x"}) {
    const CliResult result = Run({"city", "delete", index});
    EXPECT_EQ(result.code, kExitUsage) << index;
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
  }
  // The loop checks only that there is one line of error; this makes sure that a built-in city
  // gets its own reason and is not called missing.
  EXPECT_NE(Run({"city", "delete", "191"}).err.find("cannot be deleted"), std::string::npos);
  EXPECT_EQ(Lines(Run({"cities"}).out).size(), 491u);
}

TEST_F(CityCommandsTest, BadInputIsRefusedAndAddsNothing) {
  // The coordinates lie just outside their limits. A tab in a name would shift the columns of the
  // list, and the byte FF never occurs in UTF-8. 4294967297 is 2^32 + 1, which cut to 32 bits
  // would turn into the valid list index 1. Since city 1 is also the default, only the exit code
  // and the error line would show that mistake.
  const std::vector<std::vector<std::string>> cases = {
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "91", "--lon", "0", "--zone",
       "135"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "-90.01", "--lon", "0", "--zone",
       "135"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "0", "--lon", "180.5", "--zone",
       "135"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "0", "--lon", "0", "--zone", "300"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "0", "--lon", "0", "--zone", "0"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "0", "--lon", "0", "--zone", "4.5"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "north", "--lon", "0", "--zone",
       "4"},
      {"city", "add", "--name", std::string(257, 'x'), "--country", "Y", "--lat", "0", "--lon", "0",
       "--zone", "4"},
      {"city", "add", "--name", "", "--country", "Y", "--lat", "0", "--lon", "0", "--zone", "4"},
      {"city", "add", "--name", "Tab\there", "--country", "Y", "--lat", "0", "--lon", "0", "--zone",
       "4"},
      {"city", "add", "--name", "Bad\xFF", "--country", "Y", "--lat", "0", "--lon", "0", "--zone",
       "4"},
      {"city", "add", "--name", "X", "--lat", "0", "--lon", "0", "--zone", "4"},
      {"city", "add", "--name", "X", "--country", "Y", "--lat", "0", "--lon", "0", "--zone", "4",
       "extra"},
      {"city", "set"},
      {"city", "set", "0"},
      {"city", "set", "492"},
      {"city", "set", "-1"},
      {"city", "set", "Jerusalem"},
      {"city", "set", "4294967297"},
      {"city", "move"},
      {"cities", "extra"},
  };
  // All cases use one registry in turn, so anything a refused command stored would show in the two
  // checks after the loop.
  for (const auto& args : cases) {
    const CliResult result = Run(args);
    EXPECT_EQ(result.code, kExitUsage) << args.back();
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_EQ(result.out, "") << args.back();
  }
  EXPECT_EQ(Lines(Run({"cities"}).out).size(), 491u);
  EXPECT_EQ(Run({"city"}).out, "1\tPalo Alto, CA\n");
}

TEST_F(CityCommandsTest, ACorruptDatabaseIsSaidSoAndStaysAsItWas) {
  // Random bytes do not form a database, so every command has to fail on opening the file. The
  // copy in memory is compared at the end, after commands that would have written to it.
  WriteRandomFile(registry, 4096);
  const std::string before = FileBytes(registry);
  // Neither Palo Alto nor the built-in list stands in for what the file held.
  for (const CliResult& result :
       {Run({"city"}), Run({"cities"}), Run({"city", "set", "191"}), Add("X", "1", "2", "135")}) {
    EXPECT_EQ(result.code, kExitFailure);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "orelin-cli: " + registry +
                              " is not a settings database (file is not a database); Orelin left "
                              "it as it is.\n");
  }
  EXPECT_EQ(FileBytes(registry), before);
}

TEST_F(CityCommandsTest, ACityInAZoneOfTheDatabase) {
  // Lord Howe Island keeps half an hour of summer time.
  const std::vector<std::string> lordHowe = {"city",      "add",       "--name", "Lord Howe",
                                             "--country", "Australia", "--lat",  "-31.55",
                                             "--lon",     "159.08"};
  auto withTz = lordHowe;
  withTz.insert(withTz.end(), {"--tz", "Australia/Lord_Howe"});
  const CliResult added = Run(withTz);
  ASSERT_EQ(added.code, kExitOk) << added.err;
  // The nearest table zone by standard offset is stored for readers that know only the table.
  EXPECT_EQ(Lines(Run({"cities"}).out)[491],
            "492\tLord Howe\tAustralia\t-31.55\t159.08\t255\tAustralia/Lord_Howe");
  // The new city is already current, so times needs no city set. January is summer there: the
  // standard 10.5 hours and the extra half hour make 11, while in July only 10.5 is left.
  // zone-offset stays at the standard value even in summer.
  const auto summer = Lines(Run({"times", "2025-01-10"}).out);
  EXPECT_EQ(summer[1], "zone\tAustralia/Lord_Howe");
  EXPECT_EQ(summer[2], "zone-offset\t10.5");
  EXPECT_EQ(summer[3], "dst\t1");
  EXPECT_EQ(summer[4], "utc-offset\t11");
  EXPECT_EQ(Lines(Run({"times", "2025-07-10"}).out)[4], "utc-offset\t10.5");

  // Refused are an unknown zone, an empty name, localtime, a file path in place of a name, and,
  // with the empty list, no zone at all. The first element spells out its type because the bare
  // braces after it cannot supply one.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--tz", "Australia/Nowhere"},
                                              {"--tz", ""},
                                              {"--tz", "localtime"},
                                              {"--tz", "/usr/share/zoneinfo/Australia/Lord_Howe"},
                                              {}}) {
    auto args = lordHowe;
    args.insert(args.end(), bad.begin(), bad.end());
    const CliResult refused = Run(args);
    EXPECT_EQ(refused.code, kExitUsage) << refused.out;
    EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
  }
  // Only the first addition counts: 491 built-in cities and one Lord Howe.
  EXPECT_EQ(Lines(Run({"cities"}).out).size(), 492u);
}

TEST_F(CityCommandsTest, HelpListsTheZones) {
  const CliResult result = Run({"city", "--help"});
  EXPECT_EQ(result.code, kExitOk);
  // The three lines cover a zone without daylight saving time, one with it, and one at GMT itself,
  // which is written without an offset. The two leading spaces keep a number such as 4 from
  // matching the end of a longer one.
  EXPECT_NE(result.out.find("  135\tIsrael Standard Time (GMT+2.0; Asia/Jerusalem)\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("  4\tPacific Standard Time (GMT-8.0, with daylight saving time; "
                            "America/Los_Angeles)\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("  90\tGMT Standard Time (GMT; Atlantic/Reykjavik)\n"),
            std::string::npos);
}

}  // namespace
}  // namespace orelin::cli
