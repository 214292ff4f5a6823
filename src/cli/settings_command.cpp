/*
 * Shows, changes and resets the display options and minhag settings. RunSettings takes the action
 * word and passes the remaining arguments to one of three functions, each of which opens the
 * settings store for itself. Listing, storing and the help text all walk the same two field
 * tables, kDisplayOptionFields and kMinhagFields, so a field's name, range and member are stated
 * in one place. The language is no entry of these tables and is handled beside them in each
 * function. The long help is put together by SettingsHelp from fixed paragraphs and lines
 * generated from the tables.
 */
#include <strings.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "cli/calendar_choice.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "platform/texts.h"
#include "settings/settings_records.h"

namespace orelin::cli {
namespace {

// One overload for each type a table's member can have; the visiting lambdas pick between them by
// the member's type, so whole numbers print without a decimal part.
std::string ValueText(std::int32_t value) {
  return std::to_string(value);
}
std::string ValueText(double value) {
  return NumberText(value);
}

// Prints one line for each field, in the order of the table. `refused` holds the names whose
// stored value Load turned down; `record` already has the default in their place, so only the mark
// is added here.
template <class Record, std::size_t N>
void PrintFields(std::ostream& out, const Record& record,
                 const std::array<SettingField<Record>, N>& fields,
                 const std::vector<std::string_view>& refused, Language language) {
  for (const auto& field : fields) {
    // The member is a pointer to one of several types, so std::visit reads it through a generic
    // lambda. A 32-bit integer converts to double exactly, and one range check then serves both
    // types.
    const double value =
        std::visit([&](auto member) { return static_cast<double>(record.*member); }, field.member);
    // NaN fails both comparisons.
    const bool unused =
        field.kind == FieldKind::readOnly && !(value >= field.minimum && value <= field.maximum);
    // Record{} holds the defaults. The two arms differ in kind, one a temporary and one an
    // existing object, so the reference binds to a copy that lives until the end of this round of
    // the loop.
    const Record& shown = unused ? Record{} : record;
    out << field.name << '\t'
        << std::visit([&](auto member) { return ValueText(shown.*member); }, field.member);
    // A field that no dialog edits keeps whatever is stored, but a damaged value (not a
    // number, infinite, the lowest int) means nothing to a reader: it shows as the default,
    // marked.
    if (unused) out << Tr(language, "\t(the stored value is out of range; nothing uses it)");
    // A value whose stored form is out of range shows its default, marked so that the user
    // knows why.
    if (std::find(refused.begin(), refused.end(), field.name) != refused.end()) {
      out << Tr(language, "\t(the stored value is out of range; the default is used)");
    }
    out << '\n';
  }
}

// What "settings set" accepts for a field, in words.
template <class Record>
std::string AcceptedValues(const SettingField<Record>& field, Language language) {
  switch (field.kind) {
    case FieldKind::integer:
      return Filled(TrFormat(language, "a whole number from %s to %s"), NumberText(field.minimum),
                    NumberText(field.maximum));
    case FieldKind::decimal:
      return Filled(TrFormat(language, "a number from %s to %s"), NumberText(field.minimum),
                    NumberText(field.maximum));
    case FieldKind::flag:
      return std::string(Tr(language, "0 or 1"));
    case FieldKind::readOnly:
      // Leaves the switch for the shared return below, so the function still returns a text for a
      // field that cannot be set.
      break;
  }
  return std::string(Tr(language, "kept as it is: no settings dialog changes it"));
}

// The value typed for a field, checked as the settings dialogs check it.
template <class Record>
double RequireValue(const SettingField<Record>& field, const std::string& text, Language language) {
  // Refused before the text is parsed, so even a value equal to the stored one is an error.
  if (field.kind == FieldKind::readOnly) {
    throw UsageError(
        Filled(TrFormat(language, "%s is %s"), field.name, AcceptedValues(field, language)));
  }
  std::optional<double> value;
  // Only decimal fields take a fraction. For integers and flags "1.5" is no whole number, so
  // `value` stays empty and the check below reports what the field accepts.
  if (field.kind == FieldKind::decimal) {
    value = ParseNumber(text);
  } else if (const auto whole = ParseInteger(text)) {
    value = static_cast<double>(*whole);
  }
  // A flag passes through the same check as a number, so its limits too are judged by
  // IsAcceptedValue.
  if (!value || !IsAcceptedValue(field, *value)) {
    throw UsageError(Filled(TrFormat(language, "%s takes %s, not '%s'"), field.name,
                            AcceptedValues(field, language), text));
  }
  return *value;
}

// Stores one field if the table has it; nothing when the name is not in this table.
template <class Record, std::size_t N>
std::optional<bool> StoreField(RegistryStore& store,
                               const std::array<SettingField<Record>, N>& fields,
                               const std::string& name, const std::string& text,
                               Language language) {
  // The result has three states: nothing when the name is not in this table, true when the value
  // was stored, false when the field was found but the write failed. A value the field does not
  // accept leaves by the UsageError of RequireValue.
  for (const auto& field : fields) {
    // Case is ignored, but the whole name must match: the lengths are compared first, so "Candle"
    // does not find CandleLighting. It also keeps strncasecmp inside field.name, a view that need
    // not end in a null.
    if (name.size() != field.name.size() ||
        strncasecmp(name.c_str(), field.name.data(), name.size()) != 0) {
      continue;
    }
    const double value = RequireValue(field, text, language);
    // The type of the member decides the stored form, not the kind of the field, so that what is
    // written is of the type the record holds.
    if (std::holds_alternative<double Record::*>(field.member)) {
      return store.WriteDouble(Record::kSection, field.name, value);
    }
    // The value has passed RequireValue, which read it as a whole number for the fields that are
    // not decimal.
    return store.WriteInt(Record::kSection, field.name, static_cast<std::int32_t>(value));
  }
  return std::nullopt;
}

int ShowSettings(Arguments& args, CliContext& context) {
  args.RequireNoneLeft();
  const RegistryStore store(context.registryFile);
  DisplayOptions options;
  const auto refusedOptions = options.Load(store);
  MinhagSettings minhag;
  const auto refusedMinhag = minhag.Load(store);
  // Asked once both records are loaded and before the first line is printed, so a store found busy
  // gives an error alone and no half listing.
  if (store.FoundBusy()) {
    context.err << SettingsBusyLine(store.File(), context.language);
    return kExitFailure;
  }
  const std::string language = LoadLanguageSetting(store);
  PrintFields(context.out, options, kDisplayOptionFields, refusedOptions, context.language);
  // An empty value follows the desktop; a stored text that is no language code does the same.
  context.out << kLanguageValue << '\t' << Escaped(language);
  // An empty value is the ordinary choice to follow the desktop and gets no mark; only a text that
  // is no code is marked.
  if (!language.empty() && !LanguageOfCode(language)) {
    context.out << Tr(context.language,
                      "\t(the stored value is no language code; the desktop's language is used)");
  }
  context.out << '\n';
  PrintFields(context.out, minhag, kMinhagFields, refusedMinhag, context.language);
  return kExitOk;
}

int SetSetting(Arguments& args, CliContext& context) {
  const std::string name = args.RequirePositional("NAME");
  // The value is always needed, even to clear the language: an empty argument has to be given as
  // \"\" in the shell.
  const std::string text = args.RequirePositional("VALUE");
  args.RequireNoneLeft();
  RegistryStore store(context.registryFile);
  // Only the one value is written, so a change made meanwhile by the window stays.
  std::optional<bool> stored;
  // The language is in neither table, so it is tried first. The copy into a std::string gives
  // strcasecmp the closing null it needs.
  if (strcasecmp(name.c_str(), std::string(kLanguageValue).c_str()) == 0) {
    if (!text.empty() && !LanguageOfCode(text)) {
      throw UsageError(
          Filled(TrFormat(context.language, "%s takes %s or \"\" (follow the desktop), not '%s'"),
                 kLanguageValue, LanguageCodeList(), text));
    }
    stored = SaveLanguageSetting(store, text);
  }
  // Tests whether there is an answer, not whether it is true: a field that was found but could not
  // be written holds false, which stops the search. Otherwise the second table would be tried and
  // the name reported as unknown.
  if (!stored) stored = StoreField(store, kDisplayOptionFields, name, text, context.language);
  if (!stored) stored = StoreField(store, kMinhagFields, name, text, context.language);
  if (!stored) {
    throw UsageError(Filled(TrFormat(context.language, "unknown setting: '%s' (%s lists them)"),
                            name, "orelin-cli settings"));
  }
  // Here the name was known and the value accepted, so this is a failure of the store, told with
  // its file, and not a usage error.
  if (!*stored) {
    Complain(context, TrFormat(context.language, "%s cannot be stored in %s"), Escaped(name),
             Escaped(store.File().string()));
    return kExitFailure;
  }
  return kExitOk;
}

int ResetSettings(Arguments& args, CliContext& context) {
  args.RequireNoneLeft();
  RegistryStore store(context.registryFile);
  // The steps are joined by &&, so the first that fails skips the others and makes the function
  // return false. The two Forget calls follow the saves of the default records, so that they have
  // the last word on the values they remove.
  const bool done = store.InTransaction([&] {
    // Back to no candle-lighting value of the user's own, so that a city's custom holds, and
    // no clock of the user's own, so that the language's holds.
    return DisplayOptions{}.Save(store) && MinhagSettings{}.Save(store) &&
           MinhagSettings::ForgetCandleLighting(store) && DisplayOptions::ForgetClock(store) &&
           SaveLanguageSetting(store, "");
  });
  if (!done) {
    Complain(context, TrFormat(context.language, "the settings cannot be stored in %s"),
             Escaped(store.File().string()));
    return kExitFailure;
  }
  return kExitOk;
}

int RunSettings(Arguments& args, CliContext& context) {
  // The action is taken off first, so each function finds only its own arguments and can refuse
  // what is left over.
  const auto action = args.TakePositional();
  if (!action) return ShowSettings(args, context);
  if (*action == "set") return SetSetting(args, context);
  if (*action == "reset") return ResetSettings(args, context);
  throw UsageError(
      Filled(TrFormat(context.language, "unknown settings action: '%s' (expected %s or %s)"),
             *action, "set", "reset"));
}

// Adds one help line for each field: name, default and accepted values. The default is read from
// the record passed in, so the help follows the record's initial values without a second list.
template <class Record, std::size_t N>
void DescribeFields(std::string& help, const Record& defaults,
                    const std::array<SettingField<Record>, N>& fields, Language language) {
  for (const auto& field : fields) {
    const std::string value =
        std::visit([&](auto member) { return ValueText(defaults.*member); }, field.member);
    // A name longer than the column still keeps a blank before its value.
    const std::size_t pad = field.name.size() < 21 ? 21 - field.name.size() : 1;
    // Name and padding fill 21 characters after the indent, so "CandleLighting" with 14 gets 7
    // blanks. The value's column is 7 wide: a value of 2 characters is followed by 5 blanks, and
    // one of 6 or more by a single blank.
    help += "  " + std::string(field.name) + std::string(pad, ' ') + value +
            std::string(7 - std::min<std::size_t>(value.size(), 6), ' ') +
            AcceptedValues(field, language) + "\n";
  }
}

// Builds the whole help text for one language. Each part is translated as a separate message, and
// the generated lines go between them, so the order of the appends is the order on the screen.
std::string SettingsHelp(Language language) {
  std::string help(
      Tr(language,
         "Usage: orelin-cli settings\n"
         "       orelin-cli settings set NAME VALUE\n"
         "       orelin-cli settings reset\n"
         "\n"
         "Without an action, prints every display option and minhag setting, one NAME<TAB>VALUE\n"
         "line each; a stored value out of range shows its default, marked in a third column.\n"
         "set stores one value; reset brings every one back to its default.\n"
         "\n"
         "Display options:       default\n"));
  DescribeFields(help, DisplayOptions{}, kDisplayOptionFields, language);
  // Written by hand, as the language has no table entry; its blanks match the columns
  // DescribeFields makes, 21 characters for the name and 7 for the value.
  help +=
      Filled(TrFormat(language,
                      "  Language             \"\"     %s; \"\" follows the desktop's language\n"),
             LanguageCodeList());
  help +=
      Tr(language,
         "FontSize is in tenths of a point; Europe writes clock times in 24-hour form. In Hebrew\n"
         "clock times take the 24-hour form unless Europe is stored as 0.\n"
         "ZoneRules 1 takes clock times from the system's time-zone database; 0 from the built-in\n"
         "table of 72 zones and their summer-time rules.\n"
         "Learning chooses the daily learning schedules the day views and the month show: one bit\n"
         "each, in the order of orelin-cli learning --help (1 Daf Yomi, 2 Yerushalmi Yomi,\n"
         "4 Mishna Yomit ... 128 Pirkei Avot).\n");
  help +=
      Tr(language,
         "ExportKindsLeftOut leaves kinds of day items out of the export and the feeds,\n"
         "ViewKindsLeftOut out of the day views, the month and the panel icon: each is the sum\n"
         "of the bits of the kinds it leaves out (0 leaves none out; Options chooses both):\n");
  // The kinds and their bits come from a function and not from the paragraph above, which only
  // explains how to add them up.
  help += KindBitLines(language);
  help += Tr(language,
             "ExportCandleItems 1 exports candle lighting and the end of Shabbat and Yom Tov as\n"
             "items of their own at their times, Shabbat and Yom Tov as all-day items; 0 as busy\n"
             "blocks from candle lighting to midnight and from midnight to the end, one each.\n"
             "ReminderEvening 1 rings an exported all-day item's reminder at 18:00 of the\n"
             "evening before, once a Shabbat or Yom Tov of that evening has ended; 0 at 08:00 of\n"
             "its day.\n");
  help += Tr(language, "\nMinhag settings:       default\n");
  // The second table starts only here, below its own heading; the notes after it explain the names
  // it lists.
  DescribeFields(help, MinhagSettings{}, kMinhagFields, language);
  help += Tr(
      language,
      "Minutes count before sunset (CandleLighting), before sunrise (ShemaBegin, DawnBegin) or\n"
      "after sunset (YomTovEnd, DuskBegin); the Minha, Musaf, Shaharit and Shema limits are\n"
      "Hebrew hours counted from sunrise. bUseCivilDawn and bUseCivilDusk choose civil twilight\n"
      "over the minutes; bHebrewHourFromDawn counts the Hebrew hour from dawn to dusk.\n"
      "bIsDiaspora 1 keeps the Diaspora calendar (second days of Yom Tov, the Diaspora\n"
      "portions); 0 keeps Israel's. Choosing a city (orelin-cli city set) sets it to follow the\n"
      "city's country.\n"
      "bLevanaSevenDays 1 says Kiddush Levana from 7 days after the molad (0: from 3);\n"
      "bLevanaFifteenDays 1 until 15 days after it (0: until half the mean month).\n"
      "bHanukkahAtSunset 1 lights Hanukkah's candles at sunset on a weekday (0: at nightfall).\n"
      "YomTovEndRule chooses how Shabbat and Yom Tov end: 0 YomTovEnd minutes after sunset;\n"
      "1 once the sun is YomTovEndDegrees below the horizon (8.5 and 7.083 are common), the\n"
      "minutes on a night it does not sink so far; 2 72 minutes after sunset (Rabbeinu Tam).\n"
      "\n"
      "Example: orelin-cli settings set CandleLighting 40\n");
  return help;
}

// Must stay above kSettingsCommand, which is initialised from it: objects of one source file are
// initialised in the order of their definitions.
const std::string kSettingsHelp = SettingsHelp(Language::english);

}  // namespace

// Carries the finished English help and also the function that builds it, which can give the same
// text in another language.
const Command kSettingsCommand = {
    "settings",    N_("show, change or reset the display options and minhag settings"),
    kSettingsHelp, RunSettings,
    true,          SettingsHelp,
};

}  // namespace orelin::cli
