#include "calendar/special_shabbat.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/notifier.h"

namespace orelin {
namespace {

class SpecialShabbatTest : public ::testing::Test {
 protected:
  void SetUp() override { YearTable().Reset(); }
  void TearDown() override { YearTable().Reset(); }
  RecordingNotifier notifier;
  ScopedNotifier scoped{notifier};
};

std::string_view SpecialOn(int year, int month, int day) {
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  return SpecialShabbatText(
      calendar.CivilToHebrew(CivilDateTime::FromParts(year, month, day)).value(), calendar);
}

// The named Shabbatot of 5784 (a leap year) and 5785 (a common one), and the edge cases of the
// rules, as the published Jewish calendars list them.
TEST_F(SpecialShabbatTest, KnownYears) {
  struct Case {
    int year, month, day;
    std::string_view name;
  };
  const Case cases[] = {
      {2023, 9, 23, "Shabbat Shuva"},
      {2024, 1, 27, "Shabbat Shira"},
      {2024, 3, 9, "Shabbat Shekalim"},  // before 1 Adar II, not Adar I
      {2024, 2, 10, ""},                 // 1 Adar I
      {2024, 3, 23, "Shabbat Zachor"},   // 13 Adar II: Purim on Sunday
      {2024, 3, 30, "Shabbat Para"},
      {2024, 4, 6, "Shabbat HaHodesh"},
      {2024, 4, 20, "Shabbat HaGadol"},
      {2024, 8, 10, "Shabbat Hazon"},
      {2024, 8, 17, "Shabbat Nahamu"},
      {2024, 10, 5, "Shabbat Shuva"},
      {2025, 2, 8, "Shabbat Shira"},
      {2025, 3, 1, "Shabbat Shekalim"},  // on Rosh Hodesh Adar itself
      {2025, 3, 8, "Shabbat Zachor"},
      {2025, 3, 15, ""},  // Shushan Purim
      {2025, 3, 22, "Shabbat Para"},
      {2025, 3, 29, "Shabbat HaHodesh"},
      {2025, 4, 12, "Shabbat HaGadol"},
      {2025, 4, 19, ""},  // Shabbat Hol HaMoed
      {2025, 8, 2, "Shabbat Hazon"},
      {2025, 8, 9, "Shabbat Nahamu"},
      {2012, 7, 28, "Shabbat Hazon"},  // 9 Av on Shabbat; the fast waits until Sunday
      {2012, 8, 4, "Shabbat Nahamu"},
      {2022, 4, 9, "Shabbat HaGadol"},    // Pessah begins on the next Shabbat
      {2021, 3, 13, "Shabbat HaHodesh"},  // 29 Adar
      {2021, 3, 14, ""},                  // 1 Nisan, a Sunday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpecialOn(c.year, c.month, c.day), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(SpecialShabbatTest, HebrewNames) {
  struct Case {
    int year, month, day;
    std::string_view name;
  };
  const Case cases[] = {
      {2024, 1, 27, "שבת שירה"},  {2024, 3, 9, "שבת שקלים"}, {2024, 3, 23, "שבת זכור"},
      {2024, 4, 20, "שבת הגדול"}, {2024, 8, 17, "שבת נחמו"}, {2025, 4, 19, ""},
  };
  const HebrewCalendar calendar(CalendarSchedule::diaspora);
  for (const Case& c : cases) {
    const HebrewDate date =
        calendar.CivilToHebrew(CivilDateTime::FromParts(c.year, c.month, c.day)).value();
    EXPECT_EQ(SpecialShabbatText(Language::hebrew, date, calendar), c.name)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// Every year has each named Shabbat once, in both calendars (Shira with Beshalla'h, not with
// the seventh day of Pessah).
TEST_F(SpecialShabbatTest, EachOnceAYear) {
  for (const CalendarSchedule schedule : {CalendarSchedule::diaspora, CalendarSchedule::israel}) {
    const HebrewCalendar calendar(schedule);
    for (int year = 5700; year <= 5800; ++year) {
      const HebrewDate first = HebrewDate::FromParts(year, kTishri, 1);
      const CivilDateTime start = calendar.HebrewToCivil(first).value();
      std::map<std::string, int, std::less<>> counts;
      for (int i = 0; i < calendar.YearLength(first).value(); ++i) {
        const HebrewDate day = calendar.CivilToHebrew(start + TimeSpan(i)).value();
        const std::string_view name = SpecialShabbatText(day, calendar);
        if (!name.empty()) ++counts[std::string(name)];
        if (day.weekday != kShabbat) {
          EXPECT_EQ(name, "");
        } else {
          const int index = SpecialShabbatIndex(day, calendar);
          EXPECT_EQ(name, index < 0 ? "" : SpecialShabbatNames[static_cast<std::size_t>(index)]);
          EXPECT_EQ(SpecialShabbatText(Language::hebrew, day, calendar),
                    index < 0 ? ""
                              : TrIn(Language::hebrew, "Shabbat",
                                     SpecialShabbatNames[static_cast<std::size_t>(index)]));
        }
      }
      EXPECT_EQ(counts.size(), 9u) << year;
      for (const auto& [name, count] : counts)
        EXPECT_EQ(count, 1) << name << ' ' << year;
    }
  }
  EXPECT_TRUE(notifier.messages.empty());
}

}  // namespace
}  // namespace orelin
