#include "calendar/calendar_names.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(HebrewDateText, WritesWeekdayMonthDayAndYear) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  struct Case {
    CivilDateTime date;
    const char* text;
  };
  const Case cases[] = {
      {CivilDateTime::FromParts(2000, 9, 30), "Shabbat, Tishri 1, 5761"},
      {CivilDateTime::FromParts(2024, 2, 29), "Yom Hamishi, Adar 20, 5784"},
      {CivilDateTime::FromParts(2024, 3, 24), "Yom Rishon, VeAdar 14, 5784"},
      {CivilDateTime::FromParts(2025, 9, 22), "Yom Sheni, Elul 29, 5785"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HebrewDateText(calendar.CivilToHebrew(c.date)), c.text);
}

TEST(HebrewDateText, DefaultDateIsShabbatTishriFirst5761) {
  EXPECT_EQ(HebrewDateText(HebrewDate{}), "Shabbat, Tishri 1, 5761");
}

TEST(HebrewDateText, FailedConversionStillGivesText) {
  EXPECT_EQ(HebrewDateText(kNoHebrewDate), "?, ? 0, 0");
}

}  // namespace
}  // namespace orelin
