/*
 * Checks the texts written for a time of day and for a length of time, with and without seconds.
 * Both formatters round to the nearest minute when seconds are hidden, and the tables concentrate
 * on where that rounding carries into the hour, past noon or past midnight. Clock times also come
 * in 12-hour and 24-hour forms, while spans can be negative and carry a sign.
 */
#include "astro/time_texts.h"

#include <gtest/gtest.h>

namespace orelin {
namespace {

TEST(FormatClockTime, AllFourForms) {
  struct Case {
    int hour, minute, second;
    const char* seconds24;
    const char* minutes24;
    const char* seconds12;
    const char* minutes12;
  };
  // Without seconds the time is rounded first and then split into hour and suffix, so 11:59:45
  // becomes 12:00p, not 12:00a. The 24-hour form pads the hour to two digits, the 12-hour form
  // does not: 05:34 against 5:34a.
  const Case cases[] = {
      {5, 33, 56, "05:33:56", "05:34", "5:33:56a", "5:34a"},
      {19, 47, 39, "19:47:39", "19:48", "7:47:39p", "7:48p"},
      // The hour after midnight is 12 on a 12-hour clock.
      {0, 0, 0, "00:00:00", "00:00", "12:00:00a", "12:00a"},
      {0, 15, 0, "00:15:00", "00:15", "12:15:00a", "12:15a"},
      {0, 42, 0, "00:42:00", "00:42", "12:42:00a", "12:42a"},
      {12, 0, 0, "12:00:00", "12:00", "12:00:00p", "12:00p"},
      {12, 5, 0, "12:05:00", "12:05", "12:05:00p", "12:05p"},
      {11, 59, 45, "11:59:45", "12:00", "11:59:45a", "12:00p"},  // rounding crosses noon
      {13, 59, 30, "13:59:30", "14:00", "1:59:30p", "2:00p"},
      {8, 41, 29, "08:41:29", "08:41", "8:41:29a", "8:41a"},  // :29 keeps its minute
      {8, 41, 30, "08:41:30", "08:42", "8:41:30a", "8:42a"},  // :30 rounds up
      {23, 59, 29, "23:59:29", "23:59", "11:59:29p", "11:59p"},
      {23, 59, 30, "23:59:30", "00:00", "11:59:30p", "12:00a"},  // into the next day
  };
  for (const Case& c : cases) {
    const CivilDateTime time = CivilDateTime::FromParts(2000, 6, 21, c.hour, c.minute, c.second);
    EXPECT_EQ(FormatClockTime(time, {.showSeconds = true, .use24Hour = true}), c.seconds24);
    EXPECT_EQ(FormatClockTime(time, {.showSeconds = false, .use24Hour = true}), c.minutes24);
    EXPECT_EQ(FormatClockTime(time, {.showSeconds = true, .use24Hour = false}), c.seconds12);
    EXPECT_EQ(FormatClockTime(time, {.showSeconds = false, .use24Hour = false}), c.minutes12);
  }
}

TEST(FormatClockTime, ShowsTheTimeOfDayOfAnyDate) {
  // Dawn in polar night lies on the day before; only its time of day is written.
  const CivilDateTime dawn =
      CivilDateTime::FromParts(2000, 12, 21) - TimeSpan::FromParts(0, 1, 12, 0);
  // 1 hour 12 minutes before midnight is 22:48 of the previous day.
  EXPECT_EQ(FormatClockTime(dawn, {.showSeconds = true, .use24Hour = true}), "22:48:00");
  EXPECT_EQ(FormatClockTime(dawn, {.showSeconds = false, .use24Hour = false}), "10:48p");
  // Day 0 and a day before it.
  EXPECT_EQ(FormatClockTime(CivilDateTime(0.25), {.showSeconds = true, .use24Hour = true}),
            "06:00:00");
  // The time of day counts forward from the start of the day, also before day 0: -0.75 is day -1
  // plus 0.25, and 0.25 * 24 = 6 hours. Taking the fraction without its sign would give 18:00.
  EXPECT_EQ(FormatClockTime(CivilDateTime(-0.75), {.showSeconds = true, .use24Hour = true}),
            "06:00:00");
}

TEST(FormatSpanTime, HoursOfTheLastDayMinutesAndSeconds) {
  struct Case {
    const char* what;
    TimeSpan span;
    const char* withSeconds;
    const char* withoutSeconds;
  };
  // Negative spans round by magnitude, so -2:51:45 becomes -02:52. The sign is written when a
  // shown digit is not zero: minus 10 seconds keeps it with seconds but loses it as 00:00. Whole
  // days are dropped after rounding, so 23:59:30 ends as 00:00.
  const Case cases[] = {
      {"a day length", TimeSpan::FromParts(0, 14, 13, 43), "14:13:43", "14:14"},
      {"a Hebrew hour", TimeSpan::FromParts(0, 1, 11, 8), "01:11:08", "01:11"},
      {"zero", TimeSpan(), "00:00:00", "00:00"},
      {":29 keeps its minute", TimeSpan::FromParts(0, 2, 5, 29), "02:05:29", "02:05"},
      {":30 rounds up into the hour", TimeSpan::FromParts(0, 2, 59, 30), "02:59:30", "03:00"},
      {"whole days are not shown", TimeSpan::FromParts(1, 2, 0, 0), "02:00:00", "02:00"},
      {"rounding up to a whole day", TimeSpan::FromParts(0, 23, 59, 30), "23:59:30", "00:00"},
      {"negative", -TimeSpan::FromParts(0, 0, 42, 10), "-00:42:10", "-00:42"},
      {"negative, rounding up", -TimeSpan::FromParts(0, 2, 51, 45), "-02:51:45", "-02:52"},
      {"negative, shown as zero", -TimeSpan::FromParts(0, 0, 0, 10), "-00:00:10", "00:00"},
      {"a hair below zero", TimeSpan(-1e-9), "00:00:00", "00:00"},
  };
  for (const Case& c : cases) {
    // use24Hour is left at its default, and the expected span texts carry no a or p suffix.
    EXPECT_EQ(FormatSpanTime(c.span, {.showSeconds = true}), c.withSeconds) << c.what;
    EXPECT_EQ(FormatSpanTime(c.span, {.showSeconds = false}), c.withoutSeconds) << c.what;
  }
}

}  // namespace
}  // namespace orelin
