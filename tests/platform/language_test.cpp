/*
 * Checks how a language is chosen, from its own short code and from the values of the locale
 * variables. Codes must match exactly, while a locale may carry a territory, an encoding or a
 * modifier after its language.
 */
#include "platform/language.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(LanguageTest, CodesReadBothWaysAndNothingElse) {
  for (const Language language : {Language::english, Language::hebrew}) {
    EXPECT_EQ(LanguageOfCode(LanguageCode(language)), language);
  }
  for (const char* refused : {"", "EN", "he_IL", "fr", " he"}) {
    EXPECT_FALSE(LanguageOfCode(refused)) << refused;
  }
}

TEST(LanguageTest, TheFirstLocaleVariableSetDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::english},
      {nullptr, nullptr, "he_IL.UTF-8", Language::hebrew},
      {nullptr, nullptr, "he", Language::hebrew},
      {nullptr, nullptr, "iw_IL", Language::hebrew},
      {nullptr, nullptr, "hu_HU.UTF-8", Language::english},
      {nullptr, nullptr, "C.UTF-8", Language::english},
      {"", "", "he_IL.UTF-8", Language::hebrew},  // empty ones do not count
      {"en_US.UTF-8", nullptr, "he_IL.UTF-8", Language::english},
      {nullptr, "he_IL.UTF-8", "en_GB.UTF-8", Language::hebrew},
      {"he_IL@euro", "en_US", "en_US", Language::hebrew},
  };
  // Arguments go from strongest to weakest: with "he_IL@euro" first and "en_US" in the other two,
  // the answer is Hebrew.
  for (const Case& c : cases) {
    // Null pointers print as "-", since streaming a null C string is undefined.
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace orelin
