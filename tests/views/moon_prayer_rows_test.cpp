/*
 * Checks the rows a calendar day shows for its moon and prayer changes, the Hanukkah candle row
 * and the moon mark. One helper turns a civil day into rows with a fixed place, clock and Diaspora
 * calendar, so the expected texts can stand as literals. Row lists are compared whole, so an
 * extra, missing or reordered row fails a case; one Hebrew check looks at a first row alone.
 */
#include "views/moon_prayer_rows.h"

#include <gtest/gtest.h>

#include "support/civil_days.h"

namespace orelin {
namespace {

// Jerusalem on its standard clock all year, so that the times below read as universal time plus
// two hours.
const CurrentPlace kJerusalem{.latitude = 31.78, .longitude = 35.22, .utcOffsetHours = 2.0};
const TimeStyle k24Hours{.showSeconds = false, .use24Hour = true};

std::vector<std::string> RowsOn(CivilDateTime day, Language language = Language::english,
                                KiddushLevanaCustoms levana = {}) {
  return MoonAndPrayerRows(day, HebrewCalendar(CalendarSchedule::diaspora), language,
                           {.place = kJerusalem, .style = k24Hours}, levana);
}

TEST(MoonAndPrayerRows, EachDayTellsWhatAPlainWeekdayLacks) {
  struct Case {
    CivilDateTime day;
    std::vector<std::string> rows;
    const char* what;
  };
  // Fifteen chalakim are 50 seconds, so the molad of Kislev is 4:49:50 as announced and 04:29 on
  // the place's clock. Three days later is 4 December before dawn, in the night that began on the
  // 3rd, so the row stands on the 3rd.
  const Case cases[] = {
      {Day(2025, 1, 21), {}, "a plain weekday"},
      {Day(2025, 1, 17), {}, "a Friday: its Minha every week"},
      {Day(2024, 11, 30),
       {"Shabbat Mevarchim", "Rosh Hodesh Kislev will be on", "Yom Rishon and Yom Sheni",
        "Molad Kislev: Yom Rishon, 4:49 and 15 chalakim"},
       "Shabbat Mevarchim"},
      {Day(2024, 11, 28),
       {"Yom Kippur Katan (before Rosh Hodesh Kislev)"},
       "Yom Kippur Katan moved from Shabbat to Thursday"},
      {Day(2024, 12, 1),
       {"No Tachanun (Rosh Hodesh)", "Half Hallel (Rosh Hodesh)", "Ya'aleh VeYavo",
        "Molad Kislev: Yom Rishon, 4:49 and 15 chalakim", "(Yom Rishon 04:29 here)"},
       "the molad, on the clock of the place"},
      {Day(2024, 12, 3), {"Kiddush Levana from 04:29"}, "before dawn: the night it falls in"},
      {Day(2025, 5, 30),
       {"No Tachanun (from Rosh Hodesh Sivan to the 12th)", "Kiddush Levana from 08:54"},
       "by day: the night after"},
      {Day(2025, 10, 14),
       {"No Tachanun (from Yom Kippur to the end of Tishri)",
        "Whole Hallel (Sukkot and Shemini Atzeret)", "Ya'aleh VeYavo", "Mashiv HaRuach from Musaf"},
       "Shemini Atzeret"},
      {Day(2025, 12, 4),
       {"Tal uMatar from Maariv tonight", "Kiddush Levana until 07:39"},
       "the Diaspora's Tal uMatar"},
      {Day(2025, 9, 13), {"Selichot begin tonight"}, "a Shabbat, the first night of Selichot"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowsOn(c.day), c.rows) << c.what;
}

// By default the last moment is half a lunation after the molad, about 14 days, 18 hours and 22
// minutes: 15 December, 22:50:56 here, cut to 22:50.
TEST(MoonAndPrayerRows, KiddushLevanaByEachCustom) {
  // The molad of Kislev 5785: 1 December 2024, 02:28:54 universal time. The first moment is
  // shown at the minute after it, the last at the minute before.
  EXPECT_EQ(RowsOn(Day(2024, 12, 15)), std::vector<std::string>{"Kiddush Levana until 22:50"});
  // Seven days after the molad is 8 December at 04:28:54 here, still the night of the 7th. Fifteen
  // days end on the 16th at that same time, so the row stands on the 15th and says 04:28.
  const KiddushLevanaCustoms later{LevanaFirstEvening::afterSevenDays,
                                   LevanaLastMoment::fifteenDays};
  EXPECT_EQ(RowsOn(Day(2024, 12, 7), Language::english, later),
            std::vector<std::string>{"Kiddush Levana from 04:29"});
  EXPECT_EQ(RowsOn(Day(2024, 12, 15), Language::english, later),
            std::vector<std::string>{"Kiddush Levana until 04:28"});
}

TEST(MoonAndPrayerRows, InHebrew) {
  const std::vector<std::string> expected = {"שבת מברכים", "ראש חודש כסלו יהיה",
                                             "ביום ראשון וביום שני",
                                             "מולד כסלו: יום ראשון, 4:49 ו־15 חלקים"};
  EXPECT_EQ(RowsOn(Day(2024, 11, 30), Language::hebrew), expected);
  EXPECT_EQ(RowsOn(Day(2024, 12, 1), Language::hebrew)[0], "אין תחנון (ראש חודש)");
}

TEST(HanukkahCandlesRow, FirstCandleAndTheOthers) {
  EXPECT_EQ(HanukkahCandlesRow(0, "17:00", Language::english), "");
  EXPECT_EQ(HanukkahCandlesRow(1, "17:00", Language::english),
            "Hanukkah: first candle tonight at 17:00");
  EXPECT_EQ(HanukkahCandlesRow(8, std::nullopt, Language::english),
            "Hanukkah: light 8 candles at no time today");
  EXPECT_EQ(HanukkahCandlesRow(3, "17:00", Language::hebrew), "חנוכה: מדליקים 3 נרות ב־17:00");
}

TEST(MoonMark, ForTheMoladAndShabbatMevarchim) {
  // The second day of Rosh Hodesh, 2 December, has no mark: Rosh Hodesh without the molad is not
  // enough.
  EXPECT_EQ(MoonMarkOf(MoonOfDay(Day(2024, 11, 30))), "\u263E");
  EXPECT_EQ(MoonMarkOf(MoonOfDay(Day(2024, 12, 1))), "\u263E");
  EXPECT_EQ(MoonMarkOf(MoonOfDay(Day(2024, 12, 2))), "");
}

}  // namespace
}  // namespace orelin
