/*
 * Turns typed text into a checked number and a number back into text. ReadNumberText trims the
 * text, brings its separator to a point, parses it and then applies the rule; the first test that
 * fails decides the message. Shown formats both the bounds in messages and the result of
 * NumberText.
 */
#include "views/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/texts.h"
#include "views/reply.h"

namespace orelin {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// The same number in C notation: the locale's separator becomes ".".
std::string WithPoint(std::string_view text, std::string_view localeSeparator) {
  std::string plain(text);
  if (localeSeparator.empty() || localeSeparator == ".") return plain;
  // Only the first separator is replaced: "1,5" becomes "1.5", but "1,234,5" becomes "1.234,5" and
  // is refused as no number.
  const std::size_t at = plain.find(localeSeparator);
  if (at != std::string::npos) plain.replace(at, localeSeparator.size(), ".");
  return plain;
}

// Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3".
std::string Shown(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

NumberEntry ReadNumberText(std::string_view text, std::string_view localeSeparator,
                           const std::optional<NumberRule>& rule, Language language) {
  const std::string_view trimmed = Trimmed(text);
  if (trimmed.empty()) return {std::nullopt, std::string(Tr(language, "Please enter a number."))};
  std::string plain = WithPoint(trimmed, localeSeparator);
  // from_chars takes no leading plus sign, which people type.
  const std::size_t start = plain[0] == '+' ? 1 : 0;
  double value = 0.0;
  const char* first = plain.data() + start;
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
  const std::string typed(trimmed);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 and is caught by
  // end != last. It also accepts "nan" and "inf" without an error, hence the separate tests for
  // them.
  if (error != std::errc::result_out_of_range &&
      (error != std::errc() || end != last || std::isnan(value)))
    return {std::nullopt, Filled(TrFormat(language, "\"%s\" is not a number."), typed)};
  if (error == std::errc::result_out_of_range || std::isinf(value))
    return {
        std::nullopt,
        Filled(TrFormat(language, "\"%s\" is too large; please enter a finite number."), typed)};
  if (rule) {
    // Tested before the range, so 2.5 asks for a whole number even when it is also out of bounds.
    if (rule->integer && value != std::floor(value))
      return {std::nullopt, std::string(Tr(language, "Please enter a whole number."))};
    if (value < rule->minimum || value > rule->maximum) {
      return {std::nullopt, Filled(TrFormat(language, "Please enter a number between %s and %s."),
                                   Shown(rule->minimum), Shown(rule->maximum))};
    }
  }
  return {value, {}};
}

std::string NumberText(double value, std::string_view localeSeparator) {
  std::string text = Shown(value);
  // Whole numbers have no point and stay as they are; 18.5 with "," becomes "18,5".
  const std::size_t point = text.find('.');
  if (point != std::string::npos && !localeSeparator.empty())
    text.replace(point, 1, localeSeparator);
  return text;
}

}  // namespace orelin
