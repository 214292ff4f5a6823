#include "views/month_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace orelin {
namespace {

// Jerusalem on the clock of the time-zone database; its sunsets are those of the almanacs
// (16:43 at the end of December, 19:10 in mid-April), so the times below can be checked
// against any printed Jewish calendar with the same 18 and 45 minutes.
CityRecord Jerusalem() {
  return CityRecord{31.78, 35.21, 135, "Jerusalem", "Israel", "Asia/Jerusalem"};
}

// Sets just the city, the calendar and the language. The customs keep their defaults, and the
// tests that need personal dates, a today or a shown date add them to the result.
MonthSource SourceOf(bool diaspora, Language language = Language::english) {
  MonthSource source;
  source.city = Jerusalem();
  source.minhag.isDiaspora = diaspora ? 1 : 0;
  source.language = language;
  return source;
}

// Uses EXPECT because a Google Test ASSERT cannot be used in a function that returns a value. A
// refused month therefore yields an empty page and the test runs on, to fail at the lookups
// instead of reading an empty optional.
MonthPage Page(int year, int month, const MonthSource& source) {
  const std::optional<MonthPage> page = ComposeMonth(year, month, source);
  EXPECT_TRUE(page.has_value()) << year << '-' << month;
  return page.value_or(MonthPage{});
}

// Cells are stored in day order, so day 1 is at index 0. Using at() makes a missing day throw: on
// an empty page day 1 is already out of range. The result refers into the page, which must outlive
// it.
const MonthCell& CellOfDay(const MonthPage& page, int day) {
  return page.cells.at(static_cast<std::size_t>(day - 1));
}

TEST(MonthPageTest, TitleNamesTheCivilMonthAndTheHebrewMonthsItSpans) {
  struct Case {
    const char* why;
    int year, month;
    std::string title, hebrewTitle;
    int firstColumn, rowCount;
  };
  // Columns count from Sunday as 0, and the rows are the leading blanks plus the days, divided by
  // seven and rounded up. March 2024 starts on a Friday: 5 + 31 = 36 squares, so 6 rows. February
  // 2026 starts on a Sunday: 0 + 28 gives exactly 4. The Hebrew year is written twice only where
  // it changes within the month.
  const Case cases[] = {
      {"across the Hebrew new year", 2024, 10, "October 2024", "Elul 5784 - Tishri 5785", 2, 5},
      {"Pessah and the Omer", 2025, 4, "April 2025", "Nisan - Iyar 5785", 2, 5},
      {"a leap year's two Adars", 2024, 3, "March 2024", "Adar I - Adar II 5784", 5, 6},
      {"three Hebrew months", 2024, 12, "December 2024", "Heshvan - Kislev 5785", 0, 5},
      {"February of a common year fills four weeks", 2026, 2, "February 2026", "Shevat - Adar 5786",
       0, 4},
  };
  for (const Case& c : cases) {
    // Adds the reason of the case to a failure below, which would otherwise show just the two
    // values.
    SCOPED_TRACE(c.why);
    const MonthPage page = Page(c.year, c.month, SourceOf(true));
    EXPECT_EQ(page.title, c.title);
    EXPECT_EQ(page.hebrewTitle, c.hebrewTitle);
    EXPECT_EQ(page.firstColumn, c.firstColumn);
    EXPECT_EQ(page.rowCount, c.rowCount);
    EXPECT_EQ(page.place, "Jerusalem (Asia/Jerusalem)");
  }
}

// What one square holds; the texts are compared whole, an empty one must be empty.
struct CellCase {
  const char* why;
  int year, month, day;
  bool diaspora = false;
  std::string hebrewDay{}, hebrewMonth{};
  std::vector<std::string> events{};
  std::string omer{}, candles{}, portion{}, holyDayEnd{};
  bool yomTov = false, fast = false, roshHodesh = false;
};

TEST(MonthPageTest, EachSquareHoldsItsDayAsAWallCalendarWritesIt) {
  const CellCase cases[] = {
      // October 2024: Rosh Hashana on Thursday and Friday, Yom Kippur on Shabbat.
      {.why = "Erev Rosh Hashana lights before sunset",
       .year = 2024,
       .month = 10,
       .day = 2,
       .diaspora = true,
       .hebrewDay = "29",
       .events = {"Erev Rosh Hashana"},
       .candles = "Candles 6:04p"},
      {.why = "the first day of Rosh Hashana opens Tishri, and its second night is lit after "
              "nightfall",
       .year = 2024,
       .month = 10,
       .day = 3,
       .diaspora = true,
       .hebrewDay = "1",
       .hebrewMonth = "Tishri",
       .events = {"Rosh Hashana - day 1"},
       .candles = "Candles after 7:06p",
       .yomTov = true},
      {.why = "the second day, a Friday, lights for Shabbat before sunset",
       .year = 2024,
       .month = 10,
       .day = 4,
       .diaspora = true,
       .hebrewDay = "2",
       .events = {"Rosh Hashana - day 2"},
       .candles = "Candles 6:02p",
       .yomTov = true},
      {.why = "Shabbat Shuva ends with its time",
       .year = 2024,
       .month = 10,
       .day = 5,
       .diaspora = true,
       .hebrewDay = "3",
       .portion = "Haazinu, Shabbat Shuva",
       .holyDayEnd = "Shabbat ends 7:04p"},
      {.why = "Yom Kippur on Shabbat: a fast and a Yom Tov that ends",
       .year = 2024,
       .month = 10,
       .day = 12,
       .diaspora = true,
       .hebrewDay = "10",
       .events = {"Yom Kippur"},
       .portion = "A'hare-Mot PinHas",
       .holyDayEnd = "Shabbat ends 6:55p",
       .yomTov = true,
       .fast = true},
      // April 2025: Pessah from Sunday, the Omer from its second day.
      {.why = "Erev Pessah on Shabbat lights once Shabbat ends",
       .year = 2025,
       .month = 4,
       .day = 12,
       .diaspora = true,
       .hebrewDay = "14",
       .candles = "Candles after 7:51p",
       .portion = "Tsav, Shabbat HaGadol"},
      {.why = "the first Omer day, with its title apart from the count",
       .year = 2025,
       .month = 4,
       .day = 14,
       .diaspora = true,
       .hebrewDay = "16",
       .events = {"Pessah - day 2"},
       .omer = "Omer 1",
       .holyDayEnd = "Yom Tov ends 7:53p",
       .yomTov = true},
      {.why = "Rosh Hodesh Iyar's first day ends Nisan",
       .year = 2025,
       .month = 4,
       .day = 28,
       .diaspora = true,
       .hebrewDay = "30",
       .events = {"Rosh Hodesh"},
       .omer = "Omer 15",
       .roshHodesh = true},
      {.why = "Iyar begins on the second day of Rosh Hodesh",
       .year = 2025,
       .month = 4,
       .day = 29,
       .diaspora = true,
       .hebrewDay = "1",
       .hebrewMonth = "Iyar",
       .events = {"Rosh Hodesh"},
       .omer = "Omer 16",
       .roshHodesh = true},
      // March 2024, a leap year: Adar I gives way to Adar II, and the fast of Esther moves off
      // Shabbat to Thursday.
      {.why = "the first square names its Hebrew month",
       .year = 2024,
       .month = 3,
       .day = 1,
       .diaspora = true,
       .hebrewDay = "21",
       .hebrewMonth = "Adar I",
       .candles = "Candles 5:19p"},
      {.why = "Adar II begins",
       .year = 2024,
       .month = 3,
       .day = 11,
       .diaspora = true,
       .hebrewDay = "1",
       .hebrewMonth = "Adar II",
       .events = {"Rosh Hodesh"},
       .roshHodesh = true},
      {.why = "the fast of Esther, moved to Thursday",
       .year = 2024,
       .month = 3,
       .day = 21,
       .diaspora = true,
       .hebrewDay = "11",
       .events = {"Ester's Fast"},
       .fast = true},
      {.why = "Purim of Adar II",
       .year = 2024,
       .month = 3,
       .day = 24,
       .diaspora = true,
       .hebrewDay = "14",
       .events = {"Purim"}},
      // December 2024: Hanukkah goes on into January.
      {.why = "the first day of Hanukkah",
       .year = 2024,
       .month = 12,
       .day = 26,
       .diaspora = true,
       .hebrewDay = "25",
       .events = {"Chanuka - day 1"}},
      {.why = "the Friday of Hanukkah lights for Shabbat",
       .year = 2024,
       .month = 12,
       .day = 27,
       .diaspora = true,
       .hebrewDay = "26",
       .events = {"Chanuka - day 2"},
       .candles = "Candles 4:25p"},
      {.why = "Hanukkah and Rosh Hodesh on one day",
       .year = 2024,
       .month = 12,
       .day = 31,
       .diaspora = true,
       .hebrewDay = "30",
       .events = {"Chanuka - day 6", "Rosh Hodesh"},
       .roshHodesh = true},
      // The two calendars part on the last days of Pessah 2025.
      {.why = "Diaspora: the seventh day on Shabbat leads into an eighth",
       .year = 2025,
       .month = 4,
       .day = 19,
       .diaspora = true,
       .hebrewDay = "21",
       .events = {"Pessah - day 7"},
       .omer = "Omer 6",
       .candles = "Candles after 7:56p",
       .portion = "Beshalla'h PinHas",
       .yomTov = true},
      {.why = "Israel: the seventh day on Shabbat ends the festival",
       .year = 2025,
       .month = 4,
       .day = 19,
       .hebrewDay = "21",
       .events = {"Pessah - day 7"},
       .omer = "Omer 6",
       .portion = "Beshalla'h PinHas",
       .holyDayEnd = "Shabbat ends 7:56p",
       .yomTov = true},
      {.why = "Diaspora: the eighth day is Yom Tov",
       .year = 2025,
       .month = 4,
       .day = 20,
       .diaspora = true,
       .hebrewDay = "22",
       .events = {"Pessah - day 8"},
       .omer = "Omer 7",
       .holyDayEnd = "Yom Tov ends 7:57p",
       .yomTov = true},
      {.why = "Israel: the eighth day is a weekday",
       .year = 2025,
       .month = 4,
       .day = 20,
       .hebrewDay = "22",
       .omer = "Omer 7"},
      {.why = "Israel: the first day of Pessah alone is Yom Tov",
       .year = 2025,
       .month = 4,
       .day = 13,
       .hebrewDay = "15",
       .events = {"Pessah - day 1"},
       .holyDayEnd = "Yom Tov ends 7:52p",
       .yomTov = true},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.why);
    const MonthPage page = Page(c.year, c.month, SourceOf(c.diaspora));
    const MonthCell& cell = CellOfDay(page, c.day);
    EXPECT_EQ(cell.civilDay, c.day);
    EXPECT_EQ(cell.hebrewDay, c.hebrewDay);
    EXPECT_EQ(cell.hebrewMonth, c.hebrewMonth);
    EXPECT_EQ(cell.events, c.events);
    EXPECT_EQ(cell.omer, c.omer);
    EXPECT_EQ(cell.candles, c.candles);
    EXPECT_EQ(cell.portion, c.portion);
    EXPECT_EQ(cell.holyDayEnd, c.holyDayEnd);
    EXPECT_EQ(cell.yomTov, c.yomTov);
    EXPECT_EQ(cell.fast, c.fast);
    EXPECT_EQ(cell.roshHodesh, c.roshHodesh);
  }
}

TEST(MonthPageTest, EveryShabbatHasItsPortionOrAHolidayReadingAndEveryFridayItsCandles) {
  // A whole year of months: no Shabbat square is left without a reading or an end time, no
  // Friday without candles, and only Shabbat squares carry a portion.
  for (int month = 1; month <= 12; ++month) {
    const MonthPage page = Page(2025, month, SourceOf(true));
    for (const MonthCell& cell : page.cells) {
      // The date identifies the failing square, as the same checks run over a whole year of them.
      SCOPED_TRACE(cell.date.ShortDateText());
      if (cell.date.DayOfWeek() == kFriday) {
        EXPECT_FALSE(cell.candles.empty());
      }
      if (cell.shabbat) {
        EXPECT_FALSE(cell.portion.empty());
        // Either line will do, because a Shabbat followed by a Yom Tov shows candles in place of
        // an end time. 12 April 2025, the eve of Pessah, is such a day.
        EXPECT_TRUE(!cell.holyDayEnd.empty() || !cell.candles.empty());
      } else {
        EXPECT_TRUE(cell.portion.empty());
      }
    }
  }
}

TEST(MonthPageTest, GridPlacesDayOneUnderItsWeekdayAndLeavesOtherSquaresEmpty) {
  const MonthPage page = Page(2024, 3, SourceOf(true));  // 1 March 2024 was a Friday
  // Thursday's square in the first row lies before the 1st, so it has no cell.
  EXPECT_EQ(page.CellAt(0, 4), nullptr);
  // The null check must stop the test here, since the next line reads through the pointer.
  ASSERT_NE(page.CellAt(0, 5), nullptr);
  EXPECT_EQ(page.CellAt(0, 5)->civilDay, 1);
  // Day 31 is 30 squares after column 5: 5 + 30 = 35, which is row 5, column 0. The square after
  // it is already past the month.
  ASSERT_NE(page.CellAt(5, 0), nullptr);
  EXPECT_EQ(page.CellAt(5, 0)->civilDay, 31);
  EXPECT_EQ(page.CellAt(5, 1), nullptr);
  EXPECT_EQ(page.CellAt(-1, 0), nullptr);
  // Column 7 must not run on into the next row, where the same running index would be Sunday 3
  // March.
  EXPECT_EQ(page.CellAt(0, 7), nullptr);
  EXPECT_EQ(page.weekdays.front(), "Sunday");
  EXPECT_EQ(page.weekdays.back(), "Shabbat");
}

TEST(MonthPageTest, FooterTellsTheCustomsAndTheCalendar) {
  MonthSource source = SourceOf(false);
  source.minhag.candleLightingMinutes = 40;
  source.minhag.yomTovEndMinutes = 42.5;
  const MonthPage page = Page(2025, 4, source);
  EXPECT_EQ(page.footer,
            "Candle lighting 40 min before sunset. Shabbat and Yom Tov end 42.5 min after sunset. "
            "Holidays and readings of the Israel calendar.");
  // The customs move the times themselves too.
  EXPECT_EQ(CellOfDay(page, 4).candles, "Candles 6:21p");

  // The end by another rule; the minutes stay for the nights the sun stays above the degrees.
  const struct {
    HolyDayEndRule rule;
    const char* ends;
  } rules[] = {
      {HolyDayEndRule::seventyTwoMinutes, "end 72 min after sunset. Holidays"},
      {HolyDayEndRule::degrees, "end with the sun 7.083° below the horizon. Holidays"},
  };
  source.minhag.yomTovEndDegrees = 7.083;
  for (const auto& [rule, ends] : rules) {
    source.minhag.yomTovEndRule = static_cast<int>(rule);
    const MonthPage other = Page(2025, 4, source);
    EXPECT_NE(other.footer.find(ends), std::string::npos) << other.footer;
    EXPECT_TRUE(other.footer.ends_with("readings of the Israel calendar.")) << other.footer;
  }
  // Saturday 5 April 2025: Shabbat ends 72 minutes after its sunset on the page as in the views.
  source.minhag.yomTovEndRule = static_cast<int>(HolyDayEndRule::seventyTwoMinutes);
  const MonthCell shabbat = CellOfDay(Page(2025, 4, source), 5);
  source.minhag.yomTovEndRule = 0;
  source.minhag.yomTovEndMinutes = 72;
  EXPECT_EQ(shabbat.holyDayEnd, CellOfDay(Page(2025, 4, source), 5).holyDayEnd);
  EXPECT_FALSE(shabbat.holyDayEnd.empty());
}

// Jerusalem lights 40 minutes before sunset while the user has set no minutes of their own, on
// the page as in the day views; minutes the user set win.
TEST(MonthPageTest, JerusalemsOwnCandleMinutesHoldUntilTheUserSetsSome) {
  MonthSource source = SourceOf(false);
  // The stored minutes stay at their default; only the flag changes, so it alone decides whether
  // the city's custom applies.
  source.minhag.candleLightingChosen = false;
  const MonthPage custom = Page(2025, 4, source);
  EXPECT_EQ(CellOfDay(custom, 4).candles, "Candles 6:21p");
  EXPECT_TRUE(custom.footer.starts_with("Candle lighting 40 min before sunset.")) << custom.footer;
  source.minhag.candleLightingChosen = true;
  // A page is a finished value and does not follow later changes to the source, so it has to be
  // composed again.
  const MonthPage chosen = Page(2025, 4, source);
  // Both times come from one sunset, 7:01p on Friday 4 April 2025: 40 minutes earlier is 6:21p,
  // and 18 minutes earlier is 6:43p.
  EXPECT_EQ(CellOfDay(chosen, 4).candles, "Candles 6:43p");
  EXPECT_TRUE(chosen.footer.starts_with("Candle lighting 18 min before sunset.")) << chosen.footer;
}

TEST(MonthPageTest, TodayTheShownDateAndPersonalDatesAreMarked) {
  // Declared before the store, so the folder is destroyed after it and is still there while the
  // store is in use.
  TempFolder documents;
  PersonalDateStore dates(documents.Path());
  // A birthday of 16 Kislev: its anniversary in 5785 is 17 December 2024.
  ASSERT_TRUE(dates.SaveDate(CivilDateTime::FromParts(1990, 12, 3), "Dana", ""));
  MonthSource source = SourceOf(true);
  // The source holds a plain pointer and does not own the store, which must therefore live as long
  // as pages are composed from it.
  source.personalDates = &dates;
  // The time of day is there to show that the mark goes by the day alone.
  source.today = CivilDateTime::FromParts(2024, 12, 5, 15, 30);
  source.shown = CivilDateTime::FromParts(2024, 12, 9);
  const MonthPage page = Page(2024, 12, source);
  // Going over all the squares proves that each mark stands on its one day and nowhere else.
  for (const MonthCell& cell : page.cells) {
    SCOPED_TRACE(cell.civilDay);
    EXPECT_EQ(cell.today, cell.civilDay == 5);
    EXPECT_EQ(cell.shown, cell.civilDay == 9);
    EXPECT_EQ(cell.personal,
              cell.civilDay == 17 ? std::vector<std::string>{"Dana"} : std::vector<std::string>{});
  }
  // Another month holds neither mark.
  const MonthPage january = Page(2025, 1, source);
  for (const MonthCell& cell : january.cells) {
    EXPECT_FALSE(cell.today || cell.shown);
  }
}

TEST(MonthPageTest, HebrewPageWritesNamesAndNumbersInHebrewLetters) {
  const MonthPage page = Page(2025, 4, SourceOf(true, Language::hebrew));
  EXPECT_EQ(page.title, "אפריל 2025");
  // The thousands of the year are left out, as is usual in Hebrew: the letters add up to 785 for
  // 5785. The year stands once, since both months belong to it.
  EXPECT_EQ(page.hebrewTitle, "ניסן - אייר תשפ״ה");
  EXPECT_EQ(page.weekdays.back(), "שבת");
  const MonthCell& omerOne = CellOfDay(page, 14);
  // Sixteen is written as nine and seven, not as ten and six, by the Hebrew custom that avoids
  // spelling a divine name. A plain tens-and-units conversion would fail here.
  EXPECT_EQ(omerOne.hebrewDay, "ט״ז");
  EXPECT_EQ(omerOne.omer, "א׳ לעומר");
  EXPECT_EQ(omerOne.events, std::vector<std::string>{"פסח - יום ב׳"});
  EXPECT_EQ(CellOfDay(page, 26).portion, "שמיני");
  EXPECT_EQ(CellOfDay(page, 26).holyDayEnd, "צאת השבת 8:01 אחה״צ");
  EXPECT_EQ(CellOfDay(page, 29).hebrewMonth, "אייר");
}

TEST(MonthPageTest, MonthsOutsideTheCivilCalendarAreRefused) {
  // Months 13 and 0 lie just outside the range on either side, and 10000 is the first year of five
  // digits. The answer is an empty result: nothing is carried over into a neighbouring year, as
  // StepMonth does.
  EXPECT_FALSE(ComposeMonth(2025, 13, SourceOf(true)).has_value());
  EXPECT_FALSE(ComposeMonth(2025, 0, SourceOf(true)).has_value());
  EXPECT_FALSE(ComposeMonth(10000, 1, SourceOf(true)).has_value());
}

TEST(MonthStepTest, StepsCrossYearsBothWays) {
  struct Case {
    CivilMonth from;
    int step;
    CivilMonth to;
  };
  // The step of -17 is the hard one. Counting months from zero, May is 4, and 4 - 17 = -13, which
  // must become two years back and month 11, December 2022. Division that rounds toward zero would
  // give one year back and a negative month.
  const Case cases[] = {
      {{2024, 12}, 1, {2025, 1}},   {{2025, 1}, -1, {2024, 12}}, {{2024, 5}, 12, {2025, 5}},
      {{2024, 5}, -17, {2022, 12}}, {{2024, 5}, 0, {2024, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepMonth(c.from, c.step), c.to)
        << c.from.year << '-' << c.from.month << ' ' << c.step;
  }
}

TEST(MonthViewModelTest, OpensOnTheShownMonthStepsAndHandsBackAClickedDay) {
  MonthViewModel model(CivilDateTime::FromParts(2024, 12, 9), SourceOf(true));
  EXPECT_EQ(model.Month(), (CivilMonth{2024, 12}));
  EXPECT_TRUE(CellOfDay(model.Page(), 9).shown);
  // The test stops if the step is refused, because the expectations that follow describe January
  // 2025.
  ASSERT_TRUE(model.Step(1));
  EXPECT_EQ(model.Page().title, "January 2025");
  // 1 January 2025 is a Wednesday: the first row's Thursday is the 2nd.
  EXPECT_EQ(model.DayAt(0, 4), CivilDateTime::FromParts(2025, 1, 2));
  // Sunday of the first row falls before 1 January, and row 9 lies below the grid. Both give no
  // day, so a click there has nothing to hand back.
  EXPECT_EQ(model.DayAt(0, 0), std::nullopt);
  EXPECT_EQ(model.DayAt(9, 0), std::nullopt);
  // The language follows a new source at once, the month stays.
  model.SetSource(SourceOf(true, Language::hebrew));
  EXPECT_EQ(model.Page().title, "ינואר 2025");
  // The parentheses are needed because the macro would otherwise split the braced value at its
  // comma.
  EXPECT_EQ(model.Month(), (CivilMonth{2025, 1}));
}

TEST(MonthViewModelTest, RefusesToStepBeyondTheCoveredDays) {
  const CoveredDayRange covered = CoveredDays();
  MonthViewModel model(covered.last, SourceOf(true));
  // Kept before the step, so that a refused step can be shown to leave the month as it was.
  const CivilMonth last = model.Month();
  EXPECT_FALSE(model.Step(1));
  EXPECT_EQ(model.Month(), last);
  // Squares past the last covered day hold no Hebrew date and no click goes to them.
  const MonthCell& after = model.Page().cells.back();
  // Applies only when the covered range ends inside a month; if it ends on the month's last day
  // there is no such square to check.
  if (after.date > covered.last) {
    EXPECT_FALSE(after.hebrew);
    EXPECT_TRUE(after.events.empty());
  }
  // A second model starts at the other end, where stepping back is refused while stepping forward
  // still works, so being at a bound does not block both directions.
  MonthViewModel first(covered.first, SourceOf(true));
  EXPECT_FALSE(first.Step(-1));
  EXPECT_TRUE(first.Step(1));
}

// November 2024 in Jerusalem: the moon marks Shabbat Mevarchim of Kislev (the 30th), and each
// square's tooltip tells the day's moon and prayers in full, a row a line.
TEST(MonthPageTest, MoonMarksAndTooltipsOfTheDays) {
  const MonthPage page = Page(2024, 11, SourceOf(true));
  const MonthCell& mevarchim = CellOfDay(page, 30);
  EXPECT_EQ(mevarchim.moonMark, "\u263E");
  EXPECT_EQ(mevarchim.tooltip,
            "Shabbat Mevarchim\nRosh Hodesh Kislev will be on\nYom Rishon and Yom Sheni\n"
            "Molad Kislev: Yom Rishon, 4:49 and 15 chalakim");
  const MonthCell& yomKippurKatan = CellOfDay(page, 28);
  EXPECT_EQ(yomKippurKatan.moonMark, "");
  EXPECT_EQ(yomKippurKatan.tooltip, "Yom Kippur Katan (before Rosh Hodesh Kislev)");
  EXPECT_EQ(CellOfDay(page, 12).tooltip, "");  // 11 Heshvan, a plain Tuesday
  // The same in Hebrew.
  const MonthPage hebrew = Page(2024, 11, SourceOf(true, Language::hebrew));
  EXPECT_TRUE(CellOfDay(hebrew, 30).tooltip.starts_with("שבת מברכים\n"))
      << CellOfDay(hebrew, 30).tooltip;
}

// Hanukkah 5785 in Jerusalem: each evening's candles in the tooltip, Friday's at the Shabbat
// candles (40 minutes before sunset there), Saturday night's at the end of Shabbat.
TEST(MonthPageTest, HanukkahCandlesOfEachEveningInTheTooltip) {
  const MonthPage page = Page(2024, 12, SourceOf(false));
  EXPECT_TRUE(CellOfDay(page, 25).tooltip.ends_with("Hanukkah: first candle tonight at 5:06p"))
      << CellOfDay(page, 25).tooltip;
  const MonthCell& friday = CellOfDay(page, 27);
  EXPECT_TRUE(friday.tooltip.ends_with("Hanukkah: light 3 candles at " +
                                       friday.candles.substr(friday.candles.rfind(' ') + 1)))
      << friday.tooltip << " / " << friday.candles;
  const MonthCell& saturday = CellOfDay(page, 28);
  EXPECT_TRUE(
      saturday.tooltip.ends_with("Hanukkah: light 4 candles at " +
                                 saturday.holyDayEnd.substr(saturday.holyDayEnd.rfind(' ') + 1)))
      << saturday.tooltip << " / " << saturday.holyDayEnd;
  EXPECT_EQ(CellOfDay(page, 2).tooltip.find("Hanukkah"), std::string::npos);
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// A square holds a short line for each schedule chosen in Options, none by default; the
// settings' choice reaches the page through MonthSourceOf.
TEST(MonthPageTest, SquaresHoldTheLearningOfTheChosenSchedules) {
  MonthSource source = SourceOf(false);
  EXPECT_TRUE(CellOfDay(Page(2020, 1, source), 5).learning.empty());
  source.learning = {LearningSchedule::tehillim, LearningSchedule::dafYomi};
  EXPECT_EQ(CellOfDay(Page(2020, 1, source), 5).learning,
            (std::vector<std::string>{"Tehillim 44-48", "Berakhot 2"}));
  source.language = Language::hebrew;
  EXPECT_EQ(CellOfDay(Page(2020, 1, source), 4).learning,
            (std::vector<std::string>{"תהלים ל״ט-מ״ג", "נדה ע״ג"}));

  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  ASSERT_TRUE(store.WriteInt("Options", "Learning", 1));
  EXPECT_EQ(MonthSourceOf(store).learning,
            std::vector<LearningSchedule>{LearningSchedule::dafYomi});
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

// Each kind left out of the views leaves its part of the squares (the printed month follows,
// from the same page), and the settings' choice reaches the page through MonthSourceOf.
TEST(MonthPageTest, SquaresShowTheKindsChosen) {
  MonthSource all = SourceOf(true);
  MonthSource fewer = all;
  fewer.kinds =
      AllItemKinds() & ~(KindBit(ItemKind::nationalDay) | KindBit(ItemKind::omer) |
                         KindBit(ItemKind::candles) | KindBit(ItemKind::moon) |
                         KindBit(ItemKind::specialShabbat) | KindBit(ItemKind::roshHodesh));
  struct Case {
    int year, month, day;
    const char* what;
  };
  const Case cases[] = {
      {2025, 4, 30, "Yom HaZikaron in the Omer"},
      {2025, 3, 8, "Shabbat Zachor"},
      {2025, 3, 7, "a Friday's candles"},
      {2024, 11, 30, "Shabbat Mevarchim"},
      {2025, 4, 29, "Rosh Hodesh Iyar in the Omer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MonthPage allPage = Page(c.year, c.month, all);
    const MonthPage fewerPage = Page(c.year, c.month, fewer);
    const MonthCell& shown = CellOfDay(allPage, c.day);
    const MonthCell& left = CellOfDay(fewerPage, c.day);
    EXPECT_FALSE(shown.events.empty() && shown.omer.empty() && shown.candles.empty() &&
                 shown.holyDayEnd.empty() && shown.moonMark.empty() &&
                 shown.portion.find(',') == std::string::npos);
    EXPECT_TRUE(left.events.empty());
    EXPECT_EQ(left.omer, "");
    EXPECT_EQ(left.candles, "");
    EXPECT_EQ(left.holyDayEnd, "");
    EXPECT_EQ(left.moonMark, "");
    EXPECT_EQ(left.tooltip.find("Molad"), std::string::npos);
    EXPECT_EQ(left.portion.find(','), std::string::npos) << left.portion;
    // The square's colours tell the day's nature, whatever is written in it.
    EXPECT_EQ(left.roshHodesh, shown.roshHodesh);
  }
  EXPECT_EQ(CellOfDay(Page(2025, 3, fewer), 8).portion, "Tetsave");

  TempFolder folder;
  RegistryStore store(folder / "registry.sqlite3");
  EXPECT_EQ(MonthSourceOf(store).kinds, AllItemKinds());
  ASSERT_TRUE(store.WriteInt("Options", "ViewKindsLeftOut", 128));
  EXPECT_EQ(MonthSourceOf(store).kinds, AllItemKinds() & ~KindBit(ItemKind::omer));
}

}  // namespace
}  // namespace orelin
