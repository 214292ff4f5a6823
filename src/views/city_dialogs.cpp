/*
 * Builds what a city list and a new-city form show, and writes the user's choices back to a
 * registry store. The text folding at the top serves both the search and the order of the lists.
 * SetCityModel keeps a selected city apart from the current one: selecting changes only memory,
 * while accepting, adding and deleting go to the store first and update the indexes after it has
 * agreed. EnterLocationModel edits its own copy of a city, and its Accept must succeed before
 * SetCityModel::AddCity stores that copy. Each model works for one date, given at construction.
 */
#include "views/city_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "astro/candle_lighting.h"
#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"
#include "places/time_zones.h"
#include "places/zone_database.h"
#include "platform/texts.h"
#include "platform/utf.h"
#include "views/day_views.h"
#include "views/visible_text.h"

namespace orelin {
namespace {

// The base letters of U+00C0-U+00FF, upper then lower case; '-' keeps the character (the
// multiplication and division signs).
constexpr std::string_view kLatin1Letters =
    "aaaaaaaceeeeiiiidnooooo-ouuuuyts"
    "aaaaaaaceeeeiiiidnooooo-ouuuuyty";
// The base letters of U+0100-U+017F (Latin Extended-A), in code point order.
constexpr std::string_view kLatinExtendedLetters =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooo"
    "rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
// The tables are indexed by code point less the start of the range, so a letter too many or too
// few would shift all that follow; the sizes must be 64 and 128.
static_assert(kLatin1Letters.size() == 0x100 - 0xC0);
static_assert(kLatinExtendedLetters.size() == 0x180 - 0x100);

// The letter without its accent, or 0 for a character that has none.
char BaseLetter(unsigned codePoint) {
  // For example, ã is U+00E3, index 35, the fourth letter of the lower-case row: 'a'. The sign ×
  // is U+00D7, index 23, where the table has '-', so it fails both tests and gives 0.
  if (codePoint >= 0xC0 && codePoint < 0x100 && kLatin1Letters[codePoint - 0xC0] != '-') {
    return kLatin1Letters[codePoint - 0xC0];
  }
  if (codePoint >= 0x100 && codePoint < 0x180) return kLatinExtendedLetters[codePoint - 0x100];
  return 0;
}

// The letter a search takes for another of two bytes in UTF-8: a Hebrew final letter for its
// plain form (a name typed letter by letter has נ where the whole word ends in ן), a Cyrillic
// capital for its small letter, and ё for е, which Russian often writes for it. Itself for
// every other character.
unsigned SearchLetter(unsigned codePoint) {
  constexpr unsigned kFinalKaf = 0x05DA, kFinalMem = 0x05DD, kFinalNun = 0x05DF, kFinalPe = 0x05E3,
                     kFinalTsadi = 0x05E5;
  switch (codePoint) {
    case kFinalKaf:
    case kFinalMem:
    case kFinalNun:
    case kFinalPe:
    case kFinalTsadi:
      // In Unicode each of these final forms stands directly before its plain letter: final nun
      // U+05DF becomes U+05E0.
      return codePoint + 1;
    case 0x0401:  // Ё
    case 0x0451:  // ё
      // Both cases go straight to the small е, since the capital Ё (U+0401) lies outside the range
      // of capitals handled below.
      return 0x0435;
    default:
      break;
  }
  // The capitals А to Я lie 0x20 below their small letters, so U+0410 becomes U+0430 and U+042F
  // becomes U+044F.
  if (codePoint >= 0x0410 && codePoint <= 0x042F) return codePoint + 0x20;
  return codePoint;
}

// The format must take exactly one double. Text longer than 63 bytes is cut to fit the buffer.
std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A language of the 12-hour clock keeps the form these lines always had; the others read the
// clock of their views.
TimeStyle DetailClockStyle(const RegistryStore& store, Language language) {
  TimeStyle style{.showSeconds = false, .use24Hour = false};
  if (!FormOf(language).twelveHourClock) {
    DisplayOptions options;
    options.Load(store);
    style.use24Hour = ForLanguage(options, store, language).europe;
  }
  return InLanguage(style, language);
}

}  // namespace

std::string SearchFolded(std::string_view text) {
  std::string folded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 'A' && lead <= 'Z') {
      folded += static_cast<char>(lead - 'A' + 'a');
      continue;
    }
    // The accented Latin letters are two-byte sequences; everything else is kept byte for byte.
    if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      // Joins the five payload bits of the lead byte to the six of the next: é is C3 A9, so 0x03
      // << 6 | 0x29 gives U+00E9. Its base letter then replaces both bytes, so folded text can be
      // shorter than its source and positions in it do not carry over.
      const unsigned codePoint =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      if (const char base = BaseLetter(codePoint); base != 0) {
        folded += base;
        ++i;
        continue;
      }
      // Two bytes are enough to write the replacement, as every letter SearchLetter puts in lies
      // below U+0800. Final nun D7 9F is U+05DF, becomes U+05E0 and is written as D7 A0.
      if (const unsigned letter = SearchLetter(codePoint); letter != codePoint) {
        folded += static_cast<char>(0xC0 | (letter >> 6));
        folded += static_cast<char>(0x80 | (letter & 0x3F));
        ++i;
        continue;
      }
    }
    // The second byte of an unchanged pair arrives here on the next turn, since 0x80-0xBF is
    // neither a capital nor a lead byte. A lead byte cut off at the end of the text is kept as
    // well.
    folded += text[i];
  }
  return folded;
}

bool MatchesSearch(std::string_view name, std::string_view search) {
  // The match may start anywhere in the name, so "paulo" finds "São Paulo".
  return SearchFolded(name).find(SearchFolded(search)) != std::string::npos;
}

bool TreeOrder(std::string_view a, std::string_view b) {
  const std::string foldedA = SearchFolded(a);
  const std::string foldedB = SearchFolded(b);
  // Names that fold alike are ordered by their raw bytes, so two names tie only when they are
  // identical: "Sao" comes before "São", as 0x61 is less than 0xC3.
  return foldedA != foldedB ? foldedA < foldedB : a < b;
}

std::vector<DetailLine> ZoneTransitionLines(std::int32_t zoneIndex, CivilDateTime date,
                                            Language language) {
  const std::optional<TimeZoneRule> zone = FindTimeZone(zoneIndex);
  // An unknown zone gives no lines at all, unlike a known zone without transitions, which gets one
  // line saying so.
  if (!zone) return {};
  const auto transitions = TransitionsInYear(*zone, date.Year());
  if (!transitions) return {{std::string(Tr(language, "No DST period")), {}}};
  // Standard time comes first whichever of the two changes falls earlier in the year.
  return {
      {TransitionDateText(zone->standardName, transitions->standardStart),
       {{RuleText(*zone, ZoneRuleChoice::standardTime), {}}}},
      {TransitionDateText(zone->daylightName, transitions->daylightStart),
       {{RuleText(*zone, ZoneRuleChoice::daylightTime), {}}}},
  };
}

// The zone rules and the clock style are read from the store once, here, so a later change to
// those settings is not seen by a living model.
SetCityModel::SetCityModel(RegistryStore& store, CivilDateTime date, const MinhagSettings& minhag,
                           ShortDateFormat shortDate, Language language)
    : store_(store),
      date_(date),
      minhag_(minhag),
      shortDate_(std::move(shortDate)),
      language_(language),
      rules_(LoadZoneRules(store)),
      clockStyle_(DetailClockStyle(store, language)) {
  ReloadCurrent();
}

// Drops the selection: afterwards the current and the selected index are equal and place_ belongs
// to that city. A caller that wants to keep another selection must save it first and select it
// again.
void SetCityModel::ReloadCurrent() {
  const CurrentCity current = LoadCurrentCity(store_, date_);
  currentIndex_ = current.listIndex;
  selectedIndex_ = current.listIndex;
  place_ = current.place;
}

std::vector<CountryBranch> SetCityModel::Tree(std::string_view search) const {
  std::vector<CountryBranch> branches;
  for (ListedCity& listed : ListCities(store_, language_)) {
    // A city is found by the name it shows and by its English one, which a reader of any
    // language may know it by ("London" in the Hebrew list finds לונדון).
    if (!MatchesSearch(listed.shownName, search) && !MatchesSearch(listed.city.name, search))
      continue;
    // Branches are matched by the country as stored, so two countries that a language writes alike
    // still get a branch each.
    auto branch = std::find_if(branches.begin(), branches.end(), [&](const CountryBranch& b) {
      return b.country == listed.city.country;
    });
    if (branch == branches.end()) {
      branches.push_back({listed.city.country, {}, CountryNameIn(language_, listed.city.country)});
      // push_back may have moved the vector's storage, so the iterator is taken anew.
      branch = branches.end() - 1;
    }
    // The city is moved away here, so nothing later in the loop body may read `listed`.
    branch->cities.push_back(std::move(listed));
  }
  for (CountryBranch& branch : branches) {
    // Cities shown under the same name tie in TreeOrder and keep the order in which ListCities
    // gave them.
    std::stable_sort(branch.cities.begin(), branch.cities.end(),
                     [](const ListedCity& a, const ListedCity& b) {
                       return TreeOrder(a.shownName, b.shownName);
                     });
  }
  std::stable_sort(branches.begin(), branches.end(),
                   [](const CountryBranch& a, const CountryBranch& b) {
                     return TreeOrder(a.shownCountry, b.shownCountry);
                   });
  return branches;
}

std::optional<CityRecord> SetCityModel::SelectedCity() const {
  return GetCity(store_, selectedIndex_);
}

std::optional<std::vector<DetailLine>> SetCityModel::SelectCity(std::uint32_t listIndex) {
  const std::optional<CityRecord> city = GetCity(store_, listIndex);
  if (!city) return std::nullopt;
  // The index and the place are set together, and only once the city has been read, so both
  // describe the same city.
  selectedIndex_ = listIndex;
  place_ = PlaceOfCity(*city, date_, rules_, SunriseHeightOf(minhag_));
  return CityDetails(*city);
}

// Adds the lines in the order they are shown: coordinates, time zone, sun and moon, then the end
// of a holy day or the candle lighting, if the date has one.
std::vector<DetailLine> SetCityModel::CityDetails(const CityRecord& city) const {
  std::vector<DetailLine> lines = {
      {Formatted(TrFormat(language_, "Latitude: %.2f"), city.latitude), {}},
      {Formatted(TrFormat(language_, "Longitude: %.2f"), city.longitude), {}},
  };
  const CityZoneTexts zone = ZoneTextsOfCity(city, date_, rules_, language_);
  // An empty caption is taken as the sign that the city's zone is unknown.
  if (zone.caption.empty()) {
    // Such a city keeps universal time wherever it is shown (CityUtcOffsetHours).
    lines.push_back(
        {Filled(TrFormat(language_, "Time zone %d is unknown: times are in universal time (GMT)"),
                static_cast<int>(city.zoneIndex)),
         {}});
  } else if (rules_ == ZoneRules::builtInTable) {
    // The table's own rules are shown with each transition.
    lines.push_back({zone.caption, ZoneTransitionLines(city.zoneIndex, date_, language_)});
  } else {
    DetailLine caption{zone.caption, {}};
    for (const std::string& change : zone.changes)
      caption.children.push_back({change, {}});
    lines.push_back(std::move(caption));
  }

  // The place is worked out from `city` and not taken from place_, which may belong to another
  // city.
  const DayTimes times = DayTimes(
      PlaceOfCity(city, date_, rules_, SunriseHeightOf(minhag_)), date_,
      {.dawnMinutesBeforeSunrise = 1, .duskMinutesAfterSunset = 1, .hebrewHourFromDawn = true});
  // Without a formatter, as by default, the date's own short form is used.
  const std::string day = shortDate_ ? shortDate_(date_) : date_.ShortDateText();
  // An event the sun or the moon does not reach that day has no time to show.
  const auto line = [&](std::string_view label, std::optional<CivilDateTime> time) {
    if (time) {
      return Filled(TrFormat(language_, "%s on %s is %s"), std::string(label), day,
                    FormatClockTime(*time, clockStyle_));
    }
    return Filled(TrFormat(language_, "%s: none that day"),
                  Filled(TrFormat(language_, "%s on %s"), std::string(label), day));
  };
  for (const auto& [label, event] : {std::pair{Tr(language_, "Sunrise"), DayEvent::sunrise},
                                     std::pair{Tr(language_, "Sunset"), DayEvent::sunset},
                                     std::pair{Tr(language_, "Moon rise"), DayEvent::moonrise},
                                     std::pair{Tr(language_, "Moon set"), DayEvent::moonset}}) {
    lines.push_back({line(label, times.Time(event)), {}});
  }

  // The flag picks the holiday schedule: 16 Nisan, for one, is a Yom Tov in the diaspora but an
  // intermediate day in Israel.
  const HebrewCalendar calendar(ScheduleOfDiasporaFlag(minhag_.isDiaspora));
  // When the date has no Hebrew counterpart, no "ends" line is written; the candle line depends on
  // `candles` alone.
  const std::optional<HebrewDate> hebrew = calendar.CivilToHebrew(date_);
  const CandleCustoms customs = CandleCustomsOf(minhag_, city);
  const auto at = [&](std::string_view label, std::optional<CivilDateTime> time) {
    const std::string text(label);
    return time ? Filled(TrFormat(language_, "%s at %s"), text, FormatClockTime(*time, clockStyle_))
                : Filled(TrFormat(language_, "%s: no time that day"), text);
  };
  const CandleLighting candles = CandleLightingOn(date_, calendar);
  // A holy day followed by another does not end; the next one's candles follow.
  if (candles == CandleLighting::none && hebrew && IsYomTov(*hebrew)) {
    lines.push_back({at(Tr(language_, "Yom Tov ends"), HolyDayEndOn(times, customs).time), {}});
  } else if (candles == CandleLighting::none && hebrew && hebrew->weekday == kShabbat) {
    // Reached only when the day is not a Yom Tov, so a festival that falls on Shabbat gets the one
    // line "Yom Tov ends" and not both.
    lines.push_back({at(Tr(language_, "Shabbat ends"), HolyDayEndOn(times, customs).time), {}});
  }
  if (candles != CandleLighting::none) {
    const std::string label =
        std::string(Tr(language_, "Candle Lighting")) +
        (LitAfterNightfall(candles) ? std::string() : CityCustomNote(customs, language_));
    lines.push_back({at(label, CandleLightingTime(candles, times, customs)), {}});
  }
  return lines;
}

Reply SetCityModel::Accept() {
  // Chosen here as "orelin-cli city set" chooses it: with the calendar of the city.
  const std::optional<CityRecord> city = SelectedCity();
  // The record is read again because the city may have been deleted since it was selected.
  if (!city)
    return Reply::Refused(std::string(Tr(language_, "This city is no longer in the list.")));
  if (!ChooseCurrentCity(store_, selectedIndex_, *city))
    return Reply::Refused(SettingsNotSavedMessage(store_, language_));
  // Set only after the store has taken the choice, so that after a refusal CurrentIndex still
  // tells what is stored.
  currentIndex_ = selectedIndex_;
  return Reply::Done();
}

Reply SetCityModel::AddCity(const EnterLocationModel& form) {
  // A form that was not accepted or holds no change counts as done: nothing is stored and there is
  // nothing to tell.
  if (!form.IsAccepted() || !form.Changed()) return Reply::Done();
  // The new city and its choice as current are kept together or not at all.
  const bool added = store_.InTransaction([&] {
    const auto listIndex = AddUserCity(store_, form.City());
    return listIndex && ChooseCurrentCity(store_, *listIndex, form.City());
  });
  if (!added) return Reply::Refused(std::string(Tr(language_, "Couldn't save city!")));
  // The new city is now the stored current one, so this makes it the selected one too.
  ReloadCurrent();
  return Reply::Done();
}

Reply SetCityModel::DeleteCity(std::uint32_t listIndex) {
  if (!CanDelete(listIndex)) {
    return Reply::Refused(
        std::string(Tr(language_, "The cities that come with Orelin cannot be deleted.")));
  }
  if (!DeleteUserCity(store_, listIndex)) {
    // Reading the city again tells the two failures apart: if it is still there, the deletion
    // could not be written; if not, it was already gone.
    return Reply::Refused(GetCity(store_, listIndex)
                              ? SettingsNotSavedMessage(store_, language_)
                              : std::string(Tr(language_, "This city is no longer in the list.")));
  }
  // Saved because ReloadCurrent overwrites it. The selection is then restored unless it was the
  // deleted city, in which case the current city stays selected. This relies on the other cities
  // keeping their list indexes after a deletion.
  const std::uint32_t selected = selectedIndex_;
  ReloadCurrent();
  if (selected != listIndex && GetCity(store_, selected)) SelectCity(selected);
  return Reply::Done();
}

// `initial` is copied into initial_ before it is moved into city_. Members are initialised in the
// order of their declaration, so initial_ must stay declared before city_.
EnterLocationModel::EnterLocationModel(const RegistryStore& store, CityRecord initial,
                                       CivilDateTime date, std::string decimalSeparator,
                                       Language language)
    : initial_(initial),
      city_(std::move(initial)),
      date_(date),
      decimalSeparator_(std::move(decimalSeparator)),
      language_(language) {
  for (const ListedCity& listed : ListCities(store)) {
    // A city whose zone is not in the table offers no zone of its own.
    if (const std::optional<TimeZoneRule> zone = FindTimeZone(listed.city.zoneIndex)) {
      std::string label = std::string(zone->standardName) + " " + OffsetLabel(*zone);
      // Zones with the same name and offset would look alike in the list, so only the first one
      // met is offered, and choosing it gives that city's zone index.
      const bool known = std::any_of(zones_.begin(), zones_.end(),
                                     [&](const ZoneItem& item) { return item.label == label; });
      if (!known) zones_.push_back({std::move(label), listed.city.zoneIndex});
    }
    // Compared as stored, not as shown, so two countries that a language writes alike both stay in
    // the list.
    const bool countryKnown =
        std::any_of(countries_.begin(), countries_.end(),
                    [&](const CountryItem& item) { return item.country == listed.city.country; });
    if (!countryKnown)
      countries_.push_back({listed.city.country, CountryNameIn(language_, listed.city.country)});
  }
  std::stable_sort(zones_.begin(), zones_.end(), [](const ZoneItem& a, const ZoneItem& b) {
    return TreeOrder(a.label, b.label);
  });
  std::stable_sort(
      countries_.begin(), countries_.end(),
      [](const CountryItem& a, const CountryItem& b) { return TreeOrder(a.shown, b.shown); });
}

void EnterLocationModel::SelectZone(std::int32_t zoneIndex) {
  // Choosing the table zone that the city already follows must not count as a change, so its
  // zoneName is left alone and Changed() is unaffected. If the city has a different database zone
  // of its own, the same index goes on to clear that name.
  if (zoneIndex == city_.zoneIndex && FollowsTableZone()) return;
  city_.zoneIndex = zoneIndex;
  city_.zoneName.clear();
}

bool EnterLocationModel::FollowsTableZone() const {
  return city_.zoneName.empty() || city_.zoneName == RepresentativeZoneName(city_.zoneIndex);
}

void EnterLocationModel::SelectZoneName(const std::string& zoneName) {
  // The name already held returns early, which also leaves the table zone beside it untouched,
  // even if TableZoneFor would pick another for this date.
  if (zoneName == city_.zoneName) return;
  const std::optional<std::int32_t> tableZone = TableZoneFor(zoneName, date_);
  // Both fields are set only after the lookup has succeeded, so the index and the name never come
  // from different choices here.
  if (!tableZone) return;
  city_.zoneIndex = *tableZone;
  city_.zoneName = zoneName;
}

std::vector<EnterLocationModel::ZoneRegion> EnterLocationModel::DatabaseZones() {
  std::vector<ZoneRegion> regions;
  for (std::string& name : ZoneNames()) {
    // The split is at the first slash, so "America/Argentina/Salta" goes under "America" with its
    // full name kept.
    const std::size_t slash = name.find('/');
    const std::string region = slash == std::string::npos ? "Other" : name.substr(0, slash);
    auto found = std::find_if(regions.begin(), regions.end(),
                              [&](const ZoneRegion& branch) { return branch.region == region; });
    // insert returns an iterator to the new branch, which holds even when the vector had to grow.
    if (found == regions.end()) found = regions.insert(regions.end(), {region, {}});
    found->zoneNames.push_back(std::move(name));
  }
  std::stable_sort(regions.begin(), regions.end(), [](const ZoneRegion& a, const ZoneRegion& b) {
    return TreeOrder(a.region, b.region);
  });
  return regions;
}

std::string EnterLocationModel::LatitudeText() const {
  // Uses the separator that Accept reads with, so the text put into the box can be read back.
  return NumberText(city_.latitude, decimalSeparator_);
}

std::string EnterLocationModel::LongitudeText() const {
  return NumberText(city_.longitude, decimalSeparator_);
}

// Checks the name, then the latitude, then the longitude, and stops at the first bad one, naming
// its box in the reply. city_ is written only after all three have passed, so a refusal leaves it
// as it was. The zone and the country are not handled here: their own setters have already put
// them into city_.
Reply EnterLocationModel::Accept(const FieldTexts& texts) {
  const auto textOf = [&](ControlId box) {
    // A box missing from the map reads as empty text, so a missing name is refused as blank.
    const auto found = texts.find(box);
    return found != texts.end() ? found->second : std::string();
  };
  const std::string name = textOf(kNameBox);
  // Only the test ignores spaces and tabs; a name with spaces around it is stored as typed.
  if (name.find_first_not_of(" \t") == std::string::npos) {
    return Reply::Refused(std::string(Tr(language_, "Please type the name of the city.")),
                          kNameBox);
  }
  const std::u16string units = Utf16FromUtf8(name);
  // The length is counted in UTF-16 units, so a character beyond U+FFFF counts as two and 128 of
  // them fill the limit.
  if (units.size() > static_cast<std::size_t>(kMaxNameCharacters)) {
    return Reply::Refused(
        Filled(TrFormat(language_, "Please shorten the name to at most %d characters."),
               kMaxNameCharacters),
        kNameBox);
  }
  // A tab is refused here too, being 0x09: "New\tYork" passes the blank test but not this one.
  if (std::any_of(units.begin(), units.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; })) {
    return Reply::Refused(
        std::string(Tr(language_, "The name cannot hold line breaks or other control characters.")),
        kNameBox);
  }
  // The order of the rows matters: row 0 fills values[0], taken as the latitude below, and row 1
  // fills values[1], the longitude.
  const struct {
    ControlId box;
    double limit;
  } coordinates[] = {{kLatitudeBox, 90.0}, {kLongitudeBox, 180.0}};
  double values[2] = {};
  for (int i = 0; i < 2; ++i) {
    const NumberEntry entry =
        ReadNumberText(textOf(coordinates[i].box), decimalSeparator_,
                       NumberRule{false, -coordinates[i].limit, coordinates[i].limit}, language_);
    if (!entry.value) return Reply::Refused(entry.error, coordinates[i].box);
    // Held apart until both have been read, so a bad longitude does not leave a new latitude in
    // city_.
    values[i] = *entry.value;
  }
  city_.name = name;
  city_.latitude = values[0];
  city_.longitude = values[1];
  accepted_ = true;
  return Reply::Done();
}

std::string DamagedCityMessage(const RegistryStore& store, Language language) {
  // Loads the chosen city anew on each call and uses only its damage text, not the city that
  // stands in.
  return WithVisibleControls(LoadChosenCity(store, language).damage);
}

}  // namespace orelin
