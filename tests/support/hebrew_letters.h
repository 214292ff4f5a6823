#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace orelin {

inline constexpr char32_t kGeresh = 0x05F3;
inline constexpr char32_t kGershayim = 0x05F4;

// The code points of UTF-8 text; empty when the bytes are no valid UTF-8 of one to three bytes
// a point, which is all Hebrew text needs.
inline std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                                                       : 0;
    if (length == 0 || at + length > text.size()) return {};
    char32_t point = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return {};
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(point);
    at += length;
  }
  return points;
}

// Non-empty text of Hebrew letters (alef to tav, no vowel points) and the characters of
// `alsoAllowed` alone: no Latin letters left over, no mark typed as an ASCII quote.
inline ::testing::AssertionResult IsHebrewText(std::string_view text,
                                               std::u32string_view alsoAllowed) {
  const std::vector<char32_t> points = CodePoints(text);
  if (points.empty()) return ::testing::AssertionFailure() << "empty or no UTF-8: " << text;
  for (const char32_t point : points) {
    if ((point < 0x05D0 || point > 0x05EA) &&
        alsoAllowed.find(point) == std::u32string_view::npos) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
      return ::testing::AssertionFailure() << "character " << code << " in " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace orelin
