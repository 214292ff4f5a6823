/*
 * Checks the list of cities as a program meets it: 491 built-in rows numbered from 1, followed by
 * the cities a user adds, which are kept in a registry inside an SQLite file. A user city has two
 * numbers, a registry number from 5000 and a list index from 492, and the tests go from one to the
 * other throughout. The fixtures give each test its own temporary registry, to which cities are
 * added, read back and listed. Later tests save a list index as the current city and check the
 * place, clock and wording loaded from it, by the system's zone database or by the built-in zone
 * table.
 */
#include "places/cities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "places/time_zones.h"
#include "settings/settings_records.h"
#include "support/child_processes.h"
#include "support/registry_dump.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

constexpr const char* kCities = "Software\\Quenvale\\Orelin\\Cities";

// Puts the encoded bytes in the same optional vector that QueryValue results are compared with, so
// one EXPECT_EQ covers both a missing value and a wrong one.
template <std::size_t N>
std::optional<std::vector<std::byte>> Stored(const std::array<std::byte, N>& bytes) {
  return std::vector<std::byte>(bytes.begin(), bytes.end());
}

// Reads a built-in row through a store whose file does not exist, which shows that these rows need
// no registry. A missing row is reported with its index and becomes an empty record, so the
// caller's own checks still run instead of dereferencing an empty optional.
CityRecord City(std::uint32_t listIndex) {
  const RegistryStore none("/nonexistent/registry.sqlite3");
  const auto city = GetCity(none, listIndex);
  EXPECT_TRUE(city.has_value()) << listIndex;
  return city.value_or(CityRecord{});
}

// Stored list indices point at rows by position, so inserting or reordering rows would silently
// change a user's chosen city. The count and the rows at the start, at the end and at 473 catch
// such a shift.
TEST(BuiltInCities, CountAndEnds) {
  EXPECT_EQ(CityCount(), 491u);
  EXPECT_EQ(City(1),
            (CityRecord{37.442, -122.142, 4, "Palo Alto, CA", "USA", "America/Los_Angeles"}));
  EXPECT_EQ(City(2).name, "Aberdeen");
  EXPECT_EQ(City(473).name, "Zurich");
  EXPECT_EQ(City(491).name, "Montmorency");
}

TEST(BuiltInCities, RowsWhoseValuesAreFixed) {
  const CityRecord expected[] = {
      {37.442, -122.142, 4, "Palo Alto, CA", "USA", "America/Los_Angeles"},
      {31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"},
      {-21.13, -175.2, 300, "Nuku'alofa", "Tonga", "Pacific/Tongatapu"},
      {32.07, 34.76, 135, "Tel Aviv", "Israel", "Asia/Jerusalem"},
      {32.334, 34.858, 135, "Netanya", "Israel", "Asia/Jerusalem"},
      {31.78, 35.21, 135, "Gan Eden", "Israel", "Asia/Jerusalem"},
      {49.0, 2.383, 105, "Sarcelles", "France", "Europe/Paris"},
      {49.0, 2.333, 105, "Montmorency", "France", "Europe/Paris"},
  };
  // Runs parallel to the expected rows: entry i here is the list index of row i there, so both
  // must grow together and in the same order. Rows 191 and 489 share coordinates and zone and
  // differ by name alone.
  const std::uint32_t indices[] = {1, 191, 299, 424, 486, 489, 490, 491};
  for (std::size_t i = 0; i < std::size(indices); ++i) {
    EXPECT_EQ(City(indices[i]), expected[i]) << indices[i];
  }
}

// Reference places, each within a few hundredths of a degree of the city's centre, to catch a
// city placed at a namesake elsewhere.
TEST(BuiltInCities, LieWhereTheCitiesAre) {
  struct Case {
    std::uint32_t index;
    const char* name;
    const char* country;
    std::int32_t zone;
    double latitude, longitude;
  };
  // The index, name, country and zone must match exactly; the coordinates are reference values and
  // need only be close.
  const Case cases[] = {
      {77, "Brest", "France", 105, 48.39, -4.49},  // not Brest in Belarus
      {62, "Birmingham", "United Kingdom", 85, 52.48, -1.90},
      {63, "Birmingham, AL", "USA", 20, 33.52, -86.81},
      {108, "Columbus, GA", "USA", 35, 32.46, -84.99},
      {109, "Columbus, OH", "USA", 35, 39.96, -83.00},
      {168, "Hamilton", "Bermuda", 50, 32.29, -64.78},
      {203, "Kingston", "Jamaica", 40, 17.99, -76.79},
      {234, "London", "United Kingdom", 85, 51.51, -0.13},
      {292, "New York, NY", "USA", 35, 40.71, -74.01},
      {316, "Paris", "France", 105, 48.86, 2.35},
      {351, "Reykjavík", "Iceland", 90, 64.14, -21.90},
      {379, "Santiago", "Chile", 56, -33.45, -70.67},
      {414, "Sydney, NSW", "Australia", 255, -33.87, 151.21},
      {429, "Tokyo", "Japan", 235, 35.69, 139.69},
      {436, "Tripoli", "Libya", 113, 32.89, 13.19},
      {443, "Valencia", "Spain", 105, 39.47, -0.38},
      {449, "Victoria", "Seychelles", 165, -4.62, 55.45},
      {458, "Wellington", "New Zealand", 290, -41.29, 174.78},
      {474, "Gezer", "Israel", 135, 31.87, 34.92},
      {475, "Haifa", "Israel", 135, 32.81, 34.99},
      {488, "Elat", "Israel", 135, 29.56, 34.95},
  };
  for (const Case& c : cases) {
    const CityRecord city = City(c.index);
    EXPECT_EQ(city.name, c.name) << c.index;
    EXPECT_EQ(city.country, c.country) << c.index;
    EXPECT_EQ(city.zoneIndex, c.zone) << c.index;
    // A tenth of a degree of latitude is about 11 km, which leaves room for another choice of city
    // centre but not for a namesake: the two Birminghams here are 19 degrees of latitude apart.
    EXPECT_NEAR(city.latitude, c.latitude, 0.1) << c.name;
    EXPECT_NEAR(city.longitude, c.longitude, 0.1) << c.name;
  }
}

TEST(BuiltInCities, EveryRowIsPlausible) {
  std::set<std::pair<std::string, std::string>> seen;
  for (std::uint32_t index = 1; index <= CityCount(); ++index) {
    const CityRecord city = City(index);
    // The set's insert reports false for a pair it already holds. Name and country are compared
    // together, so a name may recur in another country.
    EXPECT_TRUE(seen.insert({city.name, city.country}).second) << city.name;
    EXPECT_FALSE(city.name.empty() || city.country.empty()) << index;
    const auto zone = FindTimeZone(city.zoneIndex);
    // Its zone index, 300, is deliberately absent from the zone table, so there is no table offset
    // to compare and the rest of the loop is skipped.
    if (city.name == "Nuku'alofa") {
      EXPECT_FALSE(zone.has_value());
      continue;
    }
    // Fatal, because the offset check dereferences the zone. The sun moves 15 degrees an hour, so
    // Jerusalem at 35.21 gives about 2.35 hours against a zone offset of 2.
    ASSERT_TRUE(zone.has_value()) << city.name;
    // The sun's clock and the zone's agree within three hours everywhere on the list; a sign
    // slip or swapped coordinates would not.
    EXPECT_NEAR(city.longitude / 15.0, UtcOffsetHours(*zone), 3.0) << city.name;
  }
}

// Every test gets a fresh fixture, so user numbers start again at 5000. The order of the members
// matters: the file path is built from the folder and the store from the path, and on destruction
// the store goes before the folder is removed.
class UserCitiesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path file = folder / "registry.sqlite3";
  RegistryStore store{file};

  // Adds the city and returns its list index, not its registry number. A failed addition is
  // reported and gives 0, which is no row's index since the list starts at 1.
  std::uint32_t Add(const CityRecord& city) {
    const auto listIndex = AddUserCity(store, city);
    EXPECT_TRUE(listIndex) << city.name;
    return listIndex.value_or(0);
  }
};

// Neither city gives a zone name, so each depends on its table index: 135 is represented by
// Asia/Jerusalem and 2 by Pacific/Honolulu.
const CityRecord kKiryat = {33.2, 35.57, 135, "Kiryat Shmona", "Israel"};
const CityRecord kHilo = {19.72, -155.08, 2, "Hilo, HI", "USA"};

// The list index is the registry number less 4508: 5000 becomes 492 and 5001 becomes 493. GetCity
// takes the list index, ReadUserCity the registry number.
TEST_F(UserCitiesTest, NumbersStartAt5000AndFollowTheBuiltInRows) {
  EXPECT_FALSE(GetCity(store, 492).has_value());
  EXPECT_EQ(Add(kKiryat), 492u);
  EXPECT_EQ(Add(kHilo), 493u);
  EXPECT_EQ(GetCity(store, 492), kKiryat);
  EXPECT_EQ(GetCity(store, 493), kHilo);
  EXPECT_EQ(ReadUserCity(store, 5001), kHilo);
  EXPECT_FALSE(GetCity(store, 494).has_value());
  const auto all = ListCities(store);
  ASSERT_EQ(all.size(), 493u);
  // Positions count from zero and list indices from one, so position 491 holds the first user
  // city.
  EXPECT_EQ(all[491].listIndex, 492u);
  EXPECT_EQ(all.back().city, kHilo);
}

TEST_F(UserCitiesTest, KeepTheRegistryLayout) {
  Add(kKiryat);
  SaveLastCityIndex(store, 492);
  const std::string base = std::string(kCities) + "\\";
  // A line for a value ends with its size in bytes; a line for a key ends with the key's class.
  // Text takes two bytes a character plus a closing zero: "Kiryat Shmona" has 13 characters, so
  // (13 + 1) * 2 = 28. Coordinates are 8-byte doubles and indices 4-byte integers.
  const std::vector<std::string> expected = {
      base + "City_5000|Country|3|14",  // "Israel" and its zero, in UTF-16
      base + "City_5000|Latitude|3|8",  base + "City_5000|Longitude|3|8",
      base + "City_5000|Name|3|28",     base + "City_5000|QVX",
      base + "City_5000|TZ Index|3|4",  base + "LastCityIndex|LastCityIndex",
      base + "LastCityIndex|index|3|4", base + "NewCityIndex|NewCityIndex",
      base + "NewCityIndex|index|3|4",
  };
  // Compares the whole database, so an additional key or value fails as surely as a missing one.
  EXPECT_EQ(DumpDatabase(file), expected);
  // NewCityIndex holds the last number handed out, not the next free one: after one addition it is
  // 5000.
  EXPECT_EQ(store.QueryValue(base + "NewCityIndex", "index"), Stored(IntBytes(5000)));
  // The current city is stored by its list index, 492, not by its registry number.
  EXPECT_EQ(store.QueryValue(base + "LastCityIndex", "index"), Stored(IntBytes(492)));
  const auto country = store.QueryValue(base + "City_5000", "Country");
  EXPECT_EQ(*country, TextBytes("Israel"));
  EXPECT_EQ(store.QueryValue(base + "City_5000", "Latitude"), Stored(DoubleBytes(33.2)));
  // The key's number is padded with zeros to at least four digits, and longer numbers are kept
  // whole.
  EXPECT_EQ(UserCityKey(5000), base + "City_5000");
  EXPECT_EQ(UserCityKey(12345), base + "City_12345");
  EXPECT_EQ(UserCityKey(7), base + "City_0007");
}

TEST_F(UserCitiesTest, AZoneNameIsStoredBesideTheTableZone) {
  // Lord Howe Island: half an hour of summer time, which no zone of the table has.
  const CityRecord lordHowe = {
      -31.55, 159.08, 255, "Lord Howe Island", "Australia", "Australia/Lord_Howe"};
  // The first addition in a fresh registry takes number 5000, which is why its key can be named
  // directly below.
  const std::uint32_t listIndex = Add(lordHowe);
  EXPECT_EQ(GetCity(store, listIndex), lordHowe);
  const std::string key = UserCityKey(5000);
  EXPECT_EQ(store.QueryValue(key, "TZ Name"), TextBytes("Australia/Lord_Howe"));
  // Older readers still find every value they know.
  EXPECT_EQ(store.QueryValue(key, "TZ Index"), Stored(IntBytes(255)));
  EXPECT_EQ(CityZoneName(lordHowe), "Australia/Lord_Howe");

  // A city made with a table zone only stores no name and stands for the zone's representative.
  const std::uint32_t kiryat = Add(kKiryat);
  // The absence of the value is what marks a city as following its table zone, so an empty name
  // must not be written in its place.
  EXPECT_FALSE(store.QueryValue(UserCityKey(5001), "TZ Name").has_value());
  EXPECT_EQ(GetCity(store, kiryat)->zoneName, "");
  // The stored record keeps its empty zone name; the representative is worked out from index 135
  // when asked for, not filled in on reading.
  EXPECT_EQ(CityZoneName(*GetCity(store, kiryat)), "Asia/Jerusalem");
}

TEST_F(UserCitiesTest, AnElevationIsStoredBesideTheCityAndReadBack) {
  CityRecord safed = {32.96, 35.5, 135, "Safed", "Israel", "Asia/Jerusalem"};
  safed.elevationMetres = 900;
  const std::uint32_t listIndex = Add(safed);
  EXPECT_EQ(GetCity(store, listIndex), safed);
  EXPECT_EQ(store.QueryValue(UserCityKey(5000), "Elevation"), Stored(DoubleBytes(900)));
  // At sea level nothing is stored, as before there were elevations.
  Add(kKiryat);
  EXPECT_FALSE(store.QueryValue(UserCityKey(5001), "Elevation").has_value());

  // A stored height off the earth reads as sea level, like one that cannot be read.
  const std::pair<const char*, double> damaged[] = {
      {"below the sea", -5.0}, {"above the sky", 1e6}, {"not a number", std::nan("")}};
  // Each pass overwrites the same stored value. Not-a-number needs its own case because every
  // ordered comparison with it is false: a check that merely rejects heights that are too low or
  // too high would let it through.
  for (const auto& [what, metres] : damaged) {
    ASSERT_TRUE(SetDouble(store, UserCityKey(5000), "Elevation", metres));
    EXPECT_EQ(GetCity(store, listIndex)->elevationMetres, 0.0) << what;
  }
}

// The height must be asked for explicitly: by default the place is at sea level even though the
// city's record says 900 metres. The choice is independent of the zone rules, so both kinds are
// tried.
TEST_F(UserCitiesTest, SunriseIsSeenFromTheElevationOnlyWhenAsked) {
  CityRecord safed = {32.96, 35.5, 135, "Safed", "Israel", "Asia/Jerusalem"};
  safed.elevationMetres = 900;
  const CivilDateTime date = CivilDateTime::FromParts(2024, 6, 21);
  EXPECT_EQ(PlaceOfCity(safed, date).elevationMetres, 0.0);
  EXPECT_EQ(
      PlaceOfCity(safed, date, ZoneRules::database, SunriseHeight::cityElevation).elevationMetres,
      900.0);
  EXPECT_EQ(PlaceOfCity(safed, date, ZoneRules::builtInTable, SunriseHeight::cityElevation)
                .elevationMetres,
            900.0);
}

// The 40 minutes belong to the built-in row and not to its name. Cities without a custom of their
// own give no value, which a caller can tell from zero minutes.
TEST_F(UserCitiesTest, OnlyTheBuiltInJerusalemHasItsOwnCandleLighting) {
  EXPECT_EQ(CityCandleLightingMinutes(*GetCity(store, 191)), 40);
  EXPECT_EQ(GetCity(store, 191)->name, "Jerusalem");
  EXPECT_EQ(CityCandleLightingMinutes(*GetCity(store, 424)), std::nullopt);  // Tel Aviv
  EXPECT_EQ(CityCandleLightingMinutes(DefaultCity()), std::nullopt);
  // A city of the user's under the name, elsewhere, is a place of their own.
  CityRecord mine = *GetCity(store, 191);
  // Moving the latitude from 31.78 to 31.8 is enough to make the record differ from the built-in
  // row, though name, country and zone still match.
  mine.latitude = 31.8;
  EXPECT_EQ(CityCandleLightingMinutes(*GetCity(store, Add(mine))), std::nullopt);
}

// Each language names a built-in city as its readers do, and keeps the English name where it
// has none of its own; ids and stored settings keep the English.
TEST(CityNames, EachLanguageWritesTheNameItsReadersUse) {
  struct Case {
    std::uint32_t listIndex;
    Language language;
    std::string_view name;
    std::string_view country;
  };
  const Case cases[] = {
      {191, Language::english, "Jerusalem", "Israel"},
      {191, Language::hebrew, "ירושלים", "ישראל"},
      {191, Language::russian, "Иерусалим", "Израиль"},
      {191, Language::french, "Jérusalem", "Israël"},
      {191, Language::spanish, "Jerusalén", "Israel"},
      {1, Language::hebrew, "פאלו אלטו, קליפורניה", "ארצות הברית"},
      {1, Language::russian, "Пало-Алто, Калифорния", "США"},
      // No name of its own: the English one, state and all.
      {1, Language::french, "Palo Alto, CA", "États-Unis"},
      {1, Language::spanish, "Palo Alto, CA", "Estados Unidos"},
  };
  for (const Case& c : cases) {
    // Adds the language and list index to a failure of either check below, since the expected
    // names alone do not tell which case failed.
    SCOPED_TRACE(std::string(LanguageCode(c.language)) + " " + std::to_string(c.listIndex));
    const CityRecord city = City(c.listIndex);
    EXPECT_EQ(CityNameIn(c.language, city), c.name);
    EXPECT_EQ(CountryNameIn(c.language, city.country), c.country);
  }
}

TEST(CityNames, TheContextsKeepACityApartFromACountryOfItsName) {
  // Finds a row by its exact English name, so these cases do not depend on list positions. An
  // unknown name fails the test and yields an empty record.
  const auto named = [](std::string_view name) {
    for (std::uint32_t index = 1; index <= CityCount(); ++index) {
      if (City(index).name == name) return City(index);
    }
    ADD_FAILURE() << name;
    return CityRecord{};
  };
  // The city of Kuwait and the country; Georgia the country, not the state.
  EXPECT_EQ(CityNameIn(Language::russian, named("Kuwait")), "Эль-Кувейт");
  // "Kuwait" is the English text for both city and country, yet Russian has a different word for
  // each. A translation looked up by the English text alone could give just one of them.
  EXPECT_EQ(CountryNameIn(Language::russian, "Kuwait"), "Кувейт");
  EXPECT_EQ(CountryNameIn(Language::russian, "Georgia"), "Грузия");
  EXPECT_EQ(CityNameIn(Language::hebrew, named("Atlanta, GA")), "אטלנטה, ג'ורג'יה");
  EXPECT_EQ(CityNameIn(Language::french, named("London")), "Londres");
  EXPECT_EQ(CityNameIn(Language::spanish, named("New York, NY")), "Nueva York, NY");
  EXPECT_EQ(CityNameIn(Language::french, named("Vienna")), "Vienne");
  EXPECT_EQ(CityNameIn(Language::spanish, named("Moscow")), "Moscú");
}

// Whether a name is translated depends on the whole record matching a built-in row. The country is
// translated by its text alone, so the same user city keeps "Jerusalem" while its "Israel" becomes
// Hebrew.
TEST_F(UserCitiesTest, AUserCityKeepsTheNameItWasGiven) {
  // Named like a built-in city, elsewhere: the user's own place, in every language.
  CityRecord mine = City(191);
  mine.latitude = 31.8;
  const CityRecord stored = *GetCity(store, Add(mine));
  EXPECT_FALSE(IsBuiltInCity(stored));
  EXPECT_TRUE(IsBuiltInCity(City(191)));
  EXPECT_EQ(CityNameIn(Language::hebrew, stored), "Jerusalem");
  EXPECT_EQ(CityNameIn(Language::french, stored), "Jerusalem");
  // Its country, chosen from the list, is named as the list names it; a country of its own as
  // it was typed.
  EXPECT_EQ(CountryNameIn(Language::hebrew, stored.country), "ישראל");
  EXPECT_EQ(CountryNameIn(Language::hebrew, "Atlantis"), "Atlantis");
  // The list shows each city as the language names it, and keeps the stored record.
  const std::vector<ListedCity> all = ListCities(store, Language::hebrew);
  // Position 190 is the built-in row 191, and the user's city of the same name comes last, so one
  // list holds both the translated and the untranslated form.
  EXPECT_EQ(all[190].shownName, "ירושלים");
  EXPECT_EQ(all[190].city.name, "Jerusalem");
  EXPECT_EQ(all.back().shownName, "Jerusalem");
}

// Numbers 5000, 5001 and 5002 become list indices 492, 493 and 494. With 5001 gone, the listing
// must pass over the gap rather than stop there, and 5002 must keep index 494 so that a saved
// choice still points to the same city.
TEST_F(UserCitiesTest, AMissingKeyHidesNoLaterCity) {
  Add(kKiryat);
  Add(kHilo);
  Add(kKiryat);
  // Take City_5001 away behind the program's back.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Keys and values are in separate tables, so both need clearing. In LIKE the underscore
    // matches any one character, which does no harm among the three cities stored here.
    const char* sql =
        "DELETE FROM registry_keys WHERE path LIKE '%\\City_5001';"
        "DELETE FROM registry_values WHERE key_path LIKE '%\\City_5001'";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const auto all = ListCities(store);
  ASSERT_EQ(all.size(), 493u);
  EXPECT_EQ(all[491].listIndex, 492u);
  // After a gap, position and list index no longer run together: position 492 holds index 494.
  // Code that needs the index must take it from the entry.
  EXPECT_EQ(all[492].listIndex, 494u);
  EXPECT_EQ(all.back().city, kKiryat);
  EXPECT_TRUE(GetCity(store, 494).has_value());
  EXPECT_FALSE(GetCity(store, 493).has_value());
}

TEST_F(UserCitiesTest, NamesOfAnyLengthAndScriptComeBackWhole) {
  // The plain lengths lie at and beside powers of two, where a fixed buffer would cut a name
  // short. The last name ends in a character beyond U+FFFF, which takes two units in the stored
  // UTF-16.
  const std::vector<std::string> names = {std::string(127, 'a'), std::string(128, 'b'),
                                          std::string(256, 'c'), "Bnei Brak בני ברק",
                                          "Malé \U0001F54E"};
  for (const std::string& name : names) {
    const CityRecord city = {1.5, 2.5, 135, name, name + " land"};
    const std::uint32_t index = Add(city);
    EXPECT_EQ(GetCity(store, index), city) << name;
  }
}

// The zone index is the value that makes a key a city: with the name alone nothing is read, and
// adding the index is enough for a record.
TEST_F(UserCitiesTest, AUserCityNeedsItsZoneValue) {
  const std::string key = UserCityKey(5000);
  ASSERT_TRUE(store.CreateKey(key, "QVX"));
  ASSERT_TRUE(store.SetValue(key, "Name", TextBytes("Half")));
  EXPECT_FALSE(ReadUserCity(store, 5000).has_value());
  ASSERT_TRUE(SetInt(store, key, "TZ Index", 135));
  // Missing coordinates and country stay at the record's defaults.
  EXPECT_EQ(ReadUserCity(store, 5000), (CityRecord{0.0, 0.0, 135, "Half", ""}));
}

TEST_F(UserCitiesTest, AFailedNumberWritesNothing) {
  const std::string key = std::string(kCities) + "\\NewCityIndex";
  ASSERT_TRUE(store.CreateKey(key, "NewCityIndex"));  // the key without its value
  // Taken after the damaged key is made, so the later comparison shows that neither failed call
  // left a half-written city or a new counter.
  const auto before = DumpDatabase(file);
  EXPECT_FALSE(AddUserCity(store, kHilo));
  EXPECT_EQ(NextUserCityNumber(store), 0u);
  EXPECT_EQ(DumpDatabase(file), before);

  // A counter below 5000 cannot be a number already handed out, and the largest 32-bit integer has
  // no successor. Each gives 0, the sign that no number is available.
  for (const std::int32_t bad : {0, 4999, -5, 0x7FFFFFFF}) {
    ASSERT_TRUE(SetInt(store, key, "index", bad));
    EXPECT_EQ(NextUserCityNumber(store), 0u) << bad;
    EXPECT_FALSE(AddUserCity(store, kHilo)) << bad;
  }
  ASSERT_TRUE(SetInt(store, key, "index", 5006));
  // Asking for the next number also uses it up: 5006 gives 5007, so the addition that follows gets
  // 5008, whose list index is 5008 + 491 - 4999 = 500.
  EXPECT_EQ(NextUserCityNumber(store), 5007u);
  EXPECT_EQ(Add(kHilo), 5008u + 491 - 4999);
}

TEST_F(UserCitiesTest, ACorruptRegistryAddsNothingAndStaysAsItWas) {
  // Overwrites the file after the fixture has made its store, so the damage is met by the calls
  // themselves. Reading falls back to no saved city and the 491 built-in rows, while writing must
  // fail without replacing the user's file.
  WriteRandomFile(file, 2048);
  const std::string before = FileBytes(file);
  EXPECT_FALSE(AddUserCity(store, kHilo));
  EXPECT_FALSE(SaveLastCityIndex(store, 5));
  EXPECT_EQ(LoadLastCityIndex(store), 0u);
  EXPECT_EQ(ListCities(store).size(), 491u);
  EXPECT_EQ(FileBytes(file), before);
}

TEST_F(UserCitiesTest, TwoProcessesAddingAtOnceGetDistinctNumbers) {
  constexpr int kEach = 12;
  ASSERT_TRUE(RunInChildProcesses(2, [&](int process) {
    // Each process opens its own store, because an SQLite connection must not be carried across a
    // fork. Failure is returned as false so that the parent's assertion sees it.
    RegistryStore own(file);
    for (int i = 0; i < kEach; ++i) {
      const CityRecord city = {1.0, 2.0, 135,
                               "P" + std::to_string(process) + "-" + std::to_string(i), "Israel"};
      if (!AddUserCity(own, city)) return false;
    }
    return true;
  }));
  const auto all = ListCities(store);
  ASSERT_EQ(all.size(), 491u + 2 * kEach);
  std::set<std::string> names;
  for (std::size_t i = 491; i < all.size(); ++i)
    names.insert(all[i].city.name);
  // Counting the different names shows that no city overwrote another: two processes adding 12
  // each must leave 24.
  EXPECT_EQ(names.size(), 2u * kEach);
  // Numbers 5000 to 5023 are taken, so the next is 5024; a higher one would mean that numbers were
  // skipped.
  EXPECT_EQ(NextUserCityNumber(store), 5000u + 2 * kEach);
}

class CurrentCityTest : public UserCitiesTest {
 protected:
  // Switches the stored option from the system's zone database to the zone table for later loads
  // from this store. The assertion inside ends this helper alone, not the test that calls it.
  void UseTableRules() {
    DisplayOptions options;
    options.zoneRules = false;
    ASSERT_TRUE(options.Save(store));
  }

  CivilDateTime july = CivilDateTime::FromParts(2004, 7, 1);
  CivilDateTime january = CivilDateTime::FromParts(2004, 1, 15);

  // The places of the built-in Palo Alto and Jerusalem, on the clock of a zone of the system's
  // database or (no zone) of the zone table.
  static CurrentPlace PaloAlto(std::string zone = "America/Los_Angeles") {
    // The offset is that of standard time even in summer: -8 hours with the daylight flag set
    // beside it, not -7.
    return {.latitude = 37.442,
            .longitude = -122.142,
            .cityName = "Palo Alto, CA",
            .utcOffsetHours = -8.0,
            .isDaylightTime = true,
            .zoneName = std::move(zone)};
  }
  static CurrentPlace Jerusalem(bool isDaylightTime, std::string zone = "Asia/Jerusalem") {
    return {.latitude = 31.78,
            .longitude = 35.21,
            .cityName = "Jerusalem",
            .utcOffsetHours = 2.0,
            .isDaylightTime = isDaylightTime,
            .zoneName = std::move(zone)};
  }
};

TEST_F(CurrentCityTest, WithoutAStoredCityItIsPaloAlto) {
  const CurrentCity current = LoadCurrentCity(store, july);
  EXPECT_EQ(current.listIndex, 1u);
  EXPECT_EQ(current.place, PaloAlto());
  EXPECT_FALSE(LoadCurrentCity(store, january).place.isDaylightTime);
  // A stored 0 means that no city was chosen, so it gives the default just as an empty registry
  // does.
  ASSERT_TRUE(SaveLastCityIndex(store, 0));
  EXPECT_EQ(LoadCurrentCity(store, july).listIndex, 1u);
  UseTableRules();
  // An empty zone name in the place means that the table's rules apply. Palo Alto is still in
  // daylight time in July, because its table zone has summer time.
  EXPECT_EQ(LoadCurrentCity(store, july).place, PaloAlto(""));
}

TEST_F(CurrentCityTest, FollowsTheStoredIndex) {
  ASSERT_TRUE(SaveLastCityIndex(store, 191));
  EXPECT_EQ(LoadLastCityIndex(store), 191u);
  // Israel keeps summer time, which the zone table does not know.
  EXPECT_EQ(LoadCurrentCity(store, july).place, Jerusalem(true));
  EXPECT_EQ(LoadCurrentCity(store, january).place, Jerusalem(false));
  // A user city made with a zone of the table follows that zone's representative.
  const std::uint32_t hilo = Add(kHilo);
  ASSERT_TRUE(SaveLastCityIndex(store, hilo));
  EXPECT_EQ(LoadCurrentCity(store, july).place, (CurrentPlace{.latitude = 19.72,
                                                              .longitude = -155.08,
                                                              .cityName = "Hilo, HI",
                                                              .utcOffsetHours = -10.0,
                                                              .isDaylightTime = false,
                                                              .zoneName = "Pacific/Honolulu"}));
}

TEST_F(CurrentCityTest, TheTableRulesAreThoseOfTheZoneTable) {
  UseTableRules();
  ASSERT_TRUE(SaveLastCityIndex(store, 191));
  // Both dates expect the same place, since the table gives Jerusalem's zone no summer time in
  // either month.
  for (const CivilDateTime date : {july, january}) {
    const CurrentCity current = LoadCurrentCity(store, date);
    EXPECT_EQ(current.listIndex, 191u);
    EXPECT_EQ(current.place, Jerusalem(false, ""));
  }
}

TEST_F(CurrentCityTest, AnIndexThatNamesNoCityFallsBackToPaloAltoWithItsZone) {
  // A user city past the last one, a huge index, and -1 as the stored 32-bit value.
  for (const std::uint32_t stored : {600u, 100000u, 0xFFFFFFFFu}) {
    ASSERT_TRUE(SaveLastCityIndex(store, stored));
    const CurrentCity current = LoadCurrentCity(store, july);
    EXPECT_EQ(current.listIndex, 1u) << stored;
    // The index that failed is kept beside the fallback, so a caller can still tell what was
    // stored.
    EXPECT_EQ(current.storedIndex, stored);
    EXPECT_FALSE(current.storedCityFound);
    EXPECT_EQ(current.place, PaloAlto());
  }
  ASSERT_TRUE(SaveLastCityIndex(store, 191));
  EXPECT_TRUE(LoadChosenCity(store).storedCityFound);
  ASSERT_TRUE(SaveLastCityIndex(store, 0));
  // Zero counts as found because no choice was lost: the default is used without anything being
  // missing.
  EXPECT_TRUE(LoadChosenCity(store).storedCityFound);
}

// A stored user city that would give another place's times, or another clock's, under its
// name stands aside as a missing one does, and says why.
TEST_F(CurrentCityTest, ADamagedUserCityStandsAsideAndSaysWhy) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  struct Case {
    CityRecord city;
    bool tableRules;
    std::string why;  // empty: sound
  };
  // The rules in use decide what is checked. A bad zone name spoils a city under the database's
  // rules, a bad table index spoils it under the table's rules even with a good name, and without
  // a name the index matters under the database's rules too.
  const Case cases[] = {
      {{31.78, 35.22, 135, "Home", "Israel", "Asia/Jerusalem"}, false, ""},
      {{31.78, 35.22, 135, "Home", "Israel"}, true, ""},
      {{nan, 35.22, 135, "Home", "Israel"}, false, "its latitude is not one of the globe"},
      {{31.78, -infinity, 135, "Home", "Israel"}, false, "its longitude is not one of the globe"},
      {{31.78, 180.5, 135, "Home", "Israel"}, false, "its longitude is not one of the globe"},
      {{31.78, 35.22, 135, "Home", "Israel", "../../etc/passwd"},
       false,
       "its time zone is no zone of the database"},
      {{31.78, 35.22, 135, "Home", "Israel", "/usr/share/zoneinfo/UTC"},
       false,
       "its time zone is no zone of the database"},
      {{31.78, 35.22, 135, "Home", "Israel", "Nowhere/Atlantis"},
       false,
       "its time zone is no zone of the database"},
      {{31.78, 35.22, 4000, "Home", "Israel", "Asia/Jerusalem"},
       true,
       "its time zone index is no zone of the table"},
      {{31.78, 35.22, 4000, "Home", "Israel"},
       false,
       "its time zone index is no zone of the table"},
  };
  for (const Case& c : cases) {
    // A registry of its own for each case keeps the city, the saved index and the option of one
    // case out of the next.
    TempFolder own;
    RegistryStore fresh(own / "registry.sqlite3");
    const auto index = AddUserCity(fresh, c.city);
    // Adding accepts even damaged values; they are judged when the city is loaded as the current
    // one.
    ASSERT_TRUE(index);
    ASSERT_TRUE(SaveLastCityIndex(fresh, *index));
    ASSERT_TRUE(fresh.WriteInt("Options", "ZoneRules", c.tableRules ? 0 : 1));
    const ChosenCity chosen = LoadChosenCity(fresh);
    if (c.why.empty()) {
      EXPECT_EQ(chosen.listIndex, *index) << c.city.zoneName;
      EXPECT_TRUE(chosen.damage.empty()) << chosen.damage;
      continue;
    }
    EXPECT_EQ(chosen.listIndex, kDefaultCityIndex) << c.why;
    EXPECT_FALSE(chosen.storedCityFound);
    EXPECT_EQ(chosen.city, DefaultCity());
    EXPECT_EQ(chosen.damage,
              "The city \"Home\" is damaged (" + c.why + "); Palo Alto, CA stands in.");
    // Told in Hebrew whole, the user's city by the name they gave it, the built-in one by its
    // Hebrew name.
    const std::string hebrew = LoadChosenCity(fresh, Language::hebrew).damage;
    EXPECT_TRUE(hebrew.starts_with("העיר \"Home\" פגומה (")) << hebrew;
    EXPECT_TRUE(hebrew.ends_with("); פאלו אלטו, קליפורניה באה במקומה.")) << hebrew;
    // The reason must be translated too, so the English wording may not appear anywhere in the
    // Hebrew message.
    EXPECT_EQ(hebrew.find(c.why), std::string::npos) << hebrew;
  }
}

TEST_F(CurrentCityTest, NukualofaKeepsTongaTimeOrUniversalTimeByTheTable) {
  ASSERT_TRUE(SaveLastCityIndex(store, 299));
  const CurrentPlace place = LoadCurrentCity(store, july).place;
  EXPECT_EQ(place.cityName, "Nuku'alofa");
  EXPECT_EQ(place.utcOffsetHours, 13.0);
  EXPECT_EQ(place.zoneName, "Pacific/Tongatapu");
  UseTableRules();
  // Its zone 300 is not in the table.
  const CurrentPlace table = LoadCurrentCity(store, july).place;
  EXPECT_EQ(table.utcOffsetHours, 0.0);
  EXPECT_FALSE(table.isDaylightTime);
  // These helpers take no choice of rules and go by the zone table, so a zone it lacks gives
  // offset 0 and no summer time, unlike the 13 hours from the database.
  EXPECT_FALSE(CityIsDaylight(City(299), january));
  EXPECT_EQ(CityUtcOffsetHours(City(299)), 0.0);
}

TEST(ZoneTextsOfCity, SayWhatTheRulesInUseSay) {
  const CivilDateTime july = CivilDateTime::FromParts(2025, 7, 1);
  struct Case {
    std::uint32_t city;
    ZoneRules rules;
    CityZoneTexts texts;
  };
  // The caption names daylight time in July but shows the standard offset: Israel stays at
  // GMT+2.0. The two sources differ on purpose, with Israel's summer time known to the database
  // alone and Russia's to the table alone. The order of the changes is compared as well.
  const Case cases[] = {
      {191,
       ZoneRules::database,
       {"GMT+2.0 Israel Daylight Time",
        {"Israel Daylight Time starts 3/28/2025", "Israel Standard Time starts 10/26/2025"}}},
      {191, ZoneRules::builtInTable, {"GMT+2.0 Israel Standard Time", {"No DST period"}}},
      {278, ZoneRules::database, {"GMT+3.0 Russian Standard Time", {"No DST period"}}},
      {278,
       ZoneRules::builtInTable,
       {"GMT+3.0 Russian Daylight Time",
        {"Russian Standard Time starts 10/26/2025", "Russian Daylight Time starts 3/30/2025"}}},
      // Tonga's zone is not in the table: the database's own abbreviation names it.
      {299, ZoneRules::database, {"GMT+13.0 +13", {"No DST period"}}},
      {299, ZoneRules::builtInTable, {"", {}}},
  };
  for (const Case& c : cases) {
    const CityZoneTexts texts = ZoneTextsOfCity(City(c.city), july, c.rules, Language::english);
    EXPECT_EQ(texts.caption, c.texts.caption) << c.city;
    EXPECT_EQ(texts.changes, c.texts.changes) << c.city;
  }
}

// In the south summer time spans the turn of the year, so a period that starts late in one year
// and ends early in the next must include January and leave out July.
TEST_F(CurrentCityTest, SouthernZonesAreInDaylightTimeAroundNewYear) {
  EXPECT_TRUE(CityIsDaylight(City(414), january));  // Sydney
  EXPECT_FALSE(CityIsDaylight(City(414), july));
  EXPECT_FALSE(CityIsDaylight(City(80), january));  // Brisbane keeps standard time
}

}  // namespace
}  // namespace orelin
