#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_date_time.h"
#include "places/cities.h"
#include "settings/registry_store.h"
#include "settings/settings_records.h"
#include "views/date_wizard.h"
#include "views/place_times.h"
#include "views/settings_dialogs.h"

namespace orelin {

// Text as the city search compares it: lower case (Latin and Cyrillic), Latin letters without
// their accents ("São Paulo" reads "sao paulo"), Hebrew final letters as plain ones ("לונדון"
// reads "לונדונ") and ё as е.
std::string SearchFolded(std::string_view text);
// Whether a name holds the typed search text, case and accents ignored; an empty search
// matches everything.
bool MatchesSearch(std::string_view name, std::string_view search);
// The order of the trees' items: alphabetical, case and accents ignored.
bool TreeOrder(std::string_view a, std::string_view b);

// What the window tells at its start when the current city is damaged (see UserCityDamage) and
// another stands in; empty when it is sound.
std::string DamagedCityMessage(const RegistryStore& store, Language language);

// A line below a tree item, with lines of its own.
struct DetailLine {
  std::string text;
  std::vector<DetailLine> children;
  friend bool operator==(const DetailLine&, const DetailLine&) = default;
};

// The daylight saving lines of a zone for a date: when standard time and daylight time start,
// each with its rule below it, or "No DST period" (in `language`).
std::vector<DetailLine> ZoneTransitionLines(std::int32_t zoneIndex, CivilDateTime date,
                                            Language language = Language::english);

class EnterLocationModel;

// A country of the Set City tree and its cities, both in tree order.
struct CountryBranch {
  std::string country;  // as stored, the key of the branch
  std::vector<ListedCity> cities;
  std::string shownCountry = {};  // as the language writes it (CountryNameIn)
};

// A country that a new city may take: as stored and as the language writes it.
struct CountryItem {
  std::string country;
  std::string shown;
};

// The Set City dialog: every city by country, the details of the selected one on the shown
// date, and the commands that change the list and the current city.
class SetCityModel {
 public:
  // The details and messages are written in `language`.
  SetCityModel(RegistryStore& store, CivilDateTime date, const MinhagSettings& minhag,
               ShortDateFormat shortDate = {}, Language language = Language::english);

  // The countries with the cities whose names match the search; countries without one are
  // left out.
  std::vector<CountryBranch> Tree(std::string_view search = {}) const;
  // The current city as stored (list index 1 when none is).
  std::uint32_t CurrentIndex() const { return currentIndex_; }
  std::uint32_t SelectedIndex() const { return selectedIndex_; }
  const CurrentPlace& SelectedPlace() const { return place_; }
  // The city of the selected list index, if it can still be read.
  std::optional<CityRecord> SelectedCity() const;

  // Selects a city and answers its detail lines; a city that cannot be read (deleted meanwhile)
  // changes nothing and answers nothing. Choosing a country selects nothing.
  std::optional<std::vector<DetailLine>> SelectCity(std::uint32_t listIndex);
  // The detail lines of a city on the dialog's date.
  std::vector<DetailLine> CityDetails(const CityRecord& city) const;

  // OK: the selected city becomes current; refused when it cannot be stored.
  Reply Accept();

  // Adds the city of an Enter Location form closed with OK, unless nothing was changed, and
  // makes it current and selected. On failure the previous current city stays and the reply
  // refuses with "Couldn't save city!".
  Reply AddCity(const EnterLocationModel& form);

  // Only a user city can be deleted. When it was current, the city before it becomes current.
  static bool CanDelete(std::uint32_t listIndex) { return IsUserCityIndex(listIndex); }
  Reply DeleteCity(std::uint32_t listIndex);

  CivilDateTime Date() const { return date_; }

 private:
  void ReloadCurrent();

  RegistryStore& store_;
  CivilDateTime date_;
  MinhagSettings minhag_;
  ShortDateFormat shortDate_;
  Language language_;
  std::uint32_t currentIndex_ = 1;
  std::uint32_t selectedIndex_ = 1;
  ZoneRules rules_;
  TimeStyle clockStyle_;  // of the day's times in the details
  CurrentPlace place_;
};

// The Enter Location form: a new city's name, coordinates, zone and country, opened with the
// values of the selected city. Only Accept takes the typed name and coordinates.
class EnterLocationModel {
 public:
  // The typed fields of the form.
  static constexpr ControlId kNameBox = res::kCityNameBox;
  static constexpr ControlId kLatitudeBox = res::kLatitudeBox;
  static constexpr ControlId kLongitudeBox = res::kLongitudeBox;
  // The name box takes at most this many characters.
  static constexpr int kMaxNameCharacters = 256;

  struct ZoneItem {
    std::string label;  // "Israel Standard Time GMT+2.0"
    std::int32_t zoneIndex;
  };

  // Its messages are written in `language`.
  EnterLocationModel(const RegistryStore& store, CityRecord initial, CivilDateTime date,
                     std::string decimalSeparator, Language language = Language::english);

  const CityRecord& Initial() const { return initial_; }
  const CityRecord& City() const { return city_; }
  CivilDateTime Date() const { return date_; }

  // The zones of the time-zone database by the region their names start with ("Europe" holds
  // "Europe/Paris"); names without a region are under "Other".
  struct ZoneRegion {
    std::string region;
    std::vector<std::string> zoneNames;
  };

  // One item per zone label of the cities in the list, and one per country, in tree order.
  const std::vector<ZoneItem>& Zones() const { return zones_; }
  // The database's zones, regions in tree order and zones in the database's order.
  static std::vector<ZoneRegion> DatabaseZones();
  const std::vector<CountryItem>& Countries() const { return countries_; }

  std::string LatitudeText() const;
  std::string LongitudeText() const;

  // A zone of the table; the city then follows the database zone that stands for it.
  void SelectZone(std::int32_t zoneIndex);
  // Whether the city's clock is that of its table zone: no database zone of its own, or the one
  // the table zone stands for.
  bool FollowsTableZone() const;
  // A zone of the database; the table zone nearest to it is stored beside it, for the built-in
  // rules. An unknown name changes nothing.
  void SelectZoneName(const std::string& zoneName);
  void SelectCountry(std::string country) { city_.country = std::move(country); }

  // OK: checks and takes the name (not blank, at most 256 characters) and the coordinates
  // (latitude -90 to 90, longitude -180 to 180); a bad field keeps the form open.
  Reply Accept(const FieldTexts& texts);
  bool IsAccepted() const { return accepted_; }
  // Whether any of the five values differs from those the form was opened with.
  bool Changed() const { return !(city_ == initial_); }

 private:
  CityRecord initial_;
  CityRecord city_;
  CivilDateTime date_;
  std::string decimalSeparator_;
  Language language_;
  std::vector<ZoneItem> zones_;
  std::vector<CountryItem> countries_;
  bool accepted_ = false;
};

}  // namespace orelin
