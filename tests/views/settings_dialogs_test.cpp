/*
 * Drives the models behind the Options, Minhagim, Advanced and day-item-kinds dialogs without any
 * window. A model reads the store when it is built, is changed in memory, and writes on Accept,
 * whose reply says whether the dialog closes and, if not, which box gets the focus. The two inner
 * pages work on copies handed out by their parent; their choices come back through a Take call and
 * reach the store with the parent's Accept. Dropping a model stands for Cancel. Results are read
 * back through freshly loaded settings, so they show what was really stored.
 */
#include "views/settings_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/texts.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

class SettingsDialogsTest : public ::testing::Test {
 protected:
  // The texts a dialog shows at first, with some of them typed over.
  template <class Model, std::size_t N>
  static FieldTexts Shown(const Model& model, const std::array<SettingControl, N>& boxes,
                          const FieldTexts& typed = {}) {
    // Accept is given the texts of a whole set of boxes, so the untouched ones are filled from the
    // model first. The typed texts go in last because they must replace those.
    FieldTexts texts;
    for (const SettingControl& box : boxes)
      texts[box.controlId] = model.FieldText(box.controlId);
    for (const auto& [box, text] : typed)
      texts[box] = text;
    return texts;
  }
  // Loads anew at each call, so it shows the store's present content and not what some model
  // holds.
  MinhagSettings Stored() const {
    MinhagSettings settings;
    settings.Load(store);
    return settings;
  }

  TempFolder temp;
  RegistryStore store{temp / "registry.sqlite3"};
};

TEST_F(SettingsDialogsTest, OptionsShowTheStoredValuesAndOkWritesThem) {
  DisplayOptions stored;
  stored.fontSize = 120;
  stored.europe = true;
  ASSERT_TRUE(stored.Save(store));

  OptionsModel model(store);
  EXPECT_EQ(model.Options().fontSize, 120);
  EXPECT_TRUE(model.IsChecked(ControlId{1161}));           // "Use 24hr Time Format"
  EXPECT_TRUE(model.IsChecked(ControlId{1157}));           // "Display Splash Screen"
  // A disabled box shows a fixed state: it ignores the attempt to clear it and stays checked.
  EXPECT_FALSE(OptionsModel::IsEnabled(ControlId{1159}));  // "Use Full Screen"
  model.SetChecked(ControlId{1159}, false);
  EXPECT_TRUE(model.IsChecked(ControlId{1159}));
  model.SetChecked(ControlId{1160}, false);
  EXPECT_TRUE(model.IsChecked(ControlId{1155}));  // "ZoneRules": the time-zone database's clock
  EXPECT_TRUE(OptionsModel::IsEnabled(ControlId{1155}));
  model.SetChecked(ControlId{1155}, false);
  // Font sizes are pulled to the nearest limit, not refused: 500 becomes 200 and 10 becomes 40.
  // The 40 is what gets saved below.
  model.SetFontSize(500);
  EXPECT_EQ(model.Options().fontSize, 200);
  model.SetFontSize(10);
  EXPECT_EQ(model.Options().fontSize, 40);

  EXPECT_TRUE(model.Accept(store).Closes());
  DisplayOptions saved;
  saved.Load(store);
  EXPECT_EQ(saved, model.Options());
  EXPECT_EQ(saved.seconds, 0);
  EXPECT_EQ(saved.zoneRules, 0);
}

// In Hebrew the views use the 24-hour clock unless 12 was chosen; the box shows that clock, so
// that unticking it is how 12 is chosen, and OK without a change stores no clock at all.
TEST_F(SettingsDialogsTest, TheClockBoxShowsTheClockOfTheLanguage) {
  constexpr ControlId hour24{1161};
  EXPECT_FALSE(OptionsModel(store, Language::english).IsChecked(hour24));
  OptionsModel untouched(store, Language::hebrew);
  EXPECT_TRUE(untouched.IsChecked(hour24));
  ASSERT_TRUE(untouched.Accept(store).Closes());
  // A box that is ticked by the language alone must leave no stored value, or Hebrew's default
  // would turn into a choice the user never made.
  EXPECT_FALSE(store.QueryValue(SectionKeyPath(DisplayOptions::kSection), "Europe"));

  OptionsModel twelve(store, Language::hebrew);
  twelve.SetChecked(hour24, false);
  ASSERT_TRUE(twelve.Accept(store).Closes());
  DisplayOptions saved;
  saved.Load(store);
  // The saved zero has to hold against Hebrew's 24-hour default, so the value is read through the
  // language's rule and then again through a new dialog.
  EXPECT_EQ(ForLanguage(saved, store, Language::hebrew).europe, 0);
  EXPECT_FALSE(OptionsModel(store, Language::hebrew).IsChecked(hour24));
}

// The language list offers the desktop's choice, in the dialog's language, and then every row
// of Languages() by its own name, whatever the dialog speaks.
TEST_F(SettingsDialogsTest, OptionsOfferEveryLanguageByItsOwnName) {
  for (const Language dialog : {Language::english, Language::hebrew, Language::russian}) {
    const std::vector<LanguageEntry> entries = OptionsModel(store, dialog).LanguageEntries();
    // The desktop's entry comes before the languages, which explains the one extra entry here and
    // the shifted index in the loop.
    ASSERT_EQ(entries.size(), Languages().size() + 1);
    EXPECT_EQ(entries[0].code, "");
    EXPECT_EQ(entries[0].label, Tr(dialog, "Desktop"));
    for (std::size_t i = 0; i < Languages().size(); ++i) {
      EXPECT_EQ(entries[i + 1].code, Languages()[i].code);
      // The name is looked up in the catalog of the language it names, not in the dialog's, so a
      // user lost in a foreign language can still find their own.
      EXPECT_EQ(entries[i + 1].label,
                TrIn(Languages()[i].language, "language", Languages()[i].name));
    }
    std::vector<std::string> labels;
    for (const LanguageEntry& entry : entries)
      labels.push_back(entry.label);
    for (const char* own : {"English", "עברית", "Русский", "Français", "Español"})
      EXPECT_NE(std::find(labels.begin(), labels.end(), own), labels.end()) << own;
  }
  EXPECT_EQ(OptionsModel(store, Language::hebrew).LanguageEntries()[0].label, "לפי המערכת");
}

// What is stored shows chosen, a choice is written by OK only, and a stored text the program
// does not know shows as the desktop's and stays until a language is chosen.
TEST_F(SettingsDialogsTest, OptionsShowAndWriteTheLanguage) {
  // Choosing an unknown code changes nothing, as the row that picks "de" shows, while a stored
  // "de" survives an OK with no choice. Picking "en" over it does replace it. The code "RU" leaves
  // the stored "ru" as it was.
  const struct {
    const char* stored;
    const char* shown;
    const char* chosen;  // null: none
    const char* storedAfterOk;
  } cases[] = {
      {"", "", nullptr, ""},  {"he", "he", nullptr, "he"}, {"en", "en", "ru", "ru"},
      {"es", "es", "", ""},   {"fr", "fr", "es", "es"},    {"de", "", nullptr, "de"},
      {"de", "", "en", "en"}, {"", "", "de", ""},          {"ru", "ru", "RU", "ru"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\", chosen " +
                 (c.chosen ? c.chosen : "none"));
    // The value is written before the model is built, since the model takes its shown language
    // from the store.
    ASSERT_TRUE(store.WriteValue(DisplayOptions::kSection, kLanguageValue, TextBytes(c.stored)));
    OptionsModel model(store);
    EXPECT_EQ(model.LanguageEntries()[model.ChosenLanguageIndex()].code, c.shown);
    if (c.chosen) model.ChooseLanguage(c.chosen);
    EXPECT_EQ(LoadLanguageSetting(store), c.stored) << "written before OK";
    ASSERT_TRUE(model.Accept(store).Closes());
    EXPECT_EQ(LoadLanguageSetting(store), c.storedAfterOk);
  }
}

TEST_F(SettingsDialogsTest, MinhagFieldsAreCheckedAgainstTheRangesOfTheRecord) {
  // The rows mark the edges of a box's rule. Box 1032 takes whole numbers from 0 to 240, both ends
  // included, so 241 and 12.5 fail. Box 1038 takes a fraction but nothing below zero. Blanks
  // around a number are dropped, while an empty box or a word is refused.
  const struct {
    ControlId box;
    std::string text;
    bool accepted;
  } cases[] = {
      {ControlId{1032}, "241", false},   {ControlId{1032}, "12.5", false},
      {ControlId{1032}, "240", true},    {ControlId{1032}, "0", true},
      {ControlId{1024}, "12.5", false},  {ControlId{1024}, "12", true},
      {ControlId{1038}, "40.5", true},   {ControlId{1038}, "-1", false},
      {ControlId{1041}, "", false},      {ControlId{1027}, "nine", false},
      {ControlId{1030}, " 7.25 ", true},
  };
  for (const auto& [box, text, accepted] : cases) {
    // A new model is made for each row, so a refused text cannot linger. Accepted rows do save,
    // and later models start from those values.
    MinhagSettingsModel model(store, ".");
    const Reply reply = model.Accept(Shown(model, kMinhagEditBoxes, {{box, text}}), store);
    EXPECT_EQ(reply.Closes(), accepted) << box << " " << text;
    if (!accepted) {
      EXPECT_EQ(reply.focusControl, box) << text;
      EXPECT_FALSE(reply.message.empty());
    }
  }
}

// The end of Shabbat and Yom Tov: a rule of three radio buttons, its degrees in a box of their
// own, checked against the record's range; the minutes stay the default.
TEST_F(SettingsDialogsTest, TheRuleOfTheEndOfShabbatIsChosenAndSavedWithItsDegrees) {
  MinhagSettingsModel model(store, ",");
  // Lists the checked radios instead of testing a single one, so that two checked at once, or
  // none, would fail the comparisons below.
  const auto checked = [&] {
    std::vector<ControlId> ids;
    for (const EndRuleRadio& radio : kEndRuleRadios) {
      if (model.IsEndRuleChecked(radio.controlId)) ids.push_back(radio.controlId);
    }
    return ids;
  };
  EXPECT_EQ(checked(), std::vector<ControlId>{res::kEndByMinutesRadio});
  EXPECT_EQ(model.FieldText(res::kYomTovEndDegreesBox), "8,5");
  EXPECT_EQ(model.OfferedDegrees(), (std::vector<std::string>{"8,5", "7,083"}));
  model.ChooseEndRule(res::kDiasporaCheckBox);  // not one of them: nothing changes
  EXPECT_EQ(checked(), std::vector<ControlId>{res::kEndByMinutesRadio});

  model.ChooseEndRule(res::kEndByDegreesRadio);
  EXPECT_EQ(checked(), std::vector<ControlId>{res::kEndByDegreesRadio});
  // Half a degree and 18.5 degrees fall outside the range on either side. The rule was already
  // switched to degrees, yet a refused box keeps that from being saved too.
  for (const std::string refused : {"0,5", "18,5", "", "eight"}) {
    const Reply reply =
        model.Accept(Shown(model, kMinhagEditBoxes, {{res::kYomTovEndDegreesBox, refused}}), store);
    EXPECT_FALSE(reply.Closes()) << refused;
    EXPECT_EQ(reply.focusControl, res::kYomTovEndDegreesBox) << refused;
  }
  // The store makes its file on the first write, so a missing file proves that not even one field
  // was written.
  EXPECT_FALSE(std::filesystem::exists(store.File())) << "a refused box saves nothing";
  ASSERT_TRUE(
      model.Accept(Shown(model, kMinhagEditBoxes, {{res::kYomTovEndDegreesBox, "7,083"}}), store)
          .Closes());
  // The rule is stored as a number: 0 is not seen here, 1 stands for degrees and 2 for seventy-two
  // minutes.
  EXPECT_EQ(Stored().yomTovEndRule, 1);
  EXPECT_EQ(Stored().yomTovEndDegrees, 7.083);
  EXPECT_EQ(Stored().yomTovEndMinutes, 45.0) << "the minutes stay, for the nights the sun "
                                                "does not sink so far";
  EXPECT_TRUE(MinhagSettingsModel(store, ".").IsEndRuleChecked(res::kEndByDegreesRadio));

  // The same model goes on after a successful Accept. Its boxes now show the accepted 7,083, which
  // the restored 8,5 further down replaces.
  model.ChooseEndRule(res::kEndBySeventyTwoRadio);
  ASSERT_TRUE(model.Accept(Shown(model, kMinhagEditBoxes), store).Closes());
  EXPECT_EQ(Stored().yomTovEndRule, 2);
  model.RestoreDefaults();
  EXPECT_EQ(checked(), std::vector<ControlId>{res::kEndByMinutesRadio});
  EXPECT_EQ(model.FieldText(res::kYomTovEndDegreesBox), "8,5");
}

TEST_F(SettingsDialogsTest, ABadFieldSavesNothingAtAll) {
  MinhagSettingsModel model(store, ".");
  // ShemaBegin comes before CandleLighting; it must not be saved alone.
  const Reply reply = model.Accept(
      Shown(model, kMinhagEditBoxes, {{ControlId{1038}, "30"}, {ControlId{1032}, "241"}}), store);
  EXPECT_FALSE(reply.Closes());
  EXPECT_EQ(reply.focusControl, ControlId{1032});
  EXPECT_FALSE(std::filesystem::exists(store.File()));
  // The model is untouched as well: it still holds 45, not the valid 30 that came with the bad
  // field. The whole set is checked before any of it is taken, and correcting the one field then
  // lets the save through.
  EXPECT_EQ(model.Settings().shemaBeginMinutes, 45.0);

  EXPECT_TRUE(
      model.Accept(Shown(model, kMinhagEditBoxes, {{ControlId{1038}, "30"}}), store).Closes());
  EXPECT_EQ(Stored().shemaBeginMinutes, 30.0);
}

TEST_F(SettingsDialogsTest, TheLocaleDecimalSeparatorIsShownAndTaken) {
  MinhagSettingsModel model(store, ",");
  EXPECT_EQ(model.FieldText(ControlId{1027}), "9,5");
  ASSERT_TRUE(
      model.Accept(Shown(model, kMinhagEditBoxes, {{ControlId{1038}, "40,5"}}), store).Closes());
  // The typed comma is read as the decimal sign. The untouched box, shown as 9,5, has to come back
  // as 9.5 through the same reading.
  EXPECT_EQ(Stored().shemaBeginMinutes, 40.5);
  EXPECT_EQ(Stored().minhaBeginHebrewHours, 9.5);
}

TEST_F(SettingsDialogsTest, RestoreDefaultsThenOkWritesAllSixteenDefaults) {
  MinhagSettings changed;
  changed.candleLightingMinutes = 40;
  changed.useCivilDawn = true;
  changed.duskBeginMinutes = 50;
  changed.isDiaspora = false;
  changed.shaharitBegin = 10;
  ASSERT_TRUE(changed.Save(store));

  MinhagSettingsModel model(store, ".");
  EXPECT_EQ(model.FieldText(ControlId{1032}), "40");
  model.RestoreDefaults();
  EXPECT_EQ(model.FieldText(ControlId{1032}), "18");
  // Restoring alone stores nothing. The boxes are read after it, so they carry the defaults to
  // Accept, and the comparison of the whole record also covers the fields that have no box here.
  ASSERT_TRUE(model.Accept(Shown(model, kMinhagEditBoxes), store).Closes());
  EXPECT_EQ(Stored(), MinhagSettings{});
}

TEST_F(SettingsDialogsTest, AdvancedSettingsCarryBackOnlyOnOk) {
  MinhagSettingsModel model(store, ".");
  {
    // Cancel: the radio clicks and the typed minutes are all forgotten.
    AdvancedSettingsModel advanced = model.Advanced();
    EXPECT_TRUE(advanced.IsChecked(ControlId{1045}));  // "Use sunrise time minus"
    EXPECT_FALSE(advanced.IsChecked(ControlId{1044}));
    // The two dawn radios exclude each other, so a click on one clears its partner without a
    // second call.
    advanced.ClickRadio(ControlId{1044});
    advanced.ClickRadio(ControlId{1049});
    EXPECT_TRUE(advanced.IsChecked(ControlId{1044}));
    EXPECT_FALSE(advanced.IsChecked(ControlId{1045}));
  }
  // The page worked on a copy. It went out of scope without being taken back, so its parent still
  // equals the defaults.
  EXPECT_EQ(model.Settings(), MinhagSettings{});

  AdvancedSettingsModel advanced = model.Advanced();
  advanced.ClickRadio(ControlId{1046});  // "Use civil dusk time"
  advanced.ClickRadio(ControlId{1049});  // "From dawn to dusk divided by 12"
  // The 241 is out of range and the 30 is fine, but neither is taken: dusk stays at 24. The radio
  // clicks made before are kept, and the next Accept carries them along.
  const Reply bad = advanced.Accept(
      Shown(advanced, kAdvancedEditBoxes, {{ControlId{1050}, "241"}, {ControlId{1033}, "30"}}));
  EXPECT_FALSE(bad.Closes());
  EXPECT_EQ(bad.focusControl, ControlId{1050});
  EXPECT_EQ(advanced.Settings().duskBeginMinutes, 24);  // nothing taken from a refused set
  ASSERT_TRUE(
      advanced.Accept(Shown(advanced, kAdvancedEditBoxes, {{ControlId{1050}, "90"}})).Closes());
  // Accepting the page only settles its own values. This call moves them to the parent, and the
  // file appears once the parent is accepted too.
  model.TakeAdvanced(advanced);
  EXPECT_EQ(model.Settings().useCivilDusk, 1);
  EXPECT_EQ(model.Settings().hebrewHourFromDawn, 1);
  EXPECT_EQ(model.Settings().dawnBeginMinutes, 90);
  EXPECT_FALSE(std::filesystem::exists(store.File()));  // saved with the Minhagim dialog only

  ASSERT_TRUE(model.Accept(Shown(model, kMinhagEditBoxes), store).Closes());
  EXPECT_EQ(Stored().dawnBeginMinutes, 90);
  EXPECT_EQ(Stored().useCivilDusk, 1);
}

TEST_F(SettingsDialogsTest, TheTickedTimesAndTheElevationAreSavedWithTheMinhagim) {
  MinhagSettingsModel model(store, ".");
  {
    AdvancedSettingsModel cancelled = model.Advanced();
    cancelled.TickZman(Zman::alot16_1, true);
    cancelled.SetUseElevation(true);
  }
  EXPECT_EQ(model.Settings(), MinhagSettings{});

  AdvancedSettingsModel advanced = model.Advanced();
  // Nothing is ticked at first, so the ticks found at the end must come from this test. One time
  // is ticked and cleared again to show that clearing leaves no trace.
  for (const ZmanName& row : kZmanNames)
    EXPECT_FALSE(advanced.IsZmanTicked(row.zman)) << row.name;
  EXPECT_FALSE(advanced.UsesElevation());
  for (const Zman zman : {Zman::alot16_1, Zman::chametzBurnMga, Zman::tzeit72})
    advanced.TickZman(zman, true);
  advanced.TickZman(Zman::tzeit72, false);
  advanced.SetUseElevation(true);
  ASSERT_TRUE(advanced.Accept(Shown(advanced, kAdvancedEditBoxes)).Closes());
  model.TakeAdvanced(advanced);
  ASSERT_TRUE(model.Accept(Shown(model, kMinhagEditBoxes), store).Closes());

  const MinhagSettings stored = Stored();
  EXPECT_EQ(stored.useElevation, 1);
  // Going through the whole table of times catches a neighbour ticked by mistake, not just a
  // missing tick.
  for (const ZmanName& row : kZmanNames) {
    const bool ticked = row.zman == Zman::alot16_1 || row.zman == Zman::chametzBurnMga;
    EXPECT_EQ(IsZmanShown(stored, row.zman), ticked) << row.name;
  }
  EXPECT_TRUE(MinhagSettingsModel(store, ".").Advanced().IsZmanTicked(Zman::chametzBurnMga));
}

TEST_F(SettingsDialogsTest, TheCustomsOfTheMoonAndOfHanukkahAreSavedWithTheMinhagim) {
  MinhagSettingsModel model(store, ".");
  AdvancedSettingsModel advanced = model.Advanced();
  constexpr ControlId kBoxes[] = {res::kLevanaSevenDaysCheckBox, res::kLevanaFifteenDaysCheckBox,
                                  res::kHanukkahAtSunsetCheckBox};
  for (const ControlId box : kBoxes)
    EXPECT_FALSE(advanced.IsCustomChecked(box)) << box;
  advanced.SetCustom(res::kLevanaSevenDaysCheckBox, true);
  advanced.SetCustom(res::kHanukkahAtSunsetCheckBox, true);
  // Elevation has a setter of its own, so this route must leave it off even though the box exists
  // on the same page.
  advanced.SetCustom(res::kElevationCheckBox, true);  // no custom of these: nothing changes
  EXPECT_FALSE(advanced.UsesElevation());
  ASSERT_TRUE(advanced.Accept(Shown(advanced, kAdvancedEditBoxes)).Closes());
  model.TakeAdvanced(advanced);
  ASSERT_TRUE(model.Accept(Shown(model, kMinhagEditBoxes), store).Closes());

  const MinhagSettings stored = Stored();
  EXPECT_EQ(stored.levanaAfterSevenDays, 1);
  EXPECT_EQ(stored.levanaUntilFifteenDays, 0);
  EXPECT_EQ(stored.hanukkahAtSunset, 1);
  EXPECT_TRUE(MinhagSettingsModel(store, ".").Advanced().IsCustomChecked(kBoxes[2]));
}

TEST_F(SettingsDialogsTest, DiasporaChangesOnlyWhereTheCalendarCanFollow) {
  MinhagSettingsModel fixed(store, ".");
  AdvancedSettingsModel advanced = fixed.Advanced();
  // By default the calendar cannot follow a change, so the setter is ignored and the page reports
  // the box as not editable. The third argument of the second model allows the change.
  advanced.SetDiaspora(false);
  EXPECT_TRUE(advanced.IsDiaspora());
  EXPECT_FALSE(advanced.DiasporaEditable());

  MinhagSettingsModel editable(store, ".", true);
  AdvancedSettingsModel israel = editable.Advanced();
  israel.SetDiaspora(false);
  EXPECT_FALSE(israel.IsDiaspora());
}

// A dialog open while orelin-cli changes another field writes only its own change: the other
// program's value stays.
TEST_F(SettingsDialogsTest, OkWritesOnlyTheFieldsChangedInTheDialog) {
  // Both models must exist before the writes that follow, so that they still hold the older
  // values. A save of the whole record would then put those back over 40 and 72.
  MinhagSettingsModel minhag(store, ".");
  OptionsModel options(store);
  ASSERT_TRUE(store.WriteInt(MinhagSettings::kSection, "CandleLighting", 40));
  ASSERT_TRUE(store.WriteDouble(MinhagSettings::kSection, "YomTovEnd", 72));
  ASSERT_TRUE(store.WriteInt(DisplayOptions::kSection, "Europe", 1));

  ASSERT_TRUE(
      minhag.Accept(Shown(minhag, kMinhagEditBoxes, {{ControlId{1027}, "10"}}), store).Closes());
  options.SetFontSize(120);
  ASSERT_TRUE(options.Accept(store).Closes());

  const MinhagSettings stored = Stored();
  EXPECT_EQ(stored.minhaBeginHebrewHours, 10.0);
  // The dialog still shows its older number in this box. As the user did not change it, the 40
  // from outside wins; the 10 typed in the other box is stored next to it.
  EXPECT_EQ(stored.candleLightingMinutes, 40);
  EXPECT_EQ(stored.yomTovEndMinutes, 72.0);
  DisplayOptions shown;
  shown.Load(store);
  EXPECT_EQ(shown.fontSize, 120);
  EXPECT_EQ(shown.europe, 1);
  // Nothing changed, nothing written: the values stay as orelin-cli left them.
  ASSERT_TRUE(store.WriteInt(MinhagSettings::kSection, "CandleLighting", 30));
  ASSERT_TRUE(minhag.Accept(Shown(minhag, kMinhagEditBoxes), store).Closes());
  EXPECT_EQ(Stored().candleLightingMinutes, 30);
}

TEST_F(SettingsDialogsTest, AStoreThatRefusesWritesIsReported) {
  // Random bytes are no database, so the store can neither read nor write there. Both dialogs must
  // say so even though nothing was changed in them.
  WriteRandomFile(store.File(), 4096);
  const std::string before = FileBytes(store.File());

  MinhagSettingsModel minhag(store, ".");
  const Reply minhagReply = minhag.Accept(Shown(minhag, kMinhagEditBoxes), store);
  EXPECT_FALSE(minhagReply.Closes());
  EXPECT_TRUE(minhagReply.message.starts_with("Your settings could not be saved: "));

  OptionsModel options(store);
  const Reply optionsReply = options.Accept(store);
  EXPECT_FALSE(optionsReply.Closes());
  EXPECT_TRUE(optionsReply.message.starts_with("Your settings could not be saved: "));
  // The failed saves must leave the file byte for byte as it was, not replace it with a new
  // database.
  EXPECT_EQ(FileBytes(store.File()), before);
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// The list of Options ticks the daily learning schedules; OK keeps them, Cancel (no Accept)
// leaves the stored choice alone.
TEST_F(SettingsDialogsTest, OptionsTickTheLearningSchedules) {
  // This model ticks a schedule and is never accepted. The next one is built afterwards and must
  // find nothing ticked.
  OptionsModel cancelled(store);
  cancelled.TickLearning(LearningSchedule::nachYomi, true);
  OptionsModel model(store);
  for (const LearningScheduleInfo& info : LearningSchedules())
    EXPECT_FALSE(model.IsLearningTicked(info.schedule)) << info.name;
  model.TickLearning(LearningSchedule::dafYomi, true);
  model.TickLearning(LearningSchedule::pirkeiAvot, true);
  model.TickLearning(LearningSchedule::pirkeiAvot, false);
  model.TickLearning(LearningSchedule::tehillim, true);
  EXPECT_TRUE(model.Accept(store).Closes());
  DisplayOptions stored;
  stored.Load(store);
  // A ticked schedule is one bit of a single number, so two ticks give 1 + 64 = 65. The one ticked
  // and cleared again adds nothing.
  EXPECT_EQ(stored.learningShown, 1 + 64);
  EXPECT_TRUE(OptionsModel(store).IsLearningTicked(LearningSchedule::tehillim));
}

// "Kinds of Day Items": the views show every kind and the export all but the Omer and the
// commemorations until the user chooses; the page's ticks reach the settings only through
// Options' OK, after the page's own, and a kind ticked back is stored as it was.
TEST_F(SettingsDialogsTest, OptionsChooseTheKindsOfTheViewsAndOfTheExport) {
  OptionsModel model(store);
  const ItemKindsModel shown = model.Kinds();
  for (const ItemKindRow& row : kItemKinds) {
    EXPECT_TRUE(shown.IsTicked(KindUse::dayViews, row.kind)) << row.name;
    EXPECT_EQ(shown.IsTicked(KindUse::calendarExport, row.kind), row.exportedByDefault) << row.name;
  }
  // This page is changed but never handed back, so the holiday kind must not turn up among those
  // left out below.
  ItemKindsModel cancelledPage = model.Kinds();
  cancelledPage.Tick(KindUse::dayViews, ItemKind::yomTov, false);

  ItemKindsModel page = model.Kinds();
  page.Tick(KindUse::dayViews, ItemKind::commemoration, false);
  page.Tick(KindUse::dayViews, ItemKind::moon, false);
  page.Tick(KindUse::dayViews, ItemKind::moon, true);
  page.Tick(KindUse::calendarExport, ItemKind::omer, true);
  page.Tick(KindUse::calendarExport, ItemKind::personal, false);
  model.TakeKinds(page);
  // Stored meanwhile by another program, in a field the dialog left alone.
  ASSERT_TRUE(store.WriteInt("Options", "Learning", 3));
  ASSERT_TRUE(model.Accept(store).Closes());
  DisplayOptions stored;
  stored.Load(store);
  // What is stored is the kinds left out, one bit each. The views drop the commemorations, 256,
  // and the moon, ticked back, leaves no bit. The export leaves out the Omer and the
  // commemorations by default; ticking the Omer and clearing the personal items gives 256 + 1024 =
  // 1280.
  EXPECT_EQ(stored.viewKindsLeftOut, 256);
  EXPECT_EQ(stored.exportKindsLeftOut, 256 + 1024);
  // The dialog loaded before this 3 was written and did not touch the field, so its save must not
  // reset it.
  EXPECT_EQ(stored.learningShown, 3);

  ItemKindsModel restored = OptionsModel(store).Kinds();
  EXPECT_FALSE(restored.IsTicked(KindUse::dayViews, ItemKind::commemoration));
  // Restoring works on both uses at once and brings each back to its own default, which is not the
  // same set for the views and for the export.
  restored.RestoreDefaults();
  EXPECT_EQ(restored.Chosen(KindUse::dayViews), AllItemKinds());
  EXPECT_EQ(restored.Chosen(KindUse::calendarExport), ExportedKindsByDefault());
}

}  // namespace
}  // namespace orelin
