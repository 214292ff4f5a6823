/*
 * Checks the list of the Omer's days: the wording of a count, the fifty rows of a year, and the
 * ticks kept in the settings store. A model is built for a Hebrew date and a calendar, Fill makes
 * its rows and reads the stored ticks, SetTicked changes them in memory, and Save writes them
 * under the year's own name. The tests read ticks back through a newly filled model, so what they
 * see has passed through the store.
 */
#include "views/omer_calendar.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/kept_hebrew.h"
#include "support/temp_folder.h"

namespace orelin {
namespace {

// The count of every evening as Hebrew says it, word for word as it was written before the
// counts moved to the catalogs.
TEST(OmerCountTextTest, HebrewSaysEveryCountAsItWasWritten) {
  // Rows are filtered by their first cell, so a file without any Omer rows would pass the loop
  // unseen; the count of 49 afterwards rules that out.
  int counts = 0;
  for (const auto& row : KeptHebrewRows("names.tsv")) {
    if (row.at(0) != "omer") continue;
    ++counts;
    EXPECT_EQ(OmerCountText(std::stoi(row.at(1)), Language::hebrew), row.at(3)) << row.at(1);
  }
  EXPECT_EQ(counts, 49);
}

// The store's path is built from the folder, so the folder must be declared first. Members are
// destroyed in reverse, which ends the store before its folder.
class OmerCalendarTest : public ::testing::Test {
 protected:
  OmerCalendarModel Filled(int year, CalendarSchedule schedule = CalendarSchedule::diaspora) {
    OmerCalendarModel omer(store, HebrewDate::FromParts(year, 9, 1), HebrewCalendar(schedule));
    omer.Fill();
    return omer;
  }

  TempFolder folder;
  RegistryStore store{folder / "registry.sqlite3"};
};

TEST(OmerCountTextTest, WholeWeeksAndSingularWords) {
  // Whole weeks are added to the days, not taken out of them: 13 days hold one full week, 14 hold
  // two. Zero and 50 lie outside the count on either side and both give "Nothing".
  const std::pair<int, const char*> cases[] = {
      {0, "Nothing"},
      {1, "1 day"},
      {6, "6 day"},
      {7, "7 day & 1 week"},
      {13, "13 day & 1 week"},
      {14, "14 day & 2 week"},
      {49, "49 day & 7 week"},
      {50, "Nothing"},
  };
  for (const auto& [count, text] : cases)
    EXPECT_EQ(OmerCountText(count), text) << count;
}

TEST_F(OmerCalendarTest, RowsRunFromPessahToTheEveOfShavuot) {
  // 15 Nisan 5785 is Sunday 13 April 2025; 5 Sivan is Sunday 1 June.
  const OmerCalendarModel omer = Filled(5785);
  ASSERT_EQ(omer.Rows().size(), 50u);
  EXPECT_EQ(omer.Start(), CivilDateTime::FromParts(2025, 4, 13));
  struct Case {
    std::size_t row;
    const char* date;
    const char* night;
    const char* day;
    const char* notes;
  };
  // Row n is n days after 15 Nisan: its day carries count n and its night, already the next Hebrew
  // day, count n + 1. Row 33 is therefore 16 May with 33 by day and 34 at night, row 0 has no day
  // count, and row 49 has no night count.
  const Case cases[] = {
      {0, "Su 04/13", "1 day", "Nothing", "Pessah - day 1"},
      {1, "Mo 04/14", "2 day", "1 day", "Pessah - day 2 - Omer 1"},
      {6, "Sa 04/19", "7 day & 1 week", "6 day", "Pessah - day 7 - Omer 6"},
      {7, "Su 04/20", "8 day & 1 week", "7 day & 1 week", "Pessah - day 8 - Omer 7"},
      {33, "Fr 05/16", "34 day & 4 week", "33 day & 4 week", "Lag Ba-omer - Omer 33"},
      {49, "Su 06/01", "Nothing", "49 day & 7 week", "Erev Shavuot - Omer 49"},
  };
  for (const Case& c : cases) {
    const OmerRow& row = omer.Rows()[c.row];
    EXPECT_EQ(row.dateText, c.date) << c.row;
    EXPECT_EQ(row.nightText, c.night) << c.row;
    EXPECT_EQ(row.dayText, c.day) << c.row;
    EXPECT_EQ(row.notes, c.notes) << c.row;
    EXPECT_FALSE(row.ticked);
  }
}

// In Israel Pessah has one first day and ends on the seventh.
TEST_F(OmerCalendarTest, IsraelsRowsKeepItsCalendar) {
  const OmerCalendarModel omer = Filled(5785, CalendarSchedule::israel);
  ASSERT_EQ(omer.Rows().size(), 50u);
  EXPECT_EQ(omer.Rows()[1].notes, "Pessah - Hol Hamoed - day 1 - Omer 1");
  EXPECT_EQ(omer.Rows()[6].notes, "Pessah - day 7 - Omer 6");
  EXPECT_EQ(omer.Rows()[7].notes, "Omer 7");
}

TEST_F(OmerCalendarTest, ADateInTishriListsTheFollowingSpring) {
  // 1 Tishri 5785 falls in autumn 2024, yet the list starts in April 2025: the Hebrew year
  // decides, not the civil year of the date.
  OmerCalendarModel omer(store, HebrewDate::FromParts(5785, 1, 1), DatesOnlyCalendar());
  omer.Fill();
  EXPECT_EQ(omer.Start(), CivilDateTime::FromParts(2025, 4, 13));
}

TEST_F(OmerCalendarTest, TicksAreKeptPerYear) {
  OmerCalendarModel omer = Filled(5785);
  omer.SetTicked(0, true);
  omer.SetTicked(6, true);
  omer.SetTicked(49, true);
  // Rows end at 49, so 50 is the first index past the end. Both stray ticks must be ignored
  // without harming the save that follows.
  omer.SetTicked(50, true);  // no such row
  omer.SetTicked(-1, true);
  EXPECT_TRUE(omer.Save().IsDone());

  const auto stored = store.QueryValue(SectionKeyPath("Omer Status"), "Omer For Year 5785");
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 50u);
  // The value holds one byte for each row in row order, 1 for ticked and 0 for not, which makes
  // the stored length 50.
  for (std::size_t i = 0; i < 50; ++i)
    EXPECT_EQ((*stored)[i], std::byte{i == 0 || i == 6 || i == 49}) << i;

  const OmerCalendarModel other = Filled(5786);
  for (const OmerRow& row : other.Rows())
    EXPECT_FALSE(row.ticked);
  const OmerCalendarModel again = Filled(5785);
  EXPECT_TRUE(again.Rows()[0].ticked);
  EXPECT_TRUE(again.Rows()[6].ticked);
  EXPECT_FALSE(again.Rows()[7].ticked);
  EXPECT_TRUE(again.Rows()[49].ticked);
}

TEST_F(OmerCalendarTest, AStoredValueOfAnotherLengthIsReadAsFarAsItFits) {
  // Two bytes cover rows 0 and 1, and the second still ticks row 1. Sixty bytes of ones, more than
  // there are rows, leave row 1 unticked.
  const std::byte shortValue[] = {std::byte{0}, std::byte{1}};
  ASSERT_TRUE(store.WriteValue("Omer Status", "Omer For Year 5785", shortValue));
  EXPECT_TRUE(Filled(5785).Rows()[1].ticked);

  const std::vector<std::byte> longValue(60, std::byte{1});
  ASSERT_TRUE(store.WriteValue("Omer Status", "Omer For Year 5785", longValue));
  EXPECT_FALSE(Filled(5785).Rows()[1].ticked);
}

TEST_F(OmerCalendarTest, AFailedSaveIsToldAndTheTicksStay) {
  // The settings database cannot be made below a plain file.
  std::ofstream(folder / "blocker") << "not a folder";
  RegistryStore blocked(folder / "blocker" / "registry.sqlite3");
  OmerCalendarModel omer(blocked, HebrewDate::FromParts(5785, 9, 1), DatesOnlyCalendar());
  omer.Fill();
  omer.SetTicked(3, true);
  // The reply must name the year, and the tick must survive in the model so that the user's work
  // is not lost with the failed write.
  const Reply error = omer.Save();
  ASSERT_FALSE(error.IsDone());
  EXPECT_NE(error.message.find("5785"), std::string::npos) << error.message;
  EXPECT_TRUE(omer.Rows()[3].ticked);
}

TEST_F(OmerCalendarTest, AYearThatWasNotFilledSavesNothing) {
  OmerCalendarModel filled = Filled(5785);
  filled.SetTicked(2, true);
  ASSERT_TRUE(filled.Save().IsDone());
  // This model skips Fill, so it has no rows. Its Save reports success but must leave the stored
  // value alone, or the tick on row 2 would be gone when the year is filled again.
  OmerCalendarModel empty(store, HebrewDate::FromParts(5785, 1, 1), DatesOnlyCalendar());
  EXPECT_TRUE(empty.Save().IsDone());
  EXPECT_TRUE(Filled(5785).Rows()[2].ticked);
}

}  // namespace
}  // namespace orelin
