#include "cli/output.h"

#include <cstdio>

namespace orelin::cli {
namespace {

// A byte as \xHH, a code point as \uHHHH.
void AppendHex(std::string& text, const char* format, unsigned code) {
  char hex[8];
  std::snprintf(hex, sizeof hex, format, code);
  text += hex;
}

// The C1 control characters U+0080 to U+009F, which some terminals obey like ESC sequences, are
// the UTF-8 pairs C2 80 to C2 9F.
bool IsC1Control(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // A line break of any system is one \n.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      escaped += "\\n";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\\') {
      escaped += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHex(escaped, "\\x%02x", c);
    } else if (IsC1Control(text, i)) {
      AppendHex(escaped, "\\u%04x", static_cast<unsigned char>(text[++i]));
    } else {
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

}  // namespace orelin::cli
