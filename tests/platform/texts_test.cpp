#include "platform/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orelin {
namespace {

// The printf conversions of a text, in order ("%s", "%2.2u", "%.0f"); "%%" is none.
std::vector<std::string> Conversions(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (i + 1 < text.size() && text[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() &&
           std::string_view("0123456789.-+ #lh").find(text[end]) != std::string_view::npos)
      ++end;
    found.emplace_back(text.substr(i, end + 1 - i));
    i = end;
  }
  return found;
}

// The text without its printf conversions.
std::string WithoutConversions(std::string_view text) {
  std::string rest(text);
  for (const std::string& conversion : Conversions(text))
    rest.erase(rest.find(conversion), conversion.size());
  return rest;
}

TEST(HebrewTextsTest, EveryTextIsHebrewAndKeepsItsConversions) {
  std::set<std::string_view> seen;
  for (const TextPair& pair : HebrewTexts()) {
    SCOPED_TRACE(std::string(pair.english));
    EXPECT_FALSE(pair.english.empty());
    EXPECT_TRUE(seen.insert(pair.english).second) << "given twice";
    // A Hebrew letter is two bytes from 0xD7 0x90 (alef) to 0xD7 0xAA (tav).
    EXPECT_NE(pair.translated.find("\xD7"), std::string_view::npos) << "no Hebrew letter";
    const std::string letters = WithoutConversions(pair.translated);
    EXPECT_EQ(letters.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
              std::string::npos)
        << "Latin letters left: " << pair.translated;
    // A format whose conversions differ would read the wrong arguments.
    EXPECT_EQ(Conversions(pair.translated), Conversions(pair.english));
  }
}

TEST(HebrewTextsTest, LooksUpByTheEnglishText) {
  struct Case {
    Language language;
    std::string_view english;
    std::string_view expected;
  };
  const Case cases[] = {
      {Language::english, "Sunrise", "Sunrise"},
      {Language::hebrew, "Sunrise", "הנץ החמה"},
      {Language::hebrew, "Standard Time", "שעון חורף"},
      // A text the table lacks stays English rather than vanish.
      {Language::hebrew, "no such text", "no such text"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tr(c.language, c.english), c.expected) << c.english;
  EXPECT_STREQ(TrFormat(Language::hebrew, "Minha: %s to %s"), "מנחה: %s עד %s");
}

// A message holds its arguments whole, however long, and a view of a text only up to its end.
TEST(FilledTest, FillsEveryKindOfArgumentWhole) {
  const std::string path(300, 'x');
  const std::string_view sentence = "the file is busy, and more";
  EXPECT_EQ(Filled("%s: %s (%d items, 100%%)", path, sentence.substr(0, 16), 3),
            path + ": the file is busy (3 items, 100%)");
  EXPECT_EQ(Filled(TrFormat(Language::hebrew, "Minha: %s to %s"), "13:10", std::string("17:40")),
            "מנחה: 13:10 עד 17:40");
}

// The literal texts that a call of Tr, TrFormat, T or TF in a source file names, with C escapes
// read; adjacent literals are one text.
std::vector<std::string> TranslatedLiterals(const std::string& source) {
  std::vector<std::string> found;
  for (const std::string_view call : {"Tr(", "TrFormat(", "T(", "TF("}) {
    for (std::size_t at = source.find(call); at != std::string::npos;
         at = source.find(call, at + 1)) {
      // A whole name only: "HolidayTitleInHebrew(" does not end in a call of T.
      if (at > 0 &&
          (std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_'))
        continue;
      int depth = 0;
      std::string literal;
      bool inLiteral = false;
      for (std::size_t i = at + call.size() - 1; i < source.size(); ++i) {
        const char c = source[i];
        if (inLiteral) {
          if (c == '\\' && i + 1 < source.size()) {
            const char next = source[++i];
            literal += next == 'n' ? '\n' : next == 't' ? '\t' : next;
          } else if (c == '"') {
            inLiteral = false;
          } else {
            literal += c;
          }
          continue;
        }
        if (c == '"') {
          inLiteral = true;
        } else if (c == '(') {
          ++depth;
        } else if (c == ')' && --depth == 0) {
          break;
        } else if (!std::isspace(static_cast<unsigned char>(c)) && !literal.empty()) {
          found.push_back(literal);
          literal.clear();
        }
      }
      if (!literal.empty()) found.push_back(literal);
    }
  }
  return found;
}

TEST(HebrewTextsTest, EveryTextTheProgramTranslatesHasAHebrewOne) {
  std::set<std::string_view> keys;
  for (const TextPair& pair : HebrewTexts())
    keys.insert(pair.english);
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ORELIN_SOURCE_DIR)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    for (const std::string& literal : TranslatedLiterals(text.str())) {
      named.insert(literal);
      EXPECT_TRUE(keys.contains(literal))
          << entry.path().filename() << ": no Hebrew for \"" << literal << '"';
    }
  }
  // The scan must find the program's calls, or it proves nothing.
  EXPECT_TRUE(named.contains("Minha: %s to %s"));
  EXPECT_TRUE(named.contains("Day Light Saving Time"));
}

}  // namespace
}  // namespace orelin
