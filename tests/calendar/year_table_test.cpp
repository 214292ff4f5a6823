#include <gtest/gtest.h>

#include <vector>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"

namespace orelin {
namespace {

using namespace std::chrono;

// Each test works on a fresh table of its own, with the holidays placed as the calendar does.
class YearTableTest : public ::testing::Test {
 protected:
  void TearDown() override { SetEnsureLoadedHook({}); }

  // The slot that holds a built year, or kNoSlot; looking does not count as a use.
  int SlotOf(int year) const { return table.PeekYear(year, CalendarSchedule::diaspora); }

  HebrewDate ConvertInYear(int hebrewYear) const {
    // 1 January of the civil year in which the Hebrew year's winter falls.
    return calendar.CivilToHebrew(CivilDateTime::FromParts(hebrewYear - 3760, 1, 1)).value();
  }

  void FillWith5700To5749() const {
    for (int year = 5700; year < 5750; ++year)
      ConvertInYear(year);
  }

  HebrewYearTable table{PlaceHoliday};
  HebrewCalendar calendar{table, CalendarSchedule::diaspora};
};

TEST_F(YearTableTest, TheLeastRecentlyUsedYearIsReplaced) {
  FillWith5700To5749();
  ASSERT_EQ(SlotOf(5700), 0);
  ASSERT_EQ(SlotOf(5749), 49);
  // Using 5700 again makes 5701 the one used longest ago.
  ConvertInYear(5700);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5750), 1);
  EXPECT_EQ(SlotOf(5701), HebrewYearTable::kNoSlot);
  EXPECT_EQ(SlotOf(5700), 0);

  // Converting the replaced year again rebuilds it with the same result.
  const HebrewDate before = calendar.CivilToHebrew(CivilDateTime::FromParts(1941, 3, 3)).value();
  for (int year = 5800; year < 5850; ++year)
    ConvertInYear(year);
  EXPECT_EQ(SlotOf(5701), HebrewYearTable::kNoSlot);
  EXPECT_EQ(calendar.CivilToHebrew(CivilDateTime::FromParts(1941, 3, 3)).value(), before);
}

TEST_F(YearTableTest, UsesWithinOneTickOfTheClockKeepTheirOrder) {
  // Uses are counted, so a clock that stands still cannot make the year just built look as old
  // as the others and go first.
  ManualClock clock{local_days{2026y / 12 / 15}};
  SetClockSource(std::ref(clock));
  FillWith5700To5749();
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5750), 0);
  EXPECT_EQ(SlotOf(5700), HebrewYearTable::kNoSlot);
  ConvertInYear(5751);
  EXPECT_EQ(SlotOf(5751), 1);
  EXPECT_EQ(SlotOf(5750), 0);
  EXPECT_EQ(SlotOf(5701), HebrewYearTable::kNoSlot);
  SetClockSource({});
}

TEST_F(YearTableTest, LookingAtTheTableIsNoUse) {
  FillWith5700To5749();
  ASSERT_EQ(table.PeekYear(5700, CalendarSchedule::diaspora), 0);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5750), 0);
  // FindYear is a use: 5701 then outlives 5702.
  ASSERT_EQ(table.FindYear(5701, CalendarSchedule::diaspora), 1);
  ConvertInYear(5751);
  EXPECT_EQ(SlotOf(5751), 2);
  EXPECT_EQ(SlotOf(5701), 1);
}

TEST_F(YearTableTest, APinnedYearOutlivesItsNeighbours) {
  FillWith5700To5749();
  table.PinYear(5700, CalendarSchedule::diaspora);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5700), 0);
  EXPECT_EQ(SlotOf(5701), HebrewYearTable::kNoSlot);
  EXPECT_EQ(SlotOf(5750), 1);
}

TEST_F(YearTableTest, AHeldYearIsNotReplacedWhateverTheClockSays) {
  FillWith5700To5749();
  {
    const HebrewYearTable::Hold hold(table, 5700, 5701);
    ConvertInYear(5750);
    EXPECT_EQ(SlotOf(5750), 2);
  }
  ConvertInYear(5751);
  EXPECT_EQ(SlotOf(5751), 0);

  // A clock set back changes nothing: the oldest year that is not held goes.
  ManualClock clock{local_days{2026y / 12 / 15}};
  SetClockSource(std::ref(clock));
  const HebrewYearTable::Hold hold(table, 5751, 5751);
  clock.Advance(-std::chrono::hours(72));
  ConvertInYear(5752);
  EXPECT_EQ(SlotOf(5751), 0);
  EXPECT_EQ(SlotOf(5752), 1);
  SetClockSource({});
}

TEST_F(YearTableTest, AFailedBuildTakesNoSlot) {
  FillWith5700To5749();
  EXPECT_EQ(table.EnsureYear(7190, CalendarSchedule::diaspora), HebrewYearTable::kNoSlot);
  for (int year = 5700; year < 5750; ++year)
    EXPECT_EQ(SlotOf(year), year - 5700);
}

TEST_F(YearTableTest, HolidaysArePlacedDayByDayInOrder) {
  std::vector<DayBeingBuilt> calls;
  table.SetPlaceHolidayHook([&](HebrewYearRecord& record, const DayBeingBuilt& day) {
    if (record.year != 5761) return;
    calls.push_back(day);
    if (day.month == kTishri && day.day == 10) record.days[day.dayIndex].holidayRow = kYomKippurRow;
  });
  const HebrewDate yomKippur =
      calendar.CivilToHebrew(CivilDateTime::FromParts(2000, 10, 9)).value();
  EXPECT_EQ(yomKippur.holidayRow, kYomKippurRow);
  ASSERT_EQ(calls.size(), 353u);  // 5761
  EXPECT_EQ(calls.front().weekday, 7);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(calls[i].dayIndex, static_cast<int>(i));
    if (i > 0) {
      ASSERT_EQ(calls[i].weekday, calls[i - 1].weekday % 7 + 1);
    }
  }
  EXPECT_EQ(calls.back().month, 13);
  EXPECT_EQ(calls.back().day, 29);
}

TEST_F(YearTableTest, ShabbatHolHaMoedStartsWithItsReading) {
  // 5785: 17 Tishri is Shabbat 19 October 2024; 19 Nisan is Thursday 17 April 2025.
  const int slot = table.EnsureYear(5785, CalendarSchedule::diaspora);
  const HebrewYearRecord& record = table.Record(slot);
  for (int i = 0; i < record.length; ++i) {
    const HebrewDayRecord& day = record.days[i];
    const bool shabbat = (record.firstDay + TimeSpan(i)).DayOfWeek() == kShabbat;
    const bool holHaMoed = (day.month == kTishri && day.day >= 17 && day.day <= 21) ||
                           (day.month == kNisan && day.day >= 17 && day.day <= 20);
    EXPECT_EQ(day.readings[0], shabbat && holHaMoed ? 20 : kNoReading) << i;
    EXPECT_EQ(day.readings[1], shabbat && holHaMoed ? 40 : kNoReading) << i;  // PinHas
  }
  EXPECT_EQ(record.days[16].readings[0], 20);
}

// A year of Israel's calendar and the same year of the Diaspora's are two records of one table:
// asking for one neither rebuilds nor changes the other.
TEST_F(YearTableTest, EachCalendarKeepsItsOwnRecordOfAYear) {
  const HebrewCalendar israel(table, CalendarSchedule::israel);
  // 16 Nisan 5785: the second day of Pessah abroad, Hol HaMoed in Israel.
  const CivilDateTime day = CivilDateTime::FromParts(2025, 4, 14);
  const HebrewDate abroad = calendar.CivilToHebrew(day).value();
  const int diasporaSlot = table.PeekYear(5785, CalendarSchedule::diaspora);
  const HebrewDate inIsrael = israel.CivilToHebrew(day).value();
  const int israelSlot = table.PeekYear(5785, CalendarSchedule::israel);
  ASSERT_NE(diasporaSlot, HebrewYearTable::kNoSlot);
  ASSERT_NE(israelSlot, HebrewYearTable::kNoSlot);
  EXPECT_NE(diasporaSlot, israelSlot);
  EXPECT_EQ(table.Record(israelSlot).schedule, CalendarSchedule::israel);
  EXPECT_EQ(HolidayTitle(abroad), "Pessah - day 2 - Omer 1");
  EXPECT_EQ(HolidayTitle(inIsrael), "Pessah - Hol Hamoed - day 1 - Omer 1");
  // Asked again in turn, each answers from its own record as before.
  EXPECT_EQ(calendar.CivilToHebrew(day).value(), abroad);
  EXPECT_EQ(israel.CivilToHebrew(day).value(), inIsrael);
  EXPECT_EQ(table.PeekYear(5785, CalendarSchedule::diaspora), diasporaSlot);
  EXPECT_EQ(table.PeekYear(5785, CalendarSchedule::israel), israelSlot);
}

TEST_F(YearTableTest, ConversionAsksThePersonalDatesToLoad) {
  int calls = 0;
  SetEnsureLoadedHook([&] { ++calls; });
  calendar.CivilToHebrew(CivilDateTime::FromParts(2024, 1, 1));
  calendar.CivilToHebrew(CivilDateTime::FromParts(2024, 1, 2));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace orelin
