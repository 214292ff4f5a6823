#include "views/visible_text.h"

namespace orelin {
namespace {

// U+2400 + c for C0 controls, U+2421 for DEL, U+2424 (symbol for newline) for a line break.
void AppendControlPicture(std::string& text, unsigned c) {
  const char32_t picture = c == '\n' ? 0x2424 : c == 0x7F ? 0x2421 : 0x2400 + c;
  text += static_cast<char>(0xE0 | (picture >> 12));
  text += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (picture & 0x3F));
}

}  // namespace

std::string WithVisibleControls(std::string_view text) {
  std::string visible;
  visible.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A C1 control (U+0080 to U+009F, the UTF-8 pairs C2 80 to C2 9F) has no picture; it goes.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80) {
      ++i;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // CR LF is one line break.
    } else if (c < 0x20 || c == 0x7F) {
      AppendControlPicture(visible, c);
    } else {
      visible += static_cast<char>(c);
    }
  }
  return visible;
}

std::string UnreadableDatesMessage(std::string_view folder, std::string_view reason) {
  return "Your personal dates cannot be read: the folder " + std::string(folder) +
         " cannot be read (" + std::string(reason) +
         "). The dates shown may be incomplete, and new ones may not be saved.";
}

}  // namespace orelin
