#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orelin {

// UTF-8 to UTF-16; each ill-formed part of the input (the longest start of a sequence that
// cannot go on) becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);
// UTF-16 units given as little-endian byte pairs (an even count of bytes) to UTF-8; an unpaired
// surrogate becomes U+FFFD.
std::string Utf8FromUtf16LE(std::string_view bytes);
// 8-bit characters, each byte its own code point (ISO 8859-1), to UTF-8.
std::string Utf8FromLatin1(std::string_view bytes);
// Whether the text is UTF-8 as the Unicode standard defines it (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsWellFormedUtf8(std::string_view text);

// Whether a code point changes how the text around it shows instead of showing itself: the C0
// and C1 controls and DEL, the bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069), which can reverse what follows them, the line and paragraph separators
// U+2028 and U+2029, which break a line as a line feed does, and the byte-order mark U+FEFF,
// which shows nothing where it stands (a name copied from a file that began with one).
bool IsFormattingControl(char32_t c);

// A part of text from a file or the settings, as the command line and the window split it
// before showing it.
struct TextPiece {
  enum class Kind : std::uint8_t {
    plain,    // a run of well-formed text that shows itself
    control,  // one code point that IsFormattingControl names
    badByte,  // one byte that is not part of well-formed UTF-8 (0x9B alone is an 8-bit CSI)
  };
  Kind kind;
  std::string_view bytes;  // the piece's bytes in the text
  char32_t codePoint;      // control: the code point; badByte: the byte; plain: 0
};
std::vector<TextPiece> SplitForDisplay(std::string_view text);

}  // namespace orelin
