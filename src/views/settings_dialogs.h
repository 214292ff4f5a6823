#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "learning/learning.h"
#include "platform/language.h"
#include "settings/item_kinds.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/control_ids.h"
#include "views/number_text.h"
#include "views/place_times.h"
#include "views/reply.h"

namespace orelin {

// A control of a settings dialog and the stored value it shows (its registry value name).
struct SettingControl {
  ControlId controlId;
  std::string_view fieldName;
};

// The check boxes of the Options dialog; "Use Full Screen" is shown but cannot be changed.
// "ZoneRules" chooses the clock: the system's time-zone database (checked) or the built-in
// zone table. "SideBySide" lets a wide window show the views side by side.
inline constexpr std::array<SettingControl, 7> kOptionCheckBoxes = {{
    {res::kSplashScreenBox, "SplashScreen"},
    {res::kFullScreenBox, "FullScreen"},
    {res::kAnimationsBox, "Animations"},
    {res::kSecondsBox, "Seconds"},
    {res::kHour24Box, "Europe"},
    {res::kZoneDatabaseClockBox, "ZoneRules"},
    {res::kSideBySideBox, "SideBySide"},
}};

// One choice of the Options dialog's language list: the code it stores ("" follows the
// desktop) and what the list shows for it.
struct LanguageEntry {
  std::string code;
  std::string label;
};

// The edit boxes of the Minhagim Settings dialog, in the order they are read.
inline constexpr std::array<SettingControl, 10> kMinhagEditBoxes = {{
    {res::kShemaBeginBox, "ShemaBegin"},
    {res::kShemaEndBox, "ShemaEnd"},
    {res::kShaharitEndBox, "ShaharitEnd"},
    {res::kMinhaBeginBox, "MinhaBegin"},
    {res::kMinhaEndBox, "MinhaEnd"},
    {res::kMusafBeginBox, "MusafBegin"},
    {res::kMusafEndBox, "MusafEnd"},
    {res::kCandleLightingBox, "CandleLighting"},
    {res::kYomTovEndBox, "YomTovEnd"},
    {res::kYomTovEndDegreesBox, "YomTovEndDegrees"},
}};

// The radio buttons of the Minhagim Settings dialog that choose how Shabbat and Yom Tov end
// ("YomTovEndRule").
struct EndRuleRadio {
  ControlId controlId;
  HolyDayEndRule rule;
};
// The depressions the degrees' box offers, the common ones first; any other in range may be
// typed.
inline constexpr std::array<double, 2> kEndDegreesOffered = {8.5, 7.083};

inline constexpr std::array<EndRuleRadio, 3> kEndRuleRadios = {{
    {res::kEndByMinutesRadio, HolyDayEndRule::minutes},
    {res::kEndByDegreesRadio, HolyDayEndRule::degrees},
    {res::kEndBySeventyTwoRadio, HolyDayEndRule::seventyTwoMinutes},
}};

// The minutes fields of the Advance Settings dialog.
inline constexpr std::array<SettingControl, 2> kAdvancedEditBoxes = {{
    {res::kDawnBeginBox, "DawnBegin"},
    {res::kDuskBeginBox, "DuskBegin"},
}};

// A radio pair of the Advance Settings dialog: the button that sets the flag and the one that
// clears it.
struct RadioPair {
  ControlId setButton;
  ControlId clearButton;
  std::string_view fieldName;
};
inline constexpr std::array<RadioPair, 3> kAdvancedRadioPairs = {{
    {res::kCivilDawnRadio, res::kSunriseMinusRadio, "bUseCivilDawn"},
    {res::kCivilDuskRadio, res::kSunsetPlusRadio, "bUseCivilDusk"},
    {res::kHourFromDawnRadio, res::kHourFromSunriseRadio, "bHebrewHourFromDawn"},
}};

// What a number field of the Minhagim or Advance Settings dialog accepts, from the ranges of
// the settings record.
NumberRule RuleOfMinhagField(std::string_view fieldName);

// The typed text of each edit box, by control number.
using FieldTexts = std::map<ControlId, std::string>;

// What the window says while another program holds the settings database locked past the
// busy timeout: reading on would take every setting for its default.
std::string SettingsBusyMessage(const RegistryStore& store, Language language = Language::english);

// What a reader of a damaged settings file tells (see RegistryDamage): that the settings
// database is damaged, or that the file is not a settings database, with the reason.
std::string SettingsDamageMessage(const RegistryStore& store, const RegistryDamage& damage,
                                  Language language = Language::english);

// "Your settings could not be saved: ..." for a settings database that refuses writes.
std::string SettingsNotSavedMessage(const RegistryStore& store,
                                    Language language = Language::english);

// Where a kind of day items is chosen: for the day views (with the month and the panel icon)
// or for the export (and the feeds).
enum class KindUse : std::uint8_t { dayViews, calendarExport };

// "Kinds of Day Items", a page of Options: one list of ticks for the day views, one for the
// export, each with every kind in the table's order. Ticks take effect in this copy; only OK
// hands it back to Options, whose own OK stores it.
class ItemKindsModel {
 public:
  ItemKindsModel(ItemKinds dayViews, ItemKinds calendarExport)
      : dayViews_(dayViews), calendarExport_(calendarExport) {}

  bool IsTicked(KindUse use, ItemKind kind) const { return HasKind(Of(use), kind); }
  void Tick(KindUse use, ItemKind kind, bool ticked);
  ItemKinds Chosen(KindUse use) const { return Of(use); }
  // "Restore Default Values": the views show every kind, the export all but the Omer and the
  // commemorations.
  void RestoreDefaults();

 private:
  ItemKinds Of(KindUse use) const { return use == KindUse::dayViews ? dayViews_ : calendarExport_; }

  ItemKinds dayViews_;
  ItemKinds calendarExport_;
};

// The Options dialog: the display options, edited by a slider and check boxes. OK writes the
// values changed in the dialog (a value another program stored meanwhile in one left alone
// stays); Cancel writes nothing.
class OptionsModel {
 public:
  // Its messages are written in `language`.
  explicit OptionsModel(const RegistryStore& store, Language language = Language::english);

  const DisplayOptions& Options() const { return options_; }
  // The slider, in tenths of a point, kept within 40 to 200.
  void SetFontSize(int tenths);
  bool IsChecked(ControlId checkBox) const;
  // A box that cannot be changed ("Use Full Screen") keeps its state.
  void SetChecked(ControlId checkBox, bool checked);
  static bool IsEnabled(ControlId checkBox);
  // The language: "" follows the desktop, else a code of Languages(). A stored text of any
  // other kind shows as the desktop's and is kept until a language is chosen.
  const std::string& LanguageChoice() const { return language_; }
  // The desktop's choice first, named in the dialog's language, then every language of
  // Languages() by its own name ("English", "עברית", "Русский"), so that a language added to the
  // list is offered here too.
  std::vector<LanguageEntry> LanguageEntries() const;
  // The place of the current choice in LanguageEntries().
  std::size_t ChosenLanguageIndex() const;
  // Takes the code of one of LanguageEntries(); any other text changes nothing.
  void ChooseLanguage(std::string_view code);
  // The daily learning schedules the day views and the month show (the list's ticks).
  bool IsLearningTicked(LearningSchedule schedule) const;
  void TickLearning(LearningSchedule schedule, bool ticked);

  // "Kinds of Day Items": the kinds as they stand now, and those of the page closed with OK.
  ItemKindsModel Kinds() const;
  void TakeKinds(const ItemKindsModel& kinds);

  // OK: writes the changed values in one transaction. The reply keeps the dialog open with a
  // message when the settings database refuses the writes.
  Reply Accept(RegistryStore& store);

 private:
  Language messages_;
  DisplayOptions options_;
  DisplayOptions loaded_;  // as read, or as last written
  std::string language_;
  std::string loadedLanguage_;
};

// The fields of the Advance Settings dialog. Radio buttons, the check boxes and the ticked times
// take effect in this copy at once; only OK hands it back, so Cancel discards them all.
class AdvancedSettingsModel {
 public:
  AdvancedSettingsModel(const MinhagSettings& settings, std::string decimalSeparator,
                        bool diasporaEditable, Language language = Language::english);

  const MinhagSettings& Settings() const { return settings_; }
  // Whether the radio button is the checked one of its pair.
  bool IsChecked(ControlId radioButton) const;
  void ClickRadio(ControlId radioButton);
  bool IsDiaspora() const { return settings_.isDiaspora; }
  // Whether sunrise and sunset are seen from the city's elevation ("bUseElevation").
  bool UsesElevation() const { return settings_.useElevation; }
  void SetUseElevation(bool use) { settings_.useElevation = use; }
  // The customs of Kiddush Levana ("bLevanaSevenDays", "bLevanaFifteenDays") and of Hanukkah's
  // candles ("bHanukkahAtSunset"), by the id of their check box; false for another id.
  bool IsCustomChecked(ControlId checkBox) const;
  void SetCustom(ControlId checkBox, bool checked);
  // The times of the opinions ticked for the Times view (kZmanNames gives their order and
  // labels); none by default.
  bool IsZmanTicked(Zman zman) const { return IsZmanShown(settings_, zman); }
  void TickZman(Zman zman, bool ticked) { SetZmanShown(settings_, zman, ticked); }
  bool DiasporaEditable() const { return diasporaEditable_; }
  void SetDiaspora(bool diaspora);
  std::string FieldText(ControlId editBox) const;

  // OK: the minutes fields are checked and taken; a bad one keeps the dialog open.
  Reply Accept(const FieldTexts& texts);

 private:
  MinhagSettings settings_;
  std::string decimalSeparator_;
  bool diasporaEditable_;
  Language language_;
};

// The Minhagim Settings dialog: the customs, with the advanced six behind "More". OK checks
// every field and, only when all are good, saves those changed in the dialog; Cancel saves
// nothing.
class MinhagSettingsModel {
 public:
  // Its messages are written in `language`.
  MinhagSettingsModel(const RegistryStore& store, std::string decimalSeparator,
                      bool diasporaEditable = false, Language language = Language::english);

  const MinhagSettings& Settings() const { return settings_; }
  std::string FieldText(ControlId editBox) const;
  // The rule of the end of Shabbat and Yom Tov: whether its radio button is the checked one,
  // and a click on one (another id changes nothing).
  bool IsEndRuleChecked(ControlId radioButton) const;
  void ChooseEndRule(ControlId radioButton);
  // The degrees the box offers (kEndDegreesOffered), as the user would type them.
  std::vector<std::string> OfferedDegrees() const;

  // "Restore Default Values": every field, the advanced ones too.
  void RestoreDefaults() { settings_.RestoreDefaults(); }
  // "More": the advanced fields as they stand now.
  AdvancedSettingsModel Advanced() const;
  // The advanced fields of an Advance Settings dialog closed with OK.
  void TakeAdvanced(const AdvancedSettingsModel& advanced);

  // OK: takes the typed texts (stopping at the first bad one, which takes nothing) and, when
  // all are good, writes the values that differ from those read, in one transaction.
  Reply Accept(const FieldTexts& texts, RegistryStore& store);

 private:
  MinhagSettings settings_;
  MinhagSettings loaded_;  // as read, or as last written
  std::string decimalSeparator_;
  bool diasporaEditable_;
  Language language_;
};

}  // namespace orelin
