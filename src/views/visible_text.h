#pragma once

#include <string>
#include <string_view>

namespace orelin {

// Text from files (names and notes of personal dates) and the settings database (city names) as
// a list row shows it: every control character as its visible symbol of the Control Pictures
// block (ESC as U+241B, a line break as U+2424), so that no row breaks or hides its text.
std::string WithVisibleControls(std::string_view text);

// The message that says the personal dates cannot be read, with the folder and the reason.
std::string UnreadableDatesMessage(std::string_view folder, std::string_view reason);

}  // namespace orelin
