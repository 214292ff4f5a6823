// The end of Shabbat and Yom Tov by the user's rule, as the day views show it: the end itself,
// the second night's candles and the end of Yom Kippur, and the reason where the minutes stand
// in for the degrees.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "export/export_plan.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/day_views.h"
#include "views/export_dialog.h"
#include "views/place_times.h"

namespace orelin {
namespace {

const CityRecord kJerusalem{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
const CityRecord kNewYork{40.71, -74.01, 35, "New York, NY", "USA", "America/New_York"};
const CityRecord kLondon{51.51, -0.13, 85, "London", "United Kingdom", "Europe/London"};
const CityRecord kReykjavik{64.14, -21.9, 90, "Reykjavík", "Iceland", "Atlantic/Reykjavik"};

std::string RowStartingWith(const std::vector<std::string>& rows, std::string_view prefix) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const std::string& row) { return row.starts_with(prefix); });
  return found == rows.end() ? "" : *found;
}

// The row after the one that starts with `prefix`, or "".
std::string RowAfter(const std::vector<std::string>& rows, std::string_view prefix) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const std::string& row) { return row.starts_with(prefix); });
  return found == rows.end() || found + 1 == rows.end() ? "" : *(found + 1);
}

std::string ClockOf(CivilDateTime time) {
  return FormatClockTime(time, {.showSeconds = true, .use24Hour = false});
}

MinhagSettings WithRule(HolyDayEndRule rule, double degrees = 8.5) {
  MinhagSettings minhag;
  minhag.yomTovEndRule = static_cast<int>(rule);
  minhag.yomTovEndDegrees = degrees;
  return minhag;
}

class HolyDayEndTest : public ::testing::Test {
 protected:
  // The day views of a city on a date, on the clock of the time-zone database.
  DayViews ViewsOf(const CityRecord& city, CivilDateTime date, const MinhagSettings& minhag) {
    model.emplace([city] { return city; }, dates);
    model->SetMinhag(minhag);
    model->SetDisplayOptions(DisplayOptions{});
    return model->RefreshViews(date);
  }
  // The sun's times of the shown day at the place of the views last made.
  DayTimes TimesOf(CivilDateTime date, const MinhagSettings& minhag) const {
    return DayTimes(model->Place(), date, CustomsOf(minhag), MoonTimes::skipped);
  }

  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
  std::optional<DayViewModel> model;
};

TEST_F(HolyDayEndTest, ShabbatEndsByTheRuleInTheTimesAndTheMainView) {
  using R = HolyDayEndRule;
  struct Case {
    const char* name;
    CityRecord city;
    CivilDateTime shabbat;
    HolyDayEndRule rule;
    double degrees;
    std::optional<Zman> opinion;  // the time of the opinions it is, for the degrees
    double minutes;               // after sunset otherwise
  };
  const Case cases[] = {
      {"Jerusalem in winter, the default minutes", kJerusalem, Day(2025, 1, 11), R::minutes, 8.5,
       std::nullopt, 45},
      {"Jerusalem in winter, 8.5 degrees", kJerusalem, Day(2025, 1, 11), R::degrees, 8.5,
       Zman::tzeit8_5, 0},
      {"New York in summer, 72 minutes", kNewYork, Day(2025, 6, 21), R::seventyTwoMinutes, 8.5,
       std::nullopt, 72},
      {"New York in summer, 8.5 degrees", kNewYork, Day(2025, 6, 21), R::degrees, 8.5,
       Zman::tzeit8_5, 0},
      {"London in summer, 7.083 degrees", kLondon, Day(2025, 6, 21), R::degrees, 7.083,
       Zman::tzeit7_083, 0},
      {"London in winter, 72 minutes", kLondon, Day(2024, 12, 21), R::seventyTwoMinutes, 8.5,
       std::nullopt, 72},
      {"Reykjavik in winter, 8.5 degrees", kReykjavik, Day(2024, 12, 21), R::degrees, 8.5,
       Zman::tzeit8_5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MinhagSettings minhag = WithRule(c.rule, c.degrees);
    const DayViews views = ViewsOf(c.city, c.shabbat, minhag);
    const DayTimes times = TimesOf(c.shabbat, minhag);
    const CivilDateTime end = c.opinion ? *ZmanimOn(model->Place(), c.shabbat).Time(*c.opinion)
                                        : times.sunset + MinutesSpan(c.minutes);
    EXPECT_EQ(RowStartingWith(views.times, "Shabbat ends"), "Shabbat ends at " + ClockOf(end));
    EXPECT_EQ(RowAfter(views.times, "Shabbat ends"),
              "Musaf: before " + ClockOf(times.TimeAtHebrewHour(7)))
        << "no reason where the rule holds";
    EXPECT_EQ(RowStartingWith(views.main, "Shabbat ends"), "Shabbat ends after " + ClockOf(end));
    EXPECT_EQ(views.main.back(), RowStartingWith(views.main, "Shabbat ends"));
  }
}

// Reykjavik in June: the sun stays less than 3 degrees under the horizon all night.
TEST_F(HolyDayEndTest, WhereTheSunStaysTooHighTheMinutesHoldAndTheViewSaysWhy) {
  const CivilDateTime shabbat = Day(2025, 6, 21);
  MinhagSettings minhag = WithRule(HolyDayEndRule::degrees, 8.5);
  minhag.yomTovEndMinutes = 50;
  const DayViews views = ViewsOf(kReykjavik, shabbat, minhag);
  const DayTimes times = TimesOf(shabbat, minhag);
  const std::string reason = "The sun stays above 8.5\u00b0 tonight: 50 min after sunset";
  // Past midnight, as the view says of a time on the next date.
  EXPECT_EQ(RowStartingWith(views.times, "Shabbat ends"),
            "Shabbat ends at " + ClockOf(times.sunset + MinutesSpan(50)) + " (after midnight)");
  EXPECT_EQ(RowAfter(views.times, "Shabbat ends"), reason);
  EXPECT_EQ(views.main.back(), reason);
  // The reason is in the user's language.
  model->SetLanguage(Language::hebrew);
  const std::vector<std::string> hebrew = model->RefreshViews(shabbat).times;
  EXPECT_EQ(std::count(hebrew.begin(), hebrew.end(), reason), 0);
  EXPECT_NE(std::find_if(hebrew.begin(), hebrew.end(),
                         [](const std::string& row) { return row.find("8.5") != row.npos; }),
            hebrew.end());
}

// The export's item of the end, the moment or the busy block of the day, says why in the words
// of the day view, in the export's language; where the rule holds, it says nothing of the kind.
TEST_F(HolyDayEndTest, TheExportsEndItemGivesTheReasonTheViewGives) {
  const CivilDateTime shabbat = Day(2025, 6, 21);
  const auto endItem = [this, shabbat](const MinhagSettings& minhag, Language language,
                                       bool candleItems = true) {
    ExportOptions options;
    options.language = language;
    options.candleItems = candleItems;
    const ExportSource source =
        ExportSourceOfCity(kReykjavik, ZoneRules::database, minhag, language);
    ExportPlanner planner(source.times, options, dates);
    for (const Appointment& item : planner.PlanDay(shabbat)) {
      if (item.kind == AppointmentKind::shabbatDay && !item.allDay) return item;
    }
    ADD_FAILURE() << "no end item";
    return Appointment{};
  };
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != text.npos; from = at + 1)
      out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
  };
  MinhagSettings minhag = WithRule(HolyDayEndRule::degrees, 7.083);
  minhag.yomTovEndMinutes = 50;
  for (const Language language : {Language::english, Language::hebrew}) {
    SCOPED_TRACE(static_cast<int>(language));
    ViewsOf(kReykjavik, shabbat, minhag);
    model->SetLanguage(language);
    const std::string reason = model->RefreshViews(shabbat).main.back();
    ASSERT_NE(reason.find("7.083"), reason.npos);
    for (const bool candleItems : {true, false}) {
      const std::vector<std::string> said =
          lines(endItem(minhag, language, candleItems).description);
      EXPECT_EQ(std::count(said.begin(), said.end(), reason), 1) << reason << candleItems;
    }
  }
  const std::string byMinutes =
      endItem(WithRule(HolyDayEndRule::minutes), Language::english).description;
  EXPECT_EQ(byMinutes.find("The sun stays above"), byMinutes.npos) << byMinutes;
  EXPECT_EQ(lines(byMinutes).size(), 2u) << "the Shabbat and its date";
}

// The first day of Shavuot 5785 (Monday 2 June 2025) in the Diaspora: the candles of the second
// day are lit once the first has ended, by the rule.
TEST_F(HolyDayEndTest, TheSecondNightsCandlesFollowTheRule) {
  const CivilDateTime shavuot = Day(2025, 6, 2);
  struct Case {
    const char* name;
    CityRecord city;
    MinhagSettings minhag;
    std::optional<Zman> opinion;
    double minutes;
    bool reason;
  };
  const Case cases[] = {
      {"London, 72 minutes", kLondon, WithRule(HolyDayEndRule::seventyTwoMinutes), std::nullopt, 72,
       false},
      {"New York, 8.5 degrees", kNewYork, WithRule(HolyDayEndRule::degrees), Zman::tzeit8_5, 0,
       false},
      {"Reykjavik, 8.5 degrees: the minutes", kReykjavik, WithRule(HolyDayEndRule::degrees),
       std::nullopt, 45, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayViews views = ViewsOf(c.city, shavuot, c.minhag);
    const DayTimes times = TimesOf(shavuot, c.minhag);
    const CivilDateTime lit = c.opinion ? *ZmanimOn(model->Place(), shavuot).Time(*c.opinion)
                                        : times.sunset + MinutesSpan(c.minutes);
    EXPECT_TRUE(RowStartingWith(views.times, "Light Candles")
                    .starts_with("Light Candles at " + ClockOf(lit)))
        << RowStartingWith(views.times, "Light Candles");
    EXPECT_EQ(RowAfter(views.times, "Light Candles").starts_with("The sun stays above"), c.reason);
    EXPECT_EQ(RowStartingWith(views.times, "Yom Tov ends"), "") << "the day goes on";
  }
}

// Yom Kippur 5786 (Thursday 2 October 2025): its end, and the fast's end among the opinions'
// times, follow the rule.
TEST_F(HolyDayEndTest, YomKippurEndsByTheRule) {
  const CivilDateTime kippur = Day(2025, 10, 2);
  for (const HolyDayEndRule rule :
       {HolyDayEndRule::minutes, HolyDayEndRule::degrees, HolyDayEndRule::seventyTwoMinutes}) {
    SCOPED_TRACE(static_cast<int>(rule));
    MinhagSettings minhag = WithRule(rule);
    SetZmanShown(minhag, Zman::fastEnds, true);
    const DayViews views = ViewsOf(kNewYork, kippur, minhag);
    const Zmanim opinions = ZmanimOn(model->Place(), kippur);
    const CivilDateTime sunset = TimesOf(kippur, minhag).sunset;
    const CivilDateTime end = rule == HolyDayEndRule::degrees   ? *opinions.Time(Zman::tzeit8_5)
                              : rule == HolyDayEndRule::minutes ? sunset + MinutesSpan(45)
                                                                : sunset + MinutesSpan(72);
    EXPECT_EQ(RowStartingWith(views.times, "Yom Tov ends"), "Yom Tov ends at " + ClockOf(end));
    EXPECT_EQ(RowStartingWith(views.times, "Fast ends"), "Fast ends: " + ClockOf(end));
  }
}

}  // namespace
}  // namespace orelin
