/*
 * Exercises how display, Minhag and language settings go through a registry store kept in a SQLite
 * file. Values are written as raw integers, doubles or bytes, or by a record's own Save, and then
 * read back by Load. A missing or refused value leaves the field at its default, and Load answers
 * with the names it refused. The fixture tests start on an empty store; the last test builds its
 * own over a file of random bytes.
 */
#include "settings/settings_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <optional>

#include "support/temp_folder.h"

namespace orelin {
namespace {

// GoogleTest builds a new fixture for each test, so nothing stored by one test is seen by another.
class SettingsRecordsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Declared after the folder because its path comes from it; members are destroyed in reverse
  // order, so the store goes before the folder.
  RegistryStore store{folder / "registry.sqlite3"};
};

TEST_F(SettingsRecordsTest, CandleLightingOfTheUsersOwnIsToldFromTheDefault) {
  // Whether "CandleLighting" holds a value of the user's, whatever the value (18 is the default).
  struct Case {
    const char* what;
    std::optional<std::int32_t> stored;
    bool chosen;
    std::int32_t minutes;
  };
  // The first two rows both give 18 minutes, so only the flag tells them apart. A refused 241
  // counts as nothing chosen: 18 minutes and a false flag.
  const Case cases[] = {
      {"none stored", std::nullopt, false, 18},
      {"18 stored", 18, true, 18},
      {"40 stored", 40, true, 40},
      {"241 stored, which the dialogs refuse", 241, false, 18},
  };
  for (const Case& c : cases) {
    // The rows share one store; clearing it here keeps a row's result independent of what the row
    // before it wrote.
    ASSERT_TRUE(MinhagSettings::ForgetCandleLighting(store));
    if (c.stored) {
      ASSERT_TRUE(store.WriteInt("Minhag", "CandleLighting", *c.stored));
    }
    MinhagSettings minhag;
    minhag.Load(store);
    EXPECT_EQ(minhag.candleLightingChosen, c.chosen) << c.what;
    EXPECT_EQ(minhag.candleLightingMinutes, c.minutes) << c.what;
    // Records compare by their stored values alone.
    MinhagSettings same = minhag;
    same.candleLightingChosen = !minhag.candleLightingChosen;
    EXPECT_EQ(same, minhag);
  }
  // A record made in code holds its own minutes.
  EXPECT_TRUE(MinhagSettings{}.candleLightingChosen);
}

TEST_F(SettingsRecordsTest, AnEmptyRegistryGivesTheDefaults) {
  DisplayOptions options;
  // A value other than the default, so the test fails if Load merely leaves absent fields as they
  // were: 12 must become 80.
  options.fontSize = 12;
  options.Load(store);
  EXPECT_EQ(options.fontSize, 80);
  EXPECT_EQ(options.animations, 1);
  EXPECT_EQ(options.splashScreen, 1);
  EXPECT_EQ(options.fullScreen, 1);
  EXPECT_EQ(options.europe, 0);
  EXPECT_EQ(options.seconds, 1);

  MinhagSettings minhag;
  // As with the font size above, Load has to put 11 back to 3.0.
  minhag.shemaEndHebrewHours = 11;
  minhag.Load(store);
  EXPECT_EQ(minhag.candleLightingMinutes, 18);
  EXPECT_EQ(minhag.minhaBeginHebrewHours, 9.5);
  EXPECT_EQ(minhag.minhaEndHebrewHours, 12.0);
  EXPECT_EQ(minhag.musafBeginHebrewHours, 0.0);
  EXPECT_EQ(minhag.musafEndHebrewHours, 7.0);
  EXPECT_EQ(minhag.shaharitBegin, 45.0);
  EXPECT_EQ(minhag.shaharitEndHebrewHours, 4.0);
  EXPECT_EQ(minhag.shemaBeginMinutes, 45.0);
  EXPECT_EQ(minhag.shemaEndHebrewHours, 3.0);
  EXPECT_EQ(minhag.yomTovEndMinutes, 45.0);
  EXPECT_EQ(minhag.useCivilDawn, 0);
  EXPECT_EQ(minhag.dawnBeginMinutes, 72);
  EXPECT_EQ(minhag.useCivilDusk, 0);
  EXPECT_EQ(minhag.duskBeginMinutes, 24);
  EXPECT_EQ(minhag.hebrewHourFromDawn, 0);
  EXPECT_EQ(minhag.isDiaspora, 1);
}

TEST_F(SettingsRecordsTest, RestoreDefaultsThenSaveWritesAllSixteenInTheirByteForms) {
  MinhagSettings minhag;
  minhag.isDiaspora = false;
  minhag.dawnBeginMinutes = 90;
  minhag.RestoreDefaults();
  // Every field is at its default by now, and Save must still write each one rather than skip
  // those that were not changed.
  ASSERT_TRUE(minhag.Save(store));

  const std::string key = SectionKeyPath("Minhag");
  for (const auto& field : kMinhagFields) {
    const auto stored = store.QueryValue(key, field.name);
    ASSERT_TRUE(stored.has_value()) << field.name;
    // The type of the member pointer decides the stored width: eight bytes for a double, four for
    // the rest.
    const bool isDouble = std::holds_alternative<double MinhagSettings::*>(field.member);
    EXPECT_EQ(stored->size(), isDouble ? 8u : 4u) << field.name;
  }
  // The integer 1 is stored with its low byte first.
  EXPECT_EQ(store.QueryValue(key, "bIsDiaspora"),
            std::vector<std::byte>({std::byte{1}, std::byte{0}, std::byte{0}, std::byte{0}}));
  const auto dawn = store.QueryValue(key, "DawnBegin");
  EXPECT_EQ(IntFromBytes(*dawn), 72);
  const auto shemaEnd = store.QueryValue(key, "ShemaEnd");
  EXPECT_EQ(DoubleFromBytes(*shemaEnd), 3.0);
}

TEST_F(SettingsRecordsTest, SavedRecordsLoadBackWhole) {
  DisplayOptions options;
  options.fontSize = 200;
  options.europe = true;
  options.seconds = false;
  ASSERT_TRUE(options.Save(store));
  DisplayOptions loaded;
  loaded.Load(store);
  EXPECT_EQ(loaded, options);

  MinhagSettings minhag;
  minhag.candleLightingMinutes = 40;
  minhag.shemaBeginMinutes = 40.5;
  // A third has no exact short decimal form, so a save that rounded it through text would not
  // compare equal after loading.
  minhag.minhaBeginHebrewHours = 1.0 / 3.0;
  minhag.useCivilDusk = true;
  minhag.hebrewHourFromDawn = true;
  ASSERT_TRUE(minhag.Save(store));
  MinhagSettings loadedMinhag;
  loadedMinhag.Load(store);
  EXPECT_EQ(loadedMinhag, minhag);
}

TEST_F(SettingsRecordsTest, ValuesThatCannotBeReadKeepTheirDefaults) {
  // A good value beside the bad ones, which must still load.
  ASSERT_TRUE(store.WriteInt("Options", "FontSize", 150));
  ASSERT_TRUE(store.WriteValue("Options", "Seconds", std::vector<std::byte>(9)));  // too long
  ASSERT_TRUE(store.WriteInt("Minhag", "ShemaEnd", 1));  // 4 bytes into an 8-byte field
  DisplayOptions options;
  options.Load(store);
  EXPECT_EQ(options.fontSize, 150);
  EXPECT_EQ(options.seconds, 1);
  MinhagSettings minhag;
  // The default 3.0 has the bits 0x4008000000000000. The stored integer 1 is the bytes 01 00 00
  // 00, laid over the low half, which gives a number barely above 3 that is still accepted.
  minhag.Load(store);
  // Only the low four bytes of the default 3.0 were replaced.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(minhag.shemaEndHebrewHours), 0x4008000000000001u);
}

TEST_F(SettingsRecordsTest, StoredValuesOutOfTheDialogsRangesKeepTheirDefaults) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // NaN is neither below nor above any limit, so a range check has to be worded to refuse it; -0.5
  // and 12.001 are only slightly out.
  for (const double bad : {nan, infinity, -infinity, 1e308, -0.5, 12.001}) {
    ASSERT_TRUE(store.WriteDouble("Minhag", "MinhaBegin", bad));
    ASSERT_TRUE(store.WriteDouble("Minhag", "ShemaEnd", bad));
    ASSERT_TRUE(store.WriteDouble("Minhag", "ShaharitBegin", bad));  // no dialog edits it
    ASSERT_TRUE(store.WriteDouble("Minhag", "YomTovEnd", 240.0));    // the edge is accepted
    MinhagSettings minhag;
    // The comparison covers order too, and shows that the other two values written were not
    // refused.
    EXPECT_EQ(minhag.Load(store), (std::vector<std::string_view>{"MinhaBegin", "ShemaEnd"})) << bad;
    EXPECT_EQ(minhag.minhaBeginHebrewHours, 9.5);
    EXPECT_EQ(minhag.shemaEndHebrewHours, 3.0);
    // Compared as bits because NaN is never equal to itself.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(minhag.shaharitBegin),
              std::bit_cast<std::uint64_t>(bad));
    EXPECT_EQ(minhag.yomTovEndMinutes, 240.0);
  }
  struct Case {
    std::string_view section, name;
    std::int32_t value;
    bool accepted;
  };
  // The rows for 39 and 40 pin the lowest font size. The switches differ in range: FullScreen
  // takes 5 while Seconds refuses 2.
  const Case cases[] = {
      {"Options", "FontSize", 39, false},        {"Options", "FontSize", 40, true},
      {"Options", "FontSize", INT32_MAX, false}, {"Options", "Seconds", 2, false},
      {"Options", "Europe", -1, false},          {"Options", "FullScreen", 5, true},
      {"Minhag", "CandleLighting", 241, false},  {"Minhag", "DawnBegin", -1, false},
      {"Minhag", "DuskBegin", 240, true},        {"Minhag", "bUseCivilDawn", 1, true},
  };
  for (const Case& c : cases) {
    // A store for each row, since a refused value stays stored: Europe's -1 would otherwise still
    // be reported when FullScreen's 5 is tried.
    TempFolder own;
    RegistryStore fresh(own / "registry.sqlite3");
    ASSERT_TRUE(fresh.WriteInt(c.section, c.name, c.value));
    DisplayOptions options;
    MinhagSettings minhag;
    // Values that are merely absent are not reported, so an accepted row gives an empty list.
    const auto refused = c.section == "Options" ? options.Load(fresh) : minhag.Load(fresh);
    EXPECT_EQ(refused.empty(), c.accepted) << c.name << ' ' << c.value;
  }
}

TEST_F(SettingsRecordsTest, TheLanguageIsATextThatTakesOnlyItsCodes) {
  EXPECT_EQ(LoadLanguageSetting(store), "");
  ASSERT_TRUE(SaveLanguageSetting(store, "he"));
  EXPECT_EQ(LoadLanguageSetting(store), "he");
  // An unknown code is turned down without disturbing the stored one, as the next read shows.
  EXPECT_FALSE(SaveLanguageSetting(store, "de"));
  EXPECT_EQ(LoadLanguageSetting(store), "he");
  // Empty is accepted as a choice and reads the same as nothing stored.
  ASSERT_TRUE(SaveLanguageSetting(store, ""));
  EXPECT_EQ(LoadLanguageSetting(store), "");
  // Stored beside the numeric options, which keep their values.
  DisplayOptions options;
  options.fontSize = 120;
  ASSERT_TRUE(options.Save(store));
  ASSERT_TRUE(SaveLanguageSetting(store, "en"));
  DisplayOptions read;
  EXPECT_TRUE(read.Load(store).empty());
  EXPECT_EQ(read.fontSize, 120);
}

// Uses no fixture, because the file must hold its random bytes before the store is constructed on
// it.
TEST(SettingsRecords, ACorruptRegistryGivesDefaultsAndStaysAsItWas) {
  TempFolder folder;
  const auto file = folder / "registry.sqlite3";
  WriteRandomFile(file, 3000);
  // Taken before the store opens the file, so the last check covers opening, loading and both
  // failed saves.
  const std::string before = FileBytes(file);
  RegistryStore store(file);
  DisplayOptions options;
  options.fontSize = 33;
  options.Load(store);
  EXPECT_EQ(options, DisplayOptions{});
  MinhagSettings minhag;
  minhag.Load(store);
  EXPECT_EQ(minhag, MinhagSettings{});
  EXPECT_FALSE(options.Save(store));
  EXPECT_FALSE(minhag.Save(store));
  EXPECT_EQ(FileBytes(file), before);
}

}  // namespace
}  // namespace orelin
