// Every day of a year at 64-70 degrees north, where the day does not look like a day of the
// middle latitudes: sunsets after midnight, the midnight sun, the polar night.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "astro/day_times.h"
#include "astro/zmanim.h"
#include "places/cities.h"
#include "settings/registry_store.h"
#include "support/temp_folder.h"
#include "views/day_views.h"
#include "views/place_times.h"

namespace orelin {
namespace {

// What follows the label of the Times view's row that starts with it; nothing without one.
std::optional<std::string> RowValue(const std::vector<std::string>& rows,
                                    const std::string& label) {
  for (const std::string& row : rows) {
    if (row.starts_with(label)) return row.substr(label.size());
  }
  return std::nullopt;
}

// The two times of a row "Label: A to B".
std::optional<std::pair<std::string, std::string>> Span(const std::vector<std::string>& rows,
                                                        const std::string& label) {
  const std::optional<std::string> value = RowValue(rows, label + ": ");
  if (!value) return std::nullopt;
  const std::size_t to = value->find(" to ");
  if (to == std::string::npos) return std::nullopt;
  return std::pair{value->substr(0, to), value->substr(to + 4)};
}

class HighLatitudesTest : public ::testing::Test {
 protected:
  // The day views of a city, with the opinions' rows that the Times view's own rows are
  // compared with.
  DayViewModel ModelOf(std::uint32_t listIndex, const CityRecord& city, int zoneRules) {
    EXPECT_TRUE(ChooseCurrentCity(store, listIndex, city));
    for (const Zman zman : {Zman::alot72, Zman::sofZmanShmaGra, Zman::sofZmanTefilaGra,
                            Zman::chatzot, Zman::minchaKetana})
      SetZmanShown(minhag, zman, true);
    DayViewModel model(CurrentCityOf(store), dates);
    model.SetMinhag(minhag);
    DisplayOptions options;
    options.zoneRules = zoneRules;
    model.SetDisplayOptions(options);
    return model;
  }

  TempFolder temp;
  RegistryStore store{temp / "registry.sqlite3"};
  PersonalDateStore dates{temp.Path()};
  MinhagSettings minhag;
};

TEST_F(HighLatitudesTest, EveryDayOfAYearHasItsSunInOrderAndOneTimeForEachMoment) {
  struct Case {
    const char* what;
    std::optional<std::uint32_t> builtIn;  // a city of the list, else Fairbanks as the user's
    int zoneRules;                         // 1 the time-zone database, 0 the zone table
    int sunsetsAfterMidnight;              // days of 2025 whose sunset falls on the next date
  };
  const CityRecord fairbanks{64.84, -147.72, 3, "Fairbanks", "USA", "America/Anchorage"};
  const Case cases[] = {
      {"Reykjavik", 351, 1, 13},
      // Greenland's summer time since 2024 puts two months of sunsets after midnight; the zone
      // table keeps Nuuk at -2 all year.
      {"Nuuk", 300, 1, 62},
      {"Nuuk by the zone table", 300, 0, 13},
      {"Murmansk", 281, 1, 5},
      {"Fairbanks, a user city", std::nullopt, 1, 46},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t index = 0;
    CityRecord city;
    if (c.builtIn) {
      index = *c.builtIn;
      city = *GetCity(store, index);
    } else {
      index = AddUserCity(store, fairbanks).value_or(0);
      city = fairbanks;
    }
    ASSERT_NE(index, 0u);
    DayViewModel model = ModelOf(index, city, c.zoneRules);
    int afterMidnight = 0;
    for (int day = 0; day < 365; ++day) {
      const CivilDateTime date = CivilDateTime::FromParts(2025, 1, 1) + TimeSpan(day);
      SCOPED_TRACE(date.ShortDateText());
      const std::vector<std::string> rows = model.RefreshViews(date).times;
      const CurrentPlace place = model.Place();
      const DayTimes times(place, date, CustomsOf(minhag), MoonTimes::skipped);
      const Zmanim zmanim = ZmanimOn(place, date);
      const std::optional<CivilDateTime> sunrise = times.Time(DayEvent::sunrise);
      const std::optional<CivilDateTime> sunset = times.Time(DayEvent::sunset);
      const std::optional<CivilDateTime> noon = zmanim.Time(Zman::chatzot);

      // The sun in its order, and a day never shorter than nothing.
      if (sunrise && sunset) {
        ASSERT_TRUE(noon);
        EXPECT_LT(*sunrise, *noon);
        EXPECT_LT(*noon, *sunset);
        EXPECT_GE(times.dayLength, TimeSpan());
        EXPECT_GE(times.hebrewHour, TimeSpan());
      } else {
        EXPECT_FALSE(noon);
        EXPECT_FALSE(times.HasHebrewHours());
      }
      // The sun of a day rises on its date; it may set after the next midnight, also on the
      // first evening after the midnight sun, which has no sunrise of its own.
      if (sunrise) {
        EXPECT_EQ(sunrise->Date(), date);
      }
      if (sunset && sunset->Date() > date) ++afterMidnight;

      // The Times view's own rows and the opinions' rows read the same times.
      const auto shema = Span(rows, "Shema");
      const auto shaharit = Span(rows, "Shaharit");
      const auto minha = Span(rows, "Minha");
      if (!times.HasHebrewHours()) {
        EXPECT_FALSE(shema);
        EXPECT_EQ(RowValue(rows, "Mid-day: "), "no time today");
        continue;
      }
      ASSERT_TRUE(shema && shaharit && minha);
      EXPECT_EQ(shema->second, RowValue(rows, "Latest Shema (Gra): "));
      EXPECT_EQ(shaharit->second, RowValue(rows, "Latest Shaharit (Gra): "));
      EXPECT_EQ(RowValue(rows, "Mid-day: "), RowValue(rows, "Midday (Chatzot): "));
      EXPECT_EQ(minha->first, RowValue(rows, "Mincha Ketana: "));
      EXPECT_EQ(minha->second, RowValue(rows, "Sunset: "));
      const std::optional<std::string> twilights = RowValue(rows, "Twilights: ");
      const std::optional<std::string> alot = RowValue(rows, "Dawn (72 min): ");
      ASSERT_TRUE(twilights && alot);
      EXPECT_TRUE(twilights->starts_with(*alot + " & ")) << *twilights << " / " << *alot;
    }
    EXPECT_EQ(afterMidnight, c.sunsetsAfterMidnight);
  }
}

// Where the evening's times fall after midnight, the views say so rather than show a small hour
// as if it were the day's: Reykjavik at midsummer 2025, a Friday and its Shabbat.
TEST_F(HighLatitudesTest, TimesAfterMidnightAreShownAsSuch) {
  DayViewModel model = ModelOf(351, *GetCity(store, 351), 1);
  const DayViews friday = model.RefreshViews(CivilDateTime::FromParts(2025, 6, 20));
  const std::optional<std::string> sunset = RowValue(friday.times, "Sunset: ");
  ASSERT_TRUE(sunset);
  EXPECT_TRUE(sunset->starts_with("12:0") && sunset->ends_with("a (after midnight)")) << *sunset;
  EXPECT_TRUE(RowValue(friday.times, "Twilights: ").value_or("").ends_with("a (after midnight)"));
  // Candles 18 minutes before that sunset are still Friday's.
  EXPECT_TRUE(RowValue(friday.times, "Light Candles at ").value_or("").ends_with("p"));
  // Shabbat ends 45 minutes after its own sunset, past midnight into Sunday.
  ASSERT_GE(friday.main.size(), 2u);
  EXPECT_TRUE(friday.main.back().starts_with("Shabbat ends after 12:"));
  EXPECT_TRUE(friday.main.back().ends_with("a (after midnight)")) << friday.main.back();
  // Hebrew says it in its own words.
  model.SetLanguage(Language::hebrew);
  const DayViews hebrew = model.RefreshViews(CivilDateTime::FromParts(2025, 6, 20));
  EXPECT_TRUE(RowValue(hebrew.times, "שקיעה: ").value_or("").ends_with(" (אחרי חצות הלילה)"));
}

}  // namespace
}  // namespace orelin
