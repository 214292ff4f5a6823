/*
 * Converts text between UTF-8, UTF-16 and Latin-1, and cuts UTF-8 into pieces for display. All
 * reading of UTF-8 goes through DecodeUtf8, which takes one code point off the front and tells how
 * many bytes to step over; both converters to UTF-8 write through AppendUtf8. Ill-formed input
 * does not stop a conversion but turns into U+FFFD, while the check and the display split go by
 * the decoder's wellFormed flag instead.
 */
#include "platform/utf.h"

#include <cstdint>

namespace orelin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
  char32_t codePoint;
  std::size_t length;  // bytes taken, at least 1
  bool wellFormed;
};

// The code point that starts the text (which is not empty).
Decoded DecodeUtf8(std::string_view text) {
  // A plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length;
  char32_t codePoint;
  // The second byte's range also excludes overlong forms, surrogates and values past U+10FFFF.
  std::uint8_t low = 0x80, high = 0xBF;
  // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the last branch, as a
  // stray continuation byte does.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacement, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // The offending byte is not counted, so it is decoded afresh: E2 82 41 gives one ill-formed
    // part of length 2, then "A".
    if (i >= text.size() || byte(i) < low || byte(i) > high) return {kReplacement, i, false};
    codePoint = codePoint << 6 | (byte(i) & 0x3F);
    // The narrowed range holds for the second byte only.
    low = 0x80;
    high = 0xBF;
  }
  return {codePoint, length, true};
}

// Does not check its input: callers must pass no surrogate and nothing above U+10FFFF.
void AppendUtf8(std::string& out, char32_t c) {
  const auto put = [&](unsigned value) { out.push_back(static_cast<char>(value)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | c >> 6);
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | c >> 12);
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | c >> 18);
    put(0x80 | (c >> 12 & 0x3F));
    put(0x80 | (c >> 6 & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8) {
  std::u16string units;
  // Enough for any input: no sequence gives more units than it has bytes.
  units.reserve(utf8.size());
  while (!utf8.empty()) {
    const Decoded d = DecodeUtf8(utf8);
    utf8.remove_prefix(d.length);
    if (d.codePoint < 0x10000) {
      units.push_back(static_cast<char16_t>(d.codePoint));
    } else {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      const char32_t offset = d.codePoint - 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return units;
}

std::string Utf8FromUtf16LE(std::string_view bytes) {
  // An odd last byte is ignored.
  const std::size_t count = bytes.size() / 2;
  const auto unit = [&](std::size_t i) -> char32_t {
    return static_cast<std::uint8_t>(bytes[2 * i]) |
           static_cast<char32_t>(static_cast<std::uint8_t>(bytes[2 * i + 1])) << 8;
  };
  std::string utf8;
  utf8.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t first = unit(i);
    // The bound is tested before the next unit is read. A high surrogate without its partner is
    // replaced alone, and the unit after it is read in its own right.
    if (IsHighSurrogate(first) && i + 1 < count && IsLowSurrogate(unit(i + 1))) {
      AppendUtf8(utf8, 0x10000 + ((first - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(first) || IsLowSurrogate(first)) {
      AppendUtf8(utf8, kReplacement);
    } else {
      AppendUtf8(utf8, first);
    }
  }
  return utf8;
}

std::string Utf8FromLatin1(std::string_view bytes) {
  std::string utf8;
  utf8.reserve(bytes.size());
  for (const char c : bytes)
    AppendUtf8(utf8, static_cast<std::uint8_t>(c));
  return utf8;
}

bool IsFormattingControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
         c == 0x2029 || c == 0xFEFF;
}

// The pieces are views into the text, which must outlive them; in order they cover every byte
// once.
std::vector<TextPiece> SplitForDisplay(std::string_view text) {
  std::vector<TextPiece> pieces;
  std::size_t plainStart = 0;
  // Skips empty runs, so neighbouring controls get no plain piece between them; the caller moves
  // plainStart on.
  const auto endPlain = [&](std::size_t at) {
    if (at > plainStart) {
      pieces.push_back({TextPiece::Kind::plain, text.substr(plainStart, at - plainStart), 0});
    }
  };
  for (std::size_t i = 0; i < text.size();) {
    const Decoded d = DecodeUtf8(text.substr(i));
    if (!d.wellFormed) {
      endPlain(i);
      // One byte at a time: each ill-formed byte is told as itself.
      pieces.push_back(
          {TextPiece::Kind::badByte, text.substr(i, 1), static_cast<std::uint8_t>(text[i])});
      // Steps one byte whatever d.length says: E2 82 41 gives two badByte pieces before the plain
      // "A".
      plainStart = ++i;
    } else if (IsFormattingControl(d.codePoint)) {
      endPlain(i);
      pieces.push_back({TextPiece::Kind::control, text.substr(i, d.length), d.codePoint});
      plainStart = i += d.length;
    } else {
      i += d.length;
    }
  }
  endPlain(text.size());
  return pieces;
}

bool IsWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    const Decoded d = DecodeUtf8(text);
    if (!d.wellFormed) return false;
    text.remove_prefix(d.length);
  }
  return true;
}

}  // namespace orelin
