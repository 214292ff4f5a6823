/*
 * Turns the built-in city table and the user cities kept in the settings into one numbered list,
 * and evaluates the chosen city for a date. List indices 1 to 491 are table rows; later ones map
 * by a fixed shift to numbered registry keys, so an index never moves when another city is
 * deleted. Writers run in transactions that nest. Readers take a snapshot of the keys, check the
 * stored values and let the default city stand in for one that fails. Clock offsets come from the
 * time-zone database or from the table's rules, and the table also serves where the database lacks
 * the zone.
 */
#include "places/cities.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "places/city_table.h"
#include "places/time_zones.h"
#include "places/zone_database.h"
#include "platform/format.h"
#include "platform/texts.h"
#include "settings/settings_records.h"

namespace orelin {
namespace {

// Stops at the end row, whose longitude is 500. The count runs at compile time, so a table without
// that row fails to build instead of being read past its end.
constexpr std::uint32_t CountCityRows() {
  std::uint32_t count = 0;
  while (kCityTable[count].longitude != 500.0)
    ++count;
  return count;
}
constexpr std::uint32_t kCityCount = CountCityRows();
// Pins the row count and requires the end row to be the last, so no city can hide behind it.
// Settings store a city by its list index: a row inserted or removed would make stored indices
// name other cities. Only the count and the two end names are checked, so swapping two inner rows
// still compiles.
static_assert(kCityCount == 491 && kCityCount + 1 == kCityTable.size());
static_assert(kCityTable[0].name == "Palo Alto, CA" && kCityTable[490].name == "Montmorency");

constexpr bool EveryPlaceIsOnTheGlobe() {
  for (std::uint32_t i = 0; i < kCityCount; ++i) {
    const CityRow& row = kCityTable[i];
    if (row.latitude < -90 || row.latitude > 90 || row.longitude < -180 || row.longitude > 180) {
      return false;
    }
  }
  return true;
}
static_assert(EveryPlaceIsOnTheGlobe());

// A zone name in every row means CityZoneName answers for a built-in city without turning to the
// table zone's representative.
constexpr bool EveryCityHasAZoneName() {
  for (std::uint32_t i = 0; i < kCityCount; ++i) {
    if (kCityTable[i].zoneName.empty()) return false;
  }
  return true;
}
static_assert(EveryCityHasAZoneName());

constexpr std::string_view kZoneNameValue = "TZ Name";
constexpr std::string_view kElevationValue = "Elevation";
// Half a day, added to a date to ask for the offset at local noon. On a day when the clock changes
// in the night, noon already has the new offset.
constexpr TimeSpan kNoon(0.5);

// Modified Julian date of 1970-01-01.
constexpr double kMjdOfUnixEpoch = 40587.0;

std::int64_t UnixSecondsOfMjd(double mjd) {
  // Adding 0.5 before floor rounds to the nearest second, since a product of day fractions can
  // fall a hair short of a whole one. Floor also rounds times before 1970 the right way, where the
  // cast alone would cut toward zero. MJD 40587.5 gives 43200.
  return static_cast<std::int64_t>(std::floor((mjd - kMjdOfUnixEpoch) * 86400.0 + 0.5));
}

// Both keys lie below kCitiesKey, so one ReadTree of it brings the current index along with the
// user cities. They share the value name "index" but hold different things: the first a list
// index, the second the last user city number handed out.
const std::string kLastCityIndexKey = std::string(kCitiesKey) + "\\LastCityIndex";
const std::string kNewCityIndexKey = std::string(kCitiesKey) + "\\NewCityIndex";
constexpr std::string_view kIndexValue = "index";

// List index of user city number n; the two run side by side from 5000 and CityCount() + 1.
std::uint32_t UserCityListIndex(std::uint32_t number) {
  // City 5000 gets 5000 + 491 - 4999 = 492, the first index after the built-in rows.
  return number + kCityCount - 4999;
}

// The chain stops at the first failed write and leaves the earlier ones in place, so it has to run
// inside a transaction, as in AddUserCity. An empty zone name and a zero elevation are skipped,
// not stored; ReadUserCity then leaves those fields at their defaults.
bool WriteUserCity(RegistryStore& store, std::uint32_t number, const CityRecord& city) {
  const std::string key = UserCityKey(number);
  return store.CreateKey(key, kSettingsKeyClass) &&
         SetDouble(store, key, "Latitude", city.latitude) &&
         SetDouble(store, key, "Longitude", city.longitude) &&
         store.SetValue(key, "Name", TextBytes(city.name)) &&
         store.SetValue(key, "Country", TextBytes(city.country)) &&
         SetInt(store, key, "TZ Index", city.zoneIndex) &&
         (city.zoneName.empty() || store.SetValue(key, kZoneNameValue, TextBytes(city.zoneName))) &&
         (city.elevationMetres == 0.0 ||
          SetDouble(store, key, kElevationValue, city.elevationMetres));
}

// The table's rules: the zone's standard offset and its daylight-saving state for the day.
CurrentPlace TablePlace(const CityRecord& city, CivilDateTime date) {
  // The empty zone name and the missing offset function set this place apart from the one
  // PlaceOfCity builds from the database: here one offset and one daylight state hold for the
  // whole day.
  return {city.latitude,
          city.longitude,
          city.name,
          CityUtcOffsetHours(city),
          CityIsDaylight(city, date),
          ""};
}

// The built-in city of a list index; nothing for any other index.
std::optional<CityRecord> BuiltInCity(std::uint32_t listIndex) {
  // Unsigned on purpose: list index 0 wraps past the built-in rows like any other stranger.
  if (listIndex - 1 >= kCityCount) return std::nullopt;
  const CityRow& row = kCityTable[listIndex - 1];
  return CityRecord{row.latitude,
                    row.longitude,
                    row.zoneIndex,
                    std::string(row.name),
                    std::string(row.country),
                    std::string(row.zoneName)};
}

// A built-in city's own custom of candle lighting, minutes before sunset.
struct CandleCustomRow {
  // Name and country must be spelled exactly as in the city table, or the row matches no city.
  std::string_view name;
  std::string_view country;
  int minutes;
};

// Jerusalem lights 40 minutes before sunset, as the Jerusalem calendars have printed since the
// nineteenth century (the Luach Eretz Yisrael of Rabbi Y. M. Tucazinsky, and the times of the
// city's Chief Rabbinate after it).
constexpr CandleCustomRow kCandleCustoms[] = {{"Jerusalem", "Israel", 40}};

}  // namespace

// Compares coordinates exactly, which works because BuiltInCity copies them unchanged from the
// table. The zone name and elevation are not compared, so a record that differs only in those
// still counts as built in.
bool IsBuiltInCity(const CityRecord& city) {
  for (std::uint32_t index = 0; index < kCityCount; ++index) {
    const CityRow& row = kCityTable[index];
    if (row.name == city.name && row.country == city.country && row.latitude == city.latitude &&
        row.longitude == city.longitude && row.zoneIndex == city.zoneIndex) {
      return true;
    }
  }
  return false;
}

// The table is scanned only when the catalog gives a different text, so a name without a
// translation costs just the lookup.
std::string CityNameIn(Language language, const CityRecord& city) {
  const std::string_view shown = TrIn(language, "city", city.name);
  if (shown == city.name || !IsBuiltInCity(city)) return city.name;
  return std::string(shown);
}

std::string CountryNameIn(Language language, std::string_view country) {
  if (country.empty()) return {};
  return std::string(TrIn(language, "country", country));
}

std::optional<int> CityCandleLightingMinutes(const CityRecord& city) {
  for (const CandleCustomRow& custom : kCandleCustoms) {
    // The built-in city itself: a city of the user's under the same name is a place of their
    // own, whose custom they set themselves.
    if (city.name == custom.name && city.country == custom.country && IsBuiltInCity(city)) {
      return custom.minutes;
    }
  }
  return std::nullopt;
}

// Minutes and degrees are both handed on whichever end rule is set; HolyDayEndNote prints the two
// together.
CandleCustoms CandleCustomsOf(const MinhagSettings& minhag, std::optional<int> cityMinutes) {
  return ChooseCandleCustoms(minhag.candleLightingMinutes, minhag.candleLightingChosen, cityMinutes,
                             {.rule = HolyDayEndRuleOf(minhag.yomTovEndRule),
                              .minutes = minhag.yomTovEndMinutes,
                              .degrees = minhag.yomTovEndDegrees});
}

// The numbers come from `customs`, not from `end`, so pass the customs that `end` was worked out
// with.
std::string HolyDayEndNote(const HolyDayEnd& end, const CandleCustoms& customs, Language language) {
  if (!end.sunTooHigh) return {};
  // The numbers as the user typed them: no trailing zeros.
  return Filled(TrFormat(language, "The sun stays above %s° tonight: %s min after sunset"),
                Format("%.15g", customs.end.degrees), Format("%.15g", customs.end.minutes));
}

CityRecord DefaultCity() {
  // The dereference relies on kDefaultCityIndex naming a built-in row; an index outside them would
  // dereference an empty optional.
  return *BuiltInCity(kDefaultCityIndex);
}

std::uint32_t CityCount() {
  return kCityCount;
}

std::string UserCityKey(std::uint32_t number) {
  char name[24];
  // Pads to at least four digits and prints longer numbers whole: 0 gives City_0000 and 12345
  // gives City_12345. The longest 32-bit number needs 17 bytes with its terminator.
  // UserCityNumbers relies on this exact form.
  std::snprintf(name, sizeof name, "\\City_%4.4u", number);
  return std::string(kCitiesKey) + name;
}

std::optional<CityRecord> GetCity(const RegistryStore& store, std::uint32_t listIndex) {
  if (const auto city = BuiltInCity(listIndex)) return city;
  // Index 492 becomes 492 - 491 + 4999 = 5000. Index 0 wraps round to 4508, a number
  // NextUserCityNumber never hands out.
  return ReadUserCity(store, listIndex - kCityCount + 4999);
}

// The numbers of the user cities' keys, ascending; keys with other names are not cities.
std::vector<std::uint32_t> UserCityNumbers(const RegistryStore& store) {
  // Taken from UserCityKey itself, less its four zeros, so that the search follows the same key
  // format.
  const std::string prefix = UserCityKey(0).substr(0, UserCityKey(0).size() - 4);  // "...City_"
  std::vector<std::uint32_t> numbers;
  for (const std::string& key : store.KeysBelow(kCitiesKey)) {
    // Key names are matched without regard to case. A key no longer than the prefix has no digits
    // to parse.
    if (key.size() <= prefix.size() || strncasecmp(key.c_str(), prefix.c_str(), prefix.size())) {
      continue;
    }
    const std::string_view digits = std::string_view(key).substr(prefix.size());
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the key must be digits and in range. Comparing lengths refuses other
    // spellings of a number: City_05000 also parses as 5000 but is one character longer than
    // City_5000, and would list that city twice.
    if (error == std::errc() && end == digits.data() + digits.size() &&
        number >= kFirstUserCityNumber && number < kUserCityNumberLimit &&
        UserCityKey(number).size() == key.size()) {
      numbers.push_back(number);
    }
  }
  // Sorted as numbers, because as text City_10000 would come before City_5000.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<ListedCity> ListCities(const RegistryStore& store, Language language) {
  std::vector<ListedCity> cities;
  for (std::uint32_t index = 1; index <= kCityCount; ++index) {
    const CityRow& row = kCityTable[index - 1];
    cities.push_back(
        {index, *BuiltInCity(index), {}, std::string(TrIn(language, "city", row.name))});
  }
  // Every user city that can be read: one whose key went missing hides none after it.
  const RegistrySnapshot values = store.ReadTree(kCitiesKey);
  // Loaded once for the whole list: whether a city counts as damaged depends on the rules in use.
  const ZoneRules rules = LoadZoneRules(store);
  for (const std::uint32_t number : UserCityNumbers(store)) {
    if (auto city = ReadUserCity(values, number)) {
      // Copied before the city is moved into the list, after which its name could no longer be
      // relied on.
      std::string shown = city->name;
      cities.push_back({UserCityListIndex(number), std::move(*city),
                        UserCityDamage(values, number, rules, language), std::move(shown)});
    }
  }
  return cities;
}

std::optional<CityRecord> ReadUserCity(const RegistryStore& store, std::uint32_t number) {
  return ReadUserCity(store.ReadTree(UserCityKey(number)), number);
}

std::optional<CityRecord> ReadUserCity(const RegistrySnapshot& values, std::uint32_t number) {
  const std::string key = UserCityKey(number);
  if (!values.KeyExists(key)) return std::nullopt;
  CityRecord city;
  // A coordinate that the city dialogs would not accept reads as the field's default, like one
  // that cannot be read: the database may have been written by another program, or damaged.
  const auto readDegrees = [&](std::string_view name, double limit, double& field) {
    double value = field;
    // The range is tested by what it includes, so NaN, which fails every comparison, leaves the
    // default in place. The caller cannot tell such a default from a stored 0; UserCityDamage
    // looks at the raw value for that.
    if (QueryDouble(values, key, name, value) && value >= -limit && value <= limit) field = value;
  };
  readDegrees("Latitude", 90.0, city.latitude);
  readDegrees("Longitude", 180.0, city.longitude);
  if (auto name = values.QueryValue(key, "Name")) city.name = TextFromBytes(*name);
  if (auto country = values.QueryValue(key, "Country")) city.country = TextFromBytes(*country);
  if (!QueryInt(values, key, "TZ Index", city.zoneIndex)) return std::nullopt;
  if (auto zoneName = values.QueryValue(key, kZoneNameValue)) {
    city.zoneName = TextFromBytes(*zoneName);
  }
  if (double metres = 0.0; QueryDouble(values, key, kElevationValue, metres) && metres >= 0.0 &&
                           metres <= kHighestElevationMetres) {
    city.elevationMetres = metres;
  }
  return city;
}

// The key holds the last number given out, so the first call answers 5000 and the next 5001.
// Deleting a city does not touch this counter, so its number is not given to a new city. Inside
// the transaction, each failing path must leave `number` at 0, which AddUserCity reads as failure.
std::uint32_t NextUserCityNumber(RegistryStore& store) {
  std::uint32_t number = 0;
  store.InTransaction([&] {
    if (!store.KeyExists(kNewCityIndexKey)) {
      number = kFirstUserCityNumber;
    } else {
      std::int32_t last = 0;
      if (!QueryInt(store, kNewCityIndexKey, kIndexValue, last)) return false;
      // The upper bound is one below the limit because the number handed out is `last` + 1:
      // 134217726 still gives 134217727, while 134217727 is refused. The signed comparison also
      // refuses negative values.
      if (last < static_cast<std::int32_t>(kFirstUserCityNumber) ||
          last >= static_cast<std::int32_t>(kUserCityNumberLimit) - 1) {
        return false;
      }
      number = static_cast<std::uint32_t>(last) + 1;
    }
    if (store.CreateKey(kNewCityIndexKey, "NewCityIndex") &&
        SetInt(store, kNewCityIndexKey, kIndexValue, static_cast<std::int32_t>(number))) {
      return true;
    }
    number = 0;
    return false;
  });
  return number;
}

std::optional<std::uint32_t> AddUserCity(RegistryStore& store, const CityRecord& city) {
  std::uint32_t number = 0;
  // One transaction: a city is stored whole with its number, or nothing changes at all.
  const bool added = store.InTransaction([&] {
    // NextUserCityNumber opens its own transaction inside this one, so InTransaction has to allow
    // nesting, and a failed city write must undo the counter too.
    number = NextUserCityNumber(store);
    return number != 0 && WriteUserCity(store, number, city);
  });
  if (!added) return std::nullopt;
  return UserCityListIndex(number);
}

bool IsUserCityIndex(std::uint32_t listIndex) {
  // The first test is needed because built-in indices would pass the second: index 1 maps to
  // number 4509, which is also below the limit.
  return listIndex > CityCount() && listIndex - CityCount() + 4999 < kUserCityNumberLimit;
}

bool DeleteUserCity(RegistryStore& store, std::uint32_t listIndex) {
  if (!IsUserCityIndex(listIndex)) return false;
  return store.InTransaction([&] {
    if (!store.DeleteKey(UserCityKey(listIndex - CityCount() + 4999))) return false;
    // Deleting any other city needs no more work: list indices follow key numbers, so the stored
    // index still names the same city.
    if (LoadLastCityIndex(store) != listIndex) return true;
    // Built-in cities always read, so the walk ends at the last of them at the latest.
    std::uint32_t before = listIndex - 1;
    // With 494 deleted and 493 already gone, the walk tries 493, then 492, and at worst stops at
    // 491.
    std::optional<CityRecord> city;
    while (!(city = GetCity(store, before)))
      --before;
    // The city that takes its place brings its own calendar, as choosing it would.
    return ChooseCurrentCity(store, before, *city);
  });
}

std::uint32_t LoadLastCityIndex(const RegistryStore& store) {
  return LoadLastCityIndex(store.ReadTree(kLastCityIndexKey));
}

std::uint32_t LoadLastCityIndex(const RegistrySnapshot& values) {
  std::int32_t index = 0;
  // The result is not checked: the 0 set beforehand stands for no stored city. A negative stored
  // value turns into a large index, which BuiltInCity refuses.
  QueryInt(values, kLastCityIndexKey, kIndexValue, index);
  return static_cast<std::uint32_t>(index);
}

// Stores the index alone. ChooseCurrentCity is the call that also sets the diaspora flag to suit
// the city.
bool SaveLastCityIndex(RegistryStore& store, std::uint32_t listIndex) {
  return store.InTransaction([&] {
    return store.CreateKey(kLastCityIndexKey, "LastCityIndex") &&
           SetInt(store, kLastCityIndexKey, kIndexValue, static_cast<std::int32_t>(listIndex));
  });
}

bool CityIsDaylight(const CityRecord& city, CivilDateTime date) {
  auto zone = FindTimeZone(city.zoneIndex);
  return zone && IsDaylightTime(*zone, date);
}

double CityUtcOffsetHours(const CityRecord& city) {
  const auto zone = FindTimeZone(city.zoneIndex);
  return zone ? UtcOffsetHours(*zone) : 0.0;
}

bool IsInIsrael(const CityRecord& city) {
  // Either mark is enough, so a user city with another country text still counts by its zone name.
  // Both are compared exactly, case included.
  return city.country == "Israel" || city.zoneName == "Asia/Jerusalem";
}

bool ChooseCurrentCity(RegistryStore& store, std::uint32_t listIndex, const CityRecord& city) {
  return store.InTransaction([&] {
    return SaveLastCityIndex(store, listIndex) &&
           MinhagSettings::SaveDiaspora(store, !IsInIsrael(city));
  });
}

std::string CityZoneName(const CityRecord& city) {
  if (!city.zoneName.empty()) return city.zoneName;
  return std::string(RepresentativeZoneName(city.zoneIndex));
}

std::optional<std::int32_t> TableZoneFor(std::string_view zoneName, CivilDateTime date) {
  const auto clock = ZoneClock::Find(zoneName);
  if (!clock) return std::nullopt;
  // The standard offset makes the match independent of the season: New York gives -5 in July as in
  // January, not -4.
  const double standardOffset = clock->OffsetAtLocal(date.Date() + kNoon).StandardOffsetHours();
  const TimeZoneRule* nearest = nullptr;
  double nearestGap = 0.0;
  for (const TimeZoneRule& zone : TimeZoneTable()) {
    // A row of index 0 ends the scan and is never the answer.
    if (zone.index == 0) break;
    // A zone that a row stands for wins at once, even when an earlier row had the same offset.
    if (RepresentativeZoneName(zone.index) == zoneName) return zone.index;
    const double gap = std::fabs(UtcOffsetHours(zone) - standardOffset);
    // The strict comparison keeps the first of equally near rows, so table order settles ties:
    // gaps of 1, 0.5 and 0.5 choose the second row.
    if (!nearest || gap < nearestGap) {
      nearest = &zone;
      nearestGap = gap;
    }
  }
  return nearest ? std::optional(nearest->index) : std::nullopt;
}

ZoneRules LoadZoneRules(const RegistryStore& store) {
  DisplayOptions options;
  options.Load(store);
  return options.zoneRules ? ZoneRules::database : ZoneRules::builtInTable;
}

CurrentPlace PlaceOfCity(const CityRecord& city, CivilDateTime date, ZoneRules rules,
                         SunriseHeight height) {
  // Built in a lambda called on the spot, so that all three ways out meet below, where the
  // elevation is applied to the table's places as well.
  CurrentPlace place = [&] {
    if (rules == ZoneRules::builtInTable) return TablePlace(city, date);
    const auto clock = ZoneClock::Find(CityZoneName(city));
    if (!clock) return TablePlace(city, date);
    const ZoneOffset noon = clock->OffsetAtLocal(date.Date() + kNoon);
    // The offset and daylight state are those of noon, while the function at the end answers for
    // each instant, so times on either side of a clock change on the same day get their own
    // offsets. It holds a copy of the clock, because the local one is gone once the place is
    // returned.
    return CurrentPlace{city.latitude,
                        city.longitude,
                        city.name,
                        noon.StandardOffsetHours(),
                        noon.IsDaylightTime(),
                        clock->Name(),
                        [zone = *clock](double mjd) {
                          return zone.OffsetAt(UnixSecondsOfMjd(mjd)).UtcOffsetHours();
                        }};
  }();
  if (height == SunriseHeight::cityElevation) place.elevationMetres = city.elevationMetres;
  return place;
}

CityZoneTexts ZoneTextsOfCity(const CityRecord& city, CivilDateTime date, ZoneRules rules,
                              Language language) {
  // The table zone is looked up under both rules: without a clock it supplies all the texts, and
  // with one it still supplies the names.
  const auto zone = FindTimeZone(city.zoneIndex);
  const auto clock =
      rules == ZoneRules::database ? ZoneClock::Find(CityZoneName(city)) : std::nullopt;
  CityZoneTexts texts;
  if (!clock) {
    // With neither a clock nor a table zone, the caption and the changes both stay empty.
    if (!zone) return texts;
    texts.caption = ZoneCaption(*zone, date);
    const auto transitions = TransitionsInYear(*zone, date.Year());
    if (!transitions) {
      texts.changes.emplace_back(Tr(language, "No DST period"));
      return texts;
    }
    // Standard time is listed first whatever the order in the year; the database branch below
    // keeps the order of ChangesInYear.
    texts.changes.push_back(TransitionDateText(zone->standardName, transitions->standardStart));
    texts.changes.push_back(TransitionDateText(zone->daylightName, transitions->daylightStart));
    return texts;
  }
  const auto nameOf = [&](const ZoneOffset& offset) {
    if (!zone) return offset.abbreviation;
    return std::string(offset.IsDaylightTime() ? zone->daylightName : zone->standardName);
  };
  const ZoneOffset noon = clock->OffsetAtLocal(date.Date() + kNoon);
  texts.caption = OffsetLabelOfHours(noon.StandardOffsetHours()) + " " + nameOf(noon);
  for (const ZoneClock::Change& change : clock->ChangesInYear(date.Year())) {
    texts.changes.push_back(TransitionDateText(nameOf(change.offset), change.localTime));
  }
  if (texts.changes.empty()) texts.changes.emplace_back(Tr(language, "No DST period"));
  return texts;
}

// Looks at the stored bytes first, because ReadUserCity replaces a bad coordinate with its default
// and so hides the damage. The checks run from missing to out of range to zone, and only the first
// fault found is told.
std::string UserCityDamage(const RegistrySnapshot& values, std::uint32_t number, ZoneRules rules,
                           Language language) {
  const std::string key = UserCityKey(number);
  // A coordinate that is missing, or shorter than a number, would read as the field's default,
  // 0, which puts the city in the Gulf of Guinea.
  const auto whole = [&](std::string_view name) {
    const auto stored = values.QueryValue(key, name);
    return stored && stored->size() == sizeof(double);
  };
  const auto onGlobe = [&](std::string_view name, double limit) {
    double value = 0.0;
    return QueryDouble(values, key, name, value) && std::isfinite(value) && value >= -limit &&
           value <= limit;
  };
  if (!whole("Latitude")) return std::string(Tr(language, "its latitude is missing or cut short"));
  if (!whole("Longitude")) {
    return std::string(Tr(language, "its longitude is missing or cut short"));
  }
  if (!onGlobe("Latitude", 90.0))
    return std::string(Tr(language, "its latitude is not one of the globe"));
  if (!onGlobe("Longitude", 180.0)) {
    return std::string(Tr(language, "its longitude is not one of the globe"));
  }
  const std::optional<CityRecord> city = ReadUserCity(values, number);
  // A "TZ Index" that cannot be read ends here with no damage told; ListCities and LoadChosenCity
  // read the city before they ask, and treat it as absent.
  if (!city) return {};
  if (!city->zoneName.empty()) {
    // Names of the database are words joined by '/', never a way up or out of its folder.
    const std::string_view name = city->zoneName;
    const bool plain = name.front() != '/' && name.find("..") == std::string_view::npos &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                         // The cast is needed because isalnum is undefined for negative values,
                         // which bytes of non-ASCII text can be where char is signed.
                         return std::isalnum(static_cast<unsigned char>(c)) || c == '/' ||
                                c == '_' || c == '-' || c == '+' || c == '.';
                       });
    // Find is reached only for a plain name, so no other text is looked up. The check applies
    // under the table's rules too, although they do not use the name.
    if (!plain || !ZoneClock::Find(name)) {
      return std::string(Tr(language, "its time zone is no zone of the database"));
    }
  }
  // The zone index matters only where the table's rules would be used. Under the database's rules
  // a city with its own zone name passes whatever its index, and one without a name passes if its
  // representative zone is found.
  const bool tableRules = rules == ZoneRules::builtInTable || city->zoneName.empty();
  if (tableRules && !FindTimeZone(city->zoneIndex) &&
      !(rules == ZoneRules::database && ZoneClock::Find(CityZoneName(*city)))) {
    return std::string(Tr(language, "its time zone index is no zone of the table"));
  }
  return {};
}

ChosenCity LoadChosenCity(const RegistryStore& store, Language language) {
  // The stored index and every user city in one query.
  const RegistrySnapshot values = store.ReadTree(kCitiesKey);
  ChosenCity chosen;
  chosen.storedIndex = LoadLastCityIndex(values);
  // With nothing stored, the default city is shown and storedCityFound stays true, which tells a
  // first start from a lost city.
  if (chosen.storedIndex != 0) {
    auto city = BuiltInCity(chosen.storedIndex);
    std::string damage;
    if (!city) {
      const std::uint32_t number = chosen.storedIndex - kCityCount + 4999;
      city = ReadUserCity(values, number);
      if (city) damage = UserCityDamage(values, number, LoadZoneRules(store), language);
    }
    if (city && damage.empty()) {
      // Set only on success; otherwise listIndex stays at the default while storedIndex keeps what
      // was read. Nothing is written back, so the stored choice remains.
      chosen.listIndex = chosen.storedIndex;
      chosen.city = std::move(*city);
      return chosen;
    }
    chosen.storedCityFound = false;
    // Damage is filled in only after a city was read, so `city` holds a value here and its name
    // can be used.
    if (!damage.empty()) {
      chosen.damage = Filled(TrFormat(language, "The city \"%s\" is damaged (%s); %s stands in."),
                             city->name, damage, CityNameIn(language, DefaultCity()));
    }
  }
  // A real city rather than the bare defaults, so that the times keep a daylight saving rule.
  chosen.city = DefaultCity();
  return chosen;
}

CurrentCity LoadCurrentCity(const RegistryStore& store, CivilDateTime date) {
  const ChosenCity chosen = LoadChosenCity(store);
  // No sunrise height is passed, so the place is at sea level even for a city with an elevation.
  // The damage text is dropped; callers that want to show it use LoadChosenCity.
  return {PlaceOfCity(chosen.city, date, LoadZoneRules(store)), chosen.listIndex,
          chosen.storedIndex, chosen.storedCityFound};
}

}  // namespace orelin
