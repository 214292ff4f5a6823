#pragma once

#include <string>
#include <string_view>

#include "platform/language.h"

namespace orelin {

// Text from files (names and notes of personal dates) and the settings database (city names) as
// a list row shows it: every C0 control and DEL as its visible symbol of the Control Pictures
// block (ESC as U+241B, a line break, U+2028 and U+2029 as U+2424), C1 and bidirectional
// controls left out (U+202E would reverse the text after it) and a byte that is not UTF-8 as
// U+FFFD, so that no row breaks, hides or turns round its text or the text after it.
std::string WithVisibleControls(std::string_view text);

// The message that says the personal dates cannot be read, with the folder and the reason, in
// the language.
std::string UnreadableDatesMessage(std::string_view folder, std::string_view reason,
                                   Language language);

}  // namespace orelin
