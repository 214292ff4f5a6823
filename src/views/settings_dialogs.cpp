/*
 * Keeps the working state behind the settings dialogs, apart from their windows. A control's id
 * leads through a table to a field name, and the name to a member of the settings record, so most
 * controls need no code of their own. Each model edits its own copy. The two that load from the
 * store write back in Accept, inside one transaction and against the copy they loaded; the two
 * sub-dialog models never touch the store, and their results count only after TakeKinds or
 * TakeAdvanced and then the owner's Accept.
 */
#include "views/settings_dialogs.h"

#include <algorithm>
#include <utility>

#include "platform/language.h"
#include "platform/texts.h"

namespace orelin {
namespace {

// Gives a reference into the table itself, not a copy. The table must have at least one entry, as
// the first one is the fallback.
template <class Record, std::size_t N>
const SettingField<Record>& FieldNamed(const std::array<SettingField<Record>, N>& fields,
                                       std::string_view name) {
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [&](const SettingField<Record>& f) { return f.name == name; });
  // The control tables name stored values only; a typo is a programming error.
  return found != fields.end() ? *found : fields.front();
}

template <class Record>
double ValueOf(const Record& record, const SettingField<Record>& field) {
  // The variant holds a pointer to member of one of several types; the visit reads whichever it is
  // as a double, so one path serves flags, whole numbers and fractions. A flag reads as 0 or 1.
  return std::visit([&](auto member) { return static_cast<double>(record.*member); }, field.member);
}

template <class Record>
void SetValue(Record& record, const SettingField<Record>& field, double value) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(record.*member)>;
        // The cast goes to the member's own type: a flag becomes true for any value but 0, and a
        // whole number loses its fraction. No range is checked here, so the value must already fit
        // the field.
        record.*member = static_cast<Value>(value);
      },
      field.member);
}

template <class Record, std::size_t N>
void SetValueNamed(Record& record, const std::array<SettingField<Record>, N>& fields,
                   std::string_view name, double value) {
  SetValue(record, FieldNamed(fields, name), value);
}

// Null for an id the table does not list; otherwise a pointer into the table, valid as long as the
// table is.
template <std::size_t N>
const SettingControl* ControlOf(const std::array<SettingControl, N>& controls, ControlId id) {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [&](const SettingControl& c) { return c.controlId == id; });
  return found != controls.end() ? &*found : nullptr;
}

template <std::size_t N>
std::string MinhagFieldText(const MinhagSettings& settings,
                            const std::array<SettingControl, N>& controls, ControlId editBox,
                            std::string_view decimalSeparator) {
  const SettingControl* control = ControlOf(controls, editBox);
  // A control outside the table has no field, so its text is empty rather than some other field's
  // number.
  if (!control) return {};
  return NumberText(ValueOf(settings, FieldNamed(kMinhagFields, control->fieldName)),
                    decimalSeparator);
}

// Reads the edit boxes in order into a copy of the settings; at the first text that is refused
// nothing is taken, and the reply names that box.
Reply TakeTexts(std::span<const SettingControl> controls, const FieldTexts& texts,
                std::string_view decimalSeparator, Language language, MinhagSettings& settings) {
  // Values gather in a copy, so that a bad third box does not leave the first two already changed.
  MinhagSettings taken = settings;
  for (const SettingControl& control : controls) {
    const auto text = texts.find(control.controlId);
    // A box the dialog did not hand over keeps the value it had.
    if (text == texts.end()) continue;
    const NumberEntry entry = ReadNumberText(text->second, decimalSeparator,
                                             RuleOfMinhagField(control.fieldName), language);
    // The control's id travels with the refusal, so the focus can go to the box at fault. Later
    // boxes are not read, so the user hears of one error at a time.
    if (!entry.value) return Reply::Refused(entry.error, control.controlId);
    SetValueNamed(taken, kMinhagFields, control.fieldName, *entry.value);
  }
  settings = taken;
  return Reply::Done();
}

// Either button of a pair finds it; the caller then compares with setButton to learn which one it
// was.
const RadioPair* PairOf(ControlId radioButton) {
  const auto found =
      std::find_if(kAdvancedRadioPairs.begin(), kAdvancedRadioPairs.end(), [&](const RadioPair& p) {
        return p.setButton == radioButton || p.clearButton == radioButton;
      });
  return found != kAdvancedRadioPairs.end() ? &*found : nullptr;
}

}  // namespace

// The limits come from the same table entry that leads to the member, so a change of a field's
// range there reaches the check of typed text too.
NumberRule RuleOfMinhagField(std::string_view fieldName) {
  const SettingField<MinhagSettings>& field = FieldNamed(kMinhagFields, fieldName);
  return {field.kind == FieldKind::integer, field.minimum, field.maximum};
}

std::string SettingsBusyMessage(const RegistryStore& store, Language language) {
  return Filled(TrFormat(language,
                         "The settings database is busy: another program holds the settings "
                         "file %s locked. Orelin waits for it rather than show the default "
                         "settings."),
                store.File().string());
}

std::string SettingsDamageMessage(const RegistryStore& store, const RegistryDamage& damage,
                                  Language language) {
  using Kind = RegistryDamage::Kind;
  const std::string file = store.File().string();
  switch (damage.kind) {
    case Kind::damaged:
      return Filled(
          TrFormat(language, "The settings database %s is damaged (%s); Orelin left it as it is."),
          file, damage.reason);
    // These kinds leave the switch to share the sentence below, which says the file is no settings
    // database at all. Two of them get a translated reason of their own; notADatabase shows the
    // reason that came with the damage.
    case Kind::notRegularFile:
    case Kind::notADatabase:
    case Kind::otherDatabase:
      break;
  }
  const std::string reason =
      damage.kind == Kind::notRegularFile  ? std::string(Tr(language, "not a regular file"))
      : damage.kind == Kind::otherDatabase ? std::string(Tr(language, "another program's database"))
                                           : damage.reason;
  return Filled(TrFormat(language, "%s is not a settings database (%s); Orelin left it as it is."),
                file, reason);
}

std::string SettingsNotSavedMessage(const RegistryStore& store, Language language) {
  return Filled(TrFormat(language,
                         "Your settings could not be saved: the settings file %s cannot be "
                         "written. It may belong to another program, or its disk may be "
                         "read-only."),
                store.File().string());
}

OptionsModel::OptionsModel(const RegistryStore& store, Language language) : messages_(language) {
  options_.Load(store);
  // The boxes show the clock the views use: in Hebrew the 24-hour one unless 12 was chosen.
  options_ = ForLanguage(options_, store, language);
  // Taken after ForLanguage, so the clock adjusted to the language is in both copies and does not
  // look like a change made by the user.
  loaded_ = options_;
  language_ = LoadLanguageSetting(store);
  // An unknown code counts as the empty one, the Desktop entry. As loadedLanguage_ is set after
  // this, Accept leaves the stored code alone until the user picks a language.
  if (!LanguageOfCode(language_)) language_.clear();
  loadedLanguage_ = language_;
}

std::vector<LanguageEntry> OptionsModel::LanguageEntries() const {
  std::vector<LanguageEntry> entries = {{"", std::string(Tr(messages_, "Desktop"))}};
  for (const LanguageForm& form : Languages()) {
    // Each language is named through its own texts, not the dialog's, so a reader can find it
    // whatever language the dialog is in.
    entries.push_back(
        {std::string(form.code), std::string(TrIn(form.language, "language", form.name))});
  }
  return entries;
}

std::size_t OptionsModel::ChosenLanguageIndex() const {
  const std::vector<LanguageEntry> entries = LanguageEntries();
  const auto chosen = std::find_if(entries.begin(), entries.end(),
                                   [&](const LanguageEntry& e) { return e.code == language_; });
  // Index 0 is the Desktop entry, which also answers for a code that is not in the list.
  return chosen != entries.end() ? static_cast<std::size_t>(chosen - entries.begin()) : 0;
}

// The empty code chooses Desktop; a code of no known language is ignored and the earlier choice
// stays.
void OptionsModel::ChooseLanguage(std::string_view code) {
  if (code.empty() || LanguageOfCode(code)) language_ = code;
}

void OptionsModel::SetFontSize(int tenths) {
  const SettingField<DisplayOptions>& field = FieldNamed(kDisplayOptionFields, "FontSize");
  // A size out of range is moved to the nearest limit instead of refused, so this setter has no
  // error to report.
  options_.fontSize =
      std::clamp(tenths, static_cast<int>(field.minimum), static_cast<int>(field.maximum));
}

bool OptionsModel::IsChecked(ControlId checkBox) const {
  const SettingControl* control = ControlOf(kOptionCheckBoxes, checkBox);
  return control && ValueOf(options_, FieldNamed(kDisplayOptionFields, control->fieldName)) != 0;
}

bool OptionsModel::IsEnabled(ControlId checkBox) {
  const SettingControl* control = ControlOf(kOptionCheckBoxes, checkBox);
  // A box is out of use when its id is not in the table or its field is read-only.
  return control &&
         FieldNamed(kDisplayOptionFields, control->fieldName).kind != FieldKind::readOnly;
}

void OptionsModel::SetChecked(ControlId checkBox, bool checked) {
  // This check also proves that the table lists the id, which the next statement relies on when it
  // follows ControlOf's pointer unchecked.
  if (!IsEnabled(checkBox)) return;
  SetValueNamed(options_, kDisplayOptionFields, ControlOf(kOptionCheckBoxes, checkBox)->fieldName,
                checked ? 1 : 0);
}

bool OptionsModel::IsLearningTicked(LearningSchedule schedule) const {
  return (static_cast<std::uint32_t>(options_.learningShown) & LearningScheduleBit(schedule)) != 0;
}

void OptionsModel::TickLearning(LearningSchedule schedule, bool ticked) {
  const std::uint32_t bits = static_cast<std::uint32_t>(options_.learningShown);
  const std::uint32_t bit = LearningScheduleBit(schedule);
  // With bits 5, unticking bit 4 leaves 1 and ticking bit 2 gives 7; the other schedules keep
  // their state.
  options_.learningShown = static_cast<std::int32_t>(ticked ? bits | bit : bits & ~bit);
}

// Changes the set of one use only; the other use keeps its own ticks for the same kind.
void ItemKindsModel::Tick(KindUse use, ItemKind kind, bool ticked) {
  ItemKinds& kinds = use == KindUse::dayViews ? dayViews_ : calendarExport_;
  kinds = ticked ? kinds | KindBit(kind) : kinds & ~KindBit(kind);
}

void ItemKindsModel::RestoreDefaults() {
  // A fresh record carries the built-in defaults, so nothing is read from the store. The options
  // themselves change only when TakeKinds is called.
  const DisplayOptions defaults;
  dayViews_ = KindsChosen(defaults.viewKindsLeftOut);
  calendarExport_ = KindsChosen(defaults.exportKindsLeftOut);
}

// The options store the kinds left out while the dialog works with the kinds chosen, so the sets
// are turned round here and back again in TakeKinds. The model gets copies: dropping it cancels
// the edits.
ItemKindsModel OptionsModel::Kinds() const {
  return ItemKindsModel(KindsChosen(options_.viewKindsLeftOut),
                        KindsChosen(options_.exportKindsLeftOut));
}

void OptionsModel::TakeKinds(const ItemKindsModel& kinds) {
  options_.viewKindsLeftOut = KindsLeftOut(kinds.Chosen(KindUse::dayViews));
  options_.exportKindsLeftOut = KindsLeftOut(kinds.Chosen(KindUse::calendarExport));
}

Reply OptionsModel::Accept(RegistryStore& store) {
  // All or none: the writes are one transaction.
  if (!store.InTransaction([&] {
        // The language is written only if the options were, and only if it differs from the loaded
        // one. A false from either makes the whole command a refusal.
        return options_.SaveChanges(store, loaded_) &&
               (language_ == loadedLanguage_ || SaveLanguageSetting(store, language_));
      })) {
    return Reply::Refused(SettingsNotSavedMessage(store, messages_));
  }
  // The copies move up only after a successful save, so a second Accept compares with what is now
  // stored, while one after a refusal still sees every change.
  loaded_ = options_;
  loadedLanguage_ = language_;
  return Reply::Done();
}

// Works on a copy of the settings, so closing the dialog without taking them over needs no
// undoing.
AdvancedSettingsModel::AdvancedSettingsModel(const MinhagSettings& settings,
                                             std::string decimalSeparator, bool diasporaEditable,
                                             Language language)
    : settings_(settings),
      decimalSeparator_(std::move(decimalSeparator)),
      diasporaEditable_(diasporaEditable),
      language_(language) {}

bool AdvancedSettingsModel::IsChecked(ControlId radioButton) const {
  const RadioPair* pair = PairOf(radioButton);
  if (!pair) return false;
  const bool set = ValueOf(settings_, FieldNamed(kMinhagFields, pair->fieldName)) != 0;
  // Exactly one button of a pair is checked: with the field at 0, the set button compares false
  // with true and is off, the clear button compares false with false and is on.
  return set == (radioButton == pair->setButton);
}

void AdvancedSettingsModel::ClickRadio(ControlId radioButton) {
  if (const RadioPair* pair = PairOf(radioButton)) {
    // A click sets the value its button stands for and does not toggle, so clicking the same
    // button twice changes nothing more.
    SetValueNamed(settings_, kMinhagFields, pair->fieldName,
                  radioButton == pair->setButton ? 1 : 0);
  }
}

namespace {
// The field of each custom's check box; nothing for another id.
bool MinhagSettings::*CustomField(ControlId checkBox) {
  // Reading and setting share this one mapping, so a check box added here works both ways. Callers
  // must test for null before they apply the pointer.
  switch (checkBox) {
    case res::kLevanaSevenDaysCheckBox:
      return &MinhagSettings::levanaAfterSevenDays;
    case res::kLevanaFifteenDaysCheckBox:
      return &MinhagSettings::levanaUntilFifteenDays;
    case res::kHanukkahAtSunsetCheckBox:
      return &MinhagSettings::hanukkahAtSunset;
    default:
      return nullptr;
  }
}
}  // namespace

bool AdvancedSettingsModel::IsCustomChecked(ControlId checkBox) const {
  const auto field = CustomField(checkBox);
  return field && settings_.*field;
}

void AdvancedSettingsModel::SetCustom(ControlId checkBox, bool checked) {
  if (const auto field = CustomField(checkBox)) settings_.*field = checked;
}

void AdvancedSettingsModel::SetDiaspora(bool diaspora) {
  // When the choice is not editable the call is ignored without a word, and the value given at the
  // start stays.
  if (diasporaEditable_) settings_.isDiaspora = diaspora;
}

std::string AdvancedSettingsModel::FieldText(ControlId editBox) const {
  return MinhagFieldText(settings_, kAdvancedEditBoxes, editBox, decimalSeparator_);
}

// Fills this model's settings only; MinhagSettingsModel takes them with TakeAdvanced and saves
// them in its own Accept. After a refusal the radio and check box choices remain, as they were set
// at the click, but none of the texts is taken.
Reply AdvancedSettingsModel::Accept(const FieldTexts& texts) {
  return TakeTexts(kAdvancedEditBoxes, texts, decimalSeparator_, language_, settings_);
}

MinhagSettingsModel::MinhagSettingsModel(const RegistryStore& store, std::string decimalSeparator,
                                         bool diasporaEditable, Language language)
    : decimalSeparator_(std::move(decimalSeparator)),
      diasporaEditable_(diasporaEditable),
      language_(language) {
  settings_.Load(store);
  // Stays as the store had it while settings_ is edited, and Accept saves against it.
  loaded_ = settings_;
}

std::string MinhagSettingsModel::FieldText(ControlId editBox) const {
  return MinhagFieldText(settings_, kMinhagEditBoxes, editBox, decimalSeparator_);
}

bool MinhagSettingsModel::IsEndRuleChecked(ControlId radioButton) const {
  return std::any_of(kEndRuleRadios.begin(), kEndRuleRadios.end(), [&](const EndRuleRadio& radio) {
    // The stored number is turned into a rule before comparing, so the radios follow the same
    // reading of it as HolyDayEndRuleOf gives.
    return radio.controlId == radioButton &&
           radio.rule == HolyDayEndRuleOf(settings_.yomTovEndRule);
  });
}

void MinhagSettingsModel::ChooseEndRule(ControlId radioButton) {
  for (const EndRuleRadio& radio : kEndRuleRadios) {
    if (radio.controlId == radioButton) settings_.yomTovEndRule = static_cast<int>(radio.rule);
  }
}

std::vector<std::string> MinhagSettingsModel::OfferedDegrees() const {
  std::vector<std::string> texts;
  // Written with the separator that Accept reads with, so that an offered text can be read back as
  // typed.
  for (const double degrees : kEndDegreesOffered)
    texts.push_back(NumberText(degrees, decimalSeparator_));
  return texts;
}

AdvancedSettingsModel MinhagSettingsModel::Advanced() const {
  return AdvancedSettingsModel(settings_, decimalSeparator_, diasporaEditable_, language_);
}

// Copies member by member, because the advanced copy also holds the main dialog's fields as they
// were when it opened, and a whole assignment would put those back. A field added to the advanced
// dialog needs a line here, or its change is lost.
void MinhagSettingsModel::TakeAdvanced(const AdvancedSettingsModel& advanced) {
  const MinhagSettings& from = advanced.Settings();
  settings_.useCivilDawn = from.useCivilDawn;
  settings_.dawnBeginMinutes = from.dawnBeginMinutes;
  settings_.useCivilDusk = from.useCivilDusk;
  settings_.duskBeginMinutes = from.duskBeginMinutes;
  settings_.hebrewHourFromDawn = from.hebrewHourFromDawn;
  settings_.isDiaspora = from.isDiaspora;
  settings_.useElevation = from.useElevation;
  settings_.levanaAfterSevenDays = from.levanaAfterSevenDays;
  settings_.levanaUntilFifteenDays = from.levanaUntilFifteenDays;
  settings_.hanukkahAtSunset = from.hanukkahAtSunset;
  settings_.zmanimShown = from.zmanimShown;
}

Reply MinhagSettingsModel::Accept(const FieldTexts& texts, RegistryStore& store) {
  // Starts from settings_, so the end rule and the advanced choices made earlier are saved along
  // with the texts. A refused text or a failed save drops this copy and leaves the model as it
  // was.
  MinhagSettings taken = settings_;
  if (Reply reply = TakeTexts(kMinhagEditBoxes, texts, decimalSeparator_, language_, taken);
      !reply.Closes()) {
    return reply;
  }
  if (!store.InTransaction([&] { return taken.SaveChanges(store, loaded_); })) {
    return Reply::Refused(SettingsNotSavedMessage(store, language_));
  }
  // Reached only once the store has the values; from here on the next Accept compares with them.
  settings_ = taken;
  loaded_ = taken;
  return Reply::Done();
}

}  // namespace orelin
