#include "views/visible_text.h"

#include "platform/texts.h"
#include "platform/utf.h"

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
  const std::vector<TextPiece> pieces = SplitForDisplay(text);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TextPiece& piece = pieces[i];
    const bool control = piece.kind == TextPiece::Kind::control;
    const bool returnBeforeLineFeed = control && piece.codePoint == '\r' && i + 1 < pieces.size() &&
                                      pieces[i + 1].kind == TextPiece::Kind::control &&
                                      pieces[i + 1].codePoint == '\n';
    if (piece.kind == TextPiece::Kind::plain) {
      visible += piece.bytes;
    } else if (piece.kind == TextPiece::Kind::badByte) {
      visible += "\xEF\xBF\xBD";  // U+FFFD
    } else if (returnBeforeLineFeed) {
      // CR LF is one line break.
    } else if (piece.codePoint < 0x20 || piece.codePoint == 0x7F) {
      AppendControlPicture(visible, piece.codePoint);
    } else if (piece.codePoint == 0x2028 || piece.codePoint == 0x2029) {
      AppendControlPicture(visible, '\n');
    }
    // A C1 control has no picture, and a bidirectional control would turn the text after it
    // round: both go.
  }
  return visible;
}

std::string UnreadableDatesMessage(std::string_view folder, std::string_view reason,
                                   Language language) {
  return Filled(TrFormat(language,
                         "Your personal dates cannot be read: the folder %s cannot be "
                         "read (%s). The dates shown may be incomplete, and new ones "
                         "may not be saved."),
                folder, reason);
}

}  // namespace orelin
