/*
 * Moves the display options, the customs and the language choice between memory and the registry
 * store. Both records go through their field tables, so load, save and the customs' comparison
 * cover the same fields. The language is text and is read and written by itself.
 */
#include "settings/settings_records.h"

#include <algorithm>

#include "platform/language.h"

namespace orelin {

std::vector<std::string_view> DisplayOptions::Load(const RegistryStore& store) {
  // ReadFields leaves a missing or refused field untouched, so without this reset a second Load
  // would keep old values.
  RestoreDefaults();
  return ReadFields(store, kSection, kDisplayOptionFields, *this);
}

// This stores "Europe" too, after which ForLanguage no longer applies the language's clock form.
bool DisplayOptions::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kDisplayOptionFields, *this);
}

bool DisplayOptions::SaveChanges(RegistryStore& store, const DisplayOptions& before) const {
  return WriteFields(store, kSection, kDisplayOptionFields, *this, &before);
}

bool DisplayOptions::ForgetClock(RegistryStore& store) {
  return store.DeleteValue(SectionKeyPath(kSection), "Europe");
}

DisplayOptions ForLanguage(DisplayOptions options, const RegistryStore& store, Language language) {
  // Presence decides here, not the number: europe is false both for a stored 0 and for no value.
  if (!FormOf(language).twelveHourClock &&
      !store.QueryValue(SectionKeyPath(DisplayOptions::kSection), "Europe")) {
    options.europe = true;
  }
  return options;
}

std::vector<std::string_view> MinhagSettings::Load(const RegistryStore& store) {
  RestoreDefaults();
  std::vector<std::string_view> refused = ReadFields(store, kSection, kMinhagFields, *this);
  // Only a probe for presence. A stored 300 is found but refused (above 240), so the minutes stay
  // 18 and the flag becomes false.
  std::int32_t minutes = 0;
  candleLightingChosen =
      QueryInt(store, SectionKeyPath(kSection), kCandleLightingField, minutes) &&
      std::find(refused.begin(), refused.end(), kCandleLightingField) == refused.end();
  return refused;
}

bool operator==(const MinhagSettings& a, const MinhagSettings& b) {
  // A field missing from the table, such as candleLightingChosen, does not affect equality.
  return std::all_of(kMinhagFields.begin(), kMinhagFields.end(), [&](const auto& field) {
    return std::visit([&](auto member) { return a.*member == b.*member; }, field.member);
  });
}

bool MinhagSettings::ForgetCandleLighting(RegistryStore& store) {
  return store.DeleteValue(SectionKeyPath(kSection), kCandleLightingField);
}

bool MinhagSettings::Save(RegistryStore& store) const {
  return WriteFields(store, kSection, kMinhagFields, *this);
}

bool MinhagSettings::SaveChanges(RegistryStore& store, const MinhagSettings& before) const {
  return WriteFields(store, kSection, kMinhagFields, *this, &before);
}

bool MinhagSettings::SaveDiaspora(RegistryStore& store, bool isDiaspora) {
  return store.WriteInt(kSection, kDiasporaField, isDiaspora ? 1 : 0);
}

std::string LoadLanguageSetting(const RegistryStore& store) {
  const auto bytes = store.QueryValue(SectionKeyPath(DisplayOptions::kSection), kLanguageValue);
  return bytes ? TextFromBytes(*bytes) : std::string{};
}

bool SaveLanguageSetting(RegistryStore& store, std::string_view code) {
  // An unknown code returns before the write, so the stored choice stays.
  if (!code.empty() && !LanguageOfCode(code)) return false;
  // "" is stored as a lone terminating zero, which loads as "" again.
  return store.WriteValue(DisplayOptions::kSection, kLanguageValue, TextBytes(code));
}

}  // namespace orelin
