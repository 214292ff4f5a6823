#include "views/day_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "astro/day_times.h"
#include "astro/time_texts.h"
#include "astro/zmanim.h"
#include "platform/notifier.h"
#include "support/civil_days.h"
#include "support/temp_folder.h"
#include "views/place_times.h"

namespace orelin {
namespace {

// Jerusalem, whose zone in the zone table keeps standard time all year.
CityRecord Jerusalem() {
  return CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel"};
}

bool Has(const std::vector<std::string>& rows, std::string_view prefix) {
  return std::any_of(rows.begin(), rows.end(),
                     [&](const std::string& row) { return row.starts_with(prefix); });
}

std::string RowStartingWith(const std::vector<std::string>& rows, std::string_view prefix) {
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [&](const std::string& row) { return row.starts_with(prefix); });
  // An empty text stands for no such row, which a test can expect by comparing with "".
  return found == rows.end() ? "" : *found;
}

class DayViewsTest : public ::testing::Test {
 protected:
  // These cases follow the zone table's rules, which the "ZoneRules" setting 0 keeps.
  DayViewsTest() {
    DisplayOptions options;
    options.zoneRules = false;
    model.SetDisplayOptions(options);
  }

  DayViews Views(CivilDateTime date) { return model.RefreshViews(date); }
  // The clock text of the shown date's day times in Jerusalem, with the default customs.
  static std::string ClockOf(CivilDateTime time) {
    return FormatClockTime(time, {.showSeconds = true, .use24Hour = false});
  }
  static DayTimes TimesOf(CivilDateTime date) {
    // Has to agree with Jerusalem() in latitude and longitude, and with standard time two hours
    // ahead, or the expected times drift from the shown ones.
    return DayTimes(
        CurrentPlace{
            .latitude = 31.78, .longitude = 35.21, .utcOffsetHours = 2.0, .isDaylightTime = false},
        date, kDawn72Dusk24);
  }

  // The order counts: the store is built from this folder's path and the model from the store.
  // Dates saved after the model is built still have to show up in its views.
  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
  DayViewModel model{Jerusalem, dates};
};

TEST_F(DayViewsTest, CaptionNamesTheDayItsHolidayAndItsKind) {
  struct Case {
    CivilDateTime date;
    const char* caption;
  };
  const Case cases[] = {
      {Day(2024, 11, 12), "Yom Shlishi, Heshvan 11, 5785"},
      {Day(2024, 10, 3),
       "Yom Hamishi, Tishri 1, 5785\nRosh Hashana - day 1\nYom Tov && Rosh Hodesh"},
      {Day(2024, 10, 4), "Yom Shishi, Tishri 2, 5785\nRosh Hashana - day 2\nYom Tov"},
      {Day(2024, 12, 31), "Yom Shlishi, Kislev 30, 5785\nChanuka - day 6\nRosh Hodesh"},
      {Day(2025, 3, 1), "Shabbat, Adar 1, 5785\nRosh Hodesh"},
      {Day(2024, 10, 2), "Yom Revii, Elul 29, 5784\nErev Rosh Hashana"},
      // The eve of Hanukkah has no row of its own and is named all the same.
      {Day(2025, 12, 14), "Yom Rishon, Kislev 24, 5786\nErev Chanuka"},
      {Day(2024, 12, 25), "Yom Revii, Kislev 24, 5785\nErev Chanuka"},
      {Day(2025, 12, 13), "Shabbat, Kislev 23, 5786"},
      {Day(2025, 12, 15), "Yom Sheni, Kislev 25, 5786\nChanuka - day 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Views(c.date).caption, c.caption);
}

TEST_F(DayViewsTest, TimesRowsFollowTheKindOfDay) {
  struct Case {
    const char* what;
    CivilDateTime date;
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      {"a plain Tuesday",
       Day(2024, 11, 12),
       {},
       {"Parasha", "Musaf", "Yom Tov ends", "Shabbat ends", "Light Candles"}},
      {"a Saturday",
       Day(2024, 11, 9),
       {"Parasha LeH LeHa ", "Shabbat ends at", "Musaf: before"},
       {"Light Candles", "Yom Tov ends"}},
      // A holy day followed by another does not end: the next one's candles follow.
      {"a Friday that is Yom Tov",
       Day(2024, 10, 4),
       {"Musaf: before", "Light Candles at"},
       {"Yom Tov ends", "Shabbat ends"}},
      {"a Shabbat followed by Yom Tov",
       Day(2025, 4, 12),
       {"Light Candles at"},
       {"Shabbat ends", "Yom Tov ends"}},
      {"a first day of Yom Tov followed by the second",
       Day(2025, 4, 13),
       {"Musaf: before", "Light Candles at"},
       {"Yom Tov ends", "Shabbat ends"}},
      {"the last day of Yom Tov",
       Day(2025, 4, 20),
       {"Yom Tov ends at"},
       {"Light Candles", "Shabbat ends"}},
      {"a plain Rosh Hodesh",
       Day(2024, 12, 2),
       {"Parasha PinHas ", "Musaf: before"},
       {"Yom Tov ends", "Shabbat ends", "Light Candles"}},
      {"an eve of Yom Tov", Day(2024, 10, 2), {"Light Candles at"}, {"Musaf", "Yom Tov ends"}},
  };
  for (const Case& c : cases) {
    const auto times = Views(c.date).times;
    EXPECT_EQ(times[0], "Jerusalem") << c.what;
    EXPECT_EQ(times[1], "Standard Time") << c.what;
    for (const auto& row : c.present)
      EXPECT_TRUE(Has(times, row)) << c.what << ": " << row;
    for (const auto& row : c.absent)
      EXPECT_FALSE(Has(times, row)) << c.what << ": " << row;
  }
}

// On the eve of Hanukkah the day views say that the first candle is lit tonight.
TEST_F(DayViewsTest, TheEveOfHanukkahLightsTheFirstCandleTonight) {
  struct Case {
    const char* what;
    CivilDateTime date;
    bool firstCandle;
  };
  const Case cases[] = {
      {"the eve, a Sunday", Day(2025, 12, 14), true},
      {"the eve, a Wednesday", Day(2024, 12, 25), true},
      {"the day before the eve", Day(2025, 12, 13), false},
      {"the first day", Day(2025, 12, 15), false},
  };
  for (const Case& c : cases) {
    const DayViews views = Views(c.date);
    EXPECT_EQ(Has(views.times, "Hanukkah: first candle tonight at "), c.firstCandle) << c.what;
    EXPECT_EQ(views.caption.ends_with("\nErev Chanuka"), c.firstCandle) << c.what;
  }
  model.SetLanguage(Language::hebrew);
  EXPECT_TRUE(Views(Day(2025, 12, 14)).caption.ends_with("\nערב חנוכה"));
}

TEST_F(DayViewsTest, CandlesOnYomTovAreLitAfterNightfallExceptOnFriday) {
  // Sunday 13 April 2025, first day of Pessah: candles for the second day after nightfall.
  const CivilDateTime pessah = Day(2025, 4, 13);
  EXPECT_EQ(RowStartingWith(Views(pessah).times, "Light Candles at"),
            "Light Candles at " + ClockOf(TimesOf(pessah).sunset + MinutesSpan(45.0)));
  // Friday 4 October 2024, second day of Rosh Hashana: for Shabbat, before sunset.
  const CivilDateTime friday = Day(2024, 10, 4);
  EXPECT_EQ(RowStartingWith(Views(friday).times, "Light Candles at"),
            "Light Candles at " + ClockOf(TimesOf(friday).TimeBeforeSunset(18)));
}

// 5785: 14 Nisan fell on Shabbat, so the Fast of the First-born moved to Thursday 12 Nisan.
TEST_F(DayViewsTest, CandlesFollowTheNextDayNotAMovedHolidayRow) {
  const auto afterNightfall = [](CivilDateTime day) {
    return "Light Candles at " + ClockOf(TimesOf(day).sunset + MinutesSpan(45.0));
  };
  const auto beforeSunset = [](CivilDateTime day) {
    return "Light Candles at " + ClockOf(TimesOf(day).TimeBeforeSunset(18));
  };
  struct Case {
    const char* what;
    CivilDateTime day;
    bool israel;
    std::string candles;  // empty: no row
  };
  // The row depends on what the next day is. Thursday leads to a plain Friday, so it has none;
  // Shabbat before Pessah leads to Yom Tov and has to wait for nightfall. In Israel the first day
  // of Pessah and Shemini Atseret are not followed by a second day of Yom Tov, so no candles are
  // due, while Rosh Hashana has two days there as well.
  const Case cases[] = {
      {"the moved fast on Thursday", Day(2025, 4, 10), false, ""},
      {"the Friday before Erev Pessah", Day(2025, 4, 11), false, beforeSunset(Day(2025, 4, 11))},
      {"Shabbat, Erev Pessah", Day(2025, 4, 12), false, afterNightfall(Day(2025, 4, 12))},
      {"the first day of Pessah in the Diaspora", Day(2025, 4, 13), false,
       afterNightfall(Day(2025, 4, 13))},
      {"the first day of Pessah in Israel", Day(2025, 4, 13), true, ""},
      {"Shemini Atseret in Israel", Day(2025, 10, 14), true, ""},
      {"the first day of Rosh Hashana in Israel", Day(2024, 10, 3), true,
       afterNightfall(Day(2024, 10, 3))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MinhagSettings minhag;
    minhag.isDiaspora = c.israel ? 0 : 1;
    model.SetMinhag(minhag);
    // Searches without the "at", so that a row in another wording, such as one for no time, would
    // fail a case that expects none.
    EXPECT_EQ(RowStartingWith(Views(c.day).times, "Light Candles"), c.candles);
  }
  model.SetMinhag(MinhagSettings{});
}

TEST_F(DayViewsTest, HebrewHoursRunFromSunriseAndMinhaEndsAtSunset) {
  const CivilDateTime date = Day(2024, 11, 12);
  const DayTimes times = TimesOf(date);
  const auto rows = Views(date).times;
  // A twelfth hour would be sunset, which has its own row, so the list ends at 11.
  EXPECT_EQ(rows.back(), "Hebrew Hour 11 is at " + ClockOf(times.TimeAtHebrewHour(11)));
  EXPECT_FALSE(Has(rows, "Hebrew Hour 12"));
  EXPECT_EQ(RowStartingWith(rows, "Minha:"),
            "Minha: " + ClockOf(times.TimeAtHebrewHour(9.5)) + " to " + ClockOf(times.sunset));
  EXPECT_EQ(RowStartingWith(rows, "Shema:"), "Shema: " + ClockOf(times.sunrise - MinutesSpan(45)) +
                                                 " to " + ClockOf(times.TimeAtHebrewHour(3)));
  EXPECT_EQ(RowStartingWith(rows, "Mid-day:"), "Mid-day: " + ClockOf(times.TimeAtHebrewHour(6)));
  // The hour is a part of a day, and times 1440 gives minutes. The small addend keeps a length
  // that rounding left just under a whole minute from losing it: 59.999999 becomes 60, not 59.
  const int minutes = static_cast<int>(times.hebrewHour.Days() * 1440 + 5.787037037037037e-6);
  EXPECT_EQ(RowStartingWith(rows, "Hebrew hour length:"),
            "Hebrew hour length: " + std::to_string(minutes) + "mn");
  EXPECT_EQ(RowStartingWith(rows, "Day Length:"),
            "Day Length: " + FormatSpanTime(times.dayLength, {.showSeconds = true}));
}

TEST_F(DayViewsTest, TheComingShabbat) {
  // From a Tuesday, and from the Shabbat itself.
  for (const CivilDateTime shown : {Day(2024, 11, 5), Day(2024, 11, 9)}) {
    const auto main = Views(shown).main;
    ASSERT_EQ(main.size(), 4u);
    EXPECT_EQ(main[0], "This Week's Shabbat (11/09/2024):");
    EXPECT_EQ(main[1], "Parasha LeH LeHa ");
    EXPECT_EQ(main[2],
              "Light Candles before " + ClockOf(TimesOf(Day(2024, 11, 8)).TimeBeforeSunset(18)));
    EXPECT_EQ(main[3], "Shabbat ends after " +
                           ClockOf(TimesOf(Day(2024, 11, 9)).sunset + MinutesSpan(45.0)));
  }
  DisplayOptions europe;
  europe.europe = true;
  europe.seconds = false;
  model.SetDisplayOptions(europe);
  const auto main = Views(Day(2024, 11, 5)).main;
  EXPECT_EQ(main[0], "This Week's Shabbat (09/11/2024):");
  EXPECT_EQ(main[3], "Shabbat ends after " +
                         FormatClockTime(TimesOf(Day(2024, 11, 9)).sunset + MinutesSpan(45.0),
                                         {.showSeconds = false, .use24Hour = true}));
}

TEST_F(DayViewsTest, TheShabbatTimesTakeTheDaylightStateOfTheirOwnDays) {
  // Egypt's clocks went forward on Tuesday 4 May 2004: the Monday before is in standard time,
  // the Friday and Shabbat after it in daylight time.
  const auto cairo = [] { return CityRecord{30.06, 31.25, 120, "Cairo", "Egypt"}; };
  DayViewModel model(cairo, dates);
  DisplayOptions table;
  table.zoneRules = false;
  model.SetDisplayOptions(table);
  const auto monday = model.RefreshViews(Day(2004, 5, 3));
  EXPECT_EQ(monday.times[1], "Standard Time");
  const auto friday = model.RefreshViews(Day(2004, 5, 7));
  EXPECT_EQ(friday.times[1], "Day Light Saving Time");
  EXPECT_EQ(monday.main[2],
            "Light Candles before " + RowStartingWith(friday.times, "Light Candles at").substr(17));
}

TEST_F(DayViewsTest, TheDatabaseGivesTheWallClockOfTheCity) {
  // Israel's summer time of 2025 ran from Friday 28 March to Sunday 26 October.
  const auto jerusalem = [] {
    return CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
  };
  DayViewModel model(jerusalem, dates);
  const auto friday = model.RefreshViews(Day(2025, 6, 20));
  EXPECT_EQ(friday.times[1], "Day Light Saving Time");
  const DayTimes summer = DayTimes(
      CurrentPlace{
          .latitude = 31.78, .longitude = 35.21, .utcOffsetHours = 2.0, .isDaylightTime = true},
      Day(2025, 6, 20), kDawn72Dusk24);
  EXPECT_EQ(RowStartingWith(friday.times, "Light Candles at"),
            "Light Candles at " + ClockOf(summer.TimeBeforeSunset(18)));
  EXPECT_EQ(RowStartingWith(friday.times, "Sunset: "), "Sunset: " + ClockOf(summer.sunset));
  EXPECT_EQ(model.Place().zoneName, "Asia/Jerusalem");
  EXPECT_EQ(model.RefreshViews(Day(2025, 12, 19)).times[1], "Standard Time");

  // Shown on the Wednesday before the change, the Friday's candles are on summer time already
  // (the change is at 02:00 that Friday), and so is the end of Shabbat.
  const auto wednesday = model.RefreshViews(Day(2025, 3, 26));
  EXPECT_EQ(wednesday.times[1], "Standard Time");
  const DayTimes changeDay = DayTimes(
      CurrentPlace{
          .latitude = 31.78, .longitude = 35.21, .utcOffsetHours = 2.0, .isDaylightTime = true},
      Day(2025, 3, 28), kDawn72Dusk24);
  EXPECT_EQ(RowStartingWith(wednesday.main, "Light Candles before"),
            "Light Candles before " + ClockOf(changeDay.TimeBeforeSunset(18)));
  // The special Shabbat adds a row, which moves the candles down from index 2; looking them up by
  // label, as above, does not depend on that.
  EXPECT_EQ(wednesday.main[2], "Shabbat HaHodesh");  // under the Parasha row
}

TEST_F(DayViewsTest, DaysWithoutSunriseOrSunsetShowNoInventedTime) {
  struct Case {
    const char* what;
    CityRecord city;
    CivilDateTime friday;
  };
  const Case cases[] = {
      {"midnight sun",
       {68.97, 33.08, 145, "Murmansk", "Russia", "Europe/Moscow"},
       Day(2025, 6, 20)},
      {"polar night",
       {68.97, 33.08, 145, "Murmansk", "Russia", "Europe/Moscow"},
       Day(2025, 12, 19)},
      {"Tromso's midnight sun",
       {69.65, 18.96, 110, "Tromso", "Norway", "Europe/Oslo"},
       Day(2025, 6, 20)},
      {"the South Pole's polar night",
       {-89.99, 0.0, 290, "South Pole", "Antarctica", "Antarctica/McMurdo"},
       Day(2025, 6, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DayViewModel model([&] { return c.city; }, dates);
    // Friday would have the candles row and Shabbat the row for its end, so both days are tried;
    // TimeSpan(1) is one day.
    for (const CivilDateTime date : {c.friday, c.friday + TimeSpan(1)}) {
      const DayViews views = model.RefreshViews(date);
      EXPECT_TRUE(Has(views.times, "Sunrise: none today"));
      EXPECT_TRUE(Has(views.times, "Sunset: none today"));
      EXPECT_TRUE(Has(views.times, "Shema: no time today"));
      EXPECT_TRUE(Has(views.times, "Minha: no time today"));
      EXPECT_TRUE(Has(views.times, "Day Length: none today"));
      EXPECT_FALSE(Has(views.times, "Hebrew Hour "));
      EXPECT_FALSE(Has(views.times, "Light Candles at"));
      EXPECT_FALSE(Has(views.times, "Shabbat ends at"));
      EXPECT_EQ(views.main[2], "Light Candles: no sunset on Friday");
      EXPECT_EQ(views.main[3], "Shabbat ends: no sunset on Shabbat");
    }
    // The row is not dropped but says that there is no time, so the day is not taken for one
    // without candles.
    EXPECT_TRUE(Has(model.RefreshViews(c.friday).times, "Light Candles: no time today"));
    EXPECT_TRUE(
        Has(model.RefreshViews(c.friday + TimeSpan(1)).times, "Shabbat ends: no time today"));
  }
}

TEST_F(DayViewsTest, ComingEvents) {
  ASSERT_TRUE(dates.SaveDate(Day(2019, 11, 29), "Mira", ""));  // 1 Kislev 5780
  // From 23 October 2024 (Hoshana Rabba): the days that follow, one a day away.
  const auto events = Views(Day(2024, 10, 23)).events;
  const std::vector<EventRow> expected = {
      {0, "[in n days] Hag Name or Event"},
      {1, "[  1] Shemini Atseret"},
      {2, "[  2] Simcha Torah"},
      {9, "[  9] Rosh Hodesh"},
      {10, "[ 10] Rosh Hodesh Heshvan"},
      {39, "[ 39] Rosh Hodesh"},
      {40, "[ 40] Mira, Rosh Hodesh Kislev"},
      {64, "[ 64] Chanuka - day 1"},
      {65, "[ 65] Chanuka - day 2"},
      {66, "[ 66] Chanuka - day 3"},
  };
  EXPECT_EQ(events, expected);
}

// Rosh Hodesh keeps its name beside the title of a day it shares, in every month.
TEST_F(DayViewsTest, RoshHodeshIsNamedBesideTheTitleOfItsDay) {
  struct Case {
    const char* what;
    CivilDateTime from;
    std::size_t row;
    EventRow expected;
  };
  const Case cases[] = {
      {"Chanuka, 30 Kislev", Day(2024, 12, 29), 2, {2, "[  2] Chanuka - day 6, Rosh Hodesh"}},
      {"Chanuka, 1 Tevet", Day(2024, 12, 29), 3, {3, "[  3] Chanuka - day 7, Rosh Hodesh Tevet"}},
      {"the Omer, 30 Nisan", Day(2025, 4, 25), 1, {3, "[  3] Omer 15, Rosh Hodesh"}},
      {"the Omer, 1 Iyar", Day(2025, 4, 25), 2, {4, "[  4] Omer 16, Rosh Hodesh Iyar"}},
      {"the Omer, 1 Sivan", Day(2025, 4, 25), 6, {33, "[ 33] Omer 45, Rosh Hodesh Sivan"}},
      {"a plain Rosh Hodesh", Day(2024, 10, 23), 4, {10, "[ 10] Rosh Hodesh Heshvan"}},
      {"Rosh Hashana is not called so", Day(2024, 9, 30), 2, {3, "[  3] Rosh Hashana - day 1"}},
  };
  for (const Case& c : cases) {
    const auto events = Views(c.from).events;
    ASSERT_GT(events.size(), c.row) << c.what;
    EXPECT_EQ(events[c.row].text, c.expected.text) << c.what;
    EXPECT_EQ(events[c.row].days, c.expected.days) << c.what;
  }
}

TEST_F(DayViewsTest, NotesWithoutAnythingToShow) {
  const DayViews views = Views(Day(2024, 11, 12));
  const std::vector<std::string> expected = {"Sorry! No notes",         "available for this date.",
                                             "If you would like to",    "add a note, click here",
                                             "or select 'Add Date' in", "the menu."};
  EXPECT_EQ(views.notes, expected);
  EXPECT_EQ(views.notesIcon, res::kNoNotesIcon);
}

TEST_F(DayViewsTest, NotesOfAHolidayAndOfPersonalDates) {
  // A one-line description and the day's prayer fill exactly six rows.
  const DayViews tuBishvat = Views(Day(2025, 2, 13));
  const std::vector<std::string> five = {"New year for the trees",  "No Tachanun (Tu BiShvat)",
                                         "If you would like to",    "add a note, click here",
                                         "or select 'Add Date' in", "the menu."};
  EXPECT_EQ(tuBishvat.notes, five);
  EXPECT_EQ(tuBishvat.notesIcon, res::kNotesIcon);

  // 10 Heshvan in three years: long ago, last year, and this year's own.
  ASSERT_TRUE(dates.SaveDate(Day(1990, 10, 29), "Avi", "born in Haifa"));
  ASSERT_TRUE(dates.SaveDate(Day(2023, 10, 25), "Bina", ""));
  ASSERT_TRUE(dates.SaveDate(Day(2024, 11, 11), "Chen", "today"));
  const DayViews views = Views(Day(2024, 11, 11));
  const std::vector<std::string> expected = {
      "34 years ago this day (in 5751):",
      "Avi",
      "born in Haifa",
      "Last year this day:",
      "Bina",
      "This year:",
      "Chen",
      "today",
      "",
      "If you would like to",
      "add a note, click here",
      "or select 'Add Date' in",
      "the menu.",
  };
  EXPECT_EQ(views.notes, expected);
  EXPECT_EQ(views.notesIcon, res::kNotesIcon);
  // Every row of a date leads to its coming years; the holiday's and the invitation's to none.
  const std::vector<std::string> files = {"Avi.hdate",
                                          "Avi.hdate",
                                          "Avi.hdate",
                                          "Bina.hdate",
                                          "Bina.hdate",
                                          "Chen.hdate",
                                          "Chen.hdate",
                                          "Chen.hdate",
                                          "",
                                          "",
                                          "",
                                          "",
                                          ""};
  EXPECT_EQ(views.notesDateFiles, files);
  EXPECT_EQ(tuBishvat.notesDateFiles, std::vector<std::string>(five.size()));
  // A date kept for a later year is headed as this year's.
  ASSERT_TRUE(dates.SaveDate(Day(2025, 11, 1), "Aaron", ""));  // 10 Heshvan 5786
  EXPECT_EQ(Views(Day(2024, 11, 11)).notes[0], "This year:");
}

TEST_F(DayViewsTest, DescriptionLinesBecomeRows) {
  // Yom HaZikaron, 2 Iyar 5785 (4 Iyar is a Friday): six lines, after the Omer count, then the
  // day's prayers and moon.
  const DayViews views = Views(Day(2025, 4, 30));
  const std::vector<std::string> expected = {"Tonight count Omer 18",
                                             "Dedicated to the memory",
                                             "of those who gave",
                                             "their lives for the",
                                             "creation and security",
                                             "of the Jewish state",
                                             "No Tachanun at Minha (eve of Yom HaAtzmaut)",
                                             "Kiddush Levana from 8:09:11p",
                                             "If you would like to",
                                             "add a note, click here",
                                             "or select 'Add Date' in",
                                             "the menu."};
  EXPECT_EQ(views.notes, expected);
}

TEST_F(DayViewsTest, FindNextEventSearchesBothWays) {
  // The search writes the found day into the cursor, while the reference stays put and is what the
  // span is measured from.
  CivilDateTime cursor = Day(2024, 11, 12);
  const CivilDateTime reference = cursor;
  // Back to the last listed day, Simcha Torah; to Rosh Hodesh when it is asked for.
  std::optional<FoundEvent> found =
      model.FindNextEvent(cursor, reference, SearchDirection::backward, {});
  // 25 October is 18 days before 12 November, hence the span of -18. 1 and 2 November are Rosh
  // Hodesh and passed over, as the empty options do not ask for it.
  EXPECT_EQ(cursor, Day(2024, 10, 25));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->span.Days(), -18.0);
  cursor = reference;
  found = model.FindNextEvent(cursor, reference, SearchDirection::backward, {.roshHodesh = true});
  EXPECT_EQ(cursor, Day(2024, 11, 2));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->day.day, 1);
  // At the edge of the calendar the search stops.
  cursor = Day(101, 1, 1);
  found = model.FindNextEvent(cursor, cursor, SearchDirection::backward, {});
  EXPECT_FALSE(found);
}

TEST_F(DayViewsTest, TheLastCoveredDayIsADayLikeAnyOther) {
  // Its coming Shabbat lies past the calendar's end: it has times but no Hebrew date.
  RecordingNotifier notifier;
  const ScopedNotifier scoped(notifier);
  const DayViews views = Views(CoveredDays().last);
  EXPECT_TRUE(views.caption.starts_with("Yom Rishon, Elul 29, 7189")) << views.caption;
  EXPECT_EQ(views.events.size(), 1u);  // the heading: no event lies ahead
  // Candle times need just the civil day, but the Parasha needs a Hebrew date, which this Shabbat
  // lacks.
  EXPECT_TRUE(Has(views.main, "Light Candles before "));
  EXPECT_FALSE(Has(views.main, "Parasha "));
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// A date marked after sunset is shown on the next civil day's Hebrew day, and counts its years
// from that day's Hebrew year: the evening of 29 Elul is already the new year.
TEST(DayViewsAfterSunsetTest, NotesFollowTheMark) {
  // The marks live in the settings database, so this store gets one; the registry comes before it
  // because the store is given its address.
  TempFolder documents;
  RegistryStore registry(documents / "registry.sqlite3");
  PersonalDateStore dates(documents.Path(), &registry);
  DayViewModel model{Jerusalem, dates};
  // 9 Heshvan 5751 and 5784 in the evening, and 29 Elul 5784 in the evening.
  ASSERT_TRUE(dates.SaveDate(Day(1990, 10, 28), "Avi", ""));
  ASSERT_TRUE(dates.SaveDate(Day(2023, 10, 24), "Bina", ""));
  ASSERT_TRUE(dates.SaveDate(Day(2024, 10, 2), "Dana", ""));
  ASSERT_TRUE(dates.SaveDate(Day(2023, 10, 24), "Unmarked", ""));
  // Unmarked gets no mark. It shares Bina's civil day, which is 9 Heshvan by daylight, so it must
  // not show on 10 Heshvan.
  for (const char* name : {"Avi", "Bina", "Dana"})
    ASSERT_TRUE(dates.SetAfterSunset(name, true));

  const std::vector<std::string> heshvan10 = model.RefreshViews(Day(2024, 11, 11)).notes;
  const std::vector<std::string> expected = {"34 years ago this day (in 5751):", "Avi",
                                             "Last year this day:", "Bina"};
  ASSERT_GE(heshvan10.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(heshvan10.begin(), heshvan10.begin() + 4), expected);
  EXPECT_EQ(std::count(heshvan10.begin(), heshvan10.end(), "Unmarked"), 0);

  // Rosh Hashana 5786, under its own description.
  const std::vector<std::string> tishri1 = model.RefreshViews(Day(2025, 9, 23)).notes;
  ASSERT_GE(tishri1.size(), 3u);
  // Row 0 is the holiday's text. The mark turns 29 Elul 5784 into 1 Tishri 5785, one year before
  // 5786; counted from the Hebrew year of the unmarked day it would be two.
  EXPECT_EQ(std::vector<std::string>(tishri1.begin() + 1, tishri1.begin() + 3),
            (std::vector<std::string>{"Last year this day:", "Dana"}));
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// The day views of a city with settings as Load reads them: `chosenMinutes` as the user's
// CandleLighting, or none of the user's.
class CityCustomTest : public ::testing::Test {
 protected:
  DayViews ViewsWith(std::optional<int> chosenMinutes, CityRecord city, CivilDateTime date) {
    MinhagSettings minhag;
    minhag.candleLightingChosen = chosenMinutes.has_value();
    minhag.candleLightingMinutes = chosenMinutes.value_or(18);
    DayViewModel model{[city] { return city; }, dates};
    DisplayOptions options;
    options.zoneRules = false;
    model.SetDisplayOptions(options);
    model.SetMinhag(minhag);
    return model.RefreshViews(date);
  }
  static std::string BeforeSunset(CivilDateTime date, double minutes) {
    const DayTimes times(
        CurrentPlace{
            .latitude = 31.78, .longitude = 35.21, .utcOffsetHours = 2.0, .isDaylightTime = false},
        date, kDawn72Dusk24);
    return FormatClockTime(times.TimeBeforeSunset(minutes), {.showSeconds = true});
  }

  TempFolder documents;
  PersonalDateStore dates{documents.Path()};
};

TEST_F(CityCustomTest, JerusalemLightsFortyMinutesBeforeSunsetUnlessTheUserChoseMinutes) {
  const CivilDateTime friday = Day(2024, 11, 8);
  const CityRecord jerusalem = Jerusalem();
  struct Case {
    const char* what;
    std::optional<int> chosen;
    CityRecord city;
    std::string row;
  };
  // The name begins with Jerusalem and the coordinates are the same, so a custom found by position
  // or by the start of the name would show up here.
  CityRecord elsewhere = jerusalem;
  elsewhere.name = "Jerusalem Heights";  // a city of the user's, no custom of its own
  const Case cases[] = {
      {"no minutes of the user's", std::nullopt, jerusalem,
       "Light Candles (city custom, 40 min) at " + BeforeSunset(friday, 40)},
      {"the user chose 18, the default", 18, jerusalem,
       "Light Candles at " + BeforeSunset(friday, 18)},
      {"the user chose 30", 30, jerusalem, "Light Candles at " + BeforeSunset(friday, 30)},
      {"a city without a custom", std::nullopt, elsewhere,
       "Light Candles at " + BeforeSunset(friday, 18)},
  };
  for (const Case& c : cases) {
    // The row names the custom only where it decided the minutes, so a 40 in place of the usual 18
    // is explained on the spot.
    EXPECT_EQ(RowStartingWith(ViewsWith(c.chosen, c.city, friday).times, "Light Candles"), c.row)
        << c.what;
  }
  // The Shabbat of the main view is lit by the same minutes.
  EXPECT_EQ(RowStartingWith(ViewsWith(std::nullopt, jerusalem, friday).main, "Light Candles"),
            "Light Candles before " + BeforeSunset(friday, 40));
}

TEST_F(CityCustomTest, CandlesLitAfterNightfallDoNotMentionTheCustom) {
  // Sunday 13 April 2025, first day of Pessah: candles for the second day after nightfall.
  const auto times = ViewsWith(std::nullopt, Jerusalem(), Day(2025, 4, 13)).times;
  // The custom counts minutes before sunset and plays no part after nightfall; the "at" right
  // after the label shows that it is not mentioned.
  EXPECT_TRUE(Has(times, "Light Candles at ")) << RowStartingWith(times, "Light Candles");
}

TEST_F(DayViewsTest, TheTimesOfTheOpinionsShowWhenTicked) {
  MinhagSettings minhag;
  const CivilDateTime tammuz = Day(2024, 7, 23);  // the Fast of Tammuz
  model.SetMinhag(minhag);
  const std::vector<std::string> plain = Views(tammuz).times;
  EXPECT_FALSE(Has(plain, "Dawn (16.1")) << "none are shown by default";

  for (const Zman zman :
       {Zman::alot16_1, Zman::plagHamincha, Zman::fastBegins, Zman::fastEnds, Zman::chametzEatGra})
    SetZmanShown(minhag, zman, true);
  // The loop changes only the local settings; the model knows of them after this call.
  model.SetMinhag(minhag);
  const DayViews fast = Views(tammuz);
  // Marks the day as a dawn fast, which the fast times belong to. The lambda below takes a time
  // without checking for one, so it fits only opinions that have a time on this day.
  const Zmanim zmanim = ZmanimOn(model.Place(), tammuz, {.dawnFast = true});
  const auto row = [&](Zman zman) {
    return std::string(NameOf(zman).label) + ": " + ClockOf(*zmanim.Time(zman));
  };
  for (const Zman zman : {Zman::alot16_1, Zman::plagHamincha, Zman::fastBegins, Zman::fastEnds})
    EXPECT_TRUE(Has(fast.times, row(zman))) << NameOf(zman).name;
  // Ticked as well, but it belongs to Erev Pesach, so it is looked for by label and not by a
  // computed row.
  EXPECT_FALSE(Has(fast.times, NameOf(Zman::chametzEatGra).label)) << "not Erev Pesach";
  // The rows of the view as it was are all still there, in their order.
  std::vector<std::string> kept;
  // Leaves out the added rows and keeps the rest in sequence, so equality with the plain list
  // shows that no old row was lost, changed or moved.
  for (const std::string& r : fast.times) {
    if (std::find(plain.begin(), plain.end(), r) != plain.end()) kept.push_back(r);
  }
  EXPECT_EQ(kept, plain);

  const DayViews plainDay = Views(Day(2024, 7, 24));
  EXPECT_TRUE(Has(plainDay.times, NameOf(Zman::plagHamincha).label));
  EXPECT_FALSE(Has(plainDay.times, NameOf(Zman::fastBegins).label));
  EXPECT_TRUE(Has(Views(Day(2024, 4, 22)).times, NameOf(Zman::chametzEatGra).label));
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// The day's learning of the schedules chosen in Options, none by default; Pirkei Avot follows
// the calendar of the customs.
TEST_F(DayViewsTest, TheLearningOfTheChosenSchedules) {
  EXPECT_TRUE(Views(Day(2018, 4, 7)).learning.empty());
  DisplayOptions options;
  options.learningShown =
      static_cast<std::int32_t>(LearningScheduleBit(LearningSchedule::dafYomi) |
                                LearningScheduleBit(LearningSchedule::pirkeiAvot));
  model.SetDisplayOptions(options);
  MinhagSettings israel;
  israel.isDiaspora = false;
  model.SetMinhag(israel);
  std::vector<std::string> lines;
  for (const LearningRow& row : Views(Day(2018, 4, 7)).learning)
    lines.push_back(row.Line());
  EXPECT_EQ(lines, (std::vector<std::string>{"Daf Yomi: Horayot 7", "Pirkei Avot 1"}));
  MinhagSettings diaspora;
  diaspora.isDiaspora = true;
  model.SetMinhag(diaspora);
  model.SetLanguage(Language::hebrew);
  const std::vector<LearningRow> hebrew = Views(Day(2018, 4, 7)).learning;
  ASSERT_EQ(hebrew.size(), 1u);  // 22 Nisan, still Pessah outside Israel
  EXPECT_EQ(hebrew[0].Line(), "דף יומי: הוריות ז׳");
  EXPECT_EQ(hebrew[0].name, "daf-yomi");
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// The kinds left out of the views, as Options stores them.
class DayViewKindsTest : public DayViewsTest {
 protected:
  void LeaveOut(ItemKinds kinds) {
    DisplayOptions options;
    options.zoneRules = false;
    options.learningShown =
        static_cast<std::int32_t>(LearningScheduleBit(LearningSchedule::dafYomi));
    options.viewKindsLeftOut = static_cast<std::int32_t>(kinds);
    model.SetDisplayOptions(options);
  }
};

constexpr ItemKinds kNone = 0;
constexpr ItemKinds kOmer = KindBit(ItemKind::omer);
constexpr ItemKinds kNational = KindBit(ItemKind::nationalDay);
constexpr ItemKinds kMoon = KindBit(ItemKind::moon);

// Yom HaZikaron 5785 shares its day with the Omer and the opening of Kiddush Levana: each kind
// left out takes its own part of the caption and the notes, and the day's prayers stay.
TEST_F(DayViewKindsTest, ADayOfSeveralKindsShowsThoseChosen) {
  const std::vector<std::string> memorial = {"Dedicated to the memory", "of those who gave",
                                             "their lives for the", "creation and security",
                                             "of the Jewish state"};
  const std::string tachanun = "No Tachanun at Minha (eve of Yom HaAtzmaut)";
  const std::string levana = "Kiddush Levana from 8:09:11p";
  struct Case {
    ItemKinds leftOut;
    std::string title;  // the caption's second line, empty for none
    std::vector<std::string> notes;
  };
  std::vector<std::string> all = {"Tonight count Omer 18"};
  all.insert(all.end(), memorial.begin(), memorial.end());
  all.insert(all.end(), {tachanun, levana});
  std::vector<std::string> withoutOmer = memorial;
  withoutOmer.insert(withoutOmer.end(), {tachanun, levana});
  const Case cases[] = {
      {kNone, "Yom HaZikaron - Omer 17", all},
      {kOmer, "Yom HaZikaron", withoutOmer},
      {kNational, "Omer 17", {"Tonight count Omer 18", tachanun, levana}},
      {kNational | kOmer | kMoon, "", {tachanun}},
  };
  for (const Case& c : cases) {
    LeaveOut(c.leftOut);
    const DayViews views = Views(Day(2025, 4, 30));
    const std::string caption = "Yom Revii, Iyar 2, 5785";
    EXPECT_EQ(views.caption, c.title.empty() ? caption : caption + "\n" + c.title) << c.leftOut;
    std::vector<std::string> notes = c.notes;
    notes.insert(notes.end(), {"If you would like to", "add a note, click here",
                               "or select 'Add Date' in", "the menu."});
    EXPECT_EQ(views.notes, notes) << c.leftOut;
  }
  // With nothing of a day left, its notes say there is nothing, and it has no notes icon.
  LeaveOut(KindBit(ItemKind::minorHoliday));
  const DayViews tuBishvat = Views(Day(2025, 2, 13));
  EXPECT_EQ(tuBishvat.notes[0], "No Tachanun (Tu BiShvat)");
  LeaveOut(AllItemKinds());
  EXPECT_EQ(Views(Day(2024, 11, 12)).notesIcon, res::kNoNotesIcon);
  EXPECT_EQ(Views(Day(2024, 10, 3)).caption, "Yom Hamishi, Tishri 1, 5785");
}

// The coming events skip a day whose every item is of a kind left out, and still list nine.
TEST_F(DayViewKindsTest, ComingEventsOfTheKindsChosen) {
  ASSERT_TRUE(dates.SaveDate(Day(2019, 11, 29), "Mira", ""));  // 1 Kislev 5780
  struct Case {
    ItemKinds leftOut;
    std::vector<std::string> rows;  // after the heading
  };
  const Case cases[] = {
      {KindBit(ItemKind::roshHodesh),
       {"[  1] Shemini Atseret", "[  2] Simcha Torah", "[ 40] Mira", "[ 64] Chanuka - day 1",
        "[ 65] Chanuka - day 2", "[ 66] Chanuka - day 3", "[ 67] Chanuka - day 4",
        "[ 68] Chanuka - day 5", "[ 69] Chanuka - day 6"}},
      {KindBit(ItemKind::personal) | KindBit(ItemKind::yomTov) | KindBit(ItemKind::minorHoliday),
       {"[  9] Rosh Hodesh", "[ 10] Rosh Hodesh Heshvan", "[ 39] Rosh Hodesh",
        "[ 40] Rosh Hodesh Kislev", "[ 69] Rosh Hodesh", "[ 70] Rosh Hodesh Tevet",
        "[ 79] Fast of Tevet", "[ 96] Ardel's Birthday", "[ 99] Rosh Hodesh Shevat"}},
  };
  for (const Case& c : cases) {
    LeaveOut(c.leftOut);
    const std::vector<EventRow> events = Views(Day(2024, 10, 23)).events;
    std::vector<std::string> rows;
    for (std::size_t i = 1; i < events.size(); ++i)
      rows.push_back(events[i].text);
    EXPECT_EQ(rows, c.rows) << c.leftOut;
  }
  // With every kind left out the list holds its heading alone, and the search ends.
  LeaveOut(AllItemKinds());
  EXPECT_EQ(Views(Day(2024, 10, 23)).events.size(), 1u);
}

// The main view's named Shabbat and its candles go with their kinds; the Times view keeps
// every time, and the learning goes with its kind whatever schedules are chosen.
TEST_F(DayViewKindsTest, MainViewTimesAndLearning) {
  LeaveOut(kNone);
  const DayViews all = Views(Day(2025, 3, 3));  // the week of Shabbat Zachor
  ASSERT_TRUE(Has(all.main, "Shabbat Zachor"));
  ASSERT_TRUE(Has(all.main, "Light Candles before"));
  ASSERT_FALSE(all.learning.empty());
  LeaveOut(KindBit(ItemKind::specialShabbat) | KindBit(ItemKind::candles) |
           KindBit(ItemKind::learning));
  const DayViews fewer = Views(Day(2025, 3, 3));
  EXPECT_EQ(fewer.main, (std::vector<std::string>{all.main[0], all.main[1]}));
  EXPECT_EQ(fewer.times, all.times);
  EXPECT_TRUE(fewer.learning.empty());
  const DayViews friday = Views(Day(2025, 3, 7));
  EXPECT_TRUE(Has(friday.times, "Light Candles at "));
}

}  // namespace
}  // namespace orelin
