#pragma once

#include <string>
#include <string_view>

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

}  // namespace orelin
