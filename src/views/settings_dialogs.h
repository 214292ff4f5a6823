#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/number_text.h"
#include "views/place_times.h"

namespace orelin {

// A control of a settings dialog and the stored value it shows (its registry value name).
struct SettingControl {
  int controlId;
  std::string_view fieldName;
};

// The check boxes of the Options dialog; "Use Full Screen" is shown but cannot be changed.
// "ZoneRules" chooses the clock: the system's time-zone database (checked) or the built-in
// zone table. "SideBySide" lets a wide window show the views side by side.
inline constexpr std::array<SettingControl, 7> kOptionCheckBoxes = {{
    {1157, "SplashScreen"},
    {1159, "FullScreen"},
    {1158, "Animations"},
    {1160, "Seconds"},
    {1161, "Europe"},
    {1155, "ZoneRules"},
    {1194, "SideBySide"},
}};
inline constexpr int kFontSizeSlider = 1153;

// The radio buttons of the Options dialog's language and the code each stores: the desktop's
// language, English, Hebrew.
struct LanguageRadio {
  int controlId;
  std::string_view code;
};
inline constexpr std::array<LanguageRadio, 3> kLanguageRadios = {{
    {1191, ""},
    {1192, "en"},
    {1193, "he"},
}};

// The edit boxes of the Minhagim Settings dialog, in the order they are read.
inline constexpr std::array<SettingControl, 9> kMinhagEditBoxes = {{
    {1038, "ShemaBegin"},
    {1024, "ShemaEnd"},
    {1026, "ShaharitEnd"},
    {1027, "MinhaBegin"},
    {1028, "MinhaEnd"},
    {1029, "MusafBegin"},
    {1030, "MusafEnd"},
    {1032, "CandleLighting"},
    {1041, "YomTovEnd"},
}};

// The minutes fields of the Advance Settings dialog.
inline constexpr std::array<SettingControl, 2> kAdvancedEditBoxes = {{
    {1050, "DawnBegin"},
    {1033, "DuskBegin"},
}};

// A radio pair of the Advance Settings dialog: the button that sets the flag and the one that
// clears it.
struct RadioPair {
  int setButton;
  int clearButton;
  std::string_view fieldName;
};
inline constexpr std::array<RadioPair, 3> kAdvancedRadioPairs = {{
    {1044, 1045, "bUseCivilDawn"},
    {1046, 1047, "bUseCivilDusk"},
    {1049, 1048, "bHebrewHourFromDawn"},
}};
inline constexpr int kDiasporaCheckBox = 1052;
// The list of the opinions' times to tick for the Times view, and the elevation check box.
inline constexpr int kZmanimList = 1261;
inline constexpr int kElevationCheckBox = 1262;

// What a number field of the Minhagim or Advance Settings dialog accepts, from the ranges of
// the settings record.
NumberRule RuleOfMinhagField(std::string_view fieldName);

// The typed text of each edit box, by control number.
using FieldTexts = std::map<int, std::string>;

// What closing a settings dialog with OK (or the window's close box) answers: whether it may
// close, and otherwise the message to show and the control to give the focus.
struct CloseReply {
  bool closes = true;
  int focusControl = 0;  // 0: none
  std::string message;
};

// What the window says while another program holds the settings database locked past the
// busy timeout: reading on would take every setting for its default.
std::string SettingsBusyMessage(const RegistryStore& store);

// "Your settings could not be saved: ..." for a settings database that refuses writes.
std::string SettingsNotSavedMessage(const RegistryStore& store);

// The Options dialog: the display options, edited by a slider and check boxes. OK writes the
// values changed in the dialog (a value another program stored meanwhile in one left alone
// stays); Cancel writes nothing.
class OptionsModel {
 public:
  explicit OptionsModel(const RegistryStore& store);

  const DisplayOptions& Options() const { return options_; }
  // The slider, in tenths of a point, kept within 40 to 200.
  void SetFontSize(int tenths);
  bool IsChecked(int checkBox) const;
  // A box that cannot be changed ("Use Full Screen") keeps its state.
  void SetChecked(int checkBox, bool checked);
  static bool IsEnabled(int checkBox);
  // The language: "" follows the desktop, "en" or "he". A stored text of any other kind shows
  // as the desktop's, which is what it means, and stays as it is unless another is chosen.
  const std::string& LanguageChoice() const { return language_; }
  bool IsLanguageChecked(int radio) const;
  void ChooseLanguage(int radio);

  // OK: writes the changed values in one transaction. The reply keeps the dialog open with a
  // message when the settings database refuses the writes.
  CloseReply Accept(RegistryStore& store);

 private:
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
                        bool diasporaEditable);

  const MinhagSettings& Settings() const { return settings_; }
  // Whether the radio button is the checked one of its pair.
  bool IsChecked(int radioButton) const;
  void ClickRadio(int radioButton);
  bool IsDiaspora() const { return settings_.isDiaspora != 0; }
  // Whether sunrise and sunset are seen from the city's elevation ("bUseElevation").
  bool UsesElevation() const { return settings_.useElevation != 0; }
  void SetUseElevation(bool use) { settings_.useElevation = use ? 1 : 0; }
  // The times of the opinions ticked for the Times view (kZmanNames gives their order and
  // labels); none by default.
  bool IsZmanTicked(Zman zman) const { return IsZmanShown(settings_, zman); }
  void TickZman(Zman zman, bool ticked) { SetZmanShown(settings_, zman, ticked); }
  bool DiasporaEditable() const { return diasporaEditable_; }
  void SetDiaspora(bool diaspora);
  std::string FieldText(int editBox) const;

  // OK: the minutes fields are checked and taken; a bad one keeps the dialog open.
  CloseReply Accept(const FieldTexts& texts);

 private:
  MinhagSettings settings_;
  std::string decimalSeparator_;
  bool diasporaEditable_;
};

// The Minhagim Settings dialog: the customs, with the advanced six behind "More". OK checks
// every field and, only when all are good, saves those changed in the dialog; Cancel saves
// nothing.
class MinhagSettingsModel {
 public:
  MinhagSettingsModel(const RegistryStore& store, std::string decimalSeparator,
                      bool diasporaEditable = false);

  const MinhagSettings& Settings() const { return settings_; }
  std::string FieldText(int editBox) const;

  // "Restore Default Values": every field, the advanced ones too.
  void RestoreDefaults() { settings_.RestoreDefaults(); }
  // "More": the advanced fields as they stand now.
  AdvancedSettingsModel Advanced() const;
  // The advanced fields of an Advance Settings dialog closed with OK.
  void TakeAdvanced(const AdvancedSettingsModel& advanced);

  // OK: takes the typed texts (stopping at the first bad one, which takes nothing) and, when
  // all are good, writes the values that differ from those read, in one transaction.
  CloseReply Accept(const FieldTexts& texts, RegistryStore& store);

 private:
  MinhagSettings settings_;
  MinhagSettings loaded_;  // as read, or as last written
  std::string decimalSeparator_;
  bool diasporaEditable_;
};

}  // namespace orelin
