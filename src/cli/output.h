#pragma once

#include <string>
#include <string_view>

namespace orelin::cli {

// Text from files and the settings database as one field of a line of output: line breaks,
// tabs and the backslash are written as \n, \t and \\, and every other control character as
// \xHH (\x1b for ESC), so that a name or a note can neither forge lines or columns nor send
// commands to the terminal. Every command writes such text through this function.
std::string Escaped(std::string_view text);

}  // namespace orelin::cli
