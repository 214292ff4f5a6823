/*
 * Writes text in escaped form, for a field of a line or for JSON, and gathers long output into
 * blocks. Both escapers walk the pieces that SplitForDisplay cuts the text into and choose the
 * written form by the kind of each piece. The BlockWriter functions here are the rarer half of its
 * work: they empty the block when the inline functions of the header find no room.
 */
#include "cli/output.h"

#include <cstdio>
#include <ostream>

#include "platform/utf.h"

namespace orelin::cli {
namespace {

// A byte as \xHH, a code point as \uHHHH.
void AppendHex(std::string& text, const char* format, unsigned code) {
  // Twelve characters hold the longest result: two for the prefix, at most eight hex digits of a
  // 32-bit value and the closing null.
  char hex[12];
  std::snprintf(hex, sizeof hex, format, code);
  text += hex;
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  bool afterCarriageReturn = false;
  for (const TextPiece& piece : SplitForDisplay(text)) {
    // Reads the flag before the next statement overwrites it for this piece. For "\r\n" the return
    // writes \n and sets the flag, and the line feed is then skipped; "\n\r" gives two breaks.
    const bool lineFeedAfterReturn =
        afterCarriageReturn && piece.codePoint == '\n' && piece.kind == TextPiece::Kind::control;
    afterCarriageReturn = piece.kind == TextPiece::Kind::control && piece.codePoint == '\r';
    switch (piece.kind) {
      case TextPiece::Kind::plain:
        // The backslash is doubled so that a backslash and an n typed in the text stay distinct
        // from an escaped line break.
        for (const char c : piece.bytes)
          escaped += c == '\\' ? std::string_view("\\\\") : std::string_view(&c, 1);
        break;
      case TextPiece::Kind::badByte:
        AppendHex(escaped, "\\x%02x", piece.codePoint);
        break;
      case TextPiece::Kind::control:
        if (lineFeedAfterReturn) {
          // A line break of any system is one \n.
        } else if (piece.codePoint == '\r' || piece.codePoint == '\n') {
          escaped += "\\n";
        } else if (piece.codePoint == '\t') {
          escaped += "\\t";
        } else if (piece.codePoint < 0x80) {
          AppendHex(escaped, "\\x%02x", piece.codePoint);
        } else {
          AppendHex(escaped, "\\u%04x", piece.codePoint);
        }
        break;
    }
  }
  return escaped;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  json.reserve(text.size() + 2);
  for (const TextPiece& piece : SplitForDisplay(text)) {
    switch (piece.kind) {
      case TextPiece::Kind::plain:
        for (const char c : piece.bytes) {
          if (c == '"' || c == '\\') json += '\\';
          json += c;
        }
        break;
      case TextPiece::Kind::badByte:
        // JSON is UTF-8: a byte that is none stands as the replacement character.
        json += "\\ufffd";
        break;
      case TextPiece::Kind::control:
        if (piece.codePoint == '\n') {
          json += "\\n";
        } else if (piece.codePoint == '\t') {
          json += "\\t";
        } else {
          AppendHex(json, "\\u%04x", piece.codePoint);
        }
        break;
    }
  }
  return json + '"';
}

BlockWriter::BlockWriter(std::ostream& out)
    : out_(out), block_(std::make_unique_for_overwrite<char[]>(kBlockSize)) {}

void BlockWriter::Flush() {
  out_.write(block_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
}

void BlockWriter::FlushAndWrite(std::string_view& text) {
  Flush();
  // The block is empty now, so a text of up to kBlockSize fits and is left for Put to copy. A
  // longer one goes straight to the stream, and the view is emptied so that Put adds nothing more.
  if (text.size() > kBlockSize) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    text = {};
  }
}

}  // namespace orelin::cli
