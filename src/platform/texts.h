#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/language.h"

namespace orelin {

// The program's texts for people are written in English in the code, where they are also the
// key of their translation; the other languages keep theirs in one table each
// (texts_hebrew.cpp). A printf-style text keeps its conversions, in the same order, in every
// language.
struct TextPair {
  std::string_view english;
  std::string_view translated;
};

// Every Hebrew text, keyed by its English one.
std::span<const TextPair> HebrewTexts();

// The text in the language; the English text itself in English, and for a text the table of the
// language does not hold.
std::string_view Tr(Language language, std::string_view english);

// The same for a printf-style format. Every text of the tables is a whole literal, so the answer
// ends with a null character as the format given does.
const char* TrFormat(Language language, const char* english);

namespace texts_detail {
// A text view need not end with a null character, so %s is given a copy that does.
inline std::string Held(std::string_view text) {
  return std::string(text);
}
template <class T>
T Held(T value) {
  return value;
}
inline const char* Argument(const std::string& text) {
  return text.c_str();
}
template <class T>
T Argument(T value) {
  return value;
}
}  // namespace texts_detail

// A message from a printf-style format (in the user's language, from TrFormat), whatever its
// length: a file's path makes it as long as the path. Texts for %s may be given as std::string
// or std::string_view.
template <class... Args>
std::string Filled(const char* format, const Args&... args) {
  const auto held = std::make_tuple(texts_detail::Held(args)...);
  return std::apply(
      [format](const auto&... values) {
        const int size = std::snprintf(nullptr, 0, format, texts_detail::Argument(values)...);
        if (size <= 0) return std::string();
        std::string text(static_cast<std::size_t>(size), '\0');
        std::snprintf(text.data(), text.size() + 1, format, texts_detail::Argument(values)...);
        return text;
      },
      held);
}

}  // namespace orelin
