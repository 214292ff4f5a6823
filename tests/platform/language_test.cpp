#include "platform/language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orelin {
namespace {

TEST(LanguageTest, CodesReadBothWaysAndNothingElse) {
  for (const LanguageForm& form : Languages()) {
    EXPECT_EQ(LanguageOfCode(LanguageCode(form.language)), form.language);
    EXPECT_EQ(&FormOf(form.language), &form);
  }
  for (const char* refused : {"", "EN", "he_IL", "xx", " he"}) {
    EXPECT_FALSE(LanguageOfCode(refused)) << refused;
  }
}

// English keeps the forms its scripts and screens always had; the others are told by their
// rows, which this reads back as a whole.
TEST(LanguageTest, EveryLanguageHasItsCodeAndEnglishComesFirst) {
  ASSERT_FALSE(Languages().empty());
  const LanguageForm& english = Languages().front();
  EXPECT_EQ(english.language, Language::english);
  EXPECT_TRUE(english.twelveHourClock);
  EXPECT_FALSE(english.rightToLeft);
  EXPECT_EQ(english.dateOrder, DateOrder::monthDayYear);
  EXPECT_EQ(english.readingsForm, ReadingsForm::eachFollowedByBlank);
  const LanguageForm& hebrew = FormOf(Language::hebrew);
  EXPECT_TRUE(hebrew.rightToLeft && hebrew.hebrewNumerals && !hebrew.twelveHourClock);
  std::set<std::string_view> codes;
  for (const LanguageForm& form : Languages())
    EXPECT_TRUE(codes.insert(form.code).second) << form.code;
}

// The texts that tell which codes are accepted name every row once, in the rows' order, so a
// language added is offered by them at once.
TEST(LanguageTest, TheCodeListNamesEveryLanguageInOrder) {
  std::string joined;
  for (const LanguageForm& form : Languages())
    joined += std::string(joined.empty() ? "" : "|") + std::string(form.code);
  EXPECT_EQ(LanguageCodeList("|"), joined);
  EXPECT_EQ(LanguageCodeList(), "en, he, ru, es, fr");
}

TEST(LanguageTest, TheFirstLocaleVariableSetDecides) {
  struct Case {
    const char* languageList;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::english},
      {nullptr, nullptr, nullptr, "he_IL.UTF-8", Language::hebrew},
      {nullptr, nullptr, nullptr, "he", Language::hebrew},
      {nullptr, nullptr, nullptr, "iw_IL", Language::hebrew},
      {nullptr, nullptr, nullptr, "hu_HU.UTF-8", Language::english},
      {nullptr, nullptr, nullptr, "C.UTF-8", Language::english},
      {"", "", "", "he_IL.UTF-8", Language::hebrew},  // empty ones do not count
      {nullptr, "en_US.UTF-8", nullptr, "he_IL.UTF-8", Language::english},
      {nullptr, nullptr, "he_IL.UTF-8", "en_GB.UTF-8", Language::hebrew},
      {nullptr, "he_IL@euro", "en_US", "en_US", Language::hebrew},
      // LANGUAGE comes before them all; its first known code decides, and a list of unknown
      // ones leaves the choice to the others.
      {"he:en", "en_US.UTF-8", nullptr, nullptr, Language::hebrew},
      {"xx_YY:he_IL:en", nullptr, nullptr, "en_US", Language::hebrew},
      {"en", nullptr, nullptr, "he_IL", Language::english},
      {"xx:yy", nullptr, nullptr, "he_IL", Language::hebrew},
      {":", nullptr, nullptr, "he", Language::hebrew},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfLocale(c.languageList, c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.languageList ? c.languageList : "-") << ' ' << (c.lcAll ? c.lcAll : "-") << ' '
        << (c.lcMessages ? c.lcMessages : "-") << ' ' << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace orelin
