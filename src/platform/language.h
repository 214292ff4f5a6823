#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace orelin {

// The language in which the program writes for people. Its words come from the message
// catalog of its code (po/CODE.po, texts.h); what differs beyond words is its LanguageForm.
// Machine-readable output (numbers, ISO dates, JSON keys, the names of columns) is the same in
// every language.
enum class Language : std::uint8_t { english, hebrew, russian, spanish, french };

// How a language writes beyond its words.
enum class DateOrder : std::uint8_t { monthDayYear, dayMonthYear };
// How a day's Torah readings are listed: "Vayakhel Pekude " (each name followed by a blank, as
// scripts of the English columns read them) or "ויקהל-פקודי, שקלים".
enum class ReadingsForm : std::uint8_t { eachFollowedByBlank, commaSeparated };
struct LanguageForm {
  Language language;
  std::string_view code;  // of the settings, --language and the catalog: "he"
  std::string_view name;  // in English, the key of its name in context "language"
  bool rightToLeft;       // the window's layout, the printed pages
  bool hebrewNumerals;    // Hebrew days, years and Omer counts in letters ("ה׳", "תשפ״ז")
  bool twelveHourClock;   // the clock unless the user chose (Europe setting, --24h)
  DateOrder dateOrder;    // "Tevet 5, 5785", "01/05" or "5 Tevet 5785", "05/01"
  ReadingsForm readingsForm;
  // What stands between day, month and year of a date in day-month-year order: a blank, or
  // the Spanish " de " of "5 de Tevet de 5785".
  std::string_view dateLink = " ";
};

// Every language, English first; adding one is a row here (and its enumerator) with a catalog
// po/CODE.po.
std::span<const LanguageForm> Languages();
const LanguageForm& FormOf(Language language);

// The language of a setting's or an option's code ("en", "he"); nothing for any other text.
std::optional<Language> LanguageOfCode(std::string_view code);
std::string_view LanguageCode(Language language);

// The desktop's language from the locale variables, read in POSIX order of precedence (the first
// one set and not empty decides): LANGUAGE, a list of codes separated by colons whose first
// known one decides, then LC_ALL, LC_MESSAGES and LANG. A locale names its language by its
// first letters ("he", "he_IL.UTF-8", "he@euro"; "iw" is Hebrew's former code); an unknown one
// gives English. Null pointers stand for unset variables.
Language LanguageOfLocale(const char* languageList, const char* lcAll, const char* lcMessages,
                          const char* lang);
// The same over this process's environment.
Language DesktopLanguage();

// The language a setting chooses: a code of Languages(), or the desktop's when the setting is
// empty or holds anything else.
Language ChosenLanguage(std::string_view setting);

}  // namespace orelin
