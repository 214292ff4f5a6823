// The holiday and the Torah readings of known days of the Diaspora calendar, from the
// published calendars of those years.
#include <gtest/gtest.h>

#include <string>

#include "calendar/holiday_table.h"
#include "calendar/torah_readings.h"
#include "platform/notifier.h"

namespace orelin {
namespace {

// One civil day and the exact texts the Diaspora calendar has to give for it. The views point at
// string literals, so a row owns nothing and stays valid for the whole run.
struct KnownDay {
  int year, month, day;       // civil
  // Compared whole, so a day of the Omer carries its number in the title. The count starts on 16
  // Nisan: 27 Nisan gives 27 - 15 = 12, and 5 Iyar, after the 30 days of Nisan, gives 15 + 5 = 20.
  std::string_view title;     // empty: no holiday
  // The blank after the last name is part of the expected text; a row without it would fail.
  std::string_view readings;  // as ReadingsText writes them; empty: none
  // Shown only when the title or the readings differ; it may be empty.
  std::string_view why;
};

// Where a date moves, there are often rows for both sides of the move: 17 Tammuz 5772 has no title
// and 18 Tammuz has the fast. Hanukkah's eighth day depends on the length of Kislev: 25 to 29
// Kislev is five days, so it falls on 3 Tevet, while a 30th day brings it to 2 Tevet. The rows
// jump back and forth between years, which gives the test that keeps the table filled a mixed
// order of lookups.
const KnownDay kKnownDays[] = {
    // Hanukkah after a Kislev of 29 days (5784) and of 30 days (5780).
    {2023, 12, 8, "Chanuka - day 1", "", "25 Kislev 5784, a Friday"},
    {2023, 12, 9, "Chanuka - day 2", "Vayeshev ", "Shabbat Hanukkah"},
    {2023, 12, 13, "Chanuka - day 6", "PinHas ", "1 Tevet, Rosh Hodesh on a weekday"},
    {2023, 12, 14, "Chanuka - day 7", "", "2 Tevet, a weekday of Hanukkah"},
    {2023, 12, 15, "Chanuka - day 8", "", "3 Tevet after a 29-day Kislev"},
    {2019, 12, 28, "Chanuka - day 6", "Mikets PinHas ", "30 Kislev 5780, Shabbat Rosh Hodesh"},
    {2019, 12, 29, "Chanuka - day 7", "PinHas ", "1 Tevet"},
    {2019, 12, 30, "Chanuka - day 8", "", "2 Tevet, the eighth day"},
    {2019, 12, 31, "", "", "3 Tevet after a 30-day Kislev"},
    // The Adars of the leap year 5784; 13 Adar II is Shabbat.
    {2024, 2, 22, "", "", "13 Adar I"},
    {2024, 2, 23, "Purim Katan", "", "14 Adar I"},
    {2024, 2, 24, "", "Tetsave ", "15 Adar I, Shabbat"},
    {2024, 3, 21, "Ester's Fast", "", "11 Adar II, the Thursday before"},
    {2024, 3, 23, "", "Vayikra ", "13 Adar II, Shabbat"},
    {2024, 3, 24, "Purim", "", "14 Adar II"},
    {2024, 3, 25, "Purim Shushan", "", "15 Adar II"},
    // Fasts on Shabbat in common years.
    {2010, 2, 25, "Ester's Fast", "", "11 Adar 5770"},
    {2010, 2, 27, "", "Tetsave ", "13 Adar 5770, Shabbat"},
    {2010, 2, 28, "Purim", "", "14 Adar 5770"},
    {2010, 9, 11, "", "Haazinu ", "3 Tishri 5771, Shabbat"},
    {2010, 9, 12, "Fast of Gedalia", "", "4 Tishri 5771"},
    {2010, 9, 18, "Yom Kippur", "A'hare-Mot PinHas ", "10 Tishri 5771 stays on Shabbat"},
    {2012, 7, 7, "", "Balak ", "17 Tammuz 5772, Shabbat"},
    {2012, 7, 8, "Fast Of Tammuz", "", "18 Tammuz 5772"},
    {2012, 7, 28, "", "Devarim ", "9 Av 5772, Shabbat"},
    {2012, 7, 29, "Fast Of Av - Tisha BeAv", "", "10 Av 5772"},
    {2021, 3, 25, "Fast of the first born", "", "12 Nisan 5781"},
    {2021, 3, 27, "", "Tsav ", "14 Nisan 5781, Shabbat"},
    {2021, 3, 28, "Pessah - day 1", "Bo PinHas ", "15 Nisan 5781"},
    // First days of years, and days that never move.
    {1999, 9, 11, "Rosh Hashana - day 1", "Vayera PinHas ", "5760, 385 days, Shabbat"},
    {2000, 9, 30, "Rosh Hashana - day 1", "Vayera PinHas ", "5761"},
    {2000, 10, 1, "Rosh Hashana - day 2", "Vayera PinHas ", "5761"},
    {2024, 5, 5, "Omer 12", "", "27 Nisan 5784, a Sunday: Yom HaShoah waits until Monday"},
    {2024, 5, 12, "Omer 19", "", "4 Iyar 5784, a Sunday: Yom HaZikaron waits until Monday"},
    {2024, 5, 13, "Yom HaZikaron - Omer 20", "", "5 Iyar 5784"},
    // 5784: leap, 1 Tishri on Shabbat, 383 days.
    {2023, 9, 25, "Yom Kippur", "A'hare-Mot PinHas ", "on a Monday"},
    {2023, 10, 14, "", "Bereshit ", "the Shabbat after Simcha Torah"},
    {2023, 10, 15, "", "PinHas ", "30 Tishri, a Sunday"},
    {2024, 2, 10, "", "Mishpatim PinHas ", "1 Adar I, Shabbat"},
    {2024, 3, 9, "", "VayaHel ", "not joined in a leap year"},
    {2024, 3, 16, "", "Pekude ", ""},
    {2024, 4, 27, "Pessah - Hol Hamoed - day 3 - Omer 4", "Ki-Tissa PinHas ", "Shabbat Hol HaMoed"},
    {2024, 6, 12, "Shavuot - day 1", "Yitro PinHas ", "the Ten Commandments"},
    {2024, 8, 3, "", "Mattot Mass-he ", ""},
    {2024, 9, 28, "", "Nitsavim VayeleH ", ""},
    // 5785: common, 1 Tishri on Thursday, 355 days.
    {2024, 10, 5, "", "Haazinu ", "3 Tishri, Shabbat; the fast is on Sunday"},
    {2024, 10, 6, "Fast of Gedalia", "", "4 Tishri"},
    {2024, 10, 12, "Yom Kippur", "A'hare-Mot PinHas ", "on Shabbat"},
    {2024, 10, 19, "Sukkot Hol Hamoed - day 1", "Ki-Tissa PinHas ", "17 Tishri, Shabbat"},
    {2024, 10, 25, "Simcha Torah", "HaberaHa Bereshit PinHas ", ""},
    {2024, 10, 26, "", "Bereshit ", ""},
    {2024, 11, 2, "", "Noah PinHas ", "1 Heshvan, Shabbat"},
    {2025, 5, 3, "Omer 20", "Tazria Metzora ", "5 Iyar, Shabbat: Yom HaAtzmaut came forward"},
    {2025, 7, 26, "", "Mattot Mass-he PinHas ", "1 Av, Shabbat"},
    {2025, 9, 20, "", "Nitsavim ", "alone before a Shabbat Shuva of VayeleH"},
    // 5782: Pessah begins on Shabbat; Yom Tov Shabbatot do not move the count on.
    {2022, 4, 9, "", "Metzora ", "the Shabbat before Pessah"},
    {2022, 4, 16, "Pessah - day 1", "Bo PinHas ", "15 Nisan, Shabbat"},
    {2022, 4, 23, "Pessah - day 8 - Omer 7", "Re-eh PinHas ", "22 Nisan, Shabbat"},
    {2022, 4, 30, "Omer 14", "A'hare-Mot ", "the count goes on after Metzora"},
};

// The year table outlives a single test, so it is emptied on both sides of each one: no test
// starts with years filled by another, and none are left behind.
class KnownDaysTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }
  void TearDown() override { YearTable().Reset(); }

  // Does not reset the table itself; the caller decides whether the day meets an empty table or
  // one filled by earlier rows.
  static void Check(const KnownDay& known) {
    const CivilDateTime date = CivilDateTime::FromParts(known.year, known.month, known.day);
    const HebrewCalendar calendar(CalendarSchedule::diaspora);
    const HebrewDate hebrew = calendar.CivilToHebrew(date).value();
    // Starts with text in it to show that readings are appended. For 9 December 2023 it must end
    // as "Parasha Vayeshev ", and on a day without readings it must still be "Parasha ".
    std::string text = "Parasha ";
    const bool any = ReadingsText(hebrew, text, calendar);
    EXPECT_EQ(HolidayTitle(hebrew), known.title) << date.ShortDateText() << ' ' << known.why;
    EXPECT_EQ(text, "Parasha " + std::string(known.readings))
        << date.ShortDateText() << ' ' << known.why;
    // The return value is checked apart from the text, since correct text could still come with a
    // wrong answer to whether anything was added.
    EXPECT_EQ(any, !known.readings.empty()) << date.ShortDateText();
  }

  // Must be declared before the scoped notifier, which is built from it and is destroyed first.
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

// With the table emptied before each row, the result can't lean on a year that an earlier row
// filled. The row for 3 Tishri 5785, for example, is looked up with nothing of 5784 in the table.
TEST_F(KnownDaysTest, AsTheFirstDayLookedUp) {
  for (const KnownDay& known : kKnownDays) {
    YearTable().Reset();
    Check(known);
  }
  EXPECT_TRUE(notifier.messages.empty());
}

// Here the table is emptied only by the fixture. The forward pass looks up each row after those
// above it; by the backward pass all rows have been looked up once, so a lookup that disturbs
// another year's entries shows up as a changed text.
TEST_F(KnownDaysTest, AfterEveryOtherDay) {
  for (const KnownDay& known : kKnownDays)
    Check(known);
  for (auto known = std::rbegin(kKnownDays); known != std::rend(kKnownDays); ++known)
    Check(*known);
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace orelin
