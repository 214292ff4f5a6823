#include <gtest/gtest.h>

#include "cli/cli_test_support.h"

namespace orelin::cli {
namespace {

class FeedCommandTest : public CliWithOwnFiles {
 protected:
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

TEST_F(FeedCommandTest, BadOptionsAreRefusedBeforeAnythingIsWritten) {
  const std::vector<std::string> bad[] = {
      {"feed", feeds.string(), "--base-url", "ftp://example.org/"},
      {"feed", feeds.string(), "--base-url", "https://example.org/\"><script>"},
      {"feed", feeds.string(), "--base-url", "https:///path"},
      {"feed", feeds.string(), "--city", "0"},
      {"feed", feeds.string(), "--city", "1,x"},
      {"feed", feeds.string(), "--language", "fr"},
      {"feed", feeds.string(), "--years", "11"},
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
