/*
 * Drives the models of the two city dialogs, the tree of cities and the form for a new one,
 * against a registry store in a temporary folder. The usual path is that Open makes a
 * SetCityModel, Form makes an EnterLocationModel from its selected city, the form's Accept checks
 * the typed texts, and the model's AddCity stores the city of an accepted, changed form. Options
 * such as ZoneRules are written to the store before the model that depends on them is opened.
 * Cities go by number: the built-in list has 491, and a user's own start at 492.
 */
#include "views/city_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/time_texts.h"
#include "places/time_zones.h"
#include "support/civil_days.h"
#include "support/printed_ids.h"
#include "support/temp_folder.h"
#include "views/place_times.h"

namespace orelin {
namespace {

// Takes the top level of the lines alone; the children of a line, such as the clock changes under
// the zone, need a call of their own.
std::vector<std::string> Texts(const std::vector<DetailLine>& lines) {
  std::vector<std::string> texts;
  for (const DetailLine& line : lines)
    texts.push_back(line.text);
  return texts;
}

// Each test starts from a new store, in which no city has been chosen or added, so counts and
// numbers such as 491 and 492 hold whatever other tests did.
class CityDialogsTest : public ::testing::Test {
 protected:
  // The default date is a Friday, so the details end in a candle lighting line, and it falls in
  // standard time in both Palo Alto and Jerusalem.
  SetCityModel Open(CivilDateTime date = Day(2024, 11, 8)) {
    return SetCityModel(store, date, MinhagSettings{});
  }
  // The form starts as a copy of the selected city, so the model must have one; the last argument
  // is the decimal separator for the coordinates.
  EnterLocationModel Form(const SetCityModel& model) const {
    return EnterLocationModel(store, *model.SelectedCity(), model.Date(), ".");
  }
  // The form's texts as shown, with some typed over.
  static FieldTexts Typed(const EnterLocationModel& form, const FieldTexts& typed = {}) {
    // The coordinates are taken as the form writes them, so handing these texts straight back to
    // Accept counts as no change.
    FieldTexts texts = {{EnterLocationModel::kNameBox, form.City().name},
                        {EnterLocationModel::kLatitudeBox, form.LatitudeText()},
                        {EnterLocationModel::kLongitudeBox, form.LongitudeText()}};
    // Assigning through the key replaces the shown text of that box and leaves the other boxes as
    // they were.
    for (const auto& [box, text] : typed)
      texts[box] = text;
    return texts;
  }
  // Adds a city that differs from the selected one in name and country and keeps its coordinates
  // and zone. A successful add selects the new city, so the next call starts from that one.
  // Returns the model's message, which is empty on success.
  std::string AddCity(SetCityModel& model, const std::string& name, const std::string& country) {
    EnterLocationModel form = Form(model);
    form.SelectCountry(country);
    EXPECT_TRUE(form.Accept(Typed(form, {{EnterLocationModel::kNameBox, name}})).Closes());
    return model.AddCity(form).message;
  }
  // Compares the country exactly, so "USA" and "usa" are different branches. The pointer leads
  // into the caller's vector and is good while that vector lives unchanged; null means there is no
  // such country.
  static const CountryBranch* Branch(const std::vector<CountryBranch>& tree,
                                     std::string_view country) {
    const auto found = std::find_if(tree.begin(), tree.end(),
                                    [&](const CountryBranch& b) { return b.country == country; });
    return found == tree.end() ? nullptr : &*found;
  }

  // Declared before the store, whose file lies in it, so that the store is closed before the
  // folder is removed.
  TempFolder temp;
  RegistryStore store{temp / "registry.sqlite3"};
};

TEST_F(CityDialogsTest, OpensOnTheCurrentCityWithCountriesInOrder) {
  const SetCityModel model = Open();
  // With no city saved in the store, the model opens on number 1.
  EXPECT_EQ(model.CurrentIndex(), 1u);
  EXPECT_EQ(model.SelectedCity()->name, "Palo Alto, CA");
  const std::vector<CountryBranch> tree = model.Tree();
  EXPECT_EQ(tree.front().country, "Afghanistan");
  EXPECT_EQ(tree.back().country, "Zimbabwe");
  EXPECT_TRUE(std::is_sorted(tree.begin(), tree.end(), [](const auto& a, const auto& b) {
    return TreeOrder(a.country, b.country);
  }));
  // Summed over the branches, the cities must come to the whole built-in list, so grouping by
  // country may not lose one.
  std::size_t cities = 0;
  for (const CountryBranch& branch : tree)
    cities += branch.cities.size();
  EXPECT_EQ(cities, 491u);
}

TEST_F(CityDialogsTest, TreesSortWithoutRegardToCase) {
  SetCityModel model = Open();
  // By byte value a small "a" comes after a capital "Z", which would put this city last; without
  // regard to case it comes before "Akron, OH".
  ASSERT_EQ(AddCity(model, "aardvark town", "USA"), "");
  ASSERT_EQ(AddCity(model, "Zebra Springs", "usa"), "");
  const std::vector<CountryBranch> tree = model.Tree();
  const CountryBranch* usa = Branch(tree, "USA");
  ASSERT_TRUE(usa);
  EXPECT_EQ(usa->cities.front().city.name, "aardvark town");
  EXPECT_EQ(usa->cities[1].city.name, "Akron, OH");
  // "usa" is a country of its own, right beside "USA".
  EXPECT_EQ((usa + 1)->country, "usa");
  // The branches lie side by side in the vector, so usa + 1 is the branch that follows "USA" in
  // the tree.
  EXPECT_EQ((usa + 1)->cities.front().city.name, "Zebra Springs");
}

TEST_F(CityDialogsTest, SearchIgnoresAccentsAndCase) {
  SetCityModel model = Open();
  // The built-in list has "Sao Paulo" without the accent; with this one beside it, a search for
  // "sao" has to find both spellings.
  ASSERT_EQ(AddCity(model, "São Paulo", "Brazil"), "");
  const struct {
    std::string search;
    std::vector<std::string> found;
  } cases[] = {
      {"sao", {"São Paulo", "Sao Paulo"}},
      {"YAOUNDE", {"Yaoundé"}},
      {"bogota", {"Bogotá"}},
      {"Coruña", {"La Coruña"}},
      {"zzz", {}},
  };
  for (const auto& [search, found] : cases) {
    std::vector<std::string> names;
    for (const CountryBranch& branch : model.Tree(search))
      for (const ListedCity& listed : branch.cities)
        names.push_back(listed.city.name);
    std::vector<std::string> expected = found;
    // Both lists are sorted the same way, so a case says which cities are found, and how often,
    // but not in what order.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << search;
  }
}

// The Hebrew tree names countries and cities in Hebrew, in Hebrew order, and a search finds a
// city by its Hebrew name and by its English one; a city of the user's by the name it was given.
TEST_F(CityDialogsTest, TheHebrewTreeIsSearchedInHebrewAndInEnglish) {
  SetCityModel model(store, Day(2024, 11, 8), MinhagSettings{}, {}, Language::hebrew);
  ASSERT_EQ(AddCity(model, "Kiryat Shmona", "Israel"), "");
  // Keeps the order of the tree and joins the shown country to the shown city, so the expected
  // lists below check order and translation as well as the matches.
  const auto found = [&](std::string_view search) {
    std::vector<std::string> names;
    for (const CountryBranch& branch : model.Tree(search)) {
      for (const ListedCity& listed : branch.cities)
        names.push_back(branch.shownCountry + ": " + listed.shownName);
    }
    return names;
  };
  // A search text may match anywhere in the shown name: the last row finds Buffalo and Syracuse by
  // the state that follows the city.
  const struct {
    std::string search;
    std::vector<std::string> found;
  } cases[] = {
      {"ירושל", {"ישראל: ירושלים"}},
      {"jerusalem", {"ישראל: ירושלים"}},
      // A final letter is the plain one: "לונדון" as typed finds Londonderry too.
      {"לונדון", {"בריטניה: לונדון", "בריטניה: לונדונדרי"}},
      {"Kiryat", {"ישראל: Kiryat Shmona"}},
      {"ניו יורק",
       {"ארצות הברית: באפלו, ניו יורק", "ארצות הברית: ניו יורק, ניו יורק",
        "ארצות הברית: סירקיוז, ניו יורק"}},
  };
  for (const auto& [search, expected] : cases)
    EXPECT_EQ(found(search), expected) << search;
  // The whole tree in Hebrew order: Israel's built-in cities from אור עקיבא to תל אביב, after
  // the user's Latin name.
  const std::vector<CountryBranch> tree = model.Tree();
  // The country field stays English in a Hebrew tree and serves as the key; shownCountry carries
  // the translation.
  const auto israel = std::find_if(tree.begin(), tree.end(),
                                   [](const CountryBranch& b) { return b.country == "Israel"; });
  ASSERT_NE(israel, tree.end());
  EXPECT_EQ(israel->shownCountry, "ישראל");
  // Asserted before the fixed indices below, which would otherwise run past the end of a shorter
  // list.
  ASSERT_GE(israel->cities.size(), 3u);
  EXPECT_EQ(israel->cities[0].shownName, "Kiryat Shmona");
  EXPECT_EQ(israel->cities[1].shownName, "אור עקיבא");
  EXPECT_EQ(israel->cities.back().shownName, "תל אביב");
  EXPECT_TRUE(std::is_sorted(tree.begin(), tree.end(), [](const auto& a, const auto& b) {
    return TreeOrder(a.shownCountry, b.shownCountry);
  }));
  // The form of a new city offers the countries by their Hebrew names, keeping the English.
  const EnterLocationModel form(store, *model.SelectedCity(), model.Date(), ".", Language::hebrew);
  // Iterators from separate calls of Countries are compared here, so it must hand out the same
  // container each time, not a fresh copy.
  const auto israelItem =
      std::find_if(form.Countries().begin(), form.Countries().end(),
                   [](const CountryItem& item) { return item.country == "Israel"; });
  ASSERT_NE(israelItem, form.Countries().end());
  EXPECT_EQ(israelItem->shown, "ישראל");
}

TEST_F(CityDialogsTest, ACyrillicSearchIgnoresCase) {
  SetCityModel model(store, Day(2024, 11, 8), MinhagSettings{}, {}, Language::russian);
  // Cyrillic letters lie outside ASCII, so folding case for ASCII alone would miss the first two
  // rows. They try capitals against a mixed name and small letters against one; the third is typed
  // as shown.
  const struct {
    std::string search;
    std::string found;
  } cases[] = {{"МОСКВА", "Москва"}, {"екатеринбург", "Екатеринбург"}, {"Иерусалим", "Иерусалим"}};
  for (const auto& [search, found] : cases) {
    const std::vector<CountryBranch> tree = model.Tree(search);
    ASSERT_EQ(tree.size(), 1u) << search;
    ASSERT_EQ(tree[0].cities.size(), 1u) << search;
    EXPECT_EQ(tree[0].cities[0].shownName, found);
  }
}

// English keeps the 12-hour form of these lines; Hebrew reads the clock of its views, the 24-hour
// one unless 12 was chosen, with the Hebrew marks then.
TEST_F(CityDialogsTest, TheDetailTimesTakeTheClockOfTheLanguage) {
  // 0 selects the built-in zone table in place of the time zone database.
  ASSERT_TRUE(store.WriteInt("Options", "ZoneRules", 0));
  const auto sunset = [&](Language language) {
    SetCityModel model(store, Day(2024, 11, 8), MinhagSettings{}, {}, language);
    return Texts(*model.SelectCity(191))[4];
  };
  EXPECT_TRUE(sunset(Language::english).ends_with("4:44p")) << sunset(Language::english);
  EXPECT_TRUE(sunset(Language::hebrew).ends_with(" 16:44")) << sunset(Language::hebrew);
  ASSERT_TRUE(store.WriteInt("Options", "Europe", 0));
  // The same sunset goes from 16:44 to 4:44 with the Hebrew afternoon mark once Europe is 0. The
  // space before the hour keeps a longer hour such as 14:44 from matching.
  EXPECT_TRUE(sunset(Language::hebrew).ends_with(" 4:44 אחה״צ")) << sunset(Language::hebrew);
}

TEST_F(CityDialogsTest, JerusalemDetailLines) {
  // The built-in zone table keeps Israel on standard time all year.
  ASSERT_TRUE(store.WriteInt("Options", "ZoneRules", 0));
  SetCityModel friday = Open(Day(2024, 11, 8));
  const auto lines = friday.SelectCity(191);
  ASSERT_TRUE(lines);
  const std::vector<std::string> texts = Texts(*lines);
  // Two lines for the coordinates, one for the zone, four for sun and moon, and last the candle or
  // Shabbat line, which is left out on a day that has neither. The indices below rely on this
  // order.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "Latitude: 31.78");
  EXPECT_EQ(texts[1], "Longitude: 35.21");
  EXPECT_EQ(texts[2], "GMT+2.0 Israel Standard Time");
  EXPECT_EQ(Texts((*lines)[2].children), std::vector<std::string>{"No DST period"});
  EXPECT_TRUE(texts[3].starts_with("Sunrise on 2024-11-08 is "));
  EXPECT_TRUE(texts[4].starts_with("Sunset on 2024-11-08 is "));
  EXPECT_TRUE(texts[5].starts_with("Moon rise on 2024-11-08 is "));
  EXPECT_TRUE(texts[6].starts_with("Moon set on 2024-11-08 is "));
  EXPECT_TRUE(texts[7].starts_with("Candle Lighting at "));
  // SelectCity moves the selected place too, not just the lines it returns.
  EXPECT_EQ(friday.SelectedPlace().utcOffsetHours, 2.0);

  SetCityModel shabbat = Open(Day(2024, 11, 9));
  const std::vector<std::string> saturday = Texts(*shabbat.SelectCity(191));
  ASSERT_EQ(saturday.size(), 8u);
  EXPECT_TRUE(saturday[7].starts_with("Shabbat ends at "));
}

TEST_F(CityDialogsTest, CandleLightingFollowsTheOneRule) {
  ASSERT_TRUE(store.WriteInt("Options", "ZoneRules", 0));
  const auto texts = [&](CivilDateTime date) {
    SetCityModel model = Open(date);
    return Texts(*model.SelectCity(191));
  };
  const CityRecord jerusalem = *GetCity(store, 191);
  // Works out the expected time apart from the detail lines: the city's sunset plus a signed
  // number of minutes, so 45 is after sunset and -18 is eighteen minutes before it. Zone table,
  // minhag settings and 12-hour form must match those of the model opened above, or the texts
  // would differ.
  const auto at = [&](CivilDateTime date, double minutesAfterSunset) {
    const auto sunset = SunsetInCity(jerusalem, date, ZoneRules::builtInTable, MinhagSettings{});
    return FormatClockTime(*sunset + MinutesSpan(minutesAfterSunset),
                           {.showSeconds = false, .use24Hour = false});
  };
  // The moved Fast of the First-born of 5785 lights nothing; the Seder night after Shabbat and
  // the second evening of Rosh Hashana light when the day before would end, and a holy day
  // followed by another shows no end; a Friday of Yom Tov lights before sunset.
  struct Case {
    const char* what;
    CivilDateTime date;
    std::string last;  // the start of the last line of the details
  };
  // A row with a time expects the whole text of the line; the moved fast expects the moonset line
  // to come last, which shows that nothing was added after it.
  const Case cases[] = {
      {"the moved fast", Day(2025, 4, 10), "Moon set on 2025-04-10 is "},
      {"Rosh Hashana, day 1", Day(2024, 10, 3), "Candle Lighting at " + at(Day(2024, 10, 3), 45)},
      {"Rosh Hashana on Friday", Day(2024, 10, 4),
       "Candle Lighting at " + at(Day(2024, 10, 4), -18)},
      {"Shabbat before the Seder", Day(2025, 4, 12),
       "Candle Lighting at " + at(Day(2025, 4, 12), 45)},
      {"a Shabbat that ends", Day(2024, 11, 9), "Shabbat ends at " + at(Day(2024, 11, 9), 45)},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = texts(c.date);
    EXPECT_TRUE(lines.back().starts_with(c.last)) << c.what << ": " << lines.back();
    // Candle lighting or the end, where there is one, is the only line after the moon's.
    ASSERT_GE(lines.size(), 2u);
    // The size is asserted first because size() - 2 is unsigned and would wrap round for a shorter
    // list.
    EXPECT_TRUE(lines.back().starts_with("Moon set") ||
                lines[lines.size() - 2].starts_with("Moon set"))
        << c.what;
  }
}

TEST_F(CityDialogsTest, ADayWithoutSunsetShowsNoInventedTime) {
  // Murmansk under the midnight sun, on a Friday.
  SetCityModel model = Open(Day(2026, 6, 19));
  const std::vector<std::string> texts = Texts(*model.SelectCity(281));
  // There are still eight lines: an event that does not happen keeps its line and says so, so the
  // lines after it do not move up.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[3], "Sunrise on 2026-06-19: none that day");
  EXPECT_EQ(texts[4], "Sunset on 2026-06-19: none that day");
  EXPECT_EQ(texts[7], "Candle Lighting: no time that day");
}

TEST_F(CityDialogsTest, TheCandleLineSaysWhenTheCitysCustomHolds) {
  ASSERT_TRUE(store.WriteInt("Options", "ZoneRules", 0));
  const CivilDateTime friday = Day(2024, 11, 8);
  const auto candleLine = [&](const MinhagSettings& minhag, std::uint32_t city) {
    SetCityModel model(store, friday, minhag);
    return Texts(*model.SelectCity(city))[7];
  };
  // Gives the expected times from Jerusalem's rounded coordinates and a fixed offset of two hours.
  // With sunset near 4:44p, 40 minutes before it is about 4:04p and 18 minutes about 4:26p, so the
  // two customs cannot be confused.
  const DayTimes times(
      CurrentPlace{
          .latitude = 31.78, .longitude = 35.21, .utcOffsetHours = 2.0, .isDaylightTime = false},
      friday,
      DayCustoms{
          .dawnMinutesBeforeSunrise = 1, .duskMinutesAfterSunset = 1, .hebrewHourFromDawn = true});
  const auto at = [&](double minutes) {
    return FormatClockTime(times.TimeBeforeSunset(minutes), {.showSeconds = false});
  };
  MinhagSettings unset;  // as Load reads settings without CandleLighting
  unset.candleLightingChosen = false;
  // Minutes that were not chosen give way to Jerusalem's custom of 40, which the line names. The
  // default settings on the next line count as a choice, so their 18 minutes win and no custom is
  // named.
  EXPECT_EQ(candleLine(unset, 191), "Candle Lighting (city custom, 40 min) at " + at(40));
  EXPECT_EQ(candleLine(MinhagSettings{}, 191), "Candle Lighting at " + at(18));
  // Tel Aviv keeps the settings' minutes.
  const std::string telAviv = candleLine(unset, 424);
  EXPECT_TRUE(telAviv.starts_with("Candle Lighting at ")) << telAviv;
}

TEST_F(CityDialogsTest, JerusalemUnderTheTimeZoneDatabase) {
  // ZoneRules is not written here, so the time zone database applies. Unlike the built-in table,
  // it gives Israel daylight time in 2024; the date lies after the change of 27 October, so the
  // offset is 2.0 again.
  SetCityModel model = Open(Day(2024, 11, 8));
  const std::vector<DetailLine> lines = *model.SelectCity(191);
  EXPECT_EQ(lines[2].text, "GMT+2.0 Israel Standard Time");
  EXPECT_EQ(Texts(lines[2].children),
            (std::vector<std::string>{"Israel Daylight Time starts 3/29/2024",
                                      "Israel Standard Time starts 10/27/2024"}));
}

TEST_F(CityDialogsTest, AZoneOutsideTheTableIsSaidPlainly) {
  ASSERT_TRUE(store.WriteInt("Options", "ZoneRules", 0));
  SetCityModel model = Open();
  const std::vector<std::string> texts = Texts(*model.SelectCity(299));
  // City 299 carries zone 300, which the table lacks; the line names the number and says that the
  // times fall back to GMT.
  EXPECT_EQ(texts[2], "Time zone 300 is unknown: times are in universal time (GMT)");
  // Daylight zones carry their transitions, each with its rule below.
  const std::vector<DetailLine> paloAlto = *model.SelectCity(1);
  // One change into daylight time and one out of it. The table's rules put the start of standard
  // time first here, whereas the database lines for Jerusalem begin with daylight time.
  ASSERT_EQ(paloAlto[2].children.size(), 2u);
  EXPECT_TRUE(paloAlto[2].children[0].text.starts_with("Pacific Standard Time starts "));
  EXPECT_EQ(paloAlto[2].children[0].children.size(), 1u);
}

TEST_F(CityDialogsTest, OkMakesTheSelectedCityCurrentAndACountryAloneKeepsIt) {
  ASSERT_TRUE(SaveLastCityIndex(store, 191));
  SetCityModel model = Open();
  EXPECT_EQ(model.SelectedIndex(), 191u);
  // An empty result leaves the selection where it was, which is why Accept on the next line still
  // stores 191.
  EXPECT_FALSE(model.SelectCity(0));  // a country's item carries no city
  EXPECT_EQ(model.Accept().message, "");
  EXPECT_EQ(LoadLastCityIndex(store), 191u);

  // Selecting moves the model and leaves the store alone, so the saved number stays 191 until
  // Accept writes 424.
  ASSERT_TRUE(model.SelectCity(424));
  SetCityModel cancelled = Open();  // a dialog closed without OK stores nothing
  EXPECT_EQ(LoadLastCityIndex(store), 191u);
  EXPECT_EQ(model.Accept().message, "");
  EXPECT_EQ(LoadLastCityIndex(store), 424u);
}

TEST_F(CityDialogsTest, OnlyAnAcceptedChangedFormAddsACity) {
  SetCityModel model = Open();
  {
    // A zone picked and then Cancel: nothing is added.
    EnterLocationModel form = Form(model);
    // Changes the form, but Accept is not called on it; the block below does the reverse,
    // accepting a form without a change. AddCity needs both before it adds anything.
    form.SelectZone(135);
    EXPECT_EQ(model.AddCity(form).message, "");
  }
  {
    EnterLocationModel form = Form(model);
    ASSERT_TRUE(form.Accept(Typed(form)).Closes());
    EXPECT_FALSE(form.Changed());
    EXPECT_EQ(model.AddCity(form).message, "");
  }
  // AddCity gives an empty message both when it adds and when it has nothing to add, so the list
  // and the saved number show which it was. The saved number is 0 as long as none was stored.
  EXPECT_EQ(ListCities(store).size(), 491u);
  EXPECT_EQ(LoadLastCityIndex(store), 0u);

  // Changing only the zone adds a city that copies the other four values.
  EnterLocationModel form = Form(model);
  form.SelectZone(35);
  ASSERT_TRUE(form.Accept(Typed(form)).Closes());
  EXPECT_EQ(model.AddCity(form).message, "");
  EXPECT_EQ(model.CurrentIndex(), 492u);
  EXPECT_EQ(model.SelectedIndex(), 492u);
  // It follows the database zone that stands for its table zone, not Palo Alto's own.
  EXPECT_EQ(GetCity(store, 492), (CityRecord{37.442, -122.142, 35, "Palo Alto, CA", "USA"}));
  // The city was given a table zone and no database zone name, so the name is derived from table
  // zone 35.
  EXPECT_EQ(CityZoneName(*GetCity(store, 492)), "America/New_York");
  EXPECT_EQ(LoadLastCityIndex(store), 492u);
}

TEST_F(CityDialogsTest, EnterLocationOffersTheDatabaseZones) {
  SetCityModel model = Open();
  const auto regions = EnterLocationModel::DatabaseZones();
  const auto europe = std::find_if(regions.begin(), regions.end(),
                                   [](const auto& region) { return region.region == "Europe"; });
  // Asserted before the iterator is used, since a region that was not found would be dereferenced
  // at the end.
  ASSERT_NE(europe, regions.end());
  EXPECT_NE(std::find(europe->zoneNames.begin(), europe->zoneNames.end(), "Europe/Paris"),
            europe->zoneNames.end());
  EXPECT_TRUE(std::is_sorted(regions.begin(), regions.end(),
                             [](auto& a, auto& b) { return TreeOrder(a.region, b.region); }));

  EnterLocationModel form = Form(model);
  EXPECT_TRUE(form.FollowsTableZone());
  form.SelectZoneName("Nowhere/Atlantis");  // unknown: nothing changes
  EXPECT_FALSE(form.Changed());
  // Lord Howe keeps half an hour of daylight saving, which no zone of the table has.
  form.SelectZoneName("Australia/Lord_Howe");
  EXPECT_FALSE(form.FollowsTableZone());
  ASSERT_TRUE(
      form.Accept(Typed(form, {{EnterLocationModel::kNameBox, "Lord Howe Island"}})).Closes());
  ASSERT_EQ(model.AddCity(form).message, "");
  const std::optional<CityRecord> added = GetCity(store, model.CurrentIndex());
  ASSERT_TRUE(added);
  EXPECT_EQ(added->zoneName, "Australia/Lord_Howe");
  const std::optional<TimeZoneRule> tableZone = FindTimeZone(added->zoneIndex);
  ASSERT_TRUE(tableZone);  // the built-in rules still have a zone to go by, the nearest one
  // Lord Howe's standard time is GMT+10.5, so a table zone of either 10 or 11 lies within the half
  // hour allowed.
  EXPECT_LE(std::abs(UtcOffsetHours(*tableZone) - 10.5), 0.5);

  // Choosing a table zone again leaves the database zone.
  EnterLocationModel again = Form(model);
  // Picks the very table zone the city already carries; it still counts as a choice and clears the
  // zone name.
  again.SelectZone(added->zoneIndex);
  EXPECT_TRUE(again.FollowsTableZone());
  EXPECT_TRUE(again.City().zoneName.empty());
}

TEST_F(CityDialogsTest, EnterLocationChecksItsFields) {
  const SetCityModel model = Open();
  using Box = EnterLocationModel;
  // Each row types over one box and leaves the others valid, so a refusal must come from that box.
  // The limits themselves are accepted: 256 characters, 90 and -90 degrees of latitude, 180 of
  // longitude.
  const struct {
    ControlId box;
    std::string text;
    bool accepted;
  } cases[] = {
      {Box::kNameBox, "", false},
      {Box::kNameBox, "   ", false},
      {Box::kNameBox, "Tab\there", false},
      {Box::kNameBox, std::string(257, 'x'), false},
      {Box::kNameBox, std::string(256, 'x'), true},
      {Box::kLatitudeBox, "91", false},
      {Box::kLatitudeBox, "90", true},
      {Box::kLatitudeBox, "-90", true},
      {Box::kLatitudeBox, "-90.01", false},
      {Box::kLatitudeBox, "north", false},
      {Box::kLongitudeBox, "180", true},
      {Box::kLongitudeBox, "-180.5", false},
  };
  for (const auto& [box, text, accepted] : cases) {
    // A new form for each row, so that an accepted one does not carry over into the next.
    EnterLocationModel form = Form(model);
    const Reply reply = form.Accept(Typed(form, {{box, text}}));
    EXPECT_EQ(reply.Closes(), accepted) << box << " " << text;
    EXPECT_EQ(form.IsAccepted(), accepted);
    if (!accepted) {
      // The reply sends the focus to the box at fault.
      EXPECT_EQ(reply.focusControl, box);
    }
  }
  // The locale's decimal separator is taken.
  EnterLocationModel comma(store, *model.SelectedCity(), model.Date(), ",");
  EXPECT_EQ(comma.LatitudeText(), "37,442");
  // The longitude comes from the form's own text, which is written with a comma too, so both
  // coordinates are read with that separator.
  ASSERT_TRUE(comma.Accept(Typed(comma, {{Box::kLatitudeBox, "31,5"}})).Closes());
  EXPECT_EQ(comma.City().latitude, 31.5);
}

TEST_F(CityDialogsTest, EachZoneLabelIsListedOnce) {
  SetCityModel model = Open();
  EnterLocationModel first = Form(model);
  first.SelectZone(300);  // Nuku'alofa's zone is not in the table
  ASSERT_TRUE(first.Accept(Typed(first, {{EnterLocationModel::kNameBox, "Lost"}})).Closes());
  ASSERT_EQ(model.AddCity(first).message, "");
  // Made from the city just added, which is now the selected one, so the form's own zone is the
  // one that its list has to leave out.
  const EnterLocationModel form = Form(model);
  std::vector<std::string> labels;
  for (const auto& zone : form.Zones())
    labels.push_back(zone.label);
  EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(),
                             [](auto& a, auto& b) { return TreeOrder(a, b); }));
  // Looks at neighbours alone, which is enough because the check above has shown the labels to be
  // in order, with equal ones side by side.
  EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Israel Standard Time GMT+2.0"), labels.end());
  for (const auto& zone : form.Zones())
    EXPECT_NE(zone.zoneIndex, 300);
  // The form offers one item for each country branch of the tree.
  EXPECT_EQ(form.Countries().size(), model.Tree().size());
}

TEST_F(CityDialogsTest, AFailedAddKeepsThePreviousCurrentCity) {
  ASSERT_TRUE(SaveLastCityIndex(store, 191));
  // The user city numbers are used up, so no city can be added.
  const std::string key = std::string(kCitiesKey) + "\\NewCityIndex";
  ASSERT_TRUE(store.CreateKey(key, "NewCityIndex"));
  // Sets the counter of user cities to the last number below the limit, so the next add finds no
  // number to give.
  ASSERT_TRUE(SetInt(store, key, "index", static_cast<std::int32_t>(kUserCityNumberLimit - 1)));
  SetCityModel model = Open();
  // The form is accepted inside the helper; it is the storing that fails. The current city, the
  // selection, the saved number and the list must then all be as before.
  EXPECT_EQ(AddCity(model, "Bnei Brak", "Israel"), "Couldn't save city!");
  EXPECT_EQ(model.CurrentIndex(), 191u);
  EXPECT_EQ(model.SelectedIndex(), 191u);
  EXPECT_EQ(LoadLastCityIndex(store), 191u);
  EXPECT_EQ(ListCities(store).size(), 491u);
}

TEST_F(CityDialogsTest, DeletingTheCurrentUserCityFallsBackToTheOneBefore) {
  SetCityModel model = Open();
  ASSERT_EQ(AddCity(model, "Bnei Brak", "Israel"), "");
  ASSERT_EQ(AddCity(model, "Modiin", "Israel"), "");
  EXPECT_EQ(model.CurrentIndex(), 493u);
  // 491 is the last built-in city, and built-in cities cannot be deleted; DeleteCity refuses 191
  // with a message.
  EXPECT_FALSE(SetCityModel::CanDelete(491));
  EXPECT_FALSE(model.DeleteCity(191).message.empty());
  // Deleting the current city moves to the number before it and saves that: 493 gives 492, and
  // deleting 492 in turn gives 491, a built-in city.
  EXPECT_EQ(model.DeleteCity(493).message, "");
  EXPECT_EQ(model.CurrentIndex(), 492u);
  EXPECT_EQ(LoadLastCityIndex(store), 492u);
  EXPECT_FALSE(GetCity(store, 493));
  EXPECT_EQ(model.DeleteCity(492).message, "");
  EXPECT_EQ(model.CurrentIndex(), 491u);
}

}  // namespace
}  // namespace orelin
