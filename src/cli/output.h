#pragma once

#include <string>
#include <string_view>

namespace orelin::cli {

// Text from files, the settings database and the command's own arguments as one field of a
// line of output: line breaks, tabs and the backslash are written as \n, \t and \\, every
// other C0 control and DEL as \xHH (\x1b for ESC), the C1 controls, the bidirectional
// controls and the line separators as \uHHHH (\u009b, \u202e, \u2028), and a byte that is not
// well-formed UTF-8 as \xHH, so that a name or a note can neither forge lines or columns, nor
// reverse the text after it, nor send commands to the terminal. Every command and every error
// message writes such text through this function.
std::string Escaped(std::string_view text);

// The text as a JSON string with its quotes, escaped as RFC 8259 asks and the same controls as
// Escaped written \uHHHH; a byte that is not well-formed UTF-8 becomes \ufffd.
std::string JsonString(std::string_view text);

}  // namespace orelin::cli
