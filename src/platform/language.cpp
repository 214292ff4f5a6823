/*
 * Keeps one constant table of how each language writes, and picks a row of it by enumerator, by
 * code or by locale. A saved setting is tried first as an exact code; failing that, the
 * environment's locale variables are parsed down to a code and matched against the same table.
 * Nothing here changes after compilation, so calls need no order.
 */
#include "platform/language.h"

#include <array>
#include <cstdlib>

#include "platform/texts.h"

namespace orelin {
namespace {

// Rows stand in the enumerators' order, English first because FormOf falls back to row 0. A row
// that leaves out the last field keeps the blank dateLink.
constexpr std::array kLanguages = std::to_array<LanguageForm>({
    {Language::english, "en", NC_("language", "English"), false, false, true,
     DateOrder::monthDayYear, ReadingsForm::eachFollowedByBlank},
    {Language::hebrew, "he", NC_("language", "Hebrew"), true, true, false, DateOrder::dayMonthYear,
     ReadingsForm::commaSeparated},
    {Language::russian, "ru", NC_("language", "Russian"), false, false, false,
     DateOrder::dayMonthYear, ReadingsForm::commaSeparated},
    {Language::spanish, "es", NC_("language", "Spanish"), false, false, false,
     DateOrder::dayMonthYear, ReadingsForm::eachFollowedByBlank, " de "},
    {Language::french, "fr", NC_("language", "French"), false, false, false,
     DateOrder::dayMonthYear, ReadingsForm::commaSeparated},
});

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    if (static_cast<std::size_t>(kLanguages[i].language) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "FormOf reads the table by the enumerator");

// The language part of a locale: "he" of "he_IL.UTF-8" or "he@euro"; "iw" is Hebrew's former
// code.
std::optional<Language> LanguageOfLocaleName(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  return LanguageOfCode(code == "iw" ? "he" : code);
}

}  // namespace

std::span<const LanguageForm> Languages() {
  return kLanguages;
}

const LanguageForm& FormOf(Language language) {
  const auto index = static_cast<std::size_t>(language);
  // The assertion checks only the rows present, so an enumerator added without its row still
  // compiles and reads as English here.
  return kLanguages[index < kLanguages.size() ? index : 0];
}

std::optional<Language> LanguageOfCode(std::string_view code) {
  for (const LanguageForm& form : kLanguages) {
    if (form.code == code) return form.language;
  }
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  return FormOf(language).code;
}

Language LanguageOfLocale(const char* languageList, const char* lcAll, const char* lcMessages,
                          const char* lang) {
  if (languageList != nullptr) {
    std::string_view list = languageList;
    // Unknown entries are passed over: "de:he" drops "de", then gives Hebrew. A list with no known
    // entry falls through to the variables below.
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (const auto known = LanguageOfLocaleName(list.substr(0, colon))) return *known;
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value == nullptr || *value == '\0') continue;
    // Returns even for an unknown locale: LC_ALL "de_DE.UTF-8" gives English although LANG says
    // "he_IL".
    return LanguageOfLocaleName(value).value_or(Language::english);
  }
  return Language::english;
}

Language DesktopLanguage() {
  return LanguageOfLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Language ChosenLanguage(std::string_view setting) {
  return LanguageOfCode(setting).value_or(DesktopLanguage());
}

}  // namespace orelin
