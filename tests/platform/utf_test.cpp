/*
 * Checks the conversions between UTF-8, UTF-16 and Latin-1, above all how many U+FFFD stand in for
 * malformed input.
 */
#include "platform/utf.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(Utf, Utf8ToUtf16ReplacesEachIllFormedPart) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  // A cut-off but valid beginning gives one U+FFFD, as E2 82 does; bytes that cannot begin or
  // continue a character give one each, so C0 AF gives two.
  const Case cases[] = {
      {"ASCII", "Mom", u"Mom"},
      {"two-byte", "café", u"café"},
      {"Hebrew", "שלום", u"שלום"},
      {"outside the BMP", "\U0001F382", u"\U0001F382"},
      {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut short", "\xE2\x82", u"\uFFFD"},
      {"cut short before text", "\xF0\x9F\x8Ez", u"\uFFFDz"},
      {"byte FF", "\xFF", u"\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
    // No input contains U+FFFD itself, so finding it in the expected text means the input was
    // ill-formed.
    EXPECT_EQ(IsWellFormedUtf8(c.utf8), c.utf16.find(u'\uFFFD') == std::u16string::npos) << c.what;
  }
}

TEST(Utf, Utf16ToUtf8ReplacesUnpairedSurrogates) {
  // Lays out each unit low byte first: 0xD83C becomes 3C D8.
  const auto le = [](std::u16string units) {
    std::string bytes;
    for (const char16_t u : units) {
      bytes.push_back(static_cast<char>(u & 0xFF));
      bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
  };
  struct Case {
    const char* what;
    std::u16string units;
    std::string utf8;
  };
  const Case cases[] = {
      {"pair", u"\U0001F382", "\U0001F382"},
      {"high at the end", std::u16string{u'a', 0xD83C}, "a\uFFFD"},
      {"low alone", std::u16string{0xDF82, u'a'}, "\uFFFDa"},
      {"pair reversed", std::u16string{0xDF82, 0xD83C}, "\uFFFD\uFFFD"},
      {"NUL", std::u16string(1, u'\0'), std::string(1, '\0')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8FromUtf16LE(le(c.units)), c.utf8) << c.what;
  EXPECT_EQ(Utf8FromLatin1("caf\xE9\xFF"), "café\u00FF");
}

}  // namespace
}  // namespace orelin
