/*
 * Tries each row at most once and stops at the first match, so textOf is not called for the rows
 * after it.
 */
#include "views/text_search.h"

#include <algorithm>

namespace orelin {
namespace {

char Folded(char c) {
  // Bytes outside A to Z stay as they are, so other letters must match exactly.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Holds(std::string_view text, std::string_view query) {
  const auto found = std::search(text.begin(), text.end(), query.begin(), query.end(),
                                 [](char a, char b) { return Folded(a) == Folded(b); });
  return found != text.end();
}

}  // namespace

std::optional<std::size_t> FindNextRow(std::size_t count, std::size_t from,
                                       const std::function<std::string(std::size_t)>& textOf,
                                       std::string_view query) {
  if (query.empty() || count == 0) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) {
    // With count 5 and from 3 the order is 3, 4, 0, 1, 2.
    const std::size_t row = (from + i) % count;
    if (Holds(textOf(row), query)) return row;
  }
  return std::nullopt;
}

}  // namespace orelin
