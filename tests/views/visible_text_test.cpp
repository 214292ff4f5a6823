#include "views/visible_text.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(WithVisibleControls, ShowsControlCharactersAsTheirSymbols) {
  struct Case {
    std::string text, shown;
  };
  const std::vector<Case> cases = {
      {"Mom \xD7\x90\xD7\x9E\xD7\x90", "Mom \xD7\x90\xD7\x9E\xD7\x90"},
      {"\x1b]0;title\x07", "\xE2\x90\x9B]0;title\xE2\x90\x87"},      // U+241B, U+2407
      {"one\ntwo\r\nthree", "one\xE2\x90\xA4two\xE2\x90\xA4three"},  // U+2424 twice
      {"tab\tdel\x7f",
       "tab\xE2\x90\x89"
       "del\xE2\x90\xA1"},  // U+2409, U+2421
      {"csi \xC2\x9B"
       "2J",
       "csi 2J"},  // C1 controls go
      // A city name must not turn the rest of its row round, nor break it.
      {"Evil\xE2\x80\xAE"
       "dlrow \xE2\x81\xA7x\xE2\x81\xA9\xE2\x80\x8F",
       "Evildlrow x"},
      {"line\xE2\x80\xA8para\xE2\x80\xA9", "line\xE2\x90\xA4para\xE2\x90\xA4"},
      {"\xEF\xBB\xBFHome", "Home"},  // a byte-order mark shows nothing, and goes
      {"raw \x9B"
       "2J",
       "raw \xEF\xBF\xBD"
       "2J"},  // U+FFFD
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithVisibleControls(c.text), c.shown) << c.shown;
}

// The folder and the system's reason arrive whole in either language.
TEST(UnreadableDatesMessage, NamesTheFolderAndTheReasonInTheLanguage) {
  EXPECT_EQ(UnreadableDatesMessage("/home/a/Orelin", "Permission denied", Language::english),
            "Your personal dates cannot be read: the folder /home/a/Orelin cannot be read "
            "(Permission denied). The dates shown may be incomplete, and new ones may not be "
            "saved.");
  const std::string hebrew =
      UnreadableDatesMessage("/home/a/Orelin", "Permission denied", Language::hebrew);
  EXPECT_TRUE(hebrew.starts_with("אי אפשר לקרוא את התאריכים האישיים")) << hebrew;
  EXPECT_NE(hebrew.find("/home/a/Orelin (Permission denied)"), std::string::npos) << hebrew;
}

}  // namespace
}  // namespace orelin
