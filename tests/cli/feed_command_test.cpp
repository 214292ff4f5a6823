#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class FeedCommandTest : public CliWithOwnFiles {
 protected:
  // The feeds of a year of the first city, one --kinds for each list given.
  CliResult FeedOfTheFirstCity(const std::vector<std::string>& kindLists) {
    std::vector<std::string> args = {"feed", feeds.string(), "--city", "1", "--years", "1"};
    for (const std::string& kinds : kindLists) {
      args.push_back("--kinds");
      args.push_back(kinds);
    }
    return Run(args);
  }

  std::filesystem::path feeds = folder / "feeds";
};

TEST_F(FeedCommandTest, EachCityAndLanguageHasAFileNamedSafelyAndListedOnThePage) {
  // A user city whose name would be a path, and one in Hebrew letters alone.
  ASSERT_EQ(Run({"city", "add", "--name", "../../etc/x <b>&", "--country", "Nowhere", "--lat",
                 "31.7", "--lon", "35.2", "--tz", "Asia/Jerusalem"})
                .code,
            kExitOk);
  ASSERT_EQ(Run({"city", "add", "--name", "ירושלים", "--country", "ישראל", "--lat", "31.77",
                 "--lon", "35.23", "--tz", "Asia/Jerusalem"})
                .code,
            kExitOk);
  const CliResult made = Run({"feed", feeds.string(), "--city", "1,492", "--city", "493",
                              "--language", "en,he", "--years", "1"});
  ASSERT_EQ(made.code, kExitOk) << made.err;
  EXPECT_EQ(FolderContents(feeds),
            (std::set<std::string>{"index.html", "orelin-1-palo-alto-ca-en.ics",
                                   "orelin-1-palo-alto-ca-he.ics", "orelin-492-etc-x-b-en.ics",
                                   "orelin-492-etc-x-b-he.ics", "orelin-493-en.ics",
                                   "orelin-493-he.ics"}));
  const std::string page = FileBytes(feeds / "index.html");
  EXPECT_NE(
      page.find("../../etc/x &lt;b&gt;&amp; (English): <a href=\"orelin-492-etc-x-b-en.ics\">"),
      std::string::npos)
      << page;
  // Without a base URL there is no address to subscribe to.
  EXPECT_EQ(page.find("webcal:"), std::string::npos);
  // Jerusalem keeps the holidays of Israel, with one day of Shavuot; Palo Alto has two.
  EXPECT_EQ(FileBytes(feeds / "orelin-493-en.ics").find("Shavuot - day 2"), std::string::npos);
  EXPECT_NE(FileBytes(feeds / "orelin-1-palo-alto-ca-en.ics").find("Shavuot - day 2"),
            std::string::npos);
  EXPECT_NE(FileBytes(feeds / "orelin-493-he.ics").find("X-WR-CALNAME:לוח עברי - ירושלים"),
            std::string::npos);
}

// The kinds of Orelin's items in a feed, from their CATEGORIES.
std::set<std::string> KindsIn(const std::string& file) {
  std::set<std::string> found;
  for (std::size_t at = file.find("CATEGORIES:Orelin,"); at != std::string::npos;
       at = file.find("CATEGORIES:Orelin,", at + 1)) {
    const std::size_t from = at + 18;
    found.insert(file.substr(from, file.find('\r', from) - from));
  }
  return found;
}

// Each --kinds is a feed of its own, named by its kinds unless they are the default ones.
TEST_F(FeedCommandTest, EachSetOfKindsHasAFileNamedByItsKinds) {
  struct Case {
    std::vector<std::string> kinds;                                    // the values of --kinds
    std::vector<std::pair<std::string, std::set<std::string>>> files;  // and their kinds
  };
  // Special Shabbatot are named in the candle lighting's items, which are of that kind; a feed
  // follows no one's learning schedules, so learning has no items.
  const std::set<std::string> byDefault = {"candles",       "major-fast", "minor-fast",
                                           "minor-holiday", "moon",       "national-day",
                                           "rosh-hodesh",   "yom-tov"};
  const Case cases[] = {
      {{}, {{"orelin-1-palo-alto-ca-en.ics", byDefault}}},
      // Named in the table's order whatever the order given; a set given twice is one feed.
      {{"rosh-hodesh,yom-tov", "omer", "yom-tov,rosh-hodesh,"},
       {{"orelin-1-palo-alto-ca-en-yom-tov_rosh-hodesh.ics", {"yom-tov", "rosh-hodesh"}},
        {"orelin-1-palo-alto-ca-en-omer.ics", {"omer"}}}},
      // The default set by name keeps the default name; personal dates are never published.
      {{"yom-tov,minor-holiday,major-fast,minor-fast,rosh-hodesh,special-shabbat,national-day,"
        "candles,personal,learning,moon",
        "omer,commemoration,personal"},
       {{"orelin-1-palo-alto-ca-en.ics", byDefault},
        {"orelin-1-palo-alto-ca-en-omer_commemoration.ics", {"omer", "commemoration"}}}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(feeds);
    const CliResult made = FeedOfTheFirstCity(c.kinds);
    ASSERT_EQ(made.code, kExitOk) << made.err;
    std::set<std::string> names = {"index.html"};
    const std::string page = FileBytes(feeds / "index.html");
    for (const auto& [name, kinds] : c.files) {
      names.insert(name);
      EXPECT_EQ(KindsIn(FileBytes(feeds / name)), kinds) << name;
      EXPECT_NE(page.find("href=\"" + name + "\""), std::string::npos) << page;
    }
    EXPECT_EQ(FolderContents(feeds), names) << c.kinds.size();
  }
  // The page and the calendar's name say which kinds a feed holds.
  const std::string page = FileBytes(feeds / "index.html");
  EXPECT_NE(page.find("Palo Alto, CA (English) — The Omer, Commemorations: <a"), std::string::npos)
      << page;
  EXPECT_NE(page.find("Palo Alto, CA (English): <a"), std::string::npos) << page;
  EXPECT_NE(FileBytes(feeds / "orelin-1-palo-alto-ca-en-omer_commemoration.ics")
                .find("X-WR-CALNAME:Hebrew calendar - Palo Alto\\, CA: The Omer\\, "
                      "Commemorations\r\n"),
            std::string::npos);
}

// Without --kinds a feed carries the kinds the user chose for the export, under the name of
// the default feed, so that its subscribers keep their address when the choice changes.
TEST_F(FeedCommandTest, WithoutKindsTheFeedCarriesTheExportsChoice) {
  struct Case {
    std::string leftOut;  // ExportKindsLeftOut
    std::vector<std::string> kinds;
    std::set<std::string> files;
    std::set<std::string> kindsOfDefault;  // of orelin-1-palo-alto-ca-en.ics
  };
  const Case cases[] = {
      // All but yom-tov (1) and omer (128); personal dates (1024) chosen are still not published.
      {"7038", {}, {"orelin-1-palo-alto-ca-en.ics"}, {"yom-tov", "omer"}},
      {"7038",
       {"omer,yom-tov", "rosh-hodesh"},
       {"orelin-1-palo-alto-ca-en.ics", "orelin-1-palo-alto-ca-en-rosh-hodesh.ics"},
       {"yom-tov", "omer"}},
      {"0",
       {},
       {"orelin-1-palo-alto-ca-en.ics"},
       {"yom-tov", "minor-holiday", "major-fast", "minor-fast", "rosh-hodesh", "national-day",
        "omer", "commemoration", "candles", "moon"}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(feeds);
    ASSERT_EQ(Run({"settings", "set", "ExportKindsLeftOut", c.leftOut}).code, kExitOk);
    const CliResult made = FeedOfTheFirstCity(c.kinds);
    ASSERT_EQ(made.code, kExitOk) << made.err;
    std::set<std::string> names = c.files;
    names.insert("index.html");
    EXPECT_EQ(FolderContents(feeds), names) << c.leftOut;
    EXPECT_EQ(KindsIn(FileBytes(feeds / "orelin-1-palo-alto-ca-en.ics")), c.kindsOfDefault)
        << c.leftOut;
    EXPECT_NE(FileBytes(feeds / "index.html").find("Palo Alto, CA (English): <a"),
              std::string::npos);
  }
  // A choice that leaves only personal dates leaves a feed nothing to hold: said, not written.
  std::filesystem::remove_all(feeds);
  ASSERT_EQ(Run({"settings", "set", "ExportKindsLeftOut", "7167"}).code, kExitOk);
  const CliResult refused = Run({"feed", feeds.string(), "--city", "1"});
  EXPECT_EQ(refused.code, kExitUsage);
  EXPECT_NE(refused.err.find("ExportKindsLeftOut"), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(feeds));
  EXPECT_EQ(Run({"feed", feeds.string(), "--city", "1", "--years", "1", "--kinds", "omer"}).code,
            kExitOk);
}

TEST_F(FeedCommandTest, AnUnknownKindIsRefusedWithTheKnownOnes) {
  const CliResult refused = Run({"feed", feeds.string(), "--kinds", "omer", "--kinds", "omers"});
  EXPECT_EQ(refused.code, kExitUsage);
  EXPECT_EQ(refused.err,
            "orelin-cli: unknown kind of day items: 'omers' (the kinds are yom-tov, "
            "minor-holiday, major-fast, minor-fast, rosh-hodesh, special-shabbat, national-day, "
            "omer, commemoration, candles, personal, learning, moon)\n");
  EXPECT_FALSE(std::filesystem::exists(feeds));
}

TEST_F(FeedCommandTest, BadOptionsAreRefusedBeforeAnythingIsWritten) {
  const std::vector<std::string> bad[] = {
      {"feed", feeds.string(), "--base-url", "ftp://example.org/"},
      {"feed", feeds.string(), "--base-url", "https://example.org/\"><script>"},
      {"feed", feeds.string(), "--base-url", "https:///path"},
      {"feed", feeds.string(), "--city", "0"},
      {"feed", feeds.string(), "--city", "1,x"},
      {"feed", feeds.string(), "--language", "de"},
      {"feed", feeds.string(), "--years", "11"},
      {"feed", feeds.string(), "--kinds", ",personal"},
      {"feed"},
  };
  for (const std::vector<std::string>& args : bad) {
    const CliResult refused = Run(args);
    EXPECT_EQ(refused.code, kExitUsage) << args.back();
    EXPECT_EQ(Lines(refused.err).size(), 1u) << refused.err;
  }
  EXPECT_FALSE(std::filesystem::exists(feeds));
}

}  // namespace
}  // namespace orelin::cli
