#include <gtest/gtest.h>

#include <vector>

#include "calendar/hebrew_calendar.h"
#include "calendar/holiday_table.h"

namespace orelin {
namespace {

using namespace std::chrono;

// The table's replacement is driven by the clock, so these tests run on one they move by hand.
class YearTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(std::ref(clock));
    YearTable().Reset();
  }
  void TearDown() override {
    SetClockSource({});
    YearTable().SetPlaceHolidayHook(PlaceHoliday);
    SetEnsureLoadedHook({});
    YearTable().Reset();
  }

  // The slot that holds a built year, or -1.
  static int SlotOf(int year) {
    for (int s = 0; s < HebrewYearTable::kSlotCount; ++s) {
      const HebrewYearRecord& r = YearTable().Record(s);
      if (r.claimed && r.built && r.year == year) return s;
    }
    return -1;
  }

  static HebrewDate ConvertInYear(int hebrewYear) {
    // 1 January of the civil year in which the Hebrew year's winter falls.
    return HebrewCalendar().CivilToHebrew(CivilDateTime::FromParts(hebrewYear - 3760, 1, 1));
  }

  ManualClock clock{local_days{2026y / 12 / 15}};
};

TEST_F(YearTableTest, TheLeastRecentlyUsedYearIsReplaced) {
  for (int year = 5700; year < 5750; ++year) {
    ConvertInYear(year);
    clock.Advance(1s);
  }
  ASSERT_EQ(SlotOf(5700), 0);
  ASSERT_EQ(SlotOf(5749), 49);
  // Using 5700 again makes 5701 the one used longest ago.
  ConvertInYear(5700);
  clock.Advance(1s);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5750), 1);
  EXPECT_EQ(SlotOf(5701), -1);
  EXPECT_EQ(SlotOf(5700), 0);

  // Converting the replaced year again rebuilds it with the same result.
  const HebrewDate before = HebrewCalendar().CivilToHebrew(CivilDateTime::FromParts(1941, 3, 3));
  clock.Advance(1s);
  for (int year = 5800; year < 5850; ++year)
    ConvertInYear(year);
  EXPECT_EQ(SlotOf(5701), -1);
  EXPECT_EQ(HebrewCalendar().CivilToHebrew(CivilDateTime::FromParts(1941, 3, 3)), before);
}

TEST_F(YearTableTest, AmongEqualTimesTheLowestSlotIsReplaced) {
  for (int year = 5700; year < 5750; ++year)
    ConvertInYear(year);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5750), 0);
  EXPECT_EQ(SlotOf(5700), -1);
  // The year just built has the same time as all the others, so it goes first again.
  ConvertInYear(5751);
  EXPECT_EQ(SlotOf(5751), 0);
  EXPECT_EQ(SlotOf(5750), -1);
  EXPECT_EQ(SlotOf(5701), 1);
}

TEST_F(YearTableTest, APinnedYearOutlivesItsNeighbours) {
  for (int year = 5700; year < 5750; ++year)
    ConvertInYear(year);
  YearTable().PinYear(5700);
  ConvertInYear(5750);
  EXPECT_EQ(SlotOf(5700), 0);
  EXPECT_EQ(SlotOf(5701), -1);
  EXPECT_EQ(SlotOf(5750), 1);
}

TEST_F(YearTableTest, AHeldYearIsNotReplacedWhateverTheClockSays) {
  for (int year = 5700; year < 5750; ++year)
    ConvertInYear(year);
  {
    const HebrewYearTable::Hold hold(YearTable(), 5700, 5701);
    ConvertInYear(5750);
    EXPECT_EQ(SlotOf(5750), 2);
  }
  ConvertInYear(5751);
  EXPECT_EQ(SlotOf(5751), 0);

  // With the clock set back every record looks newer than now, so none is old enough to
  // replace, and the first one that is not held goes.
  const HebrewYearTable::Hold hold(YearTable(), 5751, 5751);
  clock.Advance(-std::chrono::hours(72));
  ConvertInYear(5752);
  EXPECT_EQ(SlotOf(5751), 0);
  EXPECT_EQ(SlotOf(5752), 1);
}

TEST_F(YearTableTest, AFailedBuildTakesNoSlot) {
  for (int year = 5700; year < 5750; ++year)
    ConvertInYear(year);
  EXPECT_EQ(YearTable().EnsureYear(7190), HebrewYearTable::kNoSlot);
  for (int year = 5700; year < 5750; ++year)
    EXPECT_EQ(SlotOf(year), year - 5700);
}

TEST_F(YearTableTest, HolidaysArePlacedDayByDayInOrder) {
  struct Call {
    int dayIndex, month, day, weekday;
  };
  std::vector<Call> calls;
  YearTable().SetPlaceHolidayHook([&](HebrewYearRecord& record, int i, int m, int d, int w) {
    if (record.year != 5761) return;
    calls.push_back({i, m, d, w});
    if (m == kTishri && d == 10) record.days[i].holidayRow = kYomKippurRow;
  });
  const HebrewCalendar calendar;
  const HebrewDate yomKippur = calendar.CivilToHebrew(CivilDateTime::FromParts(2000, 10, 9));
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
  const int slot = YearTable().EnsureYear(5785);
  const HebrewYearRecord& record = YearTable().Record(slot);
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

TEST_F(YearTableTest, ConversionAsksThePersonalDatesToLoad) {
  int calls = 0;
  SetEnsureLoadedHook([&] { ++calls; });
  HebrewCalendar().CivilToHebrew(CivilDateTime::FromParts(2024, 1, 1));
  HebrewCalendar().CivilToHebrew(CivilDateTime::FromParts(2024, 1, 2));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace orelin
