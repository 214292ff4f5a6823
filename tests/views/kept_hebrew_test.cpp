#include "support/kept_hebrew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "calendar/calendar_names.h"
#include "calendar/holiday_table.h"
#include "calendar/special_shabbat.h"
#include "calendar/torah_readings.h"
#include "platform/texts.h"
#include "support/catalog_file.h"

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

// Every text of the program's Hebrew table reads as it did, in the context the template holds
// it in (the view names of the command line, the names of works); but those that no longer
// stand alone: the lines of a holiday's notes are translated whole with the evening's Omer
// count, the export's count lines write their short names in every language, and a few texts
// of the table no source used any more.
TEST(KeptHebrewTest, EveryTextOfTheProgram) {
  const std::set<std::string> noLongerAlone = {
      "Tonight", "Light Candles at ", "Today is Yom HaShoah",
      "Dedicated to the memory\nof those who gave\ntheir lives for the\ncreation and security\n"
      "of the Jewish state",
      "Israel Independence\nDay", "Rabbi Meir died this day",
      "End of the dying of\nRebbe Akiva's students", "Jerusalem reunited in 1967", "Hebrew dates",
      "Holidays", "Days of Yom Tov", "Holiday eves", "Shabbat eves", "Shabbat days",
      "Personal dates", "Items written", "Items already there unchanged", "Items removed",
      "Items you changed, kept",
      "The settings database %s is damaged (%s); Orelin left it as it is.",
      "%s is not a settings database (%s); Orelin left it as it is.", "not a regular file",
      "another program's database",
      " This run shows the default settings and keeps none of their changes.",
      // Now the plural of an entry whose count chooses its form (the Hebrew dual among them).
      "%d years ago this day (in %s):", " (%d years ago, in %s)", "%s month", "%s months"};
  std::map<std::string, std::set<std::string>> contexts;
  for (const CatalogEntry& entry : ReadCatalog(TemplateFile()))
    contexts[entry.english].insert(entry.context);
  const auto rows = KeptHebrewRows("texts.tsv");
  ASSERT_GT(rows.size(), 300u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u);
    const std::string& english = row[0];
    const auto found = contexts.find(english);
    if (found == contexts.end()) {
      EXPECT_TRUE(noLongerAlone.contains(english)) << "no longer in the template: " << english;
      continue;
    }
    // The text in one of the contexts the template holds it in (none, a work, a view's
    // heading) reads as it did.
    std::vector<std::string_view> now;
    for (const std::string& context : found->second)
      now.push_back(context.empty() ? Tr(he, english) : TrIn(he, context, english));
    EXPECT_NE(std::find(now.begin(), now.end(), row[1]), now.end()) << english;
  }
}

}  // namespace
}  // namespace orelin
