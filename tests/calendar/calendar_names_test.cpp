/*
 * Checks how Hebrew dates and month names are written: transliterated by default, or in Hebrew or
 * Spanish when a Language is given. Most tests turn a civil date into a HebrewDate with a diaspora
 * calendar and hand the result to the text functions, so a wrong conversion fails here as well as
 * a wrong word. The others build a date from parts, or pass no date at all, to reach values that
 * need a placeholder.
 */
#include "calendar/calendar_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "support/hebrew_letters.h"

namespace orelin {
namespace {

TEST(HebrewDateText, WritesWeekdayMonthDayAndYear) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  struct Case {
    CivilDateTime date;
    const char* text;
  };
  // The two dates of early 2024 show that this form leaves the leap-year Adar unnumbered and calls
  // the second one VeAdar, where HebrewDateIn numbers both. The last row is the final day of 5785.
  const Case cases[] = {
      {CivilDateTime::FromParts(2000, 9, 30), "Shabbat, Tishri 1, 5761"},
      {CivilDateTime::FromParts(2024, 2, 29), "Yom Hamishi, Adar 20, 5784"},
      {CivilDateTime::FromParts(2024, 3, 24), "Yom Rishon, VeAdar 14, 5784"},
      {CivilDateTime::FromParts(2025, 9, 22), "Yom Sheni, Elul 29, 5785"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HebrewDateText(calendar.CivilToHebrew(c.date).value()), c.text);
}

TEST(HebrewDateText, DefaultDateIsShabbatTishriFirst5761) {
  // A HebrewDate with nothing set names a real day, 30 September 2000, so its text cannot be told
  // from a converted date.
  EXPECT_EQ(HebrewDateText(HebrewDate{}), "Shabbat, Tishri 1, 5761");
}

TEST(HebrewDateText, FailedConversionStillGivesText) {
  // Without a date the day and year come out as 0, while HebrewDateIn puts a question mark for
  // each part.
  EXPECT_EQ(HebrewDateText(std::nullopt), "?, ? 0, 0");
}

TEST(HebrewDateIn, WritesDayMonthAndYearInLetters) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  struct Case {
    CivilDateTime date;
    const char* text;
    // The year with its thousands in front: 5784 is ה׳ for 5, then תשפ״ד for 400 + 300 + 80 + 4.
    // The short form drops the 5.
    const char* longText;
  };
  // 5784 is a leap year: its Adar is Adar I and VeAdar is Adar II; 5785 is a common year.
  const Case cases[] = {
      {CivilDateTime::FromParts(2000, 9, 30), "א׳ תשרי תשס״א", "א׳ תשרי ה׳תשס״א"},
      {CivilDateTime::FromParts(2024, 2, 29), "כ׳ אדר א׳ תשפ״ד", "כ׳ אדר א׳ ה׳תשפ״ד"},
      {CivilDateTime::FromParts(2024, 3, 24), "י״ד אדר ב׳ תשפ״ד", "י״ד אדר ב׳ ה׳תשפ״ד"},
      {CivilDateTime::FromParts(2025, 3, 14), "י״ד אדר תשפ״ה", "י״ד אדר ה׳תשפ״ה"},
      {CivilDateTime::FromParts(2025, 9, 22), "כ״ט אלול תשפ״ה", "כ״ט אלול ה׳תשפ״ה"},
      {CivilDateTime::FromParts(2026, 10, 7), "כ״ו תשרי תשפ״ז", "כ״ו תשרי ה׳תשפ״ז"},
      {CivilDateTime::FromParts(2026, 12, 15), "ה׳ טבת תשפ״ז", "ה׳ טבת ה׳תשפ״ז"},
  };
  for (const Case& c : cases) {
    const HebrewDate date = calendar.CivilToHebrew(c.date).value();
    EXPECT_EQ(HebrewDateIn(Language::hebrew, date), c.text);
    EXPECT_EQ(HebrewDateIn(Language::hebrew, date, HebrewYearForm::withThousands), c.longText);
  }
}

// Spanish links day, month and year with "de"; its day and month alone keep the link, its
// leap-year Adar is the first one.
TEST(HebrewDateIn, SpanishLinksTheDateWithDe) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  const HebrewDate common = calendar.CivilToHebrew(CivilDateTime::FromParts(2024, 10, 3)).value();
  const HebrewDate leap = calendar.CivilToHebrew(CivilDateTime::FromParts(2024, 2, 29)).value();
  EXPECT_EQ(HebrewDateText(Language::spanish, common), "Jueves, 1 de Tishrei de 5785");
  EXPECT_EQ(HebrewDateIn(Language::spanish, leap), "20 de Adar I de 5784");
  EXPECT_EQ(HebrewDayAndMonth(Language::spanish, common), "1 de Tishrei");
}

TEST(HebrewDateIn, PartsOutOfRangeAreQuestionMarks) {
  // FromParts keeps a day 31 that no Hebrew month has, so the text function must catch it; the
  // valid month and year are still written.
  HebrewDate date = HebrewDate::FromParts(5787, kTevet, 31);
  EXPECT_EQ(HebrewDateIn(Language::hebrew, date), "? טבת תשפ״ז");
  date = HebrewDate::FromParts(10000, 14, 0);
  EXPECT_EQ(HebrewDateIn(Language::hebrew, date, HebrewYearForm::withThousands), "? ? ?");
  EXPECT_EQ(HebrewDateIn(Language::hebrew, std::nullopt), "? ? ?");
}

TEST(HebrewMonthName, AdarIsAdarIOnlyInALeapYear) {
  EXPECT_EQ(HebrewMonthName(Language::hebrew, kAdar, 5785), "אדר");
  EXPECT_EQ(HebrewMonthName(Language::hebrew, kAdar, 5784), "אדר א׳");
  EXPECT_EQ(HebrewMonthName(Language::hebrew, kVeAdar, 5784), "אדר ב׳");
  EXPECT_EQ(HebrewMonthName(Language::hebrew, kNisan, 5784), "ניסן");
  // A number on either side of the valid months gives an empty name; the question mark in a full
  // date comes from HebrewDateIn.
  EXPECT_EQ(HebrewMonthName(Language::hebrew, 0, 5784), "");
  EXPECT_EQ(HebrewMonthName(Language::hebrew, kMonthCount + 1, 5784), "");
}

}  // namespace
}  // namespace orelin

namespace orelin {
namespace {

TEST(HebrewDateText, WritesTheWeekdayAndTheDateInLetters) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  EXPECT_EQ(HebrewDateText(Language::hebrew,
                           calendar.CivilToHebrew(CivilDateTime::FromParts(2026, 12, 15)).value()),
            "יום שלישי, ה׳ טבת תשפ״ז");
  // Shabbat stands alone, without the יום that comes before Tuesday above.
  EXPECT_EQ(HebrewDateText(Language::hebrew,
                           calendar.CivilToHebrew(CivilDateTime::FromParts(2024, 10, 5)).value()),
            "שבת, ג׳ תשרי תשפ״ה");
}

}  // namespace
}  // namespace orelin
