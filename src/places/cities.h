#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "calendar/civil_date_time.h"
#include "platform/language.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"

namespace orelin {

// A city as the lists show it. Degrees north and east are positive.
struct CityRecord {
  double latitude = 0.0;
  double longitude = 0.0;
  std::int32_t zoneIndex = 0;  // a TimeZoneRule index
  std::string name;            // "Palo Alto, CA"
  std::string country;         // "USA"
  // The zone of the time-zone database ("America/Los_Angeles"); empty for a user city made
  // with a zone of the table only (CityZoneName then gives the table zone's representative).
  std::string zoneName = {};
  // Metres above sea level (0 to kHighestElevationMetres); the built-in cities are at sea level.
  double elevationMetres = 0.0;
  friend bool operator==(const CityRecord&, const CityRecord&) = default;
};

// The highest elevation a city takes, metres: above the highest summit.
inline constexpr double kHighestElevationMetres = 9000.0;

// A row of the built-in table; a longitude of 500 ends the table.
struct CityRow {
  double latitude;
  double longitude;
  std::int32_t zoneIndex;
  std::string_view name;
  std::string_view country;
  std::string_view zoneName;  // the time-zone database's name of the city's zone
};

// Where the clock times of a place come from: the "ZoneRules" setting of the options.
enum class ZoneRules : std::uint8_t {
  builtInTable = 0,  // the table's standard offset, plus one hour on daylight-saving days
  database = 1,      // the system's time-zone database, at each time's own instant
};

// The registry keys of the city list.
inline constexpr std::string_view kCitiesKey = "Software\\Quenvale\\Orelin\\Cities";
inline constexpr std::uint32_t kFirstUserCityNumber = 5000;
// User city numbers stay below this, so that list indices stay clear of the bits that the
// dialogs' trees use to tell detail lines from cities.
inline constexpr std::uint32_t kUserCityNumberLimit = 0x08000000;

// The city shown until another is chosen, and when the chosen one cannot be read: list index
// 1, Palo Alto with its own zone.
inline constexpr std::uint32_t kDefaultCityIndex = 1;
CityRecord DefaultCity();

// The number of built-in cities (491): list indices 1 to CityCount() are the built-in rows in
// table order; list index i after them is user city number i - CityCount() + 4999.
std::uint32_t CityCount();

// The city with this list index; nothing when it is a user city that cannot be read.
std::optional<CityRecord> GetCity(const RegistryStore& store, std::uint32_t listIndex);

struct ListedCity {
  std::uint32_t listIndex;
  CityRecord city;
  std::string damage = {};     // why a user city cannot give day times (UserCityDamage), or empty
  std::string shownName = {};  // the name as the language writes it (CityNameIn)
};

// Every city in list order, as the lists show them: the built-in rows, then every user city
// that can be read, by number (a user city whose key is missing or unreadable is left out
// without hiding the ones after it), with its damage told and its name written in the language.
std::vector<ListedCity> ListCities(const RegistryStore& store,
                                   Language language = Language::english);

// User city number n (5000, 5001, ...) from its key "City_%4.4u"; nothing when the key is
// missing or its "TZ Index" cannot be read. Another value that cannot be read, and a latitude or
// longitude off the globe (NaN, 1000), stays at the record's default; a stored name or country
// of any length is read whole. The zone name is the optional "TZ Name" value, which readers
// that know only "TZ Index" pass over; so is the elevation, "Elevation" (absent, or outside 0 to
// kHighestElevationMetres, reads as sea level).
std::optional<CityRecord> ReadUserCity(const RegistryStore& store, std::uint32_t number);
// The same from values read before (see RegistryStore::ReadTree).
std::optional<CityRecord> ReadUserCity(const RegistrySnapshot& values, std::uint32_t number);

// Hands out the next user city number (5000 for the first) and records it; 0 when that cannot
// be done (no key can be made, the key lacks its value, or the stored number is out of range),
// and then nothing is written.
std::uint32_t NextUserCityNumber(RegistryStore& store);

// Stores a new user city and answers its list index; nothing, with nothing written, when that
// fails.
std::optional<std::uint32_t> AddUserCity(RegistryStore& store, const CityRecord& city);

// Whether the record is a row of the built-in table as it stands (a user's city of the same
// name elsewhere is not).
bool IsBuiltInCity(const CityRecord& city);

// The city's name as people read it in the language: a built-in city's name in the language
// where it has one of its own ("ירושלים", "Londres"), else its English name; a user's city
// keeps the name it was given. Ids, stored settings and machine-readable output keep `name`.
std::string CityNameIn(Language language, const CityRecord& city);
// A country of the lists ("Israel") in the language; a country the catalogs do not know (one
// typed for a user's city) as it is.
std::string CountryNameIn(Language language, std::string_view country);

// The minutes before sunset at which a built-in city lights candles by a custom of its own,
// where that custom is well established; nothing for every other city (the user's too).
std::optional<int> CityCandleLightingMinutes(const CityRecord& city);

// The customs of candle lighting and of the end of Shabbat and Yom Tov that the settings hold,
// in a city whose own candle-lighting minutes are `cityMinutes` (see ChooseCandleCustoms): the
// one reading of them that the views and the export share.
CandleCustoms CandleCustomsOf(const MinhagSettings& minhag, std::optional<int> cityMinutes);

// Why an end of Shabbat or Yom Tov is not by the rule chosen, in words of the language: where
// the sun does not sink to the degrees that night, that the minutes after sunset hold instead;
// empty when the rule holds. The day views and the export's end items say it alike.
std::string HolyDayEndNote(const HolyDayEnd& end, const CandleCustoms& customs,
                           Language language = Language::english);

// Whether the city keeps the calendar of Israel (one day of Yom Tov, the Israel portions).
bool IsInIsrael(const CityRecord& city);

// Makes the city current and sets "bIsDiaspora" to follow it, in one transaction; the user may
// set the flag by hand afterwards. False when that cannot be stored (nothing changes).
bool ChooseCurrentCity(RegistryStore& store, std::uint32_t listIndex, const CityRecord& city);

// Whether the list index is that of a user city (built-in cities cannot be deleted).
bool IsUserCityIndex(std::uint32_t listIndex);

// Deletes a user city. When it was the current city, the city before it in the list becomes
// current as ChooseCurrentCity makes it (with its calendar). False, with nothing changed, for a
// built-in or missing city or a failed write.
bool DeleteUserCity(RegistryStore& store, std::uint32_t listIndex);

// The list index of the current city as stored; 0 when none is stored.
std::uint32_t LoadLastCityIndex(const RegistryStore& store);
std::uint32_t LoadLastCityIndex(const RegistrySnapshot& values);
bool SaveLastCityIndex(RegistryStore& store, std::uint32_t listIndex);

// The city's zone in the time-zone database: its own name, else the representative of its
// table zone; empty when it has neither.
std::string CityZoneName(const CityRecord& city);
// The zone of the table to store beside a zone of the database, for readers that know only the
// table: the one it stands for, else the one nearest its standard offset on the date. Nothing
// when the database has no such zone.
std::optional<std::int32_t> TableZoneFor(std::string_view zoneName, CivilDateTime date);

// The clock rules chosen in the settings (the time-zone database unless "ZoneRules" is 0).
ZoneRules LoadZoneRules(const RegistryStore& store);

// Whether daylight time is in force in the city's zone on the date; false for a zone that is
// not in the table.
bool CityIsDaylight(const CityRecord& city, CivilDateTime date);

// The standard offset of the city's zone in hours east of UTC; 0 for a zone that is not in the
// table, so that such a city keeps universal time wherever it is shown.
double CityUtcOffsetHours(const CityRecord& city);

// Whether sunrise and sunset are seen from the city's elevation or at sea level (the setting
// "bUseElevation").
enum class SunriseHeight : std::uint8_t { seaLevel, cityElevation };

// A city evaluated for a date: its place, its zone's offset and its daylight state that day.
// Under the database's rules these are the standard offset and the daylight-saving state in
// force at local noon; a city whose zone the database lacks keeps the table's rules.
CurrentPlace PlaceOfCity(const CityRecord& city, CivilDateTime date,
                         ZoneRules rules = ZoneRules::database,
                         SunriseHeight height = SunriseHeight::seaLevel);

// The texts of a city's zone on a date, as the location dialogs show them, under the rules in
// use. Under the database's rules they say what the database says: the offset label of the
// standard offset in force that day, the table zone's daylight or standard name by the
// database's summer time (the database's abbreviation for a city without a table zone), and
// the changes of the clock in the date's year ("Israel Daylight Time starts 3/28/2025"), or "No
// DST period" (in the language) for a zone that keeps one offset all year.
struct CityZoneTexts {
  std::string caption;               // "GMT+2.0 Israel Daylight Time"
  std::vector<std::string> changes;  // one line per change of the clock, or "No DST period"
};
CityZoneTexts ZoneTextsOfCity(const CityRecord& city, CivilDateTime date, ZoneRules rules,
                              Language language);

// The city whose day times are shown: the one of the stored list index, or the default city
// when none is stored or the stored index names no city (a deleted user city, a damaged value).
// The index and the user cities are read in one query.
// A stored user city that cannot give day times (see UserCityDamage) stands aside the same way,
// and `damage` says why, for the user to hear in `language`.
struct ChosenCity {
  std::uint32_t listIndex = kDefaultCityIndex;
  CityRecord city;
  std::uint32_t storedIndex = 0;  // as stored; 0 when none is
  bool storedCityFound = true;    // false when a stored index names no city, or a damaged one
  std::string damage = {};        // "The city "Home" is damaged (...); Palo Alto, CA stands in."
};
ChosenCity LoadChosenCity(const RegistryStore& store, Language language = Language::english);

struct CurrentCity {
  CurrentPlace place;
  std::uint32_t listIndex = kDefaultCityIndex;
  std::uint32_t storedIndex = 0;
  bool storedCityFound = true;
};

// The chosen city (see LoadChosenCity) evaluated for the date under the stored "ZoneRules".
CurrentCity LoadCurrentCity(const RegistryStore& store, CivilDateTime date);

// Why a user city, as stored, cannot give day times, in the language: empty when it can. A latitude
// or longitude that is missing, shorter than a number, not a number or off the globe, a zone name
// that is no zone of the time-zone database (or could name a file outside it, as "../../etc/passwd"
// would), and a zone index the table lacks where the table's rules would be used: each would give
// the times of another place or another clock under the city's name.
std::string UserCityDamage(const RegistrySnapshot& values, std::uint32_t number, ZoneRules rules,
                           Language language);

// "Software\Quenvale\Orelin\Cities\City_5000" for user city 5000.
std::string UserCityKey(std::uint32_t number);

}  // namespace orelin
