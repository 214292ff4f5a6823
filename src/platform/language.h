#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orelin {

// The language in which the program writes for people. Machine-readable output (numbers, ISO
// dates, JSON keys) is the same in both.
enum class Language : std::uint8_t { english, hebrew };

// The language of a setting's or an option's code: "en" or "he"; nothing for any other text.
std::optional<Language> LanguageOfCode(std::string_view code);
std::string_view LanguageCode(Language language);

// The desktop's language from the locale variables, read in POSIX order of precedence (the first
// one set and not empty decides): a Hebrew locale ("he", "he_IL.UTF-8", and the old code "iw")
// gives Hebrew, anything else English. Null pointers stand for unset variables.
Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The same over this process's environment.
Language DesktopLanguage();

// The language a setting chooses: "en" or "he", or the desktop's when the setting is empty or
// holds anything else.
Language ChosenLanguage(std::string_view setting);

}  // namespace orelin
