#pragma once

#include <span>
#include <string_view>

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

}  // namespace orelin
