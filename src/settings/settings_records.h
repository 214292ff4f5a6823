#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/language.h"
#include "settings/item_kinds.h"
#include "settings/registry_store.h"

namespace orelin {

// How the settings dialogs let a field be edited.
enum class FieldKind : std::uint8_t {
  integer,   // a whole number within [minimum, maximum]
  decimal,   // any number within [minimum, maximum]
  flag,      // 0 or 1
  readOnly,  // stored and shown, but no dialog edits it; [minimum, maximum] is what it may hold,
             // and what a listing shows
};

// One stored field of a settings record: its registry value name, where it lives in the record
// and what the dialogs accept for it.
template <class Record>
struct SettingField {
  std::string_view name;
  // A flag's member is a bool, stored as 0 or 1.
  std::variant<std::int32_t Record::*, double Record::*, bool Record::*> member;
  FieldKind kind;
  double minimum = 0.0;
  double maximum = 0.0;
};

// The lowest and highest value the settings dialogs accept for a field; flags take 0 and 1.
template <class Record>
constexpr double LowestAccepted(const SettingField<Record>& field) {
  return field.kind == FieldKind::flag ? 0.0 : field.minimum;
}
template <class Record>
constexpr double HighestAccepted(const SettingField<Record>& field) {
  return field.kind == FieldKind::flag ? 1.0 : field.maximum;
}

// Whether the settings dialogs (and "orelin-cli settings set") accept a value for a field. A
// field that no dialog edits keeps whatever is stored.
template <class Record>
constexpr bool IsAcceptedValue(const SettingField<Record>& field, double value) {
  if (field.kind == FieldKind::readOnly) return true;
  // NaN fails both comparisons.
  return value >= LowestAccepted(field) && value <= HighestAccepted(field);
}

// Reads every field of the table over the record's values; a value that cannot be read keeps
// what the field held. A stored value that the dialogs would not accept (the database may have
// been written by another program, or damaged) is not taken either: the field keeps its value
// and its name is in the answer.
template <class Record, std::size_t N>
std::vector<std::string_view> ReadFields(const RegistryStore& store, std::string_view section,
                                         const std::array<SettingField<Record>, N>& fields,
                                         Record& record) {
  std::vector<std::string_view> refused;
  // The whole section in one query.
  const std::string key = SectionKeyPath(section);
  const RegistrySnapshot values = store.ReadTree(key);
  for (const auto& field : fields) {
    std::visit(
        [&](auto member) {
          // A flag is read as the number it is stored as.
          using Stored =
              std::conditional_t<std::is_same_v<decltype(member), bool Record::*>, std::int32_t,
                                 std::remove_cvref_t<decltype(record.*member)>>;
          Stored value = static_cast<Stored>(record.*member);
          const bool read = [&] {
            if constexpr (std::is_same_v<Stored, double>) {
              return QueryDouble(values, key, field.name, value);
            } else {
              return QueryInt(values, key, field.name, value);
            }
          }();
          if (!read) return;
          if (IsAcceptedValue(field, static_cast<double>(value))) {
            record.*member = static_cast<std::remove_cvref_t<decltype(record.*member)>>(value);
          } else {
            refused.push_back(field.name);
          }
        },
        field.member);
  }
  return refused;
}

// Writes every field in table order, or with `before` (the record as it was read) only those
// whose value differs from it, so that a value another program stored meanwhile in a field left
// alone stays; true when all of them were written.
template <class Record, std::size_t N>
bool WriteFields(RegistryStore& store, std::string_view section,
                 const std::array<SettingField<Record>, N>& fields, const Record& record,
                 const Record* before = nullptr) {
  bool all = true;
  for (const auto& field : fields) {
    all &= std::visit(
        [&](auto member) {
          if (before && record.*member == before->*member) return true;
          if constexpr (std::is_same_v<decltype(member), double Record::*>) {
            return store.WriteDouble(section, field.name, record.*member);
          } else {
            return store.WriteInt(section, field.name, static_cast<std::int32_t>(record.*member));
          }
        },
        field.member);
  }
  return all;
}

// The look of the main screen and of clock times.
struct DisplayOptions {
  static constexpr std::string_view kSection = "Options";

  std::int32_t fontSize = 80;  // main screen font, tenths of a point (40-200)
  bool animations = true;
  bool splashScreen = true;
  std::int32_t fullScreen = 1;
  bool europe = false;  // clock times in 24-hour form
  bool seconds = true;
  // Clock times from the system's time-zone database, else from the built-in zone table.
  bool zoneRules = true;
  // A wide window shows the main view, the events and the times side by side.
  bool sideBySide = true;
  // The daily learning schedules the day views and the month show: bit i for the schedule of
  // value i of LearningSchedule (learning/learning.h); 0 shows none.
  std::int32_t learningShown = 0;
  // The kinds of day items (settings/item_kinds.h) the export leaves out, as bits; the Omer and
  // the commemorations until the user adds them.
  std::int32_t exportKindsLeftOut = KindsLeftOut(ExportedKindsByDefault());
  // The kinds the day views, the month and the panel icon leave out, as bits; none until the
  // user leaves some out.
  std::int32_t viewKindsLeftOut = 0;
  // 1: the export writes candle lighting and the end of Shabbat and Yom Tov as items of their
  // own, the days all-day; 0: busy blocks from candle lighting to the end.
  std::int32_t exportCandleItems = 1;
  // 1: an exported all-day item reminds at 18:00 of the evening before; 0: at 08:00 that day.
  std::int32_t reminderEveningBefore = 1;

  // Defaults, then every stored value over its default; answers the names of the stored values
  // that were out of range and so left at their defaults.
  std::vector<std::string_view> Load(const RegistryStore& store);
  // Writes every value; true when every one was written.
  bool Save(RegistryStore& store) const;
  // Writes the values that differ from `before`; true when every one was written.
  bool SaveChanges(RegistryStore& store, const DisplayOptions& before) const;
  void RestoreDefaults() { *this = DisplayOptions{}; }
  // Removes the stored clock form ("Europe"), so that the language's holds (see ForLanguage).
  static bool ForgetClock(RegistryStore& store);

  friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};

// The display options as a language reads them. Hebrew writes clock times in the 24-hour form
// and dates day first, as Israel does, unless the user chose the 12-hour form: a "Europe" value
// stored as 0 (the settings dialog stores only the values the user changed). English reads them
// as they are.
DisplayOptions ForLanguage(DisplayOptions options, const RegistryStore& store, Language language);

inline constexpr std::array<SettingField<DisplayOptions>, 13> kDisplayOptionFields = {{
    {"FontSize", &DisplayOptions::fontSize, FieldKind::integer, 40, 200},
    {"Animations", &DisplayOptions::animations, FieldKind::flag},
    {"SplashScreen", &DisplayOptions::splashScreen, FieldKind::flag},
    {"FullScreen", &DisplayOptions::fullScreen, FieldKind::readOnly, 0, 1},
    {"Europe", &DisplayOptions::europe, FieldKind::flag},
    {"Seconds", &DisplayOptions::seconds, FieldKind::flag},
    {"ZoneRules", &DisplayOptions::zoneRules, FieldKind::flag},
    {"SideBySide", &DisplayOptions::sideBySide, FieldKind::flag},
    {"Learning", &DisplayOptions::learningShown, FieldKind::integer, 0, 255},
    {"ExportKindsLeftOut", &DisplayOptions::exportKindsLeftOut, FieldKind::integer, 0, 65535},
    {"ViewKindsLeftOut", &DisplayOptions::viewKindsLeftOut, FieldKind::integer, 0, 65535},
    {"ExportCandleItems", &DisplayOptions::exportCandleItems, FieldKind::flag},
    {"ReminderEvening", &DisplayOptions::reminderEveningBefore, FieldKind::flag},
}};

// The customs that shape the day times. Minutes are counted before or after sunrise or sunset
// as each field says; Hebrew hours are counted from sunrise.
struct MinhagSettings {
  static constexpr std::string_view kSection = "Minhag";

  std::int32_t candleLightingMinutes = 18;  // before sunset (0-240)
  double minhaBeginHebrewHours = 9.5;       // 0-12
  double minhaEndHebrewHours = 12.0;        // 0-12
  double musafBeginHebrewHours = 0.0;       // 0-12
  double musafEndHebrewHours = 7.0;         // 0-12
  double shaharitBegin = 45.0;              // kept for the stored form; nothing uses it
  double shaharitEndHebrewHours = 4.0;      // 0-12
  double shemaBeginMinutes = 45.0;          // before sunrise, of the first morning prayer (0-240)
  double shemaEndHebrewHours = 3.0;         // 0-12
  double yomTovEndMinutes = 45.0;           // end of Yom Tov and Shabbat, after sunset (0-240)
  bool useCivilDawn = false;                // civil dawn, else sunrise minus dawnBeginMinutes
  std::int32_t dawnBeginMinutes = 72;       // before sunrise (0-240)
  bool useCivilDusk = false;                // civil dusk, else sunset plus duskBeginMinutes
  std::int32_t duskBeginMinutes = 24;       // after sunset (0-240)
  bool hebrewHourFromDawn = false;          // a twelfth of dawn to dusk, else of sunrise to sunset
  bool isDiaspora = true;                   // the Diaspora calendar, else Israel's
  // Sunrise and sunset seen from the city's elevation, else at sea level, as most calendars
  // publish them.
  bool useElevation = false;
  // The times of the opinions the Times view shows besides its own: bit i for the time of
  // value i of Zman (astro/zmanim.h), in the order of their names; 0 shows none.
  std::int32_t zmanimShown = 0;
  // Kiddush Levana: from 7 days after the molad, else from 3; until 15 days after it, else
  // until half the mean month.
  bool levanaAfterSevenDays = false;
  bool levanaUntilFifteenDays = false;
  // Hanukkah's candles on a weekday: at sunset, else at nightfall.
  bool hanukkahAtSunset = false;
  // How Shabbat and Yom Tov end: 0 yomTovEndMinutes after sunset, 1 when the sun is
  // yomTovEndDegrees below the horizon (the minutes where it does not sink so far), 2 72
  // minutes after sunset (in the order of HolyDayEndRule, astro/candle_lighting.h).
  std::int32_t yomTovEndRule = 0;
  double yomTovEndDegrees = 8.5;  // 1-18
  // Not a stored value, and no part of comparing records: whether candleLightingMinutes is
  // the user's choice. A record made in code holds its own minutes; Load clears the flag when
  // the settings hold no "CandleLighting" of the user's (none, or one the dialogs refuse), and
  // a city with a custom of its own then lights by that custom instead of the default.
  bool candleLightingChosen = true;

  // Defaults, then every stored value over its default; answers the names of the stored values
  // that were out of range and so left at their defaults.
  std::vector<std::string_view> Load(const RegistryStore& store);
  // Writes every value in table order; true when every one was written.
  bool Save(RegistryStore& store) const;
  // Writes the values that differ from `before`; true when every one was written.
  bool SaveChanges(RegistryStore& store, const MinhagSettings& before) const;
  // Removes the stored "CandleLighting", so that the default (or the city's custom) holds
  // again; true when it is gone.
  static bool ForgetCandleLighting(RegistryStore& store);
  // Writes the calendar choice ("bIsDiaspora", 0 or 1) alone, the other customs as stored.
  static bool SaveDiaspora(RegistryStore& store, bool isDiaspora);
  void RestoreDefaults() { *this = MinhagSettings{}; }

  static constexpr std::string_view kDiasporaField = "bIsDiaspora";
  static constexpr std::string_view kCandleLightingField = "CandleLighting";

  // The stored values alike.
  friend bool operator==(const MinhagSettings& a, const MinhagSettings& b);
};

inline constexpr std::array<SettingField<MinhagSettings>, 23> kMinhagFields = {{
    {MinhagSettings::kCandleLightingField, &MinhagSettings::candleLightingMinutes,
     FieldKind::integer, 0, 240},
    {"MinhaBegin", &MinhagSettings::minhaBeginHebrewHours, FieldKind::decimal, 0, 12},
    {"MinhaEnd", &MinhagSettings::minhaEndHebrewHours, FieldKind::decimal, 0, 12},
    {"MusafBegin", &MinhagSettings::musafBeginHebrewHours, FieldKind::decimal, 0, 12},
    {"MusafEnd", &MinhagSettings::musafEndHebrewHours, FieldKind::decimal, 0, 12},
    {"ShaharitBegin", &MinhagSettings::shaharitBegin, FieldKind::readOnly, 0, 240},
    {"ShaharitEnd", &MinhagSettings::shaharitEndHebrewHours, FieldKind::decimal, 0, 12},
    {"ShemaBegin", &MinhagSettings::shemaBeginMinutes, FieldKind::decimal, 0, 240},
    {"ShemaEnd", &MinhagSettings::shemaEndHebrewHours, FieldKind::decimal, 0, 12},
    {"YomTovEnd", &MinhagSettings::yomTovEndMinutes, FieldKind::decimal, 0, 240},
    {"bUseCivilDawn", &MinhagSettings::useCivilDawn, FieldKind::flag},
    {"DawnBegin", &MinhagSettings::dawnBeginMinutes, FieldKind::integer, 0, 240},
    {"bUseCivilDusk", &MinhagSettings::useCivilDusk, FieldKind::flag},
    {"DuskBegin", &MinhagSettings::duskBeginMinutes, FieldKind::integer, 0, 240},
    {"bHebrewHourFromDawn", &MinhagSettings::hebrewHourFromDawn, FieldKind::flag},
    {MinhagSettings::kDiasporaField, &MinhagSettings::isDiaspora, FieldKind::flag},
    {"bUseElevation", &MinhagSettings::useElevation, FieldKind::flag},
    {"ZmanimShown", &MinhagSettings::zmanimShown, FieldKind::integer, 0, (1 << 20) - 1},
    {"bLevanaSevenDays", &MinhagSettings::levanaAfterSevenDays, FieldKind::flag},
    {"bLevanaFifteenDays", &MinhagSettings::levanaUntilFifteenDays, FieldKind::flag},
    {"bHanukkahAtSunset", &MinhagSettings::hanukkahAtSunset, FieldKind::flag},
    {"YomTovEndRule", &MinhagSettings::yomTovEndRule, FieldKind::integer, 0, 2},
    {"YomTovEndDegrees", &MinhagSettings::yomTovEndDegrees, FieldKind::decimal, 1, 18},
}};

// The "Language" text of the Options section: "" (follow the desktop) or a code of Languages()
// (platform/language.h). Kept apart from DisplayOptions, whose fields are numbers.
inline constexpr std::string_view kLanguageValue = "Language";
// The stored text, or "" when there is none.
std::string LoadLanguageSetting(const RegistryStore& store);
// Stores a code that LanguageOfCode accepts, or "" to follow the desktop; false for any other
// text or when it cannot be written.
bool SaveLanguageSetting(RegistryStore& store, std::string_view code);

}  // namespace orelin
