#include "views/date_picker.h"

#include <gtest/gtest.h>

#include "platform/notifier.h"

namespace orelin {
namespace {

struct DayMonthYear {
  int day, month, year;
  friend bool operator==(const DayMonthYear&, const DayMonthYear&) = default;
};

DayMonthYear Of(const HebrewDate& date) {
  return {date.day, date.month, date.year};
}

class DatePickerTest : public ::testing::Test {
 protected:
  DatePickerModel PickerOn(int day, int month, int year, Language language = Language::english) {
    return DatePickerModel(calendar.HebrewToCivil(HebrewDate::FromParts(year, month, day)).value(),
                           calendar, language);
  }
  void TearDown() override { EXPECT_TRUE(notifier.messages.empty()); }

  HebrewCalendar calendar{CalendarSchedule::diaspora};
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

TEST_F(DatePickerTest, MonthStepsPassVeAdarOnlyInLeapYearsAndCrossTheNewYear) {
  // 5784 is a leap year (Adar I of 30 days), 5785 a common one; Heshvan and Kislev of 5785 have
  // 30 days.
  struct Case {
    DayMonthYear from;
    int step;
    DayMonthYear to;
  };
  const Case cases[] = {
      {{15, 6, 5785}, +1, {15, 8, 5785}},   // Adar to Nisan in a common year
      {{15, 8, 5785}, -1, {15, 6, 5785}},   // and back
      {{15, 6, 5784}, +1, {15, 7, 5784}},   // Adar I to VeAdar in a leap year
      {{15, 8, 5784}, -1, {15, 7, 5784}},   // Nisan back to VeAdar
      {{30, 6, 5784}, +1, {29, 7, 5784}},   // VeAdar has 29 days
      {{29, 13, 5784}, +1, {29, 1, 5785}},  // Elul to Tishri of the next year
      {{1, 1, 5785}, -1, {1, 13, 5784}},    // Tishri to Elul of the year before
      {{30, 2, 5785}, +1, {30, 3, 5785}},   // 30 Heshvan to 30 Kislev
      {{30, 3, 5785}, +1, {29, 4, 5785}},   // Tevet has 29 days
      {{30, 5, 5785}, +1, {29, 6, 5785}},   // Adar of a common year has 29
  };
  for (const Case& c : cases) {
    DatePickerModel picker = PickerOn(c.from.day, c.from.month, c.from.year);
    EXPECT_TRUE(picker.StepMonth(c.step));
    EXPECT_EQ(Of(picker.SelectedHebrew()), c.to)
        << c.from.day << "/" << c.from.month << "/" << c.from.year << " step " << c.step;
    EXPECT_EQ(
        picker.Selected(),
        calendar.HebrewToCivil(HebrewDate::FromParts(c.to.year, c.to.month, c.to.day)).value());
    EXPECT_EQ(picker.Year(), c.to.year);
  }
}

TEST_F(DatePickerTest, YearStepsKeepTheMonthAndMoveVeAdarToAdarInACommonYear) {
  struct Case {
    DayMonthYear from;
    int step;
    DayMonthYear to;
  };
  const Case cases[] = {
      {{15, 7, 5784}, +1, {15, 6, 5785}},  // VeAdar into a common year: Adar
      {{29, 7, 5784}, -1, {29, 6, 5783}},
      {{30, 6, 5784}, +1, {29, 6, 5785}},  // Adar I of 30 days into a common Adar of 29
      {{10, 1, 5785}, -1, {10, 1, 5784}},
      {{1, 13, 5784}, +1, {1, 13, 5785}},
  };
  for (const Case& c : cases) {
    DatePickerModel picker = PickerOn(c.from.day, c.from.month, c.from.year);
    EXPECT_TRUE(picker.StepYear(c.step));
    EXPECT_EQ(Of(picker.SelectedHebrew()), c.to)
        << c.from.day << "/" << c.from.month << "/" << c.from.year << " step " << c.step;
  }
}

TEST_F(DatePickerTest, StepsStopAtTheEdgesOfTheCalendar) {
  const CoveredDayRange coverage = CoveredDays();
  const CivilDateTime before = coverage.first - TimeSpan(1.0);

  // The calendar starts in Tevet of its first year.
  DatePickerModel first(coverage.first, calendar);
  EXPECT_FALSE(first.StepMonth(-1));
  EXPECT_FALSE(first.StepYear(-1));
  EXPECT_FALSE(first.SelectDate(before));
  EXPECT_EQ(first.Selected(), coverage.first);
  const int firstCell = first.SelectedCell();
  EXPECT_FALSE(first.Cell(firstCell - 1).covered);
  EXPECT_EQ(first.Cell(firstCell - 1).caption, "");
  EXPECT_FALSE(first.SelectCell(firstCell - 1));
  EXPECT_EQ(first.Selected(), coverage.first);

  // A step back into the part of the first year before its first day lands on that day.
  DatePickerModel tishri = PickerOn(1, 1, coverage.firstYear + 1);
  EXPECT_TRUE(tishri.StepYear(-1));
  EXPECT_EQ(tishri.Selected(), coverage.first);

  // The last day is 29 Elul of the last year.
  DatePickerModel last(coverage.last, calendar);
  EXPECT_EQ(Of(last.SelectedHebrew()), (DayMonthYear{29, 13, coverage.lastYear}));
  EXPECT_FALSE(last.StepMonth(+1));
  EXPECT_FALSE(last.StepYear(+1));
  EXPECT_FALSE(last.SelectDate(coverage.last + TimeSpan(400.0)));
  EXPECT_EQ(last.Selected().Date(), coverage.last);
  EXPECT_FALSE(last.Cell(last.SelectedCell() + 1).covered);

  // An opener's date outside the calendar is moved into it, never to today.
  EXPECT_EQ(DatePickerModel(before, calendar).Selected().Date(), coverage.first);
  EXPECT_EQ(DatePickerModel(coverage.last + TimeSpan(30.5), calendar).Selected().Date(),
            coverage.last);
}

TEST_F(DatePickerTest, ATypedYearIsCheckedWhenItIsApplied) {
  DatePickerModel picker = PickerOn(15, 7, 5784);
  const std::string refusal = "Type a Hebrew year from 3861 to 7189.";
  for (const char* typed : {"", "abc", "5785x", "7190", "3860", "-5785", "99999999999"}) {
    EXPECT_EQ(picker.GoToYear(std::string_view(typed)).message, refusal) << typed;
    EXPECT_EQ(Of(picker.SelectedHebrew()), (DayMonthYear{15, 7, 5784})) << typed;
  }
  EXPECT_TRUE(picker.GoToYear(std::string_view(" 5785 ")).IsDone());
  EXPECT_EQ(Of(picker.SelectedHebrew()), (DayMonthYear{15, 6, 5785}));
  EXPECT_TRUE(picker.GoToYear(std::string_view("3900")).IsDone());
  EXPECT_EQ(Of(picker.SelectedHebrew()), (DayMonthYear{15, 6, 3900}));
  // Done hands back whatever is selected, a year below 4000 as well.
  EXPECT_EQ(picker.Done(), calendar.HebrewToCivil(HebrewDate::FromParts(3900, 6, 15)).value());
}

TEST_F(DatePickerTest, TheGridHasFiveRowsWhenTheMonthFits) {
  struct Case {
    DayMonthYear month;
    int cells;
  };
  const Case cases[] = {
      {{1, 11, 5784}, 35},  // Tammuz 5784: 29 days from a Sunday
      {{1, 4, 5786}, 35},   // Tevet 5786: 29 days from a Sunday
      {{1, 2, 5785}, 42},   // Heshvan 5785: 30 days from a Saturday
      {{1, 6, 5784}, 42},   // Adar I 5784: 30 days from a Saturday
  };
  for (const Case& c : cases) {
    const DatePickerModel picker = PickerOn(10, c.month.month, c.month.year);
    EXPECT_EQ(picker.ShownCellCount(), c.cells) << c.month.month << "/" << c.month.year;
    const CivilDateTime first =
        calendar.HebrewToCivil(HebrewDate::FromParts(c.month.year, c.month.month, 1)).value();
    EXPECT_EQ(picker.GridStart().DayOfWeek(), 1);
    EXPECT_EQ(picker.CellOf(first), first.DayOfWeek() - 1);
  }
}

TEST_F(DatePickerTest, CellsShowTheDaysAndTheirColours) {
  // Tishri 5785 begins on Thursday 3 October 2024 (Rosh Hashana).
  const DatePickerModel picker = PickerOn(5, 1, 5785);
  EXPECT_EQ(picker.GridStart(), CivilDateTime::FromParts(2024, 9, 29));
  EXPECT_EQ(picker.Cell(0).caption, "26");  // 26 Elul 5784
  EXPECT_FALSE(picker.Cell(0).inMonth);
  EXPECT_EQ(picker.LookOf(0), (PickerCellLook{CellTexture::bump, kOtherMonthWeekday, false}));
  EXPECT_EQ(picker.Cell(4).caption, "1");
  EXPECT_EQ(picker.LookOf(4), (PickerCellLook{CellTexture::bump, kInMonthHolyDay, false}));
  EXPECT_EQ(picker.LookOf(6), (PickerCellLook{CellTexture::bump, kInMonthHolyDay, false}));
  EXPECT_EQ(picker.LookOf(7), (PickerCellLook{CellTexture::bump, kInMonthWeekday, false}));
  EXPECT_EQ(picker.Cell(41).caption, "8");  // 8 Heshvan, a Saturday
  EXPECT_EQ(picker.LookOf(41), (PickerCellLook{CellTexture::bump, kOtherMonthHolyDay, false}));
  EXPECT_EQ(picker.MonthName(), "Tishri");
  EXPECT_EQ(picker.Caption(), "Yom Sheni, Tishri 5, 5785");
}

TEST_F(DatePickerTest, TheSelectedCellBlinks) {
  // 10 Tishri 5785, Yom Kippur, a Saturday; 11 Tishri a Sunday.
  DatePickerModel picker = PickerOn(10, 1, 5785);
  const int cell = picker.SelectedCell();
  EXPECT_EQ(picker.Cell(cell).caption, "10");
  EXPECT_EQ(picker.LookOf(cell), (PickerCellLook{CellTexture::metal, kInMonthHolyDay, true}));
  picker.Tick();
  EXPECT_EQ(picker.LookOf(cell), (PickerCellLook{CellTexture::bump, kBlinkHolyDay, true}));
  EXPECT_FALSE(picker.SelectCell(cell + 1));  // the same month: no redraw
  EXPECT_EQ(picker.LookOf(cell + 1), (PickerCellLook{CellTexture::bump, kBlinkWeekday, true}));
  EXPECT_EQ(picker.LookOf(cell), (PickerCellLook{CellTexture::bump, kInMonthHolyDay, false}));
}

TEST_F(DatePickerTest, SelectingADayOfANeighbouringMonthShowsThatMonth) {
  DatePickerModel picker = PickerOn(5, 1, 5785);
  EXPECT_TRUE(picker.SelectCell(0));
  EXPECT_EQ(Of(picker.SelectedHebrew()), (DayMonthYear{26, 13, 5784}));
  EXPECT_EQ(picker.MonthName(), "Elul");
  EXPECT_EQ(picker.Cell(picker.SelectedCell()).caption, "26");
  EXPECT_TRUE(picker.Cell(picker.SelectedCell()).inMonth);
}

// In Hebrew the month and the menu are named in Hebrew letters; Adar is Adar I only in a leap
// year, where Adar II follows it.
TEST_F(DatePickerTest, MonthsAreNamedInHebrew) {
  const struct {
    int month;
    int year;
    const char* name;
  } cases[] = {
      {1, 5785, "תשרי"},   {6, 5785, "אדר"},   {6, 5784, "אדר א׳"},
      {7, 5784, "אדר ב׳"}, {13, 5785, "אלול"},
  };
  for (const auto& c : cases) {
    const DatePickerModel picker = PickerOn(1, c.month, c.year, Language::hebrew);
    EXPECT_EQ(picker.MonthName(), c.name) << c.month << " " << c.year;
    bool listed = false;
    for (const PickerMonth& month : picker.MonthMenu())
      listed |= month.month == c.month && month.name == c.name;
    EXPECT_TRUE(listed) << c.name;
  }
  EXPECT_EQ(PickerOn(1, 6, 5784, Language::hebrew).MonthMenu().size(), 13U);
  EXPECT_EQ(PickerOn(1, 6, 5785, Language::hebrew).MonthMenu().size(), 12U);
}

TEST_F(DatePickerTest, CellLookupIsBoundsSafe) {
  DatePickerModel picker = PickerOn(10, 11, 5784);  // five rows
  ASSERT_EQ(picker.ShownCellCount(), 35);
  for (int index : {-1, 42, 43, 1000}) {
    EXPECT_EQ(picker.Cell(index).caption, "") << index;
    EXPECT_FALSE(picker.Cell(index).covered) << index;
    EXPECT_FALSE(picker.SelectCell(index)) << index;
  }
  EXPECT_FALSE(picker.SelectCell(35));  // hidden in a five-row month
  EXPECT_EQ(picker.CellOf(picker.GridStart() - TimeSpan(1.0)), std::nullopt);
  EXPECT_EQ(picker.CellOf(picker.GridStart() + TimeSpan(35.0)), std::nullopt);
  EXPECT_EQ(picker.CellOf(picker.GridStart() + TimeSpan(43.0)), std::nullopt);
  EXPECT_EQ(picker.CellOf(picker.GridStart() + TimeSpan(34.9)), 34);
  EXPECT_EQ(Of(picker.SelectedHebrew()), (DayMonthYear{10, 11, 5784}));
}

TEST_F(DatePickerTest, TheMonthMenuHasVeAdarOnlyInALeapYear) {
  DatePickerModel leap = PickerOn(1, 1, 5784);
  ASSERT_EQ(leap.MonthMenu().size(), 13u);
  EXPECT_EQ(leap.MonthMenu()[6].name, "VeAdar");
  EXPECT_EQ(leap.MonthMenu()[6].command, 32803);
  EXPECT_TRUE(leap.MenuCommand(32803));
  EXPECT_EQ(Of(leap.SelectedHebrew()), (DayMonthYear{1, 7, 5784}));

  DatePickerModel common = PickerOn(1, 1, 5785);
  const std::vector<PickerMonth> menu = common.MonthMenu();
  ASSERT_EQ(menu.size(), 12u);
  EXPECT_EQ(menu[6].name, "Nisan");
  EXPECT_EQ(menu[11].command, 32809);
  EXPECT_TRUE(common.MenuCommand(32803));  // no VeAdar: Nisan
  EXPECT_EQ(Of(common.SelectedHebrew()), (DayMonthYear{1, 8, 5785}));
  EXPECT_FALSE(common.MenuCommand(32796));
  EXPECT_FALSE(common.GoToMonth(14));
  EXPECT_EQ(Of(common.SelectedHebrew()), (DayMonthYear{1, 8, 5785}));
}

TEST_F(DatePickerTest, AfterSunsetTheCaptionTellsTheNextHebrewDay) {
  // 29 Elul 5784, Wednesday 2 October 2024: after its sunset, Rosh Hashana has begun. The day
  // picked stays the civil one.
  DatePickerModel picker = PickerOn(29, 13, 5784);
  const CivilDateTime picked = picker.Selected();
  EXPECT_EQ(picker.Caption(), "Yom Revii, Elul 29, 5784\nErev Rosh Hashana");
  picker.SetAfterSunset(true);
  EXPECT_EQ(
      picker.Caption(),
      "After sunset: Yom Hamishi, Tishri 1, 5785\nRosh Hashana - day 1\nYom Tov && Rosh Hodesh");
  EXPECT_EQ(picker.Done(), picked);
  // The last covered day has no evening to speak of.
  DatePickerModel last(CoveredDays().last, calendar);
  last.SetAfterSunset(true);
  EXPECT_EQ(last.Caption().rfind("After sunset", 0), std::string::npos);
}

}  // namespace
}  // namespace orelin
