#include "support/kept_hebrew.h"

#include <gtest/gtest.h>

#include <set>

#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/texts.h"

namespace orelin {
namespace {

constexpr Language he = Language::hebrew;

int Number(const std::string& text) {
  return std::stoi(text);
}

// Every name of the calendar (months in common and leap years, weekdays, holidays' titles,
// portions alone and read together, named Shabbatot, dates; the Omer as it is counted in
// omer_calendar_test.cpp) reads
// word for word as its table had it before the names moved to the catalogs.
TEST(KeptHebrewTest, EveryNameOfTheCalendar) {
  const auto rows = KeptHebrewRows("names.tsv");
  ASSERT_GT(rows.size(), 300u);
  std::set<std::string> kinds;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 4u);
    const std::string& kind = row[0];
    const std::string& key = row[1];
    const std::string& english = row[2];
    const std::string& hebrew = row[3];
    SCOPED_TRACE(kind + " " + key);
    kinds.insert(kind);
    std::string now;
    if (kind == "month") {
      const int year = key.ends_with("leap") ? 5784 : 5785;
      now = HebrewMonthName(he, Number(key), year);
      EXPECT_EQ(HebrewMonthName(Language::english, Number(key), year), english);
    } else if (kind == "weekday") {
      now = WeekdayName(he, Number(key));
      EXPECT_EQ(WeekdayName(Language::english, Number(key)), english);
    } else if (kind == "weekday-abbreviation") {
      now = WeekdayAbbreviation(he, Number(key));
    } else if (kind == "holiday") {
      now = HolidayRowTitle(he, Number(key));
      EXPECT_EQ(HolidayRowTitle(Language::english, Number(key)), english);
    } else if (kind == "reading") {
      now = ReadingPairName(he, {static_cast<std::uint8_t>(Number(key))});
    } else if (kind == "reading-pair") {
      const std::size_t blank = key.find(' ');
      now = ReadingPairName(he, {static_cast<std::uint8_t>(Number(key.substr(0, blank))),
                                 static_cast<std::uint8_t>(Number(key.substr(blank + 1)))});
    } else if (kind == "special-shabbat") {
      now = TrIn(he, "Shabbat", SpecialShabbatNames[static_cast<std::size_t>(Number(key))]);
    } else if (kind == "omer") {
      continue;  // omer_calendar_test.cpp
    } else {
      // "YEAR-MONTH-DAY WEEKDAY"
      HebrewDate date;
      std::sscanf(key.c_str(), "%hu-%hhu-%hhu %d", &date.year, &date.month, &date.day,
                  &date.weekday);
      if (kind == "date") {
        now = HebrewDateIn(he, date);
        EXPECT_EQ(HebrewDateText(date), english);
      } else if (kind == "date-long") {
        now = HebrewDateIn(he, date, HebrewYearForm::withThousands);
      } else {
        now = HebrewDateText(he, date);
      }
    }
    EXPECT_EQ(now, hebrew);
  }
  EXPECT_EQ(kinds.size(), 11u);
}

// Every text of the program's Hebrew table reads as it did, but those that no longer stand
// alone: the lines of a holiday's notes are translated whole with the evening's Omer count,
// and the export's count lines write their short names in every language.
TEST(KeptHebrewTest, EveryTextOfTheProgram) {
  const std::set<std::string> noLongerAlone = {
      "Tonight",
      "Light Candles at ",
      "Today is Yom HaShoah",
      "Dedicated to the memory\nof those who gave\ntheir lives for the\ncreation and security\n"
      "of the Jewish state",
      "Israel Independence\nDay",
      "Rabbi Meir died this day",
      "End of the dying of\nRebbe Akiva's students",
      "Jerusalem reunited in 1967",
      "Hebrew dates",
      "Holidays",
      "Days of Yom Tov",
      "Holiday eves",
      "Shabbat eves",
      "Shabbat days",
      "Personal dates",
      "Items written",
      "Items already there unchanged",
      "Items removed",
      "Items you changed, kept"};
  // The names of the views head the command line's views; the window's menu names them apart.
  const std::set<std::string> viewHeadings = {"Main View", "Events List View", "Times View",
                                              "Events / Notes View"};
  const auto rows = KeptHebrewRows("texts.tsv");
  ASSERT_GT(rows.size(), 300u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    const std::string& english = row[0];
    if (noLongerAlone.contains(english)) continue;
    const std::string_view now =
        viewHeadings.contains(english) ? TrIn(he, "view", english) : Tr(he, english);
    EXPECT_EQ(now, row[1]) << english;
  }
}

}  // namespace
}  // namespace orelin
