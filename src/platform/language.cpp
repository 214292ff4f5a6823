/*
 * Maps language codes and POSIX locale values to a Language, and back to a code. A setting that is
 * exactly a known code wins; otherwise the choice falls through to the environment, where the
 * locale name is cut down to its language part and tested for Hebrew. Nothing is stored between
 * calls, so each desktop lookup reads the environment afresh.
 */
#include "platform/language.h"

#include <cstdlib>

namespace orelin {

// The match is exact and case-sensitive: "HE" or "he_IL" gives nothing here, though the locale
// path below takes "he_IL" as Hebrew.
std::optional<Language> LanguageOfCode(std::string_view code) {
  if (code == "en") return Language::english;
  if (code == "he") return Language::hebrew;
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  return language == Language::hebrew ? "he" : "en";
}

namespace {

// "he", "he_IL", "he_IL.UTF-8", "he@euro"; "iw" is the code's former form.
bool IsHebrewLocale(std::string_view locale) {
  // Without a separator find_first_of gives npos and substr keeps the whole text, so "he" passes,
  // while "hebrew" stays whole and fails.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  return code == "he" || code == "iw";
}

}  // namespace

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    // The first value that is set ends the search even when it is not Hebrew: LC_ALL "C" with LANG
    // "he_IL" gives English.
    return IsHebrewLocale(value) ? Language::hebrew : Language::english;
  }
  return Language::english;
}

Language DesktopLanguage() {
  return LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Language ChosenLanguage(std::string_view setting) {
  // The argument of value_or is evaluated in any case, so the environment is read even when the
  // setting holds a valid code.
  return LanguageOfCode(setting).value_or(DesktopLanguage());
}

}  // namespace orelin
