#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/language.h"

namespace orelin {

// The program's texts for people are written in English in the code, where they are also the
// key of their translation, with a context where one English text has two senses ("view
// heading") or names a row of a table ("holiday"). The translations are standard gettext
// catalogs (po/CODE.po, compiled to CODE/LC_MESSAGES/orelin.mo), read through Boost.Locale's
// catalog reader, which lets every call name its language and knows each catalog's plural
// rule. A printf-style text keeps its conversions, in the same order, in every language
// (msgfmt --check).

// The text in the language; the English text itself in English, and for a text the language's
// catalog does not hold. The answer lives as long as the program (a translation) or as the
// text given (English).
std::string_view Tr(Language language, std::string_view english);
std::string_view TrIn(Language language, std::string_view context, std::string_view english);

// The translation alone, or null when the language's catalog has none (English has none).
const char* TranslationOf(Language language, const char* context, const char* english);

// The same for a printf-style format; the answer ends with a null character as the format
// given does.
const char* TrFormat(Language language, const char* english);
const char* TrFormatIn(Language language, const char* context, const char* english);

// The form of a text with a count by the language's plural rule ("%d year ago", "%d years
// ago"): English takes the singular for 1 and the plural for any other count.
const char* TrPlural(Language language, const char* singular, const char* plural, long long count);

// A label and its value, "Sunrise: 06:05", as the language writes them (French sets a no-break
// space before the colon).
std::string Labelled(Language language, std::string_view label, std::string_view value);

// Marks a text of a table for the extraction of the catalogs' template (scripts/catalogs), to
// be translated where it is shown: NC_ with the context it is looked up in.
constexpr const char* N_(const char* english) {
  return english;
}
constexpr const char* NC_(const char* /*context*/, const char* english) {
  return english;
}

// Where the catalogs are read: LOCALEDIR/CODE/LC_MESSAGES/orelin.mo, LOCALEDIR the first of
// the program's own (share/locale of its prefix: bin/ or libexec/orelin/ beside it), the
// build's and the installed one that holds a catalog.
std::filesystem::path CatalogFolder();

// One language's catalog read from a folder of catalogs; for the tests and for a language that
// is not shipped.
class MessageCatalog {
 public:
  // Nothing when the folder holds no readable catalog of the code.
  static std::unique_ptr<MessageCatalog> Load(const std::filesystem::path& folder,
                                              std::string_view code);
  ~MessageCatalog();
  MessageCatalog(const MessageCatalog&) = delete;
  MessageCatalog& operator=(const MessageCatalog&) = delete;

  // The translation of a text (context may be null), or null when the catalog has none.
  const char* Find(const char* context, const char* english) const;
  // The plural form for `count`, or null when the catalog has none.
  const char* FindPlural(const char* context, const char* singular, long long count) const;

 private:
  struct Facet;
  explicit MessageCatalog(std::unique_ptr<Facet> facet);
  std::unique_ptr<Facet> facet_;
};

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
  // A format with nothing to fill is its own text (and no format for printf to read).
  if constexpr (sizeof...(Args) == 0) {
    return format;
  } else {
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
}

}  // namespace orelin
