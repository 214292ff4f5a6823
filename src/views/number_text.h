#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace orelin {

// What a number field of a dialog accepts: whole numbers or decimals, within a range (bounds
// included).
struct NumberRule {
  bool integer = false;
  double minimum = 0.0;
  double maximum = 0.0;
};

// The value typed into a number field, or the message that tells the user why it is refused.
struct NumberEntry {
  std::optional<double> value;
  std::string error;
};

// Reads a typed number. The decimal separator may be the user's (`localeSeparator`, UTF-8, for
// example ",") or "."; blanks around the number are ignored. Empty text, text that is not a
// number, NaN and infinities are refused; so are numbers outside the rule's range and, for
// whole numbers, fractions. The message is written in `language`.
NumberEntry ReadNumberText(std::string_view text, std::string_view localeSeparator,
                           const std::optional<NumberRule>& rule = std::nullopt,
                           Language language = Language::english);

// A number as the user types it: no trailing zeros, the locale's separator.
std::string NumberText(double value, std::string_view localeSeparator);

}  // namespace orelin
