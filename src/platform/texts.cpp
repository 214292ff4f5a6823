/*
 * Looks up the translation of an English text by comparing it whole with the keys of the Hebrew
 * table, and falls back to the English text itself. The answer is a view, not a copy: a
 * translation lives as long as the table, but a fallback lives only as long as the text the caller
 * gave.
 */
#include "platform/texts.h"

#include <algorithm>

namespace orelin {

std::string_view Tr(Language language, std::string_view english) {
  if (language == Language::english) return english;
  const std::span<const TextPair> table = HebrewTexts();
  // The search is linear and stops at the first equal key, so a second entry with the same English
  // text would have no effect.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const TextPair& pair) { return pair.english == english; });
  return found != table.end() ? found->translated : english;
}

const char* TrFormat(Language language, const char* english) {
  // The pointer drops the length, which is sound because the view is either a whole table literal
  // or all of the null-terminated text passed in, never a part of one.
  return Tr(language, english).data();
}

}  // namespace orelin
